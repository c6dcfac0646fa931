// The commands of the tools for large worlds, beside menu 101's own ids and apart from them.
#pragma once

namespace zeb::command {

inline constexpr int kShowOverview = 40101;   // 表示: 全体図の表示, F6
inline constexpr int kGoTo = 40102;           // 編集: 指定座標へ移動, Ctrl+G
inline constexpr int kFindPart = 40103;       // 編集: 選択中のﾊﾟｰﾂの検索と置換
inline constexpr int kCheckWorld = 40104;     // 編集: 整合性チェック

}  // namespace zeb::command
