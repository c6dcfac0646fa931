// The parts the next click in the map view puts down, and where each palette was last clicked.
#pragma once

namespace zeb {

// Column (0-9) and absolute row of a palette's last click; each keeps its value until a click
// falls inside its own range again.
struct PalettePick {
    int column = 0;
    int row = 0;
};

struct PartSelection {
    int objectPart = 0;      // what place object puts down; set by the object palette and a pick
    int backgroundPart = 0;  // what place background puts down
    PalettePick objectPick;
    PalettePick backgroundPick;
};

}  // namespace zeb
