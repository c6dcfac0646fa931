// Texts of the map data file, converted through the code page 932 tables.
#include "document/filetext.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "document/cp932.h"

namespace zeb {
namespace {

// Word-at-a-time tests for the plain ASCII fast paths.
constexpr std::uint64_t kLow8 = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh8 = 0x8080808080808080ULL;
constexpr std::uint64_t kLow16 = 0x0001000100010001ULL;
constexpr std::uint64_t kHigh16 = 0x8000800080008000ULL;
constexpr std::uint64_t kNotAscii16 = 0xFF80FF80FF80FF80ULL;
constexpr std::uint64_t kLineFeeds = kLow16 * 0x000A;

constexpr bool hasZeroByte(std::uint64_t v) { return ((v - kLow8) & ~v & kHigh8) != 0; }
constexpr bool hasZeroUnit(std::uint64_t v) { return ((v - kLow16) & ~v & kHigh16) != 0; }

}  // namespace

void writeFileText(TextWriter& writer, std::string_view text) {
    const std::uint16_t* toUnit = cp932::toUnitTable();
    // Each byte gives at most one unit, so one check up front covers the whole text.
    if (writer.overflow || writer.position + 2 * (text.size() + 1) > writer.buffer.size()) {
        std::u16string units = cp932::toUtf16(text);  // the exact count decides
        std::size_t kept = 0;
        for (char16_t u : units) kept += u != 0x000D;
        if (writer.overflow || writer.position + 2 * (kept + 1) > writer.buffer.size()) {
            writer.overflow = true;
            return;
        }
    }
    unsigned char* out = writer.buffer.data() + writer.position;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        // Eight plain ASCII bytes without a CR become eight units at once.
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, bytes + i, 8);
            if ((w & kHigh8) == 0 && !hasZeroByte(w ^ (kLow8 * 0x0D))) {
                for (int k = 0; k < 8; ++k) {
                    out[2 * k] = bytes[i + k];
                    out[2 * k + 1] = 0;
                }
                out += 16;
                i += 8;
                continue;
            }
        }
        unsigned char lead = bytes[i];
        std::uint16_t unit;
        if (lead < 0x80) {
            unit = lead;
            ++i;
        } else if (cp932::isLeadByte(lead)) {
            std::size_t length = cp932::charLength(text, i);
            unit = length == 2 ? toUnit[lead << 8 | bytes[i + 1]] : u'?';
            i += length;
        } else {
            unit = toUnit[lead];
            ++i;
        }
        if (unit == 0x000D) continue;  // a line break is a single U+000A in the file
        *out++ = static_cast<unsigned char>(unit & 0xFF);
        *out++ = static_cast<unsigned char>(unit >> 8);
    }
    *out++ = 0;
    *out++ = 0;
    writer.position = static_cast<std::size_t>(out - writer.buffer.data());
}

namespace {

constexpr std::uint16_t kHighSurrogate = 0xFFFF;  // no code page 932 character has these bytes

// What each unit of the file becomes in memory: its code page 932 bytes, "##" for U+000A (turned
// into CR LF below), "?" for what the code page lacks, and a mark for the first half of a pair.
const std::uint16_t* readTable() {
    static const std::unique_ptr<std::uint16_t[]> table = [] {
        auto t = std::make_unique<std::uint16_t[]>(0x10000);
        const std::uint16_t* fromUnit = cp932::fromUnitTable();
        for (unsigned u = 0; u < 0x10000; ++u) t[u] = fromUnit[u] != 0 ? fromUnit[u] : u'?';
        t[0x000A] = '#' << 8 | '#';
        for (unsigned u = 0xD800; u <= 0xDBFF; ++u) t[u] = kHighSurrogate;
        return t;
    }();
    return table.get();
}

}  // namespace

bool readFileText(TextReader& reader, std::span<char> destination) {
    const std::uint16_t* table = readTable();
    const std::size_t capacity = destination.size() - 1;  // room for the NUL
    char* dest = destination.data();
    std::size_t length = 0;
    bool full = false;
    std::size_t p = reader.position;
    const unsigned char* in = reader.bytes.data();
    const std::size_t size = reader.bytes.size();
    while (true) {
        // Eight ASCII units, none of them a terminator or a line break, become eight bytes at once.
        if (p + 16 <= size && length + 8 <= capacity && !full) {
            std::uint64_t a, b;
            std::memcpy(&a, in + p, 8);
            std::memcpy(&b, in + p + 8, 8);
            if (((a | b) & kNotAscii16) == 0 && !hasZeroUnit(a) && !hasZeroUnit(b) &&
                !hasZeroUnit(a ^ kLineFeeds) && !hasZeroUnit(b ^ kLineFeeds)) {
                for (int k = 0; k < 8; ++k) dest[length + k] = static_cast<char>(in[p + 2 * k]);
                length += 8;
                p += 16;
                continue;
            }
        }
        if (p + 2 > size) return false;
        std::uint16_t unit = static_cast<std::uint16_t>(in[p] | in[p + 1] << 8);
        p += 2;
        if (unit == 0) break;
        std::uint16_t bytes = table[unit];
        if (bytes == kHighSurrogate) {
            // A pair is one character beyond the code page: one "?".
            if (p + 2 <= size && in[p + 1] >= 0xDC && in[p + 1] <= 0xDF) p += 2;
            bytes = '?';
        }
        if (full) continue;  // what does not fit is skipped up to the text's own terminator
        if (bytes < 0x100) {
            if (length + 1 > capacity) {
                full = true;
                continue;
            }
            dest[length++] = static_cast<char>(bytes);
        } else {
            if (length + 2 > capacity) {  // never half a character, nor half a line break
                full = true;
                continue;
            }
            dest[length++] = static_cast<char>(bytes >> 8);
            dest[length++] = static_cast<char>(bytes & 0xFF);
        }
    }
    dest[length] = '\0';
    // Two adjacent number signs are a line break: the file's U+000A came in as "##".
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (dest[i] == '#' && dest[i + 1] == '#') {
            dest[i] = '\r';
            dest[i + 1] = '\n';
            ++i;
        }
    }
    reader.position = p;
    return true;
}

}  // namespace zeb
