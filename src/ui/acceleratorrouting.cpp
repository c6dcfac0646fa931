// Deciding, before a key becomes a shortcut, whether the focused field may keep it.
#include "ui/acceleratorrouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "parts/fields.h"
#include "ui/widgetfields.h"

namespace zeb {

namespace {

// What an author typing a message expects to edit the text; Ctrl+Shift+Z is the same control
// character as Ctrl+Z.
bool isTextEditingKey(const QKeySequence& key) {
    static const QList<QKeySequence> keys = {
        QKeySequence(Qt::ControlModifier | Qt::Key_C), QKeySequence(Qt::ControlModifier | Qt::Key_V),
        QKeySequence(Qt::ControlModifier | Qt::Key_Z), QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z)};
    return keys.contains(key);
}

}  // namespace

bool fieldKeepsKey(const QWidget* focus, const QKeySequence& key) {
    if (!focus) return false;
    const int id = controlId(focus);
    if (id == parts::fieldId::kMessage || id == parts::fieldId::kUrl) return isTextEditingKey(key);
    return focus->window()->objectName() == QLatin1String("dialog132");
}

AcceleratorRouting::AcceleratorRouting(QList<QKeySequence> accelerators, QObject* parent)
    : QObject(parent), accelerators_(std::move(accelerators)) {}

bool AcceleratorRouting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence typed(key->keyCombination());
    if (!accelerators_.contains(typed)) return false;
    // Accepting the override hands the key to the field; ignoring it lets the accelerator fire.
    key->setAccepted(fieldKeepsKey(QApplication::focusWidget(), typed));
    return true;
}

}  // namespace zeb
