// Tool windows that follow the main window to the task bar and back.
#include "ui/minimisefollower.h"

#include <QEvent>

namespace zeb {

MinimiseFollower::MinimiseFollower(QWidget& mainWindow, QObject* owner,
                                   std::function<std::vector<QWidget*>()> windows, std::function<void()> restored)
    : QObject(owner), mainWindow_(mainWindow), windows_(std::move(windows)), restored_(std::move(restored)) {
    // Filtering the main window's own events is how the follower learns of each minimise and
    // restore; the destructor removes the filter again.
    mainWindow.installEventFilter(this);
}

MinimiseFollower::~MinimiseFollower() { mainWindow_.removeEventFilter(this); }

bool MinimiseFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &mainWindow_ && event->type() == QEvent::WindowStateChange) {
        // Only windows visible at the minimise are remembered, so one the author had already
        // closed stays closed after the restore.
        if (mainWindow_.isMinimized()) {
            for (QWidget* w : windows_())
                if (w && w->isVisible()) {
                    hidden_.emplace_back(w);
                    w->hide();
                }
        } else if (!hidden_.empty()) {
            // QPointer drops a window deleted while minimised, and the branch runs only when
            // something was hidden, so `restored_` runs once per restore that showed windows
            // again.
            for (const QPointer<QWidget>& w : hidden_)
                if (w) w->show();
            hidden_.clear();
            if (restored_) restored_();
        }
    }
    // The event always goes on unchanged; the follower only watches.
    return QObject::eventFilter(watched, event);
}

}  // namespace zeb
