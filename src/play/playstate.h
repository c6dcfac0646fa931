// A playtest: the player walking a copy of the world by the rules of play. No Qt, no threads, no
// clock: given the world, the start cell, the seed and the same calls, every build plays the same.
//
// How a caller drives it (the playtest window, `zebmap play`, the web player):
//   PlayState play(world, start, seed);
//   play.step(Direction::Right);            // the player's keys
//   while (play.waiting() == Waiting::Message) { show(play.shownText()); play.closeMessage(); }
//   if (play.waiting() == Waiting::Question) { ask(play.shownText()); play.answer(yes); }
//   play.useItem(3);                        // a click on box place 3
//   draw(play.world(), play.player());      // the changed world (layers, part records) and the player
//   wait(play.holdTenths());                // a road's waiting time, before the next step
//   for (const PlayEvent& e : play.events()) log(eventLine(e, play.world()));  // playlog.h
//   stateJson(play);                        // playjson.h: what `zebmap play --json` prints
// The events only grow: a caller that shows them as they come keeps how many it has shown.
// Calls made while something waits that they cannot answer are refused and change nothing.
// Texts are code page 932, as everywhere in the core; the start cell is expected on the map.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "play/playevent.h"
#include "play/playrandom.h"
#include "play/playworld.h"

namespace zeb::play {

inline constexpr int kBoxPlaces = 12;

enum class Direction { Up, Down, Left, Right };

enum class Waiting { None, Message, Question };

struct Player {
    CellPosition cell;
    std::int32_t life = 0;
    std::int32_t attack = 0;   // the player's own, without the items in the box
    std::int32_t defence = 0;
    std::int32_t gold = 0;
    std::array<std::int32_t, kBoxPlaces> box{};  // object part numbers; 0 = an empty place
    std::int64_t steps = 0;
    std::int32_t gameOvers = 0;
};

class PlayState {
public:
    // Starts on a copy of the world at `start` with the initial status and an empty box.
    PlayState(const World& world, CellPosition start, std::uint64_t seed = 1);
    PlayState(PlayWorld world, CellPosition start, std::uint64_t seed = 1);

    // One step of the player. False (and nothing happens) while a message or a question waits.
    // A step off the map is taken but does nothing, and is not counted; a step that meets
    // something that blocks is counted, and the moving objects move after it.
    bool step(Direction direction);
    // Closes the message that waits. False when none waits.
    bool closeMessage();
    // Answers the question that waits (はい: yes). False when none waits (a message before it
    // must be closed first).
    bool answer(bool yes);
    // Uses the item at box place 1-12, as a click on the box does. False while something waits,
    // for an empty place or an item that cannot be used; otherwise the use is asked for. Using an
    // item is no step: nothing moves.
    bool useItem(int place);

    const Player& player() const { return player_; }
    // Attack and defence as a battle counts them: the player's own plus every item's in the box.
    std::int32_t battleAttack() const;
    std::int32_t battleDefence() const;

    Waiting waiting() const;
    // The text of the message or question that waits (code page 932, CR LF between lines).
    std::string_view shownText() const;
    // Tenths of a second the road just stepped onto holds the player before the next step.
    std::int32_t holdTenths() const { return holdTenths_; }

    const std::vector<PlayEvent>& events() const { return events_; }
    // The world as playing has changed it.
    const PlayWorld& world() const { return world_; }

private:
    // What a question's answer acts on.
    enum class Asked { None, Buy, Sell, Link, TwoWay, UseItem };

    void meetCell(int x, int y, int depth);
    void meetObject(int x, int y, int number, int depth);
    void meetBackground(int x, int y);
    void moveObjects();
    void show(std::string_view text);
    void ask(Asked asked, PartFamily table, int part, CellPosition cell, std::string_view text);
    void applyAnswer(bool yes);
    void fight(int monster, CellPosition cell);
    void jump(PartFamily table, int gate, CellPosition cell);
    void buy(int seller, CellPosition cell);
    void appearParts(const PartRecord& record, CellPosition from, int first, int last);
    void showMessageAndAppear(PartFamily table, int part, CellPosition cell);
    int putInBox(int item);
    void removeFromBox(int place);
    int placeOf(int item) const;
    bool holds(int item) const;
    void noticeClickItem(int item);
    std::int32_t changeLife(std::int64_t delta);
    void gameOver(PartFamily table, int part, CellPosition cell);
    PlayEvent& log(EventKind kind, PartFamily table, int part, CellPosition cell);
    std::string systemText(int control) const;

    PlayWorld world_;
    Player player_;
    PlayRandom random_;
    std::vector<PlayEvent> events_;
    std::deque<std::string> shown_;   // messages to close, in order; a question comes after them
    std::string question_;
    Asked asked_ = Asked::None;
    std::int32_t askedPart_ = 0;
    CellPosition askedCell_;
    std::int32_t askedPlace_ = 0;
    PartFamily askedTable_ = PartFamily::Object;
    bool clickItemNoticeShown_ = false;
    std::int32_t holdTenths_ = 0;
};

}  // namespace zeb::play
