// The image checksum stored in the first two bytes of the expanded image.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace zeb {

// Sum over offsets 2.. of each byte read as signed times ((offset mod 8) + 1), kept to 16 bits.
std::uint16_t imageChecksum(std::span<const unsigned char> image);

// The same sum over pieces of the image, so that the writer can add each piece while it is laid out
// instead of reading the whole image once more. The low 16 bits of the total are the checksum.
// weightedSum: bytes that sit at `offset` in the image. copyWeighted: the same for `count` bytes
// copied from `from` to `to` on the way.
std::uint32_t weightedSum(std::span<const unsigned char> bytes, std::size_t offset);
std::uint32_t copyWeighted(unsigned char* to, const void* from, std::size_t count, std::size_t offset);

}  // namespace zeb
