// The basic settings dialog (118): filling it from the world, confirming it field by field, and the
// three enlarge buttons that act at once.
#pragma once
#include <filesystem>
#include <functional>

#include "document/mapsession.h"
#include "document/fields.h"

namespace zeb {

namespace basicSettingsId {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kBmpImage = 1021;      // combo box
inline constexpr int kGifImage = 1022;      // combo box
inline constexpr int kWorldName = 1023;
inline constexpr int kStartX = 1024;
inline constexpr int kStartY = 1025;
inline constexpr int kPin = 1026;
inline constexpr int kInitialLife = 1027;
inline constexpr int kInitialAttack = 1028;
inline constexpr int kGameOverX = 1029;
inline constexpr int kGameOverY = 1030;
inline constexpr int kInitialDefence = 1031;
inline constexpr int kInitialGold = 1032;
inline constexpr int kLifeLimit = 1033;
inline constexpr int kBmpImageLabel = 1065;
inline constexpr int kMapSize = 1091;
inline constexpr int kEnlargeMap = 1092;
inline constexpr int kBackgroundCapacity = 1093;
inline constexpr int kMoreBackgroundParts = 1094;
inline constexpr int kObjectCapacity = 1095;
inline constexpr int kMoreObjectParts = 1096;
}  // namespace basicSettingsId

inline constexpr int kMaxStatusValue = 10000;
// Numbers are read from at most this many characters of their field.
inline constexpr std::size_t kSettingsNumberChars = 29;

// The ordinary files of `folder` whose names end in `extension` (".bmp", any case), sorted, as
// code page 932 names.
std::vector<std::string> filesWithExtension(const std::filesystem::path& folder, std::string_view extension);

// Fills the dialog from the world; the two combo boxes list the folder's BMP and GIF files. When the
// image set comes from the GIF, the BMP name is not asked for and its box and label are hidden.
void fillBasicSettings(const MapDocument& doc, Fields& fields, const std::filesystem::path& folder, bool gifMode);

enum class SettingsOutcome { Closed, KeptOpen };

// 決定: stores every field that passes its check (one message per field that does not), the names
// and the PIN; keeps the dialog open when the GIF name is empty. Otherwise closes it through
// `closeDialog`, reloads the image set when its file changed, and marks the world unsaved.
SettingsOutcome confirmBasicSettings(MapSession& session, Fields& fields, const std::function<void()>& closeDialog);

// The enlarge buttons: +50 up to the layers' edge or the part tables' size, shown at once.
void enlargeMapSize(MapSession& session, Fields& fields);
void addObjectParts(MapSession& session, Fields& fields);
void addBackgroundParts(MapSession& session, Fields& fields);

}  // namespace zeb
