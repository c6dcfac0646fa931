// Off-screen frames at device pixels.
#include "ui/deviceframe.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace zeb {

DeviceFrame::DeviceFrame(QSize size, QColor fill) : size_(size), fill_(fill), image_(size, QImage::Format_RGB32) {
    image_.fill(fill_);
}

bool DeviceFrame::fitTo(const QPainter& shownOn) {
    // The device painted at last: a widget's backing store, or the picture a widget is rendered to.
    const QPaintDevice* device = shownOn.paintEngine() ? shownOn.paintEngine()->paintDevice() : shownOn.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    if (qFuzzyCompare(image_.devicePixelRatio(), ratio)) return false;
    image_ = QImage((QSizeF(size_) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(fill_);
    return true;
}

void DeviceFrame::drawTo(QPainter& painter, const QRect& area) const {
    const qreal ratio = image_.devicePixelRatio();
    const QRectF source(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    painter.drawImage(QRectF(area), image_, source);
}

}  // namespace zeb
