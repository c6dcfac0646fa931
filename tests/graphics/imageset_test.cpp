// The image set: which file it reads, the failure messages, and the surfaces built from the picture.
#include "graphics/imageset.h"

#include <gtest/gtest.h>

#include "graphics/gifpicture.h"
#include "graphics/graphicstexts.h"
#include "graphics/picturefiles.h"
#include "support/shellhost.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

// Counts loading notices; messages and repaints are recorded by ShellHost itself.
class NoticeHost : public test::ShellHost {
public:
    void showImageLoadingNotice() override { ++notices; }
    int notices = 0;
};

class ImageSetLoading : public ::testing::Test {
protected:
    // Both names are set on the world, so each test here writes its files into the folder under
    // these names.
    ImageSetLoading() {
        setText(world->gifImageName, "chips.gif");
        setText(world->bmpImageName, "chips.bmp");
    }
    void writeGif(const test::GifLayout& layout) { test::writeBytes(folder / "chips.gif", test::gifFile(layout)); }
    // Just the first three signature bytes, which hold no picture, so loading moves on to the BMP.
    void writeBrokenGif() { test::writeBytes(folder / "chips.gif", {'G', 'I', 'F'}); }
    // 64 x 24: grey 200 everywhere except the colour at (60, 20) and a red pixel at (0, 0).
    void writeBmp(QRgb atSample) {
        std::vector<std::uint8_t> indices(64 * 24, 2);
        // Indices are row-major, so row 20, column 60 is 20 * 64 + 60 = 1340.
        indices[20 * 64 + 60] = 1;
        indices[0] = 0;
        test::writeBytes(folder / "chips.bmp", test::bmp8(64, 24, {qRgb(255, 0, 0), atSample, qRgb(200, 200, 200)}, indices));
    }

    test::TempFolder folder;
    std::unique_ptr<World> world = std::make_unique<World>();
    NoticeHost host;
    ImageSet images;
};

// One GIF load must show the notice once, show no message and repaint each of the three views
// once; the height of 800 gives a scroll limit of 3 and a 200 x 400 thumbnail.
TEST_F(ImageSetLoading, GifGivesTheSurfacesAndItsHeight) {
    test::GifLayout layout;
    layout.screenWidth = layout.width = 400;
    layout.screenHeight = layout.height = 800;
    writeGif(layout);
    ASSERT_TRUE(images.loadImageSet(*world, folder.path(), host));
    EXPECT_EQ(host.notices, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(images.imageHeight(), 800);
    EXPECT_EQ(images.cgScrollLimit(), 3);
    EXPECT_EQ(images.chipSurface().size(), QSize(400, 800));
    EXPECT_EQ(images.thumbnailSurface().size(), QSize(200, 400));
    EXPECT_EQ(images.transparentColour(), kGifTransparentFill);
    EXPECT_TRUE(images.gifMode());
    EXPECT_EQ(images.imageFileInUse(), "chips.gif");
    for (View v : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette}) EXPECT_EQ(host.repaints[v], 1);
}

// The first load succeeds; then the GIF is removed and a readable BMP is written, yet the second
// load fails with one warning and keeps the old surface.
TEST_F(ImageSetLoading, MissingGifWarnsOnceAndKeepsThePreviousPicture) {
    writeGif(test::GifLayout{});
    ASSERT_TRUE(images.loadImageSet(*world, folder.path(), host));
    const QImage before = images.chipSurface();
    std::filesystem::remove(folder / "chips.gif");
    writeBmp(qRgb(1, 2, 3));

    EXPECT_FALSE(images.loadImageSet(*world, folder.path(), host));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "注意");
    EXPECT_NE(host.messages[0].text.find("GIF画像ファイル「chips.gif」がオープンできません。"), std::string::npos);
    EXPECT_TRUE(images.gifOpenFailed());
    EXPECT_EQ(images.chipSurface(), before);  // the BMP copy was not tried
    // The failed load adds no repaint to the one from the first load.
    EXPECT_EQ(host.repaints[View::MainWindow], 1);
}

// Here the GIF opens but yields no picture, so the BMP is used and its transparent colour is the
// pixel sampled at (60, 20).
TEST_F(ImageSetLoading, GifWithoutPictureFallsBackToTheBmpAndItsSampledColour) {
    writeBrokenGif();
    writeBmp(qRgb(9, 8, 7));
    ASSERT_TRUE(images.loadImageSet(*world, folder.path(), host));
    EXPECT_FALSE(images.gifMode());
    EXPECT_EQ(images.imageFileInUse(), "chips.bmp");
    EXPECT_EQ(images.imageHeight(), 24);
    EXPECT_EQ(images.transparentColour(), qRgb(9, 8, 7));
    EXPECT_EQ(images.chipSurface().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(images.chipSurface().pixel(64, 0), 0xFF000000u);  // beside a narrow picture: black
    // The sampled colour becomes clear on the sprite surface, while the red at (0, 0) stays as it
    // is.
    EXPECT_EQ(qAlpha(images.spriteSurface().pixel(60, 20)), 0);
    EXPECT_EQ(images.spriteSurface().pixel(0, 0), qRgb(255, 0, 0));
}

// With a black sample, the black that pads the surface right of the 64-pixel picture becomes clear
// too, while the grey at (10, 10) stays opaque.
TEST_F(ImageSetLoading, BlackSampleMakesEveryBlackPixelTransparent) {
    writeBrokenGif();
    writeBmp(qRgb(0, 0, 0));
    ASSERT_TRUE(images.loadImageSet(*world, folder.path(), host));
    EXPECT_EQ(images.transparentColour(), 0xFF000000u);
    EXPECT_EQ(qAlpha(images.spriteSurface().pixel(64, 5)), 0);   // the black beside the picture too
    EXPECT_EQ(qAlpha(images.spriteSurface().pixel(10, 10)), 255);
}

TEST_F(ImageSetLoading, UnreadableBmpShowsTheBmpMessage) {
    writeBrokenGif();
    test::Bytes topDown = test::bmp8(2, 2, {}, {0, 0, 0, 0});
    // Writing -2 as the height makes the BMP top-down; the load must then fail with the BMP
    // caption and text, leave the chip surface null and still report the BMP as the file in use.
    test::put32(topDown, test::bmp::kHeight, static_cast<std::uint32_t>(-2));
    test::writeBytes(folder / "chips.bmp", topDown);
    EXPECT_FALSE(images.loadImageSet(*world, folder.path(), host));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "BMPファイル読み込み失敗");
    EXPECT_EQ(host.messages[0].text, text::kBmpCannotRead);
    EXPECT_EQ(images.imageFileInUse(), "chips.bmp");
    EXPECT_TRUE(images.chipSurface().isNull());
}

// Colour 0 is an opaque grey that the test expects to match kGifTransparentFill; the one index-0
// pixel, read here at (1, 1), must turn clear like the fill, and the other pixels keep colour 1.
TEST(ImageSet, OpaqueGreyOfTheGifIsSeeThroughToo) {
    test::GifLayout layout;
    layout.colours = {qRgb(158, 158, 158), qRgb(10, 10, 10)};
    layout.indices = std::vector<std::uint8_t>(16, 1);
    layout.indices[5] = 0;
    QImage picture;
    ASSERT_EQ(decodeGifPicture(test::gifFile(layout), picture), GifResult::Loaded);
    ImageSet images;
    images.usePicture(picture, kGifTransparentFill);
    EXPECT_EQ(qAlpha(images.spriteSurface().pixel(1, 1)), 0);
    EXPECT_EQ(images.spriteSurface().pixel(0, 0), qRgb(10, 10, 10));
}

// Each thumbnail pixel keeps only the bits its 2 x 2 block shares: red 0xF0 & 0x3C = 0x30, green
// 0xFF, blue 0x0F & 0xFF = 0x0F, and the block beside it stays 0xF0, 0xFF, 0x0F.
TEST(ImageSet, ThumbnailIsHalfSizeAndKeepsOnlyBitsCommonToEachBlock) {
    QImage picture(400, 41, QImage::Format_RGB32);
    picture.fill(qRgb(0xF0, 0xFF, 0x0F));
    picture.setPixel(1, 1, qRgb(0x3C, 0xFF, 0xFF));
    ImageSet images;
    images.usePicture(picture, std::nullopt);
    // 41 rows halve to 20, and a height of 41 gives a scroll limit of 0.
    EXPECT_EQ(images.thumbnailSurface().size(), QSize(200, 20));
    EXPECT_EQ(images.thumbnailSurface().pixel(0, 0), qRgb(0x30, 0xFF, 0x0F));
    EXPECT_EQ(images.thumbnailSurface().pixel(1, 0), qRgb(0xF0, 0xFF, 0x0F));
    EXPECT_EQ(images.imageHeight(), 41);
    EXPECT_EQ(images.cgScrollLimit(), 0);
    // Without a transparent colour nothing is see-through.
    EXPECT_EQ(qAlpha(images.spriteSurface().pixel(0, 0)), 255);
}

// These defaults hold before any load: height 800, scroll limit 3, GIF mode.
TEST(ImageSet, BeforeAnyLoadTheHeightIs800) {
    ImageSet images;
    EXPECT_EQ(images.imageHeight(), 800);
    EXPECT_EQ(images.cgScrollLimit(), 3);
    EXPECT_TRUE(images.gifMode());
}

}  // namespace
}  // namespace zeb
