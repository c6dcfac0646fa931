// Filling a part editor's dialog from its part record, driven by the kind and field tables.
#pragma once
#include <string_view>

#include "document/mapdocument.h"
#include "parts/kinds.h"
#include "document/fields.h"

namespace zeb::parts {

// The kind list with the part's row selected (none for a kind the list lacks), the message field
// or the URL and target fields, and every field-table row of the part's kind shown by its form.
void fillPartEditor(const World& world, PartFamily family, int part, Fields& fields);

}  // namespace zeb::parts
