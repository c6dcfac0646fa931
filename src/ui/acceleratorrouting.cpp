// Deciding, before a key becomes a shortcut, whether the focused field may keep it.
#include "ui/acceleratorrouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "parts/fields.h"
#include "ui/widgetfields.h"

namespace zeb {

bool fieldKeepsAccelerators(const QWidget* focus) {
    if (!focus) return false;
    const int id = controlId(focus);
    if (id == parts::fieldId::kMessage || id == parts::fieldId::kUrl) return true;
    return focus->window()->objectName() == QLatin1String("dialog132");
}

AcceleratorRouting::AcceleratorRouting(QList<QKeySequence> accelerators, QObject* parent)
    : QObject(parent), accelerators_(std::move(accelerators)) {}

bool AcceleratorRouting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!accelerators_.contains(QKeySequence(key->keyCombination()))) return false;
    // Accepting the override hands the key to the field; ignoring it lets the accelerator fire.
    key->setAccepted(fieldKeepsAccelerators(QApplication::focusWidget()));
    return true;
}

}  // namespace zeb
