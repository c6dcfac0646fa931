// upgradeMapFile: load as the editor does, keep the old bytes under backup/, save atomically.
#include "world/mapupgrade.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/mapfile.h"

namespace zeb::world {

UpgradeOutcome upgradeMapFile(const std::filesystem::path& path, Host& pinHost, int hourOfDay) {
    UpgradeOutcome outcome;
    auto session = std::make_unique<MapSession>(pinHost);
    session->folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    setText(session->doc.mapFileName, cp932::fromUtf8(name));

    // The backup copy keeps the whole file, also past what the reader takes of an oversized one.
    std::vector<unsigned char> old;
    {
        std::ifstream in(path, std::ios::binary);
        old.assign(std::istreambuf_iterator<char>(in), {});
    }
    LoadOutcome load = loadMapFile(*session);
    outcome.version = load.file.version;
    if (load.result == LoadResult::NotRead) {
        outcome.problem = load.file.problem;
        return outcome;
    }
    if (load.result == LoadResult::PinRefused) {
        outcome.result = UpgradeResult::PinRefused;
        outcome.problem = "the map is protected by a PIN, which was not given or is wrong";
        return outcome;
    }

    auto length = session->codec.write(*session->doc.world);
    if (!length) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "the map data would reach 6,144,000 bytes";
        return outcome;
    }
    auto bytes = session->codec.fileBytes(*length);
    if (std::equal(bytes.begin(), bytes.end(), old.begin(), old.end())) {
        outcome.result = UpgradeResult::Unchanged;
        return outcome;
    }

    const std::filesystem::path backupFolder = session->folder / "backup";
    outcome.backup = backupFolder / (name + std::to_string(hourOfDay) + ".dat");
    std::error_code error;
    std::filesystem::create_directories(backupFolder, error);
    if (!writeFileReplacing(outcome.backup, old)) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "the backup copy " + outcome.backup.string() + " cannot be written";
        outcome.backup.clear();
        return outcome;
    }
    if (!writeFileReplacing(path, bytes)) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "cannot be written";
        return outcome;
    }
    outcome.result = UpgradeResult::Upgraded;
    return outcome;
}

}  // namespace zeb::world
