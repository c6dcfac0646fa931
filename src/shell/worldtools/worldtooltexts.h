// The texts of the tools for large worlds (overview, go to, find and replace, check), in UTF-8.
#pragma once
#include <string>
#include <string_view>

#include "document/mapfile.h"  // the shared captions

namespace zeb::text {

inline constexpr std::string_view kOverviewTitle = "全体図";
inline constexpr std::string_view kShowOverviewItem = "全体図の表示\tF6";
inline constexpr std::string_view kGoToItem = "指定座標へ移動(&G)\tCtrl+G";
inline constexpr std::string_view kGoToTitle = "指定座標へ移動";
inline constexpr std::string_view kGoToX = "Ｘ座標";
inline constexpr std::string_view kGoToY = "Ｙ座標";
inline constexpr std::string_view kGoToButton = "移動";
inline constexpr std::string_view kCancelButton = "取り消し";

inline constexpr std::string_view kObjectPart = "物体ﾊﾟｰﾂ";
inline constexpr std::string_view kBackgroundPart = "背景ﾊﾟｰﾂ";

// Find and replace.
inline constexpr std::string_view kFindItem = "選択中のﾊﾟｰﾂの検索と置換(&R)";
inline constexpr std::string_view kFindButton = "検索・置換";
inline constexpr std::string_view kFindTitle = "パーツの検索と置換";
inline constexpr std::string_view kFoundCells = "置かれているマス";
inline constexpr std::string_view kFoundReferences = "このパーツを指定しているパーツ";
inline constexpr std::string_view kReplaceBy = "置換後のパーツ番号";
inline constexpr std::string_view kReplaceWholeMap = "マップ全体";
inline constexpr std::string_view kReplaceView = "表示中の画面";
inline constexpr std::string_view kReplaceTyped = "範囲指定";
inline constexpr std::string_view kReplaceReferences = "パーツ番号の指定欄も置換する";
inline constexpr std::string_view kReplaceButton = "置換";
inline constexpr std::string_view kFindAgainButton = "再検索";
inline constexpr std::string_view kReplaceNumberRange =
    "「置換後のパーツ番号」の数値範囲が規定値を超えています。\n 0 以上、3999 以下を指定してください。";
inline constexpr std::string_view kReplaceSameNumber = "置換前と置換後のパーツ番号が同じです。";

// The check.
inline constexpr std::string_view kCheckItem = "整合性チェック(&K)";
inline constexpr std::string_view kCheckTitle = "整合性チェック";
inline constexpr std::string_view kCheckAgainButton = "再チェック";
inline constexpr std::string_view kError = "エラー";
inline constexpr std::string_view kWarningLabel = "警告";

// A typed rectangle that does not lie on the map: its left and top must be cells, its size 1 or more.
std::string regionMessage(int last);

// A coordinate typed in the go-to dialog that is not a cell of the map: "「Ｘ座標」には 0 以上 500
// 以下の数字を入力してください。" with the map's last column or row.
std::string coordinateRangeMessage(std::string_view name, int last);

}  // namespace zeb::text
