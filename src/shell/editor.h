// The editor's hub: the state beside the world and the command switch of the main window's menu,
// accelerators, arrow keys and scroll bars.
#pragma once
#include <filesystem>

#include "document/mapsession.h"
#include "document/mapfile.h"
#include "shell/autosave.h"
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
    Autosave autosave{session};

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
    // Exit and the window's close: true when the window may close. Asks when there are unsaved
    // changes, or an open part editor would change the world as it applies; Cancel leaves all as
    // it was. Then the editors apply; quitting without saving drops the autosave.
    bool mayClose();

    void newMap();
    // A map that cannot be read leaves the file name, the folder and the title as they were.
    void openMap();
    // A world that has no file of its own (a protected map opened without its PIN) is saved as Save as.
    // A save that changes the map size has the scroll ranges, the view and the overview follow.
    void saveMap();
    void saveMapAs();
    // After a map was opened: its autosave, when newer than the file, is offered back; a declined
    // one is kept under a name of its own (keepDeclinedAutosave).
    void offerRecovery();
    void browserPreview();
    void setEditMode(EditMode mode);

private:
    bool scrollPalette(PartFamily palette, int id);
    void useMapFile(const std::filesystem::path& path);
    // Saves under the current name; true when the file was written.
    bool writeMapFile();
    // The map size changed: the scroll ranges follow and the view is kept within the map.
    void followMapSize();
    // Loads, as one step of the history, the `chosen` map file (none: the current one), reading it
    // from `from` (an autosave of it) when given. A file that cannot be read changes no name.
    LoadOutcome loadAsOneStep(const std::filesystem::path* chosen, const std::filesystem::path* from);

    EditCommands* editCommands_ = nullptr;
};

}  // namespace zeb
