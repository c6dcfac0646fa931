// Reading a part editor's dialog back into its part record, driven by the kind and field tables.
#pragma once
#include "document/host.h"
#include "document/mapdocument.h"
#include "parts/kinds.h"
#include "document/fields.h"

namespace zeb::parts {

inline constexpr std::size_t kFieldBytes = 1509;  // what a number or message field gives

// Applies the dialog to part `part` under the kind in its slot 3: slot 0 gets the part number, the
// message goes through storeMessage, and each field-table row in order is checked and stored.
// A refused field shows its own message ("警告！") and keeps its slot; the other rows are still
// stored. A record whose 60 slots are all 0 is left alone.
void applyPartEditor(World& world, PartFamily family, int part, const Fields& fields, Host& host);

}  // namespace zeb::parts
