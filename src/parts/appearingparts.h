// The appearing-parts table (slots 20-59) in its window: fill, read back, layer buttons, and the
// Shift+arrow walk through the window's forty controls.
#pragma once
#include <array>
#include <optional>

#include "document/host.h"
#include "document/mapdocument.h"
#include "document/fields.h"

namespace zeb::parts {

inline constexpr int kAppearingEntries = 10;
inline constexpr int kSlotsPerEntry = 4;           // part number, X, Y, layer flag
inline constexpr std::size_t kAppearingFieldBytes = 29;

// The window's controls of one entry. In the two-way choice's window entries 0-4 are the YES
// half and 5-9 the NO half; the ids are the same.
struct AppearingControls {
    int number;
    int x;
    int y;
    int layerButton;
};

inline constexpr std::array<AppearingControls, kAppearingEntries> kAppearingControls{{
    {1018, 1019, 1020, 1052}, {1022, 1031, 1021, 1053}, {1023, 1032, 1039, 1054}, {1024, 1033, 1041, 1055},
    {1025, 1034, 1042, 1056}, {1026, 1035, 1043, 1057}, {1030, 1036, 1044, 1058}, {1028, 1037, 1045, 1059},
    {1029, 1038, 1046, 1060}, {1027, 1040, 1047, 1061},
}};

// Shows the table: the layer button's "物" or "背景", and an entry whose number, X and Y are all 0
// as three empty fields.
void fillAppearingParts(const PartRecord& record, Fields& fields);

// Reads the window back into the record, entry by entry. A refused number, X or Y shows its own
// message ("警告！") and keeps its slot; the rest is still read. Layer flags are not touched here.
void readBackAppearingParts(PartRecord& record, const Fields& fields, int mapSize, Host& host);

// The entry whose layer button this is; none for any other control.
std::optional<int> layerButtonEntry(int controlId);
// A layer button click: the flag flips in the record at once, and the button says which layer.
void toggleAppearingLayer(PartRecord& record, int entry, Fields& fields);

enum class GridMove { Up, Down, Left, Right };
// Where Shift+arrow moves the focus from `focused`: through the ten number fields, then the X
// fields, the Y fields and the layer buttons; left and right one place, up and down ten, wrapping
// round the forty. 0 when `focused` is not one of them.
int appearingGridTarget(int focused, GridMove move);

}  // namespace zeb::parts
