// One switch over the generated forms, so that the editors can pick a template by the part kind.
#include "ui/partdialogtemplates.h"

#include <QDialog>

#include "ui_dialog103.h"
#include "ui_dialog104.h"
#include "ui_dialog107.h"
#include "ui_dialog108.h"
#include "ui_dialog109.h"
#include "ui_dialog110.h"
#include "ui_dialog112.h"
#include "ui_dialog113.h"
#include "ui_dialog114.h"
#include "ui_dialog115.h"
#include "ui_dialog116.h"
#include "ui_dialog120.h"
#include "ui_dialog121.h"
#include "ui_dialog122.h"
#include "ui_dialog123.h"
#include "ui_dialog126.h"
#include "ui_dialog127.h"
#include "ui_dialog128.h"
#include "ui_dialog129.h"
#include "ui_dialog131.h"

namespace zeb {
namespace {

// The form object only creates the widgets; they belong to the dialog from then on.
template <class Form>
bool build(QDialog* dialog) {
    // The form is a local object; the widgets it creates are parented into the dialog and outlive
    // it, so callers find them later by object name.
    Form form;
    form.setupUi(dialog);
    // Returning true lets each case of the switch build and report success in one expression.
    return true;
}

}  // namespace

// Only the ids listed below build anything. Any other id, such as the palette forms 102 and 111,
// reaches the default, leaves the dialog untouched and gives false.
bool setupPartDialog(int dialogId, QDialog* dialog) {
    switch (dialogId) {
    case 103: return build<Ui::Dialog103>(dialog);
    case 104: return build<Ui::Dialog104>(dialog);
    case 107: return build<Ui::Dialog107>(dialog);
    case 108: return build<Ui::Dialog108>(dialog);
    case 109: return build<Ui::Dialog109>(dialog);
    case 110: return build<Ui::Dialog110>(dialog);
    case 112: return build<Ui::Dialog112>(dialog);
    case 113: return build<Ui::Dialog113>(dialog);
    case 114: return build<Ui::Dialog114>(dialog);
    case 115: return build<Ui::Dialog115>(dialog);
    case 116: return build<Ui::Dialog116>(dialog);
    case 120: return build<Ui::Dialog120>(dialog);
    case 121: return build<Ui::Dialog121>(dialog);
    case 122: return build<Ui::Dialog122>(dialog);
    case 123: return build<Ui::Dialog123>(dialog);
    case 126: return build<Ui::Dialog126>(dialog);
    case 127: return build<Ui::Dialog127>(dialog);
    case 128: return build<Ui::Dialog128>(dialog);
    case 129: return build<Ui::Dialog129>(dialog);
    case 131: return build<Ui::Dialog131>(dialog);
    default: return false;
    }
}

}  // namespace zeb
