// The image checksum. A byte's weight depends only on its offset mod 8, so the bytes of sixteen from
// any offset on share their weights lane by lane.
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
    // Only the low 16 bits count, so each 16-bit lane adds up the bytes of one weight as they come,
    // wrapping freely; the weights are applied once at the end. A byte read as signed is its value
    // with the top bit flipped, less 128.
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    __m128i evens = _mm_setzero_si128(), odds = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if constexpr (kCopy) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), v);
        v = _mm_xor_si128(v, flip);
        evens = _mm_add_epi16(evens, _mm_and_si128(v, lowBytes));
        odds = _mm_add_epi16(odds, _mm_srli_epi16(v, 8));
    }
    alignas(16) std::int16_t evenWeights[8], oddWeights[8];
    for (int k = 0; k < 8; ++k) {
        evenWeights[k] = static_cast<std::int16_t>((offset + 2 * k) % 8 + 1);
        oddWeights[k] = static_cast<std::int16_t>((offset + 2 * k + 1) % 8 + 1);
    }
    // madd reads the lanes as signed, which changes each product by a multiple of 65536.
    const __m128i products = _mm_add_epi32(
        _mm_madd_epi16(evens, _mm_load_si128(reinterpret_cast<const __m128i*>(evenWeights))),
        _mm_madd_epi16(odds, _mm_load_si128(reinterpret_cast<const __m128i*>(oddWeights))));
    alignas(16) std::uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), products);
    // Sixteen bytes from any offset weigh 2 * (1 + ... + 8) = 72 in all.
    total = lanes[0] + lanes[1] + lanes[2] + lanes[3] - static_cast<std::uint32_t>(128 * 72 * (i / 16));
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
