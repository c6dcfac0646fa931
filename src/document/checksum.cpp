// The image checksum, computed in blocks of eight so the weights line up with the offsets.
#include "document/checksum.h"

namespace zeb {

std::uint16_t imageChecksum(std::span<const unsigned char> image) {
    // Unsigned arithmetic wraps, which keeps the low 16 bits of the two's-complement sum exact.
    std::uint32_t sum = 0;
    auto weighted = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(image[i])) *
                                          static_cast<std::int32_t>((i % 8) + 1));
    };
    const std::size_t n = image.size();
    std::size_t i = 2;
    for (; i < 8 && i < n; ++i) sum += weighted(i);
    for (; i + 8 <= n; i += 8) {
        std::int32_t block = 0;
        for (int k = 0; k < 8; ++k) block += static_cast<signed char>(image[i + k]) * (k + 1);
        sum += static_cast<std::uint32_t>(block);
    }
    for (; i < n; ++i) sum += weighted(i);
    return static_cast<std::uint16_t>(sum);
}

}  // namespace zeb
