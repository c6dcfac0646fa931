// Part editors without windows: fill, apply with its refusals, kind change, 取り消し, titles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/cp932.h"
#include "parts/editortexts.h"
#include "parts/editortitle.h"
#include "parts/fields.h"
#include "parts/partapply.h"
#include "parts/parteditorsession.h"
#include "parts/partfill.h"
#include "document/messagetable.h"
#include "parts/parttable.h"
#include "support/memoryfields.h"
#include "support/shellhost.h"

namespace zeb::parts {
namespace {

// The part number every editor test opens; titles below show it as "o12." for objects and "m12."
// for backgrounds.
constexpr int kPart = 12;
// Every warning that apply shows is expected under this caption, and shown() checks it on each
// message.
constexpr std::string_view kWarning = "警告！";
constexpr std::optional<std::string_view> kNoMessage = std::nullopt;

// Each test gets a fresh document, a host that keeps every shown message in host.messages for
// inspection, and dialog fields held in memory, which the fill and apply functions read and write
// in place of a window.
class PartEditorTest : public ::testing::Test {
protected:
    World& world() { return *doc.world; }
    // Returns a reference into the world's part table, so setting slots here changes exactly what
    // the editor functions read and write.
    PartRecord& record(PartFamily family = PartFamily::Object, int part = kPart) {
        return partTable(world(), family)[part];
    }
    // Writes the number and kind slots; the kind slot decides which dialog opens, and a kind with
    // no entry, such as 7, opens nothing.
    PartRecord& makePart(PartFamily family, int kind, int part = kPart) {
        record(family, part)[slot::kNumber] = part;
        record(family, part)[slot::kKind] = kind;
        return record(family, part);
    }
    // The dialog as it opens on the part, with one field retyped, then applied.
    void applyTyped(PartFamily family, int id, std::string_view utf8, int part = kPart) {
        // Fields are reset first so that texts and selections from an earlier case cannot leak in,
        // and host messages are cleared after filling so that shown() holds only this apply's
        // warnings.
        fields = {};
        fillPartEditor(world(), family, part, fields);
        fields.type(id, utf8);
        host.messages.clear();
        applyPartEditor(world(), family, part, fields, host);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const auto& m : host.messages) {
            EXPECT_EQ(m.caption, kWarning);
            texts.push_back(m.text);
        }
        return texts;
    }
    // Turns a case's optional message into the list of zero or one texts that shown() should
    // equal.
    std::vector<std::string> expected(std::optional<std::string_view> message) const {
        return message ? std::vector<std::string>{std::string(*message)} : std::vector<std::string>{};
    }

    MapDocument doc;
    test::ShellHost host;
    test::MemoryFields fields;
};

struct TypedCase {
    const char* typed;
    int stored;                                // the slot afterwards (it starts at kUnset)
    std::optional<std::string_view> message;   // the one warning, if any
};

// Written into the slot before each case; a refused text leaves it in place, so expecting kUnset
// afterwards proves that the apply wrote nothing.
constexpr int kUnset = 777;

// Status-change amounts accept -30000 to 30000. "-5" is stored as 30005 and "-30000" as 60000,
// -30001 draws the minimum message and 30001 the range message, and a stored 30005 fills back as
// "-5".
TEST_F(PartEditorTest, StatusChangeAmountsBiasNegativesAndRefuseBelowMinus30000) {
    const std::string lifeRange = text::rangeMessage(PartFamily::Object, "生命力", 30000);
    const std::string lifeMinimum = text::amountMinimumMessage("生命力");
    const TypedCase cases[] = {
        {"-5", 30005, kNoMessage},     {"0", 0, kNoMessage},
        {"-30000", 60000, kNoMessage}, {"30000", 30000, kNoMessage},
        {"-30001", kUnset, lifeMinimum}, {"30001", kUnset, lifeRange},
    };
    makePart(PartFamily::Object, objectKind::kStatusChange);
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        record()[partSlot::kLife] = kUnset;
        applyTyped(PartFamily::Object, fieldId::kLife, c.typed);
        EXPECT_EQ(record()[partSlot::kLife], c.stored);
        EXPECT_EQ(shown(), expected(c.message));
    }
    EXPECT_EQ(lifeMinimum, "「生命力」の数値範囲が規定値を超えています。\n -30000 以上を指定してください。");

    record()[partSlot::kLife] = 30005;
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    EXPECT_EQ(fields.utf8(fieldId::kLife), "-5");
}

TEST_F(PartEditorTest, SellerSellsOnlyItemsAndPartsWithoutRules) {
    // Part 7 is a status change and part 8 an item, so the seller's item number can point at a
    // part that is not an item and at one that is.
    makePart(PartFamily::Object, objectKind::kStatusChange, 7);
    makePart(PartFamily::Object, objectKind::kItem, 8);
    makePart(PartFamily::Object, objectKind::kSeller);
    // The item-number field accepts 0 to 3999; 4000 draws this range message rather than the
    // seller's own refusal.
    const std::string itemRange = text::rangeMessage(PartFamily::Object, "アイテムの物体番号", 3999);
    const TypedCase cases[] = {
        {"7", kUnset, text::kSellerNeedsAnItem},
        {"8", 8, kNoMessage},
        {"0", 0, kNoMessage},  // the eraser's record is empty: kind 0
        {"4000", kUnset, itemRange},  // outside 0-3999 the seller rule does not look
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        record()[partSlot::kItemNumber] = kUnset;
        applyTyped(PartFamily::Object, fieldId::kItemNumber, c.typed);
        EXPECT_EQ(record()[partSlot::kItemNumber], c.stored);
        EXPECT_EQ(shown(), expected(c.message));
    }
}

TEST_F(PartEditorTest, JumpDestinationIsRelativeWithASignAndAbsoluteWithout) {
    // A map of 501 cells makes 500 the largest absolute destination, so "501" and "600" are
    // refused as beyond the map, while "+101" and "-101" exceed the allowed offset of 100.
    world().mapSize = 501;
    const TypedCase cases[] = {
        {"+5", 10005, kNoMessage},  {"-5", 9995, kNoMessage},   {"5", 5, kNoMessage},
        {"+0", 10000, kNoMessage},  {"+100", 10100, kNoMessage}, {"-100", 9900, kNoMessage},
        {"500", 500, kNoMessage},   {" -5", 9995, kNoMessage},  // blanks before the sign do not make it absolute
        {"+101", kUnset, text::kCoordinateOffset}, {"-101", kUnset, text::kCoordinateOffset},
        {"600", kUnset, text::kCoordinateBeyondMap}, {"501", kUnset, text::kCoordinateBeyondMap},
    };
    // Both families follow the same destination rules, so the whole table runs once for each.
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        makePart(family, family == PartFamily::Object ? objectKind::kJumpGate : backgroundKind::kJumpGate);
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(c.typed);
            record(family)[partSlot::kDestinationY] = kUnset;
            applyTyped(family, fieldId::kDestinationY, c.typed);
            EXPECT_EQ(record(family)[partSlot::kDestinationY], c.stored);
            EXPECT_EQ(shown(), expected(c.message));
        }
    }
    // 9993 lies in the offset band around 10000, so it fills back as 9993 - 10000, shown as "-7".
    record(PartFamily::Background)[partSlot::kDestinationX] = 9993;
    fillPartEditor(world(), PartFamily::Background, kPart, fields);
    EXPECT_EQ(fields.utf8(fieldId::kDestinationX), "-7");
}

// The same 1001 in a waiting-time field draws differently worded range messages from the object
// editor and the background editor, and both refusals keep the stored 5.
TEST_F(PartEditorTest, RangeMessageIsWordedByTheEditor) {
    makePart(PartFamily::Object, objectKind::kMessage);
    makePart(PartFamily::Background, backgroundKind::kRoad);
    record(PartFamily::Object)[partSlot::kWaitingTime] = 5;
    record(PartFamily::Background)[partSlot::kWaitingTime] = 5;

    applyTyped(PartFamily::Object, fieldId::kWaitingTime, "1001");
    EXPECT_EQ(shown(), std::vector<std::string>{"「待ち時間」の数値範囲が規定値を超えています。\n 0以上 1000 以下を指定してください。"});
    applyTyped(PartFamily::Background, fieldId::kWaitingTime, "1001");
    EXPECT_EQ(shown(), std::vector<std::string>{"「待ち時間」の数値範囲が規定値を超えています。\n 0以上、1000以下を指定してください。"});
    EXPECT_EQ(record(PartFamily::Object)[partSlot::kWaitingTime], 5);
    EXPECT_EQ(record(PartFamily::Background)[partSlot::kWaitingTime], 5);
}

// One apply with several retyped fields. Life 60001 and defence -1 each draw one range message, in
// field order, and keep their old 0, while attack, gold, sound and the move-attribute selection
// are still stored. The monster's bound for life and defence is 60000.
TEST_F(PartEditorTest, EachFailingFieldWarnsOnceAndTheOthersAreStored) {
    makePart(PartFamily::Object, objectKind::kMonster);
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    fields.type(fieldId::kLife, "60001");
    fields.type(fieldId::kAttack, "250");
    fields.type(fieldId::kDefence, "-1");
    fields.type(fieldId::kGold, "99");
    fields.type(fieldId::kSound, "-3");  // the sound number takes any integer
    fields.selections[fieldId::kMoveAttributeList] = 2;
    applyPartEditor(world(), PartFamily::Object, kPart, fields, host);

    EXPECT_EQ(shown(), (std::vector<std::string>{text::rangeMessage(PartFamily::Object, "生命力", 60000),
                                                 text::rangeMessage(PartFamily::Object, "防御力", 60000)}));
    EXPECT_EQ(record()[partSlot::kLife], 0);
    EXPECT_EQ(record()[partSlot::kAttack], 250);
    EXPECT_EQ(record()[partSlot::kDefence], 0);
    EXPECT_EQ(record()[partSlot::kGold], 99);
    EXPECT_EQ(record()[partSlot::kSound], -3);
    EXPECT_EQ(record()[partSlot::kMoveAttribute], 2);
}

// Apply writes the part number into slot kNumber even after it was cleared to 0, and it stores the
// typed text as a message the record refers to; in this fresh world that message lands at index
// 10.
TEST_F(PartEditorTest, ApplyWritesSlotZeroAndStoresTheMessage) {
    PartRecord& r = makePart(PartFamily::Object, objectKind::kMessage);
    r[slot::kNumber] = 0;
    applyTyped(PartFamily::Object, fieldId::kMessage, "こんにちは");
    EXPECT_EQ(r[slot::kNumber], kPart);
    EXPECT_EQ(r[slot::kMessage], 10);
    EXPECT_EQ(cp932::toUtf8(messageText(world(), 10)), "こんにちは");

    applyTyped(PartFamily::Object, fieldId::kMessage, "");
    EXPECT_EQ(r[slot::kMessage], 0) << "an emptied text drops the reference";
}

// Typing without filling first, then applying to a part whose record is all zeros, keeps the
// record all zeros: the typed text is not stored.
TEST_F(PartEditorTest, UntouchedEmptyRecordStaysEmpty) {
    fields.type(fieldId::kMessage, "text");
    applyPartEditor(world(), PartFamily::Object, kPart, fields, host);
    EXPECT_EQ(record(), PartRecord{});
}

// Each case gives the text the message slot should hold, built from the URL and a target. It is
// normally the URL, CR LF, then the target. The first two targets are stored as EXPAND, "Expand"
// is kept as typed, and an empty target stores the URL alone with no line break.
TEST_F(PartEditorTest, UrlGateJoinsUrlAndTargetWithTheExpandRule) {
    const struct {
        const char* target;
        const char* stored;
    } cases[] = {
        {"open expand window", "http://zeb/\r\nEXPAND"},
        {"ＥＸＰＡＮＤ", "http://zeb/\r\nEXPAND"},
        {"Expand", "http://zeb/\r\nExpand"},  // the comparison keeps case
        {"_blank", "http://zeb/\r\n_blank"},
        {"", "http://zeb/"},
    };
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        makePart(family, family == PartFamily::Object ? objectKind::kUrlGate : backgroundKind::kUrlGate);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.target);
            fields = {};
            fields.type(fieldId::kUrl, "http://zeb/");
            fields.type(fieldId::kUrlTarget, c.target);
            applyPartEditor(world(), family, kPart, fields, host);
            EXPECT_EQ(cp932::toUtf8(messageText(world(), record(family)[slot::kMessage])), c.stored);
        }
    }
    // Fill splits the stored text at its first CR LF only: the URL field gets what comes before
    // it, and the target field gets everything after it, later line breaks included.
    fields = {};
    world().messages[10] = {};
    setText(world().messages[10], "http://a/\r\n_top\r\nrest");
    record(PartFamily::Object)[slot::kMessage] = 10;
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    EXPECT_EQ(fields.utf8(fieldId::kUrl), "http://a/");
    EXPECT_EQ(fields.utf8(fieldId::kUrlTarget), "_top\r\nrest") << "split at the first line break only";
}

// The door has list value 1, passability 1 and item 33. The list filled under id 1002 has 13
// entries, with the door selected at 4. The door-type and passability lists select entry 1, the
// untouched move attribute selects entry 0, and the item number fills as text.
TEST_F(PartEditorTest, FillShowsKindListListsAndNumbers) {
    PartRecord& door = makePart(PartFamily::Object, objectKind::kDoor);
    door[partSlot::kListValue] = 1;
    door[partSlot::kDoorPassability] = 1;
    door[partSlot::kItemNumber] = 33;
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    EXPECT_EQ(fields.lists[1002].size(), 13u);
    EXPECT_EQ(fields.selections[1002], 4);
    EXPECT_EQ(fields.selections[fieldId::kDoorTypeList], 1);
    EXPECT_EQ(fields.selections[fieldId::kPassabilityList], 1);
    EXPECT_EQ(fields.selections[fieldId::kMoveAttributeList], 0);
    EXPECT_EQ(fields.utf8(fieldId::kItemNumber), "33");

    // For a background item branch, the list under id 1027 has 5 entries; the last one is the
    // item-branch name, and it is the one selected.
    makePart(PartFamily::Background, backgroundKind::kItemBranch);
    fillPartEditor(world(), PartFamily::Background, kPart, fields);
    ASSERT_EQ(fields.lists[1027].size(), 5u);
    EXPECT_EQ(cp932::toUtf8(fields.lists[1027][4]), "アイテム分岐");
    EXPECT_EQ(fields.selections[1027], 4);
}

// A stored value with no list entry fills as selection -1, and applying with -1 leaves the slot as
// it was instead of writing a value.
TEST_F(PartEditorTest, ListWithoutSelectionKeepsItsValue) {
    PartRecord& normal = makePart(PartFamily::Object, objectKind::kNormal);
    normal[partSlot::kMoveAttribute] = 9;  // from a file: no entry in the list
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    EXPECT_EQ(fields.selections[fieldId::kMoveAttributeList], -1);
    applyPartEditor(world(), PartFamily::Object, kPart, fields, host);
    EXPECT_EQ(normal[partSlot::kMoveAttribute], 9);
}

// A monster's values, some beyond what a status change allows, go through open, a fill with the
// monster's dialog, a kind change and close. The record keeps every value the new dialog refuses
// or never shows, and discard later restores the record to its state before the first opening.
TEST_F(PartEditorTest, MonsterChangedIntoStatusChangeKeepsWhatFits) {
    PartRecord& r = makePart(PartFamily::Object, objectKind::kMonster);
    r[partSlot::kLife] = 40000;
    r[partSlot::kAttack] = 120;
    r[partSlot::kDefence] = 30;
    r[partSlot::kGold] = 500;
    r[partSlot::kItemNumber] = 44;
    r[partSlot::kSound] = 3;
    r[partSlot::kMoveAttribute] = 1;
    const PartRecord before = r;

    PartEditors editors;
    std::optional<EditorOpening> opened = editors.open(PartFamily::Object, world(), kPart, host);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->kind->editorDialog, 103);
    fillPartEditor(world(), PartFamily::Object, kPart, fields);  // the monster's dialog

    // close then applies the fields filled from the monster's dialog under the new kind, and it
    // returns true to ask for the dialog to reopen.
    ASSERT_TRUE(editors.changeKind(PartFamily::Object, world(), kPart, 5));
    EXPECT_TRUE(editors.close(PartFamily::Object, doc, kPart, fields, nullptr, host)) << "reopens";
    // Life 40000 exceeds the status change's bound of 30000, so it draws one range message and
    // keeps its old value.
    EXPECT_EQ(shown(), std::vector<std::string>{text::rangeMessage(PartFamily::Object, "生命力", 30000)});
    EXPECT_EQ(r[slot::kKind], objectKind::kStatusChange);
    EXPECT_EQ(r[partSlot::kLife], 40000);
    EXPECT_EQ(r[partSlot::kAttack], 120);
    EXPECT_EQ(r[partSlot::kDefence], 30);
    EXPECT_EQ(r[partSlot::kGold], 500);
    EXPECT_EQ(r[partSlot::kSound], 3);
    EXPECT_EQ(r[partSlot::kMoveAttribute], 1);
    EXPECT_EQ(r[partSlot::kItemNumber], 44) << "no status-change row touches it";
    EXPECT_TRUE(doc.unsavedChanges);

    // Part 99 is asked for, yet the pending reopen answers with part 12, now shown in the status
    // change's dialog and title.
    opened = editors.open(PartFamily::Object, world(), 99, host);
    ASSERT_TRUE(opened) << "a kind change reopens on the same part, whatever is selected";
    EXPECT_EQ(opened->part, kPart);
    EXPECT_EQ(opened->kind->editorDialog, 107);
    EXPECT_EQ(opened->title, "o12.  ステータス変化アイテムの編集");

    // discard followed by close returns false, so nothing reopens, and the record must equal its
    // state from before the first open, not from before the kind change; editors.cancel is left
    // false.
    editors.discard(PartFamily::Object, world(), kPart, host);
    EXPECT_FALSE(editors.close(PartFamily::Object, doc, kPart, fields, nullptr, host));
    EXPECT_EQ(r, before) << "取り消し goes back to the record from before the first opening";
    EXPECT_FALSE(editors.cancel);
}

// The door's dialog fields hold no selection for the item's use list, so the close stores that
// list as its first entry, 0, rather than keeping the door's 1. A list shown but left at -1 keeps
// its value instead. The move attribute, present in both dialogs, keeps 2.
TEST_F(PartEditorTest, DoorChangedIntoItemReadsTheListItsDialogLacksAsTheFirstEntry) {
    PartRecord& r = makePart(PartFamily::Object, objectKind::kDoor);
    r[partSlot::kListValue] = 1;        // the key stays with the player
    r[partSlot::kMoveAttribute] = 2;
    PartEditors editors;
    ASSERT_TRUE(editors.open(PartFamily::Object, world(), kPart, host));
    fillPartEditor(world(), PartFamily::Object, kPart, fields);  // the door's dialog: 1063, no 1064
    ASSERT_TRUE(editors.changeKind(PartFamily::Object, world(), kPart, 3));
    ASSERT_TRUE(editors.close(PartFamily::Object, doc, kPart, fields, nullptr, host));
    EXPECT_EQ(r[slot::kKind], objectKind::kItem);
    EXPECT_EQ(r[partSlot::kListValue], 0) << "use attribute: the door's dialog has no such list";
    EXPECT_EQ(r[partSlot::kMoveAttribute], 2) << "both dialogs have the move attribute";
}

// Text typed into the road's dialog before the kind change is stored with the wall, the number
// slots both kinds share keep their values, and reopening shows the wall's dialog and title.
TEST_F(PartEditorTest, RoadChangedIntoWallKeepsItsTextAndSlots) {
    PartRecord& r = makePart(PartFamily::Background, backgroundKind::kRoad);
    r[partSlot::kItemNumber] = 6;
    r[partSlot::kWaitingTime] = 40;
    PartEditors editors;
    ASSERT_TRUE(editors.open(PartFamily::Background, world(), kPart, host));
    fillPartEditor(world(), PartFamily::Background, kPart, fields);
    fields.type(fieldId::kMessage, "通れない");
    ASSERT_TRUE(editors.changeKind(PartFamily::Background, world(), kPart, 1));
    ASSERT_TRUE(editors.close(PartFamily::Background, doc, kPart, fields, nullptr, host));

    std::optional<EditorOpening> wall = editors.open(PartFamily::Background, world(), kPart, host);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->kind->editorDialog, 123);
    EXPECT_EQ(wall->title, "m12.  壁の編集");
    EXPECT_EQ(cp932::toUtf8(messageText(world(), r[slot::kMessage])), "通れない");
    EXPECT_EQ(r[partSlot::kItemNumber], 6);
    EXPECT_EQ(r[partSlot::kWaitingTime], 40);
}

// Filling and then applying without retyping must keep the item the message character reacts to,
// 21.
TEST_F(PartEditorTest, MessageCharacterKeepsTheItemItReactsTo) {
    PartRecord& r = makePart(PartFamily::Object, objectKind::kMessage);
    r[partSlot::kItemNumber] = 21;
    fillPartEditor(world(), PartFamily::Object, kPart, fields);
    applyPartEditor(world(), PartFamily::Object, kPart, fields, host);
    EXPECT_EQ(r[partSlot::kItemNumber], 21);
}

// Part 0 of either family is refused with that family's own notice, under a caption different from
// the warning one; a part whose kind has no entry opens nothing and shows nothing.
TEST_F(PartEditorTest, PartZeroAndUnknownKindsOpenNothing) {
    PartEditors editors;
    EXPECT_FALSE(editors.open(PartFamily::Object, world(), 0, host));
    EXPECT_FALSE(editors.open(PartFamily::Background, world(), 0, host));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], (test::ShownMessage{std::string(text::kObjectPartZero), "注意！"}));
    EXPECT_EQ(host.messages[1], (test::ShownMessage{std::string(text::kBackgroundPartZero), "注意！"}));

    makePart(PartFamily::Object, 7);
    EXPECT_FALSE(editors.open(PartFamily::Object, world(), kPart, host));
    EXPECT_EQ(host.messages.size(), 2u) << "an unknown kind opens silently nothing";
}

// A chip written straight into the record while the dialog is open, and a retyped waiting time,
// are both undone by discard. The chip returns to 0, the time stays 8, and the document is not
// marked unsaved.
TEST_F(PartEditorTest, CancelledCloseAppliesNothing) {
    PartRecord& r = makePart(PartFamily::Background, backgroundKind::kRoad);
    r[partSlot::kWaitingTime] = 8;
    PartEditors editors;
    ASSERT_TRUE(editors.open(PartFamily::Background, world(), kPart, host));
    fillPartEditor(world(), PartFamily::Background, kPart, fields);
    r[slot::kChipX] = 80;  // the CG choice window writes at once
    fields.type(fieldId::kWaitingTime, "9");
    editors.discard(PartFamily::Background, world(), kPart, host);
    editors.close(PartFamily::Background, doc, kPart, fields, nullptr, host);
    EXPECT_EQ(r[partSlot::kWaitingTime], 8);
    EXPECT_EQ(r[slot::kChipX], 0);
    EXPECT_FALSE(doc.unsavedChanges);
}

// In each case wouldChange must predict, without touching the revision, whether closing will
// change anything. close must then mark the document unsaved and advance its revision exactly when
// that prediction is true.
TEST_F(PartEditorTest, ClosingMarksTheWorldEditedOnlyWhenItChanged) {
    // The fields as opened; a retyped number; a retyped message; a chip the CG choice window wrote.
    struct Case { const char* what; int field; std::string_view typed; bool chip; bool edited; };
    const Case cases[] = {
        {"untouched", 0, "", false, false},
        {"number", fieldId::kItemNumber, "21", false, true},
        {"message", fieldId::kMessage, "new words", false, true},
        {"chip", 0, "", true, true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh document, since a close may leave the previous one edited.
        doc = MapDocument{};
        PartRecord& r = makePart(PartFamily::Object, objectKind::kSeller);
        std::string said = "old words";
        // The seller gets a stored message before opening, so the message case retypes text that
        // already exists.
        storeMessage(world(), r[slot::kMessage], said, host);
        PartEditors editors;
        ASSERT_TRUE(editors.open(PartFamily::Object, world(), kPart, host));
        fields = {};
        fillPartEditor(world(), PartFamily::Object, kPart, fields);
        if (c.field) fields.type(c.field, c.typed);
        if (c.chip) r[slot::kChipX] = 80;
        const std::uint64_t revision = doc.revision;
        EXPECT_EQ(editors.wouldChange(PartFamily::Object, world(), kPart, fields, nullptr), c.edited) << c.what;
        EXPECT_EQ(doc.revision, revision) << c.what << ": asking changes nothing";
        editors.close(PartFamily::Object, doc, kPart, fields, nullptr, host);
        EXPECT_EQ(bool(doc.unsavedChanges), c.edited) << c.what;
        EXPECT_EQ(doc.revision != revision, c.edited) << c.what;
    }
}

// A title is the family letter, the part number, a dot and two blanks, then the editor's title.
// partFromTitle reads the number back, at most four digits of it ("o12345" gives 1234), and gives
// 0 when there is none.
TEST(PartEditorTitle, CarriesThePartNumber) {
    EXPECT_EQ(titleWithPart(PartFamily::Object, 12, "扉の編集"), "o12.  扉の編集");
    EXPECT_EQ(titleWithPart(PartFamily::Background, 3999, "道の編集"), "m3999.  道の編集");
    const std::pair<const char*, int> titles[] = {
        {"o12.  扉の編集", 12}, {"m3999.  道の編集", 3999}, {"o7.  x.y", 7}, {"o12345.  x", 1234}, {"", 0}, {"o", 0},
    };
    for (auto [title, part] : titles) EXPECT_EQ(partFromTitle(title), part) << title;
    EXPECT_EQ(text::partNumberCaption(PartFamily::Object, 5), "物体番号：5");
    EXPECT_EQ(text::partNumberCaption(PartFamily::Background, 5), "背景番号：5");
}

}  // namespace
}  // namespace zeb::parts
