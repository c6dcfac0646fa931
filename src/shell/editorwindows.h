// What the editor's commands ask of the windows beyond the Host: the dialogs they open, the menu
// items they check and grey, the scroll bars, the file dialogs and the browser.
#pragma once
#include <filesystem>
#include <optional>

#include "document/host.h"

namespace zeb {

enum class Axis { Horizontal, Vertical };
enum class ToolWindow { QuickView, ObjectPalette, BackgroundPalette };
// The window whose keys are being handled, as far as the commands tell them apart.
enum class ActiveWindow { MainWindow, ObjectPalette, BackgroundPalette, AppearingParts, Other };
enum class FileDialog { Open, SaveAs };

class EditorWindows {
public:
    virtual ~EditorWindows() = default;

    virtual ActiveWindow activeWindow() const = 0;
    // Closes the main window; the close itself asks about unsaved changes (Editor::mayClose).
    virtual void closeMainWindow() = 0;

    // Each replaces an open one of its kind with a new one.
    virtual void openBasicSettings() = 0;
    virtual void openBattleCalculator() = 0;
    virtual void openSystemMessages() = 0;

    // The file dialog, starting in `folder` with the name field "*.dat"; the chosen path, or none.
    virtual std::optional<std::filesystem::path> chooseMapFile(FileDialog kind, const std::filesystem::path& folder) = 0;
    // Has the desktop open the page with its default browser; false when that failed.
    virtual bool openInBrowser(const std::filesystem::path& page) = 0;

    // Shows the tool window in its normal state; false when it does not exist.
    virtual bool showToolWindow(ToolWindow window) = 0;
    virtual void setCommandEnabled(int command, bool enabled) = 0;
    virtual void setCommandChecked(int command, bool checked) = 0;

    virtual void setMapScrollPosition(Axis axis, int value) = 0;
    virtual void setPaletteScrollPosition(PartFamily palette, int row) = 0;

    // The control id that has the keyboard focus in the active window (0: none), and moving it.
    virtual int focusedControl() const = 0;
    virtual void focusControl(int id) = 0;
};

// Undo and the copy buffers, which act on the map and the selected part. They come with the part
// editors; until an implementation is given, their commands do nothing.
class EditCommands {
public:
    virtual ~EditCommands() = default;
    virtual void undo() = 0;
    virtual void redo() {}
    virtual void copyPart() = 0;
    virtual void pastePart() = 0;
    virtual void copyScreen() = 0;
    virtual void pasteScreen() = 0;

    // Around a command that puts another world in place (New map, Open, restoring an autosave):
    // the edits before it become a step of their own, and the new world one step, which also takes
    // the map file's name and folder back when undone.
    virtual void beginWorldReplacement() {}
    virtual void endWorldReplacement() {}
    // The world start-up opened: nothing before it can be undone.
    virtual void startHistory() {}
    // After a save, whether it wrote the file or not: the map size and message count it
    // recomputed are no step. A world written is what its file holds: an undo or redo that comes
    // back to it leaves nothing unsaved.
    virtual void afterSave(bool /*written*/) {}
    // After a map file was loaded as it is: the world is what the file holds.
    virtual void worldLoaded() {}
};

}  // namespace zeb
