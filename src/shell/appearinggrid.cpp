// The appearing-parts grid in focus order: part numbers, X, Y, layer buttons of entries 0-9.
#include "shell/appearinggrid.h"

#include <algorithm>
#include <array>

#include "shell/commandids.h"

namespace zeb {
namespace {

constexpr std::array<int, 40> kGrid = {
    1018, 1022, 1023, 1024, 1025, 1026, 1030, 1028, 1029, 1027,  // part numbers
    1019, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1040,  // X
    1020, 1021, 1039, 1041, 1042, 1043, 1044, 1045, 1046, 1047,  // Y
    1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061,  // layer buttons
};

}  // namespace

int appearingGridTarget(int focused, int cmd) {
    auto at = std::find(kGrid.begin(), kGrid.end(), focused);
    if (at == kGrid.end()) return 0;
    int step = 0;
    switch (cmd) {
    case command::kShiftDown: step = 10; break;
    case command::kShiftUp: step = -10; break;
    case command::kShiftRight: step = 1; break;
    case command::kShiftLeft: step = -1; break;
    default: return 0;
    }
    int index = static_cast<int>(at - kGrid.begin());
    int size = static_cast<int>(kGrid.size());
    return kGrid[static_cast<std::size_t>(((index + step) % size + size) % size)];
}

}  // namespace zeb
