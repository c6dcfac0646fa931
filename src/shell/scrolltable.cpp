// The scroll table.
#include "shell/scrolltable.h"

#include <algorithm>

#include "document/limits.h"

namespace zeb {

std::optional<int> scrolledValue(int value, ScrollRequest request, int thumb, int mapSize) {
    // last is negative on a map smaller than the view. Then no forward step can move, and Thumb
    // clamps to 0.
    const int last = mapSize - kViewCells;
    switch (request) {
    case ScrollRequest::LineBack: return value > 0 ? value - 1 : value;
    case ScrollRequest::LineForward: return value < last ? value + 1 : value;
    // A page moves only when a whole page fits. A value of 3 stays 3.
    case ScrollRequest::PageBack: return value >= kPageCells ? value - kPageCells : value;
    // With mapSize 40 and 11 view cells, last is 29. 24 goes to 29, and 25 stays.
    case ScrollRequest::PageForward: return value <= last - kPageCells ? value + kPageCells : value;
    case ScrollRequest::Thumb: return std::clamp(thumb, 0, std::max(0, last));
    case ScrollRequest::Other: break;
    }
    return std::nullopt;
}

std::optional<int> scrolledRow(int row, ScrollRequest request, int thumb, int lastRow) {
    switch (request) {
    case ScrollRequest::LineBack:
    // Page requests move a tool window's picture by one row only, like line requests.
    case ScrollRequest::PageBack: return row > 0 ? row - 1 : row;
    case ScrollRequest::LineForward:
    case ScrollRequest::PageForward: return row < lastRow ? row + 1 : row;
    // The thumb value is taken as it is, without clamping to 0 … lastRow.
    case ScrollRequest::Thumb: return thumb;
    default: return std::nullopt;
    }
}

}  // namespace zeb
