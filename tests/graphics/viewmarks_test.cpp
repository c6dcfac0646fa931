// The overview's marks: the playtest's player stands out in its cell.
#include "graphics/viewmarks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace zeb {
namespace {

// Each cell size is checked with map size 101 and origin (10, 5). The player's cell (30, 20) is
// looked for at (30c - 10, 20c - 5), which for c = 8 is (230, 155).
TEST(ViewMarks, OverviewShowsThePlaytestPlayer) {
    for (int cellPixels : {1, 2, 8}) {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        EditorState state;
        state.playtestPlayer = MapCell{30, 20};
        {
            // The painter sits in its own block so it is destroyed, and its painting finished,
            // before the pixels are read.
            QPainter painter(&image);
            drawOverviewMarks(painter, state, 101, cellPixels, QPoint(10, 5));
        }
        EXPECT_EQ(image.pixel(30 * cellPixels - 10, 20 * cellPixels - 5), kPlaytestPlayerColour) << cellPixels;
        // With no player set, the same pixel must stay white.
        state.playtestPlayer.reset();
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            drawOverviewMarks(painter, state, 101, cellPixels, QPoint(10, 5));
        }
        EXPECT_EQ(image.pixel(30 * cellPixels - 10, 20 * cellPixels - 5), 0xFFFFFFFFu) << cellPixels;
    }
}

}  // namespace
}  // namespace zeb
