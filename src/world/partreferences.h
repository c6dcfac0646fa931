// Which slots of a part record name another part: the appearing-parts entries, and the part-number
// fields of the field tables (item numbers, the random choice's ten parts).
#pragma once
#include <functional>
#include <string>

#include "document/mapdocument.h"
#include "parts/appearingparts.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "parts/parttable.h"

namespace zeb::world {

// How a slot names a part.
enum class ReferenceKind {
    AppearingEntry,  // an appearing-parts entry: the number slot of slots 20 + 4i
    ItemField,       // an item-number field (seller, buyer, door key, road, item branch, message):
                     // names an object part that should be an item
    PartField,       // another part-number field (the random choice's ten parts, the part a monster
                     // leaves): any object part
};

struct PartReference {
    PartFamily table = PartFamily::Object;   // the record holding the reference
    int part = 0;
    int slot = 0;                            // the slot holding the number
    int fieldId = 0;                         // its editor field; 0 for an appearing entry
    ReferenceKind kind = ReferenceKind::AppearingEntry;
    PartFamily namedTable = PartFamily::Object;  // which table the number is an index into
    int named = 0;                           // the number as stored; may lie outside 0..3999
};

// How the record names it, in English: "item number (slot 14)", "choice 4 (slot 13)",
// "appearing entry 3 (slot 28)".
std::string englishReferenceText(const PartReference& reference);

// "object part 12", "background part 3".
std::string englishPartName(PartFamily table, int part);

// True for the record of a part in use: a non-zero own number. Part 0 of either table is the
// eraser and never counts.
bool isInUse(const PartTable& table, int part);

// True when the kind's records keep an appearing-parts table (the kind has the window for it).
bool hasAppearingParts(PartFamily family, int kind);

// True for a field row whose value is an object part number (bound 3999). Those that expect an
// item are the item-number fields, except the monster's: it names the part left where it was beaten.
bool namesObjectPart(const parts::FieldRow& row);
bool expectsItem(const parts::FieldRow& row);

// Calls `visit` for every reference held by a record in use, table by table (objects first),
// record by record; within a record the part-number fields in their field table's order, then the
// appearing entries. A field holding 0 names nothing and is skipped; so is an empty
// appearing entry (number, X and Y all 0). An entry with number 0 and a position is visited: it
// names the eraser, part 0.
void forEachPartReference(const World& world, const std::function<void(const PartReference&)>& visit);

// The same walk for callers that visit every reference more than once and want no call through a
// std::function per reference (the index counts, then places).
template <typename Visit>
void visitPartReferences(const World& world, Visit&& visit) {
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        const PartTable& table = parts::partTable(world, family);
        for (int n = 1; n < kMaxParts; ++n) {
            if (!isInUse(table, n)) continue;
            const PartRecord& record = table[n];
            const int kind = record[slot::kKind];
            for (const parts::FieldRow& row : parts::fieldRows(family, kind)) {
                if (!namesObjectPart(row) || record[row.slot] == 0) continue;
                visit(PartReference{family, n, row.slot, row.fieldId,
                       expectsItem(row) ? ReferenceKind::ItemField : ReferenceKind::PartField, PartFamily::Object,
                       record[row.slot]});
            }
            if (!hasAppearingParts(family, kind)) continue;
            for (int i = 0; i < parts::kAppearingEntries; ++i) {
                const int first = slot::kAppearing + i * parts::kSlotsPerEntry;
                if (record[first] == 0 && record[first + 1] == 0 && record[first + 2] == 0) continue;
                const PartFamily named = record[first + 3] != 0 ? PartFamily::Background : PartFamily::Object;
                visit(PartReference{family, n, first, 0, ReferenceKind::AppearingEntry, named, record[first]});
            }
        }
    }
}

}  // namespace zeb::world
