// Code page 932 texts and their UTF-8 JSON form, through the code page's own tables.
#include "exchange/jsontext.h"

#include <cstdint>

#include "document/cp932.h"
#include "document/filetext.h"
#include "exchange/importproblem.h"

namespace zeb::exchange {
namespace {

// Writes the code point as one to four UTF-8 bytes; for example, U+3042 becomes E3 81 82.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The code point that starts at utf8[i] and its length. The JSON parser has already refused
// malformed UTF-8, so only the lengths need reading.
std::uint32_t codePointAt(std::string_view utf8, std::size_t i, std::size_t& length) {
    auto b = static_cast<unsigned char>(utf8[i]);
    auto trail = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(utf8[i + k]) & 0x3F); };
    // A non-ASCII lead byte that is the text's last byte is returned by itself, with length 1.
    if (b < 0x80 || i + 1 >= utf8.size()) {
        length = 1;
        return b;
    }
    // For example, C3 A9 gives ((0xC3 & 0x1F) << 6) | (0xA9 & 0x3F) = 0xC0 | 0x29 = U+00E9.
    if (b < 0xE0) {
        length = 2;
        return (b & 0x1Fu) << 6 | trail(1);
    }
    if (b < 0xF0 || i + 3 >= utf8.size()) {
        length = 3;
        return (b & 0x0Fu) << 12 | trail(1) << 6 | trail(2);
    }
    length = 4;
    return (b & 0x07u) << 18 | trail(1) << 12 | trail(2) << 6 | trail(3);
}

}  // namespace

std::optional<std::string> changedBySave(std::string_view text) {
    // None of these bytes is ever the second byte of a two-byte character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Past the last byte, `next` is '\0', so a text ending in "#" or a lone "\r" is judged
        // against nothing that follows.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\r' && next != '\n')
            return "a carriage return not before \"\\n\" is dropped by the save";
        if (text[i] == '#' && next == '#')
            return "\"##\" is a line break in the map data file; write the line break as \"\\n\"";
        // Both "#\n" and "#\r\n" count as a number sign just before a line break.
        if (text[i] == '#' && (next == '\n' || (next == '\r' && i + 2 < text.size() && text[i + 2] == '\n')))
            return "a \"#\" just before a line break comes back after it from the map data file";
    }
    return std::nullopt;
}

std::string jsonText(std::string_view world) {
    // The text as the file keeps it; only the texts no save wrote (a file's own carriage return)
    // ever need it.
    const std::optional<std::string> kept =
        changedBySave(world) ? std::optional<std::string>(savedText(world)) : std::nullopt;
    const std::string_view text = kept ? std::string_view(*kept) : world;
    const std::uint16_t* toUnit = cp932::toUnitTable();
    std::string out;
    // A two-byte character becomes at most three UTF-8 bytes, so one and a half times the input
    // size covers most texts without a regrowth.
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp932::charLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // CR LF is turned into "\n" before any table lookup, so the CR never reaches the table.
        if (lead == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out.push_back('\n');
            i += 2;
            continue;
        }
        // A two-byte character is looked up by lead << 8 | trail. A lead byte that charLength
        // counts as one byte has no trail, and it is written as '?'.
        std::uint16_t unit = n == 2 ? toUnit[lead << 8 | static_cast<unsigned char>(text[i + 1])]
                             : cp932::isLeadByte(lead) ? u'?'  // half a character
                                                       : toUnit[lead];
        appendUtf8(out, unit);
        i += n;
    }
    return out;
}

std::string worldText(std::string_view utf8) {
    const std::uint16_t* fromUnit = cp932::fromUnitTable();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const std::uint32_t c = codePointAt(utf8, i, length);
        // A "\n" that already follows a CR is not doubled; it goes through the table, so "\r\n" in
        // the JSON stays CR LF.
        if (c == '\n' && (out.empty() || out.back() != '\r')) {
            out += "\r\n";
            i += length;
            continue;
        }
        // NUL and code points above U+FFFF get 0, the same as characters the table lacks. A result
        // below 0x100 is one byte; otherwise the high byte goes out first.
        const std::uint16_t bytes = c != 0 && c < 0x10000 ? fromUnit[c] : 0;
        if (bytes == 0) {
            std::string shown;
            // NUL gets its own message, since its UTF-8 form would show nothing.
            if (c == 0) refuse({}, "a NUL character cannot be kept in a text");
            appendUtf8(shown, c);
            refuse({}, "\"" + shown + "\" has no code page 932 form");
        }
        if (bytes >= 0x100) out.push_back(static_cast<char>(bytes >> 8));
        out.push_back(static_cast<char>(bytes & 0xFF));
        i += length;
    }
    // The check runs on the converted bytes, so "##", a "#" before "\n", or a lone "\r" written in
    // the JSON is refused here rather than changed by a later save.
    if (std::optional<std::string> change = changedBySave(out)) refuse({}, *change);
    return out;
}

}  // namespace zeb::exchange
