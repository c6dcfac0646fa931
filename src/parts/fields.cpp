// The object and background field tables.
#include "parts/fields.h"

#include <algorithm>
#include <array>

namespace zeb::parts {
namespace {

// The inclusive upper limit for amounts and prices. The signed-amount form's lower limit of -30000
// is handled by the parsing and its message instead.
constexpr int kMaxAmount = 30000;
// Only monster life, attack and defence use this limit. A monster's gold still uses kMaxAmount.
constexpr int kMaxMonsterValue = 60000;  // a monster's life, attack and defence may exceed an amount
constexpr int kMaxWaitingTime = 1000;
// Bounds are inclusive, so an item box position may be 0 through 12.
constexpr int kLastItemBoxPosition = 12;
// The last index of the two-entry passability list: 0 is not passable, 1 is passable.
constexpr int kLastPassability = 1;
// The bound shared by the move attribute, use attribute and door type rows.
constexpr int kLastListEntry = 3;

// Builds a plain decimal row. The list member gets MoveAttribute only because every row needs a
// value there, and it is read for List rows alone.
constexpr FieldRow number(int kind, int slot, int field, int bound, std::string_view name, std::string_view label,
                          std::string_view key) {
    return {kind, slot, field, bound, name, label, FieldForm::Number, ListName::MoveAttribute, key};
}

// Builds a signed-amount row whose upper bound is always kMaxAmount. Its lower limit comes from
// FieldForm::SignedAmount, so a status change can take life -500.
constexpr FieldRow amount(int kind, int slot, int field, std::string_view name, std::string_view label,
                          std::string_view key) {
    return {kind, slot, field, kMaxAmount, name, label, FieldForm::SignedAmount, ListName::MoveAttribute, key};
}

constexpr FieldRow coordinate(int kind, int slot, int field, std::string_view name, std::string_view label,
                              std::string_view key) {
    // There is no bound here because coordinate rows are checked against the world's map size when
    // applied.
    return {kind, slot, field, std::nullopt, name, label, FieldForm::Coordinate, ListName::MoveAttribute, key};
}

constexpr FieldRow list(int kind, int slot, int field, ListName which, int bound, std::string_view name,
                        std::string_view label, std::string_view key) {
    // A list row stores the index of the selected entry. Its bound is the last index a typed value
    // may reach.
    return {kind, slot, field, bound, name, label, FieldForm::List, which, key};
}

// The sound number is never range-checked.
constexpr FieldRow sound(int kind) {
    // The empty message name suits a row that never gets a range message. Slot 19 is also the
    // random choice's tenth part number, but kRandomChoice has no sound row, so the two never
    // meet.
    return {kind, partSlot::kSound, fieldId::kSound, std::nullopt, {}, "サウンド番号", FieldForm::Number,
            ListName::MoveAttribute, "sound"};
}

constexpr FieldRow moveAttribute(int kind) {
    // Every move attribute goes to slot 16, which jump gates use for destination X. The object
    // jump gate has no move attribute row, so the two uses never meet in one kind.
    return list(kind, partSlot::kMoveAttribute, fieldId::kMoveAttributeList, ListName::MoveAttribute,
                kLastListEntry, "動作属性", "動作属性", "move_attribute");
}

// Entry i is the key of choice(i), so index 0 is "part_1".
constexpr std::array<std::string_view, 10> kChoiceKeys{"part_1", "part_2", "part_3", "part_4", "part_5",
                                                       "part_6", "part_7", "part_8", "part_9", "part_10"};

constexpr FieldRow choice(int i) {
    // Choice i uses slot 10+i and field 1066+i. For example, choice(9) gives slot 19, field 1075
    // and key "part_10", each bounded by kLastPartNumber.
    return number(objectKind::kRandomChoice, partSlot::kFirstChoice + i, fieldId::kFirstChoice + i,
                  kLastPartNumber, "物体番号", "選択するパーツの物体番号", kChoiceKeys[static_cast<std::size_t>(i)]);
}

using namespace partSlot;
namespace id = fieldId;
namespace ok = objectKind;
namespace bk = backgroundKind;

// Rows of one kind stay together; fieldRows relies on it.
constexpr std::array kObjectFields{
    list(ok::kNormal, kListValue, id::kPassabilityList, ListName::Passability, kLastPassability, "物体の種類",
         "通行区分", "passability"),
    moveAttribute(ok::kNormal),

    sound(ok::kMessage),
    moveAttribute(ok::kMessage),
    // The item a message character reacts to, as a road has one.
    number(ok::kMessage, kItemNumber, id::kItemNumber, kLastPartNumber, "反応するアイテム番号",
           "反応するアイテム番号", "reacts_to_item"),
    number(ok::kMessage, kWaitingTime, id::kWaitingTime, kMaxWaitingTime, "待ち時間", "待ち時間", "waiting_time"),

    number(ok::kSeller, kItemNumber, id::kItemNumber, kLastPartNumber, "アイテムの物体番号",
           "売るアイテムの物体番号", "item_sold"),
    number(ok::kSeller, kGold, id::kGold, kMaxAmount, "販売金額", "販売金額", "price"),
    sound(ok::kSeller),
    amount(ok::kSeller, kLife, id::kLife, "生命力", "生命力", "life"),
    number(ok::kSeller, kAttack, id::kAttack, kMaxAmount, "攻撃力", "攻撃力", "attack"),
    number(ok::kSeller, kDefence, id::kDefence, kMaxAmount, "防御力", "防御力", "defence"),
    moveAttribute(ok::kSeller),

    number(ok::kBuyer, kItemNumber, id::kItemNumber, kLastPartNumber, "アイテムの物体番号",
           "買うアイテムの物体番号", "item_bought"),
    number(ok::kBuyer, kGold, id::kGold, kMaxAmount, "金額", "買い取り金額", "price"),
    sound(ok::kBuyer),
    moveAttribute(ok::kBuyer),

    number(ok::kItem, kItemBoxPosition, id::kItemBoxPosition, kLastItemBoxPosition, "ボックスへの格納位置",
           "ｱｲﾃﾑﾎﾞｯｸｽへの格納位置", "item_box_position"),
    number(ok::kItem, kAttack, id::kAttack, kMaxAmount, "攻撃力", "攻撃力", "attack"),
    number(ok::kItem, kDefence, id::kDefence, kMaxAmount, "防御力", "防御力", "defence"),
    sound(ok::kItem),
    moveAttribute(ok::kItem),
    list(ok::kItem, kListValue, id::kUseAttributeList, ListName::UseAttribute, kLastListEntry, "使用属性",
         "使用属性", "use_attribute"),

    list(ok::kDoor, kListValue, id::kDoorTypeList, ListName::DoorType, kLastListEntry, "属性", "扉の種類",
         "door_type"),
    number(ok::kDoor, kItemNumber, id::kItemNumber, kLastPartNumber, "アイテムの物体番号",
           "対応するｱｲﾃﾑ(鍵)の物体番号", "key_item"),
    sound(ok::kDoor),
    moveAttribute(ok::kDoor),
    list(ok::kDoor, kDoorPassability, id::kPassabilityList, ListName::Passability, kLastPassability, "通行区分",
         "通行区分", "passability"),

    amount(ok::kStatusChange, kLife, id::kLife, "生命力", "生命力", "life"),
    amount(ok::kStatusChange, kAttack, id::kAttack, "攻撃力", "攻撃力", "attack"),
    amount(ok::kStatusChange, kDefence, id::kDefence, "防御力", "防御力", "defence"),
    amount(ok::kStatusChange, kGold, id::kGold, "所持金", "所持金", "gold"),
    sound(ok::kStatusChange),
    moveAttribute(ok::kStatusChange),

    number(ok::kScoreDisplay, kLife, id::kLife, kMaxAmount, "生命力", "生命力×", "life_factor"),
    number(ok::kScoreDisplay, kAttack, id::kAttack, kMaxAmount, "攻撃力", "攻撃力×", "attack_factor"),
    number(ok::kScoreDisplay, kDefence, id::kDefence, kMaxAmount, "防御力", "防御力×", "defence_factor"),
    number(ok::kScoreDisplay, kGold, id::kGold, kMaxAmount, "所持金", "所持金×", "gold_factor"),
    sound(ok::kScoreDisplay),

    number(ok::kMonster, kLife, id::kLife, kMaxMonsterValue, "生命力", "生命力", "life"),
    number(ok::kMonster, kAttack, id::kAttack, kMaxMonsterValue, "攻撃力", "攻撃力", "attack"),
    number(ok::kMonster, kDefence, id::kDefence, kMaxMonsterValue, "防御力", "防御力", "defence"),
    number(ok::kMonster, kGold, id::kGold, kMaxAmount, "所持金", "所持金", "gold"),
    number(ok::kMonster, kItemNumber, id::kItemNumber, kLastPartNumber, "アイテムの物体番号",
           "ﾓﾝｽﾀｰ所持ｱｲﾃﾑの物体番号", "item_carried"),
    sound(ok::kMonster),
    moveAttribute(ok::kMonster),

    choice(0), choice(1), choice(2), choice(3), choice(4),
    choice(5), choice(6), choice(7), choice(8), choice(9),

    sound(ok::kTwoWayChoice),
    moveAttribute(ok::kTwoWayChoice),

    coordinate(ok::kJumpGate, kDestinationX, id::kDestinationX, "Ｘ座標", "ｼﾞｬﾝﾌﾟ先 X座標", "destination_x"),
    coordinate(ok::kJumpGate, kDestinationY, id::kDestinationY, "Ｙ座標", "ｼﾞｬﾝﾌﾟ先 Y座標", "destination_y"),
    sound(ok::kJumpGate),
};

// Background rows reuse the object slot and field ids. Wall and URL gate kinds have no rows, so
// fieldRows gives them an empty span.
constexpr std::array kBackgroundFields{
    number(bk::kRoad, kWaitingTime, id::kWaitingTime, kMaxWaitingTime, "待ち時間", "待ち時間", "waiting_time"),
    sound(bk::kRoad),
    number(bk::kRoad, kItemNumber, id::kItemNumber, kLastPartNumber, "反応するアイテム番号",
           "反応するアイテム番号", "reacts_to_item"),

    coordinate(bk::kJumpGate, kDestinationX, id::kDestinationX, "Ｘ座標", "ｼﾞｬﾝﾌﾟ先 X座標", "destination_x"),
    coordinate(bk::kJumpGate, kDestinationY, id::kDestinationY, "Ｙ座標", "ｼﾞｬﾝﾌﾟ先 Y座標", "destination_y"),
    sound(bk::kJumpGate),

    number(bk::kItemBranch, kItemNumber, id::kItemNumber, kLastPartNumber, "判定するアイテム番号",
           "判定するアイテム番号", "tested_item"),
    sound(bk::kItemBranch),
};

}  // namespace

std::span<const FieldRow> fieldRows(PartFamily family, int kind) {
    // The two arrays have different lengths and so different types. The object side is wrapped in
    // an explicit span so both branches of the conditional agree.
    std::span<const FieldRow> table =
        family == PartFamily::Object ? std::span<const FieldRow>(kObjectFields) : kBackgroundFields;
    auto isKind = [kind](const FieldRow& row) { return row.kind == kind; };
    // Finds the first row of the kind. For a kind with no rows, first is end.
    auto first = std::find_if(table.begin(), table.end(), isKind);
    // The run ends at the first row of another kind. This only gathers every row of the kind
    // because a kind's rows are contiguous. When first is already end, last is end too.
    auto last = std::find_if_not(first, table.end(), isKind);
    // For example, kItemBranch yields the final two background rows, and an unassigned code yields
    // an empty span.
    return {first, last};
}

}  // namespace zeb::parts
