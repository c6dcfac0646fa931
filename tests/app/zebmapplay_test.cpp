// zebmap play: the log and the final state, the JSON form, and the usage errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "document/mapfile.h"
#include "document/mapsession.h"
#include "parts/fields.h"
#include "support/smallworld.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"

namespace zeb {
namespace {

using test::zebmap;
namespace ps = parts::partSlot;

// Each test gets its own temporary folder holding a map written by the editor's save, so zebmap
// play reads the bytes the editor writes; map holds that file's full path.
class ZebmapPlay : public ::testing::Test {
protected:
    // A world with the player starting at (2, 2), a monster o12 to the right and a two-way choice o9
    // below, saved through the editor's own save.
    void SetUp() override {
        test::SmallWorld s;
        s.w.playerStart = {2, 2};
        // 100 life and 10 attack for the player; the first test's expected life of 90 and gold of
        // 30 start from these numbers.
        s.w.initialStatus = {100, 10, 0, 0};
        PartRecord& monster = s.object(12, parts::objectKind::kMonster);
        // The comma operator sets all three slots in one statement; against 10 attack, 25 life
        // needs three strikes, the three turns the log expects.
        monster[ps::kLife] = 25, monster[ps::kAttack] = 5, monster[ps::kGold] = 30;
        // Rows come first: objectLayer[2][3] is x 3, y 2, one step right of the start, and [3][2]
        // below is x 2, y 3.
        s.w.objectLayer[2][3] = 12;
        s.object(9, parts::objectKind::kTwoWayChoice);
        s.w.objectLayer[3][2] = 9;
        setText(s.w.gifImageName, "chip.gif");

        QuietHost host;
        MapSession session(host);
        session.folder = folder.path();
        session.doc.world = std::move(s.world);
        setText(session.doc.mapFileName, "play.dat");
        // A fatal failure here stops each test before its body runs.
        ASSERT_TRUE(saveMapFile(session));
        map = (folder / "play.dat").string();
    }

    test::TempFolder folder;
    std::string map;
};

// R walks into the monster; the final state still shows x 2, y 2 after one step, so the fight
// leaves the player where they stood.
TEST_F(ZebmapPlay, PrintsTheLogThenTheFinalState) {
    const auto run = zebmap({"play", map, "--keys", "R"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "o12 モンスター: 3 ターンで勝利 (受けたダメージ 10, 所持金 +30)\n"
              "x: 2\ny: 2\nlife: 90\nattack: 10\ndefence: 0\ngold: 30\nbox: 0 0 0 0 0 0 0 0 0 0 0 0\n"
              "steps: 1\ngame_overs: 0\nwaiting: none\n");
}

TEST_F(ZebmapPlay, JsonHoldsExactlyTheStateKeys) {
    // Keys split by comma, newline or space: R fights, D steps onto the choice and N answers it,
    // so two steps and two events.
    const auto run = zebmap({"play", map, "--keys", "R,\nD N", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = nlohmann::json::parse(run.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) keys.push_back(key);
    // Sorting keeps the comparison free of the order the parsed object lists its keys in.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"attack", "box", "defence", "events", "game_overs", "gold", "life",
                                              "steps", "waiting", "x", "y"}));
    EXPECT_EQ(state["box"].size(), 12u);
    EXPECT_EQ(state["steps"], 2);
    EXPECT_EQ(state["waiting"], "none");
    ASSERT_EQ(state["events"].size(), 2u);
    // Event 0 is the battle, so the answer to the choice is event 1.
    const nlohmann::json& no = state["events"][1];
    EXPECT_EQ(no["kind"], "no");
    EXPECT_EQ(no["table"], "object");
    EXPECT_EQ(no["part"], 9);
    EXPECT_EQ(no["x"], 2);
    EXPECT_EQ(no["y"], 3);
    EXPECT_EQ(no["step"], 2);
}

TEST_F(ZebmapPlay, StartsFromTheGivenCellAndReadsAKeysFile) {
    // One line ends in LF and one in CRLF; both must be read as separators.
    test::writeBytes(folder / "keys.txt", {'U', '\n', 'L', '\r', '\n', 'L'});
    // From (1, 0) only the first L moves: U would leave the top row and the second L the left
    // edge, hence one step and cell (0, 0).
    const auto run = zebmap({"play", map, "--from", "1,0", "--keys-file", (folder / "keys.txt").string(), "--seed", "7"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("x: 0\ny: 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("steps: 1\n"), std::string::npos) << run.out;
}

// Usage errors end with status 1, unreadable files with status 2.
TEST_F(ZebmapPlay, RefusesWhatItCannotPlay) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"play", "PLAY_MAP", "--keys", "D R"}, 1, "zebmap: a question waits for Y or N at key 2\n"},
        {{"play", "PLAY_MAP", "--keys", "D I3"}, 1, "zebmap: a question waits for Y or N at key 2\n"},
        {{"play", "PLAY_MAP", "--keys", "Y"}, 1, "zebmap: no question waits for Y or N at key 1\n"},
        {{"play", "PLAY_MAP", "--keys", "R X"}, 1, "zebmap: --keys: key 2: 'X' is not a key"},
        {{"play", "PLAY_MAP", "--keys", "I13"}, 1, "zebmap: --keys: key 1: I takes a box place from 1 to 12"},
        {{"play", "PLAY_MAP", "--from", "1;2"}, 1, "zebmap: --from 1;2: give the cell as X,Y"},
        {{"play", "PLAY_MAP", "--from", "500,2"}, 1, "lies outside the"},
        {{"play", "PLAY_MAP", "--keys-file", "NO_KEYS"}, 2, "NO_KEYS: cannot be read: No such file or directory\n"},
        {{"play", "PLAY_MAP", "--keys-file", "/dev/zero"}, 2, "zebmap: /dev/zero: cannot be read: Not a regular file\n"},
        {{"play", "NO_MAP"}, 2, "zebmap: NO_MAP"},
    };
    // Each case is copied so its placeholders can become real paths without touching the const
    // table.
    for (Case c : cases) {
        for (std::string& a : c.args) {
            if (a == "PLAY_MAP") a = map;
            // Both names become paths in the empty temporary folder, so neither file exists.
            if (a == "NO_MAP" || a == "NO_KEYS") a = (folder / a).string();
        }
        const auto run = zebmap(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        std::string expected = c.err;
        if (expected.find("NO_MAP") != std::string::npos) expected = "zebmap: " + (folder / "NO_MAP").string();
        // A substring check, since some expected texts are fragments such as "lies outside the".
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace zeb
