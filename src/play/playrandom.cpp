// SplitMix64 and its unbiased draw below n.
#include "play/playrandom.h"

namespace zeb::play {

std::uint64_t PlayRandom::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t PlayRandom::below(std::uint32_t n) {
    if (n <= 1) return 0;
    // 2^64 mod n, computed in 64 bits: (2^64 - n) mod n.
    const std::uint64_t rejected = (0 - std::uint64_t{n}) % n;
    std::uint64_t x = next();
    while (x < rejected) x = next();
    return static_cast<std::uint32_t>(x % n);
}

}  // namespace zeb::play
