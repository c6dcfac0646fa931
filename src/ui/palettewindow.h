// The object and background part palettes: three rows of ten chips with a scroll bar, the click
// that selects a part, and the buttons that edit and erase it. The twins differ only by table.
#pragma once
#include <QDialog>

#include "document/host.h"
#include "shell/paletterules.h"
#include "ui/mainwindow.h"

class QScrollBar;

namespace zeb {

class ImageSet;

class PaletteWindow : public QDialog, public PaletteScrolling {
    Q_OBJECT
public:
    // A tool window of `owner` (the hidden owner window), built from dialog 111 or 102.
    PaletteWindow(PartFamily table, PaletteRules& rules, const Editor& editor, const ImageSet& images, QWidget* owner);

    PartFamily table() const { return table_; }
    QScrollBar& scrollBar() const { return *bar_; }

    // PaletteScrolling
    void setScrollRange(int maximum) override;
    void setScrollPosition(int row) override;

public slots:
    // Esc closes like the close box: the main window then hides the palette and offers it again
    // in the View menu.
    void reject() override { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PartFamily table_;
    PaletteRules& rules_;
    const Editor& editor_;
    const ImageSet& images_;
    QScrollBar* bar_ = nullptr;
};

}  // namespace zeb
