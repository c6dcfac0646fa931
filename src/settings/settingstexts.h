// The texts the basic settings, the battle calculator and the system messages show, in UTF-8.
#pragma once
#include <string_view>

#include "document/mapfile.h"  // the shared captions: kWarning and the others

namespace zeb::text {

inline constexpr std::string_view kRecommendation = "推奨";

// Basic settings: one message per status field and position field, in the order they are checked.
inline constexpr std::string_view kLifeLimitRange =
    "「生命力上限」の数値範囲が規定値ではありません。\n 10000 以下を指定してください。";
inline constexpr std::string_view kLifeRange = "「生命力」の数値範囲が規定値ではありません。\n 10000 以下を指定してください。";
inline constexpr std::string_view kAttackRange = "「攻撃力」の数値範囲が規定値ではありません。\n 10000 以下を指定してください。";
inline constexpr std::string_view kDefenceRange = "「防御力」の数値範囲が規定値ではありません。\n 10000 以下を指定してください。";
inline constexpr std::string_view kGoldRange = "「所持金」の数値範囲が規定値ではありません。\n 10000 以下を指定してください。";
inline constexpr std::string_view kStartXRange =
    "「初期Ｘ座標」の数値範囲が規定値ではありません。\n マップサイズ以下を指定してください。";
inline constexpr std::string_view kStartYRange =
    "「初期Ｙ座標」の数値範囲が規定値ではありません。\n マップサイズ以下を指定してください。";
inline constexpr std::string_view kGameOverXRange =
    "「ゲームオーバーＸ座標」の数値範囲が規定値ではありません。\n マップサイズ以下を指定してください。";
inline constexpr std::string_view kGameOverYRange =
    "「ゲームオーバーＹ座標」の数値範囲が規定値ではありません。\n マップサイズ以下を指定してください。";
inline constexpr std::string_view kNoGifName = "GIF画像ファイル名を入力していません。";

// The map PIN.
inline constexpr std::string_view kPinNotPositive = "暗証番号には１以上の数字を入力してください。";
inline constexpr std::string_view kPinTooLong = "暗証番号は６桁までにしてください。";
inline constexpr std::string_view kPinLeadingZero = "暗証番号は数字として扱われますので、\n先頭に０は使えません。";
inline constexpr std::string_view kPinReserved = "暗証番号は９９９９以外にしてください。";
inline constexpr std::string_view kPinShortAdvice =
    "拡張クラスを使用しない場合は、暗証番号はなるべく４桁以上にしておくことをお勧めします。\n"
    "拡張クラスから起動できないようにできます。";

}  // namespace zeb::text
