// The editor's main window: menu 101 and its accelerators, the mode bar and map view with both
// scroll bars, and the hub that answers the rules' requests (Host) and the commands' (EditorWindows).
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "document/mapsession.h"
#include "shell/editor.h"

class QAction;
class QScrollBar;

namespace Ui { class Menu101; }

namespace zeb {

class EditorTools;
class MapArea;
class PlaytestLauncher;
class WorldTools;

// The windows the hidden owner holds, in the order they come back when the main window is restored.
enum class OwnedWindow { ObjectPalette, BackgroundPalette, ObjectEditor, BackgroundEditor, CgChoice, AppearingParts, QuickView };
inline constexpr int kOwnedWindowCount = 7;

// What the main window needs of a part palette beyond its window.
class PaletteScrolling {
public:
    virtual ~PaletteScrolling() = default;
    virtual void setScrollRange(int maximum) = 0;
    virtual void setScrollPosition(int row) = 0;
};

class MainWindow : public QMainWindow, public Host, public EditorWindows {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    MapSession& session() { return *session_; }
    Editor& editor() { return *editor_; }
    MapArea& mapArea() { return *mapArea_; }
    // The image set, the map view, the palettes, the quick view, the part editors and undo.
    EditorTools& tools() { return *tools_; }
    // The overview, Go to, the wheel, find and replace, and the check.
    WorldTools& worldTools() { return *worldTools_; }
    // テストプレイ and ここからテストプレイ, and the playtest window they open.
    PlaytestLauncher& playtests() { return *playtests_; }
    QScrollBar& scrollBar(Axis axis);
    QAction* commandAction(int id) const;

    // The never-shown owner of the tool windows: created as its children with Qt::Tool, they stay
    // off the task bar and are hidden and shown with the main window.
    QWidget* toolOwner() const { return toolOwner_; }
    // A tool window that exists from now on; one closed by the author hides and enables its View item.
    void setOwnedWindow(OwnedWindow kind, QWidget* window);
    void setPaletteScrolling(PartFamily palette, PaletteScrolling* scrolling);
    void setAppearingPartsDialog(QWidget* dialog) { setOwnedWindow(OwnedWindow::AppearingParts, dialog); }

    // Start-up after the window is shown: the map of `argumentText` (empty: mapdata/zebmap.dat),
    // the PIN warning, the image set, then the tool windows set so far are placed and shown
    // (palettes beside the main window, quick view under it), then the 256-colour warning.
    void start(std::string_view argumentText);

    // Host
    Answer message(std::string_view text, std::string_view caption, Buttons buttons, Owner owner) override;
    std::string askPin() override;
    void closePartEditors() override;
    bool partEditorsWouldChange() override;
    void closeCgChoice() override;
    void openPartEditor(PartFamily table, int part) override;
    void takeUndoSnapshot() override;
    void loadImageSet() override;
    void showImageLoadingNotice() override;
    void forgetImageSet() override;
    std::string imageFileInUse() const override;
    bool gifMode() const override;
    void setMapScrollRange(int maximum) override;
    void setPaletteScrollRange(PartFamily palette, int maximum) override;
    void setToolWindowsVisible(bool visible) override;
    void repaint(View view) override;
    void cellsChanged(const CellArea& area) override;
    void setTitle(std::string_view utf8) override;

    // EditorWindows
    ActiveWindow activeWindow() const override;
    void closeMainWindow() override { close(); }
    void openBasicSettings() override;
    void openBattleCalculator() override;
    void openSystemMessages() override;
    std::optional<std::filesystem::path> chooseMapFile(FileDialog kind, const std::filesystem::path& folder) override;
    bool openInBrowser(const std::filesystem::path& page) override;
    bool showToolWindow(ToolWindow window) override;
    void setCommandEnabled(int command, bool enabled) override;
    void setCommandChecked(int command, bool checked) override;
    void setMapScrollPosition(Axis axis, int value) override;
    void setPaletteScrollPosition(PartFamily palette, int row) override;
    int focusedControl() const override;
    void focusControl(int id) override;

signals:
    // The author closed the editor (after the unsaved-changes question).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildClientArea();
    void connectScrollBar(QScrollBar* bar, Axis axis);
    void placeToolWindows();
    QWidget* owned(OwnedWindow kind) const { return owned_[static_cast<std::size_t>(kind)]; }
    // The title as the rules set it, with the unsaved mark while the world has unsaved changes.
    void showTitle();

    std::unique_ptr<Ui::Menu101> menu_;
    std::unique_ptr<MapSession> session_;
    std::unique_ptr<Editor> editor_;
    MapArea* mapArea_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    QWidget* toolOwner_ = nullptr;
    std::array<QPointer<QWidget>, kOwnedWindowCount> owned_;
    std::array<PaletteScrolling*, 2> paletteScrolling_{};
    QPointer<QDialog> basicSettings_;
    QPointer<QDialog> battleCalculator_;
    QPointer<QDialog> systemMessages_;
    std::unique_ptr<EditorTools> tools_;
    std::unique_ptr<WorldTools> worldTools_;
    std::unique_ptr<PlaytestLauncher> playtests_;
    std::string title_;
};

}  // namespace zeb
