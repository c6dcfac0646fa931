// The basic settings: validation order, the PIN rules, the GIF rule and the enlarge buttons.
#include "settings/basicsettings.h"

#include <gtest/gtest.h>

#include "settings/pinrules.h"
#include "settings/settingstexts.h"
#include "support/memoryfields.h"
#include "support/shellhost.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

namespace id = basicSettingsId;
using test::MemoryFields;

// Fixture holding a fresh session on a recording shell host; each test starts with the dialog
// already filled from that session's world and a GIF name typed in.
class BasicSettings : public ::testing::Test {
protected:
    BasicSettings() {
        // The last argument chooses GIF mode; as the fill test below shows, that hides the BMP
        // picker.
        fillBasicSettings(session.doc, fields, folder.path(), true);
        // A GIF name is typed because an empty one keeps the dialog open and stores no image
        // setting, which would change what confirm() does in tests that are not about images.
        fields.type(id::kGifImage, "chips.gif");
    }
    // Counts the calls to the close callback, so a test can tell Closed from KeptOpen by whether
    // closes moved.
    SettingsOutcome confirm() {
        return confirmBasicSettings(session, fields, [this] { ++closes; });
    }
    World& world() { return *session.doc.world; }

    test::ShellHost host;
    // Built from the host, so the session's messages, image loads and scroll limits are recorded
    // by the host.
    MapSession session{host};
    // Its folder is the one passed to the fill, which lists the picture files found there.
    test::TempFolder folder;
    MemoryFields fields;
    int closes = 0;
};

// Rejected numbers do not stop the confirm: every bad field gives its own warning in field order,
// keeps its old value, and the dialog still closes.
TEST_F(BasicSettings, EveryBadNumberWarnsInFieldOrderAndKeepsItsOldValue) {
    world().initialStatus.life = 50;
    world().playerStart.x = 7;
    for (int control : {id::kLifeLimit, id::kInitialLife, id::kInitialAttack, id::kInitialDefence, id::kInitialGold,
                        id::kStartX, id::kStartY, id::kGameOverX, id::kGameOverY})
        fields.type(control, "99999999999999");  // beyond 32 bits: clamped, then out of range
    // Typing again replaces the earlier text for this control. "-1" is below the range, so the
    // life warning still comes in its place in the order.
    fields.type(id::kInitialLife, "-1");
    // 500 is a valid cell, so this field stores its value and gives no warning, which leaves eight
    // messages for nine fields.
    fields.type(id::kGameOverY, "500");

    EXPECT_EQ(confirm(), SettingsOutcome::Closed);

    EXPECT_EQ(host.messageTexts(),
              (std::vector<std::string>{std::string(text::kLifeLimitRange), std::string(text::kLifeRange),
                                        std::string(text::kAttackRange), std::string(text::kDefenceRange),
                                        std::string(text::kGoldRange), std::string(text::kStartXRange),
                                        std::string(text::kStartYRange), std::string(text::kGameOverXRange)}));
    for (const auto& m : host.messages) EXPECT_EQ(m.caption, text::kWarning);
    EXPECT_EQ(world().initialStatus.life, 50);
    EXPECT_EQ(world().playerStart.x, 7);
    EXPECT_EQ(world().gameOver.y, 500);  // the last cell of a 501 map
    // The document counts as changed even though most numbers were refused, because the confirm
    // closed the dialog.
    EXPECT_TRUE(session.doc.unsavedChanges);
}

// The text is read as its leading integer. Text with no digits reads as 0 without a warning, 10000
// is the highest life accepted, and leading spaces, a plus sign and trailing letters are allowed.
TEST_F(BasicSettings, NumbersReadAsLeadingIntegers) {
    struct Case { const char* typed; std::int32_t stored; bool warns; };
    const Case cases[] = {{"10000", 10000, false}, {"10001", 0, true}, {"abc", 0, false}, {"", 0, false},
                          {"  +12ab", 12, false}, {"-1", 0, true}};
    for (const Case& c : cases) {
        // Reset before each case so that a refused value shows as 0, the old value that was kept,
        // rather than a value left over from the case before.
        world().initialStatus.life = 0;
        // Cleared so that the warns check sees only this case's messages.
        host.messages.clear();
        fields.type(id::kInitialLife, c.typed);
        confirm();
        EXPECT_EQ(world().initialStatus.life, c.stored) << c.typed;
        EXPECT_EQ(!host.messages.empty(), c.warns) << c.typed;
    }
}

// On a 501-cell map, 500 is the last valid cell and is stored, while 501 gives the start Y
// warning.
TEST_F(BasicSettings, PositionMustLieOnTheMap) {
    fields.type(id::kStartX, "500");
    fields.type(id::kStartY, "501");
    confirm();
    EXPECT_EQ(world().playerStart.x, 500);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{std::string(text::kStartYRange)});
}

// An empty GIF name is the one error that keeps the dialog open. The other fields are still
// stored, but the image is not reloaded and the document is not marked changed.
TEST_F(BasicSettings, EmptyGifNameKeepsTheDialogOpenWithTheOtherFieldsStored) {
    fields.type(id::kGifImage, "");
    fields.type(id::kInitialGold, "300");
    fields.type(id::kWorldName, "竜の島");

    EXPECT_EQ(confirm(), SettingsOutcome::KeptOpen);

    EXPECT_EQ(closes, 0);
    EXPECT_EQ(world().initialStatus.gold, 300);
    // The world name is stored in CP932 and turned back into UTF-8 here to compare it with what
    // was typed.
    EXPECT_EQ(cp932::toUtf8(textOf(world().worldName)), "竜の島");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, text::kNoGifName);
    // This message is owned by the active dialog, unlike the range warnings, so it appears over
    // the dialog that stays open.
    EXPECT_EQ(host.owners[0], Owner::ActiveDialog);
    EXPECT_EQ(host.imageLoads, 0);
    EXPECT_FALSE(session.doc.unsavedChanges);
}

// A confirm reloads the image set only when the name of the picture in use changes. In GIF mode
// that is the GIF name; once the image was loaded from the BMP copy, it is the BMP name.
TEST_F(BasicSettings, ImageSetReloadsOnlyWhenThePictureThatMattersChanged) {
    host.imageInUse = "chips.gif";
    confirm();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(host.imageLoads, 0);
    EXPECT_TRUE(session.doc.unsavedChanges);

    fields.type(id::kGifImage, "other.gif");
    confirm();
    EXPECT_EQ(host.imageLoads, 1);

    // Loaded from the BMP copy: the BMP name decides.
    host.gif = false;
    host.imageInUse = "chips.bmp";
    fields.type(id::kBmpImage, "chips.bmp");
    fields.type(id::kGifImage, "changed.gif");
    confirm();
    // The GIF name changed but the BMP name still matches the image in use, so the load count
    // stays at 1.
    EXPECT_EQ(host.imageLoads, 1);
}

// The fill shows the world's values and lists picture files by extension regardless of case,
// sorted by name. Other files and folders named like pictures are left out.
TEST_F(BasicSettings, FillShowsTheWorldAndListsThePictureFiles) {
    for (const char* name : {"b.GIF", "a.gif", "chips.bmp", "notes.txt"}) test::writeBytes(folder / name, {});
    // A folder ending in .gif must not be listed.
    std::filesystem::create_directory(folder / "dir.gif");
    world().lifeLimit = 900;
    world().mapSize = 151;
    session.doc.objectCapacity = 350;
    setText(world().gifImageName, "a.gif");
    MemoryFields shown;

    fillBasicSettings(session.doc, shown, folder.path(), true);

    EXPECT_EQ(shown.utf8(id::kLifeLimit), "900");
    EXPECT_EQ(shown.utf8(id::kMapSize), "151×151");
    EXPECT_EQ(shown.utf8(id::kObjectCapacity), "350");
    // This capacity is never set here, so 200 is what a fresh document starts with.
    EXPECT_EQ(shown.utf8(id::kBackgroundCapacity), "200");
    EXPECT_EQ(shown.lists[id::kGifImage], (std::vector<std::string>{"a.gif", "b.GIF"}));
    EXPECT_EQ(shown.lists[id::kBmpImage], std::vector<std::string>{"chips.bmp"});
    EXPECT_EQ(shown.utf8(id::kGifImage), "a.gif");
    EXPECT_EQ(shown.hidden, (std::set<int>{id::kBmpImage, id::kBmpImageLabel}));

    MemoryFields bmpMode;
    // With false (BMP mode) both pickers stay visible.
    fillBasicSettings(session.doc, bmpMode, folder.path(), false);
    EXPECT_TRUE(bmpMode.hidden.empty());
}

// Repeated enlarging stops at a 1001 map and a capacity of 4000, and the scroll limits follow the
// new sizes.
TEST_F(BasicSettings, EnlargingStopsAtTheLimits) {
    for (int i = 0; i < 11; ++i) enlargeMapSize(session, fields);
    EXPECT_EQ(world().mapSize, 1001);
    EXPECT_EQ(fields.utf8(id::kMapSize), "1001×1001");
    // 990 is 1001 minus the 11 cells of a view: the last origin at which a view still fits on the
    // map.
    EXPECT_EQ(host.mapScrollMaximum, 990);

    addObjectParts(session, fields);
    EXPECT_EQ(session.doc.objectCapacity, 250);
    EXPECT_EQ(host.paletteScrollMaximum[PartFamily::Object], 22);
    for (int i = 0; i < 100; ++i) addBackgroundParts(session, fields);
    EXPECT_EQ(session.doc.backgroundCapacity, 4000);
    EXPECT_EQ(fields.utf8(id::kBackgroundCapacity), "4000");
    EXPECT_EQ(host.paletteScrollMaximum[PartFamily::Background], 397);
}

// One typed PIN, the text it must leave stored, and the one message expected.
struct PinCase {
    const char* typed;
    const char* stored;
    std::string_view message;  // empty: none
};

// The rules are checked in order and the first one that matches decides. For example, "0123" is
// refused for its leading zero before its value of 123 could bring the short-PIN advice. A refused
// entry clears the PIN, while an accepted one stores its leading integer.
TEST(PinRules, FirstMatchingRuleDecides) {
    const PinCase cases[] = {
        {"", "", {}},
        {"0", "", text::kPinNotPositive},
        {"abc", "", text::kPinNotPositive},
        {"-5", "", text::kPinNotPositive},
        {"1000000", "", text::kPinTooLong},
        {"0123", "", text::kPinLeadingZero},
        {"9999", "", text::kPinReserved},
        {"999999", "999999", {}},
        {"1000", "1000", {}},
        {"123", "123", text::kPinShortAdvice},
        {" 12ab", "12", text::kPinShortAdvice},
        {"+7", "7", text::kPinShortAdvice},
    };
    for (const PinCase& c : cases) {
        test::ShellHost host;
        NameText pin{};
        // Every case starts from a stored PIN, so a refusal shows up as the text being cleared.
        setText(pin, "4321");
        applyPinRules(pin, c.typed, host);
        EXPECT_EQ(textOf(pin), c.stored) << c.typed;
        if (c.message.empty()) {
            EXPECT_TRUE(host.messages.empty()) << c.typed;
        } else {
            ASSERT_EQ(host.messages.size(), 1u) << c.typed;
            EXPECT_EQ(host.messages[0].text, c.message);
            // The short-PIN advice is only a recommendation and the PIN is kept; every other
            // message is a warning.
            EXPECT_EQ(host.messages[0].caption, c.message == text::kPinShortAdvice ? text::kRecommendation : text::kWarning);
        }
    }
}

}  // namespace
}  // namespace zeb
