// The rules of play: what meeting each kind of part does, questions and their answers, items used
// from the box, game over. Moving objects are in playmoves.cpp.
#include "play/playstate.h"

#include <algorithm>
#include <limits>

#include "document/cp932.h"
#include "document/decimal.h"
#include "parts/appearingparts.h"
#include "parts/fields.h"
#include "parts/listtexts.h"
#include "parts/urlmessage.h"
#include "parts/valueencoding.h"
#include "play/playtexts.h"
#include "settings/battlecalculator.h"
#include "settings/systemmessages.h"

namespace zeb::play {
namespace {

namespace ok = parts::objectKind;
namespace bk = parts::backgroundKind;
namespace ps = parts::partSlot;
namespace lv = parts::listValue;

// The two-way choice's window: entries 0-4 appear on YES, 5-9 on NO.
constexpr int kYesEntries = parts::kAppearingEntries / 2;

// A random choice may choose another random choice; past this many in one step the cell blocks,
// so a world whose random choices name each other cannot hold the player forever.
constexpr int kRandomChoiceDepth = 16;

std::int32_t clamped(std::int64_t value) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// An appearing part's X or Y: the P marker is the player's cell, a stored value past the plain
// coordinates an offset from the met part's cell, anything else an absolute cell.
int appearingCoordinate(int stored, int from, int player) {
    if (stored == parts::kPMarker) return player;
    if (stored > parts::kLastPlainCoordinate) return from + (stored - parts::kRelativeBase);
    return stored;
}

// A jump destination: absolute, or an offset from the gate's cell. It has no P marker.
int jumpCoordinate(int stored, int from) {
    if (stored > parts::kLastPlainCoordinate) return from + (stored - parts::kRelativeBase);
    return stored;
}

// A part number from a slot; a value no layer cell can hold (a file may keep up to 65535) is 0.
int partNumber(std::int32_t stored) { return stored >= 0 && stored <= parts::kLastPartNumber ? stored : 0; }

std::string cp932Text(std::string_view utf8) { return cp932::fromUtf8(utf8); }

std::string withNumber(std::string_view pattern, std::int64_t number) {
    std::string text(pattern);
    const auto at = text.find("{}");
    if (at != std::string::npos) text.replace(at, 2, decimalText(number));
    return cp932Text(text);
}

// The system messages the player may show, by the field that edits them.
std::string_view standardText(int control) {
    namespace id = systemMessagesId;
    switch (control) {
        case id::kLinkConfirmation: return text::kPlayLinkConfirmation;
        case id::kGoldTooLittle: return text::kPlayGoldTooLittle;
        case id::kItemNotHeld: return text::kPlayItemNotHeld;
        case id::kItemUseConfirmation: return text::kPlayItemUseConfirmation;
        case id::kClickItemTaken: return text::kPlayClickItemTaken;
        case id::kItemsFull: return text::kPlayItemsFull;
        default: return {};
    }
}

bool showsText(PartFamily table, int kind) {
    const parts::KindInfo* info = parts::findKind(table, kind);
    return info && info->message == parts::MessageUse::Text;
}

// Kinds with the appearing-parts window of ten entries (the two-way choice's halves are its own).
bool makesPartsAppear(PartFamily table, int kind) {
    const parts::KindInfo* info = parts::findKind(table, kind);
    return info && info->appearingDialog == parts::kAppearingPartsDialog;
}

}  // namespace

PlayState::PlayState(const World& world, CellPosition start, std::uint64_t seed)
    : PlayState(copyPlayWorld(world), start, seed) {}

PlayState::PlayState(PlayWorld world, CellPosition start, std::uint64_t seed)
    : world_(std::move(world)), random_(seed) {
    player_.cell = start;
    player_.life = world_.initialStatus.life;
    player_.attack = world_.initialStatus.attack;
    player_.defence = world_.initialStatus.defence;
    player_.gold = world_.initialStatus.gold;
}

std::int32_t PlayState::battleAttack() const {
    std::int64_t sum = player_.attack;
    for (std::int32_t item : player_.box)
        if (item != 0) sum += world_.part(PartFamily::Object, item)[ps::kAttack];
    return clamped(sum);
}

std::int32_t PlayState::battleDefence() const {
    std::int64_t sum = player_.defence;
    for (std::int32_t item : player_.box)
        if (item != 0) sum += world_.part(PartFamily::Object, item)[ps::kDefence];
    return clamped(sum);
}

Waiting PlayState::waiting() const {
    if (!shown_.empty()) return Waiting::Message;
    if (asked_ != Asked::None) return Waiting::Question;
    return Waiting::None;
}

std::string_view PlayState::shownText() const {
    if (!shown_.empty()) return shown_.front();
    if (asked_ != Asked::None) return question_;
    return {};
}

bool PlayState::closeMessage() {
    if (shown_.empty()) return false;
    shown_.pop_front();
    return true;
}

bool PlayState::step(Direction direction) {
    if (waiting() != Waiting::None) return false;
    holdTenths_ = 0;
    int x = player_.cell.x, y = player_.cell.y;
    switch (direction) {
        case Direction::Up: --y; break;
        case Direction::Down: ++y; break;
        case Direction::Left: --x; break;
        case Direction::Right: ++x; break;
    }
    if (!world_.onMap(x, y)) return true;
    ++player_.steps;
    meetCell(x, y, 0);
    moveObjects();
    return true;
}

bool PlayState::answer(bool yes) {
    if (waiting() != Waiting::Question) return false;
    applyAnswer(yes);
    return true;
}

bool PlayState::useItem(int place) {
    if (waiting() != Waiting::None || place < 1 || place > kBoxPlaces) return false;
    const std::int32_t item = player_.box[static_cast<std::size_t>(place - 1)];
    if (item == 0) return false;
    const int use = world_.part(PartFamily::Object, item)[ps::kListValue];
    if (use != lv::kClickToUse && use != lv::kNotUsedUp) return false;
    askedPlace_ = place;
    ask(Asked::UseItem, PartFamily::Object, item, player_.cell, systemText(systemMessagesId::kItemUseConfirmation));
    return true;
}

PlayEvent& PlayState::log(EventKind kind, PartFamily table, int part, CellPosition cell) {
    PlayEvent& e = events_.emplace_back();
    e.kind = kind;
    e.table = table;
    e.part = part;
    e.cell = cell;
    e.step = player_.steps;
    return e;
}

bool PlayState::holds(int item) const {
    return std::find(player_.box.begin(), player_.box.end(), item) != player_.box.end();
}

// An empty system message shows the standard text, "BLANK" nothing at all (an empty text here).
std::string PlayState::systemText(int control) const {
    for (const SystemMessageStorage& s : systemMessageStorage()) {
        if (s.control != control) continue;
        const std::string_view stored = s.inMessageTable ? world_.message(s.entry)
                                                         : std::string_view(world_.systemTexts[static_cast<std::size_t>(s.entry)]);
        if (stored == text::kPlayBlank) return {};
        if (stored.empty()) return cp932Text(standardText(control));
        return std::string(stored);
    }
    return {};
}

void PlayState::show(std::string_view text) {
    if (!text.empty()) shown_.emplace_back(text);
}

// A question whose text is blanked out is not asked: its answer is taken to be yes, as a player
// whose confirmation the author switched off would expect. The questions the parts ask with their
// own message are always asked, with the standard text when the part has none.
void PlayState::ask(Asked asked, PartFamily table, int part, CellPosition cell, std::string_view text) {
    asked_ = asked;
    askedTable_ = table;
    askedPart_ = part;
    askedCell_ = cell;
    question_ = text;
    const bool systemQuestion = asked == Asked::Link || asked == Asked::UseItem;
    if (systemQuestion && text.empty()) applyAnswer(true);
}

void PlayState::appearParts(const PartRecord& record, CellPosition from, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const int base = slot::kAppearing + parts::kSlotsPerEntry * i;
        const int number = record[static_cast<std::size_t>(base)];
        const int storedX = record[static_cast<std::size_t>(base + 1)];
        const int storedY = record[static_cast<std::size_t>(base + 2)];
        const bool background = record[static_cast<std::size_t>(base + 3)] != 0;
        if (number == 0 && storedX == 0 && storedY == 0) continue;
        const int x = appearingCoordinate(storedX, from.x, player_.cell.x);
        const int y = appearingCoordinate(storedY, from.y, player_.cell.y);
        // A number no layer cell can hold is skipped like a cell off the map.
        if (!world_.onMap(x, y) || number < 0 || number > parts::kLastPartNumber) continue;
        auto& layer = background ? world_.backgroundLayer : world_.objectLayer;
        layer[world_.cellIndex(x, y)] = static_cast<std::int16_t>(number);
        log(EventKind::Appeared, background ? PartFamily::Background : PartFamily::Object, number, {x, y});
    }
}

void PlayState::showMessageAndAppear(PartFamily table, int part, CellPosition cell) {
    const PartRecord& r = world_.part(table, part);
    const int kind = r[slot::kKind];
    if (showsText(table, kind)) {
        const std::string_view text = world_.message(r[slot::kMessage]);
        if (!text.empty()) {
            show(text);
            PlayEvent& e = log(EventKind::Message, table, part, cell);
            e.message = r[slot::kMessage];
            e.text = text;
        }
    }
    if (makesPartsAppear(table, kind)) appearParts(r, cell, 0, parts::kAppearingEntries - 1);
}

// The place an item goes to: its own place when that is free, else the first free one; 0 when
// the box is full.
int PlayState::putInBox(int item) {
    const int wanted = world_.part(PartFamily::Object, item)[ps::kItemBoxPosition];
    int place = 0;
    if (wanted >= 1 && wanted <= kBoxPlaces && player_.box[static_cast<std::size_t>(wanted - 1)] == 0) place = wanted;
    for (int p = 1; place == 0 && p <= kBoxPlaces; ++p)
        if (player_.box[static_cast<std::size_t>(p - 1)] == 0) place = p;
    if (place != 0) player_.box[static_cast<std::size_t>(place - 1)] = item;
    return place;
}

// The notice about click-to-use items, shown the first time the player gets one.
void PlayState::noticeClickItem(int item) {
    if (clickItemNoticeShown_ || world_.part(PartFamily::Object, item)[ps::kListValue] != lv::kClickToUse) return;
    clickItemNoticeShown_ = true;
    show(systemText(systemMessagesId::kClickItemTaken));
}

// Growth stops at the life limit (0: none), but never takes life that is already above it away.
std::int32_t PlayState::changeLife(std::int64_t delta) {
    const std::int32_t before = player_.life;
    std::int64_t life = std::int64_t{before} + delta;
    if (delta > 0 && world_.lifeLimit > 0) life = std::min<std::int64_t>(life, std::max(world_.lifeLimit, before));
    player_.life = clamped(life);
    return player_.life - before;
}

void PlayState::gameOver(PartFamily table, int part, CellPosition cell) {
    player_.cell = world_.gameOver;
    player_.life = world_.initialStatus.life;
    ++player_.gameOvers;
    PlayEvent& e = log(EventKind::GameOver, table, part, cell);
    e.to = world_.gameOver;
    e.life = player_.life;
    // The player is told, or a sudden jump to the game-over position would look like a fault.
    show(cp932Text(text::kPlayGameOver));
}

void PlayState::removeFromBox(int place) { player_.box[static_cast<std::size_t>(place - 1)] = 0; }

int PlayState::placeOf(int item) const {
    const auto at = std::find(player_.box.begin(), player_.box.end(), item);
    return at == player_.box.end() ? 0 : static_cast<int>(at - player_.box.begin()) + 1;
}

void PlayState::meetCell(int x, int y, int depth) {
    const std::int16_t object = world_.object(x, y);
    if (world_.objectInUse(object)) meetObject(x, y, object, depth);
    else meetBackground(x, y);
}

void PlayState::meetObject(int x, int y, int number, int depth) {
    const PartRecord& r = world_.part(PartFamily::Object, number);
    const CellPosition cell{x, y};
    const PartFamily table = PartFamily::Object;
    std::int16_t& here = world_.objectLayer[world_.cellIndex(x, y)];
    switch (r[slot::kKind]) {
        case ok::kNormal:
            if (r[ps::kListValue] == lv::kPassable) player_.cell = cell;
            return;
        case ok::kMessage: {
            // A message character that reacts to an item speaks only to a player who holds it. Its
            // waiting time holds nobody: the player is stopped by it anyway.
            const int item = r[ps::kItemNumber];
            if (item == 0 || holds(item)) showMessageAndAppear(table, number, cell);
            return;
        }
        case ok::kMonster: return fight(number, cell);
        case ok::kItem: {
            const int place = putInBox(number);
            if (place == 0) {
                show(systemText(systemMessagesId::kItemsFull));
                log(EventKind::BoxFull, table, number, cell).item = number;
                return;
            }
            here = 0;
            player_.cell = cell;
            PlayEvent& e = log(EventKind::ItemTaken, table, number, cell);
            e.item = number;
            e.place = place;
            showMessageAndAppear(table, number, cell);
            noticeClickItem(number);
            return;
        }
        case ok::kDoor: {
            // A passable door is walked through like a passable object: it neither speaks nor opens.
            if (r[ps::kDoorPassability] == lv::kPassable) {
                player_.cell = cell;
                return;
            }
            // A door that names no key opens for everyone.
            const int key = r[ps::kItemNumber];
            if (key != 0 && !holds(key)) {
                show(withNumber(text::kPlayDoorNeedsKey, key));
                log(EventKind::DoorLocked, table, number, cell).item = key;
                return;
            }
            here = 0;  // the player stays: the next step goes through
            PlayEvent& e = log(EventKind::DoorOpened, table, number, cell);
            e.item = key;
            if (key != 0 && r[ps::kListValue] == lv::kKeyUsedUp) {
                e.place = placeOf(key);
                removeFromBox(e.place);
            }
            showMessageAndAppear(table, number, cell);
            return;
        }
        case ok::kStatusChange: {
            const std::int32_t attack = player_.attack, defence = player_.defence, gold = player_.gold;
            player_.attack = clamped(std::max<std::int64_t>(0, std::int64_t{attack} + parts::shownSignedAmount(r[ps::kAttack])));
            player_.defence = clamped(std::max<std::int64_t>(0, std::int64_t{defence} + parts::shownSignedAmount(r[ps::kDefence])));
            player_.gold = clamped(std::max<std::int64_t>(0, std::int64_t{gold} + parts::shownSignedAmount(r[ps::kGold])));
            const std::int32_t life = changeLife(parts::shownSignedAmount(r[ps::kLife]));
            here = 0;
            PlayEvent& e = log(EventKind::StatusChanged, table, number, cell);
            e.life = life;
            e.attack = player_.attack - attack;
            e.defence = player_.defence - defence;
            e.gold = player_.gold - gold;
            // A change that takes the last of the player's life ends the game before they step on.
            if (player_.life <= 0) return gameOver(table, number, cell);
            player_.cell = cell;
            showMessageAndAppear(table, number, cell);
            return;
        }
        case ok::kSeller: {
            const std::string_view text = world_.message(r[slot::kMessage]);
            return ask(Asked::Buy, table, number, cell, text.empty() ? cp932Text(text::kPlayBuyQuestion) : std::string(text));
        }
        case ok::kBuyer: {
            const std::string_view text = world_.message(r[slot::kMessage]);
            // A buyer that names no item has nothing to buy.
            const int item = r[ps::kItemNumber];
            if (item != 0 && holds(item))
                return ask(Asked::Sell, table, number, cell, text.empty() ? cp932Text(text::kPlaySellQuestion) : std::string(text));
            show(text);
            show(systemText(systemMessagesId::kItemNotHeld));
            log(EventKind::ItemNotHeld, table, number, cell).item = item;
            return;
        }
        case ok::kUrlGate:
            return ask(Asked::Link, table, number, cell, systemText(systemMessagesId::kLinkConfirmation));
        case ok::kScoreDisplay: {
            // The player's own attack and defence, as the status shows them, without the items.
            const std::int64_t score = std::int64_t{player_.life} * r[ps::kLife] + std::int64_t{player_.attack} * r[ps::kAttack] +
                                       std::int64_t{player_.defence} * r[ps::kDefence] + std::int64_t{player_.gold} * r[ps::kGold];
            std::string text(world_.message(r[slot::kMessage]));
            if (!text.empty()) text += "\r\n";
            text += withNumber(text::kPlayScore, score);
            show(text);
            log(EventKind::Score, table, number, cell).score = score;
            return;
        }
        case ok::kRandomChoice: {
            std::array<int, 10> choices{};
            std::uint32_t count = 0;
            for (int i = 0; i < 10; ++i)
                if (const int part = partNumber(r[static_cast<std::size_t>(ps::kFirstChoice + i)]); part != 0)
                    choices[count++] = part;
            if (count == 0 || depth >= kRandomChoiceDepth) return;
            const int chosen = choices[random_.below(count)];
            here = static_cast<std::int16_t>(chosen);
            log(EventKind::RandomChoice, table, number, cell).item = chosen;
            return meetCell(x, y, depth + 1);
        }
        case ok::kTwoWayChoice:
            // Without a message the question is asked all the same: only its answer acts.
            return ask(Asked::TwoWay, table, number, cell, world_.message(r[slot::kMessage]));
        case ok::kJumpGate: return jump(table, number, cell);
        default: return;  // a kind no table names blocks
    }
}

void PlayState::meetBackground(int x, int y) {
    const int number = world_.background(x, y);
    const PartRecord& r = world_.part(PartFamily::Background, number);
    const CellPosition cell{x, y};
    const PartFamily table = PartFamily::Background;
    switch (r[slot::kKind]) {
        case bk::kRoad: {
            player_.cell = cell;
            holdTenths_ = r[ps::kWaitingTime];
            const int item = r[ps::kItemNumber];
            if (item == 0 || holds(item)) showMessageAndAppear(table, number, cell);
            return;
        }
        case bk::kWall: return showMessageAndAppear(table, number, cell);
        case bk::kJumpGate: return jump(table, number, cell);
        case bk::kUrlGate:
            return ask(Asked::Link, table, number, cell, systemText(systemMessagesId::kLinkConfirmation));
        case bk::kItemBranch: {
            // A branch that names no item lets everyone through.
            const int item = r[ps::kItemNumber];
            if (item != 0 && !holds(item)) return;
            player_.cell = cell;
            return showMessageAndAppear(table, number, cell);
        }
        default: return;
    }
}

void PlayState::fight(int number, CellPosition cell) {
    const PartRecord& r = world_.part(PartFamily::Object, number);
    Fighters fighters;
    fighters.playerLife = player_.life;
    fighters.playerAttack = battleAttack();
    fighters.playerDefence = battleDefence();
    fighters.monsterLife = r[ps::kLife];
    fighters.monsterAttack = r[ps::kAttack];
    fighters.monsterDefence = r[ps::kDefence];
    const BattleResult battle = playBattle(fighters);
    if (!battle.turns) {
        show(cp932Text(text::kPlayEndlessBattle));
        log(EventKind::BattleEndless, PartFamily::Object, number, cell);
        return;
    }
    // The player strikes first, so the monster fell exactly when it took all its life.
    if (battle.monsterDamageTaken >= r[ps::kLife]) {
        changeLife(-battle.playerDamageTaken);
        player_.gold = clamped(std::int64_t{player_.gold} + r[ps::kGold]);
        const int left = partNumber(r[ps::kItemNumber]);
        world_.objectLayer[world_.cellIndex(cell.x, cell.y)] = static_cast<std::int16_t>(left);
        PlayEvent& e = log(EventKind::BattleWon, PartFamily::Object, number, cell);
        e.turns = *battle.turns;
        e.damage = battle.playerDamageTaken;
        e.gold = r[ps::kGold];
        e.item = left;
        showMessageAndAppear(PartFamily::Object, number, cell);
        return;
    }
    PlayEvent& e = log(EventKind::BattleLost, PartFamily::Object, number, cell);
    e.turns = *battle.turns;
    e.damage = battle.playerDamageTaken;
    gameOver(PartFamily::Object, number, cell);
}

// A seller's trade: the price paid, the item into the box as if taken (the notice about click
// items included, the item's own message not), the status added, then the seller's parts appear.
// A box without room stops the trade before anything is paid.
void PlayState::buy(int number, CellPosition cell) {
    const PartRecord& r = world_.part(PartFamily::Object, number);
    const int price = r[ps::kGold];
    if (player_.gold < price) {
        show(systemText(systemMessagesId::kGoldTooLittle));
        log(EventKind::GoldTooLittle, PartFamily::Object, number, cell).gold = price;
        return;
    }
    const int item = r[ps::kItemNumber];
    int place = 0;
    if (item != 0) {
        place = putInBox(item);
        if (place == 0) {
            show(systemText(systemMessagesId::kItemsFull));
            log(EventKind::BoxFull, PartFamily::Object, number, cell).item = item;
            return;
        }
    }
    const std::int32_t attack = player_.attack, defence = player_.defence;
    player_.gold -= price;
    player_.attack = clamped(std::int64_t{attack} + r[ps::kAttack]);
    player_.defence = clamped(std::int64_t{defence} + r[ps::kDefence]);
    const std::int32_t life = changeLife(parts::shownSignedAmount(r[ps::kLife]));
    PlayEvent& e = log(EventKind::Bought, PartFamily::Object, number, cell);
    e.item = item;
    e.place = place;
    e.gold = -price;
    e.life = life;
    e.attack = player_.attack - attack;
    e.defence = player_.defence - defence;
    if (item != 0) noticeClickItem(item);
    if (player_.life <= 0) return gameOver(PartFamily::Object, number, cell);
    appearParts(r, cell, 0, parts::kAppearingEntries - 1);
}

// The player steps onto the gate and goes on to its destination, which they do not meet.
void PlayState::jump(PartFamily table, int number, CellPosition cell) {
    const PartRecord& r = world_.part(table, number);
    player_.cell = cell;
    const CellPosition to{jumpCoordinate(r[ps::kDestinationX], cell.x), jumpCoordinate(r[ps::kDestinationY], cell.y)};
    if (world_.onMap(to.x, to.y)) {
        player_.cell = to;
        log(EventKind::Jump, table, number, cell).to = to;
    }
    showMessageAndAppear(table, number, cell);
}

void PlayState::applyAnswer(bool yes) {
    const Asked asked = asked_;
    // A confirmation the author blanked out was never asked, so nobody answered it.
    const bool silent = (asked == Asked::Link || asked == Asked::UseItem) && question_.empty();
    asked_ = Asked::None;
    question_.clear();
    const PartFamily table = askedTable_;
    const int number = askedPart_;
    const CellPosition cell = askedCell_;
    if (asked == Asked::None) return;
    if (!silent) log(yes ? EventKind::Yes : EventKind::No, table, number, cell);
    const PartRecord& r = world_.part(table, number);
    if (asked == Asked::TwoWay)
        return appearParts(r, cell, yes ? 0 : kYesEntries, yes ? kYesEntries - 1 : parts::kAppearingEntries - 1);
    if (!yes) return;
    // A seller's or a buyer's parts appear when the trade is done, not at every meeting.
    switch (asked) {
        case Asked::None:
        case Asked::TwoWay: return;
        case Asked::Buy: return buy(number, cell);
        case Asked::Sell: {
            const int item = r[ps::kItemNumber];
            const int place = placeOf(item);
            if (place == 0) return;
            removeFromBox(place);
            player_.gold = clamped(std::int64_t{player_.gold} + r[ps::kGold]);
            PlayEvent& e = log(EventKind::Sold, table, number, cell);
            e.item = item;
            e.place = place;
            e.gold = r[ps::kGold];
            // The trade done, the buyer's parts appear, as the seller's do.
            appearParts(r, cell, 0, parts::kAppearingEntries - 1);
            return;
        }
        case Asked::Link: {
            const parts::UrlMessage link = parts::splitUrlMessage(world_.message(r[slot::kMessage]));
            // The address, and the target window after a blank when the gate names one.
            std::string text(link.url);
            if (!link.target.empty()) text.append(" ").append(link.target);
            log(EventKind::Link, table, number, cell).text = text;
            return;
        }
        case Asked::UseItem: {
            const int place = askedPlace_;
            PlayEvent& e = log(EventKind::ItemUsed, table, number, player_.cell);
            e.item = number;
            e.place = place;
            if (r[ps::kListValue] == lv::kClickToUse) removeFromBox(place);
            const std::string_view text = world_.message(r[slot::kMessage]);
            if (!text.empty()) {
                show(text);
                PlayEvent& m = log(EventKind::Message, table, number, player_.cell);
                m.message = r[slot::kMessage];
                m.text = text;
            }
            appearParts(r, player_.cell, 0, parts::kAppearingEntries - 1);
            return;
        }
    }
}

}  // namespace zeb::play
