// The texts the pictures and views show, in UTF-8.
#pragma once

namespace zeb::text {

inline constexpr const char* kImageLoading = "画像データ読み込み中・・・・・";
// %s: the GIF file name.
inline constexpr const char* kGifCannotOpen =
    "GIF画像ファイル「%s」がオープンできません。\nファイルが存在するか、他のアプリケーションにより使用されていないかを確認してください。";
inline constexpr const char* kGifCannotOpenCaption = "注意";
inline constexpr const char* kBmpCannotRead =
    "このマップデータに対応する画像ファイル（256色BMPファイル）が読み込めません。\n"
    "「編集－基本設定の編集」で256色BMPファイルを指定してください。\n\n"
    "このシステムでは、GIFファイルは直接読み込めないので、\n編集用に256色BMPファイルが必要になります。";
inline constexpr const char* kBmpCannotReadCaption = "BMPファイル読み込み失敗";

// The mode bar's labels, in the order of the edit modes.
inline constexpr const char* kModeLabels[5] = {"背景設置", "物体設置", "背景編集", "物体編集", "物体削除"};

}  // namespace zeb::text
