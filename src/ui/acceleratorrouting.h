// The accelerators reach the main window from every window of the editor, also from text fields,
// which would otherwise keep Ctrl+C, Ctrl+V and Ctrl+Z for themselves. Two exceptions keep the keys
// for the field: a part's message box (1009) or URL box (1015), and any field of the system
// messages dialog.
#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace zeb {

// True when the keys typed in `focus` belong to it rather than to the accelerators.
bool fieldKeepsAccelerators(const QWidget* focus);

class AcceleratorRouting : public QObject {
    Q_OBJECT
public:
    AcceleratorRouting(QList<QKeySequence> accelerators, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> accelerators_;
};

}  // namespace zeb
