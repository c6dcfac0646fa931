// Finding, listing and replacing a part for the results window.
#include "shell/worldtools/partfinder.h"

#include "parts/appearingparts.h"
#include "parts/fields.h"
#include "parts/parttable.h"
#include "shell/worldtools/viewnavigation.h"
#include "shell/worldtools/worldtooltexts.h"

namespace zeb {

void PartFinder::find(const World& world, PartFamily table, int part) {
    // The index is rebuilt on each find, so the lists match the world as it is now.
    index_.rebuild(world);
    table_ = table;
    part_ = part;
    cells_.clear();
    // The reserve uses the index's cell count, so the runs unfold with no reallocation.
    cells_.reserve(index_.cellCount(table, part));
    // A run is horizontal: it covers `length` cells to the right of its start, all in one row.
    for (const world::CellRun& run : index_.runs(table, part))
        for (int i = 0; i < run.length; ++i) cells_.push_back({run.x + i, run.y});
}

std::string japanesePartName(PartFamily table, int part) {
    return std::string(table == PartFamily::Object ? text::kObjectPart : text::kBackgroundPart) + " " + std::to_string(part);
}

std::string cellText(CellPosition cell) { return "（" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "）"; }

std::string japaneseReferenceText(const World& world, const world::PartReference& r) {
    const std::string owner = japanesePartName(r.table, r.part) + " の";
    if (r.kind == world::ReferenceKind::AppearingEntry)
        return owner + "出現パーツ " + std::to_string((r.slot - slot::kAppearing) / parts::kSlotsPerEntry + 1) + " 番目";
    return owner + fieldText(world, r.table, r.part, r.slot);
}

std::string fieldText(const World& world, PartFamily table, int part, int slotNumber) {
    if (part >= 0 && part < kMaxParts) {
        const auto rows = parts::fieldRows(table, parts::partTable(world, table)[part][slot::kKind]);
        for (const parts::FieldRow& row : rows) {
            if (row.slot != slotNumber) continue;
            const std::string name = "「" + std::string(row.label) + "」";
            // Rows with the same label are counted, and the ordinal is the count at this slot.
            // With ten such rows and this slot the third of them, the text is "（3 番目）".
            int alike = 0, ordinal = 0;
            for (const parts::FieldRow& other : rows) {
                if (other.label != row.label) continue;
                ++alike;
                if (other.slot == slotNumber) ordinal = alike;
            }
            return alike > 1 ? name + "（" + std::to_string(ordinal) + " 番目）" : name;
        }
    }
    // The slot number is also what a part outside the table gets.
    return "スロット " + std::to_string(slotNumber);
}

std::string emptyReplacementText(PartFamily table, int part) {
    return "置換後の" + japanesePartName(table, part) + " は使われていない（空の）パーツです。";
}

std::string replacedText(const world::ReplaceCount& count) {
    return "マス " + std::to_string(count.cells) + " か所、指定欄 " + std::to_string(count.fields) + " か所を置換しました。";
}

namespace {

// The typed rectangle, cut to the map; none (after its message) when it does not lie on it.
std::optional<world::CellRegion> typedRegion(const ReplaceForm& form, int mapSize, Host& host) {
    const std::optional<int> x = typedCoordinate(form.x), y = typedCoordinate(form.y);
    const std::optional<int> w = typedCoordinate(form.width), h = typedCoordinate(form.height);
    // A field that gives no number, an origin off the map or a size below 1 refuses the replace.
    // The message names the largest coordinate, mapSize - 1.
    if (!x || !y || !w || !h || *x < 0 || *y < 0 || *x >= mapSize || *y >= mapSize || *w < 1 || *h < 1) {
        host.message(text::regionMessage(mapSize - 1), text::kCaution, Buttons::Ok, Owner::ActiveDialog);
        return std::nullopt;
    }
    // Width and height are cut at the map's edge: on a 100-cell map, x 95 and width 20 give width
    // 5.
    return world::CellRegion{*x, *y, std::min(*w, mapSize - *x), std::min(*h, mapSize - *y)};
}

}  // namespace

std::optional<world::ReplaceCount> replaceFoundPart(MapSession& session, const EditorState& state, PartFamily table,
                                                    int from, const ReplaceForm& form) {
    Host& host = *session.host;
    World& world = *session.doc.world;
    const std::optional<int> to = typedCoordinate(form.to);
    // The number must lie in the table; part 0 is accepted here.
    if (!to || *to < 0 || *to >= kMaxParts) {
        host.message(text::kReplaceNumberRange, text::kCaution, Buttons::Ok, Owner::ActiveDialog);
        return std::nullopt;
    }
    if (*to == from) {
        host.message(text::kReplaceSameNumber, text::kCaution, Buttons::Ok, Owner::ActiveDialog);
        return std::nullopt;
    }
    // WholeMap leaves the region empty; only View and Typed set one.
    world::ReplaceRequest request{table, from, *to, std::nullopt, form.references};
    if (form.area == ReplaceArea::View) {
        request.region = world::CellRegion{state.viewColumn, state.viewRow, kViewCells, kViewCells};
    } else if (form.area == ReplaceArea::Typed) {
        request.region = typedRegion(form, world.mapSize, host);
        if (!request.region) return std::nullopt;
    }

    // An open editor applies as it closes, before the snapshot: the replace alone is the step Undo
    // takes back, and no editor writes an old number over a replaced field afterwards.
    host.closePartEditors();
    host.closeCgChoice();
    host.takeUndoSnapshot();
    // The usage index is built after the editors have applied, so it sees what they wrote.
    const world::ReplaceCount count = world::replacePart(world, world::PartUsageIndex(world), request);
    // When nothing changed, the document is not marked edited and nothing is redrawn, although the
    // snapshot has already been taken.
    if (count.cells + count.fields > 0) {
        session.doc.edited();
        for (View view : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette, View::QuickView,
                          View::PartEditors})
            host.repaint(view);
    }
    // Done all the same, as on the command line: the author may be about to fill the record.
    if (*to != 0 && !world::isInUse(parts::partTable(world, table), *to))
        host.message(emptyReplacementText(table, *to), text::kCaution, Buttons::Ok, Owner::ActiveDialog);
    // The counts are given back even when they are both 0.
    return count;
}

}  // namespace zeb
