// Reading and writing controls by id, converting between code page 932 and Qt's UTF-16.
#include "ui/widgetfields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include "document/cp932.h"

namespace zeb {

// Example: id 1078 gives "id1078".
QString controlName(int id) { return QStringLiteral("id%1").arg(id); }

// The inverse of controlName: "id1078" gives 1078. "idx", "id" alone and any name not starting
// with "id" give 0, as does "id0".
int controlId(const QWidget* widget) {
    if (!widget) return 0;
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String("id"))) return 0;
    bool ok = false;
    const int id = name.mid(2).toInt(&ok);
    return ok ? id : 0;
}

QString toQString(std::string_view cp932) {
    const std::u16string units = cp932::toUtf16(cp932);
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

// QString's UTF-16 units are passed to the converter as char16_t without copying.
std::string toCp932(const QString& text) {
    return cp932::fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                static_cast<std::size_t>(text.size())));
}

QWidget* WidgetFields::control(int id) const { return dialog_->findChild<QWidget*>(controlName(id)); }

// Control kinds are tried in this order. A missing or other control leaves value empty, giving an
// empty string. Plain text line breaks become CR LF as in memory, and the result is cut to
// maxBytes by cutToBytes.
std::string WidgetFields::text(int id, std::size_t maxBytes) const {
    QWidget* w = control(id);
    QString value;
    if (auto* e = qobject_cast<QLineEdit*>(w)) value = e->text();
    else if (auto* c = qobject_cast<QComboBox*>(w)) value = c->currentText();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) value = t->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    else if (auto* l = qobject_cast<QLabel*>(w)) value = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) value = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) value = g->title();
    return std::string(cp932::cutToBytes(toCp932(value), maxBytes));
}

// The mirror of text(): CR is removed so each CR LF shows as one line break. A combo box gets only
// its edit text, and a missing control is ignored.
void WidgetFields::setText(int id, std::string_view cp932Text) {
    QWidget* w = control(id);
    const QString value = toQString(cp932Text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(value);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(value);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) t->setPlainText(QString(value).remove(QLatin1Char('\r')));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(value);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(value);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(value);
}

// Any other or missing control gives -1, as do a combo box or list with nothing selected.
int WidgetFields::selection(int id) const {
    QWidget* w = control(id);
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentRow();
    return -1;
}

// Replaces every row; a selected of -1 leaves no row selected. Any other kind of control is left
// untouched.
void WidgetFields::setList(int id, std::span<const std::string_view> items, int selected) {
    QWidget* w = control(id);
    QStringList rows;
    for (std::string_view item : items) rows.append(toQString(item));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->clear();
        c->addItems(rows);
        c->setCurrentIndex(selected);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->clear();
        l->addItems(rows);
        l->setCurrentRow(selected);
    }
}

void WidgetFields::setVisible(int id, bool visible) {
    // A missing id is ignored.
    if (QWidget* w = control(id)) w->setVisible(visible);
}

}  // namespace zeb
