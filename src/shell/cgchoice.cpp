// The CG choice window's click and scroll rules.
#include "shell/cgchoice.h"

#include <algorithm>

#include "parts/parttable.h"

namespace zeb {

namespace {
constexpr int kChipPixels = 40;
constexpr int kHalfChipPixels = 20;
}  // namespace

int cgScrollLimitFor(int imageHeight) {
    // Whole 40-pixel chip rows of the full-size image. A 1000-pixel image has 25 rows, so the
    // limit is 8; a 600-pixel image has 15 rows, so the limit is 0.
    const int rows = imageHeight / kChipPixels;
    return rows > kCgVisibleRows ? rows - kCgVisibleRows : 0;
}

int cgPictureAreaHeight(int imageHeight) {
    // Half the image height, kept between 20 and 680: 1000 gives 500, 30 gives 20, 2000 gives 680.
    return std::clamp(imageHeight / 2, kChipPixels / 2, kCgWindowHeight);
}

std::optional<ChipPosition> cgChoiceAt(int x, int y, int scrollRow, int imageHeight) {
    // The bottom bound is the half-size picture's height.
    if (x < 0 || y < 0 || x >= kCgWindowWidth || y >= imageHeight / 2) return std::nullopt;
    // Each 20 window pixels is one chip. For example, x 45 with y 30 at scroll row 3 gives column
    // 2 and row 1 + 3 = 4, so the position is (80, 160).
    return ChipPosition{x / kHalfChipPixels * kChipPixels, (y / kHalfChipPixels + scrollRow) * kChipPixels};
}

std::optional<int> cgScrolledRow(int row, ScrollRequest request, int thumb, int limit) {
    return scrolledRow(row, request, thumb, limit);
}

bool cgChoiceClick(World& world, Host& host, const CgTarget& target, int x, int y, int scrollRow, int imageHeight) {
    const auto chip = cgChoiceAt(x, y, scrollRow, imageHeight);
    if (!chip || target.part < 0 || target.part >= kMaxParts) return false;
    const bool object = target.table == PartFamily::Object;
    PartRecord& record = parts::partTable(world, target.table)[static_cast<std::size_t>(target.part)];
    // Slot pair 6 is written for either table, pair 8 only for an object part. Any other pair
    // writes nothing, yet the window still closes and true is returned.
    const bool second = target.slotPair == slot::kChipX + 2;
    if (target.slotPair == slot::kChipX || (object && second)) {
        record[target.slotPair] = chip->x;
        record[target.slotPair + 1] = chip->y;
    }
    // The window is closed before the three views are repainted with the new position.
    host.closeCgChoice();
    host.repaint(View::MainWindow);
    host.repaint(paletteView(target.table));
    host.repaint(View::PartEditors);
    return true;
}

}  // namespace zeb
