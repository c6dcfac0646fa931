// The main window's client area at work: the map view and mode bar painted from an off-screen
// frame, and the mouse handed to the map editing rules.
#pragma once
#include "shell/editor.h"
#include "shell/mapmouse.h"
#include "ui/deviceframe.h"
#include "ui/maparea.h"

namespace zeb {

class ImageSet;

class MapViewHandler : public MapAreaHandler {
public:
    MapViewHandler(Editor& editor, PartSelection& selection, const ImageSet& images);

    // MapAreaHandler. A dirty rectangle within the mode bar redraws the mode bar alone, so that
    // moving the pointer does not paint the 121 cells again.
    void paint(QPainter& painter, const QRect& dirty) override;
    void mouse(QMouseEvent& event) override;

    // The next paint shows the loading notice over the view (and only that paint).
    void showLoadingNoticeOnce() { loadingNotice_ = true; }

private:
    Editor& editor_;
    const ImageSet& images_;
    MapMouse mouse_;
    DeviceFrame frame_;
    bool loadingNotice_ = false;
};

}  // namespace zeb
