// The overview's geometry: cell size by window, zoom, the view rectangle, centring and clicks.
#include "shell/worldtools/overviewrules.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(OverviewRules, CellPixelsAreTheLargestWholeSizeThatFitsFromOneToEight) {
    struct Case { int mapSize, width, height, expected; };
    const Case cases[] = {
        {1001, 1001, 1001, 1}, {1001, 2001, 2001, 1}, {1001, 2002, 3000, 2},
        {1001, 480, 480, 1},   // not even one pixel fits: one, and the window scrolls
        {101, 900, 500, 4},    // the shorter side decides
        {101, 808, 808, 8},    {51, 1000, 1000, 8},  // never more than eight
        {501, 1001, 1002, 1},  {501, 1002, 1002, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittingCellPixels(c.mapSize, c.width, c.height), c.expected) << c.mapSize << " " << c.width << "x" << c.height;
}

TEST(OverviewRules, WheelZoomStaysWithinOneToEight) {
    EXPECT_EQ(zoomedCellPixels(1, 1), 2);
    EXPECT_EQ(zoomedCellPixels(4, -2), 2);
    EXPECT_EQ(zoomedCellPixels(7, 3), 8);
    EXPECT_EQ(zoomedCellPixels(2, -5), 1);
}

TEST(OverviewRules, ViewRectangleIsElevenCellsCutToTheMap) {
    EXPECT_EQ(viewRectangle(0, 0, 501, 1), (PixelRect{0, 0, 11, 11}));
    EXPECT_EQ(viewRectangle(100, 200, 501, 4), (PixelRect{400, 800, 44, 44}));
    EXPECT_EQ(viewRectangle(490, 490, 501, 2), (PixelRect{980, 980, 22, 22}));
    // After a 101-cell map was loaded while the view stood at 95, 490: partly, then wholly beyond.
    EXPECT_EQ(viewRectangle(95, 20, 101, 3), (PixelRect{285, 60, 18, 33}));
    EXPECT_EQ(viewRectangle(490, 490, 101, 3), (PixelRect{303, 303, 0, 0}));
}

TEST(OverviewRules, ViewIsCentredOnACellWithinTheScrollRange) {
    struct Case { int cell, mapSize, origin; };
    const Case cases[] = {
        {250, 501, 245}, {5, 501, 0}, {3, 501, 0}, {495, 501, 490}, {500, 501, 490}, {6, 501, 1},
        {5, 11, 0},  // a map no larger than the view never scrolls
    };
    for (const Case& c : cases) EXPECT_EQ(centredViewOrigin(c.cell, c.mapSize), c.origin) << c.cell << " of " << c.mapSize;
}

TEST(OverviewRules, APixelNamesTheCellUnderItKeptWithinTheMap) {
    EXPECT_EQ(overviewCellAt(9, 2, 501), 4);
    EXPECT_EQ(overviewCellAt(8, 8, 501), 1);
    EXPECT_EQ(overviewCellAt(-3, 2, 501), 0);     // a drag past the top or left edge
    EXPECT_EQ(overviewCellAt(5000, 1, 501), 500);  // and past the bottom or right edge
}

}  // namespace
}  // namespace zeb
