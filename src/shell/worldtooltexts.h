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

// A coordinate typed in the go-to dialog that is not a cell of the map: "「Ｘ座標」には 0 以上 500
// 以下の数字を入力してください。" with the map's last column or row.
std::string coordinateRangeMessage(std::string_view name, int last);

}  // namespace zeb::text
