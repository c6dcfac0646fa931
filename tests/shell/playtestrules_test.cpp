// Where a playtest starts, which cells its view shows, and the keys it records.
#include "shell/playtestrules.h"

#include <gtest/gtest.h>

#include "play/playkeys.h"

namespace zeb {
namespace {

TEST(PlaytestRules, ViewOriginKeepsThePlayerCentredButInsideTheMap) {
    struct Case {
        int player, mapSize, origin;
    } cases[] = {
        {50, 100, 45},  // centred
        {0, 100, 0},    {4, 100, 0},     // at the left or top edge the view rests on it
        {99, 100, 89},  {95, 100, 89},   // at the far edge
        {10, 11, 0},    {3, 8, 0},       // a map as narrow as the view, or narrower
    };
    for (const Case& c : cases)
        EXPECT_EQ(playViewOrigin(c.player, c.mapSize), c.origin) << c.player << " on " << c.mapSize;
}

TEST(PlaytestRules, StartIsThePointersCellElseTheViewCentreOnTheMap) {
    EditorState state;
    state.viewColumn = 100;
    state.viewRow = 200;
    EXPECT_EQ(playtestStartCell(state, 501, ViewCell{2, 9}).x, 102);
    EXPECT_EQ(playtestStartCell(state, 501, ViewCell{2, 9}).y, 209);
    EXPECT_EQ(playtestStartCell(state, 501, std::nullopt).x, 105);
    EXPECT_EQ(playtestStartCell(state, 501, std::nullopt).y, 205);
    // A view left beyond a smaller map starts on the map's last cell.
    EXPECT_EQ(playtestStartCell(state, 101, std::nullopt).x, 100);
    EXPECT_EQ(playtestStartCell(state, 101, std::nullopt).y, 100);
}

TEST(PlaytestRules, KeyRecordReadsBackAsTheKeysPlayed) {
    PlayKeyRecord record;
    EXPECT_TRUE(record.empty());
    for (int i = 0; i < 10; ++i) {
        record.step("UDLR"[i % 4]);
        record.answer(i % 2 == 0);
    }
    record.useItem(12);
    const std::string& text = record.text();
    EXPECT_EQ(text.substr(0, 8), "U Y D N ");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);  // twenty keys a line
    EXPECT_EQ(text.substr(text.size() - 5), "\nI12\n");
    const play::ParsedKeys parsed = play::parsePlayKeys(text);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.keys.size(), 21u);
    EXPECT_EQ(parsed.keys[0].letter, 'U');
    EXPECT_EQ(parsed.keys[1].letter, 'Y');
    EXPECT_EQ(parsed.keys[20].letter, 'I');
    EXPECT_EQ(parsed.keys[20].place, 12);
    record.clear();
    EXPECT_EQ(record.text(), "");
}

}  // namespace
}  // namespace zeb
