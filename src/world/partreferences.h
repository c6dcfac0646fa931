// Which slots of a part record name another part: the appearing-parts entries, and the part-number
// fields of the field tables (item numbers, the random choice's ten parts).
#pragma once
#include <functional>

#include "document/mapdocument.h"
#include "parts/fields.h"
#include "parts/kinds.h"

namespace zeb::world {

using parts::PartFamily;

// How a slot names a part.
enum class ReferenceKind {
    AppearingEntry,  // an appearing-parts entry: the number slot of slots 20 + 4i
    ItemField,       // an item-number field (seller, buyer, door key, monster, road, item branch, ...):
                     // names an object part that should be an item
    PartField,       // another part-number field (the random choice's ten parts): any object part
};

struct PartReference {
    PartFamily table = PartFamily::Object;   // the record holding the reference
    int part = 0;
    int slot = 0;                            // the slot holding the number
    ReferenceKind kind = ReferenceKind::AppearingEntry;
    PartFamily namedTable = PartFamily::Object;  // which table the number is an index into
    int named = 0;                           // the number as stored; may lie outside 0..3999
};

// True for the record of a part in use: a non-zero own number. Part 0 of either table is the
// eraser and never counts.
bool isInUse(const PartTable& table, int part);

// True when the kind's records keep an appearing-parts table (the kind has the window for it).
bool hasAppearingParts(PartFamily family, int kind);

// True for a field row whose value is an object part number (bound 3999); item numbers among them
// are the rows of the item-number field.
bool namesObjectPart(const parts::FieldRow& row);
bool expectsItem(const parts::FieldRow& row);

// Calls `visit` for every reference held by a record in use, table by table (objects first),
// record by record, slot by slot. A field holding 0 names nothing and is skipped; so is an empty
// appearing entry (number, X and Y all 0). An entry with number 0 and a position is visited: it
// names the eraser, part 0.
void forEachPartReference(const World& world, const std::function<void(const PartReference&)>& visit);

}  // namespace zeb::world
