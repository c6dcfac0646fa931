// The system messages dialog (132).
#pragma once
#include <QDialog>
#include <memory>

#include "document/mapdocument.h"
#include "ui/widgetfields.h"

namespace Ui { class Dialog132; }

namespace zeb {

class SystemMessagesDialog : public QDialog {
    Q_OBJECT
public:
    SystemMessagesDialog(MapDocument& doc, QWidget* owner);
    ~SystemMessagesDialog() override;

private:
    std::unique_ptr<Ui::Dialog132> ui_;
    // Looks controls up by name at each call, so it can be built before setupUi runs in the
    // constructor body.
    WidgetFields fields_{this};
};

}  // namespace zeb
