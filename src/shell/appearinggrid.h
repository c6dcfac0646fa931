// Shift+arrows in the appearing-parts dialog move the focus through its 4 x 10 grid of fields.
#pragma once

namespace zeb {

// The control that gets the focus when `command` (Shift+Up/Down/Right/Left) is pressed with the
// focus on `focused`: ten places up or down, one left or right, wrapping round the forty controls.
// 0 when `focused` is not in the grid.
int appearingGridTarget(int focused, int command);

}  // namespace zeb
