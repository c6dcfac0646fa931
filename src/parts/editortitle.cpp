// Putting the part number in front of a window title and reading it back.
#include "parts/editortitle.h"

#include <algorithm>

#include "document/decimal.h"

namespace zeb::parts {
namespace {

constexpr std::size_t kMaxTitleDigits = 4;  // part numbers stop at 3999

}  // namespace

std::string titleWithPart(PartFamily family, int part, std::string_view title) {
    std::string text(family == PartFamily::Object ? "o" : "m");
    text += decimalText(part);
    text += ".  ";
    text += title;
    return text;
}

int partFromTitle(std::string_view title) {
    if (title.empty()) return 0;
    std::string_view rest = title.substr(1);
    rest = rest.substr(0, std::min({rest.find('.'), kMaxTitleDigits, rest.size()}));
    return leadingInteger(rest);
}

}  // namespace zeb::parts
