// The basic settings dialog: 決定 stores and checks, 取り消し closes, the enlarge buttons act at once.
#include "ui/basicsettingsdialog.h"

#include <QComboBox>
#include <QPushButton>

#include "settings/basicsettings.h"
#include "ui_dialog118.h"

namespace zeb {

BasicSettingsDialog::BasicSettingsDialog(MapSession& session, QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::Dialog118>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    // The image names are stored as typed: no inline completion from the file list, and Enter
    // confirms the dialog instead of adding the text to the list.
    for (QComboBox* name : {ui_->id1021, ui_->id1022}) {
        name->setCompleter(nullptr);
        name->setInsertPolicy(QComboBox::NoInsert);
    }
    fillBasicSettings(session.doc, fields_, session.folder, session.host->gifMode());

    MapSession* s = &session;
    connect(ui_->id1, &QPushButton::clicked, this, [this, s] { confirmBasicSettings(*s, fields_, [this] { close(); }); });
    connect(ui_->id2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->id1092, &QPushButton::clicked, this, [this, s] { enlargeMapSize(*s, fields_); });
    connect(ui_->id1096, &QPushButton::clicked, this, [this, s] { addObjectParts(*s, fields_); });
    connect(ui_->id1094, &QPushButton::clicked, this, [this, s] { addBackgroundParts(*s, fields_); });
}

BasicSettingsDialog::~BasicSettingsDialog() = default;

}  // namespace zeb
