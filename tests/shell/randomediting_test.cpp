// Two hundred random edits through the editor's rules (place, fill, delete, part editors, paste,
// erase, undo, redo, save, reload): after each save the file read back equals the world, and each
// undo and redo gives the world as it was at that point of the edits.
#include <gtest/gtest.h>

#include <random>

#include "document/mapfile.h"
#include "document/messagetable.h"
#include "shell/commandids.h"
#include "shell/mapmouse.h"
#include "shell/paletterules.h"
#include "support/historyhost.h"

namespace zeb {
namespace {

namespace c = command;

// What a state is made of. Undo sees the capacities; the file does not hold them. The file holds
// the map size and the message count, which a save recomputes: that is no step, so undo does
// not see them change (and the random edits here never change the map size themselves).
enum class Seen { ByUndo, InTheFile };

// The world's state: cells, records, texts up to their ends, and the settings.
std::size_t stateOf(const MapDocument& doc, Seen seen = Seen::ByUndo) {
    const World& w = *doc.world;
    std::size_t h = 0;
    auto mix = [&h](std::string_view bytes) { h = h * 1000003u ^ std::hash<std::string_view>{}(bytes); };
    auto raw = [&mix](const auto& block) { mix({reinterpret_cast<const char*>(&block), sizeof block}); };
    raw(w.backgroundLayer);
    raw(w.objectLayer);
    raw(w.backgroundParts);
    raw(w.objectParts);
    for (const auto& m : w.messages) mix(textOf(m));
    for (const auto& m : w.systemTexts) mix(textOf(m));
    for (const NameText* name : {&w.worldName, &w.mapPin, &w.bmpImageName, &w.gifImageName}) mix(textOf(*name));
    for (std::int32_t v : {w.playerStart.x, w.playerStart.y, w.gameOver.x, w.gameOver.y, w.initialStatus.life,
                           w.initialStatus.attack, w.initialStatus.defence, w.initialStatus.gold, w.lifeLimit})
        raw(v);
    raw(w.reservedHeader);
    if (seen == Seen::ByUndo) {
        raw(doc.backgroundCapacity);
        raw(doc.objectCapacity);
    } else {
        raw(w.mapSize);
        raw(w.messageCount);
    }
    return h;
}

// The states at the snapshot points, kept apart from the history under test: a point after which
// nothing changed adds nothing, undo goes back one point (the changes since the last one first),
// redo forward, and a new change drops what could be redone.
struct Timeline {
    std::vector<std::size_t> points;
    std::vector<std::size_t> ahead;

    void point(std::size_t now) {
        if (now == points.back()) return;
        points.push_back(now);
        ahead.clear();
    }
    std::optional<std::size_t> back(std::size_t now) {
        point(now);
        if (points.size() < 2) return std::nullopt;
        ahead.push_back(points.back());
        points.pop_back();
        return points.back();
    }
    std::optional<std::size_t> forward(std::size_t now) {
        point(now);
        if (ahead.empty()) return std::nullopt;
        points.push_back(ahead.back());
        ahead.pop_back();
        return points.back();
    }
};

// Between the editor and its undo buffers: notes the snapshot points in the timeline and what each
// undo and redo should give.
class TimelineCommands : public EditCommands {
public:
    TimelineCommands(EditBuffers& buffers, test::HistoryHost& host, MapDocument& doc)
        : buffers_(buffers), host_(host), doc_(doc) {}

    void point() {
        if (!replacing_) timeline.point(stateOf(doc_));
    }
    void undo() override { step(&Timeline::back, &EditBuffers::undo); }
    void redo() override { step(&Timeline::forward, &EditBuffers::redo); }
    void copyPart() override { buffers_.copyPart(); }
    // Both take their snapshot point first, without the Host.
    void pastePart() override {
        point();
        buffers_.pastePart();
    }
    void copyScreen() override { buffers_.copyScreen(); }
    void pasteScreen() override {
        point();
        buffers_.pasteScreen();
    }
    void beginWorldReplacement() override {
        timeline.point(stateOf(doc_));
        replacing_ = true;
        buffers_.beginWorldReplacement();
    }
    void endWorldReplacement() override {
        replacing_ = false;
        timeline.point(stateOf(doc_));
        buffers_.endWorldReplacement();
    }
    void afterSave(bool written) override { buffers_.afterSave(written); }
    void worldLoaded() override { buffers_.worldLoaded(); }

    Timeline timeline;
    std::size_t expected = 0;
    int changingSteps = 0;

private:
    void step(std::optional<std::size_t> (Timeline::*move)(std::size_t), void (EditBuffers::*command)()) {
        host_.closePartEditors();  // an open editor applies first, as the command's own close would
        const std::size_t now = stateOf(doc_);
        const std::optional<std::size_t> then = (timeline.*move)(now);
        expected = then.value_or(now);
        if (then) ++changingSteps;
        (buffers_.*command)();
    }

    EditBuffers& buffers_;
    test::HistoryHost& host_;
    MapDocument& doc_;
    bool replacing_ = false;
};

class RandomEditing : public ::testing::Test, protected test::WiredEditor {
protected:
    RandomEditing() {
        setText(session->doc.mapFileName, "random.dat");
        world().mapSize = 101;
        setText(world().gifImageName, "chip.gif");
        EXPECT_TRUE(saveMapFile(*session));
        editor.openStartMap({folder.path().string(), "random.dat"});
        editor.setEditCommands(&commands);
        // The history's snapshot points pass through the timeline first.
        host.beforeSnapshot = [this] { commands.point(); };
        commands.timeline.points = {stateOf(session->doc)};
    }

    int any(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    void clickCell(int column, int row) { mouse.leftPress(column * kCellPixels + 20, kModeBarPixels + row * kCellPixels + 20); }
    PartFamily anyTable() { return any(2) ? PartFamily::Object : PartFamily::Background; }
    int& selected(PartFamily table) { return table == PartFamily::Object ? selection.objectPart : selection.backgroundPart; }

    // The file as a fresh editor reads it, compared with the world.
    void expectFileEqualsTheWorld(int action) {
        QuietHost quiet;
        auto reader = std::make_unique<MapSession>(quiet);
        reader->folder = folder.path();
        setText(reader->doc.mapFileName, "random.dat");
        ASSERT_EQ(loadMapFile(*reader).result, LoadResult::Loaded);
        EXPECT_EQ(stateOf(reader->doc, Seen::InTheFile), stateOf(session->doc, Seen::InTheFile)) << "after action " << action;
    }

    TimelineCommands commands{buffers, host, session->doc};
    MapMouse mouse{editor, selection};
    PaletteRules palettes{editor, selection};
    std::mt19937 random{20261213};
};

TEST_F(RandomEditing, SavedFilesAndEveryUndoAndRedoMatchTheWorldRecordedAtThatPoint) {
    int saves = 0;
    for (int action = 0; action < 200; ++action) {
        const int kind = any(12);
        const PartFamily table = anyTable();
        switch (kind) {
        case 0:
        case 1:  // place one cell
            editor.setEditMode(table == PartFamily::Object ? EditMode::PlaceObject : EditMode::PlaceBackground);
            selected(table) = any(200);
            clickCell(any(kViewCells), any(kViewCells));
            mouse.leftRelease();
            break;
        case 2:  // fill a dragged rectangle, or delete objects over it
            editor.setEditMode(any(3) == 0 ? EditMode::DeleteObject : EditMode::PlaceObject);
            selection.objectPart = any(200);
            clickCell(any(kViewCells), any(kViewCells));
            mouse.move(any(kClientWidth), kModeBarPixels + any(kClientHeight - kModeBarPixels));
            mouse.leftRelease();
            break;
        case 3: {  // a part editor opens, and applies at the next close
            selected(table) = 1 + any(199);
            palettes.edit(table);
            const int part = selected(table);
            const std::string said = "text " + std::to_string(action);
            host.openEditor = [this, table, part, said] {
                PartRecord& record = (table == PartFamily::Object ? world().objectParts : world().backgroundParts)[part];
                record[slot::kNumber] = part;
                record[15] = static_cast<std::int32_t>(said.size());
                std::string text = said;
                storeMessage(world(), record[slot::kMessage], text, host);
                session->doc.edited();
            };
            break;
        }
        case 4: {  // copy a part onto another
            editor.setEditMode(table == PartFamily::Object ? EditMode::PlaceObject : EditMode::PlaceBackground);
            selected(table) = any(200);
            editor.command(c::kCopyPart);
            selected(table) = any(200);
            editor.command(c::kPastePart);
            break;
        }
        case 5:  // copy the screen and paste it elsewhere, or erase a palette's part
            if (any(2)) {
                editor.command(c::kCopyScreen);
                editor.state.viewColumn = any(world().mapSize - kViewCells + 1);
                editor.state.viewRow = any(world().mapSize - kViewCells + 1);
                editor.command(c::kPasteScreen);
            } else {
                selected(table) = any(200);
                palettes.erase(table);
            }
            break;
        case 6:
        case 7:
        case 8:
            editor.command(c::kUndo);
            EXPECT_EQ(stateOf(session->doc), commands.expected) << "undo at action " << action;
            break;
        case 9:
        case 10:
            editor.command(c::kRedo);
            EXPECT_EQ(stateOf(session->doc), commands.expected) << "redo at action " << action;
            break;
        case 11:
            if (any(2)) {
                editor.command(c::kSave);
                ++saves;
                expectFileEqualsTheWorld(action);
            } else {
                windows.chosenFile = folder / "random.dat";
                editor.command(c::kOpen);
            }
            break;
        }
        if (HasFailure()) break;
    }
    EXPECT_GT(saves, 3);
    EXPECT_GT(commands.changingSteps, 20) << "the run should undo and redo real changes";
}

}  // namespace
}  // namespace zeb
