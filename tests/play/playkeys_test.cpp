// The keys text of zebmap play: what it reads and what it refuses.
#include "play/playkeys.h"

#include <gtest/gtest.h>

namespace zeb::play {
namespace {

// The keys written back compactly: "U", "Y", "I12".
std::string compact(const ParsedKeys& parsed) {
    std::string out;
    // Only item-use keys carry a place, so only they get a number after their letter.
    for (const PlayKey& key : parsed.keys) {
        out += key.letter;
        if (key.type == PlayKey::Type::UseItem) out += std::to_string(key.place);
    }
    return out;
}

// Blanks, tabs, commas and CR LF all separate keys, and none is needed after a place: "I3R" reads
// as I3 then R. Key index 4 is Y, an answer, and key index 7 carries place 12.
TEST(PlayKeys, ReadsStepsAnswersAndItemsBetweenBlanksCommasAndLineBreaks) {
    const ParsedKeys parsed = parsePlayKeys(" U,D\r\nL\tR  Y,N I1 I12,I3R\n");
    ASSERT_FALSE(parsed.error);
    EXPECT_EQ(compact(parsed), "UDLRYNI1I12I3R");
    EXPECT_EQ(parsed.keys[4].type, PlayKey::Type::Answer);
    EXPECT_EQ(parsed.keys[7].place, 12);
    EXPECT_TRUE(parsePlayKeys("").keys.empty());
}

TEST(PlayKeys, RefusesWhatIsNoKeyNamingItsPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"U u", "key 2: 'u' is not a key (U, D, L, R, Y, N or I1 … I12)"},
        {"R I0", "key 2: I takes a box place from 1 to 12 (I1 … I12)"},
        {"I13", "key 1: I takes a box place from 1 to 12 (I1 … I12)"},
        {"I", "key 1: I takes a box place from 1 to 12 (I1 … I12)"},
        {"I 1", "key 1: I takes a box place from 1 to 12 (I1 … I12)"},
        {"I0001", "key 1: I takes a box place from 1 to 12 (I1 … I12)"},
        {"L\xE2\x86\x92", "key 2: a character is not a key (U, D, L, R, Y, N or I1 … I12)"},
    };
    for (const Case& c : cases) {
        const ParsedKeys parsed = parsePlayKeys(c.text);
        EXPECT_EQ(parsed.error.value_or("(read)"), c.error) << c.text;
        EXPECT_TRUE(parsed.keys.empty()) << c.text;
    }
}

}  // namespace
}  // namespace zeb::play
