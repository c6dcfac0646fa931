// Composing a playtest's frame: the cells around the player, the status panel, the waiting message.
#include "graphics/playframe.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

#include "graphics/chipdrawing.h"
#include "graphics/linedrawing.h"
#include "graphics/systemfont.h"
#include "parts/fields.h"
#include "shell/playtestrules.h"

namespace zeb {

namespace {

constexpr int kPanelX = kPlayViewPixels;
constexpr int kPanelMargin = 6;
constexpr QRgb kPanelColour = 0xFFD8E9ECu;  // the editor's XP-look panel colour
constexpr QRgb kPanelEdge = 0xFF808080u;
constexpr QRgb kEmptyPlace = 0xFFB8C4C8u;
// The box: three places a row, four rows, chips at their own size, under the four status lines.
constexpr int kBoxColumns = 3;
constexpr int kBoxTop = 186;
constexpr int kStatusTop = 4;
constexpr int kStatusStep = 40;  // a label line and a value line
constexpr int kMessageMargin = 8;
constexpr int kMessagePadding = 8;
constexpr int kMessageMinLines = 3;
constexpr int kAnswerButtonHeight = 24;
constexpr int kAnswerRow = kAnswerButtonHeight + 4;

// A number outside the table gives a default-made record instead of reading past the span.
const PartRecord& recordOf(std::span<const PartRecord> table, int number) {
    static const PartRecord none{};
    return number >= 0 && std::size_t(number) < table.size() ? table[std::size_t(number)] : none;
}

QPoint chipOf(const PartRecord& record) { return {record[slot::kChipX], record[slot::kChipY]}; }

// With `second` set the object's second chip slots are used instead of its usual chip position.
QPoint objectChipOf(const PartRecord& record, bool second) {
    if (!second) return chipOf(record);
    return {record[parts::partSlot::kSecondChipX], record[parts::partSlot::kSecondChipY]};
}

// Built once, from the system font as it is on first use, and shared by every measurement below.
const QFontMetrics& metrics() {
    static const QFontMetrics m(systemFont());
    return m;
}

// Two pixels of spacing are added between lines.
int lineHeight() { return metrics().height() + 2; }

// The message's lines as the box shows them: its own line breaks, and a break wherever a line
// would run past the box.
QStringList wrappedLines(const QString& message, int width) {
    // Carriage returns are dropped so CR LF breaks only at the LF.
    QStringList out;
    QString text = message;
    text.remove(QLatin1Char('\r'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString current;
        int used = 0;
        for (const QChar c : line) {
            const int w = metrics().horizontalAdvance(c);
            // Breaks before a character that would pass the width, but never on an empty line, so
            // a single too-wide character still gets a line of its own: with width 10 and
            // characters 4 wide, "abc" becomes "ab" and "c".
            if (used + w > width && !current.isEmpty()) {
                out << current;
                current.clear();
                used = 0;
            }
            current += c;
            used += w;
        }
        // Pushed even when empty, so blank lines in the message keep their place.
        out << current;
    }
    return out;
}

// The text width left once both margins and both paddings are taken off.
constexpr int kMessageTextWidth = kPlayViewPixels - 2 * kMessageMargin - 2 * kMessagePadding;

void drawRightAligned(QPainter& painter, int right, int y, const QString& text) {
    drawTextAt(painter, right - textWidth(text), y, text);
}

}  // namespace

// Places are counted from 1, three to a row, row by row: place 5 is index 4, column 1, row 1, one
// cell right of the panel's left edge and one cell below kBoxTop. Any other number gives an empty
// rectangle.
QRect playBoxPlaceRect(int place) {
    if (place < 1 || place > kPlayBoxPlaces) return {};
    const int i = place - 1;
    return {kPanelX + (i % kBoxColumns) * kCellPixels, kBoxTop + (i / kBoxColumns) * kCellPixels, kCellPixels,
            kCellPixels};
}

int playBoxPlaceAt(QPoint pixel) {
    for (int place = 1; place <= kPlayBoxPlaces; ++place)
        if (playBoxPlaceRect(place).contains(pixel)) return place;
    // 0 when the pixel is on no place.
    return 0;
}

QRect playMessageRect(const QString& message, bool question) {
    // At least three lines tall, even for a short or empty message.
    const int lines = std::max<int>(kMessageMinLines, int(wrappedLines(message, kMessageTextWidth).size()));
    // Capped so the box never runs past the view's margins; it is anchored to the bottom margin
    // and grows upward.
    const int height = std::min(kPlayViewPixels - 2 * kMessageMargin,
                                lines * lineHeight() + 2 * kMessagePadding + (question ? kAnswerRow : 0));
    return {kMessageMargin, kPlayViewPixels - kMessageMargin - height, kPlayViewPixels - 2 * kMessageMargin, height};
}

QRect playAnswerRowRect(const QString& message) {
    const QRect box = playMessageRect(message, true);
    // The answer row sits on the box's bottom padding; bottom() plus one is the first pixel below
    // the box.
    return {box.x() + kMessagePadding, box.bottom() + 1 - kMessagePadding - kAnswerButtonHeight,
            box.width() - 2 * kMessagePadding, kAnswerButtonHeight};
}

PlayFramePainter::PlayFramePainter(const ImageSet& images) : images_(images), cells_(images, kCellPixels) {}

void PlayFramePainter::drawView(QPainter& painter, const PlayScene& scene) const {
    const int left = playViewOrigin(scene.player.x, scene.mapSize);
    const int top = playViewOrigin(scene.player.y, scene.mapSize);
    for (int r = 0; r < kViewCells; ++r) {
        for (int c = 0; c < kViewCells; ++c) {
            const int column = left + c, row = top + r;
            const int x = c * kCellPixels, y = r * kCellPixels;
            // Cells past the map's right or bottom edge are painted black.
            if (column >= scene.mapSize || row >= scene.mapSize) {
                painter.fillRect(x, y, kCellPixels, kCellPixels, Qt::black);
                continue;
            }
            // The layers are stored row after row, mapSize cells to a row.
            const std::size_t at = std::size_t(row) * std::size_t(scene.mapSize) + std::size_t(column);
            int b = scene.backgroundLayer[at];
            if (b < 0 || b >= kMaxParts) b = 0;  // as the map view draws a number outside the table
            const int o = scene.objectLayer[at];
            std::optional<QPoint> object;
            if (o > 0 && o < kMaxParts) object = objectChipOf(recordOf(scene.objectParts, o), scene.secondChips);
            const bool player = column == scene.player.x && row == scene.player.y;
            cells_.drawChips(painter, x, y, chipOf(recordOf(scene.backgroundParts, b)), object, player);
        }
    }
}

void PlayFramePainter::drawPanel(QPainter& painter, const PlayScene& scene) const {
    painter.fillRect(kPanelX, 0, kPlayPanelPixels, kPlayFrameHeight, QColor::fromRgb(kPanelColour));
    painter.fillRect(kPanelX, 0, 1, kPlayFrameHeight, QColor::fromRgb(kPanelEdge));
    const int left = kPanelX + kPanelMargin, right = kPlayFrameWidth - kPanelMargin;
    // With a positive limit the life reads as life/limit, otherwise as the plain number.
    const QString life = scene.lifeLimit > 0 ? QStringLiteral("%1/%2").arg(scene.life).arg(scene.lifeLimit)
                                             : QString::number(scene.life);
    const std::pair<const char*, QString> status[] = {{"生命力", life},
                                                      {"攻撃力", QString::number(scene.attack)},
                                                      {"防御力", QString::number(scene.defence)},
                                                      {"所持金", QString::number(scene.gold)}};
    int y = kStatusTop;
    for (const auto& [label, value] : status) {
        drawTextAt(painter, left, y, QString::fromUtf8(label));
        // Each label has its value on the line below it, ending at the panel's right margin.
        drawRightAligned(painter, right, y + lineHeight(), value);
        y += kStatusStep;
    }
    drawTextAt(painter, left, kBoxTop - lineHeight() - 2, QStringLiteral("持ち物"));
    for (int place = 1; place <= kPlayBoxPlaces; ++place) {
        const QRect r = playBoxPlaceRect(place);
        painter.fillRect(r, QColor::fromRgb(kEmptyPlace));
        // Places are counted from 1, the box's array from 0; empty places and numbers past the
        // table show only the plain background.
        if (const int item = scene.box[std::size_t(place - 1)]; item > 0 && item < kMaxParts) {
            const QPoint chip = chipOf(recordOf(scene.objectParts, item));
            drawChipTransparent(painter, images_, r.x(), r.y(), chip.x(), chip.y());
        }
        // The outline is drawn after the chip, so the chip never covers it.
        drawBox(painter, r.x(), r.y(), r.width(), r.height(), QColor::fromRgb(kPanelEdge));
    }
    // Below the four rows of places the box is laid out with, with eight pixels of space.
    const int stepsTop = kBoxTop + 4 * kCellPixels + 8;
    drawTextAt(painter, left, stepsTop, QStringLiteral("歩数"));
    drawRightAligned(painter, right, stepsTop + lineHeight(), QString::number(scene.steps));
    // The two key hints sit as the last two lines of the panel, counted up from its bottom.
    drawTextAt(painter, left, kPlayFrameHeight - 2 * lineHeight() - 2, QStringLiteral("R 最初から"));
    drawTextAt(painter, left, kPlayFrameHeight - lineHeight() - 2, QStringLiteral("Esc 閉じる"));
}

void PlayFramePainter::drawMessage(QPainter& painter, const QString& message, bool question) const {
    // A question is shown even with no text, so its answer row has a box to sit in.
    if (message.isEmpty() && !question) return;
    const QRect box = playMessageRect(message, question);
    painter.fillRect(box, Qt::white);
    drawBox(painter, box.x(), box.y(), box.width(), box.height(), Qt::black);
    drawBox(painter, box.x() + 1, box.y() + 1, box.width() - 2, box.height() - 2, Qt::black);
    painter.save();
    // Clipped inside the two-pixel frame, so lines past the capped height are cut off instead of
    // being drawn over it.
    painter.setClipRect(box.adjusted(2, 2, -2, -2));
    int y = box.y() + kMessagePadding;
    for (const QString& line : wrappedLines(message, kMessageTextWidth)) {
        drawTextAt(painter, box.x() + kMessagePadding, y, line);
        y += lineHeight();
    }
    painter.restore();
}

// The message is drawn last so it lies over the view.
void PlayFramePainter::draw(QPainter& painter, const PlayScene& scene) const {
    drawView(painter, scene);
    drawPanel(painter, scene);
    drawMessage(painter, scene.message, scene.question);
}

QImage PlayFramePainter::frame(const PlayScene& scene) const {
    QImage image(kPlayFrameWidth, kPlayFrameHeight, QImage::Format_RGB32);
    // Filled black first, so any pixel the painters leave is black.
    image.fill(Qt::black);
    QPainter painter(&image);
    draw(painter, scene);
    return image;
}

}  // namespace zeb
