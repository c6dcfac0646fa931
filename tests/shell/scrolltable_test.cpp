// The scroll table's steps and limits.
#include "shell/scrolltable.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

// The table implies an 11-cell view and a page of five: on a 501-cell map the last origin is 490,
// so 485 pages forward to 490 while 486, which would pass it, stays put; page back takes 5 to 0
// and leaves 4.
TEST(ScrollTable, StepsStopAtTheEdgesWithoutPartialPages) {
    struct Case { int value; ScrollRequest request; int thumb; int mapSize; std::optional<int> result; };
    using R = ScrollRequest;
    const Case cases[] = {
        {490, R::LineForward, 0, 501, 490}, {489, R::LineForward, 0, 501, 490},
        {0, R::LineBack, 0, 501, 0},        {1, R::LineBack, 0, 501, 0},
        {486, R::PageForward, 0, 501, 486}, {485, R::PageForward, 0, 501, 490},
        {4, R::PageBack, 0, 501, 4},        {5, R::PageBack, 0, 501, 0},
        {0, R::Thumb, 123, 501, 123},       {7, R::Other, 0, 501, std::nullopt},
        // Left beyond a smaller map by a load: only stepping back moves.
        {490, R::LineBack, 0, 101, 489},    {490, R::LineForward, 0, 101, 490},
        {490, R::PageForward, 0, 101, 490}, {490, R::Thumb, 30, 101, 30},
    };
    for (const Case& c : cases) {
        // Thumb takes the thumb position as given and Other yields no value. On a 101-cell map
        // (last origin 90), a value left at 490 moves only by a step back.
        EXPECT_EQ(scrolledValue(c.value, c.request, c.thumb, c.mapSize), c.result)
            << c.value << " request " << static_cast<int>(c.request) << " size " << c.mapSize;
    }
}

}  // namespace
}  // namespace zeb
