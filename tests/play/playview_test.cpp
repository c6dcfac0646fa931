// The play view: which cells it shows around the player and what each draws.
#include <gtest/gtest.h>

#include "parts/fields.h"
#include "play/playview.h"
#include "support/smallworld.h"

namespace zeb {
namespace {

TEST(PlayView, KeepsThePlayerInTheMiddleAndTheViewInsideTheMap) {
    EXPECT_EQ(play::playViewOrigin(10, 20), 5);
    EXPECT_EQ(play::playViewOrigin(2, 20), 0);
    EXPECT_EQ(play::playViewOrigin(19, 20), 9);
    EXPECT_EQ(play::playViewOrigin(4, 6), 0);  // a map narrower than the view
}

TEST(PlayView, ShowsTheChipsOfThePlayedWorld) {
    test::SmallWorld s;
    s.w.mapSize = 6;
    s.w.playerStart = {1, 1};
    PartRecord& ground = s.background(2, 0);
    ground[slot::kChipX] = 80, ground[slot::kChipY] = 120;
    s.w.backgroundLayer[0][0] = 2;
    s.w.backgroundLayer[0][1] = 4100;  // outside the table: drawn as part 0
    PartRecord& object = s.object(7, 0);
    object[slot::kChipX] = 40, object[slot::kChipY] = 0;
    object[parts::partSlot::kSecondChipX] = 40, object[parts::partSlot::kSecondChipY] = 40;
    s.w.objectLayer[0][2] = 7;
    s.w.objectLayer[0][3] = 9000;  // outside the table: no object

    const play::PlayState state(s.w, s.w.playerStart);
    const play::PlayView view = play::playView(state);
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
    const auto cell = [&](int x, int y) { return view.cells[std::size_t(y * kViewCells + x)]; };
    EXPECT_EQ(cell(0, 0).background.x, 80);
    EXPECT_EQ(cell(0, 0).background.y, 120);
    EXPECT_EQ(cell(1, 0).background.x, 0);
    EXPECT_TRUE(cell(2, 0).object);
    EXPECT_EQ(cell(2, 0).objectChip.x, 40);
    EXPECT_EQ(cell(2, 0).objectSecondChip.y, 40);
    EXPECT_FALSE(cell(3, 0).object);
    EXPECT_TRUE(cell(1, 1).player);
    EXPECT_FALSE(cell(0, 0).player);
    EXPECT_TRUE(cell(5, 5).onMap);
    EXPECT_FALSE(cell(6, 0).onMap);
}

}  // namespace
}  // namespace zeb
