// An off-screen frame kept at the screen's own pixels. On a scaled desktop (150 %, 200 %) the
// painters draw into it through the scale: text is laid out at the screen's resolution and stays
// sharp, chips are copied without smoothing and stay crisp. Copying a frame made at 100 % onto
// such a screen would enlarge its text into blocks instead.
#pragma once
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace zeb {

class DeviceFrame {
public:
    DeviceFrame(QSize size, QColor fill);

    // Makes the frame match the device it is shown on; true when it was made anew (its old
    // content is gone and must be painted whole).
    bool fitTo(const QPainter& shownOn);
    QImage& image() { return image_; }
    // Copies the part `area` (in window coordinates) to the same place on `painter`.
    void drawTo(QPainter& painter, const QRect& area) const;

private:
    QSize size_;
    QColor fill_;
    QImage image_;
};

}  // namespace zeb
