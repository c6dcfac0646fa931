// Upgrading map data files of any version to version 31 in place, each with a copy of the old file
// kept under its folder's "backup".
#pragma once
#include <filesystem>
#include <string>

#include "document/host.h"

namespace zeb::world {

enum class UpgradeResult {
    Upgraded,     // the old bytes copied under backup/, then the file replaced by its version-31 bytes
    Unchanged,    // the file already holds exactly what a save would write; nothing written
    NotRead,      // the file cannot be opened or read as a map; nothing written
    PinRefused,   // a protected map whose PIN was not given or is wrong; nothing written
    NotWritten,   // the backup copy or the file could not be written; the file is as it was
};

struct UpgradeOutcome {
    UpgradeResult result = UpgradeResult::NotRead;
    int version = 0;                  // the version the file was read as
    std::filesystem::path backup;     // the copy of the old bytes, when one was written
    std::string problem;              // why, in English, when nothing was written
};

// Reads `path` as the editor reads it, with `pinHost` answering a protected map's PIN prompt.
// When the version-31 bytes differ from the file's, the file's own bytes are first copied to
// "backup/<name><hour>.dat" in the file's folder, as the editor names its hourly copies (the folder
// is made when missing: an upgrade is never done without a way back), and then the file is replaced
// through a temporary file. Each file is read into a session of its own, so nothing of one world
// (the system texts old files lack, say) carries over into the next.
UpgradeOutcome upgradeMapFile(const std::filesystem::path& path, Host& pinHost, int hourOfDay);

}  // namespace zeb::world
