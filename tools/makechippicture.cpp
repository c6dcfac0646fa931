// Draws the sample world's chip picture, 10 chips of 40 x 40 pixels a row, and writes it as the GIF
// the player reads (grey 158 is its transparent colour) and as the 256-colour BMP copy.
// Run: build/makechippicture mapdata
#include <gif_lib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "samplechips.h"

namespace {

using namespace zeb::sample;

// The defaulted == lets Canvas::index find a colour already in the table.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// An indexed picture: colours are added to the table as they are first used.
class Canvas {
public:
    // Every pixel starts at 0, and index(kTransparent) runs before any drawing, so the grey always
    // holds table entry 0; writeGif marks that entry transparent and Pen::clear tests for it.
    Canvas(int w, int h) : w_(w), h_(h), pixels_(std::size_t(w) * h, 0) { index(kTransparent); }

    static constexpr Rgb kTransparent{158, 158, 158};

    // Linear search, then append: a colour's index is fixed by the order of first use. Pixels are
    // one byte and both files carry a 256-entry palette, so a 257th colour ends the whole program
    // with status 1.
    int index(Rgb c) {
        for (std::size_t i = 0; i < colours_.size(); ++i)
            if (colours_[i] == c) return int(i);
        if (colours_.size() == 256) {
            std::fprintf(stderr, "makechippicture: more than 256 colours\n");
            std::exit(1);
        }
        colours_.push_back(c);
        return int(colours_.size() - 1);
    }
    // Coordinates off the canvas are dropped without a word; i always fits a byte because index
    // never returns more than 255.
    void set(int x, int y, int i) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) pixels_[std::size_t(y) * w_ + x] = std::uint8_t(i);
    }
    // No bounds check: callers keep x and y on the canvas.
    int get(int x, int y) const { return pixels_[std::size_t(y) * w_ + x]; }
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<Rgb>& colours() const { return colours_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int w_, h_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Rgb> colours_;
};

// A repeatable scatter of values in 0..99 for texture.
int noise(int x, int y, int seed) {
    // Unsigned 32-bit arithmetic wraps, so the multiply-and-xor-shift mixing is defined for any
    // ints, negative ones included, and the same x, y and seed always give the same value; % 100
    // brings it into 0..99.
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) % 100);
}

// Drawing inside one chip, in chip coordinates 0..39; nothing falls outside the chip.
class Pen {
public:
    // chip.x and chip.y are the chip's top-left pixel on the canvas; every drawing call adds them
    // to its own 0..39 coordinates.
    Pen(Canvas& canvas, Chip chip) : c_(canvas), ox_(chip.x), oy_(chip.y) {}

    void dot(int x, int y, Rgb colour) {
        // Clipping to 40 × 40 keeps shapes out of neighbouring chips, and a colour enters the
        // table only when one of its pixels lands inside the chip.
        if (x >= 0 && y >= 0 && x < 40 && y < 40) c_.set(ox_ + x, oy_ + y, c_.index(colour));
    }
    // A zero or negative width or height draws nothing; parts reaching past the chip are clipped
    // by dot.
    void rect(int x, int y, int w, int h, Rgb colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) dot(i, j, colour);
    }
    void fill(Rgb colour) { rect(0, 0, 40, 40, colour); }
    // Filled ellipse centred on (cx, cy) (half pixels allowed).
    void ellipse(double cx, double cy, double rx, double ry, Rgb colour) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                // Tests each pixel's centre against the normalised ellipse equation; for disc(20,
                // 11, 8) pixel 20,11 has its centre at 20.5,11.5, dx = 0.0625, so it is filled.
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) dot(x, y, colour);
            }
    }
    void disc(double cx, double cy, double r, Rgb colour) { ellipse(cx, cy, r, r, colour); }
    void ring(double cx, double cy, double r, double width, Rgb colour) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // Keeps pixels whose centre lies in the band r-width < d ≤ r; ring(20, 20, 17, 2,
                // …) paints centres more than 15 and up to 17 pixels out.
                if (d <= r && d > r - width) dot(x, y, colour);
            }
    }
    void line(int x0, int y0, int x1, int y1, Rgb colour) {
        // One dot per step along the longer axis, rounding the other; line(32, 12, 36, 28) takes
        // 16 steps and moves x a quarter pixel each. Equal ends give steps 0 and a single dot.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int s = 0; s <= steps; ++s) {
            const double t = steps ? double(s) / steps : 0;
            dot(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), colour);
        }
    }
    void triangle(double ax, double ay, double bx, double by, double cx, double cy, Rgb colour) {
        // The sign of the cross product says which side of an edge the point lies on; a pixel
        // centre with all three signs equal is inside, so either winding works and edges count as
        // inside.
        auto side = [](double px, double py, double x0, double y0, double x1, double y1) {
            return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
        };
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double d1 = side(px, py, ax, ay, bx, by), d2 = side(px, py, bx, by, cx, cy),
                             d3 = side(px, py, cx, cy, ax, ay);
                if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) dot(x, y, colour);
            }
    }
    // Speckles the chip: where noise falls under `percent`, the pixel takes `colour`.
    void speckle(int seed, int percent, Rgb colour, const std::function<bool(int, int)>& where = {}) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (noise(ox_ + x, oy_ + y, seed) < percent && (!where || where(x, y))) dot(x, y, colour);
    }
    // True for any pixel still at table entry 0, including pixels drawn in kTransparent.
    bool clear(int x, int y) const { return c_.get(ox_ + x, oy_ + y) == 0; }
    // A dark line round everything drawn on the see-through grey, so figures stand out on any ground.
    void outline(Rgb colour) {
        // Edge pixels are collected before any is painted, so outline pixels set in this pass do
        // not count as figure and the line stays one pixel wide; only the four side neighbours
        // inside the chip are checked.
        std::vector<std::pair<int, int>> edge;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                if (!clear(x, y)) continue;
                const bool touches = (x > 0 && !clear(x - 1, y)) || (x < 39 && !clear(x + 1, y)) ||
                                     (y > 0 && !clear(x, y - 1)) || (y < 39 && !clear(x, y + 1));
                if (touches) edge.emplace_back(x, y);
            }
        for (auto [x, y] : edge) dot(x, y, colour);
    }
    // 3 x 5 digits and a question mark, scaled by `size`.
    void glyph(char ch, int x, int y, int size, Rgb colour) {
        // Each string is five rows of three '1' or '0' characters; entries 0..9 are indexed by ch
        // - '0' and entry 10 serves '?', so ch must be a digit or '?'.
        static const std::array<const char*, 11> kGlyphs = {
            "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
            "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
            "111001011000010"};
        const char* bits = ch == '?' ? kGlyphs[10] : kGlyphs[std::size_t(ch - '0')];
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (bits[j * 3 + i] == '1') rect(x + i * size, y + j * size, size, size, colour);
    }

private:
    Canvas& c_;
    int ox_, oy_;
};

// Colours shared by several chips; each enters the table only where a chip first uses it.
constexpr Rgb kInk{28, 24, 36};
constexpr Rgb kSkin{248, 204, 160};
constexpr Rgb kGrassGreen{76, 164, 68};
constexpr Rgb kGrassDark{56, 134, 52};
constexpr Rgb kGrassLight{110, 192, 86};
constexpr Rgb kGold{240, 196, 48};
constexpr Rgb kGoldDark{184, 132, 28};
constexpr Rgb kWood{150, 96, 48};
constexpr Rgb kWoodDark{104, 64, 32};
constexpr Rgb kWhite{250, 250, 250};
constexpr Rgb kStone{146, 146, 156};
constexpr Rgb kStoneDark{108, 108, 120};
constexpr Rgb kStoneLight{184, 184, 194};

// The light speckle is drawn after the dark one and wins where both fall; seeds seed and seed+7
// give the two different scatters.
void grass(Pen& p, int seed = 1) {
    p.fill(kGrassGreen);
    p.speckle(seed, 12, kGrassDark);
    p.speckle(seed + 7, 6, kGrassLight);
}

// A standing figure: hair, face, body in `clothes`, legs; `extra` adds what tells them apart.
void person(Pen& p, Rgb hair, Rgb clothes, Rgb legs, const std::function<void(Pen&)>& extra = {}) {
    // Later shapes overwrite earlier ones: legs and shoes, body, arms, hands, head, then hair over
    // the top of the head and eyes over the face; `extra` runs last so its details lie on top.
    p.rect(14, 28, 5, 9, legs);
    p.rect(21, 28, 5, 9, legs);
    p.rect(13, 36, 6, 2, kInk);
    p.rect(21, 36, 6, 2, kInk);
    p.ellipse(20, 23, 10, 8, clothes);
    p.rect(8, 18, 4, 10, clothes);
    p.rect(28, 18, 4, 10, clothes);
    p.rect(8, 27, 4, 3, kSkin);
    p.rect(28, 27, 4, 3, kSkin);
    p.disc(20, 11, 8, kSkin);
    p.ellipse(20, 6, 8.5, 4.5, hair);
    p.rect(16, 11, 2, 2, kInk);
    p.rect(23, 11, 2, 2, kInk);
    if (extra) extra(p);
}

void drawGround(Canvas& c) {
    { Pen p(c, kGrass); grass(p); }
    { Pen p(c, kClear); (void)p; }  // stays the see-through grey
    {
        Pen p(c, kRoad);
        p.fill({208, 178, 122});
        p.speckle(3, 8, {176, 146, 100});
        p.speckle(4, 5, {228, 206, 154});
    }
    {
        Pen p(c, kStoneFloor);
        p.fill(kStone);
        // i takes 0 and 20: mortar lines across at y 0 and 20, and upright lines at x 0 and at x
        // 30 for the second course.
        for (int i = 0; i < 40; i += 20) {
            p.rect(0, i, 40, 1, kStoneDark);
            p.rect(i + ((i / 20) % 2 ? 10 : 0), 0, 1, 40, kStoneDark);
        }
        p.rect(30, 20, 1, 20, kStoneDark);
        p.speckle(5, 6, kStoneLight);
    }
    {
        Pen p(c, kPlayer);
        // The cape goes first so the figure covers all of it but the edges; outline runs last so
        // it also rings the cape and the sword.
        p.triangle(9, 16, 31, 16, 20, 38, {200, 32, 40});  // cape
        person(p, {120, 64, 24}, {48, 96, 216}, {60, 60, 80}, [](Pen& q) {
            q.rect(18, 18, 4, 8, {240, 220, 80});
            q.line(32, 12, 36, 28, {220, 220, 236});  // a sword in hand
            q.rect(31, 26, 4, 2, kGoldDark);
        });
        p.outline(kInk);
    }
    {
        Pen p(c, kFlowers);
        grass(p, 11);
        const Rgb petals[] = {{232, 64, 80}, {248, 224, 64}, {250, 250, 250}, {200, 120, 232}};
        const int spots[][2] = {{6, 7}, {24, 5}, {14, 18}, {31, 16}, {7, 29}, {22, 30}, {34, 34}};
        // n cycles through the four petal colours: the seven spots get colours 0, 1, 2, 3, 0, 1,
        // 2.
        int n = 0;
        for (auto [x, y] : spots) {
            const Rgb petal = petals[n++ % 4];
            p.dot(x - 1, y, petal);
            p.dot(x + 1, y, petal);
            p.dot(x, y - 1, petal);
            p.dot(x, y + 1, petal);
            p.dot(x, y, kGold);
        }
    }
    {
        Pen p(c, kBridge);
        p.fill({48, 108, 204});
        // Planks cover x 4..35, so the water colour shows only in the outer four columns on each
        // side.
        p.rect(4, 0, 32, 40, kWood);
        for (int y = 4; y < 40; y += 6) p.rect(4, y, 32, 1, kWoodDark);
        p.rect(4, 0, 2, 40, kWoodDark);
        p.rect(34, 0, 2, 40, kWoodDark);
    }
    {
        Pen p(c, kSand);
        p.fill({232, 212, 152});
        p.speckle(8, 10, {212, 188, 128});
        p.speckle(9, 4, {248, 236, 190});
    }
    {
        Pen p(c, kCaveFloor);
        p.fill({72, 62, 60});
        p.speckle(10, 10, {56, 48, 48});
        p.speckle(12, 4, {98, 86, 82});
    }
    {
        Pen p(c, kCarpet);
        p.fill({176, 32, 44});
        p.rect(0, 3, 40, 2, kGold);
        p.rect(0, 35, 40, 2, kGold);
        for (int x = 4; x < 40; x += 10) p.triangle(x, 20, x + 5, 14, x + 10, 20, {204, 64, 72});
    }
}

void drawWalls(Canvas& c) {
    {
        Pen p(c, kBrickWall);
        p.fill({204, 192, 170});
        // col starts at -1 so the rows shifted by 6 leave no gap at the left; noise is taken per
        // brick, not per pixel, so each brick is one of the two reds.
        for (int row = 0; row < 5; ++row)
            for (int col = -1; col < 4; ++col) {
                const int x = col * 12 + (row % 2 ? 6 : 0);
                p.rect(x + 1, row * 8 + 1, 11, 6, noise(col, row, 20) < 50 ? Rgb{172, 72, 52} : Rgb{152, 60, 44});
            }
    }
    {
        Pen p(c, kTree);
        grass(p, 21);
        p.rect(17, 26, 6, 12, kWoodDark);
        p.disc(20, 15, 14, {36, 112, 44});
        p.disc(15, 12, 7, {60, 142, 60});
        p.disc(25, 18, 6, {48, 128, 52});
        p.speckle(22, 8, {88, 170, 80}, [&](int x, int y) { return std::hypot(x - 20, y - 15) < 12; });
    }
    {
        Pen p(c, kWater);
        p.fill({48, 108, 204});
        for (int y = 5; y < 40; y += 10)
            for (int x = 0; x < 40; ++x)
                if ((x + y) % 16 < 6) p.dot(x, y + ((x + y) % 16 < 3 ? 0 : 1), {132, 180, 244});
    }
    {
        Pen p(c, kMountain);
        grass(p, 31);
        p.triangle(1, 38, 20, 3, 39, 38, {128, 110, 92});
        // The second triangle shares the peak and right foot to shade the right face; the white
        // cap is drawn last.
        p.triangle(20, 3, 39, 38, 27, 38, {100, 86, 72});
        p.triangle(14, 14, 20, 3, 26, 14, kWhite);
    }
    {
        Pen p(c, kMagicCircle);
        p.fill(kStone);
        p.speckle(41, 6, kStoneLight);
        p.ring(20, 20, 17, 2, {120, 64, 220});
        p.ring(20, 20, 12, 1, {80, 200, 232});
        p.triangle(20, 7, 9, 27, 31, 27, {160, 110, 240});
        p.triangle(20, 33, 9, 13, 31, 13, {160, 110, 240});
        p.disc(20, 20, 4, {232, 240, 255});
    }
    {
        Pen p(c, kSignpost);
        grass(p, 51);
        p.rect(18, 14, 4, 24, kWoodDark);
        p.rect(5, 6, 30, 12, kWood);
        p.rect(5, 6, 30, 1, kWoodDark);
        p.rect(5, 17, 30, 1, kWoodDark);
        p.triangle(35, 6, 39, 12, 35, 18, kWood);
        for (int x = 9; x < 31; x += 4) p.rect(x, 11, 2, 2, kInk);
    }
    {
        Pen p(c, kKeyGate);
        p.fill(kStone);
        p.speckle(61, 6, kStoneLight);
        p.rect(4, 4, 32, 32, kGoldDark);
        p.rect(6, 6, 28, 28, {96, 72, 40});
        p.disc(20, 16, 5, kInk);
        p.triangle(16, 30, 20, 16, 24, 30, kInk);
    }
    {
        Pen p(c, kStairs);
        p.fill(kStoneDark);
        // Step i starts at x 3i and y 4+7i and is 40-6i wide, alternating light and mid stone;
        // step 4 is x 12..27 at y 32.
        for (int i = 0; i < 5; ++i) p.rect(i * 3, 4 + i * 7, 40 - i * 6, 5, i % 2 ? kStone : kStoneLight);
        p.rect(15, 35, 10, 5, {40, 36, 44});
    }
    {
        Pen p(c, kCastleWall);
        p.fill({70, 70, 88});
        // Blocks of 18 × 8 on a 20 × 10 grid, odd rows shifted 10; col -1 fills the left edge of
        // shifted rows.
        for (int row = 0; row < 4; ++row)
            for (int col = -1; col < 3; ++col)
                p.rect(col * 20 + (row % 2 ? 10 : 0) + 1, row * 10 + 1, 18, 8, {96, 96, 116});
        p.speckle(81, 5, {120, 120, 140});
    }
    {
        Pen p(c, kFence);
        grass(p, 91);
        p.rect(0, 14, 40, 4, kWood);
        p.rect(0, 26, 40, 4, kWood);
        // Posts at x 3, 15, 27 and 39; the last shows a single column of post and point before
        // clipping.
        for (int x = 3; x < 40; x += 12) {
            p.rect(x, 6, 6, 32, kWood);
            p.triangle(x, 6, x + 3, 2, x + 6, 6, kWood);
            p.rect(x + 5, 6, 1, 32, kWoodDark);
        }
    }
}

void drawPeopleAndThings(Canvas& c) {
    { Pen p(c, kVillager); person(p, {64, 40, 24}, {84, 168, 76}, {120, 84, 48}); p.outline(kInk); }
    {
        Pen p(c, kElder);
        person(p, {236, 236, 236}, {128, 72, 160}, {128, 72, 160}, [](Pen& q) {
            q.triangle(14, 14, 26, 14, 20, 26, {236, 236, 236});  // beard
            q.rect(33, 6, 2, 32, kWood);                            // staff
            q.disc(34, 6, 3, {80, 200, 232});
        });
        p.outline(kInk);
    }
    {
        Pen p(c, kSeller);
        person(p, {40, 32, 32}, {216, 132, 40}, {80, 60, 40}, [](Pen& q) {
            q.rect(13, 20, 14, 10, {250, 240, 220});  // apron
            q.disc(33, 30, 5, kGoldDark);              // bag of coins
            q.disc(33, 29, 3, kGold);
        });
        p.outline(kInk);
    }
    {
        Pen p(c, kBuyer);
        person(p, {48, 48, 120}, {60, 96, 180}, {60, 60, 80}, [](Pen& q) {
            q.ellipse(20, 5, 10, 3, {40, 60, 140});  // cap
            q.disc(6, 30, 5, kGold);                  // a coin held out
            q.rect(5, 28, 2, 4, kGoldDark);
        });
        p.outline(kInk);
    }
    {
        Pen p(c, kDoor);
        p.rect(6, 8, 28, 31, kWood);
        p.disc(20, 10, 14, kWood);
        // Planks at x 12, 19, 26 and 33, each one pixel wide.
        for (int x = 12; x < 34; x += 7) p.rect(x, 4, 1, 35, kWoodDark);
        p.rect(6, 14, 28, 3, {80, 80, 96});
        p.rect(6, 30, 28, 3, {80, 80, 96});
        p.disc(29, 24, 2, kGold);
        p.outline(kInk);
    }
    {
        Pen p(c, kKey);
        p.ring(12, 20, 8, 3, kGold);
        p.rect(19, 18, 18, 4, kGold);
        p.rect(28, 22, 3, 6, kGold);
        p.rect(34, 22, 3, 8, kGold);
        p.rect(19, 21, 18, 1, kGoldDark);
        p.outline(kInk);
    }
    {
        Pen p(c, kChest);
        p.rect(4, 16, 32, 20, kWood);
        p.ellipse(20, 16, 16, 8, {176, 112, 56});
        p.rect(4, 16, 32, 3, kGold);
        p.rect(4, 33, 32, 3, kGold);
        p.rect(8, 9, 3, 27, kGold);
        p.rect(29, 9, 3, 27, kGold);
        p.rect(17, 18, 6, 7, kGold);
        p.rect(19, 21, 2, 3, kInk);
        p.outline(kInk);
    }
    {
        Pen p(c, kPotion);
        p.disc(20, 26, 11, {220, 40, 64});
        p.rect(16, 6, 8, 12, {200, 230, 240});
        p.rect(15, 3, 10, 4, kWood);
        p.disc(16, 22, 3, {250, 160, 176});
        p.outline(kInk);
    }
    {
        Pen p(c, kSword);
        // Three parallel lines one pixel apart make the blade thick, then the white line adds its
        // edge.
        for (int i = 0; i < 3; ++i) p.line(8 + i, 34, 32 + i, 6, {212, 216, 232});
        p.line(9, 33, 33, 5, kWhite);
        p.line(6, 26, 16, 36, kGoldDark);
        p.line(7, 26, 17, 36, kGold);
        p.line(4, 38, 9, 33, kWood);
        p.line(5, 38, 10, 33, kWood);
        p.outline(kInk);
    }
    {
        Pen p(c, kShield);
        p.rect(7, 4, 26, 16, {40, 80, 184});
        p.triangle(7, 19, 33, 19, 20, 38, {40, 80, 184});
        p.rect(18, 6, 4, 26, kGold);
        p.rect(10, 14, 20, 4, kGold);
        p.outline(kInk);
    }
}

void drawMonstersAndGadgets(Canvas& c) {
    {
        Pen p(c, kSlime);
        p.ellipse(20, 28, 16, 11, {60, 132, 236});
        p.triangle(14, 22, 20, 6, 26, 22, {60, 132, 236});
        p.ellipse(14, 22, 3, 4, {170, 210, 250});
        p.rect(14, 26, 3, 4, kInk);
        p.rect(23, 26, 3, 4, kInk);
        p.rect(17, 32, 6, 2, {200, 60, 80});
        p.outline(kInk);
    }
    {
        Pen p(c, kBat);
        p.triangle(2, 10, 17, 18, 8, 28, {112, 60, 150});
        p.triangle(38, 10, 23, 18, 32, 28, {112, 60, 150});
        p.disc(20, 20, 7, {88, 44, 120});
        p.triangle(14, 14, 16, 8, 18, 14, {88, 44, 120});
        p.triangle(22, 14, 24, 8, 26, 14, {88, 44, 120});
        p.rect(16, 18, 2, 2, {248, 48, 48});
        p.rect(22, 18, 2, 2, {248, 48, 48});
        p.outline(kInk);
    }
    {
        Pen p(c, kSkeleton);
        p.disc(20, 10, 8, {236, 232, 216});
        p.rect(15, 9, 4, 4, kInk);
        p.rect(22, 9, 4, 4, kInk);
        p.rect(17, 15, 6, 1, kInk);
        p.rect(19, 18, 2, 18, {236, 232, 216});
        for (int y = 20; y < 30; y += 3) p.rect(12, y, 16, 1, {236, 232, 216});
        p.line(19, 34, 13, 39, {236, 232, 216});
        p.line(20, 34, 26, 39, {236, 232, 216});
        p.outline(kInk);
    }
    {
        Pen p(c, kDragon);
        p.triangle(2, 8, 14, 22, 4, 28, {160, 28, 36});
        p.triangle(38, 8, 26, 22, 36, 28, {160, 28, 36});
        p.ellipse(20, 26, 11, 12, {208, 44, 44});
        p.ellipse(20, 29, 6, 8, {248, 200, 96});
        p.disc(20, 12, 8, {208, 44, 44});
        p.triangle(13, 8, 14, 0, 17, 6, kWhite);
        p.triangle(27, 8, 26, 0, 23, 6, kWhite);
        p.rect(15, 10, 3, 3, {250, 230, 60});
        p.rect(22, 10, 3, 3, {250, 230, 60});
        p.rect(17, 16, 6, 2, kInk);
        p.outline(kInk);
    }
    {
        Pen p(c, kGhost);
        p.disc(20, 15, 12, {236, 240, 252});
        p.rect(8, 15, 24, 16, {236, 240, 252});
        for (int x = 8; x < 32; x += 6) p.triangle(x, 30, x + 3, 37, x + 6, 30, {236, 240, 252});
        p.ellipse(15, 15, 2.5, 3.5, kInk);
        p.ellipse(25, 15, 2.5, 3.5, kInk);
        p.ellipse(20, 23, 3, 2, kInk);
        p.outline({96, 96, 140});
    }
    {
        Pen p(c, kScoreTablet);
        p.rect(5, 6, 30, 32, kStoneDark);
        p.disc(20, 8, 15, kStoneDark);
        p.rect(7, 8, 26, 28, kStone);
        p.glyph('1', 9, 15, 2, kGold);
        p.glyph('2', 17, 15, 2, kGold);
        p.glyph('3', 25, 15, 2, kGold);
        p.rect(9, 29, 22, 2, kGoldDark);
        p.outline(kInk);
    }
    {
        Pen p(c, kDice);
        p.rect(6, 10, 24, 24, kWhite);
        p.triangle(6, 10, 12, 4, 36, 4, {220, 220, 228});
        p.triangle(6, 10, 30, 10, 36, 4, {220, 220, 228});
        p.triangle(30, 10, 36, 4, 36, 28, {190, 190, 200});
        p.triangle(30, 10, 30, 34, 36, 28, {190, 190, 200});
        for (auto [x, y] : {std::pair{10, 14}, {22, 14}, {16, 20}, {10, 26}, {22, 26}}) p.rect(x, y, 4, 4, {208, 32, 40});
        p.outline(kInk);
    }
    {
        Pen p(c, kQuestionBlock);
        p.rect(3, 3, 34, 34, kGold);
        p.rect(3, 34, 34, 3, kGoldDark);
        p.rect(34, 3, 3, 34, kGoldDark);
        // The same glyph twice, first white one pixel lower right, then brown over it, so only a
        // one-pixel rim of white shows; size 5 makes each glyph 15 × 25.
        p.glyph('?', 11, 8, 5, kWhite);
        p.glyph('?', 10, 7, 5, {120, 72, 16});
        p.outline(kInk);
    }
    {
        Pen p(c, kPortal);
        const Rgb rings[] = {{88, 40, 168}, {140, 80, 232}, {80, 200, 232}, {200, 240, 255}};
        // Largest first, each ellipse 4 pixels smaller in both radii, so each inner one covers the
        // middle of the last.
        for (int i = 0; i < 4; ++i) p.ellipse(20, 20, 17 - 4 * i, 18 - 4 * i, rings[i]);
        for (int a = 0; a < 4; ++a) {
            // Four quarter-turn angles turned by 0.6 radians; int() truncates each end point
            // toward zero.
            const double t = a * 3.14159 / 2;
            p.line(20, 20, 20 + int(14 * std::cos(t + 0.6)), 20 + int(14 * std::sin(t + 0.6)), {232, 220, 255});
        }
        p.outline(kInk);
    }
    {
        Pen p(c, kLetter);
        p.rect(5, 10, 30, 22, {250, 240, 210});
        p.triangle(5, 10, 35, 10, 20, 22, {232, 216, 176});
        for (int y = 24; y < 31; y += 3) p.rect(9, y, 16, 1, {160, 140, 110});
        p.disc(20, 21, 4, {200, 36, 48});
        p.outline(kInk);
    }
}

void drawScenery(Canvas& c) {
    {
        Pen p(c, kRock);
        p.ellipse(20, 26, 16, 11, {128, 122, 116});
        p.ellipse(16, 22, 8, 5, {168, 162, 154});
        p.outline(kInk);
    }
    {
        Pen p(c, kBush);
        p.disc(12, 26, 10, {48, 132, 56});
        p.disc(28, 26, 10, {48, 132, 56});
        p.disc(20, 18, 11, {64, 152, 64});
        // Speckles only on pixels already drawn, so the grey round the bush stays clear for
        // outline.
        p.speckle(95, 10, {96, 184, 88}, [&](int x, int y) { return !p.clear(x, y); });
        p.outline(kInk);
    }
    {
        Pen p(c, kBarrel);
        p.ellipse(20, 21, 13, 17, kWood);
        p.rect(7, 10, 26, 3, {80, 80, 96});
        p.rect(7, 29, 26, 3, {80, 80, 96});
        for (int x = 13; x < 30; x += 6) p.rect(x, 6, 1, 30, kWoodDark);
        p.outline(kInk);
    }
    {
        Pen p(c, kMushroom);
        p.rect(15, 20, 10, 16, {240, 228, 200});
        p.ellipse(20, 18, 16, 11, {216, 40, 48});
        p.rect(4, 18, 32, 4, {240, 228, 200});
        p.disc(13, 13, 3, kWhite);
        p.disc(25, 11, 3, kWhite);
        p.disc(21, 18, 2, kWhite);
        p.outline(kInk);
    }
    {
        Pen p(c, kWell);
        p.rect(7, 20, 26, 16, kStone);
        p.ellipse(20, 20, 13, 5, {40, 80, 160});
        for (int x = 7; x < 33; x += 6) p.rect(x, 26, 1, 10, kStoneDark);
        p.rect(7, 30, 26, 1, kStoneDark);
        p.rect(8, 2, 2, 18, kWood);
        p.rect(30, 2, 2, 18, kWood);
        // The apex at y -4 lies above the chip; dot clips it and only the part inside shows.
        p.triangle(4, 4, 20, -4, 36, 4, {176, 48, 40});
        p.outline(kInk);
    }
}

bool writeGif(const Canvas& c, const std::filesystem::path& path) {
    int error = 0;
    std::vector<std::uint8_t> bytes;
    // The callback appends each block of GIF bytes to the vector passed as UserData, so the whole
    // file is built in memory and written once at the end.
    GifFileType* gif = EGifOpen(&bytes, [](GifFileType* g, const GifByteType* data, int n) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(g->UserData);
        out->insert(out->end(), data, data + n);
        return n;
    }, &error);
    if (!gif) return false;
    // 256 entries, those past the colours used left zero, matching the 8-bit colour resolution
    // given to the screen.
    std::vector<GifColorType> table(256);
    for (std::size_t i = 0; i < c.colours().size(); ++i)
        table[i] = {GifByteType(c.colours()[i].r), GifByteType(c.colours()[i].g), GifByteType(c.colours()[i].b)};
    ColorMapObject* map = GifMakeMapObject(256, table.data());
    // Asks for the GIF89 header, which the graphics-control extension carrying the transparent
    // index needs.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, c.width(), c.height(), 8, 0, map) == GIF_OK;
    // Index 0, the grey, is transparent for the player as it is for the editor.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = 0;
    GifByteType extension[4];
    // Packs the control block into the 4-byte extension form written just after.
    const std::size_t n = EGifGCBToExtension(&control, extension);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(n), extension) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, c.width(), c.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(std::size_t(c.width()));
    // Rows go out top to bottom, uninterlaced, and the loop stops at the first failed line.
    for (int y = 0; ok && y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) row[std::size_t(x)] = GifPixelType(c.get(x, y));
        ok = EGifPutLine(gif, row.data(), c.width()) == GIF_OK;
    }
    // Close runs before `&& ok` is tested, so the handle is released even after an earlier
    // failure.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    // The bytes collected so far are written whatever `ok` says; the result reports both the
    // encoding and the write.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return ok && bool(out);
}

void put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    // Lowest byte first: put(b, 0x1234, 2) appends 0x34 then 0x12, the order BMP headers use.
    for (int i = 0; i < bytes; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}

bool writeBmp(const Canvas& c, const std::filesystem::path& path) {
    // Rows are one byte a pixel, padded to a multiple of four: width 400 stays 400, width 401
    // would take 404.
    const std::uint32_t stride = (std::uint32_t(c.width()) + 3) & ~3u;
    // A 14-byte file header, a 40-byte info header and 256 four-byte palette entries: pixels start
    // at byte 1078.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    const std::uint32_t size = offset + stride * std::uint32_t(c.height());
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    put(b, size, 4);
    put(b, 0, 4);
    put(b, offset, 4);
    put(b, 40, 4);
    put(b, std::uint32_t(c.width()), 4);
    // A positive height marks the rows as stored bottom to top, as the loop below writes them.
    put(b, std::uint32_t(c.height()), 4);
    put(b, 1, 2);
    put(b, 8, 2);
    put(b, 0, 4);
    // 8 bits a pixel with compression 0; 2835 pixels a metre is about 72 dpi; the two zeros say
    // all 256 palette entries are used and important.
    put(b, stride * std::uint32_t(c.height()), 4);
    put(b, 2835, 4);
    put(b, 2835, 4);
    put(b, 0, 4);
    put(b, 0, 4);
    for (std::size_t i = 0; i < 256; ++i) {
        // Palette entries are stored blue, green, red, then a zero byte; unused entries are black.
        const Rgb colour = i < c.colours().size() ? c.colours()[i] : Rgb{0, 0, 0};
        b.push_back(std::uint8_t(colour.b));
        b.push_back(std::uint8_t(colour.g));
        b.push_back(std::uint8_t(colour.r));
        b.push_back(0);
    }
    // Bottom row first, each padded with zeros up to the stride.
    for (int y = c.height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.width(); ++x) b.push_back(std::uint8_t(c.get(x, y)));
        for (std::uint32_t x = std::uint32_t(c.width()); x < stride; ++x) b.push_back(0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    // The output folder is the first argument, otherwise "mapdata" under the current directory.
    const std::filesystem::path folder = argc > 1 ? argv[1] : "mapdata";
    Canvas canvas(kPictureWidth, kPictureHeight);
    // Palette order follows first use, so reordering these calls changes colour indices in both
    // files, though never the grey at 0.
    drawGround(canvas);
    drawWalls(canvas);
    drawPeopleAndThings(canvas);
    drawMonstersAndGadgets(canvas);
    drawScenery(canvas);
    // If the GIF fails, the BMP is not attempted.
    if (!writeGif(canvas, folder / kGifName) || !writeBmp(canvas, folder / kBmpName)) {
        std::fprintf(stderr, "makechippicture: cannot write the pictures into %s\n", folder.c_str());
        return 1;
    }
    // Reports how many of the 256 palette entries the drawing used, the grey included.
    std::printf("%zu colours\n", canvas.colours().size());
    return 0;
}
