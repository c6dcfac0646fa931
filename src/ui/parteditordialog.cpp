// The part editor window's own events, handed on to the editors' controller.
#include "ui/parteditordialog.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "parts/editorcontrols.h"
#include "parts/editortitle.h"
#include "ui/partdialogtemplates.h"
#include "ui/parteditorwindows.h"

namespace zeb {

PartEditorDialog::PartEditorDialog(PartEditorWindows& windows, PartFamily table, int dialogId, QWidget* owner)
    : QDialog(owner, Qt::Tool), windows_(windows), table_(table) {
    // Closing deletes the dialog, and the controller tracks it through QPointer so its pointer
    // clears itself.
    setAttribute(Qt::WA_DeleteOnClose);
    built_ = setupPartDialog(dialogId, this);
    // An unbuilt dialog gets no fixed size and no button connections; its creator checks isBuilt()
    // and deletes it.
    if (!built_) return;
    setFixedSize(size());
    namespace control = parts::control;
    // Each button is connected only when the template has one. Confirm closes the window, and
    // closeEvent then hands the close to the controller, which applies the edits.
    if (auto* confirm = findChild<QPushButton*>(controlName(control::kConfirm)))
        connect(confirm, &QPushButton::clicked, this, &QWidget::close);
    if (auto* discard = findChild<QPushButton*>(controlName(control::kDiscard)))
        connect(discard, &QPushButton::clicked, this, [this] { windows_.discard(*this); });
}

// The part number lives only in the window title, so retitling the window changes which part this
// editor is for.
int PartEditorDialog::part() const { return parts::partFromTitle(windowTitle().toStdString()); }

void PartEditorDialog::paintEvent(QPaintEvent* event) {
    // The base class paints first so that the chips and caption are drawn over it.
    QDialog::paintEvent(event);
    QPainter painter(this);
    windows_.paintEditor(*this, painter);
}

void PartEditorDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) windows_.chipClicked(*this, event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void PartEditorDialog::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PartEditorDialog::closeEvent(QCloseEvent* event) {
    // Applying may show messages, whose own event loop must not close the editor a second time.
    if (!closing_) {
        // The flag is set before the controller runs and is never cleared, because the dialog is
        // deleted once it closes.
        closing_ = true;
        windows_.editorClosing(*this);
    }
    event->accept();
}

}  // namespace zeb
