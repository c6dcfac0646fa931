// Code page 932 conversion through the lookup tables of cp932tables.h.
#include "document/cp932.h"

#include "document/cp932tables.h"

namespace zeb::cp932 {
namespace {

// What a lead byte without a valid trail byte becomes.
constexpr std::uint16_t kQuestionMark = 0x3F;

}  // namespace

// Needs i inside the text. A lead byte counts as two only when a valid trail byte follows within
// the text.
std::size_t charLength(std::string_view text, std::size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (isLeadByte(b) && i + 1 < text.size() && isTrailByte(static_cast<unsigned char>(text[i + 1]))) return 2;
    return 1;
}

// Stops before the first character that would pass maxBytes: "A" then a two-byte character, with
// maxBytes 2, gives "A".
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + charLength(text, end);
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

// For a single-byte lead the trail byte is ignored; pairs the code page lacks read '?'.
std::uint16_t toUnit(unsigned char lead, unsigned char trail) {
    return tables().toUnit[isLeadByte(lead) ? (lead << 8 | trail) : lead];
}

std::uint16_t fromUnit(std::uint16_t unit) { return tables().fromUnit[unit]; }

const std::uint16_t* toUnitTable() { return tables().toUnit.data(); }
const std::uint16_t* fromUnitTable() { return tables().fromUnit.data(); }

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = charLength(text, i);
        auto lead = static_cast<unsigned char>(text[i]);
        // A lone lead byte gives '?', any other byte its own entry.
        if (n == 2) out.push_back(toUnit(lead, static_cast<unsigned char>(text[i + 1])));
        else out.push_back(isLeadByte(lead) ? kQuestionMark : tables().toUnit[lead]);
        i += n;
    }
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        // Lone surrogates fall through to fromUnit, which holds 0 for them, and become '?'.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            out.push_back('?');  // a character beyond the BMP is one character, one "?"
            ++i;
            continue;
        }
        std::uint16_t bytes = fromUnit(u);
        // Zero means no bytes, except for U+0000, which is written as byte 0.
        if (bytes == 0 && u != 0) out.push_back('?');
        else if (bytes < 0x100) out.push_back(static_cast<char>(bytes));
        else {
            // Lead byte first, as fromUnit keeps it in the high half.
            out.push_back(static_cast<char>(bytes >> 8));
            out.push_back(static_cast<char>(bytes & 0xFF));
        }
    }
    return out;
}

std::string toUtf8(std::string_view text) {
    std::u16string units = toUtf16(text);
    std::string out;
    out.reserve(units.size() * 3);
    // Units never exceed 0xFFFF, so three bytes at most: U+3042 gives E3 81 82.
    for (char16_t u : units) {
        if (u < 0x80) out.push_back(static_cast<char>(u));
        else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // Length from the high bits: 0xxxxxxx one, 110xxxxx two, 1110xxxx three, 11110xxx four; a
        // continuation byte or anything higher gives 0.
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) {  // a broken sequence is one unknown character
            units.push_back(u'?');
            ++i;
            continue;
        }
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        // Each later byte adds its low six bits: E3 81 82 builds 0x03, 0xC1, then 0x3042.
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Beyond the BMP: one '?' unit, matching fromUtf16's one per character.
        if (c > 0xFFFF) units.push_back(u'?');
        else units.push_back(static_cast<char16_t>(c));
        i += n;
    }
    return fromUtf16(units);
}

}  // namespace zeb::cp932
