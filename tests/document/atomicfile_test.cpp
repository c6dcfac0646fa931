// Replacing a file through a temporary file: the old file stays whole until the commit; links,
// owners, leftovers of killed saves, and why a save failed.
#include "document/atomicfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "document/fileerror.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

using test::readBytes;
using test::writeBytes;

// Counts directory entries, hidden ones included; a count of 1 after a save shows that no
// temporary file was left behind.
int filesIn(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(ReplacingFile, OldFileStaysWholeUntilTheCommit) {
    test::TempFolder folder;
    const auto target = folder / "picture.png";
    writeBytes(target, {1, 2, 3});
    ::chmod(target.c_str(), 0640);
    {
        // The inner scope ends this ReplacingFile without a commit.
        ReplacingFile file(target);
        ASSERT_TRUE(file.write(std::vector<unsigned char>{9, 9}));
        // Before the commit the written bytes are kept apart from the target, which still holds
        // its old content.
        EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{1, 2, 3}));
        // Dropped without a commit, as a render that fails half way is.
    }
    EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{1, 2, 3}));
    // Dropping the file without a commit also removed its temporary, so only the target remains.
    EXPECT_EQ(filesIn(folder.path()), 1);

    ReplacingFile file(target);
    // Writes append to each other: 7 and then 8 give the content 7,8.
    ASSERT_TRUE(file.write(std::vector<unsigned char>{7}) && file.write(std::vector<unsigned char>{8}));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{7, 8}));
    struct stat st {};
    ::stat(target.c_str(), &st);
    // The commit keeps the mode 0640 that the old file had.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(folder.path()), 1);
}

TEST(ReplacingFile, ReadOnlyFileOrMissingFolderIsNotWritten) {
    test::TempFolder folder;
    const auto locked = folder / "locked.png";
    writeBytes(locked, {1});
    ::chmod(locked.c_str(), 0444);
    // A read-only target and a target whose folder does not exist both make the file not ok from
    // construction; write and commit then return false.
    for (const auto& target : {locked, folder / "no" / "such.png"}) {
        ReplacingFile file(target);
        EXPECT_FALSE(file.ok());
        EXPECT_FALSE(file.write(std::vector<unsigned char>{5}));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(readBytes(locked), std::vector<unsigned char>{1});
    // Only locked.png remains: neither case left a temporary behind, and the folder "no" was never
    // created.
    EXPECT_EQ(filesIn(folder.path()), 1);
}

namespace fs = std::filesystem;

const std::vector<unsigned char> kOld{1, 2, 3};
const std::vector<unsigned char> kNew{9, 8, 7, 6};

// Sorted so that comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFile, SymbolicLinksAreFollowedAndStayLinks) {
    test::TempFolder folder;
    fs::create_directory(folder / "real");
    test::writeBytes(folder / "real" / "map.dat", kOld);
    // map.dat leads to inner.dat, which leads to real/map.dat: a chain of two links, the inner one
    // relative to its own folder.
    fs::create_symlink("real/map.dat", folder / "inner.dat");  // relative to the link's folder
    fs::create_symlink(folder / "inner.dat", folder / "map.dat");
    fs::create_symlink("real/new.dat", folder / "dangling.dat");

    // The write follows the whole chain and replaces real/map.dat, while both links stay links.
    ASSERT_TRUE(writeFileReplacing(folder / "map.dat", kNew));
    EXPECT_TRUE(fs::is_symlink(folder / "map.dat"));
    EXPECT_TRUE(fs::is_symlink(folder / "inner.dat"));
    EXPECT_EQ(test::readBytes(folder / "real" / "map.dat"), kNew);

    // A dangling link is followed too, so the file it names is created.
    ASSERT_TRUE(writeFileReplacing(folder / "dangling.dat", kNew));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.dat"));
    EXPECT_EQ(test::readBytes(folder / "real" / "new.dat"), kNew);
    EXPECT_EQ(namesIn(folder / "real"), (std::vector<std::string>{"map.dat", "new.dat"}));

    // A link that names itself cannot be followed; the save fails with
    // too_many_symbolic_link_levels.
    fs::create_symlink("loop.dat", folder / "loop.dat");
    std::error_code reason;
    EXPECT_FALSE(writeFileReplacing(folder / "loop.dat", kNew, reason));
    EXPECT_EQ(reason, std::errc::too_many_symbolic_link_levels);
}

TEST(AtomicFile, LinkAtThePathCanBeReplacedInsteadOfFollowed) {
    test::TempFolder folder;
    test::writeBytes(folder / "named.dat", kOld);
    fs::create_symlink("named.dat", folder / "own.dat");
    fs::create_symlink("missing.dat", folder / "dangling.dat");
    fs::create_symlink("loop.dat", folder / "loop.dat");
    // With LinkAtPath::Replace the link itself becomes a regular file, whatever it pointed to, a
    // loop included.
    for (const char* name : {"own.dat", "dangling.dat", "loop.dat"}) {
        std::error_code reason;
        ASSERT_TRUE(writeFileReplacing(folder / name, kNew, reason, LinkAtPath::Replace)) << name << ": " << reason.message();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / name))) << name;
        EXPECT_EQ(test::readBytes(folder / name), kNew) << name;
    }
    EXPECT_EQ(test::readBytes(folder / "named.dat"), kOld) << "what the link named stays";
    EXPECT_FALSE(fs::exists(folder / "missing.dat"));
}

TEST(AtomicFile, ReplacedFileKeepsItsModeOwnerAndGroup) {
    // Only root can give a file to another user, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    test::TempFolder folder;
    const fs::path map = folder / "map.dat";
    test::writeBytes(map, kOld);
    ASSERT_EQ(::chown(map.c_str(), 4321, 5432), 0);
    ASSERT_EQ(::chmod(map.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileReplacing(map, kNew));
    struct stat st {};
    ASSERT_EQ(::stat(map.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 5432u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(test::readBytes(map), kNew);
}

TEST(AtomicFile, SaveRemovesOnlyItsOwnAbandonedTemporaries) {
    test::TempFolder folder;
    // Only a hidden ".map.dat." name followed by exactly six characters, and not locked, counts as
    // an abandoned temporary; each of these names breaks one of those conditions.
    const std::vector<std::string> others = {
        ".map.dat.Ab12C",      // five characters: not a temporary of this name
        ".map.dat.Ab12Cd.bak",
        ".other.dat.Ab12Cd",   // another map's
        "map.dat.Ab12Cd",      // not hidden
        ".map.dat.Busy01",     // a save in progress holds it
    };
    // These two match the pattern and must be removed by the save.
    test::writeBytes(folder / ".map.dat.Ab12Cd", kOld);
    test::writeBytes(folder / ".map.dat.zz99ZZ", kOld);
    for (const auto& name : others) test::writeBytes(folder / name, kOld);
    int busy = ::open((folder / ".map.dat.Busy01").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    // The exclusive flock is held until after the save, so the save sees this file as in use.
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(writeFileReplacing(folder / "map.dat", kNew));
    ::close(busy);
    std::vector<std::string> expected = others;
    expected.push_back("map.dat");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder.path()), expected);
}

TEST(AtomicFile, FailureSaysWhyAndKeepsTheOldFile) {
    test::TempFolder folder;
    test::writeBytes(folder / "locked.dat", kOld);
    ::chmod((folder / "locked.dat").c_str(), 0444);
    fs::create_directory(folder / "folder.dat");
    ASSERT_EQ(::mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    // Each case pairs a path with the error code the failed save must report.
    const struct {
        const char* name;
        std::error_code reason;
    } cases[] = {
        {"locked.dat", std::make_error_code(std::errc::permission_denied)},
        {"missing/new.dat", std::make_error_code(std::errc::no_such_file_or_directory)},
        {"folder.dat", std::make_error_code(std::errc::is_a_directory)},
        {"pipe.dat", notARegularFile()},
    };
    for (const auto& c : cases) {
        std::error_code reason;
        EXPECT_FALSE(writeFileReplacing(folder / c.name, kNew, reason)) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name << ": " << reason.message();
        EXPECT_FALSE(reason.message().empty());
    }
    EXPECT_EQ(test::readBytes(folder / "locked.dat"), kOld);
    // No failed attempt left a temporary, and "missing" was not created.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"folder.dat", "locked.dat", "pipe.dat"}));
}

}  // namespace
}  // namespace zeb
