// One frame of a playtest: the 11 x 11 cells around the player and the status panel beside them,
// with the message that waits over the lower part of the cells. The playtest window shows it and
// `zebmap play --frame` writes it, so both give the same pixels.
#pragma once
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

#include "document/mapdocument.h"
#include "graphics/cellpainter.h"

namespace zeb {

inline constexpr int kPlayViewPixels = 440;   // 11 cells of 40 pixels
inline constexpr int kPlayPanelPixels = 120;
inline constexpr int kPlayFrameWidth = kPlayViewPixels + kPlayPanelPixels;  // 560, the game page's width
inline constexpr int kPlayFrameHeight = kPlayViewPixels;
inline constexpr int kPlayBoxPlaces = 12;

// What a frame shows, as the rules of play hold it. The layers and part tables are the played
// copy's; a part number past a table draws as an all-zero record.
struct PlayScene {
    std::int32_t mapSize = 0;
    std::span<const std::int16_t> backgroundLayer;  // mapSize x mapSize, row after row
    std::span<const std::int16_t> objectLayer;
    std::span<const PartRecord> backgroundParts;
    std::span<const PartRecord> objectParts;
    CellPosition player;
    std::int32_t life = 0;
    std::int32_t lifeLimit = 0;  // 0: no limit, none shown
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t gold = 0;
    std::array<std::int32_t, kPlayBoxPlaces> box{};  // object part numbers; 0 an empty place
    std::int64_t steps = 0;
    bool secondChips = false;  // the half second in which objects show their second chip
    QString message;           // the message or question that waits; empty: none
    bool question = false;     // the message asks; its box keeps a row for the answer buttons
};

// Where the panel shows box place 1-12, in frame pixels; an empty rectangle for another number.
QRect playBoxPlaceRect(int place);
// The box place (1-12) at a frame pixel; 0 elsewhere.
int playBoxPlaceAt(QPoint pixel);
// The message box over the view for `message`, in frame pixels: as wide as the view less a margin,
// as high as its lines (and a question's answer row) need, up to the whole view, resting on the
// view's lower edge.
QRect playMessageRect(const QString& message, bool question);
// Where a question's box keeps its answer buttons: a row along the box's lower edge, inside it.
QRect playAnswerRowRect(const QString& message);

class PlayFramePainter {
public:
    explicit PlayFramePainter(const ImageSet& images);

    // The whole frame into `painter`, its top-left at (0, 0): kPlayFrameWidth x kPlayFrameHeight.
    void draw(QPainter& painter, const PlayScene& scene) const;
    // The frame as an RGB32 image.
    QImage frame(const PlayScene& scene) const;

    // The parts of the frame, each in frame pixels.
    void drawView(QPainter& painter, const PlayScene& scene) const;
    void drawPanel(QPainter& painter, const PlayScene& scene) const;
    void drawMessage(QPainter& painter, const QString& message, bool question) const;

private:
    const ImageSet& images_;
    CellPainter cells_;
};

}  // namespace zeb
