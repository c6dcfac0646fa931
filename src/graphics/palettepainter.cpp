// The palettes' chips, texts and selection frame; the CG choice window's picture; the quick view.
#include "graphics/palettepainter.h"

#include <QPainter>

#include "graphics/chipdrawing.h"
#include "graphics/imageset.h"
#include "graphics/linedrawing.h"
#include "graphics/mapview.h"
#include "graphics/systemfont.h"
#include "shell/cgchoice.h"
#include "shell/paletterules.h"

namespace zeb {

QRgb toolTextBackground(bool xpLook) { return xpLook ? kXpTextBackground : kClassicTextBackground; }

namespace {

void drawEmptyRecordLook(QPainter& painter, int x, int y) {
    // Left in SourceOver so the half-white veil blends over the chip already drawn instead of
    // replacing it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(x, y, kPaletteChipPixels, kPaletteChipPixels, QColor::fromRgba(kEmptyRecordVeil));
    const QColor grey = QColor::fromRgb(kEmptyRecordCross);
    // Two diagonals, one pixel of each per row, corner to corner.
    for (int i = 0; i < kPaletteChipPixels; ++i) {
        painter.fillRect(x + i, y + i, 1, 1, grey);
        painter.fillRect(x + kPaletteChipPixels - 1 - i, y + i, 1, 1, grey);
    }
}

}  // namespace

void paintPalette(QPainter& painter, const PaletteScene& scene) {
    for (int r = 0; r < kPaletteRows; ++r) {
        for (int c = 0; c < kPaletteColumns; ++c) {
            // Parts run row by row from the scroll row's first part: the part is the row times
            // kPaletteColumns plus the column.
            const int part = (scene.scrollRow + r) * kPaletteColumns + c;
            const int x = kPaletteChipPixels * c;
            const int y = kPaletteChipPixels * r;
            // Places past the end of the table, or before part 0, are left black.
            if (part < 0 || part >= kMaxParts) {
                painter.fillRect(x, y, kPaletteChipPixels, kPaletteChipPixels, Qt::black);
                continue;
            }
            drawChip(painter, scene.images, x, y, scene.parts[part][slot::kChipX], scene.parts[part][slot::kChipY]);
            if (scene.parts[part][slot::kNumber] == 0) drawEmptyRecordLook(painter, x, y);
        }
    }
    // The trailing ideographic spaces wipe out the tail of a longer number drawn before.
    const QColor background = QColor::fromRgb(toolTextBackground(scene.xpLook));
    drawTextAt(painter, 3, 124, QString::fromUtf8("ﾊﾟｰﾂ番号: %1　　").arg(scene.selectedPart), background);
    drawTextAt(painter, 115, 124, QString::fromUtf8("左上: %1　　").arg(scene.scrollRow * kPaletteColumns), background);

    if (auto top = paletteFrameTop(scene.selectedPart, scene.scrollRow)) {
        const QColor red = QColor::fromRgb(kTenCellColour);
        const int x = kPaletteChipPixels * (scene.selectedPart % kPaletteColumns);
        // Two boxes, one on the chip's edge and one a pixel inside it, make the two-pixel frame.
        drawBox(painter, x, *top, kPaletteChipPixels, kPaletteChipPixels, red);
        drawBox(painter, x + 1, *top + 1, kPaletteChipPixels - 2, kPaletteChipPixels - 2, red);
    }
}

void paintCgChoice(QPainter& painter, const ImageSet& images, int scrollRow) {
    painter.fillRect(0, 0, kCgWindowWidth, kCgWindowHeight, Qt::white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The thumbnail picture is at half size, so each scroll row moves half a chip height down it.
    copyBlock(painter, images.thumbnailSurface(), 0, 0, 0, kChipPixels / 2 * scrollRow, kCgWindowWidth, kCgWindowHeight);
}

void paintQuickView(QPainter& painter, const ImageSet& images, const QuickViewContent& content, bool xpLook) {
    drawChip(painter, images, 5, 4, content.chipX, content.chipY);
    const QColor background = QColor::fromRgb(toolTextBackground(xpLook));
    drawTextAt(painter, 50, 5, QString::fromStdString(content.numberLine), background);
    drawTextAt(painter, 50, 26, QString::fromStdString(content.kindLine), background);
}

}  // namespace zeb
