// Leading decimal integers, read the way the editor's fields read them.
#include "document/decimal.h"

#include <cstdint>
#include <limits>

namespace zeb {

// Skips blanks and tabs, takes one sign, then reads digits up to the first other character: "
// -12ab" gives -12.
std::int64_t leadingInteger64(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr std::uint64_t kLimit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t value = 0;
    // The value sticks at kLimit + 1 once past kLimit; the test before multiplying keeps value *
    // 10 + 9 within 64 bits.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Once past the limit the value stays there and is clamped below.
        value = value > kLimit / 10 + 1 ? kLimit + 1 : value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > kLimit) value = kLimit + 1;
    }
    // kLimit + 1 is 2^63, so "-9223372036854775808" gives the minimum exactly, as does any larger
    // magnitude.
    if (negative) return value > kLimit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(value);
    return value > kLimit ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(value);
}

// Clamps the 64-bit result: "3000000000" gives 2147483647.
std::int32_t leadingInteger(std::string_view text) {
    std::int64_t v = leadingInteger64(text);
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

std::string decimalText(std::int64_t value) { return std::to_string(value); }

}  // namespace zeb
