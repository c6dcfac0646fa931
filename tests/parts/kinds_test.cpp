// Kind lists: lookups between list rows and kind codes, unassigned codes, short names.
#include "parts/kinds.h"

#include <gtest/gtest.h>

#include <set>

namespace zeb::parts {
namespace {

// Both families are walked by the family-wide tests below; each family has its own kind list, and
// codes only need to be unique within one family.
constexpr PartFamily kFamilies[] = {PartFamily::Object, PartFamily::Background};

// For every row, the entry's row field must equal its index and kindCode must give a code. kindRow
// and findKind must then lead from that code back to the same row and to the very entry in the
// list, compared by address. The rows -1 and list.size(), just outside the list, give no code.
TEST(PartKinds, RowAndCodeLookupsRoundTrip) {
    for (PartFamily family : kFamilies) {
        std::span<const KindInfo> list = kinds(family);
        for (int row = 0; row < static_cast<int>(list.size()); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list[row].row, row);
            std::optional<int> code = kindCode(family, row);
            ASSERT_TRUE(code);
            EXPECT_EQ(kindRow(family, *code), row);
            EXPECT_EQ(findKind(family, *code), &list[row]);
        }
        EXPECT_FALSE(kindCode(family, -1));
        EXPECT_FALSE(kindCode(family, static_cast<int>(list.size())));
    }
}

TEST(PartKinds, UnassignedCodesHaveNoRowAndAnEmptyShortName) {
    struct Case {
        PartFamily family;
        int code;
    };
    // Codes the test expects to match no entry, the negative -1 included: each must give a null
    // entry, no row and an empty short name.
    const Case cases[] = {{PartFamily::Object, 7},  {PartFamily::Object, 10},     {PartFamily::Object, 12},
                          {PartFamily::Object, 13}, {PartFamily::Object, 19},     {PartFamily::Object, -1},
                          {PartFamily::Background, 3}, {PartFamily::Background, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(findKind(c.family, c.code), nullptr);
        EXPECT_FALSE(kindRow(c.family, c.code));
        EXPECT_EQ(shortKindName(c.family, c.code), "");
    }
}

TEST(PartKinds, ShortNameIsFollowedByItsFullWidthPadding) {
    EXPECT_EQ(shortKindName(PartFamily::Object, objectKind::kDoor), "扉\u3000\u3000\u3000\u3000\u3000");
    EXPECT_EQ(shortKindName(PartFamily::Object, objectKind::kStatusChange), "ｽﾃｰﾀｽ変化\u3000");
    EXPECT_EQ(shortKindName(PartFamily::Background, backgroundKind::kItemBranch), "ｱｲﾃﾑ分岐\u3000\u3000");
}

// A duplicated code would hide a kind from lookups; a duplicated dialog would open the wrong editor.
TEST(PartKinds, CodesAndEditorDialogsAreUnique) {
    // Dialog ids are gathered across both families, so no two kinds anywhere may share an editor
    // dialog, while codes are collected afresh for each family.
    std::set<int> dialogs;
    for (PartFamily family : kFamilies) {
        std::set<int> codes;
        for (const KindInfo& kind : kinds(family)) {
            EXPECT_TRUE(codes.insert(kind.code).second) << kind.code;
            EXPECT_TRUE(dialogs.insert(kind.editorDialog).second) << kind.editorDialog;
        }
    }
}

}  // namespace
}  // namespace zeb::parts
