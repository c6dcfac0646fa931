// Everything the main window works with beyond its menu and scroll bars: the image set, the map
// view's painting and mouse, the part palettes, the quick view, the part editors with their CG
// choice window, and undo with the copy buffers. Built once, after the hidden owner window.
#pragma once
#include <QPointer>
#include <memory>

#include "graphics/imageset.h"
#include "shell/editbuffers.h"
#include "shell/paletterules.h"
#include "shell/partselection.h"
#include "ui/cgchoicewindow.h"

namespace zeb {

class MainWindow;
class MapViewHandler;
class PaletteWindow;
class PartEditorWindows;
class QuickViewWindow;
struct ChipRequest;

class EditorTools {
public:
    explicit EditorTools(MainWindow& window);
    ~EditorTools();

    ImageSet& images() { return images_; }
    PartSelection& selection() { return selection_; }
    MapViewHandler& mapView() { return *mapView_; }
    EditBuffers& editBuffers() { return *editBuffers_; }
    PartEditorWindows& partEditors() { return *partEditors_; }
    PaletteWindow& palette(PartFamily table) const { return *(table == PartFamily::Object ? objectPalette_ : backgroundPalette_); }
    QuickViewWindow& quickView() const { return *quickView_; }
    CgChoiceWindow* cgChoice() const { return cgChoice_.data(); }

    // The picture of the world's settings, read again; the views are repainted when it changed.
    void loadImageSet();
    // Paints the loading notice over the map view at once.
    void showImageLoadingNotice();

private:
    void chooseChip(const ChipRequest& request);

    MainWindow& window_;
    ImageSet images_;
    PartSelection selection_;
    PaletteRules paletteRules_;
    std::unique_ptr<MapViewHandler> mapView_;
    std::unique_ptr<EditBuffers> editBuffers_;
    std::unique_ptr<PartEditorWindows> partEditors_;
    // Tool windows of the hidden owner window, which deletes them.
    PaletteWindow* objectPalette_ = nullptr;
    PaletteWindow* backgroundPalette_ = nullptr;
    QuickViewWindow* quickView_ = nullptr;
    QPointer<CgChoiceWindow> cgChoice_;
};

}  // namespace zeb
