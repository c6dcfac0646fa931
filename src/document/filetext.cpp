// Texts of the map data file, converted through the code page 932 tables.
#include "document/filetext.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "document/cp932.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeb {
namespace {

static_assert(std::endian::native == std::endian::little, "units and characters are stored whole");

// Word-at-a-time tests for the plain ASCII fast paths.
constexpr std::uint64_t kLow8 = 0x0101010101010101ULL;
constexpr std::uint64_t kHigh8 = 0x8080808080808080ULL;
constexpr std::uint64_t kLow16 = 0x0001000100010001ULL;
constexpr std::uint64_t kHigh16 = 0x8000800080008000ULL;
constexpr std::uint64_t kNotAscii16 = 0xFF80FF80FF80FF80ULL;
constexpr std::uint64_t kLineFeeds = kLow16 * 0x000A;
constexpr std::uint64_t kNumberSigns = kLow16 * '#';

constexpr bool hasZeroByte(std::uint64_t v) { return ((v - kLow8) & ~v & kHigh8) != 0; }
constexpr bool hasZeroUnit(std::uint64_t v) { return ((v - kLow16) & ~v & kHigh16) != 0; }

}  // namespace

namespace {

// Converts the text at `bytes` (n bytes, or up to its NUL when kUntilNul) to units at `out`, whose
// room up to `end` the caller has checked; returns where the units end.
template <bool kUntilNul>
unsigned char* putUnits(unsigned char* out, [[maybe_unused]] unsigned char* const end, const unsigned char* bytes,
                        const std::size_t n) {
    const std::uint16_t* toUnit = cp932::toUnitTable();
    for (std::size_t i = 0; i < n;) {
#if defined(__SSE2__)
        // Up to sixteen plain ASCII bytes without a CR become units at once. All sixteen are widened
        // and stored; the units past the first other byte are overwritten by what follows. The
        // caller's room check counts units, and two-byte characters after the plain bytes give fewer units
        // than bytes, so a text that ends near the buffer's end may leave less than the 32 bytes
        // stored here: that case takes the narrower paths below.
        if (i + 16 <= n && bytes[i] < 0x80 && bytes[i] != 0x0D && (!kUntilNul || bytes[i] != 0) && end - out >= 32) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            unsigned other = static_cast<unsigned>(
                _mm_movemask_epi8(v) | _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x0D))));
            if constexpr (kUntilNul) other |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(v, zero));
            const std::size_t plain = other == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(other));
            out += 2 * plain;
            i += plain;
            if (plain == 16) continue;
        }
#endif
        // Eight plain ASCII bytes without a CR become eight units at once.
        if (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, bytes + i, 8);
            if ((w & kHigh8) == 0 && !hasZeroByte(w ^ (kLow8 * 0x0D)) && (!kUntilNul || !hasZeroByte(w))) {
                for (int k = 0; k < 8; ++k) {
                    out[2 * k] = bytes[i + k];
                    out[2 * k + 1] = 0;
                }
                out += 16;
                i += 8;
                continue;
            }
        }
        // Runs of two-byte characters, the bulk of Japanese text: one lookup and one store each. None
        // of them is a CR.
        while (i + 1 < n && cp932::isLeadByte(bytes[i]) && cp932::isTrailByte(bytes[i + 1])) {
            const std::uint16_t unit = toUnit[bytes[i] << 8 | bytes[i + 1]];
            std::memcpy(out, &unit, 2);
            out += 2;
            i += 2;
        }
        if (i >= n) break;
        unsigned char lead = bytes[i];
        if (kUntilNul && lead == 0) break;
        std::uint16_t unit;
        if (lead < 0x80) {
            unit = lead;
            ++i;
        } else if (cp932::isLeadByte(lead)) {
            if (i + 1 < n && cp932::isTrailByte(bytes[i + 1])) {
                unit = toUnit[lead << 8 | bytes[i + 1]];
                i += 2;
            } else {
                unit = u'?';  // a lead byte without its second half
                ++i;
            }
        } else {
            unit = toUnit[lead];
            ++i;
        }
        if (unit == 0x000D) continue;  // a line break is a single U+000A in the file
        *out++ = static_cast<unsigned char>(unit & 0xFF);
        *out++ = static_cast<unsigned char>(unit >> 8);
    }
    return out;
}

void putTerminator(TextWriter& writer, unsigned char* out) {
    *out++ = 0;
    *out++ = 0;
    writer.position = static_cast<std::size_t>(out - writer.buffer.data());
}

}  // namespace

void writeFileText(TextWriter& writer, std::string_view text) {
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
    unsigned char* const out = writer.buffer.data() + writer.position;
    putTerminator(writer, putUnits<false>(out, writer.buffer.data() + writer.buffer.size(),
                                          reinterpret_cast<const unsigned char*>(text.data()), text.size()));
}

void writeStoredText(TextWriter& writer, std::span<const char> buffer) {
    // Each byte before the NUL gives at most one unit: with room for the whole buffer the text is
    // converted as its end is searched for.
    if (writer.overflow || writer.position + 2 * (buffer.size() + 1) > writer.buffer.size()) {
        const void* nul = std::memchr(buffer.data(), 0, buffer.size());
        writeFileText(writer, {buffer.data(), nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer.data())
                                                  : buffer.size()});
        return;
    }
    unsigned char* const out = writer.buffer.data() + writer.position;
    putTerminator(writer, putUnits<true>(out, writer.buffer.data() + writer.buffer.size(),
                                         reinterpret_cast<const unsigned char*>(buffer.data()), buffer.size()));
}

namespace {

constexpr std::uint16_t kHighSurrogate = 0xFFFF;  // no code page 932 character has these bytes

// What each unit of the file becomes in memory: its code page 932 bytes, "##" for U+000A (turned
// into CR LF below), "?" for what the code page lacks, and a mark for the first half of a pair. The
// bytes are in memory order (first byte low), so one store writes a character; a value above 0xFF
// is two bytes.
const std::uint16_t* readTable() {
    static const std::unique_ptr<std::uint16_t[]> table = [] {
        auto t = std::make_unique<std::uint16_t[]>(0x10000);
        const std::uint16_t* fromUnit = cp932::fromUnitTable();
        for (unsigned u = 0; u < 0x10000; ++u) {
            const std::uint16_t b = fromUnit[u] != 0 ? fromUnit[u] : u'?';
            t[u] = b >= 0x100 ? static_cast<std::uint16_t>(b >> 8 | (b & 0xFF) << 8) : b;
        }
        t[0x000A] = '#' << 8 | '#';
        for (unsigned u = 0xD800; u <= 0xDBFF; ++u) t[u] = kHighSurrogate;
        return t;
    }();
    return table.get();
}

}  // namespace

namespace {

// Units up to the terminator from `p`, or no value when the bytes end first.
std::optional<std::size_t> unitsBeforeTerminator(const unsigned char* in, std::size_t p, std::size_t size) {
    std::size_t k = 0;
#if defined(__SSE2__)
    for (; p + 2 * k + 16 <= size; k += 8) {  // eight units at a time
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + p + 2 * k));
        unsigned zero = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_setzero_si128())));
        if (zero != 0) return k + static_cast<std::size_t>(std::countr_zero(zero)) / 2;
    }
#endif
    while (p + 2 * k + 8 <= size) {  // four units at a time
        std::uint64_t w;
        std::memcpy(&w, in + p + 2 * k, 8);
        if (hasZeroUnit(w)) break;
        k += 4;
    }
    for (; p + 2 * k + 2 <= size; ++k)
        if (in[p + 2 * k] == 0 && in[p + 2 * k + 1] == 0) return k;
    return std::nullopt;
}

// Ends the text at `length` bytes and moves the reader past the terminator, the unit at `terminator`.
bool finishText(TextReader& reader, std::span<char> destination, std::size_t length, std::size_t terminator) {
    destination[length] = '\0';
    reader.position += 2 * terminator + 2;
    return true;
}

}  // namespace

bool readFileText(TextReader& reader, std::span<char> destination) {
    const std::uint16_t* table = readTable();
    const std::size_t capacity = destination.size() - 1;  // room for the NUL
    const std::size_t size = reader.bytes.size();
    const std::size_t available = reader.position < size ? (size - reader.position) / 2 : 0;  // whole units left
    const unsigned char* units = reader.bytes.data() + reader.position;
    char* dest = destination.data();
    std::size_t length = 0;
    auto unitAt = [&](std::size_t k) { return static_cast<std::uint16_t>(units[2 * k] | units[2 * k + 1] << 8); };
    // A number sign after an unpaired one makes a line break of both, CR LF; U+000A comes in as "##".
    // No other character of the code page has a byte 0x23 (lead and trail bytes lie above it), so
    // the last byte written tells whether a number sign is unpaired.
    auto putNumberSign = [&] {
        if (length > 0 && dest[length - 1] == '#') {
            dest[length - 1] = '\r';
            dest[length++] = '\n';
        } else {
            dest[length++] = '#';
        }
    };
    // The bytes of the unit at k (moving k past the second half of a surrogate pair), which the
    // text's terminator does not end.
    auto bytesAt = [&](std::size_t& k) {
        std::uint16_t bytes = table[unitAt(k)];
        if (bytes == kHighSurrogate) {
            if (k + 1 < available && units[2 * k + 3] >= 0xDC && units[2 * k + 3] <= 0xDF) ++k;
            bytes = '?';
        }
        return bytes;
    };
    // With room for two bytes, both are stored at once (see below).
    auto put = [&](std::uint16_t bytes, bool roomForTwo) {
        if (bytes == ('#' << 8 | '#')) {
            putNumberSign();
            putNumberSign();
        } else if (bytes == '#') {
            putNumberSign();
        } else if (roomForTwo) {
            std::memcpy(dest + length, &bytes, 2);
            length += bytes >= 0x100 ? 2 : 1;
        } else {
            dest[length++] = static_cast<char>(bytes & 0xFF);
            if (bytes >= 0x100) dest[length++] = static_cast<char>(bytes >> 8);
        }
    };

    // The terminator is searched for as the units are converted. While there is room for eight more
    // bytes nothing needs checking: a second byte written for nothing is overwritten by the next
    // character or the NUL.
    std::size_t k = 0;
    while (length + 8 <= capacity) {
#if defined(__SSE2__)
        // Up to eight plain ASCII units (not the terminator, U+000A or a number sign) at once: all
        // eight are packed and stored, and only the plain ones counted.
        if (k + 8 <= available) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 2 * k));
            const __m128i special = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi16(v, _mm_setzero_si128()), _mm_cmpeq_epi16(v, _mm_set1_epi16(0x000A))),
                _mm_cmpeq_epi16(v, _mm_set1_epi16('#')));
            const __m128i ascii =
                _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(static_cast<short>(0xFF80))), _mm_setzero_si128());
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + length), _mm_packus_epi16(v, v));
            const unsigned ends = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(special, ascii))) & 0xFFFF;
            const std::size_t run = ends == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(ends)) / 2;
            length += run;
            k += run;
            if (run == 8) continue;
            if (length + 8 > capacity) break;
        }
#endif
        if (k + 4 <= available) {  // four plain ASCII units at once
            std::uint64_t w;
            std::memcpy(&w, units + 2 * k, 8);
            if ((w & kNotAscii16) == 0 && !hasZeroUnit(w) && !hasZeroUnit(w ^ kLineFeeds) && !hasZeroUnit(w ^ kNumberSigns)) {
                for (int m = 0; m < 4; ++m) dest[length + m] = static_cast<char>(units[2 * (k + m)]);
                length += 4;
                k += 4;
                continue;
            }
        }
        if (k >= available) return false;  // the bytes end before the terminator
        // Runs of units above 0xFF, the bulk of Japanese text: one lookup and one store each, as many
        // as the room for eight more bytes allows. None of them is a number sign.
        const std::size_t limit = std::min(available, k + (capacity - length - 8) / 2 + 1);
        while (k < limit && units[2 * k + 1] != 0) {
            const std::uint16_t bytes = bytesAt(k);
            std::memcpy(dest + length, &bytes, 2);
            length += bytes >= 0x100 ? 2 : 1;
            ++k;
        }
        if (k >= available || length + 8 > capacity) continue;
        const std::uint16_t unit = unitAt(k);
        if (unit == 0) return finishText(reader, destination, length, k);
        put(bytesAt(k), true);
        ++k;
    }
    // Near the end of the buffer: what does not fit is skipped up to the text's own terminator,
    // never half a character.
    for (; k < available; ++k) {
        if (unitAt(k) == 0) return finishText(reader, destination, length, k);
        const std::uint16_t bytes = bytesAt(k);
        if (length + (bytes >= 0x100 ? 2 : 1) > capacity) {
            auto rest = unitsBeforeTerminator(units, 2 * (k + 1), size - reader.position);
            if (!rest) return false;
            return finishText(reader, destination, length, k + 1 + *rest);
        }
        put(bytes, false);
    }
    return false;
}

std::string savedText(std::string_view text) {
    // Each byte gives at most one unit, and each unit at most two bytes back.
    std::vector<unsigned char> units(2 * (text.size() + 1));
    TextWriter writer{units};
    writeFileText(writer, text);
    std::string back(2 * text.size() + 1, '\0');
    TextReader reader{std::span<const unsigned char>(units.data(), writer.position)};
    readFileText(reader, back);
    back.resize(std::char_traits<char>::length(back.data()));
    return back;
}

}  // namespace zeb
