// Painting the part palettes, the CG choice window and the quick view window.
#pragma once
#include <QRgb>

#include "document/mapdocument.h"
#include "shell/quickviewcontent.h"

class QPainter;

namespace zeb {

class ImageSet;

// Behind the texts of the palettes and the quick view, by the look of the desktop.
inline constexpr QRgb kXpTextBackground = 0xFFECE9D8u;
inline constexpr QRgb kClassicTextBackground = 0xFFC0C0C0u;
QRgb toolTextBackground(bool xpLook);

// A record not in use (its own number 0) is shown veiled white and crossed corner to corner, so it
// is not taken for a part.
inline constexpr QRgb kEmptyRecordVeil = 0x80FFFFFFu;
inline constexpr QRgb kEmptyRecordCross = 0xFF808080u;

struct PaletteScene {
    const PartTable& parts;
    const ImageSet& images;
    int scrollRow = 0;
    int selectedPart = 0;
    bool xpLook = true;
};

// Three rows of ten chips (empty records veiled and crossed), the part number and the top-left part below them at y 124, and a
// two-pixel red frame just inside the selected chip when it is on the rows shown.
void paintPalette(QPainter& painter, const PaletteScene& scene);

// The chip picture at half size from chip row `scrollRow` on, over white.
void paintCgChoice(QPainter& painter, const ImageSet& images, int scrollRow);

// The selected part's chip at (5, 4) with its number and kind beside it; the message goes into the
// window's edit box, not here.
void paintQuickView(QPainter& painter, const ImageSet& images, const QuickViewContent& content, bool xpLook);

}  // namespace zeb
