// The PIN prompt.
#include "ui/pinentrydialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "document/limits.h"
#include "ui/messagebox.h"
#include "ui/widgetfields.h"
#include "ui_dialog125.h"

namespace zeb {

PinEntryDialog::PinEntryDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui_(std::make_unique<Ui::Dialog125>()) {
    ui_->setupUi(this);
    setModal(true);
    setFixedSize(size());
    connect(ui_->id1, &QPushButton::clicked, this, &QDialog::accept);
    ui_->id1026->setFocus();
}

PinEntryDialog::~PinEntryDialog() = default;

// The typed text is cut to at most kPinEntryBytes - 1 bytes.
std::string PinEntryDialog::entry() const { return WidgetFields(const_cast<PinEntryDialog*>(this)).text(1026, kPinEntryBytes - 1); }

std::string PinEntryDialog::ask(QWidget* owner) {
    // When messages go to standard error, no dialog is shown.
    if (messagesToStandardError()) return {};  // nobody to type: an empty entry
    PinEntryDialog dialog(owner);
    // The result of exec is ignored, because reject does nothing and only the id1 button's accept
    // ends the loop.
    dialog.exec();
    return dialog.entry();
}

}  // namespace zeb
