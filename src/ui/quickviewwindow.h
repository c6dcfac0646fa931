// The quick view window: the part the next click in the map view puts down, with its chip, number,
// kind and message (box 1078).
#pragma once
#include <QDialog>

#include "ui/deviceframe.h"

#include "shell/editor.h"
#include "shell/partselection.h"

namespace zeb {

class ImageSet;

class QuickViewWindow : public QDialog {
    Q_OBJECT
public:
    // A tool window of `owner` (the hidden owner window), built from dialog 130.
    QuickViewWindow(const Editor& editor, const PartSelection& selection, const ImageSet& images, QWidget* owner);

public slots:
    // Esc closes like the close box: the main window hides the window and offers it again.
    void reject() override { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Editor& editor_;
    const PartSelection& selection_;
    const ImageSet& images_;
    // What the window showed last: in the modes that place nothing a paint draws nothing new.
    DeviceFrame shown_;
};

}  // namespace zeb
