// Part record to dialog fields.
#include "parts/partfill.h"

#include "document/messagetable.h"

#include <string>
#include <vector>

#include "document/cp932.h"
#include "document/decimal.h"
#include "parts/editorcontrols.h"
#include "parts/fields.h"
#include "parts/parttable.h"
#include "parts/valueencoding.h"
#include "parts/urlmessage.h"

namespace zeb::parts {
namespace {

// Lists hold their texts in UTF-8; the fields take code page 932.
template <typename Texts>
void fillList(Fields& fields, int id, const Texts& utf8Texts, int selected) {
    std::vector<std::string> texts;
    for (std::string_view t : utf8Texts) texts.push_back(cp932::fromUtf8(t));
    // The views point into `texts`, so `texts` must stay alive and unresized until setList has
    // read them; each text is converted from UTF-8 to code page 932 first.
    std::vector<std::string_view> views(texts.begin(), texts.end());
    int count = static_cast<int>(views.size());
    // A selection outside 0..count-1 is sent as -1, nothing selected: with three texts, a row of
    // 5, or the -1 given for a kind the list lacks, selects nothing.
    fields.setList(id, views, selected >= 0 && selected < count ? selected : -1);
}

void fillKindList(Fields& fields, PartFamily family, int code) {
    std::vector<std::string_view> names;
    // Names are taken in the kind table's order, so a row index from kindRow lines up with the
    // list shown.
    for (const KindInfo& kind : kinds(family)) names.push_back(kind.name);
    fillList(fields, control::kindList(family), names, kindRow(family, code).value_or(-1));
}

void fillRow(Fields& fields, const FieldRow& row, int value) {
    switch (row.form) {
        // For a list row the slot value is the selected row, so a value past the list's end shows
        // no selection.
        case FieldForm::List: fillList(fields, row.fieldId, listTexts(row.list), value); break;
        // Shown decoded: a stored 30005 appears as -5.
        case FieldForm::SignedAmount: fields.setText(row.fieldId, signedAmountText(value)); break;
        case FieldForm::Coordinate: fields.setText(row.fieldId, coordinateText(value)); break;
        case FieldForm::Number: fields.setText(row.fieldId, decimalText(value)); break;
    }
}

}  // namespace

void fillPartEditor(const World& world, PartFamily family, int part, Fields& fields) {
    const PartRecord& record = partTable(world, family)[static_cast<std::size_t>(part)];
    int code = record[slot::kKind];
    fillKindList(fields, family, code);

    const KindInfo* kind = findKind(family, code);
    std::string_view message = messageText(world, record[slot::kMessage]);
    // A kind not found fills neither message nor URL fields; only the kind list and the field rows
    // are set.
    if (kind && kind->message == MessageUse::Text) fields.setText(fieldId::kMessage, message);
    if (kind && kind->message == MessageUse::UrlAndTarget) {
        // A message without CR LF fills the URL field and leaves the target empty.
        UrlMessage url = splitUrlMessage(message);
        fields.setText(fieldId::kUrl, url.url);
        fields.setText(fieldId::kUrlTarget, url.target);
    }

    // Each row shows the slot it names, in the form its table entry gives.
    for (const FieldRow& row : fieldRows(family, code)) fillRow(fields, row, record[static_cast<std::size_t>(row.slot)]);
}

}  // namespace zeb::parts
