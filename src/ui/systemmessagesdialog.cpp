// The system messages dialog: 決定 stores the seven texts, 取り消し and Escape store nothing.
#include "ui/systemmessagesdialog.h"

#include <QPushButton>

#include "settings/systemmessages.h"
#include "ui_dialog132.h"

namespace zeb {

SystemMessagesDialog::SystemMessagesDialog(MapDocument& doc, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::Dialog132>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    fillSystemMessages(*doc.world, fields_);
    connect(ui_->id1, &QPushButton::clicked, this, [this, &doc] {
        confirmSystemMessages(doc, fields_);
        close();
    });
    connect(ui_->id2, &QPushButton::clicked, this, &QWidget::close);
}

SystemMessagesDialog::~SystemMessagesDialog() = default;

}  // namespace zeb
