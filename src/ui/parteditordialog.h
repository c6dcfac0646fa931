// One part editor window: the template of its part's kind, with the chips and the part number
// painted at its top left. What happens on its buttons, keys and clicks is PartEditorWindows'.
#pragma once
#include <QDialog>

#include "document/host.h"
#include "ui/widgetfields.h"

namespace zeb {

class PartEditorWindows;

class PartEditorDialog : public QDialog {
    Q_OBJECT
public:
    // An empty dialog when `dialogId` is not a part editor template (isBuilt() is then false).
    PartEditorDialog(PartEditorWindows& windows, PartFamily table, int dialogId, QWidget* owner);

    PartFamily table() const { return table_; }
    bool isBuilt() const { return built_; }
    // The part number, read back from the title ("o%d.  " or "m%d.  ").
    int part() const;
    WidgetFields& fields() { return fields_; }
    const WidgetFields& fields() const { return fields_; }

public slots:
    // Esc and the close box close the editor and keep the edits, as 決定 does.
    void accept() override { close(); }
    void reject() override { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The press of a double click has already opened the CG choice window; the second press
    // (Qt's default for a double click) would close it and open it anew at the top.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    PartEditorWindows& windows_;
    PartFamily table_;
    bool built_ = false;
    bool closing_ = false;
    WidgetFields fields_{this};
};

}  // namespace zeb
