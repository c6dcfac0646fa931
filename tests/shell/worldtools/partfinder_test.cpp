// Find and replace from the editor: the listed places, the replace over an area as one undo step,
// and the input it refuses.
#include "shell/worldtools/partfinder.h"

#include <gtest/gtest.h>

#include "shell/editbuffers.h"
#include "shell/worldtools/worldtooltexts.h"
#include "support/shellhost.h"
#include "support/smallworld.h"

namespace zeb {
namespace {

namespace ok = parts::objectKind;

// The editor's host: the snapshot goes to the undo buffers, and the order of closing and snapshot
// is kept.
class UndoHost : public test::ShellHost {
public:
    // Records the snapshot in the step list. Once the fixture has wired the buffers, it also takes
    // a real undo snapshot, so buffers.undo() has a step to go back to.
    void takeUndoSnapshot() override {
        ShellHost::takeUndoSnapshot();
        steps.push_back("snapshot");
        if (buffers) buffers->takeSnapshot();
    }
    void closePartEditors() override {
        ShellHost::closePartEditors();
        steps.push_back("close editors");
    }
    EditBuffers* buffers = nullptr;
    std::vector<std::string> steps;
};

class FindAndReplace : public ::testing::Test {
protected:
    // Object part 5 sits on three cells and is named by part 7's item field and part 8's
    // appearance list. The map is 20 cells wide, so coordinates run from 0 to 19.
    FindAndReplace() {
        host.buffers = &buffers;
        test::SmallWorld small;
        // The swap hands the small world to the session, and the small world's holder keeps the
        // session's former one.
        std::swap(session.doc.world, small.world);
        World& w = world();
        w.mapSize = 20;
        PartRecord& coin = parts::partTable(w, PartFamily::Object)[5];
        coin[slot::kNumber] = 5;
        coin[slot::kKind] = ok::kItem;
        for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {15, 18}}) w.objectLayer[y][x] = 5;
        PartRecord& seller = parts::partTable(w, PartFamily::Object)[7];
        seller[slot::kNumber] = 7;
        seller[slot::kKind] = ok::kSeller;
        seller[parts::partSlot::kItemNumber] = 5;
        PartRecord& talker = parts::partTable(w, PartFamily::Object)[8];
        talker[slot::kNumber] = 8;
        talker[slot::kKind] = ok::kMessage;
        test::SmallWorld::appear(talker, 2, 5, 4, 4);
        w.backgroundLayer[2][1] = 5;  // background part 5 is another part: never found or replaced here
    }
    World& world() { return *session.doc.world; }

    UndoHost host;
    MapSession session{host};
    EditorState state;
    EditBuffers buffers{session, state, [](PartFamily) { return 0; }};
};

TEST_F(FindAndReplace, FindListsTheCellsAndTheNamingFields) {
    PartFinder finder;
    // Cells come in the order (1, 2), (3, 2), (15, 18). Part 8's reference is the third entry of
    // its appearance list.
    finder.find(world(), PartFamily::Object, 5);
    ASSERT_EQ(finder.cells().size(), 3u);
    EXPECT_EQ(cellText(finder.cells()[0]), "（1, 2）");
    EXPECT_EQ(cellText(finder.cells()[2]), "（15, 18）");
    std::vector<std::string> references;
    for (const auto& r : finder.references()) references.push_back(japaneseReferenceText(world(), r));
    EXPECT_EQ(references, (std::vector<std::string>{"物体ﾊﾟｰﾂ 7 の「売るアイテムの物体番号」", "物体ﾊﾟｰﾂ 8 の出現パーツ 3 番目"}));
    EXPECT_EQ(japanesePartName(PartFamily::Background, 12), "背景ﾊﾟｰﾂ 12");
}

TEST_F(FindAndReplace, ReplaceOverItsAreaIsOneStepUndoTakesBack) {
    struct Case {
        ReplaceForm form;
        int cells, fields;
        std::vector<std::pair<int, int>> replaced;
    };
    // The view at (0, 0) covers cells 0 to 10, so (15, 18) is left alone. The typed area is cut to
    // the 20-cell map and covers (3, 2) but not (1, 2). The last case's flag also rewrites the two
    // naming fields, so fields is 2.
    const Case cases[] = {
        {{"9", ReplaceArea::WholeMap}, 3, 0, {{1, 2}, {3, 2}, {15, 18}}},
        {{"9", ReplaceArea::View}, 2, 0, {{1, 2}, {3, 2}}},  // the view at (0, 0): cells 0-10
        {{"9", ReplaceArea::Typed, "2", "0", "50", "3"}, 1, 0, {{3, 2}}},  // cut to the map
        {{"９", ReplaceArea::WholeMap, "", "", "", "", true}, 3, 2, {{1, 2}, {3, 2}, {15, 18}}},
    };
    for (const Case& c : cases) {
        // Copied before each replace so that the undo can be checked against it.
        const auto before = std::make_unique<World>(world());  // too large for the stack
        host.steps.clear();
        host.changedAreas.clear();
        const std::uint64_t revision = session.doc.revision;
        // Cleared so that each case shows its own replace marking the world unsaved.
        session.doc.unsavedChanges = false;
        ReplaceForm form = c.form;
        if (form.to == "９") form.to = "\x82\x58";  // typed in full width
        const auto count = replaceFoundPart(session, state, PartFamily::Object, 5, form);
        ASSERT_TRUE(count);
        EXPECT_EQ(count->cells, c.cells);
        EXPECT_EQ(count->fields, c.fields);
        for (auto [x, y] : c.replaced) EXPECT_EQ(world().objectLayer[y][x], 9) << x << "," << y;
        EXPECT_EQ(world().backgroundLayer[2][1], 5);
        EXPECT_EQ(world().objectParts[7][parts::partSlot::kItemNumber], c.fields ? 9 : 5);
        EXPECT_TRUE(session.doc.unsavedChanges);
        EXPECT_GT(session.doc.revision, revision);  // without word of cells: the overview draws anew
        EXPECT_TRUE(host.changedAreas.empty());
        // The part editors are closed before the snapshot, and only one snapshot is taken for all
        // cells and fields.
        EXPECT_EQ(host.steps, (std::vector<std::string>{"close editors", "snapshot"}));

        // A single undo brings back every replaced cell and field, which shows the replace was one
        // step.
        buffers.undo();
        EXPECT_EQ(world().objectLayer, before->objectLayer);
        EXPECT_EQ(world().objectParts, before->objectParts);
    }
}

TEST_F(FindAndReplace, ReplacingByAPartNotInUseWarnsAfterwards) {
    // 0 and 7 bring no warning. 11 is an empty part: the replace is still done and the caution
    // follows it.
    for (auto [to, warned] : {std::pair{"0", false}, {"7", false}, {"11", true}}) {
        host.messages.clear();
        // The previous case replaced these cells, so they are set back to 5 for the next case to
        // find.
        for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {15, 18}}) world().objectLayer[y][x] = 5;
        ASSERT_TRUE(replaceFoundPart(session, state, PartFamily::Object, 5, {to}));
        EXPECT_EQ(world().objectLayer[2][1], std::atoi(to)) << "the replace is done all the same";
        const std::vector<test::ShownMessage> expected{{emptyReplacementText(PartFamily::Object, 11), std::string(text::kCaution)}};
        EXPECT_EQ(host.messages, warned ? expected : std::vector<test::ShownMessage>{}) << to;
    }
}

TEST_F(FindAndReplace, BadInputGetsItsMessageAndChangesNothing) {
    // 19 is the last coordinate of the 20-cell map.
    const std::string region = text::regionMessage(19);
    struct Case { ReplaceForm form; std::string_view message; };
    // These are each refused with one message: numbers out of range or not numbers, the found
    // part's own number, and region fields that are empty, zero in the third place or 20 in the
    // first.
    const Case cases[] = {
        {{"4000"}, text::kReplaceNumberRange},
        {{"-1"}, text::kReplaceNumberRange},
        {{"x"}, text::kReplaceNumberRange},
        {{"5"}, text::kReplaceSameNumber},
        {{"9", ReplaceArea::Typed, "20", "0", "1", "1"}, region},
        {{"9", ReplaceArea::Typed, "0", "0", "0", "4"}, region},
        {{"9", ReplaceArea::Typed, "0", "", "4", "4"}, region},
    };
    // One copy serves all cases, because none of them may change the world.
    const auto before = std::make_unique<World>(world());  // too large for the stack
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_FALSE(replaceFoundPart(session, state, PartFamily::Object, 5, c.form)) << c.form.to;
        ASSERT_EQ(host.messages.size(), 1u) << c.form.to;
        EXPECT_EQ(host.messages[0].text, c.message);
    }
    EXPECT_EQ(world().objectLayer, before->objectLayer);
    // No editor was closed and no snapshot was taken, so these refusals add no step to the
    // history.
    EXPECT_TRUE(host.steps.empty());
    EXPECT_FALSE(session.doc.unsavedChanges);
}

}  // namespace
}  // namespace zeb
