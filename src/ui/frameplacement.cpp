// Window frames as the window manager reports them, and moving windows by them.
#include "ui/frameplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace zeb {
namespace {

// Window managers give the windows of one program alike frames; the last one seen is the best
// guess for a window not yet framed.
FrameExtents lastSeenExtents;

constexpr int kFramePollMilliseconds = 20;
constexpr int kFrameWaitMilliseconds = 1500;

bool isFramed(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && handle->handle() && !handle->frameMargins().isNull();
}

QScreen* screenOf(const QWidget& window) {
    QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

FrameExtents frameExtentsOf(const QWidget& window) {
    if (!isFramed(window)) return lastSeenExtents;
    const QMargins m = window.windowHandle()->frameMargins();
    lastSeenExtents = {m.left(), m.top(), m.right(), m.bottom()};
    return lastSeenExtents;
}

FrameSize frameSizeOf(const QWidget& window) {
    return zeb::frameSizeOf(window.width(), window.height(), frameExtentsOf(window));
}

FrameRect frameRectOf(const QWidget& window) {
    const FrameExtents e = frameExtentsOf(window);
    const QRect client = window.geometry();
    return {client.left() - e.left, client.top() - e.top, client.left() + client.width() + e.right,
            client.top() + client.height() + e.bottom};
}

FrameRect availableAreaOf(const QWidget& window) {
    QScreen* screen = screenOf(window);
    if (!screen) return {0, 0, 1 << 20, 1 << 20};
    const QRect a = screen->availableGeometry();
    return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

int screenWidthOf(const QWidget& window) {
    QScreen* screen = screenOf(window);
    return screen ? screen->geometry().width() : 0;
}

void moveFrameTo(QWidget& window, Point frameTopLeft) {
    // The client area is placed, not the frame: what Qt makes of a frame position depends on
    // whether it knows the frame yet, the client position means the same in every case.
    const Point client = clientPositionOf(frameTopLeft, frameExtentsOf(window));
    window.setGeometry(client.x, client.y, window.width(), window.height());
}

void placeAgainWhenFramed(QObject* context, std::vector<QPointer<QWidget>> windows, std::function<void()> place) {
    auto* timer = new QTimer(context);
    timer->setInterval(kFramePollMilliseconds);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, waited, windows, place = std::move(place)] {
        *waited += kFramePollMilliseconds;
        bool allFramed = true;
        for (const QPointer<QWidget>& w : windows)
            if (w && w->isVisible() && !isFramed(*w)) allFramed = false;
        if (!allFramed && *waited < kFrameWaitMilliseconds) return;
        timer->stop();
        timer->deleteLater();
        place();
    });
    timer->start();
}

}  // namespace zeb
