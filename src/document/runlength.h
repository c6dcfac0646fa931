// The run-length coding of the map data file's compressed block.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

namespace zeb {

// Encodes the expanded image and appends the terminator 00 00 00. No value when the output
// would not fit `out`.
std::optional<std::size_t> encodeRuns(std::span<const unsigned char> image, std::span<unsigned char> out);
// The same for an image kept in pieces that follow one another, such as the world's layers between
// a header and the part records: the bytes come out as for the pieces joined.
std::optional<std::size_t> encodeRuns(std::span<const std::span<const unsigned char>> pieces,
                                      std::span<unsigned char> out);

// Decodes the compressed block a piece of the image at a time, so that each piece can go straight
// where it belongs: the pieces joined hold what one buffer as large would.
class RunDecoder {
public:
    explicit RunDecoder(std::span<const unsigned char> input) : input_(input) {}

    // Decodes into `image` until it is full or the block has ended; returns how many bytes it wrote.
    // A run that does not fit is continued in the next piece.
    std::size_t decodeInto(std::span<unsigned char> image);

    // The terminator has been read. While the block is neither ended nor broken, the last piece was
    // filled and there is more to decode.
    bool ended() const { return state_ == State::kEnded; }
    // The input ends before its terminator or inside a run pair.
    bool broken() const { return state_ == State::kBroken; }
    // Where the text block begins in the input, once the block has ended.
    std::size_t textStart() const { return position_; }

private:
    enum class State { kOpen, kEnded, kBroken };
    std::span<const unsigned char> input_;
    std::size_t position_ = 0;
    State state_ = State::kOpen;
    unsigned char runByte_ = 0;
    std::size_t runLeft_ = 0;  // bytes of a run still to go out
};

struct DecodedRuns {
    std::size_t imageLength = 0;  // bytes written to the image
    std::size_t textStart = 0;    // where the text block begins in the input
};

// Decodes up to the terminator. No value when the input ends before its terminator (or inside a
// run pair), or when the image would not fit `image`.
std::optional<DecodedRuns> decodeRuns(std::span<const unsigned char> input, std::span<unsigned char> image);

}  // namespace zeb
