// The commands of menu 101 and its accelerators, by id.
#pragma once

namespace zeb::command {

inline constexpr int kNewMap = 40001;
inline constexpr int kOpen = 40002;
inline constexpr int kSaveAs = 40003;
inline constexpr int kGrid = 40004;
inline constexpr int kBasicSettings = 40008;
inline constexpr int kModePlaceBackground = 40009;
inline constexpr int kModePlaceObject = 40010;
inline constexpr int kModeEditBackground = 40011;
inline constexpr int kModeEditObject = 40012;
inline constexpr int kModeDeleteObject = 40014;
inline constexpr int kBattleCalculator = 40015;
inline constexpr int kSave = 40016;
inline constexpr int kExit = 40017;
inline constexpr int kBrowserPreview = 40018;
inline constexpr int kShiftUp = 40019;
inline constexpr int kShiftDown = 40020;
inline constexpr int kShiftRight = 40021;
inline constexpr int kShiftLeft = 40022;
inline constexpr int kShowQuickView = 40023;
inline constexpr int kShowObjectPalette = 40024;
inline constexpr int kShowBackgroundPalette = 40025;
inline constexpr int kCopyPart = 40026;
inline constexpr int kPastePart = 40027;
inline constexpr int kUndo = 40032;
inline constexpr int kCopyScreen = 40033;
inline constexpr int kPasteScreen = 40034;
inline constexpr int kSystemMessages = 40035;
// Beyond menu 101 as it first was.
inline constexpr int kRedo = 40036;
// The playtest window opens them; the editor's own commands leave them alone.
inline constexpr int kPlaytest = 40037;      // from the start position, Ctrl+R
inline constexpr int kPlaytestHere = 40038;  // from the cell under the pointer or the view's centre, F7

// The five edit-mode items, in the order of the modes they choose (0-4).
inline constexpr int kModeItems[5] = {kModePlaceBackground, kModePlaceObject, kModeEditBackground,
                                      kModeEditObject, kModeDeleteObject};

}  // namespace zeb::command
