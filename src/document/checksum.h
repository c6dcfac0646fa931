// The image checksum stored in the first two bytes of the expanded image.
#pragma once
#include <cstdint>
#include <span>

namespace zeb {

// Sum over offsets 2.. of each byte read as signed times ((offset mod 8) + 1), kept to 16 bits.
std::uint16_t imageChecksum(std::span<const unsigned char> image);

}  // namespace zeb
