// storeMessage: numbering, replacing, dropping and the two limits.
#include <gtest/gtest.h>

#include <memory>

#include "document/messagetable.h"
#include "support/recordinghost.h"

namespace zeb {
namespace {

// The World is allocated on the heap and reset before each test, so every message slot starts at 0
// and every text starts empty.
class StoreMessageTest : public ::testing::Test {
protected:
    StoreMessageTest() : world(std::make_unique<World>()) { world->reset(); }

    // Returns a reference into the object record, so storeMessage writes the chosen number
    // straight into the world.
    std::int32_t& slot5(int object) { return world->objectParts[object][slot::kMessage]; }
    // The text is passed by value because storeMessage may shorten it in place, as the length test
    // checks.
    void store(int object, std::string text) { storeMessage(*world, slot5(object), text, host); }

    std::unique_ptr<World> world;
    test::RecordingHost host;
};

TEST_F(StoreMessageTest, HandsOutTheLowestFreeNumberFromTen) {
    store(1, "first");
    EXPECT_EQ(slot5(1), 10);
    EXPECT_EQ(textOf(world->messages[10]), "first");
    // Any record holding a number takes it out of use, even a background record nothing refers to.
    // 11 is therefore skipped and the second text gets 12.
    world->backgroundParts[3999][slot::kMessage] = 11;  // taken by a background record, even unused
    store(2, "second");
    EXPECT_EQ(slot5(2), 12);
    // A record that already has a number keeps it; only the text changes.
    store(1, "replaced");
    EXPECT_EQ(slot5(1), 10);
    EXPECT_EQ(textOf(world->messages[10]), "replaced");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StoreMessageTest, EmptiedTextDropsTheNumberButKeepsTheEntry) {
    store(1, "old");
    // An empty text sets the slot back to 0 but leaves the old text in the table. A later store
    // then reuses number 10 and overwrites it.
    store(1, "");
    EXPECT_EQ(slot5(1), 0);
    EXPECT_EQ(textOf(world->messages[10]), "old");
    store(2, "new");
    EXPECT_EQ(slot5(2), 10) << "the old number is free again and its text is overwritten";
    EXPECT_EQ(textOf(world->messages[10]), "new");
}

// The cut keeps whole characters. A two-byte character that would end past byte 1499 is dropped,
// so 1498 plain bytes plus it give 1498.
TEST_F(StoreMessageTest, LongTextsAreCutToWholeCharactersWithin1499Bytes) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t kept;
    } cases[] = {
        {"1498 bytes", std::string(1498, 'a'), 1498},
        {"exactly 1499 bytes: a message, nothing lost", std::string(1499, 'a'), 1499},
        {"1500 bytes", std::string(1500, 'a'), 1499},
        {"a two-byte character across byte 1499", std::string(1498, 'a') + "\x82\xA0", 1498},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        std::string text = c.text;
        storeMessage(*world, slot5(1), text, host);
        EXPECT_EQ(text.size(), c.kept) << c.name;
        EXPECT_EQ(textOf(world->messages[slot5(1)]).size(), c.kept) << c.name;
        // The warning appears from 1499 bytes up, even when all 1499 are kept.
        bool warned = c.text.size() >= 1499;
        EXPECT_EQ(host.messages.size(), warned ? 1u : 0u) << c.name;
        if (warned) {
            EXPECT_EQ(host.messages[0].text, "メッセージが最大文字数を超えています。\n1500バイトまでで入力してください。");
        }
    }
}

TEST_F(StoreMessageTest, FullTableRefusesANewTextAndTheSmallNumbersAreNeverUsed) {
    // Object records 10 to 3999 hold their own index, and background records 1000 to 1999 hold
    // 4000 to 4999. That leaves every number from 10 to 4999 taken.
    for (int n = 10; n < 4000; ++n) world->objectParts[n][slot::kMessage] = n;
    for (int n = 4000; n < 5000; ++n) world->backgroundParts[n - 3000][slot::kMessage] = n;
    store(1, "no room");
    EXPECT_EQ(slot5(1), 0);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "メッセージが最大数を超えています。\n仕様上これ以上のメッセージは作成できません。");
    // Numbers 1 to 9 are never handed out, so their texts stay empty even with the table full.
    for (int n = 1; n < 10; ++n) EXPECT_TRUE(isEmpty(world->messages[n]));
}

}  // namespace
}  // namespace zeb
