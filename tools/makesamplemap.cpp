// Writes the sample world mapdata/zebmap.dat through the editor's own core, so it is exactly what
// the editor would save. It uses every object kind and every background kind, with their texts, over
// the chip picture that makechippicture draws. Run: build/makesamplemap mapdata
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "document/messagetable.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "parts/valueencoding.h"
#include "samplechips.h"

namespace {

using namespace zeb;
using namespace zeb::sample;
namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;
namespace ps = parts::partSlot;

QuietHost host;

// A part: its record, filled slot by slot.
class PartMaker {
public:
    PartMaker(World& w, PartTable& table, int number, int kind, Chip chip) : w_(w), r_(table[number]) {
        r_.fill(0);
        r_[slot::kNumber] = number;
        r_[slot::kKind] = kind;
        r_[slot::kChipX] = chip.x;
        r_[slot::kChipY] = chip.y;
    }
    PartMaker& message(const char* utf8) {
        std::string text = cp932::fromUtf8(utf8);
        storeMessage(w_, r_[slot::kMessage], text, host);
        return *this;
    }
    PartMaker& set(int slotNumber, int value) {
        r_[slotNumber] = value;
        return *this;
    }
    // Entry i of the appearing-parts table: part number, X, Y as stored, and the table it comes from.
    PartMaker& appear(int i, int part, int x, int y, bool background) {
        r_[slot::kAppearing + 4 * i] = part;
        r_[slot::kAppearing + 4 * i + 1] = x;
        r_[slot::kAppearing + 4 * i + 2] = y;
        r_[slot::kAppearing + 4 * i + 3] = background ? 1 : 0;
        return *this;
    }

private:
    World& w_;
    PartRecord& r_;
};

constexpr int relative(int offset) { return parts::kRelativeBase + offset; }

// Background parts.
enum Background : int {
    kGrassRoad = 1, kPath, kFlowerBed, kBridgeRoad, kFloor, kCarpetFloor, kCave, kBeach, kStairsDown,
    kBricks, kTrees, kRiver, kMountains, kCastle, kFences, kMagicCircleGate, kSignpostGate, kKeyGateBranch,
};

// Object parts.
enum Object : int {
    kVillagerTalk = 1, kElderTalk, kSwordSeller, kShieldBuyer, kLockedDoor, kSmallKey, kGoldChest, kSteelSword,
    kIronShield, kHealingPotion, kBlueSlime, kCaveBat, kSkeletonGuard, kRedDragon, kForestGhost, kScoreBoard,
    kLuckyDice, kRestQuestion, kHomePortal, kGuestBook, kBoulder, kShrub, kWoodBarrel, kPoisonMushroom, kVillageWell,
};

void makeParts(World& w) {
    auto bg = [&w](int n, int kind, Chip chip) { return PartMaker(w, w.backgroundParts, n, kind, chip); };
    auto obj = [&w](int n, int kind, Chip chip) { return PartMaker(w, w.objectParts, n, kind, chip); };

    bg(kGrassRoad, bk::kRoad, kGrass);
    bg(kPath, bk::kRoad, kRoad);
    bg(kFlowerBed, bk::kRoad, kFlowers).message("花のいい香りがする。");
    bg(kBridgeRoad, bk::kRoad, kBridge);
    bg(kFloor, bk::kRoad, kStoneFloor);
    bg(kCarpetFloor, bk::kRoad, kCarpet);
    bg(kCave, bk::kRoad, kCaveFloor);
    bg(kBeach, bk::kRoad, kSand).message("波の音が聞こえる。");
    bg(kStairsDown, bk::kRoad, kStairs).message("地下へ続く階段だ。ひんやりした風が吹いてくる。");
    bg(kBricks, bk::kWall, kBrickWall).message("レンガの壁だ。");
    bg(kTrees, bk::kWall, kTree).message("木が生い茂っていて進めない。");
    bg(kRiver, bk::kWall, kWater).message("川の流れが速くて渡れない。");
    bg(kMountains, bk::kWall, kMountain).message("険しい山だ。とても登れない。");
    bg(kCastle, bk::kWall, kCastleWall).message("古い砦の石壁だ。");
    bg(kFences, bk::kWall, kFence).message("畑の柵だ。");
    // The magic circle sends the player to the forest clearing in the south-east.
    bg(kMagicCircleGate, bk::kJumpGate, kMagicCircle).set(ps::kDestinationX, 25).set(ps::kDestinationY, 21);
    bg(kSignpostGate, bk::kUrlGate, kSignpost).message("http://example.com/zebquest/\r\n_blank");
    // The key gate of the fort: with the small key, stone floor appears where the gate stood.
    bg(kKeyGateBranch, bk::kItemBranch, kKeyGate)
        .message("鍵の紋章の門だ。小さな鍵が合いそうだ。")
        .set(ps::kItemNumber, kSmallKey)
        .appear(0, kFloor, relative(0), relative(0), true);

    obj(kVillagerTalk, ok::kMessage, kVillager)
        .message("ようこそ、ゼブの村へ！\r\n川の向こうの森には、夜な夜な幽霊が出るそうだよ。");
    obj(kElderTalk, ok::kMessage, kElder)
        .message("東の砦にはドラゴンが住みついておる。\r\n砦の門を開ける鍵は、南の浜辺に流れ着いたと聞く。");
    obj(kSwordSeller, ok::kSeller, kSeller)
        .message("鋼の剣はいかがかね？50ゴールドだよ。")
        .set(ps::kItemNumber, kSteelSword)
        .set(ps::kGold, 50);
    obj(kShieldBuyer, ok::kBuyer, kBuyer)
        .message("鉄の盾なら30ゴールドで買い取るよ。")
        .set(ps::kItemNumber, kIronShield)
        .set(ps::kGold, 30);
    obj(kLockedDoor, ok::kDoor, kDoor).message("鍵で扉を開けた。").set(ps::kItemNumber, kSmallKey);
    obj(kSmallKey, ok::kItem, kKey).message("小さな鍵を手に入れた。").set(ps::kItemBoxPosition, 1);
    obj(kGoldChest, ok::kStatusChange, kChest).message("宝箱を開けた！\r\n100ゴールド手に入れた。").set(ps::kGold, 100);
    obj(kSteelSword, ok::kItem, kSword)
        .message("鋼の剣を手に入れた。攻撃力が上がった！")
        .set(ps::kItemBoxPosition, 2)
        .set(ps::kAttack, 10);
    obj(kIronShield, ok::kItem, kShield)
        .message("鉄の盾を手に入れた。防御力が上がった！")
        .set(ps::kItemBoxPosition, 3)
        .set(ps::kDefence, 8);
    obj(kHealingPotion, ok::kStatusChange, kPotion).message("薬を飲んだ。生命力が50回復した。").set(ps::kLife, 50);
    auto monster = [&](int n, Chip chip, const char* text, int life, int attack, int defence, int gold) {
        return obj(n, ok::kMonster, chip)
            .message(text)
            .set(ps::kLife, life)
            .set(ps::kAttack, attack)
            .set(ps::kDefence, defence)
            .set(ps::kGold, gold);
    };
    monster(kBlueSlime, kSlime, "スライムが現れた！", 20, 8, 2, 5);
    monster(kCaveBat, kBat, "コウモリが飛びかかってきた！", 30, 12, 4, 8).set(ps::kMoveAttribute, 3);
    monster(kSkeletonGuard, kSkeleton, "骸骨の番兵が立ちはだかった！", 60, 20, 10, 20);
    monster(kRedDragon, kDragon, "ドラゴンが炎を吐いた！", 300, 45, 25, 500).set(ps::kItemNumber, kGoldChest);
    monster(kForestGhost, kGhost, "ひゅ～どろどろ……", 45, 16, 12, 15).set(ps::kMoveAttribute, 3);
    obj(kScoreBoard, ok::kScoreDisplay, kScoreTablet)
        .message("冒険の記録を刻む石板だ。")
        .set(ps::kLife, 1)
        .set(ps::kAttack, 10)
        .set(ps::kDefence, 10)
        .set(ps::kGold, 1);
    // The dice makes one of ten parts appear, as luck has it.
    PartMaker dice = obj(kLuckyDice, ok::kRandomChoice, kDice);
    int choice = 0;
    for (int part : {kHealingPotion, kBlueSlime, kGoldChest, kHealingPotion, kCaveBat, kPoisonMushroom, kHealingPotion,
                     kBlueSlime, kGoldChest, kShrub})
        dice.set(ps::kFirstChoice + choice++, part);
    // YES puts a potion beside the block; NO wakes a slime below it.
    obj(kRestQuestion, ok::kTwoWayChoice, kQuestionBlock)
        .message("ここで一休みしていきますか？")
        .appear(0, kHealingPotion, relative(1), relative(0), false)
        .appear(5, kBlueSlime, relative(0), relative(1), false);
    obj(kHomePortal, ok::kJumpGate, kPortal).set(ps::kDestinationX, 9).set(ps::kDestinationY, 8);
    obj(kGuestBook, ok::kUrlGate, kLetter).message("http://example.com/zebquest/guestbook.html\r\n_blank");
    obj(kBoulder, ok::kNormal, kRock);
    obj(kShrub, ok::kNormal, kBush).set(ps::kListValue, 1);  // one can walk through a bush
    obj(kWoodBarrel, ok::kNormal, kBarrel);
    obj(kPoisonMushroom, ok::kStatusChange, kMushroom)
        .message("毒キノコを食べてしまった！生命力が10減った。")
        .set(ps::kLife, parts::encodeSignedAmount(-10));
    obj(kVillageWell, ok::kNormal, kWell);
}

// The world is drawn as text, one character a cell; the legends say which part each character is.
constexpr const char* kGround[] = {
    // 0         1         2         3
    // 0123456789012345678901234567890123456789
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 0
    "T.*......*.....*..~~..TTT..^^^^^^^^^^^^T",  // 1
    "T.#####..*.#####..~~..T..T.^^^^^^^^^^^^T",  // 2
    "T.#ccc#....#___#..~~.....T.^^^^^^^^^^^^T",  // 3
    "T.#ccc#..*.#___#..~~..T......^^..^^^^^^T",  // 4
    "T.##_##....##_##..~~.....T..........^^^T",  // 5
    "T...=....P...=....~~...................T",  // 6
    "T=================bb===============....T",  // 7
    "T...*...=.........~~.....T.....WWWKWWWWT",  // 8
    "T.ffffff=.........~~...T.......W,,,,,,WT",  // 9
    "T.f****f=...*.....~~.....T.....W,,,,,,WT",  // 10
    "T.f****f=.........~~..T....T...WW,WWW,WT",  // 11
    "T.ffffff=......O..~~....*......W,,,,,,WT",  // 12
    "T.......=.........~~..TT..T....W,,,,,,WT",  // 13
    "T..*....=....*....~~.........T.W,WWW,WWT",  // 14
    "T.......=.........~~.....T.....W,,,,,,WT",  // 15
    "T..T....=.....T...~~...T.......W,,,,,,WT",  // 16
    "T.......=.........~~.....T.....WWWWW,,WT",  // 17
    "T...T...=.........~~...........W,,,,,,WT",  // 18
    "T.......=..T......~~..TTTTTTT..W,,,,,hWT",  // 19
    "T.......=.........~~..T.....T..WWWWWWWWT",  // 20
    "T..*....=....*....~~..T.....T..........T",  // 21
    "Tsssssssssssssssss~~~~T.....T..........T",  // 22
    "Tsssssssssssssssss~~~~T.....T..........T",  // 23
    "Tsssssssssssssssss~~~~TTT.TTT..........T",  // 24
    "T~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~T",  // 25
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT",  // 26
};

constexpr const char* kThings[] = {
    // 0         1         2         3
    // 0123456789012345678901234567890123456789
    "                                        ",  // 0
    "                          G             ",  // 1
    "                                        ",  // 2
    "    e        $                          ",  // 3
    "   o                      B             ",  // 4
    "                              r         ",  // 5
    "      v       y     u                   ",  // 6
    "                                        ",  // 7
    "           m          m                 ",  // 8
    "                                        ",  // 9
    "    w                  u           B    ",  // 10
    "              M                         ",  // 11
    "                                 X      ",  // 12
    "                           G            ",  // 13
    "          S          r              D   ",  // 14
    "                                 +      ",  // 15
    "                                   C    ",  // 16
    "                                        ",  // 17
    "                    L           N R     ",  // 18
    "                                    @   ",  // 19
    "           d              +             ",  // 20
    "                        ?               ",  // 21
    "     k          r        H              ",  // 22
    "   M                       M            ",  // 23
    "                                        ",  // 24
    "                                        ",  // 25
    "                                        ",  // 26
};

int groundPart(char c) {
    switch (c) {
    case '.': return kGrassRoad;
    case '=': return kPath;
    case '*': return kFlowerBed;
    case 'b': return kBridgeRoad;
    case '_': return kFloor;
    case 'c': return kCarpetFloor;
    case ',': return kCave;
    case 's': return kBeach;
    case 'h': return kStairsDown;
    case '#': return kBricks;
    case 'T': return kTrees;
    case '~': return kRiver;
    case '^': return kMountains;
    case 'W': return kCastle;
    case 'f': return kFences;
    case 'O': return kMagicCircleGate;
    case 'P': return kSignpostGate;
    case 'K': return kKeyGateBranch;
    default: return -1;
    }
}

int thingPart(char c) {
    switch (c) {
    case ' ': return 0;
    case 'v': return kVillagerTalk;
    case 'e': return kElderTalk;
    case '$': return kSwordSeller;
    case 'y': return kShieldBuyer;
    case 'D': return kLockedDoor;
    case 'k': return kSmallKey;
    case 'C': return kGoldChest;
    case 'S': return kSteelSword;
    case 'H': return kIronShield;
    case '+': return kHealingPotion;
    case 'm': return kBlueSlime;
    case 'B': return kCaveBat;
    case 'X': return kSkeletonGuard;
    case 'R': return kRedDragon;
    case 'G': return kForestGhost;
    case 'N': return kScoreBoard;
    case 'd': return kLuckyDice;
    case '?': return kRestQuestion;
    case '@': return kHomePortal;
    case 'L': return kGuestBook;
    case 'r': return kBoulder;
    case 'u': return kShrub;
    case 'o': return kWoodBarrel;
    case 'M': return kPoisonMushroom;
    case 'w': return kVillageWell;
    default: return -1;
    }
}

constexpr int kWorldWidth = 40;

bool drawWorld(World& w) {
    // Around the drawn world the map stays part 0, whose empty record shows the grass chip.
    for (const auto* rows : {kGround, kThings})
        for (std::size_t y = 0; y < std::size(kGround); ++y)
            if (std::string_view(rows[y]).size() != kWorldWidth) {
                std::fprintf(stderr, "makesamplemap: row %zu is not %d cells wide\n", y, kWorldWidth);
                return false;
            }
    int y = 0;
    for (const char* row : kGround) {
        for (int x = 0; row[x]; ++x) {
            const int part = groundPart(row[x]);
            if (part < 0) {
                std::fprintf(stderr, "makesamplemap: unknown ground '%c' at %d,%d\n", row[x], x, y);
                return false;
            }
            w.backgroundLayer[y][x] = static_cast<std::int16_t>(part);
        }
        ++y;
    }
    y = 0;
    for (const char* row : kThings) {
        for (int x = 0; row[x]; ++x) {
            const int part = thingPart(row[x]);
            if (part < 0) {
                std::fprintf(stderr, "makesamplemap: unknown thing '%c' at %d,%d\n", row[x], x, y);
                return false;
            }
            w.objectLayer[y][x] = static_cast<std::int16_t>(part);
        }
        ++y;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    MapSession session(host);
    session.folder = argc > 1 ? argv[1] : "mapdata";
    World& w = *session.doc.world;

    setText(w.worldName, cp932::fromUtf8("ゼブの小さな村"));
    setText(w.gifImageName, kGifName);
    setText(w.bmpImageName, kBmpName);
    w.playerStart = {9, 8};
    w.gameOver = {4, 4};  // in the elder's house
    w.initialStatus = {100, 10, 10, 50};
    w.lifeLimit = 999;

    makeParts(w);
    if (!drawWorld(w)) return 1;

    setText(session.doc.mapFileName, "zebmap.dat");
    if (!saveMapFile(session)) {
        std::fprintf(stderr, "makesamplemap: cannot write %s/zebmap.dat\n", session.folder.c_str());
        return 1;
    }
    return 0;
}
