// When and where the unsaved world is written, and the question that offers it back when the map is
// opened again.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document/mapsession.h"

namespace zeb {

inline constexpr std::chrono::seconds kAutosaveInterval{60};

// The folder of the autosaves of maps without a "backup" folder: "$XDG_STATE_HOME/zebmk/autosave",
// or "~/.local/state/zebmk/autosave" when XDG_STATE_HOME is not set (or not a full path). Empty when
// not even the home folder is known.
std::filesystem::path autosaveStateFolder();

// Where the map's autosave is written: "backup/<map file name>.autosave" in the map's folder when
// the author made "backup" there; otherwise in the state folder, named after the map's full path
// with each "/" written as "%2F" and each "%" as "%25" (".../%2Fhome%2Fme%2Fzebmap.dat.autosave").
// Empty when there is no place for it.
std::filesystem::path autosavePath(const MapSession& session);

struct FoundAutosave {
    std::filesystem::path path;
    std::string writtenAt;  // local time, "2026/12/13 01:23:45"
    std::filesystem::file_time_type written;
};

// The map's autosave, in "backup" or in the state folder (the newer of the two), when there is one
// and it is newer than the map file.
std::optional<FoundAutosave> newerAutosave(const MapSession& session);

// "自動保存されたデータがあります。復元しますか？" with the autosave's time on a line of its own (UTF-8).
std::string recoveryQuestion(std::string_view writtenAt);

// An autosave the author declined to restore is kept until the author deletes it: renamed beside
// itself to "<name>.kept-<its time, YYYYMMDD-HHMMSS>.autosave.dat" ("-2" and up after the time
// should that name be taken), a name that neither an autosave (".autosave") nor an hourly backup
// (an hour's digits before ".dat") ever has, and that Open shows as a map. The new path, or nothing
// when it could not be renamed.
std::optional<std::filesystem::path> keepDeclinedAutosave(const FoundAutosave& found);

class Autosave {
public:
    explicit Autosave(MapSession& session) : session_(session) {}

    // The timer's tick and the desktop's logout: while the world has unsaved changes and a file of
    // its own, writes it to autosavePath through the checked replacing write (a symbolic link there
    // is replaced, never followed). "backup" is never made; the state folder is made when missing.
    // The map file, the unsaved flag, the hourly backup and the world stay as they are. True when
    // written.
    bool writeIfUnsaved();
    // After a save, and when the author quits without saving: the map's autosaves go, in both
    // places, and the last one written should the map have changed its name since. Kept ones stay.
    void discard();

private:
    MapSession& session_;
    std::filesystem::path lastWritten_;
};

namespace text {
inline constexpr std::string_view kRecoveryQuestion = "自動保存されたデータがあります。復元しますか？";
}  // namespace text

}  // namespace zeb
