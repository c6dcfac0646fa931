// The appearing-parts window's keys and layer buttons.
#include "ui/appearingpartsdialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "parts/appearingparts.h"
#include "parts/editortitle.h"
#include "ui/partdialogtemplates.h"
#include "ui/parteditorwindows.h"

namespace zeb {
namespace {

// A title bar without a close box.
constexpr Qt::WindowFlags kAppearingFlags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace

AppearingPartsDialog::AppearingPartsDialog(PartEditorWindows& windows, PartFamily table, int dialogId, QWidget* owner)
    : QDialog(owner, kAppearingFlags), windows_(windows), table_(table) {
    setAttribute(Qt::WA_DeleteOnClose);
    // When the template cannot be built, the size stays free and no layer button is connected;
    // callers check isBuilt().
    built_ = setupPartDialog(dialogId, this);
    if (!built_) return;
    setFixedSize(size());
    for (int entry = 0; entry < parts::kAppearingEntries; ++entry) {
        // A layer button the template lacks is skipped; each lambda keeps its own entry number by
        // value.
        const int id = parts::kAppearingControls[static_cast<std::size_t>(entry)].layerButton;
        if (auto* button = findChild<QPushButton*>(controlName(id)))
            connect(button, &QPushButton::clicked, this, [this, entry] { windows_.layerClicked(*this, entry); });
    }
}

int AppearingPartsDialog::part() const { return parts::partFromTitle(windowTitle().toStdString()); }

void AppearingPartsDialog::dismiss() {
    dismissed_ = true;
    close();
}

void AppearingPartsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only plain Enter, or Enter from the keypad, goes to appearingEnter; Enter with Ctrl,
        // Shift or Alt falls through to QDialog.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            windows_.appearingEnter(*this);
            return;
        }
        break;
    // Esc is swallowed here, so it never reaches QDialog's handling.
    case Qt::Key_Escape: return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void AppearingPartsDialog::closeEvent(QCloseEvent* event) {
    // Any close that is not through dismiss() (the title bar, the system menu) is refused and the
    // window stays.
    if (dismissed_) event->accept();
    else event->ignore();
}

}  // namespace zeb
