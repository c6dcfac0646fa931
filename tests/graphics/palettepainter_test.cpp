// The palettes' chips, texts and selection frame; the CG choice window; the quick view.
#include "graphics/palettepainter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "graphics/mapview.h"
#include "graphics/viewscene.h"

namespace zeb {
namespace {

using namespace test;

// Each test paints a 400 x 150 window; chips fill the top 120 rows and texts sit below them.
class PalettePaint : public ::testing::Test {
protected:
    PalettePaint() { loadTestPicture(images); }
    // xpLook picks between the two text background colours.
    QImage paint(int scrollRow, int selected, bool xpLook = true) {
        QImage window(400, 150, QImage::Format_RGB32);
        window.fill(Qt::white);
        QPainter painter(&window);
        paintPalette(painter, PaletteScene{world->objectParts, images, scrollRow, selected, xpLook});
        return window;
    }
    std::unique_ptr<World> world = testWorld();
    ImageSet images;
};

// Counts red only in the chip rows, so texts below them cannot count.
int redPixels(const QImage& window) {
    int n = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x) n += window.pixel(x, y) == kTenCellColour;
    return n;
}

// Ten 40-pixel chips per row: part 52 is row 5, column 2, which is visible row 1 at scroll row 4,
// so x 80 to 119 and y 40 to 79. The frame is two nested one-pixel squares: 4 * 39 plus 4 * 37 red
// pixels.
TEST_F(PalettePaint, FrameSitsJustInsideTheSelectedChip) {
    // Part 52 at scroll row 4: column 2 of the second visible row.
    const QImage w = paint(4, 52);
    for (QPoint p : {QPoint(80, 40), QPoint(119, 40), QPoint(119, 79), QPoint(80, 79), QPoint(81, 41), QPoint(118, 78)})
        EXPECT_EQ(w.pixel(p), kTenCellColour) << p.x() << "," << p.y();
    EXPECT_EQ(redPixels(w), 4 * 39 + 4 * 37);
}

// Part 5 is in row 0, hidden at scroll row 1; part 52's row 5 is past the three rows visible at
// scroll 0; part 29's row 2 is inside them.
TEST_F(PalettePaint, NoFrameWhenTheSelectedPartIsOutOfView) {
    EXPECT_EQ(redPixels(paint(1, 5)), 0);   // above: negative top
    EXPECT_EQ(redPixels(paint(0, 52)), 0);  // below the three rows
    EXPECT_GT(redPixels(paint(0, 29)), 0);
}

TEST_F(PalettePaint, ChipsComeFromEachPartsRecordAndPartZeroIsShownToo) {
    world->objectParts[31][slot::kChipY] = 40;
    world->objectParts[30][slot::kNumber] = 30;
    world->objectParts[31][slot::kNumber] = 31;
    world->objectParts[0][slot::kNumber] = 1;  // part 0 shown like any part in use
    // At scroll row 3 the first row shows parts 30 to 39, so part 31 is the second chip.
    const QImage w = paint(3, 0);
    EXPECT_EQ(w.pixel(45, 5), kStone);          // part 31
    EXPECT_EQ(w.pixel(5, 5), kGrass);           // part 30 names chip (0, 0)
    // Selected part 99 is out of view, so no frame covers part 0's chip at the top left.
    EXPECT_EQ(paint(0, 99).pixel(20, 20), kCoin);  // part 0's record names the coin chip
}

// At scroll row 1, parts 10, 11 and 12 lie at x 0, 40 and 80; only part 11 has a number set, so
// only it is drawn plain.
TEST_F(PalettePaint, EmptyRecordsAreVeiledAndCrossedSoTheyAreNotTakenForParts) {
    world->objectParts[11][slot::kNumber] = 11;
    const QImage w = paint(1, 0);
    EXPECT_EQ(w.pixel(45, 8), kGrass);  // part 11 in use: its chip as it is
    for (QPoint p : {QPoint(5, 8), QPoint(85, 30)}) {  // parts 10 and 12, empty: grass veiled white
        const QColor veiled = QColor::fromRgb(w.pixel(p)), grass = QColor::fromRgb(kGrass);
        EXPECT_GT(veiled.red(), grass.red() + 100) << p.x();
        EXPECT_GT(veiled.blue(), grass.blue() + 100) << p.x();
    }
    // These points lie on the corners and diagonals of the empty chips beside part 11.
    for (QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 0), QPoint(100, 19), QPoint(119, 39)})
        EXPECT_EQ(w.pixel(p), kEmptyRecordCross) << p.x() << "," << p.y();
    EXPECT_EQ(w.pixel(60, 20), kGrass);  // part 11 is not crossed
}

TEST_F(PalettePaint, TextsSitOnTheDesktopsColour) {
    // The text row's colour follows xpLook; its pixel at x 2 stays white.
    EXPECT_EQ(paint(0, 0, true).pixel(3, 124), kXpTextBackground);
    EXPECT_EQ(paint(0, 0, false).pixel(115, 124), kClassicTextBackground);
    EXPECT_EQ(paint(0, 0).pixel(2, 124), 0xFFFFFFFFu);
}

// Scroll row 1 moves the picture up 20 pixels, so the stone at y 25 moves to y 5 and the 40-pixel
// thumbnail ends above y 25.
TEST(CgChoicePaint, ShowsTheHalfSizePictureFromTheScrollRowOverWhite) {
    ImageSet images;
    loadTestPicture(images);
    QImage window(200, 680, QImage::Format_RGB32);
    QPainter painter(&window);
    paintCgChoice(painter, images, 0);
    EXPECT_EQ(window.pixel(5, 5), kGrass);
    EXPECT_EQ(window.pixel(5, 25), kStone);
    EXPECT_EQ(window.pixel(5, 45), 0xFFFFFFFFu);  // below the 40-pixel thumbnail
    paintCgChoice(painter, images, 1);
    EXPECT_EQ(window.pixel(5, 5), kStone);
    EXPECT_EQ(window.pixel(5, 25), 0xFFFFFFFFu);
}

// The 40 x 40 chip spans (5, 4) to (44, 43), with white just beyond it; with xpLook false, both
// text lines sit on the classic colour.
TEST(QuickViewPaint, ChipAtFiveFourAndTextsOnTheDesktopsColour) {
    ImageSet images;
    loadTestPicture(images);
    QImage window(400, 60, QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter painter(&window);
    QuickViewContent content{.table = PartFamily::Object, .part = 1, .chipX = 0, .chipY = 40,
                             .numberLine = "物体ﾊﾟｰﾂ番号：  1  ", .kindLine = "種類：ノーマル "};
    paintQuickView(painter, images, content, false);
    EXPECT_EQ(window.pixel(5, 4), kStone);
    EXPECT_EQ(window.pixel(44, 43), kStone);
    EXPECT_EQ(window.pixel(45, 44), 0xFFFFFFFFu);
    EXPECT_EQ(window.pixel(50, 5), kClassicTextBackground);
    EXPECT_EQ(window.pixel(50, 26), kClassicTextBackground);
}

}  // namespace
}  // namespace zeb
