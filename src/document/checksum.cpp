// The image checksum. A byte's weight depends only on its offset mod 8, so sixteen bytes from any
// offset on are weighed by one vector of weights, and the sums are added up in 32-bit lanes.
#include "document/checksum.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeb {
namespace {

// Unsigned arithmetic wraps, which keeps the low 16 bits of the two's-complement sum exact; so do the
// vector lanes' 32-bit sums.
std::uint32_t weighted(unsigned char byte, std::size_t offset) {
    return static_cast<std::uint32_t>(static_cast<signed char>(byte) * static_cast<int>(offset % 8 + 1));
}

// Sums `count` bytes at `offset`, storing them at `to` as well when it is given.
template <bool kCopy>
std::uint32_t sum(unsigned char* to, const unsigned char* from, std::size_t count, std::size_t offset) {
    std::uint32_t total = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Each byte widened to 16 bits with its sign, multiplied by its weight and added in pairs.
    alignas(16) std::int16_t w[8];
    for (int k = 0; k < 8; ++k) w[k] = static_cast<std::int16_t>((offset + k) % 8 + 1);
    const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(w));
    const __m128i zero = _mm_setzero_si128();
    __m128i acc0 = zero, acc1 = zero;
    for (; i + 16 <= count; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
        __m128i sign = _mm_cmpgt_epi8(zero, v);
        acc0 = _mm_add_epi32(acc0, _mm_madd_epi16(_mm_unpacklo_epi8(v, sign), weights));
        acc1 = _mm_add_epi32(acc1, _mm_madd_epi16(_mm_unpackhi_epi8(v, sign), weights));
    }
    alignas(16) std::uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_add_epi32(acc0, acc1));
    total = lanes[0] + lanes[1] + lanes[2] + lanes[3];
#endif
    for (; i < count; ++i) {
        if constexpr (kCopy) to[i] = from[i];
        total += weighted(from[i], offset + i);
    }
    return total;
}

}  // namespace

std::uint32_t weightedSum(std::span<const unsigned char> bytes, std::size_t offset) {
    return sum<false>(nullptr, bytes.data(), bytes.size(), offset);
}

std::uint32_t copyWeighted(unsigned char* to, const void* from, std::size_t count, std::size_t offset) {
    return sum<true>(to, static_cast<const unsigned char*>(from), count, offset);
}

std::uint16_t imageChecksum(std::span<const unsigned char> image) {
    if (image.size() <= 2) return 0;
    return static_cast<std::uint16_t>(weightedSum(image.subspan(2), 2));
}

}  // namespace zeb
