// The system messages: where each field is kept, the BLANK rule, and the unsaved flag.
#include "settings/systemmessages.h"

#include <gtest/gtest.h>

#include "support/memoryfields.h"

namespace zeb {
namespace {

namespace id = systemMessagesId;

// The fields are filled from the world before each test, so untouched fields hold the world's own
// texts.
class SystemMessages : public ::testing::Test {
protected:
    SystemMessages() { fillSystemMessages(world(), fields); }
    World& world() { return *doc.world; }
    // Entries are stored as CP932; they are turned back into UTF-8 for comparison.
    std::string message(int entry) { return cp932::toUtf8(textOf(world().messages[static_cast<std::size_t>(entry)])); }
    std::string systemText(int entry) { return cp932::toUtf8(textOf(world().systemTexts[static_cast<std::size_t>(entry)])); }

    MapDocument doc;
    test::MemoryFields fields;
};

// Texts typed into message entries 5 to 9 that mention blank are stored as "BLANK". The system
// texts keep the same sentence as typed. "Blank" on its own stays as it was typed.
TEST_F(SystemMessages, BlankRuleCoversMessageEntriesFiveToNineOnly) {
    const std::string sentence = "Leave this blank please";
    fields.type(id::kLinkConfirmation, "xxBLANKyy");
    fields.type(id::kGoldTooLittle, sentence);
    fields.type(id::kItemNotHeld, "Blank");
    fields.type(id::kItemUseConfirmation, "ｂｌａｎｋ と ＢＬＡＮＫ");
    fields.type(id::kClickItemTaken, sentence);
    fields.type(id::kItemsFull, "持てません");
    fields.type(id::kSoundQuestion, "効果音を読み込みますか？");
    // The world's earlier text does not count; what the field holds replaces it.
    setText(world().messages[9], "from the file: blank");

    confirmSystemMessages(doc, fields);

    EXPECT_EQ(message(5), "BLANK");
    EXPECT_EQ(message(6), "BLANK");
    EXPECT_EQ(message(7), "Blank");
    EXPECT_EQ(message(8), "BLANK");
    EXPECT_EQ(message(9), "BLANK");
    EXPECT_EQ(systemText(0), sentence);
    EXPECT_EQ(systemText(1), "持てません");
    EXPECT_EQ(systemText(2), "効果音を読み込みますか？");
    EXPECT_TRUE(doc.unsavedChanges);
}

// The search steps over whole CP932 characters. Full-width capitals count as a mention, but
// full-width small letters do not.
TEST_F(SystemMessages, BlankIsFoundOnlyAsWholeCharacters) {
    // "ッ" is 0x83 0x62: a byte search would find "blank" starting at its trail byte.
    const std::string hidden = cp932::fromUtf8("ッlank");
    EXPECT_FALSE(mentionsBlank(hidden));
    EXPECT_TRUE(mentionsBlank(cp932::fromUtf8("「ＢＬＡＮＫ」")));
    EXPECT_FALSE(mentionsBlank(cp932::fromUtf8("ｂｌａｎｋ")));
}

TEST_F(SystemMessages, ConfirmingUnchangedTextsLeavesTheWorldSaved) {
    setText(world().systemTexts[1], cp932::fromUtf8("もう持てません"));
    // Filled again so that the field matches the world's new text and the confirm below changes
    // nothing.
    fillSystemMessages(world(), fields);
    confirmSystemMessages(doc, fields);
    EXPECT_FALSE(doc.unsavedChanges);

    fields.type(id::kItemsFull, "");
    confirmSystemMessages(doc, fields);
    EXPECT_TRUE(doc.unsavedChanges);
    EXPECT_EQ(systemText(1), "");
}

TEST_F(SystemMessages, LongTextsKeepAtMost1509Bytes) {
    // In CP932, "あ" takes two bytes, so 1508 + 2 = 1510 is over the 1509 limit. The character is
    // dropped whole rather than cut in half.
    fields.type(id::kLinkConfirmation, std::string(1508, 'a') + "あ");  // the last character would end at 1510
    confirmSystemMessages(doc, fields);
    EXPECT_EQ(message(5), std::string(1508, 'a'));
}

}  // namespace
}  // namespace zeb
