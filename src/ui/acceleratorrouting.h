// The accelerators reach the main window from every window of the editor, also from text fields,
// which would otherwise keep Ctrl+C, Ctrl+V and Ctrl+Z for themselves. Two exceptions keep keys for
// the field: a part's message box (1009) or URL box (1015) keeps the text-editing keys only (Ctrl+C,
// Ctrl+V, Ctrl+Z and Ctrl+Shift+Z), every other command key still works there; any field of the
// system messages dialog keeps every key.
#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace zeb {

// True when `key`, typed in `focus`, belongs to the field rather than to the accelerators.
bool fieldKeepsKey(const QWidget* focus, const QKeySequence& key);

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
