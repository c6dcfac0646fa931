// DibImage: the blank image, the reader's error codes on broken files, and drawing every depth.
#include "graphics/dibimage.h"

#include <gtest/gtest.h>

#include <QImage>

#include "graphics/picturefiles.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

using test::Bytes;
namespace bmp = test::bmp;

class DibImageFiles : public ::testing::Test {
protected:
    // The counter gives each call its own file name, so files written by earlier cases are not
    // overwritten.
    std::filesystem::path write(const Bytes& bytes) {
        auto path = folder / ("p" + std::to_string(++count_) + ".bmp");
        test::writeBytes(path, bytes);
        return path;
    }
    test::TempFolder folder;

private:
    int count_ = 0;
};

// A valid 2 x 2 8-bit picture to break one field at a time.
Bytes goodFile() { return test::bmp8(2, 2, {qRgb(10, 20, 30), qRgb(40, 50, 60)}, {0, 1, 1, 0}); }

// A default-constructed image covers the white 640 x 480 target in black; three sample points
// check this.
TEST(DibImage, StartsAsABlackBlank640By480) {
    DibImage image;
    EXPECT_EQ(image.height(), 480);
    QImage target(640, 480, QImage::Format_RGB32);
    target.fill(Qt::white);
    ASSERT_TRUE(image.drawTo(target, 0, 0));
    for (QPoint p : {QPoint(0, 0), QPoint(639, 479), QPoint(320, 240)}) EXPECT_EQ(target.pixel(p), 0xFF000000u);
}

TEST(DibImage, CreatePadsRowsToFourBytes) {
    DibImage image;
    // 401 one-byte pixels per row pad to 404 bytes, and two rows make 808. colour(200) is a grey
    // with 200 (0xC8) in each channel.
    ASSERT_TRUE(image.create(401, 2));
    EXPECT_EQ(image.pixelBytes(), 808u);
    EXPECT_EQ(image.colour(200), 0xFFC8C8C8u);
}

TEST_F(DibImageFiles, BrokenFilesGiveTheirErrorCodes) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> breakIt;
        int error;
    };
    // Each case breaks one field of goodFile. Its 54 bytes of headers are the 14-byte file header
    // plus the 40-byte information header. Two 8-bit pixels per row pad to 4 bytes, giving 8 pixel
    // bytes, so "pixels cut" leaves 5 of them.
    const Case cases[] = {
        {"file header cut", [](Bytes& b) { b.resize(10); }, DibImage::kFileHeaderShort},
        {"not BM", [](Bytes& b) { b[0] = 'X'; }, DibImage::kNotBitmap},
        {"information header cut", [](Bytes& b) { b.resize(30); }, DibImage::kInfoHeaderShort},
        {"colour table cut", [](Bytes& b) { b.resize(54 + 100); }, DibImage::kColourTableShort},
        {"file size below pixel offset", [](Bytes& b) { test::put32(b, bmp::kFileSize, 100); }, DibImage::kPixelAllocation},
        {"pixels cut", [](Bytes& b) { b.resize(b.size() - 3); }, DibImage::kPixelsShort},
        {"file size claims more than there is", [](Bytes& b) { test::put32(b, bmp::kFileSize, 0x7FFFFFFF); }, DibImage::kPixelsShort},
        {"colours used above 256", [](Bytes& b) { test::put32(b, bmp::kColoursUsed, 300); }, DibImage::kTooManyColours},
        {"top-down rows", [](Bytes& b) { test::put32(b, bmp::kHeight, static_cast<std::uint32_t>(-2)); }, DibImage::kTopDown},
        {"too high", [](Bytes& b) { test::put32(b, bmp::kHeight, 32001); }, DibImage::kTooLarge},
        {"too wide", [](Bytes& b) { test::put32(b, bmp::kWidth, 1 << 20); }, DibImage::kTooLarge},
        {"run-length compressed", [](Bytes& b) { test::put32(b, bmp::kCompression, 1); }, DibImage::kUnsupportedFormat},
        {"2 bits per pixel", [](Bytes& b) { test::put16(b, bmp::kBitCount, 2); }, DibImage::kUnsupportedFormat},
        {"old 12-byte header", [](Bytes& b) { test::put32(b, bmp::kHeaderSize, 12); }, DibImage::kUnsupportedFormat},
        {"no rows", [](Bytes& b) { test::put32(b, bmp::kHeight, 0); }, DibImage::kUnsupportedFormat},
        // 2 x 3 rows need 12 bytes; the file's size field leaves room for the 8 of 2 x 2.
        {"fewer pixel bytes than the rows need", [](Bytes& b) { test::put32(b, bmp::kHeight, 3); }, DibImage::kRowsMissing},
    };
    // Every case starts from a fresh good file and a fresh image, so one case's error cannot carry
    // into the next.
    for (const Case& c : cases) {
        Bytes bytes = goodFile();
        c.breakIt(bytes);
        DibImage image;
        EXPECT_FALSE(image.loadFile(write(bytes))) << c.what;
        EXPECT_EQ(image.lastError(), c.error) << c.what;
    }
    // A path that does not exist and a folder both give kCannotOpen.
    DibImage image;
    EXPECT_FALSE(image.loadFile(folder / "missing.bmp"));
    EXPECT_EQ(image.lastError(), DibImage::kCannotOpen);
    EXPECT_FALSE(image.loadFile(folder.path()));
    EXPECT_EQ(image.lastError(), DibImage::kCannotOpen);
}

// After two refused loads, the image must still hold the first file: 8 pixel bytes and its colour
// at (1, 0).
TEST_F(DibImageFiles, ARefusedFileKeepsThePreviousPicture) {
    DibImage image;
    ASSERT_TRUE(image.loadFile(write(goodFile())));
    Bytes notBitmap = goodFile();
    notBitmap[1] = 'X';
    EXPECT_FALSE(image.loadFile(write(notBitmap)));
    EXPECT_EQ(image.pixelBytes(), 8u);
    Bytes tooManyColours = goodFile();
    test::put32(tooManyColours, bmp::kColoursUsed, 257);
    EXPECT_FALSE(image.loadFile(write(tooManyColours)));
    QImage target(2, 2, QImage::Format_RGB32);
    ASSERT_TRUE(image.drawTo(target, 0, 0));
    EXPECT_EQ(target.pixel(1, 0), qRgb(40, 50, 60));
}

TEST_F(DibImageFiles, ColourTableIsAsLongAsColoursUsedSays) {
    // 16 entries, then the pixels: a reader taking 1024 bytes of table would fail on the short file.
    std::vector<QRgb> table(16, qRgb(1, 2, 3));
    table[15] = qRgb(200, 100, 50);
    // Each 8-bit row is two indices followed by two bytes of padding.
    Bytes rows = {15, 3, 0, 0, 15, 3, 0, 0};
    DibImage image;
    ASSERT_TRUE(image.loadFile(write(test::bmpFile(2, 2, 8, table, rows, 16))));
    EXPECT_EQ(image.colour(15), qRgb(200, 100, 50));
    EXPECT_EQ(image.colour(16), 0xFF000000u);

    DibImage full;
    ASSERT_TRUE(full.loadFile(write(goodFile())));
    EXPECT_EQ(full.colour(255), qRgb(255, 255, 255));
}

TEST_F(DibImageFiles, ColourTableFollowsALargerHeader) {
    // Newer writers put a 124-byte header before the table; the pixel offset says where rows start.
    Bytes b = goodFile();
    // The first 54 bytes are copied, then 84 zeros are added, growing the information header from
    // 40 to 124 bytes.
    Bytes larger(b.begin(), b.begin() + 54);
    larger.insert(larger.end(), 84, 0);
    larger.insert(larger.end(), b.begin() + 54, b.end());
    test::put32(larger, bmp::kHeaderSize, 124);
    // Rows start after the 138 header bytes and a 1024-byte table of 256 entries, at 1162. The
    // file size field is updated to the new length.
    test::put32(larger, bmp::kPixelOffset, 54 + 84 + 1024);
    test::put32(larger, bmp::kFileSize, static_cast<std::uint32_t>(larger.size()));
    DibImage image;
    ASSERT_TRUE(image.loadFile(write(larger)));
    EXPECT_EQ(image.colour(1), qRgb(40, 50, 60));
}

TEST_F(DibImageFiles, EveryDepthDrawsUprightWithItsColours) {
    // Top row: red, green; bottom row: blue, white.
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);
    const std::vector<QRgb> four = {red, green, blue, white};
    struct Case {
        int bits;
        std::vector<QRgb> table;
        Bytes rows;  // bottom row first
        std::uint32_t coloursUsed = 0;
    };
    // 1-bit rows: bottom byte 0x40 gives bits 0 and 1, so blue then red; top byte 0x80 gives red
    // then blue. 16-bit pixels are little-endian 5-5-5: 0x001F blue, 0x7FFF white, 0x7C00 red,
    // 0x03E0 green. 24-bit and 32-bit pixels are blue-green-red bytes, with 24-bit rows padded to
    // 8 bytes.
    const Case cases[] = {
        {1, {blue, red}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},  // 1-bit: only two colours; bottom row blue, red
        {4, four, {0x23, 0, 0, 0, 0x01, 0, 0, 0}, 4},
        {8, four, {2, 3, 0, 0, 0, 1, 0, 0}, 4},
        {16, {}, {0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03}},
        {24, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}},
        {32, {}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}},
    };
    for (const Case& c : cases) {
        DibImage image;
        ASSERT_TRUE(image.loadFile(write(test::bmpFile(2, 2, c.bits, c.table, c.rows, c.coloursUsed)))) << c.bits << " " << image.lastError();
        // The 2 x 2 image is drawn at (1, 1) in a black 4 x 4 target, so the corners stay black if
        // drawing keeps to its area.
        QImage target(4, 4, QImage::Format_RGB32);
        target.fill(Qt::black);
        ASSERT_TRUE(image.drawTo(target, 1, 1));
        if (c.bits == 1) {
            EXPECT_EQ(target.pixel(1, 1), red);
            EXPECT_EQ(target.pixel(2, 1), blue);
            EXPECT_EQ(target.pixel(1, 2), blue);
            EXPECT_EQ(target.pixel(2, 2), red);
        } else {
            EXPECT_EQ(target.pixel(1, 1), red) << c.bits;
            EXPECT_EQ(target.pixel(2, 1), green) << c.bits;
            EXPECT_EQ(target.pixel(1, 2), blue) << c.bits;
            EXPECT_EQ(target.pixel(2, 2), white) << c.bits;
        }
        EXPECT_EQ(target.pixel(0, 0), 0xFF000000u);
        EXPECT_EQ(target.pixel(3, 3), 0xFF000000u);
    }
}

TEST_F(DibImageFiles, DrawingIsCutAtTheTargetsEdges) {
    DibImage image;
    ASSERT_TRUE(image.loadFile(write(goodFile())));
    QImage target(1, 1, QImage::Format_RGB32);
    // With an offset of (-1, -1), only image pixel (1, 1) falls on the 1 x 1 target.
    ASSERT_TRUE(image.drawTo(target, -1, -1));  // only the bottom-right pixel lands
    EXPECT_EQ(target.pixel(0, 0), qRgb(10, 20, 30));
    // Drawing wholly outside the target still reports success.
    EXPECT_TRUE(image.drawTo(target, 5, 5));
}

}  // namespace
}  // namespace zeb
