// The zebmap command line: its output, its exit statuses and its byte-exact conversion.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "document/mapfile.h"
#include "document/pinscramble.h"
#include "support/oldmapfile.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "zebmapcommand.h"

namespace zeb {
namespace {

using test::CommandRun;
using test::zebmap;

class ZebmapTest : public ::testing::Test {
protected:
    // Saves a world through the editor's own save, as `name` in the test folder.
    std::string saveWorld(const char* name, const char* pin = "") {
        QuietHost host;
        auto session = std::make_unique<MapSession>(host);
        // Pointing the session at the test folder makes saveMapFile write there, so the path
        // returned below is the file just saved.
        session->folder = folder.path();
        World& w = *session->doc.world;
        setText(session->doc.mapFileName, name);
        setText(w.worldName, "\x83\x5B\x83\x75");  // ゼブ
        setText(w.gifImageName, "chip.gif");
        // Only entry 12 has text, and InfoPrintsTheMapsKeys expects message_count 13, which
        // matches a count of entries 0 through 12.
        setText(w.messages[12], "hi");
        setText(w.mapPin, pin);
        // Record 2 gets its own number in slot 0, and one object cell shows it;
        // InfoPrintsTheMapsKeys expects object_records 3 for this world.
        w.objectParts[2][0] = 2;
        w.objectLayer[130][3] = 2;
        // EXPECT rather than ASSERT, so a failed save still returns the path and the zebmap call
        // that follows reports the missing file.
        EXPECT_TRUE(saveMapFile(*session));
        return (folder / name).string();
    }

    // What the editor writes after opening `name` (with `pin`) and saving it as `saved`.
    std::vector<unsigned char> editorResave(const std::string& name, const std::string& saved, const std::string& pin) {
        // Answers every PIN prompt with the given text, so loadMapFile can open a protected map
        // without a person at the keyboard.
        struct PinHost : QuietHost {
            std::string pin;
            std::string askPin() override { return pin; }
        } host;
        host.pin = pin;
        auto session = std::make_unique<MapSession>(host);
        session->folder = folder.path();
        // Open `name`, then rename the document to `saved` before saving. The bytes of `saved` are
        // what the editor itself writes for this map, and convert's output is checked against
        // them.
        setText(session->doc.mapFileName, name);
        EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
        setText(session->doc.mapFileName, saved);
        EXPECT_TRUE(saveMapFile(*session));
        return test::readBytes(folder / saved);
    }

    test::TempFolder folder;
};

// info prints one "key: value" line per key in a fixed order. The world name, stored as code page
// 932 bytes, comes out as UTF-8, and an unset BMP name still gets its line with an empty value.
TEST_F(ZebmapTest, InfoPrintsTheMapsKeys) {
    CommandRun run = zebmap({"info", saveWorld("a.dat")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "version: 31\nmap_size: 151\nbackground_records: 1\nobject_records: 3\nmessage_count: 13\n"
              "pin: no\nworld_name: ゼブ\ngif_image: chip.gif\nbmp_image: \n");
    EXPECT_TRUE(run.err.empty());
}

// Each case is malformed: no command, no file, convert without an output, an extra argument, an
// unknown command, and --pin without its value. Every one must exit with status 1 and print the
// usage line to standard error.
TEST_F(ZebmapTest, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"info"}, {"convert", "a.dat"}, {"info", "a", "b"}, {"show", "a.dat"}, {"info", "a.dat", "--pin"},
    };
    for (const auto& args : cases) {
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("usage: zebmap"), std::string::npos);
    }
}

// Help and version work alone or after a command. They exit 0 and leave standard error empty.
TEST_F(ZebmapTest, HelpAndVersionPrintToStandardOutput) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--help"}, {"info", "--help"}, {"--version"}}) {
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find("zebmap"), std::string::npos);
        EXPECT_TRUE(run.err.empty());
    }
}

// A file name starting with '-' would be read as an option without "--". Running in the folder
// lets the bare name be passed, and the old working directory is restored right after the run.
TEST_F(ZebmapTest, DoubleDashEndsTheOptions) {
    std::filesystem::copy_file(saveWorld("a.dat"), folder / "-x.dat");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    CommandRun run = zebmap({"info", "--", "-x.dat"});
    std::filesystem::current_path(before);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("map_size: 151"), std::string::npos);
}

// A missing file and a four-byte file that is no map both give status 2. Each gives a single error
// line that starts with the input path, and the output file is never created.
TEST_F(ZebmapTest, UnreadableFilesNameTheFileAndWriteNothing) {
    test::writeBytes(folder / "broken.dat", {5, 5, 9, 0});
    std::string out = (folder / "out.dat").string();
    for (std::string in : {(folder / "missing.dat").string(), (folder / "broken.dat").string()}) {
        CommandRun run = zebmap({"convert", in, out});
        EXPECT_EQ(run.status, 2) << in;
        EXPECT_EQ(run.err.rfind("zebmap: " + in + ": ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

TEST_F(ZebmapTest, ProtectedMapNeedsItsPin) {
    std::string in = saveWorld("locked.dat", "2468");
    std::string out = (folder / "out.dat").string();
    // No PIN, a wrong PIN, and the right digits with a leading zero are all refused with status 3,
    // a single error line and no output file.
    for (const auto& pin : std::vector<std::vector<std::string>>{{}, {"--pin", "2467"}, {"--pin=02468"}}) {
        std::vector<std::string> args = {"convert", in, out};
        args.insert(args.end(), pin.begin(), pin.end());
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // With the right PIN convert succeeds. Its output is protected too, since info without --pin
    // fails on it.
    EXPECT_EQ(zebmap({"convert", in, out, "--pin", "2468"}).status, 0);
    EXPECT_EQ(zebmap({"info", out}).status, 3) << "the output keeps the PIN";
    CommandRun info = zebmap({"info", out, "--pin", "2468"});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find("pin: yes\n"), std::string::npos);
}

TEST_F(ZebmapTest, MapWhosePinTextReadsAsZeroSaysNoPinOpensIt) {
    // A version 29 file whose stored PIN text is "0". Giving --pin 0 does not help: both runs exit
    // 3 with the same fixed message.
    test::OldMapFile old(29, 1, 1);
    test::writeBytes(folder / "zero.dat", old.bytes({}, "w", "0", "", ""));
    std::string in = (folder / "zero.dat").string();
    for (const auto& pin : std::vector<std::vector<std::string>>{{}, {"--pin", "0"}}) {
        std::vector<std::string> args = {"info", in};
        args.insert(args.end(), pin.begin(), pin.end());
        CommandRun run = zebmap(args);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "zebmap: " + in + ": the map's PIN text reads as 0, so no PIN can ever open it\n");
    }
}

TEST_F(ZebmapTest, PipeOrFolderIsRefusedAndWriteFailureSaysWhy) {
    // A named pipe and the folder itself are both refused as input with status 2 and "cannot be
    // read: ".
    ASSERT_EQ(mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    for (const char* name : {"pipe.dat", "."}) {
        std::string in = (folder / name).string();
        CommandRun run = zebmap({"info", in});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.err.rfind("zebmap: " + in + ": cannot be read: ", 0), 0u) << run.err;
    }
    std::string in = saveWorld("plain.dat");
    // The output's parent folder does not exist. The expected message ends with the platform's own
    // wording for that error, taken from std::make_error_code.
    std::string out = (folder / "missing" / "out.dat").string();
    CommandRun run = zebmap({"convert", in, out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "zebmap: " + out + ": cannot be written: " +
                           std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n");
}

// For files of versions 27, 28 and 29 built by OldMapFile, and a current file saved by the editor,
// convert is run twice. The second output must equal the first, and both must equal the editor's
// resave of the original.
TEST_F(ZebmapTest, ConvertWritesWhatTheEditorSavesAndIsStable) {
    test::OldMapFile v27(27, 1, 2), v28(28, 2, 2), v29(29, 1, 3);
    v27.setSlot(true, 1, 0, 1);
    v27.setCell(true, 70, 70, 1);
    v28.setSlot(true, 1, 0, 1);
    v28.setSlot(true, 1, 21, 0xA0FA);
    v28.setCell(true, 50, 60, 1);
    v29.setSlot(true, 2, 0, 2);
    v29.setCell(false, 100, 3, 4);
    test::writeBytes(folder / "v27.dat", v27.bytes({}, "w27", "", "", ""));
    test::writeBytes(folder / "v28.dat", v28.bytes({"", "", "", "", "", "", "", "", "", "", "msg"}, "w28", "", "", ""));
    // Only the version 29 file stores its PIN scrambled, so only that case needs --pin.
    test::writeBytes(folder / "v29.dat", v29.bytes({}, "w29", scramblePin("31"), "b.bmp", "g.gif"));
    saveWorld("v31.dat");
    struct Case {
        std::string name, pin;
    } cases[] = {{"v27.dat", ""}, {"v28.dat", ""}, {"v29.dat", "31"}, {"v31.dat", ""}};
    for (const auto& c : cases) {
        std::string once = (folder / ("once-" + c.name)).string(), twice = (folder / ("twice-" + c.name)).string();
        // The same --pin goes to both runs, because the first run's output keeps the PIN.
        std::vector<std::string> pin = c.pin.empty() ? std::vector<std::string>{} : std::vector<std::string>{"--pin", c.pin};
        std::vector<std::string> first = {"convert", (folder / c.name).string(), once};
        first.insert(first.end(), pin.begin(), pin.end());
        ASSERT_EQ(zebmap(first).status, 0) << c.name;
        std::vector<std::string> second = {"convert", once, twice};
        second.insert(second.end(), pin.begin(), pin.end());
        ASSERT_EQ(zebmap(second).status, 0) << c.name;
        EXPECT_EQ(test::readBytes(once), test::readBytes(twice)) << c.name;
        EXPECT_EQ(test::readBytes(once), editorResave(c.name, "editor-" + c.name, c.pin)) << c.name;
        // None of these saves may leave a backup folder in the test folder.
        EXPECT_FALSE(std::filesystem::exists(folder / "backup"));
    }
}

}  // namespace
}  // namespace zeb
