// Run-length coding: a byte b alone is itself; "b b n" stands for n + 1 copies of b; 00 00 00 ends.
#include "document/runlength.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeb {
namespace {

static_assert(std::endian::native == std::endian::little, "run pairs are stored as one word");

constexpr std::size_t kShortCopy = 32;

#if defined(__SSE2__)
constexpr std::size_t kMaskSpan = 64;

// Bit j set when bytes[j] == bytes[j + 1], for j = 0..63 (reads 65 bytes).
[[gnu::always_inline]] inline std::uint64_t equalNeighbours(const unsigned char* bytes) {
    std::uint64_t mask = 0;
    for (int k = 0; k < 4; ++k) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * k + 1));
        mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)))) << (16 * k);
    }
    return mask;
}

// The run pair b b k in one four-byte store; the fourth byte is overwritten by what follows.
[[gnu::always_inline]] inline void storeRunPair(unsigned char* to, unsigned char b, std::size_t k) {
    const std::uint32_t pair = b * 0x0101u | static_cast<std::uint32_t>(k) << 16;
    std::memcpy(to, &pair, 4);
}

// Copies at least `count` (at most 64) bytes: sixteen for a short stretch, else all 64. Stores, not
// loads, bound the coder's speed on dense layers, so short stretches save three of them.
[[gnu::always_inline]] inline void copyUpTo64(unsigned char* to, const unsigned char* from, std::size_t count) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
    if (count <= 16) return;
    for (int k = 1; k < 4; ++k)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16 * k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * k)));
}
#endif

// The first j in [from, last) with bytes[j] == bytes[j + 1], or `last`. Sixteen positions at a time
// where SSE2 is there, eight otherwise: a zero byte in (word ^ word shifted by one byte) marks two
// equal neighbours.
[[gnu::always_inline]] inline std::size_t nextEqualPair(const unsigned char* bytes, std::size_t from,
                                                       std::size_t last) {
    if (from < last && bytes[from] == bytes[from + 1]) return from;  // most tokens end at once
    std::size_t j = from;
#if defined(__SSE2__)
    for (; j + 16 <= last; j += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + j));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + j + 1));
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(a, b));
        if (mask != 0) return j + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
#endif
    constexpr std::uint64_t kLow = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    for (; j + 8 <= last; j += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, bytes + j, 8);
        std::memcpy(&b, bytes + j + 1, 8);
        std::uint64_t v = a ^ b;
        if ((v - kLow) & ~v & kHigh) break;
    }
    for (; j < last; ++j)
        if (bytes[j] == bytes[j + 1]) return j;
    return last;
}

// How many bytes after position i equal the byte at i, up to 255 and the end of the image.
std::size_t equalRunAfter(const unsigned char* bytes, std::size_t i, std::size_t length) {
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i same = _mm_set1_epi8(static_cast<char>(bytes[i]));
    while (k + 16 <= 255 && i + k + 17 <= length) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + k + 1));
        unsigned differs = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, same))) & 0xFFFF;
        if (differs != 0) return k + static_cast<std::size_t>(std::countr_zero(differs));
        k += 16;
    }
#endif
    const std::uint64_t pattern = 0x0101010101010101ULL * bytes[i];
    while (k + 8 <= 255 && i + k + 9 <= length) {
        std::uint64_t w;
        std::memcpy(&w, bytes + i + k + 1, 8);
        std::uint64_t differs = w ^ pattern;
        if (differs != 0) return k + static_cast<std::size_t>(std::countr_zero(differs) / 8);
        k += 8;
    }
    while (k < 255 && i + k + 1 < length && bytes[i + k + 1] == bytes[i]) ++k;
    return k;
}

}  // namespace

namespace {

// Where the encoder stands: the next token starts at image position i and goes out at o.
struct Cursor {
    std::size_t i = 0;
    std::size_t o = 0;
};

// What a token may look at past its start: a mask's 129 bytes, or a run of up to 256 bytes starting
// within a mask.
constexpr std::size_t kLookahead = 512;

// Encodes the tokens of `in` that start before `stop`, one token at a time. Only when `stop` is the
// image's length do its end rules apply; otherwise at least kLookahead bytes must follow `stop`, so
// every token is the one the whole image gives there.
std::optional<Cursor> encodeFrom(const unsigned char* in, std::size_t length, std::size_t stop, Cursor at,
                                 std::span<unsigned char> out) {
    std::size_t i = at.i;  // plain variables, which clang 14 lets the lambda below capture
    std::size_t o = at.o;
    auto room = [&](std::size_t n) { return o + n <= out.size(); };
    while (i < stop) {
        // Bytes that differ from their right neighbour go out as they are.
        std::size_t literalEnd = nextEqualPair(in, i, std::min(stop, length - 1));
        if (literalEnd > i) {
            std::size_t count = literalEnd - i;
            if (!room(count)) return std::nullopt;
            if (count <= kShortCopy && room(kShortCopy) && i + kShortCopy <= length)
                std::memcpy(out.data() + o, in + i, kShortCopy);  // see decodeRuns
            else std::memcpy(out.data() + o, in + i, count);
            o += literalEnd - i;
            i = literalEnd;
            if (i == length - 1 && in[i] != 0) {  // the last byte, unless it pairs with the zero beyond
                if (!room(1)) return std::nullopt;
                out[o++] = in[i++];
                continue;
            }
        }
        const unsigned char b = in[i];
        // Equal neighbours after i, up to 255; the byte after the image counts as 0.
        std::size_t k = equalRunAfter(in, i, length);
        if (i + k + 1 == length && b == 0 && k < 255) ++k;  // a zero at the very end pairs with the zero beyond
        if (k == 0) {
            if (!room(1)) return std::nullopt;
            out[o++] = b;
            i += 1;
            continue;
        }
        if (!room(3)) return std::nullopt;
        out[o++] = b;
        out[o++] = b;
        out[o++] = static_cast<unsigned char>(k);
        i += k + 1;
    }
    return Cursor{i, o};
}

// The same, reading tokens off masks of equal neighbours where the image and the output leave room.
std::optional<Cursor> encodeTokens(const unsigned char* in, std::size_t length, std::size_t stop, Cursor at,
                                   std::span<unsigned char> out) {
#if defined(__SSE2__)
    // Tokens are read off a mask of equal neighbours for 64 positions: bit j set when the byte at
    // i + j equals the next. Clear bits are literals, copied 64 bytes at a time (what lies past them
    // is overwritten next); a set bit starts a run as long as the set bits that follow. A run still
    // open at the mask's end is measured on its own; everything near the ends of the image or of the
    // output takes the general path.
    std::size_t i = at.i;  // plain variables, which clang 14 lets the lambda below capture
    std::size_t o = at.o;
    unsigned char* o0 = out.data();
    while (i < stop && i + 2 * kMaskSpan + 1 <= length && o + 3 * kMaskSpan + 4 <= out.size()) {
        const std::uint64_t mask = equalNeighbours(in + i);
        std::size_t p = 0;
        while (true) {
            const std::uint64_t rest = mask >> p;
            const std::size_t literals = rest == 0 ? kMaskSpan - p : static_cast<std::size_t>(std::countr_zero(rest));
            copyUpTo64(o0 + o, in + i + p, literals);
            o += literals;
            p += literals;
            if (p >= kMaskSpan) break;
            const std::size_t k = static_cast<std::size_t>(std::countr_one(rest >> literals));
            if (p + k >= kMaskSpan) break;  // the run goes on past the mask
            storeRunPair(o0 + o, in[i + p], k);
            o += 3;
            p += k + 1;
            if (p >= kMaskSpan) break;
        }
        i += p;
        if (p < kMaskSpan) {  // a run starts here and goes on past the mask
            std::size_t k = equalRunAfter(in, i, length);
            if (i + k + 1 == length) break;  // the run meets the image's end: its own rule applies
            storeRunPair(o0 + o, in[i], k);
            o += 3;
            i += k + 1;
        }
    }
    at = {i, o};
#endif
    return encodeFrom(in, length, stop, at, out);
}

std::optional<std::size_t> appendTerminator(std::span<unsigned char> out, std::size_t o) {
    if (o + 3 > out.size()) return std::nullopt;
    out[o] = out[o + 1] = out[o + 2] = 0;
    return o + 3;
}

}  // namespace

std::optional<std::size_t> encodeRuns(std::span<const unsigned char> image, std::span<unsigned char> out) {
    auto end = encodeTokens(image.data(), image.size(), image.size(), {}, out);
    return end ? appendTerminator(out, end->o) : std::nullopt;
}

std::optional<std::size_t> encodeRuns(std::span<const std::span<const unsigned char>> pieces,
                                      std::span<unsigned char> out) {
    std::size_t total = 0;
    for (auto piece : pieces) total += piece.size();
    // Each piece is encoded where it lies up to kLookahead bytes before its end. The tokens around a
    // seam are encoded in a bridge holding the bytes on both sides, 2 * kLookahead of them, up to
    // where kLookahead are left; the image's last bytes always go through a bridge or the last piece.
    std::array<unsigned char, 2 * kLookahead> bridge;
    Cursor at;
    std::size_t g = 0;       // image position of the next token
    std::size_t start = 0;   // image position of the piece at hand
    std::size_t piece = 0;
    while (true) {
        while (piece < pieces.size() && start + pieces[piece].size() <= g && g < total)
            start += pieces[piece++].size();
        if (g >= total) break;
        const std::span<const unsigned char> here = pieces[piece];
        const bool last = start + here.size() == total;
        if (last || g - start + kLookahead < here.size()) {
            const std::size_t stop = last ? here.size() : here.size() - kLookahead;
            auto next = encodeTokens(here.data(), here.size(), stop, {g - start, at.o}, out);
            if (!next) return std::nullopt;
            g = start + next->i;
            at.o = next->o;
            continue;
        }
        std::size_t length = 0;
        for (std::size_t p = piece, from = g - start; p < pieces.size() && length < bridge.size(); ++p, from = 0) {
            const std::size_t n = std::min(pieces[p].size() - from, bridge.size() - length);
            std::memcpy(bridge.data() + length, pieces[p].data() + from, n);
            length += n;
        }
        const bool reachesTheEnd = g + length == total;
        auto next = encodeTokens(bridge.data(), length, reachesTheEnd ? length : length - kLookahead, {0, at.o}, out);
        if (!next) return std::nullopt;
        g += next->i;
        at.o = next->o;
    }
    return appendTerminator(out, at.o);
}

std::size_t RunDecoder::decodeInto(std::span<unsigned char> image) {
    const std::size_t n = input_.size();
    const unsigned char* in = input_.data();
    unsigned char* out = image.data();
    const std::size_t capacity = image.size();
    std::size_t i = position_;
    std::size_t o = 0;
    auto stopAt = [&](State state) {
        state_ = state;
        position_ = i;
        return o;
    };
    if (state_ != State::kOpen) return 0;
    if (runLeft_ > 0) {  // the end of a run that did not fit the last piece
        o = std::min(runLeft_, capacity);
        std::memset(out, runByte_, o);
        runLeft_ -= o;
        if (runLeft_ > 0) return stopAt(State::kOpen);
    }
#if defined(__SSE2__)
    // Away from both ends, the token starts are found in a mask of equal neighbours of the input
    // for 64 positions: a clear bit is a single byte, a set bit the first byte of a run pair (or of
    // the terminator). Single bytes are copied 64 at a time and runs stored 16 bytes at a time; what
    // either writes past its end is overwritten by the tokens that follow.
    constexpr std::size_t kMostPerMask = kMaskSpan + 22 * 256;  // 64 single bytes or 22 run pairs
    while (i + 2 * kMaskSpan + 3 <= n && o + kMostPerMask + kMaskSpan <= capacity) {
        const std::uint64_t mask = equalNeighbours(in + i);
        std::size_t p = 0;
        while (true) {
            const std::uint64_t rest = mask >> p;
            const std::size_t singles = rest == 0 ? kMaskSpan - p : static_cast<std::size_t>(std::countr_zero(rest));
            copyUpTo64(out + o, in + i + p, singles);
            o += singles;
            p += singles;
            if (p >= kMaskSpan) break;
            const unsigned char b = in[i + p];
            const std::size_t more = in[i + p + 2];
            if (b == 0 && more == 0) {
                i += p + 3;
                return stopAt(State::kEnded);
            }
            const __m128i fill = _mm_set1_epi8(static_cast<char>(b));
            for (std::size_t k = 0; k <= more; k += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o + k), fill);
            o += more + 1;
            p += 3;
            if (p >= kMaskSpan) break;
        }
        i += p;
    }
#endif
    while (true) {
        if (i + 2 >= n) return stopAt(State::kBroken);  // no room left for the terminator
        const unsigned char b = in[i];
        if (b == in[i + 1] && b == 0 && in[i + 2] == 0) {
            i += 3;
            return stopAt(State::kEnded);
        }
        if (o == capacity) return stopAt(State::kOpen);
        if (b == in[i + 1]) {
            std::size_t count = 1 + static_cast<std::size_t>(in[i + 2]);
            i += 3;
            if (o + count > capacity) {  // the rest goes to the next piece
                runByte_ = b;
                runLeft_ = o + count - capacity;
                std::memset(out + o, b, capacity - o);
                o = capacity;
                return stopAt(State::kOpen);
            }
            // Most runs are short: a fixed-size store is cheaper than a call, and what it writes
            // past the run is overwritten by the tokens that follow.
            if (o + kShortCopy <= capacity && count <= kShortCopy) std::memset(out + o, b, kShortCopy);
            else std::memset(out + o, b, count);
            o += count;
            continue;
        }
        // This token and those up to the next two equal bytes are single bytes; those that do not
        // fit go to the next piece.
        std::size_t literalEnd = nextEqualPair(in, i + 1, n - 2);
        std::size_t count = std::min(literalEnd - i, capacity - o);
        if (o + kShortCopy <= capacity && i + kShortCopy <= n && count <= kShortCopy)
            std::memcpy(out + o, in + i, kShortCopy);
        else std::memcpy(out + o, in + i, count);
        o += count;
        i += count;
    }
}

std::optional<DecodedRuns> decodeRuns(std::span<const unsigned char> input, std::span<unsigned char> image) {
    RunDecoder decoder(input);
    const std::size_t length = decoder.decodeInto(image);
    if (!decoder.ended()) return std::nullopt;
    return DecodedRuns{length, decoder.textStart()};
}

}  // namespace zeb
