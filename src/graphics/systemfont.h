// The font and the text drawing of the views: the text the map view, the palettes and the quick view
// draw straight onto their surface, full-width characters 16 pixels wide and half-width ones 8.
#pragma once
#include <optional>

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

namespace zeb {

QFont systemFont();

// Draws `text` in black with its cell's top-left at (x, y); with a background colour the whole text
// cell is filled with it first, otherwise what is under the glyphs stays. Gives the cell's width.
int drawTextAt(QPainter& painter, int x, int y, const QString& text, std::optional<QColor> background = std::nullopt);

// The width `drawTextAt` gives for `text`.
int textWidth(const QString& text);

}  // namespace zeb
