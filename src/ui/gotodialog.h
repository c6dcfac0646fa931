// Go to (Ctrl+G): a small dialog taking the X and Y of a cell; the view moves to it and outlines it.
#pragma once
#include <QDialog>

#include "shell/editor.h"

class QLineEdit;

namespace zeb {

class GoToDialog : public QDialog {
    Q_OBJECT
public:
    // Starts with the cell in the middle of the view.
    GoToDialog(Editor& editor, QWidget* parent);

    QLineEdit& xField() const { return *x_; }
    QLineEdit& yField() const { return *y_; }

public slots:
    // A cell of the map moves the view and closes the dialog; anything else gets its message and
    // the dialog stays open for a correction.
    void accept() override;

private:
    Editor& editor_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
};

}  // namespace zeb
