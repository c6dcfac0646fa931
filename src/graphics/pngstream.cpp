// PNG chunks around one zlib stream made of bands deflated in parallel.
#include "graphics/pngstream.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <system_error>

namespace zeb {

namespace {

constexpr std::size_t kWindowBytes = 32768;  // deflate's window
// Deflating is nearly all of the time a picture takes; the fastest level loses little on chips,
// which repeat within a row.
constexpr int kLevel = 1;

void putBigEndian(unsigned char* at, std::uint32_t v) {
    at[0] = static_cast<unsigned char>(v >> 24);
    at[1] = static_cast<unsigned char>(v >> 16);
    at[2] = static_cast<unsigned char>(v >> 8);
    at[3] = static_cast<unsigned char>(v);
}

// Raw deflate of one band, ending on a byte boundary with the stream left open.
std::vector<unsigned char> deflateBand(const std::vector<unsigned char>& raw, const std::vector<unsigned char>& primer) {
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    if (!primer.empty()) deflateSetDictionary(&z, primer.data(), static_cast<uInt>(primer.size()));
    std::vector<unsigned char> out(deflateBound(&z, raw.size()) + 16);
    z.next_in = const_cast<unsigned char*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_SYNC_FLUSH);
    const bool whole = result == Z_OK && z.avail_in == 0;
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    if (!whole) return {};
    return out;
}

}  // namespace

void appendPngScanline(std::vector<unsigned char>& out, const std::uint32_t* pixels, int count, bool alpha) {
    const std::size_t at = out.size();
    out.resize(at + 1 + std::size_t(count) * (alpha ? 4 : 3));
    unsigned char* o = out.data() + at;
    *o++ = 0;  // filter: none
    if (alpha) {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t p = pixels[i];
            const std::uint32_t a = p >> 24;
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xffu;
                return static_cast<unsigned char>(a == 0 ? 0 : a == 255 ? c : (c * 255 + a / 2) / a);
            };
            o[0] = channel(16);
            o[1] = channel(8);
            o[2] = channel(0);
            o[3] = static_cast<unsigned char>(a);
            o += 4;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const std::uint32_t p = pixels[i];
            o[0] = static_cast<unsigned char>(p >> 16);
            o[1] = static_cast<unsigned char>(p >> 8);
            o[2] = static_cast<unsigned char>(p);
            o += 3;
        }
    }
}

PngStream::PngStream(ByteSink sink, int width, int height, bool alpha, int threads)
    : sink_(std::move(sink)), scanline_(1 + std::size_t(width) * (alpha ? 4 : 3)), height_(height),
      threads_(static_cast<std::size_t>(std::max(1, threads))) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ok_ = sink_(kSignature);
    std::array<unsigned char, 13> header{};
    putBigEndian(header.data(), static_cast<std::uint32_t>(width));
    putBigEndian(header.data() + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;                // bits per channel
    header[9] = alpha ? 6 : 2;    // RGBA or RGB
    ok_ = ok_ && writeChunk("IHDR", header);
}

PngStream::~PngStream() {
    for (auto& piece : pending_) piece.wait();
}

bool PngStream::writeChunk(const char type[4], std::span<const unsigned char> data) {
    unsigned char head[8];
    putBigEndian(head, static_cast<std::uint32_t>(data.size()));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (!data.empty()) crc = crc32_z(crc, data.data(), data.size());  // a null buffer would restart it
    unsigned char tail[4];
    putBigEndian(tail, static_cast<std::uint32_t>(crc));
    return sink_(head) && sink_(data) && sink_(tail);
}

bool PngStream::writeOldest() {
    Piece piece = pending_.front().get();
    pending_.erase(pending_.begin());
    if (!ok_) return false;
    if (piece.deflated.empty() && piece.rawBytes > 0) return ok_ = false;
    adler_ = static_cast<std::uint32_t>(adler32_combine(adler_, piece.adler, static_cast<z_off_t>(piece.rawBytes)));
    if (!started_) {
        // The zlib header: deflate with a 32 KiB window, the fastest level.
        static constexpr unsigned char kZlibHeader[2] = {0x78, 0x01};
        piece.deflated.insert(piece.deflated.begin(), kZlibHeader, kZlibHeader + 2);
        started_ = true;
    }
    return ok_ = writeChunk("IDAT", piece.deflated);
}

bool PngStream::addRows(std::vector<unsigned char> scanlines) {
    if (!ok_ || scanlines.size() % scanline_ != 0) return ok_ = false;
    rowsGiven_ += static_cast<std::int64_t>(scanlines.size() / scanline_);
    if (rowsGiven_ > height_) return ok_ = false;
    while (pending_.size() >= threads_)
        if (!writeOldest()) return false;

    std::vector<unsigned char> primer = window_;
    // The next band's primer: the last 32 KiB of everything given so far.
    if (scanlines.size() >= kWindowBytes) {
        window_.assign(scanlines.end() - kWindowBytes, scanlines.end());
    } else {
        window_.insert(window_.end(), scanlines.begin(), scanlines.end());
        if (window_.size() > kWindowBytes) window_.erase(window_.begin(), window_.end() - kWindowBytes);
    }
    auto work = [raw = std::move(scanlines), primer = std::move(primer)] {
        Piece piece;
        piece.rawBytes = raw.size();
        piece.adler = static_cast<std::uint32_t>(adler32_z(1, raw.data(), raw.size()));
        piece.deflated = deflateBand(raw, primer);
        return piece;
    };
    try {
        pending_.push_back(std::async(std::launch::async, std::move(work)));
    } catch (const std::system_error&) {
        // No thread to be had: the band is deflated when its turn to be written comes.
        pending_.push_back(std::async(std::launch::deferred, std::move(work)));
    }
    return true;
}

bool PngStream::finish() {
    while (!pending_.empty())
        if (!writeOldest()) return false;
    if (!ok_ || rowsGiven_ != height_) return ok_ = false;
    // An empty final block closes the deflate stream, then the checksum of all scanlines.
    std::vector<unsigned char> end = {0x03, 0x00, 0, 0, 0, 0};
    if (!started_) end.insert(end.begin(), {0x78, 0x01});
    putBigEndian(end.data() + end.size() - 4, adler_);
    return ok_ = writeChunk("IDAT", end) && writeChunk("IEND", {});
}

}  // namespace zeb
