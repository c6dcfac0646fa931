// What the part editors and their appearing-parts window say, word for word (UTF-8).
#pragma once
#include <string>
#include <string_view>

#include "parts/kinds.h"

namespace zeb::parts::text {

inline constexpr std::string_view kObjectPartZero =
    "パーツ番号０の物体は編集できません。\nこのパーツはマップの物体を消去するときに指定してください。";
inline constexpr std::string_view kBackgroundPartZero =
    "パーツ番号０の背景は編集できません。\nこのパーツはマップの背景を消去するときに指定してください。";

inline constexpr std::string_view kSellerNeedsAnItem =
    "売るアイテムには、ステータス変化パーツなどのアイテム以外のパーツは指定できません。";
inline constexpr std::string_view kCoordinateBeyondMap =
    "「座標」の数値範囲が規定値を超えています。\n マップサイズ以下を指定してください。";
inline constexpr std::string_view kCoordinateOffset =
    "「座標」の数値範囲が規定値を超えています。\n -100以上、100以下を指定してください。";

inline constexpr std::string_view kAppearingNumber =
    "出現パーツ指定の「番号」の数値範囲が規定値を超えています。\n 0 以上、パーツ上限数以下を指定してください。";
inline constexpr std::string_view kAppearingXBeyondMap =
    "出現パーツ指定の「Ｘ座標」の数値範囲が規定値を超えています。\nマップサイズ以下で指定してください。";
inline constexpr std::string_view kAppearingXOffset =
    "出現パーツ指定の「相対Ｘ座標」の数値範囲が規定値を超えています。\n -100 から +100 までで指定してください。";
inline constexpr std::string_view kAppearingYBeyondMap =
    "出現パーツ指定の「Ｙ座標」の数値範囲が規定値を超えています。\nマップサイズ以下で指定してください。";
inline constexpr std::string_view kAppearingYOffset =
    "出現パーツ指定の「相対Ｙ座標」の数値範囲が規定値を超えています。\n -100 から +100 までで指定してください。";

// The layer button of an appearing-parts entry.
inline constexpr std::string_view kObjectLayer = "物";
inline constexpr std::string_view kBackgroundLayer = "背景";

// "「name」…" for a number outside 0..bound. The two editors word it differently: the object
// editor "0以上 %d 以下", the background editor "0以上、%d以下".
std::string rangeMessage(PartFamily family, std::string_view name, int bound);
// "「name」…" for a signed amount below -30000.
std::string amountMinimumMessage(std::string_view name);

// The part's own message when it is the eraser, part 0.
std::string_view partZeroMessage(PartFamily family);

// "物体番号：%d" or "背景番号：%d", painted beside the chips.
std::string partNumberCaption(PartFamily family, int part);

}  // namespace zeb::parts::text
