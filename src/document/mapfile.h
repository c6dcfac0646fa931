// Loading and saving the current map file, with their messages, the PIN step and the backup copy.
#pragma once
#include <string>
#include <string_view>

#include "document/mapsession.h"

namespace zeb {

enum class LoadResult {
    NotRead,     // the file could not be opened or read; the document is as it was
    Loaded,      // the world is the file's
    PinRefused,  // the file was read, but the PIN step wiped the protected parts
};

struct LoadOutcome {
    LoadResult result = LoadResult::NotRead;
    ReadOutcome file;  // what the codec made of the file: version, record counts, or the problem
    // PinRefused without a prompt: the PIN text reads as 0, so no PIN can ever open the map.
    bool noPinOpens = false;
};

// Loads the file named by doc.mapFileName from the session's folder. Callers then show the
// wrong-PIN warning when doc.pinMismatch is set (showWrongPinWarning) and reload the image set.
LoadOutcome loadMapFile(MapSession& session);
// The same, reading the world from `file` (an autosave) while the map keeps its name and folder.
LoadOutcome loadMapFileFrom(MapSession& session, const std::filesystem::path& file);

// Saves the world as doc.mapFileName in the session's folder, with the hour's backup copy.
bool saveMapFile(MapSession& session);

void showWrongPinWarning(const MapSession& session);

// "ＺＥＢマップ作成ツール Ver3.10 [name]", in UTF-8.
std::string windowTitle(const MapDocument& doc);

namespace text {
inline constexpr std::string_view kToolTitle = "ＺＥＢマップ作成ツール Ver3.10";
inline constexpr std::string_view kCannotRead = "マップデータファイルが読み込みできません。";
inline constexpr std::string_view kTooLarge = "マップデータの総容量が許容値を超えています。";
inline constexpr std::string_view kCannotWrite =
    "マップデータファイルに書き込みできません。\n読み取り専用になっていないか確認してください。";
inline constexpr std::string_view kWrongPin = "暗証番号が違います。";
inline constexpr std::string_view kCaution = "注意";
inline constexpr std::string_view kCautionStrong = "注意！";
inline constexpr std::string_view kWarning = "警告！";
}  // namespace text

}  // namespace zeb
