// Dialog fields to part record, with one message per refused field.
#include "parts/partapply.h"

#include <algorithm>
#include <optional>
#include <string>

#include "document/decimal.h"
#include "document/mapfile.h"
#include "document/messagetable.h"
#include "parts/editortexts.h"
#include "parts/fields.h"
#include "parts/parttable.h"
#include "parts/urlmessage.h"
#include "parts/typedtext.h"
#include "parts/valueencoding.h"

namespace zeb::parts {
namespace {

// A seller may only sell what the player can carry: an item, or a part with no rules of its own.
bool sellable(const World& world, int part) {
    // Only the seller's item check calls this, after confirming that part lies in
    // 0..kLastPartNumber.
    int kind = world.objectParts[static_cast<std::size_t>(part)][slot::kKind];
    // Besides items, normal objects and message characters pass; any other kind is refused.
    return kind == objectKind::kItem || kind == objectKind::kNormal || kind == objectKind::kMessage;
}

// Holds the world, family, record and host for one apply pass, so each field-table row is checked
// and stored with one call. It writes straight into the caller's record.
class RowApply {
public:
    RowApply(World& world, PartFamily family, PartRecord& record, Host& host)
        : world_(world), family_(family), record_(record), host_(host) {}

    void apply(const FieldRow& row, const Fields& fields) {
        if (row.form == FieldForm::List) {
            // A list the dialog lacks (the dialog of the kind before a kind change) reads as its
            // first entry, as a missing number field reads as 0. A list with nothing selected (its
            // stored value has no entry) keeps that value.
            if (!fields.has(row.fieldId)) return store(row, 0);
            int selected = fields.selection(row.fieldId);
            if (selected >= 0) store(row, selected);
            return;
        }
        // Non-list fields are read as text of at most kFieldBytes. Blanks before a sign are
        // dropped before parsing.
        std::string typed = fields.text(row.fieldId, kFieldBytes);
        std::string_view text = withoutBlanksBeforeSign(typed);
        switch (row.form) {
            // Signed amounts take their upper bound from the row. Coordinates are judged against
            // the world's map size instead of a row bound.
            case FieldForm::SignedAmount: return number(row, parseSignedAmount(text, row.bound.value_or(0)));
            case FieldForm::Coordinate: return coordinate(row, parseCoordinate(text, world_.mapSize));
            default: break;
        }
        // This check runs before the range parse. An in-range part number naming an unsellable
        // part warns and keeps the slot. Numbers outside 0..kLastPartNumber go on to parseNumber
        // and its bound.
        if (isSellersItem(row)) {
            int v = leadingInteger(text);
            if (v >= 0 && v <= kLastPartNumber && !sellable(world_, v)) return warn(text::kSellerNeedsAnItem);
        }
        number(row, parseNumber(text, row.bound));
    }

private:
    bool isSellersItem(const FieldRow& row) const {
        return family_ == PartFamily::Object && row.kind == objectKind::kSeller && row.slot == partSlot::kItemNumber;
    }

    // Maps a parse result to a store or a single warning. BelowAmountMinimum has its own text;
    // every other refusal gets the family's range message with the row's bound.
    void number(const FieldRow& row, const ParsedValue& parsed) {
        switch (parsed.refusal) {
            case Refusal::None: return store(row, *parsed.stored);
            case Refusal::BelowAmountMinimum: return warn(text::amountMinimumMessage(row.messageName));
            default: return warn(text::rangeMessage(family_, row.messageName, row.bound.value_or(0)));
        }
    }

    // Being past the map size and being outside the ±100 offset range each get their own fixed
    // text.
    void coordinate(const FieldRow& row, const ParsedValue& parsed) {
        switch (parsed.refusal) {
            case Refusal::None: return store(row, *parsed.stored);
            case Refusal::BeyondMapSize: return warn(text::kCoordinateBeyondMap);
            default: return warn(text::kCoordinateOffset);
        }
    }

    // Writes only the row's slot. A refused field never gets here, so its slot keeps its earlier
    // value.
    void store(const FieldRow& row, int value) { record_[static_cast<std::size_t>(row.slot)] = value; }
    void warn(std::string_view message) { host_.message(message, zeb::text::kWarning); }

    World& world_;
    PartFamily family_;
    PartRecord& record_;
    Host& host_;
};

// Kinds with MessageUse::None return before anything is read. URL gates join the URL and target
// fields into one message before it is stored in slot 5.
void applyMessage(World& world, const KindInfo& kind, PartRecord& record, const Fields& fields, Host& host) {
    std::string message;
    switch (kind.message) {
        case MessageUse::None: return;
        case MessageUse::Text: message = fields.text(fieldId::kMessage, kFieldBytes); break;
        case MessageUse::UrlAndTarget:
            message = joinUrlMessage(fields.text(fieldId::kUrl, kUrlBytes), fields.text(fieldId::kUrlTarget, kTargetBytes));
            break;
    }
    storeMessage(world, record[slot::kMessage], message, host);
}

}  // namespace

void applyPartEditor(World& world, PartFamily family, int part, const Fields& fields, Host& host) {
    PartRecord& record = partTable(world, family)[static_cast<std::size_t>(part)];
    // An all-zero record counts as empty. It is skipped before slot 0 is written, so applying an
    // editor never numbers an empty record.
    if (std::all_of(record.begin(), record.end(), [](std::int32_t v) { return v == 0; })) return;
    record[slot::kNumber] = part;

    // The kind is read from the record itself. An unassigned code skips the message and matches no
    // rows, so only slot 0 changes.
    int code = record[slot::kKind];
    if (const KindInfo* kind = findKind(family, code)) applyMessage(world, *kind, record, fields, host);
    RowApply rows(world, family, record, host);
    // Rows run in table order and each stands alone, so a refused row warns and later rows are
    // still stored.
    for (const FieldRow& row : fieldRows(family, code)) rows.apply(row, fields);
}

}  // namespace zeb::parts
