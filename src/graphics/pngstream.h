// A PNG file written band by band, the bands deflated on several threads at once, so a picture far
// larger than memory is written with a few bands held at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <vector>

namespace zeb {

// Takes the file's bytes in order; false stops the writing.
using ByteSink = std::function<bool(std::span<const unsigned char>)>;

// One 8-bit-per-channel image, RGB or RGBA, not interlaced. Rows are given as PNG scanlines (a
// filter byte and the row's bytes, see `pngRow`). Each band is deflated on its own thread as one
// piece of the image's single zlib stream, ending on a byte boundary (a sync flush) and primed with
// the 32 KiB before it, so the file is an ordinary PNG and compresses almost as one piece would.
// At most `threads` bands are being deflated while the caller makes the next one.
class PngStream {
public:
    PngStream(ByteSink sink, int width, int height, bool alpha, int threads);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Bytes of one scanline: the filter byte and 3 or 4 bytes a pixel.
    std::size_t scanlineBytes() const { return scanline_; }
    // The next rows, whole scanlines, top to bottom. False once the sink failed or the rows would
    // go past the image's height.
    bool addRows(std::vector<unsigned char> scanlines);
    // Writes what is left and the end of the file. False when the sink failed or rows are missing.
    bool finish();

private:
    struct Piece {
        std::vector<unsigned char> deflated;
        std::uint32_t adler = 1;
        std::size_t rawBytes = 0;
    };
    bool writeChunk(const char type[4], std::span<const unsigned char> data);
    bool writeOldest();

    ByteSink sink_;
    std::size_t scanline_;
    std::int64_t height_;
    std::int64_t rowsGiven_ = 0;
    std::size_t threads_;
    bool ok_ = true;
    bool started_ = false;
    std::uint32_t adler_ = 1;
    std::vector<unsigned char> window_;  // the last 32 KiB of scanlines given, to prime the next band
    std::vector<std::future<Piece>> pending_;
};

// Appends one scanline with filter "none" for `pixels` (0xAARRGGBB): RGB, or RGBA with the alpha
// taken out of premultiplied pixels.
void appendPngScanline(std::vector<unsigned char>& out, const std::uint32_t* pixels, int count, bool alpha);

}  // namespace zeb
