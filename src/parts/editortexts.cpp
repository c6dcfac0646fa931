// The part editors' formatted texts.
#include "parts/editortexts.h"

#include "document/decimal.h"

namespace zeb::parts::text {

// The heading quotes the field name in corner brackets and ends in a newline and a space, the same
// for both families. Only the wording of the limit that follows differs.
std::string rangeMessage(PartFamily family, std::string_view name, int bound) {
    std::string text = "「" + std::string(name) + "」の数値範囲が規定値を超えています。\n ";
    // The object wording spaces out the bound. For example, bound 3999 gives "0以上 3999
    // 以下を指定してください。", and the background form below gives "0以上、3999以下を指定してください。".
    if (family == PartFamily::Object) return text + "0以上 " + decimalText(bound) + " 以下を指定してください。";
    return text + "0以上、" + decimalText(bound) + "以下を指定してください。";
}

std::string amountMinimumMessage(std::string_view name) {
    return "「" + std::string(name) + "」の数値範囲が規定値を超えています。\n -30000 以上を指定してください。";
}

std::string_view partZeroMessage(PartFamily family) {
    return family == PartFamily::Object ? kObjectPartZero : kBackgroundPartZero;
}

std::string partNumberCaption(PartFamily family, int part) {
    // The family picks the prefix and the number follows in decimal, so object part 12 gives
    // "物体番号：12".
    std::string text(family == PartFamily::Object ? "物体番号：" : "背景番号：");
    text += decimalText(part);
    return text;
}

}  // namespace zeb::parts::text
