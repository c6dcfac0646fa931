// The playtest frame: the view follows the player but stays on the map, objects alternate their
// two chips, the box shows its items where a click finds them.
#include "graphics/playframe.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/viewscene.h"
#include "parts/fields.h"

namespace zeb {
namespace {

constexpr int kMap = 20;

class PlayFrameTest : public ::testing::Test {
protected:
    PlayFrameTest() : background(kMap * kMap, 1), objects(kMap * kMap, 0), backgroundParts(3), objectParts(2) {
        test::loadTestPicture(images);
        backgroundParts[2][slot::kChipY] = 40;  // stone
        objectParts[1][slot::kChipX] = 80;       // the coin, and stone as its second chip
        objectParts[1][parts::partSlot::kSecondChipY] = 40;
        scene.mapSize = kMap;
        scene.backgroundLayer = background;
        scene.objectLayer = objects;
        scene.backgroundParts = backgroundParts;
        scene.objectParts = objectParts;
    }
    QRgb pixel(QPoint at) { return PlayFramePainter(images).frame(scene).pixel(at); }
    // The middle pixel of the view cell (column, row).
    static QPoint cellMiddle(int column, int row) { return {column * 40 + 20, row * 40 + 20}; }

    ImageSet images;
    std::vector<std::int16_t> background, objects;
    std::vector<PartRecord> backgroundParts, objectParts;
    PlayScene scene;
};

TEST_F(PlayFrameTest, ViewFollowsThePlayerAndRestsOnTheMapsEdges) {
    struct Case {
        CellPosition player;
        int column, row;  // where the view shows the player
    } cases[] = {{{10, 10}, 5, 5}, {{0, 0}, 0, 0}, {{19, 2}, 10, 2}, {{7, 19}, 5, 10}};
    for (const Case& c : cases) {
        scene.player = c.player;
        background.assign(background.size(), 1);
        background[std::size_t(c.player.y * kMap + c.player.x)] = 2;  // stone under the player
        const QImage frame = PlayFramePainter(images).frame(scene);
        EXPECT_EQ(frame.pixel(cellMiddle(c.column, c.row)), test::kMarker) << c.player.x << "," << c.player.y;
        EXPECT_EQ(frame.pixel(cellMiddle(c.column, c.row) - QPoint(15, 15)), test::kStone);
        EXPECT_EQ(frame.pixel(cellMiddle(c.column == 0 ? 1 : 0, c.row) - QPoint(15, 15)), test::kGrass);
    }
}

TEST_F(PlayFrameTest, ObjectsShowTheirSecondChipEveryOtherHalfSecond) {
    scene.player = {10, 10};
    objects[std::size_t(9 * kMap + 9)] = 1;
    EXPECT_EQ(pixel(cellMiddle(4, 4)), test::kCoin);
    EXPECT_EQ(pixel(cellMiddle(4, 4) - QPoint(15, 15)), test::kGrass);
    scene.secondChips = true;
    EXPECT_EQ(pixel(cellMiddle(4, 4)), test::kStone);
    // A chip pair that does not differ shows no change.
    objectParts[1][parts::partSlot::kSecondChipX] = 80;
    objectParts[1][parts::partSlot::kSecondChipY] = 0;
    EXPECT_EQ(pixel(cellMiddle(4, 4)), test::kCoin);
}

TEST_F(PlayFrameTest, BoxShowsItsItemsWhereAClickFindsThem) {
    scene.box[4] = 1;
    const QRect place = playBoxPlaceRect(5);
    ASSERT_FALSE(place.isEmpty());
    EXPECT_GE(place.left(), kPlayViewPixels);
    EXPECT_LE(place.right(), kPlayFrameWidth - 1);
    EXPECT_EQ(pixel(place.center()), test::kCoin);
    EXPECT_NE(pixel(playBoxPlaceRect(6).center()), test::kCoin);
    EXPECT_EQ(playBoxPlaceAt(place.center()), 5);
    EXPECT_EQ(playBoxPlaceAt(QPoint(200, 200)), 0);
}

TEST_F(PlayFrameTest, MessageBoxRestsOnTheViewsLowerEdgeAndGrowsWithItsLines) {
    const QRect shortBox = playMessageRect(QStringLiteral("one"), false);
    const QRect longBox = playMessageRect(QStringLiteral("1\n2\n3\n4\n5\n6"), false);
    EXPECT_EQ(shortBox.bottom(), longBox.bottom());
    EXPECT_LT(shortBox.bottom(), kPlayViewPixels);
    EXPECT_GT(longBox.height(), shortBox.height());
    EXPECT_GT(playMessageRect(QStringLiteral("one"), true).height(), shortBox.height());  // the answer row
    // A hundred lines stop at the top of the view.
    EXPECT_GE(playMessageRect(QString(QStringLiteral("x\n")).repeated(100), false).top(), 0);
    scene.player = {10, 10};
    scene.message = QStringLiteral("one");
    EXPECT_EQ(pixel(shortBox.center() + QPoint(100, 0)), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace zeb
