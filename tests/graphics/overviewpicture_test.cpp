// The overview's frame: the same pixels as the cell painter at every size, the part of the map a
// window shows, and kept current by the cells an edit names or by a rebuild when chips move.
#include "graphics/overviewpicture.h"

#include <gtest/gtest.h>

#include "graphics/viewscene.h"

namespace zeb {
namespace {

using namespace test;

class OverviewFrame : public ::testing::Test {
protected:
    OverviewFrame() {
        loadTestPicture(images);
        world->mapSize = 31;
        world->objectLayer[1][1] = 1;      // the coin over grass
        world->backgroundLayer[2][1] = 2;
        world->objectLayer[2][1] = 1;      // the coin over stone
        world->backgroundLayer[0][2] = 5000;  // outside the table: record 0
        world->objectLayer[0][1] = -3;        // outside the table: no object
        world->objectParts[2][slot::kChipX] = 390;  // partly outside the picture
        world->objectLayer[3][3] = 2;
        world->playerStart = {4, 2};
        for (int x = 0; x < 31; ++x) world->backgroundLayer[30][x] = 2;
    }

    // What the cell painter draws for the cells at `cellPixels`, `origin` being the frame's first
    // picture pixel.
    QImage painted(int cellPixels, QPoint origin, QSize size) {
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(kOverviewOutsideColour);
        CellPainter painter(images, cellPixels, world.get());
        painter.drawCells(expected, -origin.x(), -origin.y(), *world, QRect(0, 0, world->mapSize, world->mapSize), CellLayers{});
        return expected;
    }

    ImageSet images;
    std::unique_ptr<World> world = testWorld();
    std::uint64_t revision = 1;
};

TEST_F(OverviewFrame, ShowsTheCellsAsTheCellPainterDrawsThemAtEverySize) {
    struct Case { int cellPixels; QPoint origin; QSize size; };
    const Case cases[] = {
        {1, {0, 0}, {31, 31}}, {1, {0, 0}, {50, 40}},  // beyond the map: the outside colour
        {1, {3, 2}, {20, 20}}, {3, {5, 4}, {60, 100}}, {8, {0, 0}, {248, 248}}, {8, {17, 9}, {100, 90}},
    };
    for (const Case& c : cases) {
        OverviewPicture overview(images);
        const QImage frame = overview.frame(*world, revision, c.cellPixels, c.origin, c.size);
        EXPECT_EQ(frame, painted(c.cellPixels, c.origin, c.size).convertToFormat(frame.format()))
            << c.cellPixels << " px from " << c.origin.x() << "," << c.origin.y();
    }
}

TEST_F(OverviewFrame, AnEditRedrawsTheCellsItNamesAndNothingElse) {
    OverviewPicture overview(images);
    const QSize size(40, 40);
    overview.frame(*world, revision, 2, {4, 0}, size);

    world->objectLayer[5][6] = 1;
    world->backgroundLayer[7][8] = 2;   // not named: stays as drawn until a rebuild
    EXPECT_EQ(overview.cellsChanged(*world, ++revision, CellArea{5, 5, 6, 5}), QRect(6, 10, 4, 2));
    EXPECT_EQ(overview.cellsChanged(*world, ++revision, CellArea{30, 30, 40, 40}), QRect());  // outside the frame
    const QImage frame = overview.frame(*world, revision, 2, {4, 0}, size);
    EXPECT_EQ(frame.pixel(8 + 1, 10 + 1), painted(2, {4, 0}, size).pixel(9, 11));  // the coin
    EXPECT_EQ(frame.pixel(12, 14), kGrass);

    overview.invalidate();
    EXPECT_EQ(overview.frame(*world, revision, 2, {4, 0}, size), painted(2, {4, 0}, size));
}

TEST_F(OverviewFrame, MovedChipsALoadAndALargerMapRebuildTheFrame) {
    for (int cellPixels : {1, 4}) {
        OverviewPicture overview(images);
        const QSize size(31 * cellPixels + 8, 31 * cellPixels + 8);
        overview.frame(*world, revision, cellPixels, {}, size);

        world->backgroundParts[1][slot::kChipY] = 40;  // grass becomes stone wherever it stands
        EXPECT_EQ(overview.frame(*world, revision, cellPixels, {}, size), painted(cellPixels, {}, size)) << cellPixels;

        auto loaded = testWorld();  // a load swaps in another world
        loaded->mapSize = 31;
        std::swap(world, loaded);
        ++revision;
        EXPECT_EQ(overview.frame(*world, revision, cellPixels, {}, size), painted(cellPixels, {}, size)) << cellPixels;

        world->mapSize = 33;  // enlarged in the basic settings
        EXPECT_EQ(overview.frame(*world, revision, cellPixels, {}, size), painted(cellPixels, {}, size)) << cellPixels;
        world->mapSize = 31;
    }
}

TEST_F(OverviewFrame, AnotherWorldAtTheSameAddressIsDrawnAnew) {
    // The codec swaps two worlds back and forth: after two loads the world lies where the first did.
    OverviewPicture overview(images);
    const QSize size(31, 31);
    overview.frame(*world, revision, 1, {}, size);
    for (int x = 0; x < 31; ++x) world->backgroundLayer[5][x] = 2;  // what the new file holds
    EXPECT_EQ(overview.frame(*world, ++revision, 1, {}, size), painted(1, {}, size));
}

TEST_F(OverviewFrame, CellsOfAnEditAfterOtherChangesRedrawTheWholeFrame) {
    OverviewPicture overview(images);
    const QSize size(31, 31);
    overview.frame(*world, revision, 1, {}, size);
    world->backgroundLayer[9][9] = 2;  // Undo: the whole world may have changed
    revision += 1;
    world->objectLayer[1][2] = 1;      // then a press, which names its one cell
    EXPECT_EQ(overview.cellsChanged(*world, ++revision, CellArea{2, 1, 2, 1}), QRect(0, 0, 31, 31));
    EXPECT_EQ(overview.frame(*world, revision, 1, {}, size), painted(1, {}, size));
}

}  // namespace
}  // namespace zeb
