// Writes the sample world mapdata/zebmap.dat through the editor's own core, so it is exactly what
// the editor would save. It uses every object kind and every background kind, with their texts, over
// the chip picture that makechippicture draws. Run: build/makesamplemap mapdata
//
// It is also a short adventure, which mapdata/walkthrough.keys plays to the end: the villager by the
// start sends the player east over the bridge; in the forest lie the fort's key and a chest of gold,
// enough for the steel sword in the village shop. The key opens the fort's door (and is kept for the
// key gate inside); the skeleton guard can be beaten only with the sword, and it leaves a scroll whose
// spell breaks the rock before the back room, where a portal leads to the beach. There the fisherman
// offers a way home.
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
    kRockScroll, kBeachPortal, kFisherman,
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
        .message("ようこそ、ゼブの村へ！\r\n"
                 "東の砦に骸骨の番兵が居座って、村の者は困っているんだ。\r\n"
                 "砦の扉の鍵は、橋を渡った先の森に落ちているらしい。\r\n"
                 "番兵は手ごわいから、村の店で鋼の剣を買ってから行くといいよ。");
    obj(kElderTalk, ok::kMessage, kElder)
        .message("砦の奥にはドラゴンが眠っておる。決して起こしてはならんぞ。\r\n"
                 "北の森には、夜な夜な幽霊が出るそうじゃ。");
    obj(kSwordSeller, ok::kSeller, kSeller)
        .message("鋼の剣はいかがかね？100ゴールドだよ。")
        .set(ps::kItemNumber, kSteelSword)
        .set(ps::kGold, 100);
    obj(kShieldBuyer, ok::kBuyer, kBuyer)
        .message("鉄の盾なら30ゴールドで買い取るよ。")
        .set(ps::kItemNumber, kIronShield)
        .set(ps::kGold, 30);
    // The door keeps the key: the key gate inside the fort asks for it again.
    obj(kLockedDoor, ok::kDoor, kDoor)
        .message("鍵で砦の扉を開けた。")
        .set(ps::kItemNumber, kSmallKey)
        .set(ps::kListValue, parts::listValue::kKeyKept);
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
    // Without the steel sword the guard takes no damage; with it the player wins in 6 turns, 50 life down.
    monster(kSkeletonGuard, kSkeleton, "骸骨の番兵をやっつけた！\r\n番兵は古い巻物を落とした。", 60, 20, 10, 20)
        .set(ps::kItemNumber, kRockScroll);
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
    obj(kHomePortal, ok::kJumpGate, kPortal).set(ps::kDestinationX, 10).set(ps::kDestinationY, 7);
    obj(kGuestBook, ok::kUrlGate, kLetter).message("http://example.com/zebquest/guestbook.html\r\n_blank");
    obj(kBoulder, ok::kNormal, kRock);
    obj(kShrub, ok::kNormal, kBush).set(ps::kListValue, 1);  // one can walk through a bush
    obj(kWoodBarrel, ok::kNormal, kBarrel);
    obj(kPoisonMushroom, ok::kStatusChange, kMushroom)
        .message("毒キノコを食べてしまった！生命力が10減った。")
        .set(ps::kLife, parts::encodeSignedAmount(-10));
    obj(kVillageWell, ok::kNormal, kWell);
    // Its parts appear where it is taken too, so the spell reaches the cell below: empty floor where
    // the guard dropped it, the rock before the fort's back room where the player reads it.
    obj(kRockScroll, ok::kItem, kLetter)
        .message("岩くだきの巻物だ。\r\n「この呪文を唱えれば、すぐ南の岩は砕け散る。」")
        .set(ps::kItemBoxPosition, 4)
        .set(ps::kListValue, parts::listValue::kClickToUse)
        .appear(0, 0, relative(0), relative(1), false);
    obj(kBeachPortal, ok::kJumpGate, kPortal).set(ps::kDestinationX, 14).set(ps::kDestinationY, 23);
    // YES puts the portal home below him; NO leaves a potion above him for the road.
    obj(kFisherman, ok::kTwoWayChoice, kVillager)
        .message("浜辺の漁師だ。\r\n"
                 "「砦の番兵をやっつけたって？そいつはたいしたもんだ！\r\n"
                 "村まで帰る魔法陣を出してやろうか？」")
        .appear(0, kHomePortal, relative(0), relative(1), false)
        .appear(5, kHealingPotion, relative(0), relative(-1), false);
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
    "T...=....P...=....~~TTTTTTTTTTTTTTTTTTTT",  // 6
    "T=================bb===============....T",  // 7
    "T...*...=.........~~...T.TT.T..WWW,WWWWT",  // 8
    "T.ffffff=.........~~.T.T.TTT.T.W,,,,,,WT",  // 9
    "T.f****f=...*.....~~TT.T.TT..T.W,,,,,,WT",  // 10
    "T.f****f=.........~~.TTT.T.T.T.WW,WWWWWT",  // 11
    "T.ffffff=......O..~~..T.....TT.W,,,,,,WT",  // 12
    "T.......=.........~~.TTTTT.TT*.W,,,,,,WT",  // 13
    "T..*....=....*....~~...T.....T.WWWWWKWWT",  // 14
    "T.......=.........~~.T..T*.T...W,,,,,,WT",  // 15
    "T..T....=.....T...~~...T..T....W,,,,,,WT",  // 16
    "T.......=.........~~.T...T..T..WWWWW,WWT",  // 17
    "T...T...=.........~~...T....T..W,,,,,,WT",  // 18
    "T.......=..T......~~..TTT.TTT..W,,,,,hWT",  // 19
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
    "    e        $        G                 ",  // 3
    "   o                       B            ",  // 4
    "                              r  B      ",  // 5
    "          v   y                         ",  // 6
    "                                        ",  // 7
    "           m          m           D     ",  // 8
    "                    u                   ",  // 9
    "    w                   k               ",  // 10
    "              M                  X      ",  // 11
    "                           C            ",  // 12
    "                                        ",  // 13
    "                     r                  ",  // 14
    "                                 +      ",  // 15
    "                             u          ",  // 16
    "                                    r   ",  // 17
    "                    L           N R     ",  // 18
    "                                    J   ",  // 19
    "           d              +             ",  // 20
    "                        ?               ",  // 21
    "                 r        H             ",  // 22
    "   M      F            @   M            ",  // 23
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
    case 'J': return kBeachPortal;
    case 'F': return kFisherman;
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
