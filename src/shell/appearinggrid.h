// Shift+arrows in the appearing-parts dialog move the focus through its 4 x 10 grid of fields.
#pragma once

namespace zeb {

// The control that gets the focus when `command` (Shift+Up/Down/Right/Left) is pressed with the
// focus on `focused`, by the grid order of parts::appearingGridTarget. 0 for any other command
// and when `focused` is not in the grid.
int appearingGridTarget(int focused, int command);

}  // namespace zeb
