// The go-to dialog's fields and buttons.
#include "ui/gotodialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "document/limits.h"
#include "shell/worldtools/viewnavigation.h"
#include "shell/worldtools/worldtooltexts.h"
#include "ui/widgetfields.h"
#include "ui/utf8text.h"

namespace zeb {

// The window has only a title bar and a close button.
GoToDialog::GoToDialog(Editor& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), editor_(editor) {
    setWindowTitle(fromUtf8(text::kGoToTitle));
    auto* form = new QFormLayout(this);
    // The fields start at the view's middle cell: the view origin plus half the view width, for
    // example a left column of 100 gives 100 + kViewCells / 2.
    x_ = new QLineEdit(QString::number(editor.state.viewColumn + kViewCells / 2), this);
    y_ = new QLineEdit(QString::number(editor.state.viewRow + kViewCells / 2), this);
    for (QLineEdit* field : {x_, y_}) {
        field->setMaxLength(8);
        // Selecting the text lets a typed number replace the prefilled one.
        field->selectAll();
    }
    form->addRow(fromUtf8(text::kGoToX), x_);
    form->addRow(fromUtf8(text::kGoToY), y_);

    auto* buttons = new QHBoxLayout;
    auto* go = new QPushButton(fromUtf8(text::kGoToButton), this);
    auto* cancel = new QPushButton(fromUtf8(text::kCancelButton), this);
    go->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(go, &QPushButton::clicked, this, &GoToDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &GoToDialog::reject);
    // The dialog is fixed at its laid-out size.
    setFixedSize(sizeHint());
    x_->setFocus();
}

void GoToDialog::accept() {
    // The texts go to goToCell as CP932 strings; only a true result closes the dialog, so on
    // anything else it stays open.
    if (goToCell(editor_, toCp932(x_->text()), toCp932(y_->text()))) QDialog::accept();
}

}  // namespace zeb
