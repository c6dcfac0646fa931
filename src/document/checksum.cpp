// The image checksum. From an offset that is a multiple of eight on, each lane of a block always sees
// the same weight, so the bytes are summed per lane and weighed as they are added up.
#include "document/checksum.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zeb {

std::uint16_t imageChecksum(std::span<const unsigned char> image) {
    // Unsigned arithmetic wraps, which keeps the low 16 bits of the two's-complement sum exact; so do
    // the vector lanes' 32-bit sums.
    std::uint32_t sum = 0;
    auto weighted = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<signed char>(image[i]) * static_cast<int>((i % 8) + 1));
    };
    const std::size_t n = image.size();
    const unsigned char* bytes = image.data();
    std::size_t i = 2;
    for (; i < 8 && i < n; ++i) sum += weighted(i);

#if defined(__SSE2__)
    // Sixteen bytes at a time: each widened to 16 bits with its sign, multiplied by its weight 1..8
    // and added in pairs into 32-bit lanes.
    const __m128i weights = _mm_setr_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    const __m128i zero = _mm_setzero_si128();
    __m128i acc0 = zero, acc1 = zero;
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        __m128i sign = _mm_cmpgt_epi8(zero, v);
        acc0 = _mm_add_epi32(acc0, _mm_madd_epi16(_mm_unpacklo_epi8(v, sign), weights));
        acc1 = _mm_add_epi32(acc1, _mm_madd_epi16(_mm_unpackhi_epi8(v, sign), weights));
    }
    alignas(16) std::array<std::uint32_t, 4> lanes;
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes.data()), _mm_add_epi32(acc0, acc1));
    for (std::uint32_t lane : lanes) sum += lane;
#else
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kBlock = 1 << 16;  // lane sums of at most 2048 bytes stay far from overflow
    while (i + kLanes <= n) {
        std::array<std::int32_t, kLanes> lanes{};
        std::size_t end = std::min(n - (n - i) % kLanes, i + kBlock);
        for (; i < end; i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k) lanes[k] += static_cast<signed char>(bytes[i + k]);
        for (std::size_t k = 0; k < kLanes; ++k)
            sum += static_cast<std::uint32_t>(lanes[k] * static_cast<std::int32_t>(k % 8 + 1));
    }
#endif
    for (; i < n; ++i) sum += weighted(i);
    return static_cast<std::uint16_t>(sum);
}

}  // namespace zeb
