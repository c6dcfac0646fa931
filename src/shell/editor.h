// The editor's hub: the state beside the world and the command switch of the main window's menu,
// accelerators, arrow keys and scroll bars.
#pragma once
#include <filesystem>

#include "document/mapsession.h"
#include "shell/commandline.h"
#include "shell/editorstate.h"
#include "shell/editorwindows.h"
#include "shell/scrolltable.h"

namespace zeb {

enum class Arrow { Up, Down, Left, Right };

class Editor {
public:
    Editor(MapSession& session, EditorWindows& windows) : session(session), windows(windows) {}

    MapSession& session;
    EditorWindows& windows;
    EditorState state;

    // Undo and the copy buffers come with the part editors.
    void setEditCommands(EditCommands* commands) { editCommands_ = commands; }

    // Start-up once the main window is shown: the map named by `location`, the wrong-PIN warning
    // after it, then the image set. The tool windows are placed next, then warnStartDisplay.
    void openStartMap(const StartLocation& location);
    // The last warning of start-up: a display of 256 colours (8 bits per pixel).
    void warnStartDisplay(int bitsPerPixel);

    // A menu item or accelerator. Shift+arrows mean what the active window makes of them.
    void command(int id);
    // A plain arrow key while the main window has the focus.
    void arrowKey(Arrow arrow);
    void scroll(Axis axis, ScrollRequest request, int thumb = 0);
    // Exit and the window's close: true when the window may close (asks if there are unsaved changes).
    bool mayClose();

    void newMap();
    void openMap();
    void saveMap();
    void saveMapAs();
    void browserPreview();
    void setEditMode(EditMode mode);

private:
    bool scrollPalette(Palette palette, int id);
    void useMapFile(const std::filesystem::path& path);
    void loadChosenMap();

    EditCommands* editCommands_ = nullptr;
};

}  // namespace zeb
