// What the world's rules ask of the windows. The editor implements it with widgets, the command
// line answers it quietly, and tests record it to check what the author would have seen.
#pragma once
#include <string>
#include <string_view>

namespace zeb {

enum class Buttons { Ok, OkCancel, YesNo };
// Accepted: OK or はい was pressed. Declined: キャンセル or いいえ, or the box was closed.
enum class Answer { Accepted, Declined };
enum class Owner { MainWindow, ActiveDialog };
enum class View { MainWindow, ObjectPalette, BackgroundPalette, QuickView, PartEditors, ModeBar };
// Which part table: the one a palette shows, a kind, a field row or an editor belongs to.
enum class PartFamily { Object, Background };

// The palette window that shows a part table.
constexpr View paletteView(PartFamily family) {
    return family == PartFamily::Object ? View::ObjectPalette : View::BackgroundPalette;
}

// A rectangle of map cells by column and row, corners included.
struct CellArea {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const CellArea&) const = default;
};

class Host {
public:
    virtual ~Host() = default;

    // A message box. Texts and captions are the program's own, in UTF-8.
    virtual Answer message(std::string_view text, std::string_view caption, Buttons buttons = Buttons::Ok,
                           Owner owner = Owner::MainWindow) = 0;

    // The PIN prompt, modal; gives what the author typed (code page 932 bytes).
    virtual std::string askPin() { return {}; }

    // Closes the object and background part editors; an open editor applies its fields as it closes.
    virtual void closePartEditors() {}
    // True when closing the open part editors would change the world: what they would apply
    // differs from what it holds. Nothing is applied.
    virtual bool partEditorsWouldChange() { return false; }
    virtual void closeCgChoice() {}
    // Opens the object or background part editor on a part (the editor refuses part 0 itself).
    virtual void openPartEditor(PartFamily /*table*/, int /*part*/) {}
    // Makes the next image set load read the picture files again.
    virtual void forgetImageSet() {}
    virtual void setMapScrollRange(int /*maximum*/) {}
    virtual void setPaletteScrollRange(PartFamily, int /*maximum*/) {}
    // Hides or shows the two palettes and the quick view window.
    virtual void setToolWindowsVisible(bool) {}
    virtual void takeUndoSnapshot() {}
    virtual void repaint(View) {}
    // Layer cells changed within `area` only (a click, a drag fill, a pasted screen), by the one
    // edit that moved the document's revision last: a view that keeps a picture of the whole map
    // redraws just those cells. Any other change (Undo, New map, a replace, a load) it notices
    // itself, as the revision moving on without word of the cells.
    virtual void cellsChanged(const CellArea& /*area*/) {}
    virtual void setTitle(std::string_view /*utf8*/) {}

    // The image set (the chip picture and its surfaces), kept by the picture loader.
    // Loads the picture the settings name: the GIF, or its BMP copy when the GIF gives none.
    virtual void loadImageSet() {}
    // Paints "画像データ読み込み中・・・・・" over the map view at once, before the picture is read; it
    // stays until the map view is next repainted.
    virtual void showImageLoadingNotice() {}
    // The picture file the image set was last loaded from (code page 932); empty after forgetImageSet.
    virtual std::string imageFileInUse() const { return {}; }
    // True while the image set comes straight from the GIF picture (the BMP name is then not asked for).
    virtual bool gifMode() const { return true; }
};

// Answers every message with OK and asks nothing: for callers without windows.
class QuietHost : public Host {
public:
    Answer message(std::string_view, std::string_view, Buttons, Owner) override { return Answer::Accepted; }
};

}  // namespace zeb
