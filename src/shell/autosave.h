// When and where the unsaved world is written beside its map, and the question that offers it back
// when the map is opened again.
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document/mapsession.h"

namespace zeb {

inline constexpr std::chrono::seconds kAutosaveInterval{60};

// "backup/<map file name>.autosave" in the map's folder.
std::filesystem::path autosavePath(const MapSession& session);

struct FoundAutosave {
    std::filesystem::path path;
    std::string writtenAt;  // local time, "2026/12/13 01:23:45"
};

// The map's autosave, when there is one and it is newer than the map file.
std::optional<FoundAutosave> newerAutosave(const MapSession& session);

// "自動保存されたデータがあります。復元しますか？" with the autosave's time on a line of its own (UTF-8).
std::string recoveryQuestion(std::string_view writtenAt);

class Autosave {
public:
    explicit Autosave(MapSession& session) : session_(session) {}

    // The timer's tick and the desktop's logout: while the world has unsaved changes and a file of
    // its own, writes it through the checked replacing write, creating the "backup" folder when
    // needed. The map file, the unsaved flag, the hourly backup and the world stay as they are.
    // True when written.
    bool writeIfUnsaved();
    // After a save, and when the author quits without saving: the autosave of the map's name goes,
    // and the last one written, should the map have changed its name since.
    void discard();

private:
    MapSession& session_;
    std::filesystem::path lastWritten_;
};

namespace text {
inline constexpr std::string_view kRecoveryQuestion = "自動保存されたデータがあります。復元しますか？";
}  // namespace text

}  // namespace zeb
