// Where the overview first appears: beside the palettes, else under everything, else in the corner.
#include <gtest/gtest.h>

#include "shell/placement/toolplacement.h"

namespace zeb {
namespace {

TEST(OverviewPlacement, BesideThePalettesElseBelowElseAtTheRightEdge) {
    const FrameRect main{0, 0, 446, 500};
    const FrameRect tools{0, 0, 856, 580};  // palettes right of the main window, quick view under it
    struct Case { FrameRect screen; int wanted; FrameRect expected; };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, 520, {856, 0, 1376, 520}},
        {{0, 0, 1366, 768}, 520, {856, 0, 1366, 520}},     // narrower than wanted: what is left
        {{0, 0, 1366, 768}, 1001, {856, 0, 1366, 768}},
        {{0, 0, 1000, 1200}, 520, {0, 580, 520, 1100}},    // 144 pixels beside: under the quick view
        {{0, 0, 1024, 768}, 520, {504, 0, 1024, 520}},     // room nowhere: the top right corner
    };
    for (const Case& c : cases) {
        const FrameRect placed = placeOverview(main, tools, c.screen, c.wanted);
        EXPECT_EQ(placed, c.expected) << c.screen.right << "x" << c.screen.bottom << " wanted " << c.wanted;
    }
}

}  // namespace
}  // namespace zeb
