// The CG choice window's painting, scrolling and click.
#include "ui/cgchoicewindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "graphics/imageset.h"
#include "graphics/palettepainter.h"
#include "ui/scrollrequest.h"
#include "ui_dialog106.h"

namespace zeb {

CgChoiceWindow::CgChoiceWindow(MapDocument& doc, Host& host, const ImageSet& images, const CgTarget& target,
                               QWidget* owner)
    : QDialog(owner, Qt::Tool), doc_(doc), host_(host), images_(images), target_(target) {
    Ui::Dialog106().setupUi(this);
    // As tall as the half-size picture, up to the template's height over which it scrolls.
    const int pictureHeight = cgPictureAreaHeight(images.imageHeight());
    setFixedSize(width(), pictureHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);

    bar_ = findChild<QScrollBar*>(QStringLiteral("verticalScrollBar"));
    bar_->resize(bar_->width(), pictureHeight);
    prepareRuledScrollBar(bar_);
    bar_->setPageStep(1);
    bar_->setRange(0, images.cgScrollLimit());
    // A picture that fits needs no bar.
    bar_->setVisible(images.cgScrollLimit() != 0);
    connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // The picture may have been read again since the window opened.
        const int limit = images_.cgScrollLimit();
        bar_->setRange(0, limit);
        if (auto row = cgScrolledRow(scrollRow_, scrollRequestOf(action), bar_->sliderPosition(), limit)) scrollRow_ = *row;
        bar_->setValue(scrollRow_);
        update();
    });
}

void CgChoiceWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    paintCgChoice(painter, images_, scrollRow_);
}

void CgChoiceWindow::closeEvent(QCloseEvent* event) { event->accept(); }

void CgChoiceWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // A pick closes this window through the host, which deletes it: nothing of it is used after.
    cgChoiceClick(*doc_.world, host_, target_, at.x(), at.y(), scrollRow_, images_.imageHeight());
}

}  // namespace zeb
