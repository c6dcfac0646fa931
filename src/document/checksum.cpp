// The image checksum. From an offset that is a multiple of eight on, each of 32 lanes always sees the
// same weight, so the bytes are summed per lane and weighed once at the end.
#include "document/checksum.h"

#include <algorithm>
#include <array>

namespace zeb {

std::uint16_t imageChecksum(std::span<const unsigned char> image) {
    // Unsigned arithmetic wraps, which keeps the low 16 bits of the two's-complement sum exact.
    std::uint32_t sum = 0;
    auto weighted = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<signed char>(image[i]) * static_cast<int>((i % 8) + 1));
    };
    const std::size_t n = image.size();
    std::size_t i = 2;
    for (; i < 8 && i < n; ++i) sum += weighted(i);

    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kBlock = 1 << 16;  // lane sums of at most 2048 bytes stay far from overflow
    while (i + kLanes <= n) {
        std::array<std::int32_t, kLanes> lanes{};
        std::size_t end = std::min(n - (n - i) % kLanes, i + kBlock);
        for (; i < end; i += kLanes)
            for (std::size_t k = 0; k < kLanes; ++k) lanes[k] += static_cast<signed char>(image[i + k]);
        for (std::size_t k = 0; k < kLanes; ++k)
            sum += static_cast<std::uint32_t>(lanes[k] * static_cast<std::int32_t>(k % 8 + 1));
    }
    for (; i < n; ++i) sum += weighted(i);
    return static_cast<std::uint16_t>(sum);
}

}  // namespace zeb
