// What an entry at the PIN prompt does to a freshly loaded protected world.
#pragma once
#include <string_view>

#include "document/mapdocument.h"

namespace zeb {

// Keeps the first 29 bytes as the entered PIN and compares them, as text, with the map PIN.
// A wrong entry sets the mismatch flag and wipes the world name, both layers, both image file
// names, both part tables and the map PIN. True when the entry is right.
bool applyPinEntry(MapDocument& doc, std::string_view typed);

}  // namespace zeb
