// The appearing-parts table in its window: what is shown, what is read back, what is refused.
#include "parts/appearingparts.h"

#include <gtest/gtest.h>

#include <optional>

#include "parts/editortexts.h"
#include "support/memoryfields.h"
#include "support/recordinghost.h"

namespace zeb::parts {
namespace {

constexpr int kMapSize = 501;
constexpr int kUnset = 777;

struct Entry {
    int number, x, y, layer;
    bool operator==(const Entry&) const = default;
};

Entry entryOf(const PartRecord& r, int i) {
    const int s = 20 + 4 * i;
    return {r[s], r[s + 1], r[s + 2], r[s + 3]};
}

void setEntry(PartRecord& r, int i, Entry e) {
    const int s = 20 + 4 * i;
    r[s] = e.number, r[s + 1] = e.x, r[s + 2] = e.y, r[s + 3] = e.layer;
}

class AppearingPartsTest : public ::testing::Test {
protected:
    // Types the three texts of entry `i` into a window filled from the record, then reads it back.
    void readTyped(int i, const char* number, const char* x, const char* y) {
        fields = {};
        fillAppearingParts(record, fields);
        const AppearingControls& c = kAppearingControls[i];
        fields.type(c.number, number);
        fields.type(c.x, x);
        fields.type(c.y, y);
        host.messages.clear();
        readBackAppearingParts(record, fields, kMapSize, host);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const auto& m : host.messages) {
            EXPECT_EQ(m.caption, "警告！");
            texts.push_back(m.text);
        }
        return texts;
    }

    PartRecord record{};
    test::MemoryFields fields;
    test::RecordingHost host;
};

TEST_F(AppearingPartsTest, ReadBackStoresEncodingsAndRefusesOutOfRange) {
    const struct {
        const char *number, *x, *y;
        Entry stored;
        std::vector<std::string_view> messages;
    } cases[] = {
        {"12", "", "", {12, 10000, 10000, 0}, {}},
        {"12", "p", "P", {12, 9000, 9000, 0}, {}},
        {"12", "+5", "-100", {12, 10005, 9900, 0}, {}},
        {"12", "101", "500", {12, 101, 500, 0}, {}},
        {"12", " -5", "3", {12, 9995, 3, 0}, {}},
        {"12", "+101", "-101", {12, kUnset, kUnset, 0}, {text::kAppearingXOffset, text::kAppearingYOffset}},
        {"12", "501", "9000", {12, kUnset, kUnset, 0}, {text::kAppearingXBeyondMap, text::kAppearingYBeyondMap}},
        {"4000", "1", "2", {kUnset, 1, 2, 0}, {text::kAppearingNumber}},
        {"-1", "1", "2", {kUnset, 1, 2, 0}, {text::kAppearingNumber}},
        {"", "", "", {0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " / " + c.x + " / " + c.y);
        setEntry(record, 3, {kUnset, kUnset, kUnset, 0});
        readTyped(3, c.number, c.x, c.y);
        EXPECT_EQ(entryOf(record, 3), c.stored);
        EXPECT_EQ(shown(), std::vector<std::string>(c.messages.begin(), c.messages.end()));
    }
}

TEST_F(AppearingPartsTest, BlanksArePassedOverOnlyBeforeASign) {
    // A text of blanks alone is a text, not an empty one: as a number it reads 0 yet makes empty
    // X and Y the triggering cell; as X or Y its first character is no sign, so it is the value 0.
    const struct {
        const char *number, *x, *y;
        Entry stored;
        std::vector<std::string_view> messages;
    } cases[] = {
        {"  ", "", "", {0, 10000, 10000, 0}, {}},
        {"12", "   ", "\t", {12, 0, 0, 0}, {}},
        {"  ", "  ", "  ", {0, 0, 0, 0}, {}},
        {"", "  ", "", {0, 0, 0, 0}, {}},
        {" 12", " +5", "\t-3", {12, 10005, 9997, 0}, {}},
        {"12", " P", " 7", {12, 0, 7, 0}, {}},
        {"12", "  +101", " 1", {12, kUnset, 1, 0}, {text::kAppearingXOffset}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.number + "] [" + c.x + "] [" + c.y + "]");
        setEntry(record, 6, {kUnset, kUnset, kUnset, 0});
        readTyped(6, c.number, c.x, c.y);
        EXPECT_EQ(entryOf(record, 6), c.stored);
        EXPECT_EQ(shown(), std::vector<std::string>(c.messages.begin(), c.messages.end()));
    }
}

TEST_F(AppearingPartsTest, FillShowsEncodingsAndEmptyEntries) {
    setEntry(record, 0, {12, 10000, 10000, 0});
    setEntry(record, 1, {5, 9000, 9995, 1});
    setEntry(record, 2, {0, 0, 0, 1});  // empty, yet its layer flag shows
    setEntry(record, 9, {3999, 150, 10100, 0});
    fillAppearingParts(record, fields);
    const struct {
        int entry;
        const char *number, *x, *y, *layer;
    } shownEntries[] = {
        {0, "12", "+0", "+0", "物"}, {1, "5", "P", "-5", "背景"}, {2, "", "", "", "背景"},
        {9, "3999", "150", "+100", "物"}, {5, "", "", "", "物"},
    };
    for (const auto& e : shownEntries) {
        SCOPED_TRACE(e.entry);
        const AppearingControls& c = kAppearingControls[e.entry];
        EXPECT_EQ(fields.utf8(c.number), e.number);
        EXPECT_EQ(fields.utf8(c.x), e.x);
        EXPECT_EQ(fields.utf8(c.y), e.y);
        EXPECT_EQ(fields.utf8(c.layerButton), e.layer);
    }
}

TEST_F(AppearingPartsTest, ClearedEntryBecomesEmptyAndKeepsItsLayer) {
    setEntry(record, 4, {12, 10003, 7, 1});
    readTyped(4, "", "", "");
    EXPECT_EQ(entryOf(record, 4), (Entry{0, 0, 0, 1}));
    fillAppearingParts(record, fields);
    EXPECT_EQ(fields.utf8(kAppearingControls[4].number), "");
}

TEST_F(AppearingPartsTest, ShownTableReadsBackUnchanged) {
    // A two-way choice: YES entries in slots 20-39, NO entries in 40-59.
    for (int i = 0; i < kAppearingEntries; ++i) setEntry(record, i, {100 + i, 9900 + 20 * i, i * 50, i % 2});
    setEntry(record, 7, {0, 0, 0, 1});
    setEntry(record, 8, {8, 9000, 10000, 0});
    const PartRecord before = record;
    fillAppearingParts(record, fields);
    readBackAppearingParts(record, fields, kMapSize, host);
    EXPECT_EQ(record, before);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(record[40], 105) << "entry 5, the first of the NO half";
}

TEST_F(AppearingPartsTest, LayerButtonFlipsTheFlagAtOnce) {
    const int button = kAppearingControls[6].layerButton;
    ASSERT_EQ(layerButtonEntry(button), 6);
    EXPECT_EQ(layerButtonEntry(kAppearingControls[6].number), std::nullopt);
    record[20 + 4 * 6 + 3] = 5;  // any non-zero value is the background layer
    toggleAppearingLayer(record, 6, fields);
    EXPECT_EQ(record[47], 0);
    EXPECT_EQ(fields.utf8(button), "物");
    toggleAppearingLayer(record, 6, fields);
    EXPECT_EQ(record[47], 1);
    EXPECT_EQ(fields.utf8(button), "背景");
}

TEST(AppearingGrid, ShiftArrowsWalkTheFortyControlsAndWrap) {
    const struct {
        int from;
        GridMove move;
        int to;
    } cases[] = {
        {1018, GridMove::Right, 1022},  // number of entry 0 to number of entry 1
        {1027, GridMove::Right, 1019},  // last number field to the first X field
        {1061, GridMove::Right, 1018},  // last layer button wraps to the first number field
        {1018, GridMove::Left, 1061},
        {1018, GridMove::Down, 1019},   // ten places: the same entry's X
        {1019, GridMove::Down, 1020},
        {1052, GridMove::Down, 1018},
        {1018, GridMove::Up, 1052},
        {1047, GridMove::Up, 1040},
        {1002, GridMove::Right, 0},     // not in the grid
    };
    for (const auto& c : cases) EXPECT_EQ(appearingGridTarget(c.from, c.move), c.to) << c.from;
}

}  // namespace
}  // namespace zeb::parts
