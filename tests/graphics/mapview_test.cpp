// The map view painted pixel for pixel: cells with transparency, grid lines, drag rectangle, mode bar.
#include "graphics/mapview.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "graphics/viewscene.h"

namespace zeb {
namespace {

using namespace test;

class MapViewPaint : public ::testing::Test {
protected:
    MapViewPaint() { loadTestPicture(images); }

    // Paints the view onto a white frame of the client's size, so anything the view leaves
    // unpainted shows white.
    QImage paint() {
        QImage frame(kClientWidth, kClientHeight, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        paintMapView(painter, MapViewScene{*world, images, state, pointer});
        return frame;
    }
    // The client pixel of a view cell's pixel (dx, dy).
    static QPoint cellPixel(int column, int row, int dx, int dy) { return {40 * column + dx, 20 + 40 * row + dy}; }

    std::unique_ptr<World> world = testWorld();
    ImageSet images;
    EditorState state;
    PointerState pointer;
};

bool isRed(const QImage& f, int x, int y) { return f.pixel(x, y) == kTenCellColour; }

// Lines ten cells apart are 400 pixels apart: red pairs at x 20–21 and 420–421 and at y 40–41 and
// 440–441; other lines are a single pixel in the grid colour, and the inside of a cell is grass.
TEST_F(MapViewPaint, TenCellLinesAtOriginZeroAreTwoPixelsWide) {
    const QImage f = paint();
    for (int x : {20, 21, 420, 421}) EXPECT_TRUE(isRed(f, x, 30)) << x;
    for (int x : {19, 22, 300, 419, 422}) EXPECT_FALSE(isRed(f, x, 30)) << x;
    for (int y : {40, 41, 440, 441}) EXPECT_TRUE(isRed(f, 10, y)) << y;
    for (int y : {39, 42, 439}) EXPECT_FALSE(isRed(f, 10, y)) << y;
    EXPECT_EQ(f.pixel(40, 30), kGridColour);
    EXPECT_EQ(f.pixel(400, 455), kGridColour);
    EXPECT_EQ(f.pixel(10, 60), kGridColour);
    EXPECT_EQ(f.pixel(439, 420), kGridColour);
    EXPECT_EQ(f.pixel(10, 30), kGrass);
}

// With the view starting at column 3, the only red pair in the row is at x 300–301: 420 minus
// three cells of 40.
TEST_F(MapViewPaint, OriginColumnThreeHasOneRedPairAtMapColumnTen) {
    state.viewColumn = 3;
    const QImage f = paint();
    for (int x = 0; x < kClientWidth; ++x) EXPECT_EQ(isRed(f, x, 30), x == 300 || x == 301) << x;
}

// The anchor cell is (85/40, 125/40) = (2, 3) and the pointer cell is (205/40, 245/40) = (5, 6).
// Dragging forward gives outlines from 40 * 2 + 1 = 81 to 40 * 6 - 1 = 239; dragging backward
// gives outlines two pixels outside the block, 78 to 242.
TEST_F(MapViewPaint, DragRectangleOutlinesTheBlockBothWays) {
    state.grid = false;
    pointer.dragging = true;
    struct Case {
        QPoint anchor, to;
        QRect outer, inner;
    };
    // Cells (2, 3) and (5, 6); positions are on the map view's axes.
    const Case cases[] = {
        {{85, 125}, {205, 245}, QRect(QPoint(81, 141), QPoint(239, 299)), QRect(QPoint(82, 142), QPoint(238, 298))},
        {{205, 245}, {85, 125}, QRect(QPoint(78, 138), QPoint(242, 302)), QRect(QPoint(79, 139), QPoint(241, 301))},
    };
    for (const Case& c : cases) {
        pointer.anchorX = c.anchor.x();
        pointer.anchorY = c.anchor.y();
        pointer.x = c.to.x();
        pointer.y = c.to.y();
        const QImage f = paint();
        int red = 0;
        for (int y = 20; y < kClientHeight; ++y)
            for (int x = 0; x < kClientWidth; ++x) {
                // A pixel lies on an outline if it is inside the rectangle but not inside the
                // rectangle shrunk by one pixel on every side.
                const bool onOutline = (c.outer.contains(x, y) && !c.outer.adjusted(1, 1, -1, -1).contains(x, y)) ||
                                       (c.inner.contains(x, y) && !c.inner.adjusted(1, 1, -1, -1).contains(x, y));
                // Every pixel below the bar is checked, so red anywhere off the two outlines fails
                // too.
                EXPECT_EQ(isRed(f, x, y), onOutline) << x << "," << y;
                red += isRed(f, x, y);
            }
        EXPECT_GT(red, 0);
    }
}

// Pointer (45, 45) and anchor (50, 50) both lie in cell (1, 1), so that one cell is outlined and
// its middle stays unpainted.
TEST_F(MapViewPaint, DragRectangleOnOneCellEnclosesIt) {
    state.grid = false;
    pointer = {.x = 45, .y = 45, .anchorX = 50, .anchorY = 50, .dragging = true};
    const QImage f = paint();
    EXPECT_TRUE(isRed(f, 41, 61));  // 40 * 1 + 1, 40 * 1 + 21
    EXPECT_TRUE(isRed(f, 79, 99));  // 40 * 2 - 1, 40 * 2 + 19
    EXPECT_FALSE(isRed(f, 60, 80));
}

// Cell (1, 0) is stone under a coin; cell (0, 1) is grass under a coin, with the start marker in
// its lower right corner and the coin still visible at (17, 17); object 0 on cell (1, 1) leaves
// only the grass.
TEST_F(MapViewPaint, CellsLayerBackgroundObjectAndPlayerMarker) {
    state.grid = false;
    world->backgroundLayer[0][1] = 2;
    world->objectLayer[0][1] = 1;  // coin on stone
    world->objectLayer[1][0] = 1;  // coin on grass, and the player's start
    world->playerStart = {0, 1};
    world->objectLayer[1][1] = 0;  // part 0: only the background (record 0 names the coin chip)
    const QImage f = paint();
    EXPECT_EQ(f.pixel(cellPixel(1, 0, 2, 2)), kStone);
    EXPECT_EQ(f.pixel(cellPixel(1, 0, 15, 15)), kCoin);
    EXPECT_EQ(f.pixel(cellPixel(0, 1, 2, 2)), kGrass);
    EXPECT_EQ(f.pixel(cellPixel(0, 1, 12, 12)), kCoin);
    EXPECT_EQ(f.pixel(cellPixel(0, 1, 19, 19)), kMarker);
    EXPECT_EQ(f.pixel(cellPixel(0, 1, 17, 17)), kCoin);
    EXPECT_EQ(f.pixel(cellPixel(1, 1, 15, 15)), kGrass);
}

// Chip Y 4000 lies beyond the picture: background part 3 draws black, and object part 2 draws
// nothing over the grass.
TEST_F(MapViewPaint, ChipOutsideThePictureDrawsBlackAndNoObject) {
    state.grid = false;
    world->backgroundParts[3][slot::kChipY] = 4000;
    world->objectParts[2][slot::kChipY] = 4000;
    world->backgroundLayer[0][0] = 3;
    world->objectLayer[0][1] = 2;
    const QImage f = paint();
    EXPECT_EQ(f.pixel(cellPixel(0, 0, 20, 20)), 0xFF000000u);
    EXPECT_EQ(f.pixel(cellPixel(1, 0, 20, 20)), kGrass);
}

// With the grid off, every pixel below the bar is plain grass; the drag rectangle is still drawn
// once dragging starts.
TEST_F(MapViewPaint, GridOffDrawsNoLinesButTheDragRectangle) {
    state.grid = false;
    QImage f = paint();
    for (int x = 0; x < kClientWidth; ++x)
        for (int y = 20; y < kClientHeight; ++y) ASSERT_EQ(f.pixel(x, y), kGrass) << x << "," << y;
    pointer = {.x = 0, .y = 0, .anchorX = 100, .anchorY = 100, .dragging = true};
    f = paint();
    EXPECT_TRUE(isRed(f, 121, 141));
}

TEST_F(MapViewPaint, ModeBarHighlightsOnlyTheCurrentMode) {
    state.mode = EditMode::EditObject;
    const QImage f = paint();
    // Labels start at x 96, 69 pixels apart; each is scanned 64 pixels wide over rows 1 to 18.
    const int labelX[5] = {96, 165, 234, 303, 372};
    for (int mode = 0; mode < 5; ++mode) {
        int highlighted = 0;
        for (int x = labelX[mode]; x < labelX[mode] + 64; ++x)
            for (int y = 1; y < 19; ++y) highlighted += f.pixel(x, y) == kCurrentModeColour;
        // EditObject is label 3: more than half of its area must be in the highlight colour, and
        // the other labels none.
        if (mode == 3) EXPECT_GT(highlighted, 64 * 16 / 2);
        else EXPECT_EQ(highlighted, 0) << mode;
    }
    // The bar's outline and white inside.
    EXPECT_EQ(f.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(f.pixel(439, 19), 0xFF000000u);
    EXPECT_EQ(f.pixel(90, 10), 0xFFFFFFFFu);
}

TEST_F(MapViewPaint, ReadoutShowsTheMapCellUnderThePointer) {
    // Same text, same pixels: a pointer on the mode bar reads the top view row.
    auto bar = [&](int y, int viewRow) {
        pointer.y = y;
        state.viewRow = viewRow;
        return paint().copy(0, 0, 96, 20);
    };
    EXPECT_EQ(bar(-10, 7), bar(5, 7));
    EXPECT_NE(bar(-10, 7), bar(45, 7));
    // Pointer y is on the map's own axes: y 45 with the view at row 7 reads 7 + 45 / 40 = 8, the
    // same as y 5 with the view at row 8.
    EXPECT_EQ(bar(45, 7), bar(5, 8));
}

TEST_F(MapViewPaint, ReadoutsStayApartAndClearOfTheFirstLabelAtEveryWidth) {
    // Dark pixel columns of the readout area, as runs: the two readouts must be two runs of text
    // separated by white, and nothing may be drawn from x 95 up to the first label.
    for (int value : {0, 7, 99, 990, 1000}) {
        // The view is capped at 990 and the pointer makes up the rest, so the readout shows the
        // value: 1000 gives view 990 and pointer 400.
        state.viewColumn = state.viewRow = std::min(value, 990);
        pointer.x = pointer.y = (value - state.viewColumn) * 40;
        const QImage f = paint();
        auto darkColumn = [&](int x) {
            for (int y = 1; y < 19; ++y)
                if (qGray(f.pixel(x, y)) < 128) return true;
            return false;
        };
        int widestWhiteGap = 0;
        int gap = 0;
        int firstDark = -1, lastDark = -1;
        // Scans columns 1 to 95, tracking the widest white gap found between dark columns and the
        // last dark column.
        for (int x = 1; x < 96; ++x) {
            if (darkColumn(x)) {
                if (firstDark >= 0) widestWhiteGap = std::max(widestWhiteGap, gap);
                if (firstDark < 0) firstDark = x;
                lastDark = x;
                gap = 0;
            } else {
                ++gap;
            }
        }
        EXPECT_GE(widestWhiteGap, 3) << value;
        EXPECT_LE(lastDark, 94) << value;
    }
}

}  // namespace
}  // namespace zeb
