// The tools for large worlds in the editor: the overview window (F6), Go to (Ctrl+G), the wheel
// over the map view, and their menu items, which join menu 101's 表示 and 編集 menus.
#pragma once
#include <QObject>
#include <array>
#include <functional>
#include <string_view>

#include "document/host.h"

class QAction;
class QKeySequence;
class QMenu;

namespace zeb {

class MainWindow;
class OverviewWindow;

class WorldTools : public QObject {
    Q_OBJECT
public:
    explicit WorldTools(MainWindow& window);
    ~WorldTools() override;

    OverviewWindow& overview() const { return *overview_; }

    // What the main window hears from the rules: cells or the whole world changed, or the views
    // are to be repainted (the view may have moved, parts may have changed).
    void cellsChanged(const CellArea& area);
    void worldChanged();
    void viewChanged();

    // The View item and F6: shown where it covers neither the main window nor the tool windows the
    // first time, where the author left it after that.
    void setOverviewShown(bool shown);
    // Ctrl+G: the go-to dialog.
    void goTo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addCommand(QMenu* menu, int id, std::string_view text, const QKeySequence& key);
    void placeOverview();
    bool wheelOverMapView(QEvent* event);

    MainWindow& window_;
    OverviewWindow* overview_ = nullptr;  // a tool window of the hidden owner, which deletes it
    QAction* overviewItem_ = nullptr;
    bool overviewPlaced_ = false;
    bool overviewBeforeMinimise_ = false;
    // Parts of a wheel notch not yet turned into a line, per axis (horizontal, vertical).
    std::array<int, 2> wheelRest_{};
};

}  // namespace zeb
