// Where each chip of the sample world's picture is: shared by the picture's generator and the map's.
#pragma once

namespace zeb::sample {

struct Chip {
    int x;
    int y;
};

constexpr Chip at(int column, int row) { return {40 * column, 40 * row}; }

// Row 0: ground. (40, 0) is the see-through grey the BMP copy takes its transparent colour from, and
// (160, 0) the player marker.
inline constexpr Chip kGrass = at(0, 0);
inline constexpr Chip kClear = at(1, 0);
inline constexpr Chip kRoad = at(2, 0);
inline constexpr Chip kStoneFloor = at(3, 0);
inline constexpr Chip kPlayer = at(4, 0);
inline constexpr Chip kFlowers = at(5, 0);
inline constexpr Chip kBridge = at(6, 0);
inline constexpr Chip kSand = at(7, 0);
inline constexpr Chip kCaveFloor = at(8, 0);
inline constexpr Chip kCarpet = at(9, 0);
// Row 1: walls and gates.
inline constexpr Chip kBrickWall = at(0, 1);
inline constexpr Chip kTree = at(1, 1);
inline constexpr Chip kWater = at(2, 1);
inline constexpr Chip kMountain = at(3, 1);
inline constexpr Chip kMagicCircle = at(4, 1);
inline constexpr Chip kSignpost = at(5, 1);
inline constexpr Chip kKeyGate = at(6, 1);
inline constexpr Chip kStairs = at(7, 1);
inline constexpr Chip kCastleWall = at(8, 1);
inline constexpr Chip kFence = at(9, 1);
// Row 2: people and things (see-through around them).
inline constexpr Chip kVillager = at(0, 2);
inline constexpr Chip kElder = at(1, 2);
inline constexpr Chip kSeller = at(2, 2);
inline constexpr Chip kBuyer = at(3, 2);
inline constexpr Chip kDoor = at(4, 2);
inline constexpr Chip kKey = at(5, 2);
inline constexpr Chip kChest = at(6, 2);
inline constexpr Chip kPotion = at(7, 2);
inline constexpr Chip kSword = at(8, 2);
inline constexpr Chip kShield = at(9, 2);
// Row 3: monsters and gadgets.
inline constexpr Chip kSlime = at(0, 3);
inline constexpr Chip kBat = at(1, 3);
inline constexpr Chip kSkeleton = at(2, 3);
inline constexpr Chip kDragon = at(3, 3);
inline constexpr Chip kGhost = at(4, 3);
inline constexpr Chip kScoreTablet = at(5, 3);
inline constexpr Chip kDice = at(6, 3);
inline constexpr Chip kQuestionBlock = at(7, 3);
inline constexpr Chip kPortal = at(8, 3);
inline constexpr Chip kLetter = at(9, 3);
// Row 4: scenery objects.
inline constexpr Chip kRock = at(0, 4);
inline constexpr Chip kBush = at(1, 4);
inline constexpr Chip kBarrel = at(2, 4);
inline constexpr Chip kMushroom = at(3, 4);
inline constexpr Chip kWell = at(4, 4);

inline constexpr int kPictureWidth = 400;
inline constexpr int kPictureHeight = 200;
inline constexpr const char* kGifName = "zebchip.gif";
inline constexpr const char* kBmpName = "zebchip.bmp";

}  // namespace zeb::sample
