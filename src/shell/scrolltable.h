// How the arrow keys and the scroll bars move the view origin: one cell, or five with no partial step.
#pragma once
#include <optional>

namespace zeb {

enum class ScrollRequest { LineBack, LineForward, PageBack, PageForward, Thumb, Other };

inline constexpr int kPageCells = 5;

// The new view origin for a request on a bar whose range is 0 ... mapSize - 11, or nothing when the
// request only redraws. A step that would leave the range leaves the value unchanged.
std::optional<int> scrolledValue(int value, ScrollRequest request, int thumb, int mapSize);

// The new first row of a tool window's picture (a palette, the CG choice window): a line or a page
// moves one row within 0 ... lastRow, the thumb goes where it is put; nothing for other requests.
std::optional<int> scrolledRow(int row, ScrollRequest request, int thumb, int lastRow);

}  // namespace zeb
