// Code page 932 (Shift-JIS as Windows writes it): the encoding of every text in memory.
// The tables are taken once from iconv's "CP932", so ～ ∥ ① ㈱ ＼ map as Windows maps them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zeb::cp932 {

// True for the first byte of a two-byte character.
constexpr bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True for a byte that can follow a lead byte.
constexpr bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Length in bytes of the character that starts at text[i] (1 or 2; 1 for a lone lead byte at the end).
std::size_t charLength(std::string_view text, std::size_t i);

// The longest prefix of at most maxBytes bytes that does not split a character.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

// One UTF-16 code unit of a code page 932 character; '?' for bytes the code page does not define.
std::uint16_t toUnit(unsigned char lead, unsigned char trail);
// The code page 932 bytes of one UTF-16 code unit: 0 for none, one byte below 0x100, else lead<<8|trail.
std::uint16_t fromUnit(std::uint16_t unit);

// The whole tables, for loops that convert long texts: toUnitTable()[byte or lead<<8|trail],
// fromUnitTable()[unit] as fromUnit gives it.
const std::uint16_t* toUnitTable();
const std::uint16_t* fromUnitTable();

std::u16string toUtf16(std::string_view text);
// Characters the code page cannot hold become "?", one per character.
std::string fromUtf16(std::u16string_view text);
std::string toUtf8(std::string_view text);
std::string fromUtf8(std::string_view utf8);

}  // namespace zeb::cp932
