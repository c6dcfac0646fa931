// The one reader of the numbers in --region and in the part pairs of zebmap's options.
#include "zebmapnumbers.h"

#include <gtest/gtest.h>

namespace zeb {
namespace {

TEST(ZebmapNumbers, RegionIsFourWholeNumbersOfIntsRange) {
    const auto r = parseRegion("10,20,30,5");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->x, 10);
    EXPECT_EQ(r->y, 20);
    EXPECT_EQ(r->width, 30);
    EXPECT_EQ(r->height, 5);
    const auto negative = parseRegion("-1,0,2147483647,1");  // given as written; the caller checks the map
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->x, -1);
    EXPECT_EQ(negative->width, 2147483647);
    for (const char* text : {"4294967296,0,30,30", "0,0,2147483648,1", "0,-2147483649,1,1", "1,2,3", "1,2,3,4,",
                             "1,2,3,4,5", " 1,2,3,4", "1,2,3,4 ", "+1,2,3,4", "1;2;3;4", "0x1,2,3,4", "", "1,,3,4"})
        EXPECT_FALSE(parseRegion(text)) << text;
}

TEST(ZebmapNumbers, PartPairIsTwoWholeNumbersOfIntsRange) {
    EXPECT_EQ(parsePartPair("1=3"), (std::pair{1, 3}));
    EXPECT_EQ(parsePartPair("-1=3"), (std::pair{-1, 3}));
    for (const char* text : {"4294967302=12", "1=4294967298", "1", "1=", "=2", "1=2=3", "1=2x", " 1=2", "+1=2", "1,2"})
        EXPECT_FALSE(parsePartPair(text)) << text;
}

}  // namespace
}  // namespace zeb
