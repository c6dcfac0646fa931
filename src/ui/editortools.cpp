// Building the editor's views and tool windows and connecting them to the rules.
#include "ui/editortools.h"

#include <QPainter>

#include "graphics/chipdrawing.h"
#include "ui/cgchoicewindow.h"
#include "ui/frameplacement.h"
#include "ui/mainwindow.h"
#include "ui/maparea.h"
#include "ui/mapviewhandler.h"
#include "ui/palettewindow.h"
#include "ui/parteditorwindows.h"
#include "ui/quickviewwindow.h"

namespace zeb {
namespace {

}  // namespace

EditorTools::EditorTools(MainWindow& window) : window_(window), paletteRules_(window.editor(), selection_) {
    Editor& editor = window.editor();
    MapSession& session = window.session();

    // The map area gets the handler as a raw pointer; the destructor clears it before mapView_ is
    // released.
    mapView_ = std::make_unique<MapViewHandler>(editor, selection_, images_);
    window.mapArea().setHandler(mapView_.get());

    // The callback reads selection_ when called, so an edit uses whichever part is selected at
    // that moment for the given family.
    editBuffers_ = std::make_unique<EditBuffers>(session, editor.state, [this](PartFamily table) {
        return table == PartFamily::Object ? selection_.objectPart : selection_.backgroundPart;
    });
    editor.setEditCommands(editBuffers_.get());

    // The palettes and quick view are created with the tool owner as their parent and are not
    // deleted in this class.
    objectPalette_ = new PaletteWindow(PartFamily::Object, paletteRules_, editor, images_, window.toolOwner());
    backgroundPalette_ = new PaletteWindow(PartFamily::Background, paletteRules_, editor, images_, window.toolOwner());
    quickView_ = new QuickViewWindow(editor, selection_, images_, window.toolOwner());
    window.setOwnedWindow(OwnedWindow::ObjectPalette, objectPalette_);
    window.setOwnedWindow(OwnedWindow::BackgroundPalette, backgroundPalette_);
    window.setOwnedWindow(OwnedWindow::QuickView, quickView_);
    window.setPaletteScrolling(PartFamily::Object, objectPalette_);
    window.setPaletteScrolling(PartFamily::Background, backgroundPalette_);

    PartEditorHooks hooks;
    hooks.drawChip = [this](QPainter& p, int x, int y, int chipX, int chipY) { drawChip(p, images_, x, y, chipX, chipY); };
    hooks.chooseChip = [this](const ChipRequest& request) { chooseChip(request); };
    hooks.paletteFrames = [this] {
        // Windows not on the screen need not be kept clear.
        auto shown = [](const QWidget& w) { return w.isVisible() ? frameRectOf(w) : FrameRect{}; };
        return PaletteFrames{frameRectOf(*objectPalette_), frameRectOf(*backgroundPalette_), screenWidthOf(window_),
                             availableAreaOf(window_), shown(window_), shown(*quickView_)};
    };
    // Each family's editor window is registered under its own slot, and the appearing-parts dialog
    // is registered along with it.
    hooks.windowsChanged = [this](PartFamily table, QWidget* editorWindow, QWidget* appearing) {
        window_.setOwnedWindow(table == PartFamily::Object ? OwnedWindow::ObjectEditor : OwnedWindow::BackgroundEditor,
                               editorWindow);
        window_.setAppearingPartsDialog(appearing);
    };
    partEditors_ = std::make_unique<PartEditorWindows>(session.doc, window, window.toolOwner(), std::move(hooks));
}

EditorTools::~EditorTools() {
    window_.mapArea().setHandler(nullptr);
    // Both pointers are cleared in the destructor body, before the members that own their targets
    // are destroyed.
    window_.editor().setEditCommands(nullptr);
}

void EditorTools::loadImageSet() {
    MapSession& session = window_.session();
    images_.loadImageSet(*session.doc.world, session.folder, window_);
}

void EditorTools::showImageLoadingNotice() {
    // repaint() paints at once rather than queuing, because the image set is read before events
    // are handled again.
    mapView_->showLoadingNoticeOnce();
    // Painted now: the picture is read before the event loop runs again.
    if (window_.mapArea().isVisible()) window_.mapArea().repaint();
}

void EditorTools::chooseChip(const ChipRequest& request) {
    // Any previous choice window goes first; a null pointer, after that window has closed itself,
    // makes the delete do nothing.
    delete cgChoice_.data();
    cgChoice_ = new CgChoiceWindow(window_.session().doc, window_, images_,
                                   CgTarget{request.table, request.slotPair, request.part}, request.editor);
    // The placing lambda holds guarded pointers, since it may run after either the choice window
    // or the editor has gone.
    QPointer<CgChoiceWindow> window(cgChoice_);
    QPointer<QWidget> editor(request.editor);
    auto place = [window, editor] {
        if (window && editor)
            moveFrameTo(*window, besideOf(frameRectOf(*editor), frameSizeOf(*window), availableAreaOf(*editor)));
    };
    // The window is placed once before it is shown, then the same lambda is handed to
    // placeAgainWhenFramed to run again.
    place();
    cgChoice_->show();
    placeAgainWhenFramed(cgChoice_, {QPointer<QWidget>(cgChoice_)}, place);
    // The choice window is recorded with the main window as one of its owned windows.
    window_.setOwnedWindow(OwnedWindow::CgChoice, cgChoice_);
}

}  // namespace zeb
