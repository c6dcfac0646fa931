// The basic settings dialog (118).
#pragma once
#include <QDialog>
#include <memory>

#include "document/mapsession.h"
#include "ui/widgetfields.h"

namespace Ui { class Dialog118; }

namespace zeb {

class BasicSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // Filled from the world; the BMP name is hidden while the image set comes from the GIF.
    BasicSettingsDialog(MapSession& session, QWidget* owner);
    ~BasicSettingsDialog() override;

private:
    std::unique_ptr<Ui::Dialog118> ui_;
    WidgetFields fields_{this};
};

}  // namespace zeb
