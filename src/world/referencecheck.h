// The reference check: what in a world names something that is not there, leads off the map, or
// is never used. Each finding carries its place, so a caller can show or jump to it.
#pragma once
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "world/partusage.h"

namespace zeb::world {

// An error breaks the world in the game; a warning is only clutter.
enum class Severity { Error, Warning };

// What a finding is about; one code per rule, stable for scripts.
enum class FindingCode {
    EmptyPartOnCell,        // error: a cell shows a part whose record is not in use
    PartOutsideTable,       // error: a cell or a field names a number outside 0..3999
    UnknownKind,            // warning: a record in use has a kind code no kind has
    AppearingEmptyPart,     // error: an appearing entry names a part whose record is not in use
    CoordinateOutside,      // error: an absolute X or Y (appearing entry, jump destination) is off the map
    OffsetLeadsOutside,     // error: a relative offset leads off the map from a cell where the part stands
    CoordinateUnreadable,   // error: a stored coordinate is neither a cell, an offset nor (appearing) P
    PositionOutside,        // error: the start or game-over position is off the map
    FieldEmptyPart,         // error: a part-number field names a part whose record is not in use
    FieldNotItem,           // error: an item-number field names a part that is not an item
    MessageEmpty,           // error: a message-bearing part names an empty or missing message entry
    MessageShared,          // error: two parts name one message entry (editing one changes the other)
    MessageReserved,        // warning: a part names an entry below 10, which the editor never hands out
    UrlEmpty,               // error: a URL gate without a URL
    MessageUnused,          // warning: a message entry with text that no part names
    PartUnused,             // warning: a part in use that is never placed and never named
};

// Where a finding is.
enum class PlaceKind {
    Cell,     // `cell` on the layer `table`, showing `part`
    Part,     // the record `part` of `table`; `slot` the slot, or -1 for the record as a whole;
              // `cell`, when `hasCell`, the cell the value was taken from (relative offsets)
    Message,  // the message-table entry `message`
    Setting,  // the settings: `setting` says which
};

enum class Setting { None, PlayerStart, GameOver };

struct FindingPlace {
    PlaceKind kind = PlaceKind::Part;
    PartFamily table = PartFamily::Object;
    int part = -1;
    int slot = -1;
    bool hasCell = false;
    CellPosition cell;
    int message = -1;
    Setting setting = Setting::None;
};

struct Finding {
    Severity severity = Severity::Error;
    FindingCode code = FindingCode::EmptyPartOnCell;
    FindingPlace place;
    std::string text;  // English, without the place: "shows object part 17, whose record is empty"
};

// Checks every rule over the world. Findings come grouped by rule, in the order of FindingCode
// roughly, and within a rule by table, part and slot. A part shown by many cells, or an offset
// leading off the map from many cells, gives one finding at the first cell that names the count.
// `index` must describe `world`.
std::vector<Finding> checkReferences(const World& world, const PartUsageIndex& index);

bool hasErrors(const std::vector<Finding>& findings);

// "x,y", "object part N", "background part N", "message N" or "settings": how a finding's line starts.
std::string placeText(const FindingPlace& place);
// The finding as one line without its newline: "12,40: error: shows object part 17, whose record is empty".
std::string findingLine(const Finding& finding);

// Stable names for the JSON form: "error"/"warning", "empty-part-on-cell", ...
std::string_view severityName(Severity severity);
std::string_view findingCodeName(FindingCode code);

}  // namespace zeb::world
