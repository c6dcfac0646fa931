// Chip copies out of the chip surface and the see-through sprite.
#include "graphics/chipdrawing.h"

#include <QPainter>

#include "graphics/imageset.h"

namespace zeb {

void copyBlock(QPainter& painter, const QImage& surface, int x, int y, int sx, int sy, int w, int h) {
    const QRect inside = QRect(sx, sy, w, h) & surface.rect();
    if (inside.isEmpty()) return;
    painter.drawImage(QPoint(x + inside.x() - sx, y + inside.y() - sy), surface, inside);
}

void drawChip(QPainter& painter, const ImageSet& images, int x, int y, int chipX, int chipY) {
    // Before any picture is loaded (a start without a readable map) the world shows as a blank
    // sheet, not as black cells that look like a broken picture.
    if (images.chipSurface().isNull()) {
        painter.fillRect(x, y, kChipPixels, kChipPixels, Qt::white);
        return;
    }
    drawChip(painter, images.chipSurface(), x, y, chipX, chipY);
}

void drawChip(QPainter& painter, const QImage& chip, int x, int y, int chipX, int chipY) {
    const QRect source(chipX, chipY, kChipPixels, kChipPixels);
    if (!chip.rect().contains(source)) painter.fillRect(x, y, kChipPixels, kChipPixels, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    copyBlock(painter, chip, x, y, chipX, chipY, kChipPixels, kChipPixels);
}

void drawChipTransparent(QPainter& painter, const ImageSet& images, int x, int y, int chipX, int chipY) {
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    copyBlock(painter, images.spriteSurface(), x, y, chipX, chipY, kChipPixels, kChipPixels);
}

}  // namespace zeb
