// Painting the quick view window and filling its message box.
#include "ui/quickviewwindow.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "document/cp932.h"
#include "graphics/palettepainter.h"
#include "shell/quickviewcontent.h"
#include "ui/widgetfields.h"
#include "ui_dialog130.h"

namespace zeb {
namespace {

constexpr int kMessageBox = 1078;

// A message keeps CR LF line breaks in memory; the box shows them as lines.
QString messageText(const std::string& cp932Text) {
    QString text = QString::fromStdString(cp932::toUtf8(cp932Text));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

QuickViewWindow::QuickViewWindow(const Editor& editor, const PartSelection& selection, const ImageSet& images,
                                 QWidget* owner)
    : QDialog(owner, Qt::Tool), editor_(editor), selection_(selection), images_(images), shown_(QSize(), QColor()) {
    Ui::Dialog130().setupUi(this);
    setFixedSize(size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_ = DeviceFrame(size(), palette().window().color());
}

void QuickViewWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    shown_.fitTo(painter);
    if (auto content = quickViewContent(*editor_.session.doc.world, editor_.state.mode, selection_)) {
        QPainter off(&shown_.image());
        paintQuickView(off, images_, *content, editor_.state.xpLook);
        auto* box = findChild<QPlainTextEdit*>(controlName(kMessageBox));
        const QString text = messageText(content->message);
        // Setting the same text again would scroll the box back and repaint it for nothing.
        if (box && box->toPlainText() != text) box->setPlainText(text);
    }
    shown_.drawTo(painter, event->rect());
}

}  // namespace zeb
