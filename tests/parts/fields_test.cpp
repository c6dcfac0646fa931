// Field tables: apply order of a kind's rows and the consistency the editors rely on.
#include "parts/fields.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zeb::parts {
namespace {

// Collects each row's slot in table order, which is the order the rows are applied.
std::vector<int> slotsOf(PartFamily family, int kind) {
    std::vector<int> slots;
    for (const FieldRow& row : fieldRows(family, kind)) slots.push_back(row.slot);
    return slots;
}

TEST(PartFields, RowsComeInApplyOrder) {
    // Apply order is not slot order: the seller kind starts at slot 14 and ends at 16.
    EXPECT_EQ(slotsOf(PartFamily::Object, objectKind::kSeller), (std::vector<int>{14, 13, 19, 10, 11, 12, 16}));
    EXPECT_EQ(slotsOf(PartFamily::Background, backgroundKind::kRoad), (std::vector<int>{15, 19, 14}));
}

TEST(PartFields, MessageCharacterReactsToAnItemBetweenMoveAttributeAndWaitingTime) {
    EXPECT_EQ(slotsOf(PartFamily::Object, objectKind::kMessage), (std::vector<int>{19, 16, 14, 15}));
    // Index 2 is the third row, slot 14, which falls between slots 16 and 15 in the expected order
    // above.
    const FieldRow& item = fieldRows(PartFamily::Object, objectKind::kMessage)[2];
    EXPECT_EQ(item.fieldId, fieldId::kItemNumber);
    EXPECT_EQ(item.bound, kLastPartNumber);
    EXPECT_EQ(item.messageName, "反応するアイテム番号");
}

TEST(PartFields, RandomChoiceHasTenPartNumberFields) {
    std::span<const FieldRow> rows = fieldRows(PartFamily::Object, objectKind::kRandomChoice);
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // The ten rows take slots 10 to 19 and field ids 1066 to 1075, one to one.
        EXPECT_EQ(rows[i].slot, 10 + i);
        EXPECT_EQ(rows[i].fieldId, 1066 + i);
        EXPECT_EQ(rows[i].form, FieldForm::Number);
    }
}

TEST(PartFields, KindsWithoutFieldsGiveNoRows) {
    EXPECT_TRUE(fieldRows(PartFamily::Object, objectKind::kUrlGate).empty());
    // An out-of-range kind such as 7 or -1 gives an empty span rather than failing.
    EXPECT_TRUE(fieldRows(PartFamily::Object, 7).empty());
    EXPECT_TRUE(fieldRows(PartFamily::Object, -1).empty());
    EXPECT_TRUE(fieldRows(PartFamily::Background, backgroundKind::kWall).empty());
    EXPECT_TRUE(fieldRows(PartFamily::Background, backgroundKind::kUrlGate).empty());
}

// What the fill and apply take for granted of every row.
TEST(PartFields, RowsAreConsistentWithTheirForm) {
    // Kinds 0 to 19 are scanned in both families. Any kind with rows must also be known to
    // findKind.
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        for (int kind = 0; kind < 20; ++kind) {
            std::span<const FieldRow> rows = fieldRows(family, kind);
            if (!rows.empty()) {
                EXPECT_NE(findKind(family, kind), nullptr) << kind;
            }
            std::set<int> slots, ids;
            for (const FieldRow& row : rows) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " slot " << row.slot);
                EXPECT_EQ(row.kind, kind);
                // insert returns false for a repeat, so no slot and no field id may appear twice
                // within a kind.
                EXPECT_TRUE(slots.insert(row.slot).second);
                EXPECT_TRUE(ids.insert(row.fieldId).second);
                EXPECT_GE(row.slot, 4);
                EXPECT_LE(row.slot, 19);
                EXPECT_FALSE(row.label.empty());
                // A row with a bound must also name itself for messages.
                EXPECT_TRUE(!row.bound || !row.messageName.empty());
                // Coordinates must have no bound, signed amounts must have one, and a list must
                // have texts to show.
                switch (row.form) {
                    case FieldForm::Coordinate: EXPECT_FALSE(row.bound); break;
                    case FieldForm::SignedAmount: EXPECT_TRUE(row.bound); break;
                    case FieldForm::List: EXPECT_FALSE(listTexts(row.list).empty()); break;
                    case FieldForm::Number: break;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zeb::parts
