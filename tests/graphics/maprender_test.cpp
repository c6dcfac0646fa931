// Map pictures: the PNG written band by band on several threads, and bands that join into the whole.
#include "graphics/maprender.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <QPainter>
#include <cstring>
#include <optional>

#include "graphics/viewscene.h"

namespace zeb {
namespace {

using namespace test;

// An image whose pixels all differ a little, so that a row put in the wrong place shows.
QImage patterned(int width, int height, bool alpha) {
    // Each channel comes from its own mix of x and y, so neighbouring pixels and rows differ;
    // without alpha the pixels are fully opaque.
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba((x * 7 + y) & 0xff, (y * 3) & 0xff, (x ^ y) & 0xff, alpha ? (x + 2 * y) & 0xff : 255));
    return image;
}

// Feeds the image to a PngStream in bands of bandRows scanlines and collects the file through a
// sink that always succeeds; finish's result goes to finished if given, else it must be true.
std::vector<unsigned char> encode(const QImage& image, bool alpha, int bandRows, int threads, bool* finished = nullptr) {
    std::vector<unsigned char> file;
    PngStream png([&](std::span<const unsigned char> b) { file.insert(file.end(), b.begin(), b.end()); return true; },
                  image.width(), image.height(), alpha, threads);
    // Scanlines come from a premultiplied ARGB32 copy, the same form the round trip is later
    // compared in.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); y += bandRows) {
        std::vector<unsigned char> rows;
        // The last band may be short: 97 rows in bands of 10 end with a band of 7.
        for (int j = y; j < std::min(image.height(), y + bandRows); ++j)
            appendPngScanline(rows, reinterpret_cast<const std::uint32_t*>(premultiplied.constScanLine(j)), image.width(),
                              alpha);
        EXPECT_TRUE(png.addRows(std::move(rows)));
    }
    const bool done = png.finish();
    if (finished) *finished = done;
    else EXPECT_TRUE(done);
    return file;
}

QImage decode(const std::vector<unsigned char>& file) {
    return QImage::fromData(file.data(), static_cast<int>(file.size()), "PNG");
}

// The IDAT chunks' zlib stream inflated by zlib itself, which checks the stream's checksum (a
// picture reader might let a wrong one pass).
std::optional<std::size_t> inflatedBytes(const std::vector<unsigned char>& file, std::size_t expected) {
    // Walks the chunks after the 8-byte signature; each chunk is a 4-byte big-endian length, a
    // 4-byte type, its data and a 4-byte CRC, hence the step of 12 plus the length.
    std::vector<unsigned char> stream;
    auto be32 = [&](std::size_t at) {
        return std::size_t(file[at]) << 24 | std::size_t(file[at + 1]) << 16 | std::size_t(file[at + 2]) << 8 | file[at + 3];
    };
    for (std::size_t at = 8; at + 12 <= file.size(); at += 12 + be32(at))
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0)
            stream.insert(stream.end(), file.begin() + std::ptrdiff_t(at + 8), file.begin() + std::ptrdiff_t(at + 8 + be32(at)));
    // One spare byte: a stream that inflates to more than expected either fails with a full buffer
    // or reports a length that cannot equal expected.
    std::vector<unsigned char> raw(expected + 1);
    uLongf length = raw.size();
    if (uncompress(raw.data(), &length, stream.data(), stream.size()) != Z_OK) return std::nullopt;
    return length;
}

TEST(PngStream, BandsDeflatedOnAnyNumberOfThreadsMakeOnePicture) {
    struct Case {
        int width, height, bandRows, threads;
        bool alpha;
    };
    const Case cases[] = {
        {300, 97, 10, 1, false},  // bands far below the 32 KiB primer
        {300, 97, 10, 2, false},
        {5000, 40, 7, 2, false},  // bands above it
        {5000, 40, 40, 3, true},
        {1, 1, 1, 2, true},
    };
    for (const Case& c : cases) {
        const QImage image = patterned(c.width, c.height, c.alpha);
        const std::vector<unsigned char> file = encode(image, c.alpha, c.bandRows, c.threads);
        // Each row is one filter byte plus 3 or 4 bytes per pixel, e.g. 300 x 97 RGB gives 97 *
        // 901 = 87397.
        const std::size_t rawBytes = std::size_t(c.height) * (1 + std::size_t(c.width) * (c.alpha ? 4 : 3));
        EXPECT_EQ(inflatedBytes(file, rawBytes), rawBytes);
        const QImage back = decode(file);
        ASSERT_FALSE(back.isNull()) << c.width << "x" << c.height;
        EXPECT_EQ(back.hasAlphaChannel(), c.alpha);
        // Premultiplying loses the colour of nearly clear pixels; compare as they look.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        // The sizes cover one thread and several, bands shorter and longer than the primer, alpha
        // and not, and a single pixel.
        EXPECT_EQ(back.convertToFormat(format), image.convertToFormat(format)) << c.width << "x" << c.height;
    }
}

// A stream given 1 of its 3 rows must not finish; one whose sink fails must fail in addRows or in
// finish.
TEST(PngStream, MissingRowsOrAFailingSinkAreNotAPicture) {
    bool finished = true;
    {
        std::vector<unsigned char> file;
        PngStream png([&](std::span<const unsigned char> b) { file.insert(file.end(), b.begin(), b.end()); return true; },
                      4, 3, false, 2);
        std::vector<unsigned char> rows;
        const std::uint32_t pixels[4] = {};
        appendPngScanline(rows, pixels, 4, false);
        EXPECT_TRUE(png.addRows(rows));
        EXPECT_FALSE(png.finish());  // two rows short
    }
    int calls = 0;
    // The sink returns true on calls 1 to 4 and false from the fifth on; 64 rows of 64 pixels give
    // it enough data to reach that call.
    PngStream png([&](std::span<const unsigned char>) { return ++calls < 5; }, 64, 64, false, 2);
    const QImage image = patterned(64, 64, false);
    // Feeding stops at the first refused band, and finish only runs if every band was taken.
    for (int y = 0; y < 64 && finished; ++y) {
        std::vector<unsigned char> rows;
        appendPngScanline(rows, reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)), 64, false);
        finished = png.addRows(std::move(rows));
    }
    EXPECT_FALSE(finished && png.finish());
}

class PictureBands : public ::testing::Test {
protected:
    // A 30 x 30 map with backgrounds 1 and 2 in a checker, object 1 wherever x * y % 5 == 1, and
    // the player's start at (12, 13).
    PictureBands() {
        loadTestPicture(images);
        world->mapSize = 30;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                world->backgroundLayer[y][x] = static_cast<std::int16_t>(1 + (x + y) % 2);
                if ((x * y) % 5 == 1) world->objectLayer[y][x] = 1;
            }
        world->playerStart = {12, 13};
    }

    ImageSet images;
    std::unique_ptr<World> world = testWorld();
};

// The whole 16 x 13 region is drawn in one band, then in bands of 1, 3 and 5 rows placed at first
// * size pixels down, and the joined image must match pixel for pixel.
TEST_F(PictureBands, BandsOfAnyHeightJoinIntoTheWholePicture) {
    for (int size : {1, 4, 20, 40}) {
        MapPicture picture;
        picture.cells = QRect(7, 5, 16, 13);  // neither edge on a tenth column or row
        picture.cellPixels = size;
        picture.grid = true;
        const CellPainter cells(images, size, world.get());
        const QImage whole = drawPictureBand(cells, *world, picture, 0, picture.cells.height());
        for (int bandRows : {1, 3, 5}) {
            QImage joined(whole.size(), whole.format());
            QPainter painter(&joined);
            for (int first = 0; first < picture.cells.height(); first += bandRows) {
                // The last band is clipped: 13 rows in bands of 5 give 5, 5 and 3.
                const int rows = std::min(bandRows, picture.cells.height() - first);
                painter.drawImage(0, first * size, drawPictureBand(cells, *world, picture, first, rows));
            }
            painter.end();
            EXPECT_EQ(joined, whole) << "size " << size << " bands of " << bandRows;
        }
    }
}

// The whole map at 3 pixels per cell, written on 2 threads, must decode to 90 x 90 and equal, in
// premultiplied form, the band drawn directly with the same layers.
TEST_F(PictureBands, WrittenPictureIsTheDrawnOne) {
    MapPicture picture;
    picture.cells = QRect(0, 0, 30, 30);
    picture.cellPixels = 3;
    picture.layers = {false, true, true};  // objects over transparency
    std::vector<unsigned char> file;
    const ByteSink sink = [&](std::span<const unsigned char> b) { file.insert(file.end(), b.begin(), b.end()); return true; };
    ASSERT_TRUE(writePicturePng(*world, images, picture, sink, 2));
    const QImage drawn = drawPictureBand(CellPainter(images, 3, world.get()), *world, picture, 0, 30);
    const QImage back = decode(file);
    ASSERT_EQ(back.size(), QSize(90, 90));
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
}

}  // namespace
}  // namespace zeb
