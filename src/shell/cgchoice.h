// The CG choice window's rules: how far it scrolls, and which chip a click on the half-size picture
// names and where that position is written.
#pragma once
#include <optional>

#include "document/host.h"
#include "document/mapdocument.h"
#include "shell/scrolltable.h"

namespace zeb {

// The window shows 17 rows of half-size chips (680 pixels); it scrolls over the rest.
inline constexpr int kCgVisibleRows = 17;
inline constexpr int kCgWindowWidth = 200;
inline constexpr int kCgWindowHeight = 680;

// Chip rows the window can scroll: imageHeight/40 - 17 when positive, else 0.
int cgScrollLimitFor(int imageHeight);

// The height of the picture area: the half-size picture, at least one row of chips, at most the
// 680 pixels the window scrolls over. A short picture gets no empty white strip under it.
int cgPictureAreaHeight(int imageHeight);

// Which record and which slot pair a pick writes: 6 (slots 6 and 7, the part's chip) or 8 (slots 8
// and 9, an object part's second chip; a background part has none, so nothing is written).
struct CgTarget {
    PartFamily table = PartFamily::Object;
    int slotPair = slot::kChipX;
    int part = 0;
};

struct ChipPosition {
    int x = 0;
    int y = 0;
};

// The full-size pixel position of the chip under a click at (x, y) of the window, or none when the
// click is right of the picture or below its half-size height (the scroll row is not counted there).
std::optional<ChipPosition> cgChoiceAt(int x, int y, int scrollRow, int imageHeight);

// The scroll row after a request, or none when the request only repaints.
std::optional<int> cgScrolledRow(int row, ScrollRequest request, int thumb, int limit);

// A click: writes the position into the target, closes the window and repaints the map and the
// target's palette and editor. Returns true when the click picked a chip.
bool cgChoiceClick(World& world, Host& host, const CgTarget& target, int x, int y, int scrollRow, int imageHeight);

}  // namespace zeb
