// The appearing-parts window (116, or 128 for the two-way choice) beside a part editor. It has no
// close box and Esc does nothing: it closes with its editor, and Enter closes the editor.
#pragma once
#include <QDialog>

#include "document/host.h"
#include "ui/widgetfields.h"

namespace zeb {

class PartEditorWindows;

class AppearingPartsDialog : public QDialog {
    Q_OBJECT
public:
    AppearingPartsDialog(PartEditorWindows& windows, PartFamily table, int dialogId, QWidget* owner);

    PartFamily table() const { return table_; }
    bool isBuilt() const { return built_; }
    // The part number, read back from the title as the editor's is.
    int part() const;
    WidgetFields& fields() { return fields_; }
    const WidgetFields& fields() const { return fields_; }

    // Closes the window for good; only its editor's closing does this.
    void dismiss();

public slots:
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PartEditorWindows& windows_;
    PartFamily table_;
    bool built_ = false;
    bool dismissed_ = false;
    WidgetFields fields_{this};
};

}  // namespace zeb
