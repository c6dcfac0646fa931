// The playtest's own random numbers, defined bit for bit so that every build of the engine (the
// editor, zebmap, the browser's WebAssembly) plays the same world the same way under one seed.
#pragma once
#include <cstdint>

namespace zeb::play {

// SplitMix64: the state advances by 0x9E3779B97F4A7C15 and each number is the state mixed by
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9; z = (z ^ (z >> 27)) * 0x94D049BB133111EB; z ^ (z >> 31)
// (all arithmetic modulo 2^64). The seed is the first state.
class PlayRandom {
public:
    explicit PlayRandom(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next();

    // A number from 0 to n - 1 (n ≥ 1) without bias: numbers below 2^64 mod n are drawn again,
    // and the first one kept gives its remainder by n.
    std::uint32_t below(std::uint32_t n);

    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_;
};

}  // namespace zeb::play
