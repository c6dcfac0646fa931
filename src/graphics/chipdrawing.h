// Copying one 40 x 40 chip out of the image set, plainly or with its transparent pixels left out.
#pragma once
#include <QString>

class QPainter;
class QImage;

namespace zeb {

class ImageSet;

inline constexpr int kChipPixels = 40;

// The chip whose top-left is (chipX, chipY) in the picture, copied to (x, y). Where the chip lies
// outside the picture (or before any picture is loaded) the copy gives black.
void drawChip(QPainter& painter, const ImageSet& images, int x, int y, int chipX, int chipY);
// The same out of a chip picture held elsewhere.
void drawChip(QPainter& painter, const QImage& chipSurface, int x, int y, int chipX, int chipY);
// The same chip drawn over what is there: its transparent pixels leave it visible; nothing is drawn
// for the part of a chip outside the picture.
void drawChipTransparent(QPainter& painter, const ImageSet& images, int x, int y, int chipX, int chipY);

// Copies a w x h block of `surface` at (sx, sy) to (x, y), leaving the target as it was where the
// block lies outside the surface.
void copyBlock(QPainter& painter, const QImage& surface, int x, int y, int sx, int sy, int w, int h);

}  // namespace zeb
