// The GIF chip picture: first frame over grey, transparency, interlace, the 400-pixel cut, bad files.
#include "graphics/gifpicture.h"

#include <gtest/gtest.h>

#include "graphics/picturefiles.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

using test::GifLayout;

// Decodes the GIF built from the layout in memory and records a failure without stopping the test
// unless the result is Loaded, so callers still get the image to check.
QImage decode(const GifLayout& layout) {
    QImage picture;
    EXPECT_EQ(decodeGifPicture(test::gifFile(layout), picture), GifResult::Loaded);
    return picture;
}

// A 6 x 5 screen with a 2 x 2 frame at (1, 2): the result is 400 wide although the screen is 6,
// and indices 1, 2, 3, 0 fill the frame row by row as red, green, blue and black from the layout's
// default colours.
TEST(GifPicture, FirstFrameIsPaintedOverGreyAtFullWidth) {
    GifLayout layout;
    layout.screenWidth = 6;
    layout.screenHeight = 5;
    layout.left = 1;
    layout.top = 2;
    layout.width = 2;
    layout.height = 2;
    layout.indices = {1, 2, 3, 0};
    QImage picture = decode(layout);
    EXPECT_EQ(picture.size(), QSize(400, 5));
    EXPECT_EQ(picture.pixel(1, 2), qRgb(255, 0, 0));
    EXPECT_EQ(picture.pixel(2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(picture.pixel(1, 3), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(2, 3), qRgb(0, 0, 0));
    // Outside the frame and right of the screen the grey fill stays.
    for (QPoint p : {QPoint(0, 0), QPoint(3, 2), QPoint(399, 4)}) EXPECT_EQ(picture.pixel(p), kGifTransparentFill);
}

// Indices {2, 3, 3, 2} with 2 transparent: (0, 0) and (1, 1) keep the fill, and (1, 0) shows index
// 3 as blue.
TEST(GifPicture, TransparentIndexLeavesTheGrey) {
    GifLayout layout;
    layout.width = layout.height = 2;
    layout.screenWidth = layout.screenHeight = 2;
    layout.indices = {2, 3, 3, 2};
    layout.transparentIndex = 2;
    QImage picture = decode(layout);
    EXPECT_EQ(picture.pixel(0, 0), kGifTransparentFill);
    EXPECT_EQ(picture.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(1, 1), kGifTransparentFill);
}

// Row y is checked against indices[y], so the decoder must put each stored row back at its display
// row whatever pass order the file holds it in.
TEST(GifPicture, InterlacedRowsLandInPlace) {
    GifLayout layout;
    layout.screenWidth = layout.width = 1;
    layout.screenHeight = layout.height = 10;
    layout.interlaced = true;
    layout.indices = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1};
    QImage picture = decode(layout);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(picture.pixel(0, y), layout.colours[layout.indices[y]]) << y;
}

// Every pixel is index 1 except x 399, which is index 3; blue in the last column of the 400-wide
// result shows the right end is dropped, not the picture scaled down.
TEST(GifPicture, WiderPictureIsCutAt400) {
    GifLayout layout;
    layout.screenWidth = layout.width = 450;
    layout.screenHeight = layout.height = 1;
    layout.indices.assign(450, 1);
    layout.indices[399] = 3;
    QImage picture = decode(layout);
    EXPECT_EQ(picture.width(), 400);
    EXPECT_EQ(picture.pixel(399, 0), qRgb(0, 0, 255));
}

// Six inputs: the last 8 bytes cut off, zero height, height 32001, five signature bytes only, the
// first 25 bytes followed by the trailer byte 0x3B, and nothing at all.
TEST(GifPicture, BrokenFilesGiveNoPictureAndLeaveTheTargetAlone) {
    test::Bytes whole = test::gifFile(GifLayout{});
    test::Bytes truncated(whole.begin(), whole.end() - 8);
    GifLayout noRows;
    noRows.screenHeight = 0;
    GifLayout tooHigh;
    tooHigh.screenHeight = 32001;
    test::Bytes notGif = {'G', 'I', 'F', '8', '7'};
    test::Bytes trailerOnly(whole.begin(), whole.begin() + 13 + 12);
    trailerOnly.push_back(0x3B);
    for (const test::Bytes& bytes : {truncated, test::gifFile(noRows), test::gifFile(tooHigh), notGif, trailerOnly, test::Bytes{}}) {
        // The target starts at 1 x 1, so an unchanged size proves a failed decode never assigns to
        // it.
        QImage picture(1, 1, QImage::Format_RGB32);
        EXPECT_EQ(decodeGifPicture(bytes, picture), GifResult::NoPicture);
        EXPECT_EQ(picture.size(), QSize(1, 1));
    }
}

// The new folder is empty, so the path names no file; this must be CannotOpen rather than the
// NoPicture of a bad file.
TEST(GifPicture, MissingFileCannotBeOpened) {
    test::TempFolder folder;
    QImage picture;
    EXPECT_EQ(loadGifPicture(folder / "none.gif", picture), GifResult::CannotOpen);
}

}  // namespace
}  // namespace zeb
