// Cells at every size: area-averaged chips, the fast block drawing against the painter's, moved chips.
#include "graphics/cellpainter.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "graphics/viewscene.h"

namespace zeb {
namespace {

using namespace test;

QImage chipOf(QRgb left, QRgb right, int split = 20) {
    QImage chip(40, 40, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) chip.setPixel(x, y, x < split ? left : right);
    return chip;
}

TEST(ShrinkChipByArea, EachCellPixelIsTheMeanOfTheAreaItCovers) {
    struct Case {
        QImage chip;
        int size;
        int x;
        QRgb expected;
    };
    const QRgb red = 0xFFFF0000u, blue = 0xFF0000FFu;
    const Case cases[] = {
        {chipOf(red, red), 3, 1, red},             // weights of a size 40 does not divide still add up
        {chipOf(red, red), 39, 38, red},
        {chipOf(red, blue), 20, 9, red},           // halves split on a pixel edge stay pure
        {chipOf(red, blue), 20, 10, blue},
        {chipOf(red, blue), 3, 1, 0xFF800080u},    // the middle pixel covers 13.3..26.7: half each
        {chipOf(red, blue), 1, 0, 0xFF800080u},
        {chipOf(red, 0u), 1, 0, 0x80800000u},      // half see-through: half alpha, premultiplied
        {chipOf(red, blue, 1), 40, 0, red},        // 40 is a plain copy
        {chipOf(red, blue, 1), 40, 1, blue},
    };
    for (const Case& c : cases) {
        const QImage small = shrinkChipByArea(c.chip, c.size);
        ASSERT_EQ(small.size(), QSize(c.size, c.size));
        EXPECT_EQ(small.pixel(c.x, 0), c.expected) << "size " << c.size << " x " << c.x;
    }
}

class CellPainting : public ::testing::Test {
protected:
    CellPainting() {
        loadTestPicture(images);
        world->objectLayer[1][1] = 1;  // the coin over grass
        world->backgroundLayer[2][1] = 2;
        world->objectLayer[2][1] = 1;  // the coin over stone
        world->backgroundLayer[0][2] = 5000;  // outside the table: drawn as record 0
        world->objectLayer[0][1] = -3;        // outside the table: no object
        world->backgroundParts[3][slot::kChipX] = 380;  // half outside the picture on the right
        world->backgroundParts[3][slot::kChipY] = 60;
        world->backgroundLayer[1][2] = 3;
        world->objectParts[2][slot::kChipX] = 390;  // partly outside the picture
        world->objectLayer[1][2] = 2;
        world->playerStart = {2, 2};
        world->objectLayer[2][2] = 1;  // marker over an object
    }

    // The cells drawn one by one through a QPainter.
    QImage byPainter(const CellPainter& cells, QRect region, CellLayers layers, QImage::Format format) {
        QImage image(region.width() * cells.cellPixels(), region.height() * cells.cellPixels(), format);
        image.fill(0u);
        QPainter painter(&image);
        for (int r = region.top(); r <= region.bottom(); ++r)
            for (int c = region.left(); c <= region.right(); ++c)
                cells.drawCell(painter, (c - region.left()) * cells.cellPixels(),
                               (r - region.top()) * cells.cellPixels(), *world, c, r, layers);
        return image;
    }
    QImage byBlock(const CellPainter& cells, QRect region, CellLayers layers, QImage::Format format) {
        QImage image(region.width() * cells.cellPixels(), region.height() * cells.cellPixels(), format);
        image.fill(0u);
        cells.drawCells(image, 0, 0, *world, region, layers);
        return image;
    }

    ImageSet images;
    std::unique_ptr<World> world = testWorld();
};

TEST_F(CellPainting, BlockDrawingGivesThePaintersPixelsAtEverySize) {
    const QRect region(-1, -1, 5, 5);  // a row and a column off the map too
    for (int size : {1, 3, 4, 8, 20, 39, 40}) {
        const CellPainter cells(images, size, world.get());
        for (CellLayers layers : {CellLayers{}, CellLayers{false, true, true}, CellLayers{true, false, false}})
            for (auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                const QImage a = byPainter(cells, region, layers, format);
                const QImage b = byBlock(cells, region, layers, format);
                EXPECT_EQ(a, b) << "size " << size << " format " << format << " layers " << layers.background
                                << layers.objects << layers.marker;
            }
    }
}

TEST_F(CellPainting, ShrunkCellsShowBackgroundObjectAndMarkerBlended) {
    const CellPainter cells(images, 1, world.get());
    const QImage image = byBlock(cells, QRect(0, 0, 3, 3), CellLayers{}, QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), kGrass);
    EXPECT_EQ(image.pixel(1, 0), kGrass);  // a negative object number draws nothing
    EXPECT_EQ(image.pixel(2, 0), kGrass);  // background 5000 is record 0, grass too
    // The coin covers a quarter of its chip: a quarter coin, three quarters grass.
    const QRgb coin = image.pixel(1, 1);
    EXPECT_NEAR(qRed(coin), (qRed(kCoin) + 3 * qRed(kGrass)) / 4, 1);
    EXPECT_NEAR(qGreen(coin), (qGreen(kCoin) + 3 * qGreen(kGrass)) / 4, 1);
    EXPECT_NE(image.pixel(1, 2), coin);  // the same coin over stone
    // The marker's 4 x 4 pixels are a hundredth of the cell.
    EXPECT_NE(image.pixel(2, 2), image.pixel(1, 2));
}

TEST_F(CellPainting, ObjectsAloneLeaveTheRestSeeThrough) {
    const CellPainter cells(images, 4, world.get());
    const QImage image = byBlock(cells, QRect(1, 1, 1, 1), CellLayers{false, true, false},
                                 QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);    // the coin's corner
    EXPECT_EQ(image.pixel(1, 1), kCoin);        // its centre (pixels 10..19 of each 40)
    EXPECT_EQ(qAlpha(image.pixel(3, 3)), 0);
}

TEST_F(CellPainting, PartWhoseChipMovedAfterPreparingDrawsItsNewChip) {
    CellPainter cells(images, 4, world.get());
    world->backgroundParts[1][slot::kChipY] = 40;  // grass becomes stone
    EXPECT_EQ(byBlock(cells, QRect(0, 0, 1, 1), CellLayers{}, QImage::Format_RGB32).pixel(0, 0), kStone);
    EXPECT_EQ(byPainter(cells, QRect(0, 0, 1, 1), CellLayers{}, QImage::Format_RGB32).pixel(0, 0), kStone);
}

TEST_F(CellPainting, ChipOutsideThePictureIsBlackAsBackgroundAndNothingAsObject) {
    const CellPainter cells(images, 2);
    const QImage background = cells.backgroundChip(380, 60);  // half off the right, half off the bottom
    EXPECT_EQ(background.pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(qAlpha(background.pixel(0, 0)), 255);
    const QImage object = cells.objectChip(390, 0);  // the grey right edge of the top row
    EXPECT_EQ(object.pixel(1, 0), 0u);
}

}  // namespace
}  // namespace zeb
