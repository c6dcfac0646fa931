// The tools for large worlds in the editor: the overview window (F6), Go to (Ctrl+G), the wheel
// over the map view, and their menu items, which join menu 101's 表示 and 編集 menus.
#pragma once
#include <QObject>
#include <array>
#include <functional>
#include <string_view>

#include "document/host.h"
#include "document/mapdocument.h"
#include "ui/overviewcontroller.h"

class QAction;
class QKeySequence;
class QMenu;

namespace zeb {

class CheckWindow;
class FindPartWindow;
class MainWindow;
class OverviewWindow;
class OverviewController;
struct FindingTarget;

class WorldTools : public QObject {
    Q_OBJECT
public:
    explicit WorldTools(MainWindow& window);
    ~WorldTools() override;

    OverviewWindow& overview() const { return overview_->window(); }

    // What the main window hears from the rules: cells changed, or the views are to be repainted
    // (the view may have moved, the world may have changed anywhere). The results windows follow
    // the world once the command that changed it is done.
    void cellsChanged(const CellArea& area);
    void viewChanged();

    // The View item and F6 (see OverviewController).
    void setOverviewShown(bool shown);
    // Ctrl+G: the go-to dialog.
    void goTo();
    // The results window for a part; from the 編集 menu for the selected part of the active palette
    // or, without one, of the table the edit mode works on.
    FindPartWindow& findPart(PartFamily table, int part);
    void findSelectedPart();
    // 整合性チェック: the check window, run on the world as it is now.
    CheckWindow& check();

    // Where a result or a finding leads: the cell centred in the view and outlined; the part's
    // editor (opened as a palette opens it) with the focus on a field; the basic settings.
    void showCell(CellPosition cell);
    void openPartEditor(PartFamily table, int part, int fieldId = 0);
    void goToFinding(const FindingTarget& target);

private:
    QAction* addCommand(QMenu* menu, int id, std::string_view text, const QKeySequence& key);
    void addFindButton(PartFamily table);
    // The find and check windows list the world as it is now: once, after the current command.
    void followWorldSoon();

    MainWindow& window_;
    OverviewController* overview_ = nullptr;
    FindPartWindow* findWindow_ = nullptr;  // made when first asked for, also of the hidden owner
    CheckWindow* checkWindow_ = nullptr;
    bool followPending_ = false;
};

}  // namespace zeb
