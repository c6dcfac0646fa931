// zebmap check, find, replace and convert --in-place: their lines, statuses and files.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "document/mapfile.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "support/oldmapfile.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "zebmapcommand.h"

namespace zeb {
namespace {

namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;

using test::CommandRun;
using test::zebmap;

// Fixture that builds worlds through the editor's own save and reads results back through its
// load, so every command is fed and judged by the same file code the editor uses; `folder` is a
// fresh temporary folder for each test.
class ZebmapWorldTest : public ::testing::Test {
protected:
    // A small sound world (a road, a key and its door, placed) with `edit` applied, saved by the
    // editor's own save as `name`. The map size a save computes for it is 101.
    std::string saveWorld(const std::string& name, const std::function<void(World&)>& edit = {},
                          const char* pin = "") {
        QuietHost host;
        auto session = std::make_unique<MapSession>(host);
        session->folder = folder.path();
        setText(session->doc.mapFileName, name);
        World& w = *session->doc.world;
        setText(w.gifImageName, "chip.gif");
        setText(w.mapPin, pin);
        // Writes the part's number into its own record along with its kind; a record left
        // untouched stays empty, and check reports a cell showing such a record as an error.
        auto make = [&w](PartFamily f, int n, int kind) -> PartRecord& {
            PartRecord& r = (f == PartFamily::Object ? w.objectParts : w.backgroundParts)[n];
            r[slot::kNumber] = n;
            r[slot::kKind] = kind;
            return r;
        };
        make(PartFamily::Background, 1, bk::kRoad);
        make(PartFamily::Object, 1, ok::kItem);
        // The door's item number names object part 1, the key, so the unedited world already holds
        // one reference for find and for replace --references.
        make(PartFamily::Object, 2, ok::kDoor)[parts::partSlot::kItemNumber] = 1;
        // Road on every cell of rows and columns 0..100 makes the highest used index 100, which is
        // why the save computes a map size of 101.
        for (int y = 0; y < 101; ++y)
            for (int x = 0; x < 101; ++x) w.backgroundLayer[y][x] = 1;
        // Layers are indexed [y][x], so these put the keys at x,y 5,5 and 7,5 and the door at 2,6,
        // the coordinates the command output later shows.
        w.objectLayer[5][5] = 1;
        w.objectLayer[5][7] = 1;
        w.objectLayer[6][2] = 2;
        // The edit runs after the base world is built, so a case can overwrite any part of it
        // before the save.
        if (edit) edit(w);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void; a failed save lets the test go on with the path.
        EXPECT_TRUE(saveMapFile(*session));
        return (folder / name).string();
    }

    // The world as the editor reads `path` back.
    std::unique_ptr<MapSession> readBack(const std::string& name) {
        // Loads `name` from the fixture folder into a fresh session and expects the result Loaded;
        // the session is returned so the caller can inspect its world.
        auto session = std::make_unique<MapSession>(host_);
        session->folder = folder.path();
        setText(session->doc.mapFileName, name);
        EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
        return session;
    }

    test::TempFolder folder;
    QuietHost host_;
};

TEST_F(ZebmapWorldTest, CheckPrintsOneLinePerFindingAndExits4OnErrors) {
    struct Case {
        const char* name;
        std::function<void(World&)> edit;
        int status;
        std::string out;
    };
    // The expected output of each case pins both the text and the order: cells, then settings,
    // then parts, then messages. Warnings alone exit 0, while any error exits 4.
    const Case cases[] = {
        {"sound", {}, 0, ""},
        {"warnings only", [](World& w) { setText(w.messages[30], "left over"); }, 0,
         "message 30: warning: no part names it\n"},
        {"errors and warnings",
         [](World& w) {
             // Part 7 was never made, so this cell shows an empty record.
             w.objectLayer[9][4] = 7;
             // The door, object part 2, now names itself as its item, and its kind is not an item
             // kind.
             w.objectParts[2][parts::partSlot::kItemNumber] = 2;
             // On a 101-cell map the indices run 0..100, so x 101 lies one past the edge.
             w.playerStart = {101, 0};
             setText(w.messages[30], "left over");
         },
         4,
         "4,9: error: shows object part 7, whose record is empty\n"
         "settings: error: the player start 101,0 is outside the 101-cell map\n"
         "object part 2: error: item number (slot 14) names object part 2, which is not an item (its kind is 扉)\n"
         "message 30: warning: no part names it\n"},
    };
    for (const Case& c : cases) {
        // Each case saves to its own file named after the case, so no case reads another's world.
        CommandRun run = zebmap({"check", saveWorld(std::string(c.name) + ".dat", c.edit)});
        EXPECT_EQ(run.status, c.status) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

TEST_F(ZebmapWorldTest, CheckJsonGivesEachFindingsPlace) {
    std::string map = saveWorld("j.dat", [](World& w) {
        w.objectLayer[9][4] = 7;
        w.objectParts[2][slot::kAppearing] = 1;
        w.objectParts[2][slot::kAppearing + 1] = 9997;  // -3 from column 2: off the map
        // A game-over point at y 200 lies outside the 101-cell map; its place is reported as the
        // game_over setting, not as a cell.
        w.gameOver = {0, 200};
    });
    CommandRun run = zebmap({"check", "--json", map});
    EXPECT_EQ(run.status, 4);
    nlohmann::json report = nlohmann::json::parse(run.out);
    // Three errors: the empty part on 4,9, the appearing offset that leaves the map, and the
    // game-over point.
    EXPECT_EQ(report["errors"], 3);
    EXPECT_EQ(report["warnings"], 0);
    const nlohmann::json& f = report["findings"];
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0]["code"], "empty-part-on-cell");
    EXPECT_EQ(f[0]["place"], nlohmann::json::parse(R"({"kind":"cell","layer":"object","x":4,"y":9,"part":7})"));
    EXPECT_EQ(f[1]["code"], "offset-leads-outside");
    EXPECT_EQ(f[1]["severity"], "error");
    // The appearing entry belongs to the door, which stands at 2,6, so the place gives the part
    // and slot together with the cell from which the offset is applied.
    EXPECT_EQ(f[1]["place"],
              nlohmann::json::parse(R"({"kind":"part","table":"object","part":2,"slot":21,"x":2,"y":6})"));
    EXPECT_EQ(f[1]["text"], "appearing entry 1 X (slot 21) -3 leads off the map from 2,6");
    EXPECT_EQ(f[2]["place"], nlohmann::json::parse(R"({"kind":"setting","setting":"game_over"})"));
}

TEST_F(ZebmapWorldTest, CheckAndFindReadTheMapAsTheOtherCommandsDo) {
    // PIN 2468 locks the saved map. Without --pin, check and find both refuse it with status 3,
    // and with the right PIN check reads it and exits 0. A missing file gives status 2 to check
    // and to replace alike.
    std::string locked = saveWorld("locked.dat", {}, "2468");
    EXPECT_EQ(zebmap({"check", locked}).status, 3);
    EXPECT_EQ(zebmap({"find", locked, "--object", "1"}).status, 3);
    EXPECT_EQ(zebmap({"check", locked, "--pin", "2468"}).status, 0);
    EXPECT_EQ(zebmap({"check", (folder / "missing.dat").string()}).status, 2);
    EXPECT_EQ(zebmap({"replace", (folder / "missing.dat").string(), (folder / "o.dat").string(), "--object", "1=2"})
                  .status,
              2);
}

TEST_F(ZebmapWorldTest, FindListsCellsThenNamingParts) {
    std::string map = saveWorld("f.dat", [](World& w) {
        w.objectParts[2][slot::kAppearing] = 1;  // the door makes a key appear at 3,3
        w.objectParts[2][slot::kAppearing + 1] = 3;
        w.objectParts[2][slot::kAppearing + 2] = 3;
        // The road's item number also names object part 1, so find lists a background part among
        // the references.
        w.backgroundParts[1][parts::partSlot::kItemNumber] = 1;
    });
    // Cells come as x,y along a row first, then the fields that name the part: object parts before
    // background parts, and within a part the slots in ascending order.
    CommandRun run = zebmap({"find", map, "--object", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "5,5\n7,5\n"
              "object part 2: item number (slot 14)\n"
              "object part 2: appearing entry 1 (slot 20)\n"
              "background part 1: item number (slot 14)\n");

    run = zebmap({"find", map, "--background", "1", "--json"});
    EXPECT_EQ(run.status, 0);
    nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["table"], "background");
    // Background part 1 covers all 101 × 101 = 10201 cells, and element 1 is x 1, y 0, so the
    // cells run along row 0 first. No field names a background part here, so references is empty.
    EXPECT_EQ(report["cells"].size(), 101u * 101u);
    EXPECT_EQ(report["cells"][1], nlohmann::json::parse(R"({"x":1,"y":0})"));
    EXPECT_TRUE(report["references"].empty());

    EXPECT_EQ(zebmap({"find", map, "--object", "3"}).out, "") << "a part used nowhere";
}

TEST_F(ZebmapWorldTest, UsageErrorsOfTheWorldCommands) {
    std::string map = saveWorld("u.dat");
    std::string out = (folder / "out.dat").string();
    // Every case is a usage error. It must exit 1, print a message starting "zebmap: " on stderr,
    // and leave no output file, so the arguments are refused before anything is written.
    const std::vector<std::vector<std::string>> cases = {
        {"find", map},
        {"find", map, "--object", "1", "--background", "1"},
        {"find", map, "--object", "4000"},
        {"find", map, "--object", "x"},
        {"check", map, "--verbose"},
        {"replace", map, out},
        {"replace", map, out, "--object", "1"},
        {"replace", map, out, "--object", "1=4000"},
        {"replace", map, out, "--object", "-1=3"},
        {"replace", map, out, "--object", "1=2x"},
        {"replace", map, out, "--object", "1=2", "--region", "0,0,0,5"},
        {"replace", map, out, "--object", "1=2", "--region", "1,2,3"},
        {"replace", map, out, "--object", "1=2", "--region", "101,0,5,5"},  // past the 101-cell map
        // Numbers past int's range are no numbers, not wrapped around (to part 6 and column 0 here).
        {"replace", map, out, "--object", "4294967302=12"},
        {"replace", map, out, "--background", "1=4294967298"},
        {"replace", map, out, "--object", "1=2", "--region", "4294967296,0,30,30"},
        {"replace", map, out, "--object", "1=2", "--region", "0,0,30,4294967326"},
        // Nothing but the numbers and their separators.
        {"replace", map, out, "--object", " 1=2"},
        {"replace", map, out, "--object", "+1=2"},
        {"replace", map, out, "--object", "1=2", "--region", "0, 0,5,5"},
        {"replace", map, out, "--object", "1=2", "--region", "0,0,5,5,"},
        {"convert", map},
        {"convert", map, out, out},
        {"convert", "--in-place"},
    };
    for (const auto& args : cases) {
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 1) << args.back();
        EXPECT_NE(run.err.find("zebmap: "), std::string::npos) << args.back();
        EXPECT_FALSE(std::filesystem::exists(out)) << args.back();
    }
    // --help on a subcommand is not a usage error and exits 0.
    EXPECT_EQ(zebmap({"replace", "--help"}).status, 0);
}

TEST_F(ZebmapWorldTest, ReplaceWritesTheChangedWorldAndCounts) {
    // Object part 3 is made a real item, so 1=3 replaces the key with a filled record and prints
    // no empty-record warning; the road's item number adds a second field that names part 1.
    std::string map = saveWorld("r.dat", [](World& w) {
        w.objectParts[3][slot::kNumber] = 3;
        w.objectParts[3][slot::kKind] = ok::kItem;
        w.backgroundParts[1][parts::partSlot::kItemNumber] = 1;
    });
    struct Case {
        std::vector<std::string> options;
        std::string out;
        // key55 and key57 are the object cells 5,5 and 7,5; doorKey and roadItem are the
        // item-number slots that --references may rewrite.
        int key55, key57, doorKey, roadItem;
    };
    // Trace of the third case: the region starts at column 6, so 7,5 becomes 3 while 5,5 stays 1,
    // giving 1 cell. References are rewritten anywhere, giving 2 fields. Background 1=3 changes
    // all 10201 road cells but no item-number field, because those fields name object parts.
    const Case cases[] = {
        {{"--object", "1=3"}, "object part 1 -> 3: 2 cells, 0 fields changed\n", 3, 3, 1, 1},
        {{"--object", "1=3", "--references"}, "object part 1 -> 3: 2 cells, 2 fields changed\n", 3, 3, 3, 3},
        {{"--object", "1=3", "--region", "6,0,200,200", "--references"},
         "object part 1 -> 3: 1 cell, 2 fields changed\n", 1, 3, 3, 3},
        {{"--background", "1=3", "--references"}, "background part 1 -> 3: 10201 cells, 0 fields changed\n", 1, 1, 1,
         1},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case writes its own output file, so readBack sees only that case's result while the
        // input map stays as saved.
        std::string name = "out" + std::to_string(i++) + ".dat";
        std::vector<std::string> args = {"replace", map, (folder / name).string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
        auto session = readBack(name);
        const World& w = *session->doc.world;
        EXPECT_EQ(w.objectLayer[5][5], c.key55) << c.out;
        EXPECT_EQ(w.objectLayer[5][7], c.key57) << c.out;
        EXPECT_EQ(w.objectParts[2][parts::partSlot::kItemNumber], c.doorKey) << c.out;
        EXPECT_EQ(w.backgroundParts[1][parts::partSlot::kItemNumber], c.roadItem) << c.out;
    }
    // Replacing by an empty record is done, with a warning.
    CommandRun run = zebmap({"replace", map, (folder / "e.dat").string(), "--object", "1=9"});
    // Part 9 was never made. The replacement still happens and exits 0, and the warning goes to
    // stderr, not stdout.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "zebmap: warning: object part 9's record is empty\n");
}

TEST_F(ZebmapWorldTest, ConvertInPlaceGoesOnPastBadFilesAndExitsWithTheWorst) {
    test::OldMapFile v28(28, 1, 2);
    v28.setSlot(true, 1, 0, 1);
    v28.setCell(true, 3, 4, 1);
    const auto oldBytes = v28.bytes({}, "old", "", "", "g.gif");
    test::writeBytes(folder / "old.dat", oldBytes);
    // The current-version file is saved by the editor, so convert must recognize that it needs no
    // upgrade.
    std::string current = saveWorld("current.dat");
    test::writeBytes(folder / "broken.dat", {1, 2, 3});
    std::string locked = saveWorld("locked.dat", {}, "77");
    const auto lockedBytes = test::readBytes(locked);

    std::string old = (folder / "old.dat").string(), broken = (folder / "broken.dat").string(),
                missing = (folder / "missing.dat").string();
    // Files are handled in argument order and each failure is reported without stopping the rest.
    // The exit status is the worst one seen: broken and missing files give 2.
    CommandRun run = zebmap({"convert", "--in-place", old, broken, current, missing});
    EXPECT_EQ(run.status, 2);
    std::istringstream out(run.out), err(run.err);
    std::string line;
    std::getline(out, line);
    // Only the start of the line is fixed, because the backup's name is generated.
    EXPECT_EQ(line.rfind(old + ": upgraded from version 28 to 31, the old file kept as ", 0), 0u) << line;
    std::getline(out, line);
    EXPECT_EQ(line, current + ": version 31 already, unchanged");
    EXPECT_FALSE(std::getline(out, line));
    std::getline(err, line);
    EXPECT_EQ(line.rfind("zebmap: " + broken + ": ", 0), 0u);
    std::getline(err, line);
    EXPECT_EQ(line.rfind("zebmap: " + missing + ": ", 0), 0u);
    EXPECT_FALSE(std::getline(err, line));

    // The old bytes are in backup/, the file reads as version 31.
    auto backups = std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder / "backup"), {});
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string().rfind("old.dat", 0), 0u);
    EXPECT_EQ(test::readBytes(backups[0]), oldBytes);
    EXPECT_NE(zebmap({"info", old}).out.find("version: 31\n"), std::string::npos);

    // A PIN refused is worse than an unreadable file; the right PIN upgrades.
    EXPECT_EQ(zebmap({"convert", "--in-place", broken, locked}).status, 3);
    EXPECT_EQ(test::readBytes(locked), lockedBytes);
    EXPECT_EQ(zebmap({"convert", "--in-place", locked, "--pin", "77"}).status, 0);
}

}  // namespace
}  // namespace zeb
