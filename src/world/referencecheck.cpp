// The reference check's rules, one function each, over the part-usage index.
#include "world/referencecheck.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "parts/appearingparts.h"
#include "parts/parttable.h"
#include "parts/urlmessage.h"
#include "parts/valueencoding.h"

namespace zeb::world {
namespace {

// Used twice in messages(): naming an entry below it draws a reserved-entry warning, and the
// unused-message scan starts at it, so entries 1 to 9 are never reported unused.
constexpr int kFirstPartMessage = 10;  // entries below are system messages or never handed out

std::string tableName(PartFamily family) { return family == PartFamily::Object ? "object" : "background"; }

// " (and 3 more cells)" after a finding that stands for several cells.
std::string moreCells(std::size_t cells) {
    // The finding's own cell counts as the first: 3 cells give " (and 2 more cells)", 2 give "
    // (and 1 more cell)", and 0 or 1 give nothing.
    return cells > 1 ? " (and " + std::to_string(cells - 1) + " more cell" + (cells > 2 ? "s" : "") + ")" : "";
}

// A stored coordinate, as the editors and the player read it.
struct Coordinate {
    enum Form { Cell, Offset, PMarker, Unreadable } form;
    int value;  // the cell, the offset, or the stored value when unreadable
};

// The marker test comes first, so where the marker is allowed it wins over every other reading.
// Where it is not allowed, the same stored value goes through the cell range, then the offset
// window around kRelativeBase, and otherwise stays unreadable with its raw value kept for the
// text.
Coordinate decodeCoordinate(int stored, bool markerAllowed) {
    if (markerAllowed && stored == parts::kPMarker) return {Coordinate::PMarker, 0};
    if (stored >= 0 && stored <= parts::kLastPlainCoordinate) return {Coordinate::Cell, stored};
    const int d = stored - parts::kRelativeBase;
    if (std::abs(d) <= parts::kMaxOffset) return {Coordinate::Offset, d};
    return {Coordinate::Unreadable, stored};
}

// Runs each rule of the check over one world and its part-usage index, collecting findings in rule
// order. Coordinates are judged against the world's map size clamped to 0..kMaxMapSize, the same
// square the index covered.
class Checker {
public:
    Checker(const World& world, const PartUsageIndex& index)
        : w_(world), index_(index), mapSize_(std::clamp(world.mapSize, 0, kMaxMapSize)) {}

    // Each rule appends to findings_, so the list comes out grouped by rule in this order. The
    // vector is moved out, so a Checker serves one run.
    std::vector<Finding> run() {
        cells();
        kinds();
        appearingParts();
        jumpDestinations();
        positions();
        partFields();
        messages();
        unusedParts();
        return std::move(findings_);
    }

private:
    const PartTable& table(PartFamily f) const { return parts::partTable(w_, f); }
    // With a map size of 0 no value is on the map, so every plain coordinate and both start
    // positions are reported.
    bool onMap(int v) const { return v >= 0 && v < mapSize_; }
    std::string mapText() const { return "outside the " + std::to_string(mapSize_) + "-cell map"; }

    void add(Severity s, FindingCode code, FindingPlace place, std::string text) {
        findings_.push_back({s, code, place, std::move(text)});
    }
    void addForPart(Severity s, FindingCode code, PartFamily f, int part, int slot, std::string text) {
        FindingPlace place;
        place.kind = PlaceKind::Part;
        place.table = f;
        place.part = part;
        place.slot = slot;
        add(s, code, place, std::move(text));
    }

    // Cells showing a part whose record is empty, one finding per layer and part at its first cell;
    // and any cell holding a number outside the table.
    void cells() {
        for (PartFamily f : {PartFamily::Object, PartFamily::Background}) {
            std::size_t indexed = 0;
            for (int n = 0; n < kMaxParts; ++n) {
                const std::size_t cells = index_.cellCount(f, n);
                indexed += cells;
                // Part 0 is never in use, so it is skipped here. Each other placed part with an
                // empty record gets one finding at the first cell of its first run, and moreCells
                // counts the rest.
                if (n == 0 || cells == 0 || isInUse(table(f), n)) continue;
                const CellRun first = index_.runs(f, n).front();
                FindingPlace place{PlaceKind::Cell, f, n, -1, true, {first.x, first.y}};
                add(Severity::Error, FindingCode::EmptyPartOnCell, place,
                    "shows " + englishPartName(f, n) + ", whose record is empty" + moreCells(cells));
            }
            // The index keeps runs only of numbers 0..3999, so a sum short of mapSize² means some
            // cells hold numbers outside the table. Only then is the layer scanned cell by cell:
            // on a 100-cell map, indexing 9,998 of 10,000 cells leaves 2 such cells.
            if (indexed == static_cast<std::size_t>(mapSize_) * static_cast<std::size_t>(mapSize_)) continue;
            const Layer& layer = f == PartFamily::Object ? w_.objectLayer : w_.backgroundLayer;
            for (int y = 0; y < mapSize_; ++y)
                for (int x = 0; x < mapSize_; ++x) {
                    const int n = layer[y][x];
                    if (n >= 0 && n < kMaxParts) continue;
                    FindingPlace place{PlaceKind::Cell, f, n, -1, true, {x, y}};
                    add(Severity::Error, FindingCode::PartOutsideTable, place,
                        "shows " + englishPartName(f, n) + ", outside the table's 0-" + std::to_string(kMaxParts - 1));
                }
        }
    }

    void kinds() {
        for (PartFamily f : {PartFamily::Object, PartFamily::Background})
            for (int n = 1; n < kMaxParts; ++n) {
                if (!isInUse(table(f), n)) continue;
                const int kind = table(f)[n][slot::kKind];
                // Only records in use are looked at, and an unknown kind is a warning, not an
                // error.
                if (!parts::findKind(f, kind))
                    addForPart(Severity::Warning, FindingCode::UnknownKind, f, n, slot::kKind,
                               "kind code " + std::to_string(kind) + " is no " + tableName(f) + " kind");
            }
    }

    // One X or Y of an appearing entry or a jump destination. `what` names it in the text.
    void coordinate(PartFamily f, int part, int slotNumber, bool markerAllowed, bool isX, const std::string& what) {
        const int stored = table(f)[part][slotNumber];
        const Coordinate c = decodeCoordinate(stored, markerAllowed);
        const std::string name = what + (isX ? " X" : " Y") + " (slot " + std::to_string(slotNumber) + ")";
        if (c.form == Coordinate::Unreadable) {
            addForPart(Severity::Error, FindingCode::CoordinateUnreadable, f, part, slotNumber,
                       name + " holds " + std::to_string(stored) + ", neither a cell nor an offset of -100 to +100" +
                           (markerAllowed ? " nor P" : ""));
        } else if (c.form == Coordinate::Cell && !onMap(c.value)) {
            addForPart(Severity::Error, FindingCode::CoordinateOutside, f, part, slotNumber,
                       name + " is " + std::to_string(c.value) + ", " + mapText());
        } else if (c.form == Coordinate::Offset) {
            // An offset is relative to each cell that shows the part on its own layer, so every
            // placed cell is tried. The finding names the first cell that leads off and counts the
            // rest. Nothing is reported when the part is unplaced or every cell lands on the map.
            std::size_t off = 0;
            CellPosition first{};
            for (const CellRun& run : index_.runs(f, part)) {
                const auto [firstOff, cells] = offMap(run, isX, c.value);
                if (cells == 0) continue;
                if (off == 0) first = {firstOff, run.y};
                off += cells;
            }
            if (off == 0) return;
            FindingPlace place{PlaceKind::Part, f, part, slotNumber, true, first};
            add(Severity::Error, FindingCode::OffsetLeadsOutside, place,
                name + " " + parts::offsetText(c.value) + " leads off the map from " + std::to_string(first.x) + "," +
                    std::to_string(first.y) + moreCells(off));
        }
    }

    // The cells of a run from which an offset along X or Y leads off the map: the first one's
    // column, and how many.
    std::pair<int, std::size_t> offMap(const CellRun& run, bool alongX, int d) const {
        // Along Y a run shares one row, so either all of its cells leave the map or none do. Along
        // X the leaving cells are those with x < -d or x >= mapSize - d. With mapSize 100, a run
        // at x 90 of length 10 and d = +5 gives below 90 (none to the left) and beyond 95, so 5
        // cells starting at column 95.
        if (!alongX) return {run.x, onMap(run.y + d) ? 0 : run.length};
        const int begin = run.x, end = run.x + run.length;
        const int below = std::clamp(-d, begin, end);            // cells x < -d land left of column 0
        const int beyond = std::clamp(mapSize_ - d, begin, end);  // cells x >= mapSize - d land past the edge
        const std::size_t cells = static_cast<std::size_t>((below - begin) + (end - beyond));
        return {below > begin ? begin : beyond, cells};
    }

    void appearingParts() {
        forEachPartReference(w_, [this](const PartReference& r) {
            if (r.kind != ReferenceKind::AppearingEntry) return;
            // With entries at slots 20 + 4i, slot 28 gives (28 - 20) / 4 + 1 = 3, counting from 1.
            const int entry = (r.slot - slot::kAppearing) / parts::kSlotsPerEntry + 1;
            const std::string what = "appearing entry " + std::to_string(entry);
            const std::string head = englishReferenceText(r) + " names ";
            // An entry naming part 0, the eraser, passes both name tests. The X and Y below are
            // checked for every visited entry, whatever it names, with the P marker allowed.
            if (r.named < 0 || r.named >= kMaxParts)
                addForPart(Severity::Error, FindingCode::PartOutsideTable, r.table, r.part, r.slot,
                           head + englishPartName(r.namedTable, r.named) + ", outside the table's 0-3999");
            else if (r.named != 0 && !isInUse(table(r.namedTable), r.named))
                addForPart(Severity::Error, FindingCode::AppearingEmptyPart, r.table, r.part, r.slot,
                           head + englishPartName(r.namedTable, r.named) + ", whose record is empty");
            coordinate(r.table, r.part, r.slot + 1, true, true, what);
            coordinate(r.table, r.part, r.slot + 2, true, false, what);
        });
    }

    // Every Coordinate-form field of the record's kind is checked with no P marker allowed. Only
    // the destination-X slot is read as X; any other coordinate slot is read as Y.
    void jumpDestinations() {
        for (PartFamily f : {PartFamily::Object, PartFamily::Background})
            for (int n = 1; n < kMaxParts; ++n) {
                if (!isInUse(table(f), n)) continue;
                for (const parts::FieldRow& row : parts::fieldRows(f, table(f)[n][slot::kKind]))
                    if (row.form == parts::FieldForm::Coordinate)
                        coordinate(f, n, row.slot, false, row.slot == parts::partSlot::kDestinationX,
                                   "jump destination");
            }
    }

    void positions() {
        struct {
            Setting setting;
            const CellPosition& at;
            const char* name;
        } const positions[] = {{Setting::PlayerStart, w_.playerStart, "the player start "},
                               {Setting::GameOver, w_.gameOver, "the game-over position "}};
        // Each entry binds to the world's own position by reference. One finding covers a position
        // whose X, Y or both lie off the map.
        for (const auto& p : positions) {
            if (onMap(p.at.x) && onMap(p.at.y)) continue;
            FindingPlace place;
            place.kind = PlaceKind::Setting;
            place.setting = p.setting;
            add(Severity::Error, FindingCode::PositionOutside, place,
                p.name + std::to_string(p.at.x) + "," + std::to_string(p.at.y) + " is " + mapText());
        }
    }

    // The tests run in order and only the first that fails is reported: a number outside the
    // table, then an empty record, then, for item fields only, a kind other than item. Fields
    // holding 0 never reach here, because the walk skips them.
    void partFields() {
        forEachPartReference(w_, [this](const PartReference& r) {
            if (r.kind == ReferenceKind::AppearingEntry) return;
            const std::string head = englishReferenceText(r) + " names ";
            const std::string named = englishPartName(PartFamily::Object, r.named);
            if (r.named < 0 || r.named >= kMaxParts) {
                addForPart(Severity::Error, FindingCode::PartOutsideTable, r.table, r.part, r.slot,
                           head + named + ", outside the table's 0-3999");
            } else if (!isInUse(w_.objectParts, r.named)) {
                addForPart(Severity::Error, FindingCode::FieldEmptyPart, r.table, r.part, r.slot,
                           head + named + ", whose record is empty");
            } else if (r.kind == ReferenceKind::ItemField &&
                       w_.objectParts[r.named][slot::kKind] != parts::objectKind::kItem) {
                // The text gives the kind's name when the kind is known, and its raw code
                // otherwise.
                const parts::KindInfo* kind = parts::findKind(PartFamily::Object, w_.objectParts[r.named][slot::kKind]);
                addForPart(Severity::Error, FindingCode::FieldNotItem, r.table, r.part, r.slot,
                           head + named + ", which is not an item (its kind is " +
                               (kind ? std::string(kind->name) : "code " + std::to_string(w_.objectParts[r.named][slot::kKind])) +
                               ")");
            }
        });
    }

    // named marks the entries some part uses, for the unused scan at the end. firstNamer keeps the
    // first part naming each entry in walk order (objects, then backgrounds, by number), so each
    // later part naming that entry gets a shared-message error pointing at the first one.
    void messages() {
        std::vector<bool> named(kMessageEntries, false);
        std::map<int, std::pair<PartFamily, int>> firstNamer;
        for (PartFamily f : {PartFamily::Object, PartFamily::Background})
            for (int n = 1; n < kMaxParts; ++n) {
                if (!isInUse(table(f), n)) continue;
                const parts::KindInfo* kind = parts::findKind(f, table(f)[n][slot::kKind]);
                if (!kind || kind->message == parts::MessageUse::None) continue;
                const bool isUrlGate = kind->message == parts::MessageUse::UrlAndTarget;
                const int m = table(f)[n][slot::kMessage];
                // A number outside the table is reported and the record skipped, so m never
                // indexes named or w_.messages out of range.
                if (m < 0 || m >= kMessageEntries) {
                    addForPart(Severity::Error, FindingCode::MessageEmpty, f, n, slot::kMessage,
                               "names message " + std::to_string(m) + ", outside the table's 0-" +
                                   std::to_string(kMessageEntries - 1));
                    continue;
                }
                // Message 0 means none. It is an error only for a URL gate, and it is not marked
                // as named.
                if (m == 0) {
                    if (isUrlGate)
                        addForPart(Severity::Error, FindingCode::UrlEmpty, f, n, slot::kMessage, "URL gate without a URL");
                    continue;
                }
                named[m] = true;
                if (isEmpty(w_.messages[m]))
                    addForPart(Severity::Error, FindingCode::MessageEmpty, f, n, slot::kMessage,
                               "names message " + std::to_string(m) + ", which is empty");
                else if (isUrlGate && parts::splitUrlMessage(textOf(w_.messages[m])).url.empty())
                    addForPart(Severity::Error, FindingCode::UrlEmpty, f, n, slot::kMessage,
                               "URL gate without a URL (message " + std::to_string(m) + " holds only a target)");
                // This warning is added alongside any empty or URL finding above, and does not
                // stop the shared-message test.
                if (m < kFirstPartMessage)
                    addForPart(Severity::Warning, FindingCode::MessageReserved, f, n, slot::kMessage,
                               "names message " + std::to_string(m) + ", an entry below 10 that the editor never hands out to parts");
                // try_emplace leaves an existing entry alone, so isFirst is false from the second
                // part naming m onward, and first then points at the earlier namer.
                auto [first, isFirst] = firstNamer.try_emplace(m, f, n);
                if (!isFirst)
                    addForPart(Severity::Error, FindingCode::MessageShared, f, n, slot::kMessage,
                               "shares message " + std::to_string(m) + " with " +
                                   englishPartName(first->second.first, first->second.second) +
                                   "; editing one changes the other");
            }
        // An entry is reported only when it holds text and no in-use part of a message-using kind
        // names it.
        for (int m = kFirstPartMessage; m < kMessageEntries; ++m) {
            if (named[m] || isEmpty(w_.messages[m])) continue;
            FindingPlace place;
            place.kind = PlaceKind::Message;
            place.message = m;
            add(Severity::Warning, FindingCode::MessageUnused, place, "no part names it");
        }
    }

    void unusedParts() {
        for (PartFamily f : {PartFamily::Object, PartFamily::Background})
            for (int n = 1; n < kMaxParts; ++n) {
                // A part in use with no cell on its own layer is reported only when nothing but
                // its own record names it. A part that names only itself still counts as unused.
                if (!isInUse(table(f), n) || !index_.runs(f, n).empty()) continue;
                auto refs = index_.references(f, n);
                bool byOthers = std::any_of(refs.begin(), refs.end(),
                                            [&](const PartReference& r) { return r.table != f || r.part != n; });
                if (!byOthers)
                    addForPart(Severity::Warning, FindingCode::PartUnused, f, n, -1, "never placed and never named");
            }
    }

    const World& w_;
    const PartUsageIndex& index_;
    int mapSize_;
    std::vector<Finding> findings_;
};

}  // namespace

// index is taken to describe this same world: cells() compares its counts with the map size, and
// the offset and unused rules use its runs and references.
std::vector<Finding> checkReferences(const World& world, const PartUsageIndex& index) {
    return Checker(world, index).run();
}

// True when at least one finding is an error; warnings alone, or no findings, give false.
bool hasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; });
}

// A cell place prints as "x,y" and both start positions print as "settings", leaving the finding's
// text to say which.
std::string placeText(const FindingPlace& place) {
    switch (place.kind) {
    case PlaceKind::Cell: return std::to_string(place.cell.x) + "," + std::to_string(place.cell.y);
    case PlaceKind::Part: return englishPartName(place.table, place.part);
    case PlaceKind::Message: return "message " + std::to_string(place.message);
    case PlaceKind::Setting: return "settings";
    }
    return {};
}

// For example: "12,5: error: shows object part 7, whose record is empty (and 2 more cells)".
std::string findingLine(const Finding& finding) {
    return placeText(finding.place) + ": " + std::string(severityName(finding.severity)) + ": " + finding.text;
}

// Any severity other than Error reads as "warning".
std::string_view severityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

// Every listed code has a name; a value outside them gets an empty one.
std::string_view findingCodeName(FindingCode code) {
    switch (code) {
    case FindingCode::EmptyPartOnCell: return "empty-part-on-cell";
    case FindingCode::PartOutsideTable: return "part-outside-table";
    case FindingCode::UnknownKind: return "unknown-kind";
    case FindingCode::AppearingEmptyPart: return "appearing-empty-part";
    case FindingCode::CoordinateOutside: return "coordinate-outside";
    case FindingCode::OffsetLeadsOutside: return "offset-leads-outside";
    case FindingCode::CoordinateUnreadable: return "coordinate-unreadable";
    case FindingCode::PositionOutside: return "position-outside";
    case FindingCode::FieldEmptyPart: return "field-empty-part";
    case FindingCode::FieldNotItem: return "field-not-item";
    case FindingCode::MessageEmpty: return "message-empty";
    case FindingCode::MessageShared: return "message-shared";
    case FindingCode::MessageReserved: return "message-reserved";
    case FindingCode::UrlEmpty: return "url-empty";
    case FindingCode::MessageUnused: return "message-unused";
    case FindingCode::PartUnused: return "part-unused";
    }
    return {};
}

}  // namespace zeb::world
