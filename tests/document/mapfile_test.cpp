// loadMapFile and saveMapFile: files, messages, the PIN step, the title and the backup copies.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

#include "document/mapfile.h"
#include "document/pinentry.h"
#include "document/pinscramble.h"
#include "support/oldmapfile.h"
#include "support/recordinghost.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

using test::ShownMessage;

class MapFileTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the folder and the host exist before
    // the session that takes the host. Pointing the session's folder at the temporary folder makes
    // every file name set through name() resolve inside it.
    MapFileTest() : session(std::make_unique<MapSession>(host)) { session->folder = folder.path(); }

    // The reference belongs to the current session; loadFresh replaces the session, so a World&
    // taken before it must not be used after it.
    World& world() { return *session->doc.world; }
    // Load and save both act on the name set here, so each test sets it before calling either.
    void name(const char* fileName) { setText(session->doc.mapFileName, fileName); }

    // Saves a small world with a part, a cell, a message and a name under `fileName`.
    void saveSample(const char* fileName, const char* pin = "") {
        name(fileName);
        // Part record 1 gets 1 in slot 0 and 10 in slot 5, and the cell at 4,4 uses part 1. The
        // PIN tests look at these values to see whether a load kept the parts or cleared them.
        world().objectParts[1][0] = 1;
        world().objectParts[1][5] = 10;
        world().objectLayer[4][4] = 1;
        setText(world().messages[10], "hello");
        setText(world().worldName, "sample");
        setText(world().gifImageName, "zeb.gif");
        setText(world().mapPin, pin);
        ASSERT_TRUE(saveMapFile(*session));
    }

    // A second session, as the editor started anew, loading `fileName` with `typed` at the prompt.
    LoadOutcome loadFresh(const char* fileName, const std::string& typed = "") {
        // The session is rebuilt, so only the file on disk carries over to the load. The host is
        // kept, so its counters (pinPrompts among them) go on adding up unless a test resets them.
        session = std::make_unique<MapSession>(host);
        session->folder = folder.path();
        host.messages.clear();
        // The recording host hands this text back as the user's answer when the load shows the PIN
        // prompt.
        host.pinToType = typed;
        name(fileName);
        return loadMapFile(*session);
    }

    test::TempFolder folder;
    test::RecordingHost host;
    std::unique_ptr<MapSession> session;
    // Read through the lambda the backup test installs as hourOfDay, so changing it between saves
    // moves the clock.
    int hour = 14;
};

TEST_F(MapFileTest, SaveAndLoadSetTheTitleAndKeepTheUnsavedFlagOnLoad) {
    session->doc.unsavedChanges = true;
    saveSample("zebmap.dat");
    EXPECT_FALSE(session->doc.unsavedChanges);
    EXPECT_EQ(host.title, "ＺＥＢマップ作成ツール Ver3.10 [zebmap.dat]");
    EXPECT_TRUE(host.messages.empty());

    // Setting the flag after the save shows that a load leaves the flag as it finds it, even
    // though a save clears it.
    session->doc.unsavedChanges = true;  // edits to the world before opening another file
    host.title.clear();
    name("zebmap.dat");
    EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
    EXPECT_TRUE(session->doc.unsavedChanges);
    EXPECT_EQ(host.title, "ＺＥＢマップ作成ツール Ver3.10 [zebmap.dat]");
    // The saved world is 101 cells across (see the smaller-map test), so the scroll maximum is 101
    // - 11 = 90.
    EXPECT_EQ(host.mapScrollMaximum, 101 - 11);
    EXPECT_EQ(host.undoSnapshots, 1);
    EXPECT_EQ(host.pinPrompts, 0);
    EXPECT_GE(host.editorCloses, 2) << "part editors close before both save and load";
}

TEST_F(MapFileTest, UnreadableFileLeavesTheWorldAsItWas) {
    world().objectLayer[3][3] = 5;
    setText(world().worldName, "mine");
    // A four-byte file exists but cannot be read as a map, so it follows the same path as a
    // missing file: one message, no title, world untouched.
    test::writeBytes(folder / "broken.dat", {1, 1, 200, 7});
    for (const char* file : {"missing.dat", "broken.dat"}) {
        host.messages.clear();
        name(file);
        EXPECT_EQ(loadMapFile(*session).result, LoadResult::NotRead) << file;
        EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{"マップデータファイルが読み込みできません。", "注意"}}));
        EXPECT_EQ(world().objectLayer[3][3], 5);
        EXPECT_EQ(textOf(world().worldName), "mine");
        EXPECT_TRUE(host.title.empty());
    }
}

// After the save, a background cell at 800,800 and part record 3000 are set outside the saved
// 101-cell map; loading the smaller file must zero them.
TEST_F(MapFileTest, LoadingASmallerMapClearsEverythingOutsideIt) {
    saveSample("small.dat");
    world().backgroundLayer[800][800] = 9;
    world().objectParts[3000][0] = 3000;
    // Raising the capacity to 3000 puts record 3000 in use; the load sets it to 200.
    session->doc.objectCapacity = 3000;
    name("small.dat");
    loadMapFile(*session);
    EXPECT_EQ(world().mapSize, 101);
    EXPECT_EQ(world().backgroundLayer[800][800], 0);
    EXPECT_EQ(world().objectParts[3000][0], 0);
    EXPECT_EQ(session->doc.objectCapacity, 200);
    EXPECT_EQ(world().objectLayer[4][4], 1);
}

// Each case reloads the file saved with PIN "123" in a fresh session. The PIN is compared as text,
// so "0123" is refused even though it reads as the same number.
TEST_F(MapFileTest, PinStep) {
    struct Case {
        const char* name;
        std::string typed;
        bool right;
    } cases[] = {
        {"right", "123", true},
        {"wrong", "124", false},
        {"empty entry", "", false},
        {"leading zero", "0123", false},
    };
    saveSample("locked.dat", "123");
    for (const auto& c : cases) {
        LoadOutcome loaded = loadFresh("locked.dat", c.typed);
        EXPECT_EQ(host.pinPrompts, 1) << c.name;
        // The host outlives loadFresh, so the count is reset to keep each case at exactly one
        // prompt.
        host.pinPrompts = 0;
        // The warning is shown only when the load left pinMismatch set, so a right PIN adds no
        // message.
        showWrongPinWarning(*session);
        EXPECT_EQ(session->doc.pinMismatch, !c.right) << c.name;
        if (c.right) {
            EXPECT_EQ(loaded.result, LoadResult::Loaded);
            EXPECT_TRUE(host.messages.empty());
            EXPECT_EQ(textOf(world().mapPin), "123");
            EXPECT_EQ(world().objectLayer[4][4], 1);
            EXPECT_EQ(textOf(world().worldName), "sample");
        } else {
            EXPECT_EQ(loaded.result, LoadResult::PinRefused) << c.name;
            EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{"暗証番号が違います。", "警告！"}}));
            // A refused PIN clears the map, the part tables, the names and the PIN, but leaves the
            // message texts in place.
            EXPECT_EQ(world().objectLayer[4][4], 0);
            EXPECT_EQ(world().objectParts[1][0], 0);
            EXPECT_TRUE(isEmpty(world().worldName) && isEmpty(world().gifImageName) && isEmpty(world().mapPin));
            EXPECT_EQ(textOf(world().messages[10]), "hello") << "the messages stay";
        }
    }
}

// Only the first 29 bytes of the entry are compared: a 30-byte entry whose first 29 bytes match
// the stored PIN is accepted, and enteredPin keeps just those 29.
TEST_F(MapFileTest, PinEntryCountsOnlyTheFirst29Bytes) {
    MapDocument doc;
    std::string pin29(29, '7');
    setText(doc.world->mapPin, pin29);
    EXPECT_TRUE(applyPinEntry(doc, pin29 + "5"));
    EXPECT_EQ(textOf(doc.enteredPin), pin29);
    EXPECT_FALSE(doc.pinMismatch);
}

// A stored PIN text that reads as 0 skips the prompt yet still refuses the load. pinMismatch stays
// false and noPinOpens is set, so showWrongPinWarning has nothing to show.
TEST_F(MapFileTest, PinTextReadingAsZeroAsksNothingButClearsTheParts) {
    test::OldMapFile old(28, 1, 2);
    old.setSlot(true, 1, 0, 1);
    old.setCell(true, 2, 2, 1);
    test::writeBytes(folder / "zero.dat", old.bytes({}, "w", "0", "", ""));
    LoadOutcome loaded = loadFresh("zero.dat");
    EXPECT_EQ(host.pinPrompts, 0);
    EXPECT_EQ(loaded.result, LoadResult::PinRefused);
    EXPECT_FALSE(session->doc.pinMismatch);
    EXPECT_EQ(world().objectParts[1][0], 0);
    EXPECT_TRUE(isEmpty(world().mapPin));
    EXPECT_EQ(world().objectLayer[2][2], 1) << "only the part tables and the PIN are cleared";
    EXPECT_TRUE(loaded.noPinOpens);
}

// Which case applies depends on what the stored text reads as: "abc" and "00" read as 0 and take
// the no-prompt, never-opens path, while an empty stored PIN loads without asking.
TEST_F(MapFileTest, PromptIsDecidedOnThePinValueAsStored) {
    // 1226400 is the stored value of the PIN 0: it asks, and 0 opens the map. A stored text that
    // reads as 0 is not unscrambled, asks nothing, and no PIN can ever open the map.
    ASSERT_EQ(unscramblePin("1226400"), "0");
    const struct {
        const char* stored;
        std::string typed;
        int prompts;
        LoadResult result;
        bool noPinOpens;
    } cases[] = {
        {"1226400", "0", 1, LoadResult::Loaded, false},
        {"1226400", "", 1, LoadResult::PinRefused, false},
        {"abc", "abc", 0, LoadResult::PinRefused, true},
        {"00", "", 0, LoadResult::PinRefused, true},
        {"", "", 0, LoadResult::Loaded, false},
    };
    for (const auto& c : cases) {
        // Labels every failure in the round with the stored and typed texts.
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        test::OldMapFile old(29, 1, 2);
        old.setSlot(true, 1, 0, 1);
        // The same file name is written again in each round, so each load sees only that round's
        // stored PIN.
        test::writeBytes(folder / "v29.dat", old.bytes({}, "w", c.stored, "", ""));
        host.pinPrompts = 0;
        LoadOutcome loaded = loadFresh("v29.dat", c.typed);
        EXPECT_EQ(host.pinPrompts, c.prompts);
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_EQ(loaded.noPinOpens, c.noPinOpens);
        // Part record 1's slot 0 was set to 1 in the file, so it survives only when the load
        // succeeds.
        EXPECT_EQ(world().objectParts[1][0], c.result == LoadResult::Loaded ? 1 : 0);
    }
}

// Both a pipe and a directory are turned away before any read, with the same message as a missing
// file and the world left unchanged.
TEST_F(MapFileTest, PathThatIsNoRegularFileIsRefusedAtOnce) {
    // A pipe without a writer would keep the load waiting in its open for ever.
    ASSERT_EQ(mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    std::filesystem::create_directory(folder / "folder.dat");
    setText(world().worldName, "mine");
    for (const char* file : {"pipe.dat", "folder.dat"}) {
        host.messages.clear();
        name(file);
        LoadOutcome loaded = loadMapFile(*session);
        EXPECT_EQ(loaded.result, LoadResult::NotRead) << file;
        // The problem text names the reason, which the test finds by its fixed prefix.
        EXPECT_NE(loaded.file.problem.find("cannot be read: "), std::string::npos) << loaded.file.problem;
        EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{"マップデータファイルが読み込みできません。", "注意"}}));
        EXPECT_EQ(textOf(world().worldName), "mine");
    }
}

// A version 29 file loaded with its PIN is written back as version 31, and the PIN still opens it,
// so the PIN survives the change of format.
TEST_F(MapFileTest, Version29MapKeepsItsPinWhenSavedAgain) {
    test::OldMapFile old(29, 1, 1);
    test::writeBytes(folder / "v29.dat", old.bytes({}, "w", scramblePin("5555"), "", ""));
    ASSERT_EQ(loadFresh("v29.dat", "5555").result, LoadResult::Loaded);
    ASSERT_TRUE(saveMapFile(*session));
    LoadOutcome again = loadFresh("v29.dat", "5555");
    ASSERT_EQ(again.result, LoadResult::Loaded);
    EXPECT_EQ(again.file.version, 31);
    EXPECT_EQ(textOf(world().mapPin), "5555");
}

TEST_F(MapFileTest, BackupCopyPerHourOnlyWhereTheFolderExists) {
    // The lambda captures this, so each save reads the current value of hour.
    session->hourOfDay = [this] { return hour; };
    saveSample("zebmap.dat");
    EXPECT_TRUE(host.messages.empty()) << "no backup folder: saved without a word";
    // Saving does not create the backup folder; copies are made only when it already exists.
    EXPECT_FALSE(std::filesystem::exists(folder / "backup"));

    // Each copy is named after the map file followed by the hour and ".dat". Two saves in hour 9
    // leave one copy, and hour 10 adds a second.
    std::filesystem::create_directory(folder / "backup");
    hour = 9;
    saveSample("zebmap.dat");
    world().objectLayer[5][5] = 1;
    saveSample("zebmap.dat");  // same hour: the copy is replaced
    hour = 10;
    saveSample("zebmap.dat");
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "backup"))
        copies.push_back(entry.path().filename().string());
    // The names sort as text, so "zebmap.dat10.dat" comes before "zebmap.dat9.dat".
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"zebmap.dat10.dat", "zebmap.dat9.dat"}));
    // The world did not change between the last hour-9 save and the hour-10 save, so the hour-9
    // copy matches the main file byte for byte.
    EXPECT_EQ(test::readBytes(folder / "backup" / "zebmap.dat9.dat"), test::readBytes(folder / "zebmap.dat"));
}

TEST_F(MapFileTest, FailedSaveKeepsTheOldFileAndSaysSo) {
    saveSample("kept.dat");
    auto before = test::readBytes(folder / "kept.dat");
    // With the file read-only, the write fails with a permission error. That error's text is
    // expected on the message's last line.
    chmod((folder / "kept.dat").c_str(), 0444);
    world().objectLayer[9][9] = 1;
    session->doc.unsavedChanges = true;
    host.title.clear();
    EXPECT_FALSE(saveMapFile(*session));
    // The message as it always was, and why on a line of its own.
    const std::string why = std::make_error_code(std::errc::permission_denied).message();
    EXPECT_EQ(host.messages, (std::vector<ShownMessage>{
                                 {"マップデータファイルに書き込みできません。\n読み取り専用になっていないか確認してください。\n" + why,
                                  "注意"}}));
    // The failed save leaves the old bytes, the unsaved flag and the empty title exactly as they
    // were.
    EXPECT_EQ(test::readBytes(folder / "kept.dat"), before);
    EXPECT_TRUE(session->doc.unsavedChanges);
    EXPECT_TRUE(host.title.empty());

    host.messages.clear();
    // A file inside a folder that does not exist cannot be created, which gives a second failing
    // path.
    name("no-such-folder/new.dat");
    EXPECT_FALSE(saveMapFile(*session));
    EXPECT_EQ(host.messages.size(), 1u);
    // kept.dat is the only entry that may start with 'k', so any other name would be a leftover
    // temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string()[0], 'k') << "no temporary file left behind";
}

// 2099 texts of 1499 bytes each add up to more than 3 MB, which is past the size the save accepts.
TEST_F(MapFileTest, SaveRefusedForSizeWritesNothing) {
    std::string text(1499, 'x');
    for (int m = 1; m < 2100; ++m) setText(world().messages[m], text);
    name("big.dat");
    // The size check refuses before anything is written, so not even an empty big.dat appears.
    EXPECT_FALSE(saveMapFile(*session));
    EXPECT_EQ(host.messages, (std::vector<ShownMessage>{{"マップデータの総容量が許容値を超えています。", "注意！"}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "big.dat"));
    EXPECT_EQ(world().messageCount, 2100);
}

}  // namespace
}  // namespace zeb
