// The run-length coding of the map data file's compressed block.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

namespace zeb {

// Encodes the expanded image and appends the terminator 00 00 00. No value when the output
// would not fit `out`.
std::optional<std::size_t> encodeRuns(std::span<const unsigned char> image, std::span<unsigned char> out);

struct DecodedRuns {
    std::size_t imageLength = 0;  // bytes written to the image
    std::size_t textStart = 0;    // where the text block begins in the input
};

// Decodes up to the terminator. No value when the input ends before its terminator (or inside a
// run pair), or when the image would not fit `image`.
std::optional<DecodedRuns> decodeRuns(std::span<const unsigned char> input, std::span<unsigned char> image);

}  // namespace zeb
