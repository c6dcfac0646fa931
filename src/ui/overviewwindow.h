// The overview window (全体図): the whole map at the largest whole number of pixels per cell that
// fits, with the view as a red rectangle. A click or drag moves the view there; the wheel zooms.
#pragma once
#include <QAbstractScrollArea>

#include "graphics/overviewpicture.h"
#include "shell/editor.h"
#include "shell/worldtools/wheelnotches.h"

namespace zeb {

class ImageSet;

class OverviewWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A tool window of `owner` (the hidden owner window), hidden until shown.
    OverviewWindow(Editor& editor, const ImageSet& images, QWidget* owner);

    int cellPixels() const { return cellPixels_; }
    // The first picture pixel shown, top left.
    QPoint origin() const;

    // The view moved, or something the picture notices itself may have changed (the world's
    // revision, a larger map, a part's chip, the picture): shows it. A new map size fits the cell
    // size anew.
    void viewChanged();
    // Redraws the cells at once while shown; otherwise the picture is built when next shown.
    void cellsChanged(const CellArea& area);

signals:
    // The author closed the window (the close box or Esc); it is only hidden.
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int mapSize() const { return editor_.session.doc.world->mapSize; }
    // The cell size that fits the window, unless the author zoomed with the wheel.
    void fitCellPixels();
    void setCellPixels(int cellPixels, QPoint keepAt);
    void updateScrollBars();
    void moveViewTo(QPoint at);
    // Scrolls the picture so the view's rectangle is on it when it lies wholly off the window.
    void keepViewShown();

    Editor& editor_;
    OverviewPicture picture_;
    int cellPixels_ = 1;
    bool zoomed_ = false;
    int fittedMapSize_ = 0;
    WheelNotches wheel_;
};

}  // namespace zeb
