// What the play view shows: the 11 x 11 cells around the player, each as the chips to draw. The
// web player draws from it; it holds no pixels, so any drawing of a play view can share it.
#pragma once
#include <array>

#include "document/limits.h"
#include "play/playstate.h"

namespace zeb::play {

struct ChipPosition {
    std::int32_t x = 0;  // the chip's top-left pixel in the chip picture
    std::int32_t y = 0;
};

struct ViewCell {
    bool onMap = false;          // off the map the cell is black
    ChipPosition background;
    bool object = false;         // an object chip over the background
    ChipPosition objectChip;
    ChipPosition objectSecondChip;  // shown in every other half second
    bool player = false;
};

struct PlayView {
    std::int32_t left = 0;  // the map column and row of the view's top-left cell
    std::int32_t top = 0;
    std::array<ViewCell, kViewCells * kViewCells> cells;  // row after row
};

// The first column (or row) the view shows: the player in the middle of its cells, the view held
// inside the map at its edges; a map narrower than the view starts at 0.
std::int32_t playViewOrigin(std::int32_t playerCoordinate, std::int32_t mapSize);

// The view of the played world around the player. A background number outside the part table
// shows part 0, as the map view draws it; object 0 or one outside the table shows none.
PlayView playView(const PlayState& state);

// The chip of an object part, as the item box shows it.
ChipPosition objectChipOf(const PlayWorld& world, int number);

}  // namespace zeb::play
