// The overview window (F6, 表示 → 全体図の表示): its menu item, and where it first appears.
#pragma once
#include <QObject>

class QAction;

namespace zeb {

class MainWindow;
class OverviewWindow;

class OverviewController : public QObject {
public:
    // Makes the window (hidden) and ties it to `item`, the checkable menu item that shows it.
    OverviewController(MainWindow& window, QAction* item, QObject* parent);

    OverviewWindow& window() const { return *overview_; }

    // Shown where it covers neither the main window nor the tool windows the first time, where the
    // author left it after that.
    void setShown(bool shown);

private:
    void placeFirstTime();

    MainWindow& main_;
    QAction* item_;
    OverviewWindow* overview_ = nullptr;  // a tool window of the hidden owner, which deletes it
    bool placed_ = false;
};

}  // namespace zeb
