// The appearing-parts table and its window.
#include "parts/appearingparts.h"

#include <string>

#include "document/cp932.h"
#include "document/decimal.h"
#include "document/mapfile.h"
#include "parts/editortexts.h"
#include "parts/fields.h"
#include "parts/typedtext.h"
#include "parts/valueencoding.h"

namespace zeb::parts {
namespace {

// There are forty grid positions, one for each of an entry's four controls in each of the ten
// entries.
constexpr int kGridControls = kAppearingEntries * kSlotsPerEntry;

// Each entry takes four consecutive slots from slot::kAppearing. Entry 2's Y, for example, is
// kAppearing + 4 * 2 + 2 = kAppearing + 10.
std::size_t slotOf(int entry, int offset) {
    return static_cast<std::size_t>(slot::kAppearing + kSlotsPerEntry * entry + offset);
}

constexpr int kNumberOffset = 0, kXOffset = 1, kYOffset = 2, kLayerOffset = 3;

// The layer names are kept as UTF-8 and converted to CP932, the encoding the fields hold.
void showLayer(Fields& fields, int button, bool background) {
    fields.setText(button, cp932::fromUtf8(background ? text::kBackgroundLayer : text::kObjectLayer));
}

struct CoordinateMessages {
    std::string_view beyondMap;
    std::string_view offset;
};

// Blanks before a sign are dropped before parsing. On a refusal the slot keeps its old value. A
// refusal for lying beyond the map size gets its own message; every other refusal gets the offset
// message.
void readCoordinate(std::int32_t& slotValue, std::string_view typed, int mapSize, bool entryHasNumber,
                    const CoordinateMessages& messages, Host& host) {
    ParsedValue parsed = parseAppearingCoordinate(withoutBlanksBeforeSign(typed), mapSize, entryHasNumber);
    switch (parsed.refusal) {
        case Refusal::None: slotValue = *parsed.stored; return;
        case Refusal::BeyondMapSize: host.message(messages.beyondMap, zeb::text::kWarning); return;
        default: host.message(messages.offset, zeb::text::kWarning); return;
    }
}

}  // namespace

void fillAppearingParts(const PartRecord& record, Fields& fields) {
    for (int i = 0; i < kAppearingEntries; ++i) {
        const AppearingControls& c = kAppearingControls[static_cast<std::size_t>(i)];
        int number = record[slotOf(i, kNumberOffset)];
        int x = record[slotOf(i, kXOffset)];
        int y = record[slotOf(i, kYOffset)];
        showLayer(fields, c.layerButton, record[slotOf(i, kLayerOffset)] != 0);
        // All three being zero is what blanks the fields. The layer button is set in every case,
        // empty entry or not.
        bool empty = number == 0 && x == 0 && y == 0;
        fields.setText(c.number, empty ? std::string() : decimalText(number));
        fields.setText(c.x, empty ? std::string() : appearingCoordinateText(x));
        fields.setText(c.y, empty ? std::string() : appearingCoordinateText(y));
    }
}

void readBackAppearingParts(PartRecord& record, const Fields& fields, int mapSize, Host& host) {
    static constexpr CoordinateMessages kX{text::kAppearingXBeyondMap, text::kAppearingXOffset};
    static constexpr CoordinateMessages kY{text::kAppearingYBeyondMap, text::kAppearingYOffset};
    for (int i = 0; i < kAppearingEntries; ++i) {
        const AppearingControls& c = kAppearingControls[static_cast<std::size_t>(i)];
        std::string numberText = fields.text(c.number, kAppearingFieldBytes);
        int number = leadingInteger(numberText);
        // A number outside 0 to kLastPartNumber leaves the slot as it was and warns.
        if (number >= 0 && number <= kLastPartNumber) record[slotOf(i, kNumberOffset)] = number;
        else host.message(text::kAppearingNumber, zeb::text::kWarning);
        // An empty X or Y means the cell that made the part appear, when the entry's number field
        // holds any text at all (blanks too).
        bool hasNumber = !numberText.empty();
        // X and Y are read even when the number was refused, so one entry can raise up to three
        // messages.
        readCoordinate(record[slotOf(i, kXOffset)], fields.text(c.x, kAppearingFieldBytes), mapSize, hasNumber, kX, host);
        readCoordinate(record[slotOf(i, kYOffset)], fields.text(c.y, kAppearingFieldBytes), mapSize, hasNumber, kY, host);
    }
}

// This is a linear search over the ten layer buttons; the first match gives the entry.
std::optional<int> layerButtonEntry(int controlId) {
    for (int i = 0; i < kAppearingEntries; ++i)
        if (kAppearingControls[static_cast<std::size_t>(i)].layerButton == controlId) return i;
    return std::nullopt;
}

// An entry outside 0-9 changes nothing. Any nonzero flag becomes 0 and zero becomes 1, so the
// stored flag is always 0 or 1 after a click.
void toggleAppearingLayer(PartRecord& record, int entry, Fields& fields) {
    if (entry < 0 || entry >= kAppearingEntries) return;
    std::int32_t& flag = record[slotOf(entry, kLayerOffset)];
    flag = flag != 0 ? 0 : 1;
    showLayer(fields, kAppearingControls[static_cast<std::size_t>(entry)].layerButton, flag != 0);
}

int appearingGridTarget(int focused, GridMove move) {
    // Grid position p: p / 10 says which control of the entry (number, X, Y, button), p % 10 the entry.
    auto controlAt = [](int p) {
        const AppearingControls& c = kAppearingControls[static_cast<std::size_t>(p % kAppearingEntries)];
        switch (p / kAppearingEntries) {
            case 0: return c.number;
            case 1: return c.x;
            case 2: return c.y;
            default: return c.layerButton;
        }
    };
    // The focused control's grid position is searched for; the loop stops at the first match.
    int at = -1;
    for (int p = 0; p < kGridControls && at < 0; ++p)
        if (controlAt(p) == focused) at = p;
    // 0 tells the caller that `focused` is not one of the forty controls.
    if (at < 0) return 0;
    int step = 0;
    switch (move) {
        case GridMove::Right: step = 1; break;
        case GridMove::Left: step = -1; break;
        case GridMove::Down: step = kAppearingEntries; break;
        case GridMove::Up: step = -kAppearingEntries; break;
    }
    // The double modulo keeps negative steps inside 0-39. For example, Up from entry 3's number
    // field (p = 3) gives -7, which wraps to 33: entry 3's layer button. Right from entry 9's
    // number (p = 9) gives 10: entry 0's X field.
    return controlAt(((at + step) % kGridControls + kGridControls) % kGridControls);
}

}  // namespace zeb::parts
