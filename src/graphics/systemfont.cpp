// The views' text font: a Japanese monospaced font at 16 pixels, drawn without smoothing so that every
// glyph pixel is either black or the colour under it.
#include "graphics/systemfont.h"

#include <QFontMetrics>
#include <QPainter>

namespace zeb {

QFont systemFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int drawTextAt(QPainter& painter, int x, int y, const QString& text, std::optional<QColor> background) {
    static const QFont font = systemFont();
    static const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(text);
    if (background) painter.fillRect(x, y, width, metrics.height(), *background);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(x, y + metrics.ascent(), text);
    return width;
}

int textWidth(const QString& text) {
    static const QFontMetrics metrics(systemFont());
    return metrics.horizontalAdvance(text);
}

}  // namespace zeb
