// Replacing a file through a temporary one: the old file stays whole until the commit.
#include "document/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/tempfolder.h"

namespace zeb {
namespace {

using test::readBytes;
using test::writeBytes;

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
        ReplacingFile file(target);
        ASSERT_TRUE(file.write(std::vector<unsigned char>{9, 9}));
        EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{1, 2, 3}));
        // Dropped without a commit, as a render that fails half way is.
    }
    EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(filesIn(folder.path()), 1);

    ReplacingFile file(target);
    ASSERT_TRUE(file.write(std::vector<unsigned char>{7}) && file.write(std::vector<unsigned char>{8}));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readBytes(target), (std::vector<unsigned char>{7, 8}));
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(folder.path()), 1);
}

TEST(ReplacingFile, ReadOnlyFileOrMissingFolderIsNotWritten) {
    test::TempFolder folder;
    const auto locked = folder / "locked.png";
    writeBytes(locked, {1});
    ::chmod(locked.c_str(), 0444);
    for (const auto& target : {locked, folder / "no" / "such.png"}) {
        ReplacingFile file(target);
        EXPECT_FALSE(file.ok());
        EXPECT_FALSE(file.write(std::vector<unsigned char>{5}));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(readBytes(locked), std::vector<unsigned char>{1});
    EXPECT_EQ(filesIn(folder.path()), 1);
}

}  // namespace
}  // namespace zeb
