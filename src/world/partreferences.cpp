// Walking the references a world's part records hold, from the kind and field tables.
#include "world/partreferences.h"

#include "parts/appearingparts.h"
#include "parts/parttable.h"

namespace zeb::world {

bool isInUse(const PartTable& table, int part) {
    return part > 0 && part < kMaxParts && table[part][slot::kNumber] != 0;
}

bool hasAppearingParts(PartFamily family, int kind) {
    const parts::KindInfo* info = parts::findKind(family, kind);
    return info && info->appearingDialog.has_value();
}

bool namesObjectPart(const parts::FieldRow& row) {
    return row.form == parts::FieldForm::Number && row.bound == parts::kLastPartNumber;
}

bool expectsItem(const parts::FieldRow& row) {
    return namesObjectPart(row) && row.fieldId == parts::fieldId::kItemNumber;
}

void forEachPartReference(const World& world, const std::function<void(const PartReference&)>& visit) {
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        const PartTable& table = parts::partTable(world, family);
        for (int n = 1; n < kMaxParts; ++n) {
            if (!isInUse(table, n)) continue;
            const PartRecord& record = table[n];
            const int kind = record[slot::kKind];
            for (const parts::FieldRow& row : parts::fieldRows(family, kind)) {
                if (!namesObjectPart(row) || record[row.slot] == 0) continue;
                visit({family, n, row.slot, expectsItem(row) ? ReferenceKind::ItemField : ReferenceKind::PartField,
                       PartFamily::Object, record[row.slot]});
            }
            if (!hasAppearingParts(family, kind)) continue;
            for (int i = 0; i < parts::kAppearingEntries; ++i) {
                const int first = slot::kAppearing + i * parts::kSlotsPerEntry;
                if (record[first] == 0 && record[first + 1] == 0 && record[first + 2] == 0) continue;
                const PartFamily named = record[first + 3] != 0 ? PartFamily::Background : PartFamily::Object;
                visit({family, n, first, ReferenceKind::AppearingEntry, named, record[first]});
            }
        }
    }
}

}  // namespace zeb::world
