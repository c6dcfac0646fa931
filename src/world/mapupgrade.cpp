// upgradeMapFile: load as the editor does, keep the old bytes under backup/, save atomically.
#include "world/mapupgrade.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "document/atomicfile.h"
#include "document/cp932.h"
#include "document/inputfile.h"
#include "document/mapfile.h"

namespace zeb::world {
namespace {

// Far above any map data file (6,144,000 bytes at most); a larger file is no map to upgrade.
constexpr std::uintmax_t kLargestBackedUpBytes = 256u << 20;

}  // namespace

UpgradeOutcome upgradeMapFile(const std::filesystem::path& path, Host& pinHost, int hourOfDay) {
    UpgradeOutcome outcome;
    auto session = std::make_unique<MapSession>(pinHost);
    session->folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string name = path.filename().string();
    setText(session->doc.mapFileName, cp932::fromUtf8(name));

    // The backup copy keeps the whole file, also past what the reader takes of an oversized one. It
    // is read as every input is: a folder, a pipe or a device is refused at once.
    std::error_code reason;
    const std::optional<std::string> old = readWholeInputFile(path, kLargestBackedUpBytes, reason);
    if (!old) {
        outcome.problem = "cannot be read: " + reason.message();
        return outcome;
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
    const std::span<const unsigned char> oldBytes(reinterpret_cast<const unsigned char*>(old->data()), old->size());
    if (std::ranges::equal(bytes, oldBytes)) {
        outcome.result = UpgradeResult::Unchanged;
        return outcome;
    }

    // The file's own replacement is begun first: a file the user may not write is refused before
    // any backup copy is made for it.
    ReplacingFile file(path);
    if (!file.ok()) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "cannot be written: " + file.reason().message();
        return outcome;
    }
    const std::filesystem::path backupFolder = session->folder / "backup";
    outcome.backup = backupFolder / (name + std::to_string(hourOfDay) + ".dat");
    std::error_code error;
    std::filesystem::create_directories(backupFolder, error);
    if (!writeFileReplacing(outcome.backup, oldBytes, reason)) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "the backup copy " + outcome.backup.string() + " cannot be written: " + reason.message();
        outcome.backup.clear();
        return outcome;
    }
    if (!file.write(bytes) || !file.commit()) {
        outcome.result = UpgradeResult::NotWritten;
        outcome.problem = "cannot be written: " + file.reason().message();
        return outcome;
    }
    outcome.result = UpgradeResult::Upgraded;
    return outcome;
}

}  // namespace zeb::world
