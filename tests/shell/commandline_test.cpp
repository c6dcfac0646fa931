// The start-up argument: folder and file name, quoted or not, with either separator.
#include "shell/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/placement/toolplacement.h"

namespace zeb {
namespace {

// Backslashes become slashes, quotes are removed, and anything after a closing quote is ignored.
// The folder keeps its trailing slash. Empty text gives the default folder and file, and a name
// with no separator gets "." as its folder.
TEST(CommandLine, SplitsAtTheLastSeparator) {
    struct Case { const char* text; StartLocation location; };
    const Case cases[] = {
        {"", {"mapdata", "zebmap.dat"}},
        {"C:\\maps\\world1.dat", {"C:/maps/", "world1.dat"}},
        {"\"C:\\maps\\world1.dat\"", {"C:/maps/", "world1.dat"}},
        {"\"/home/me/my maps/w.dat\" --more text", {"/home/me/my maps/", "w.dat"}},
        {"\"maps/open.dat", {"maps/", "open.dat"}},
        {"maps\\sub/w.dat", {"maps/sub/", "w.dat"}},
        {"world.dat", {".", "world.dat"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startLocation(c.text), c.location) << c.text;
    }
}

// Arguments are joined back into one text, so a path the shell split at a space names the same
// file, and extra arguments after the file do not change it.
TEST(CommandLine, ArgumentsSplitByTheShellNameTheSameFileAsTheRawText) {
    struct Case { std::vector<std::string> arguments; StartLocation location; };
    const Case cases[] = {
        {{}, {"mapdata", "zebmap.dat"}},
        {{"/home/me/my maps/w.dat"}, {"/home/me/my maps/", "w.dat"}},
        {{"/home/me/my maps/w.dat", "--more", "text"}, {"/home/me/my maps/", "w.dat"}},
        {{"/home/me/my", "maps/w.dat"}, {"/home/me/my maps/", "w.dat"}},  // unquoted, as typed
        {{"maps/w.dat"}, {"maps/", "w.dat"}},
    };
    for (const Case& c : cases) {
        const std::string text = argumentText(c.arguments);
        EXPECT_EQ(startLocation(text), c.location) << text;
    }
}

TEST(ToolPlacement, OnlyAn8BitDisplayIsWarnedAbout) {
    EXPECT_TRUE(needsColourWarning(8));
    // Depths both below and above 8 give no warning.
    for (int depth : {4, 16, 24, 32}) EXPECT_FALSE(needsColourWarning(depth)) << depth;
}

}  // namespace
}  // namespace zeb
