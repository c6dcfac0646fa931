// Shift+arrow commands turned into moves through the appearing-parts grid.
#include "shell/appearinggrid.h"

#include "parts/appearingparts.h"
#include "shell/commandids.h"

namespace zeb {

// Only the four Shift+arrow commands are turned into a GridMove and handed on.
int appearingGridTarget(int focused, int cmd) {
    using parts::GridMove;
    GridMove move;
    switch (cmd) {
    case command::kShiftDown: move = GridMove::Down; break;
    case command::kShiftUp: move = GridMove::Up; break;
    case command::kShiftRight: move = GridMove::Right; break;
    case command::kShiftLeft: move = GridMove::Left; break;
    // Any other command returns 0 before the grid is consulted.
    default: return 0;
    }
    return parts::appearingGridTarget(focused, move);
}

}  // namespace zeb
