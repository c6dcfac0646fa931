// The files every zebmap command and the editor's save touch: an input that is no regular file is
// refused at once, and a file the user may not write is kept, whoever owns the folder.
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/mapfile.h"
#include "support/childtests.h"
#include "support/oldmapfile.h"
#include "support/recordinghost.h"
#include "support/spawn.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"

namespace zeb {
namespace {

using test::CommandRun;

const std::filesystem::path kSamples = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";

std::string fileText(const std::filesystem::path& path) {
    const auto bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// ---- Inputs that are no regular file ----------------------------------------------------------

TEST(InputThatIsNoRegularFile, EveryCommandRefusesItAtOnce) {
    test::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    const std::string pipe = (folder / "pipe").string(), out = (folder / "out.dat").string();
    struct Case {
        std::vector<std::string> args;
        std::string input;
    };
    const Case cases[] = {
        {{"convert", "--in-place", pipe}, pipe},
        {{"convert", "--in-place", "/dev/zero"}, "/dev/zero"},
        {{"convert", pipe, out}, pipe},
        {{"convert", "/dev/zero", out}, "/dev/zero"},
        {{"import", pipe, out}, pipe},
        {{"import", "/dev/zero", out}, "/dev/zero"},
        {{"export", pipe, out}, pipe},
        {{"replace", pipe, out, "--object", "1=2"}, pipe},
        {{"check", "/dev/zero"}, "/dev/zero"},
        {{"find", pipe, "--object", "1"}, pipe},
        {{"render", pipe, out}, pipe},
    };
    for (const Case& c : cases) {
        const CommandRun run = test::zebmapInChild(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0] << " " << c.args[1] << ": " << run.err;
        EXPECT_EQ(run.err, "zebmap: " + c.input + ": cannot be read: Not a regular file\n")
            << c.args[0] << " " << c.args[1];
    }
    // A folder says so in the system's words.
    const std::string here = folder.path().string();
    for (const auto& args : std::vector<std::vector<std::string>>{{"convert", "--in-place", here}, {"import", here, out}}) {
        const CommandRun run = test::zebmapInChild(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.err, "zebmap: " + here + ": cannot be read: " +
                               std::make_error_code(std::errc::is_a_directory).message() + "\n")
            << args[0];
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(folder / "backup"));
}

// ---- A file of someone else's in the user's own folder ------------------------------------------

// Set only in the child the test below starts as another user: the folder it works in.
constexpr const char* kChildFolderVariable = "ZEB_TEST_NOT_WRITABLE_FOLDER";

// The commands that write, each over a file of root's that the user may read but not write.
std::vector<std::vector<std::string>> writingCommands(const std::filesystem::path& own) {
    auto at = [&own](const char* name) { return (own / name).string(); };
    return {
        {"convert", at("zebmap.dat"), at("theirs.dat")},
        {"convert", "--in-place", at("old.dat")},
        {"replace", at("zebmap.dat"), at("theirs.dat"), "--object", "1=2"},
        {"export", at("zebmap.dat"), at("theirs.json")},
        {"import", at("world.json"), at("theirs.dat")},
        {"render", at("zebmap.dat"), at("theirs.png"), "--cell", "1"},
    };
}

TEST(FileTheUserMayNotWrite, IsKeptByEveryCommandThatWritesAndByTheEditorsSave) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user than the one who saves";
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user 'nobody'";
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv is not installed";

    // root's folder holds the test program; "own" is nobody's folder, with root's files in it.
    test::TempFolder folder;
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    const std::filesystem::path own = folder / "own";
    std::filesystem::create_directory(own);
    ASSERT_EQ(chown(own.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"}) std::filesystem::copy_file(kSamples / name, own / name);
    std::filesystem::copy_file(kSamples / "zebmap.dat", own / "theirs.dat");
    ASSERT_EQ(test::zebmap({"export", (own / "zebmap.dat").string(), (own / "world.json").string()}).status, 0);
    test::OldMapFile old(28, 1, 1);
    old.setSlot(true, 1, 0, 1);
    test::writeBytes(own / "old.dat", old.bytes({}, "old", "", "", ""));
    test::writeBytes(own / "theirs.json", {'{', '}'});
    test::writeBytes(own / "theirs.png", {'p', 'n', 'g'});
    const char* kept[] = {"theirs.dat", "old.dat", "theirs.json", "theirs.png"};
    std::map<std::string, std::vector<unsigned char>> before;
    for (const char* name : kept) {
        std::filesystem::permissions(own / name, std::filesystem::perms(0644));
        before[name] = test::readBytes(own / name);
    }

    // The test program itself, where nobody may run it (root's own build folder may be closed).
    const std::filesystem::path program = folder / "core_tests";
    std::error_code error;
    std::filesystem::create_hard_link(std::filesystem::read_symlink("/proc/self/exe"), program, error);
    if (error) std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), program);

    const std::string uid = std::to_string(nobody->pw_uid), gid = std::to_string(nobody->pw_gid);
    const std::string variable = std::string(kChildFolderVariable) + "=" + own.string();
    const std::filesystem::path said = folder / "child.txt";
    const pid_t pid = test::spawn({"setpriv", "--reuid=" + uid, "--regid=" + gid, "--clear-groups", program.string(),
                                   },
                                  {variable}, said, test::StandardOutput::WithErrors);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string text = fileText(said);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    EXPECT_NE(text.find("[  PASSED  ] 1 test."), std::string::npos) << text;

    // Root's files are as they were, and still root's; nothing was made beside them.
    for (const char* name : kept) {
        EXPECT_EQ(test::readBytes(own / name), before[name]) << name;
        struct stat st {};
        ASSERT_EQ(stat((own / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(own / "backup")) << "no backup copy for an upgrade that cannot be written";
}

// Not a test of its own: what the test above runs as nobody, in nobody's folder.
void commandsAndTheSaveRefuseIt(const char* folderText) {
    ASSERT_NE(geteuid(), 0u);
    const std::filesystem::path own = folderText;
    const std::string denied = std::make_error_code(std::errc::permission_denied).message();

    for (const auto& args : writingCommands(own)) {
        const CommandRun run = test::zebmap(args);
        EXPECT_EQ(run.status, 2) << args[0] << ": " << run.err;
        const std::string& file = args[2];  // OUT, or the file to upgrade in place
        EXPECT_EQ(run.err, "zebmap: " + file + ": cannot be written: " + denied + "\n") << args[0] << " " << args[1];
    }

    // The editor: the map is kept, and the message says why.
    test::RecordingHost host;
    auto session = std::make_unique<MapSession>(host);
    session->folder = own;
    setText(session->doc.mapFileName, "theirs.dat");
    ASSERT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
    session->doc.world->objectLayer[1][1] = 2;
    session->doc.unsavedChanges = true;
    host.messages.clear();
    EXPECT_FALSE(saveMapFile(*session));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, std::string(text::kCannotWrite) + "\n" + denied);
    EXPECT_EQ(host.messages[0].caption, text::kCaution);
    EXPECT_TRUE(session->doc.unsavedChanges);
}
const test::ChildTest kCommandsAndTheSaveRefuseIt(kChildFolderVariable, "CommandsAndTheSaveRefuseIt",
                                                  commandsAndTheSaveRefuseIt);

}  // namespace
}  // namespace zeb
