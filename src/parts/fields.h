// The field tables: which dialog field edits which slot of a part record, per kind, in apply order.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "parts/kinds.h"
#include "parts/listtexts.h"

namespace zeb::parts {

// Slot meanings beyond the ones every record shares; which apply depends on the kind.
namespace partSlot {
inline constexpr int kListValue = 4;        // passability, use attribute or door type
inline constexpr int kSecondChipX = 8;      // object parts only
inline constexpr int kSecondChipY = 9;
inline constexpr int kLife = 10;
inline constexpr int kAttack = 11;
inline constexpr int kDefence = 12;
inline constexpr int kGold = 13;            // also the price a seller or buyer asks or pays
inline constexpr int kItemNumber = 14;      // the object number of the item the part deals with
inline constexpr int kWaitingTime = 15;
inline constexpr int kItemBoxPosition = 15;
inline constexpr int kDoorPassability = 15;
inline constexpr int kMoveAttribute = 16;
inline constexpr int kDestinationX = 16;    // jump gates
inline constexpr int kDestinationY = 17;
inline constexpr int kFirstChoice = 10;     // the random choice's ten part numbers fill slots 10-19
inline constexpr int kSound = 19;
}  // namespace partSlot

// Control ids shared by the editor dialogs; a field keeps its id across the kinds' templates,
// which is what lets a value survive a change of kind.
namespace fieldId {
inline constexpr int kLife = 1003;
inline constexpr int kPassabilityList = 1004;
inline constexpr int kDefence = 1005;
inline constexpr int kGold = 1006;
inline constexpr int kItemNumber = 1007;
inline constexpr int kSound = 1008;
inline constexpr int kMessage = 1009;
inline constexpr int kAttack = 1011;
inline constexpr int kItemBoxPosition = 1013;
inline constexpr int kUrlTarget = 1014;
inline constexpr int kUrl = 1015;
inline constexpr int kDestinationX = 1019;
inline constexpr int kDestinationY = 1020;
inline constexpr int kWaitingTime = 1028;
inline constexpr int kMoveAttributeList = 1062;
inline constexpr int kDoorTypeList = 1063;
inline constexpr int kUseAttributeList = 1064;
inline constexpr int kFirstChoice = 1066;   // the random choice's ten fields are 1066-1075
}  // namespace fieldId

inline constexpr int kLastPartNumber = 3999;  // part-number fields, whatever the part capacity

// How a field's text becomes a slot value and back.
enum class FieldForm {
    Number,        // the decimal value, checked against the bound when there is one
    SignedAmount,  // -30000 up to the bound, negatives biased (valueencoding.h)
    Coordinate,    // absolute cell or relative offset (valueencoding.h)
    List,          // the index of the selected list entry
};

struct FieldRow {
    int kind;                      // kind code the row belongs to
    int slot;
    int fieldId;
    std::optional<int> bound;      // none: any value is stored
    std::string_view messageName;  // the name range messages quote; empty where nothing is checked
    std::string_view label;        // the caption the dialog shows beside the field
    FieldForm form;
    ListName list;                 // which list, for a List row only
    std::string_view key;          // stable lower_snake_case English name, as the world's JSON form names it
};

// The rows of one kind, in the order the editors fill and apply them; empty for a kind without
// fields (wall, URL gates) and for an unassigned code.
std::span<const FieldRow> fieldRows(PartFamily family, int kind);

}  // namespace zeb::parts
