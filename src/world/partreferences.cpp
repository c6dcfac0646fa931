// Walking the references a world's part records hold, from the kind and field tables.
#include "world/partreferences.h"

namespace zeb::world {

std::string englishReferenceText(const PartReference& r) {
    const std::string at = " (slot " + std::to_string(r.slot) + ")";
    switch (r.kind) {
    case ReferenceKind::AppearingEntry:
        return "appearing entry " + std::to_string((r.slot - slot::kAppearing) / parts::kSlotsPerEntry + 1) + at;
    case ReferenceKind::ItemField:
    case ReferenceKind::PartField:
        if (r.fieldId == parts::fieldId::kItemNumber) return "item number" + at;
        return "choice " + std::to_string(r.fieldId - parts::fieldId::kFirstChoice + 1) + at;
    }
    return {};
}

std::string englishPartName(PartFamily table, int part) {
    return (table == PartFamily::Object ? "object part " : "background part ") + std::to_string(part);
}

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
    // A beaten monster leaves its part where it stood, so a chest or a potion will do there; every
    // other item number asks about the player's item box (a key, a ware, what a road reacts to).
    return namesObjectPart(row) && row.fieldId == parts::fieldId::kItemNumber &&
           row.kind != parts::objectKind::kMonster;
}

void forEachPartReference(const World& world, const std::function<void(const PartReference&)>& visit) {
    visitPartReferences(world, visit);
}

}  // namespace zeb::world
