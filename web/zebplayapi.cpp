// The web player's engine: the C functions the page calls. The page hands in a map's bytes and the
// player's keys and draws what comes back; every rule stays in src/play/.
//
// Strings handed back stay valid until the next call. Texts come back in UTF-8.
#include <emscripten/emscripten.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/cp932.h"
#include "document/fixedtext.h"
#include "document/mapcodec.h"
#include "parts/fields.h"
#include "play/playjson.h"
#include "play/playkeys.h"
#include "play/playlog.h"
#include "play/playstate.h"
#include "play/playview.h"

namespace {

using namespace zeb;

// Outcomes of zp_load, as the page tells them apart.
constexpr int kLoaded = 0;
constexpr int kUnreadable = 1;
constexpr int kPinProtected = 2;

struct Engine {
    MapCodec codec;
    std::unique_ptr<World> world = std::make_unique<World>();
    std::optional<play::PlayState> play;
    std::string text;                // the last string handed back
    std::vector<std::int32_t> view;  // the last zp_view
};

Engine& engine() {
    static Engine* instance = [] {
        auto* e = new Engine;
        e->world->reset();
        return e;
    }();
    return *instance;
}

const char* handBack(std::string text) {
    engine().text = std::move(text);
    return engine().text.c_str();
}

}  // namespace

extern "C" {

// Room for a map's bytes, which the page fills before zp_load.
EMSCRIPTEN_KEEPALIVE unsigned char* zp_file_buffer() { return engine().codec.fileBuffer().data(); }
EMSCRIPTEN_KEEPALIVE int zp_file_buffer_size() { return int(engine().codec.fileBuffer().size()); }

// Reads the map from the first `length` bytes of the file buffer, as the editor reads a file. A map
// with a PIN is not played: publishing writes the copy without it.
EMSCRIPTEN_KEEPALIVE int zp_load(int length) {
    Engine& e = engine();
    e.play.reset();
    const ReadOutcome read = e.codec.read(std::size_t(length), *e.world);
    if (!read.ok) return kUnreadable;
    e.codec.exchangeScratch(e.world);
    if (read.storedPinSet || !textOf(e.world->mapPin).empty()) return kPinProtected;
    return kLoaded;
}

// Starts play at the world's start position; false when that lies off the map.
EMSCRIPTEN_KEEPALIVE int zp_start(unsigned seed) {
    Engine& e = engine();
    const World& w = *e.world;
    const CellPosition start = w.playerStart;
    e.play.reset();
    if (start.x < 0 || start.y < 0 || start.x >= w.mapSize || start.y >= w.mapSize) return 0;
    e.play.emplace(w, start, seed);
    return 1;
}

// The key text of `zebmap play --keys`; a message that waits is closed first. Gives "" when every
// key was played, else why not (in English).
EMSCRIPTEN_KEEPALIVE const char* zp_press(const char* keys) {
    Engine& e = engine();
    if (!e.play) return handBack("no world is being played");
    const play::ParsedKeys parsed = play::parsePlayKeys(keys);
    if (parsed.error) return handBack(*parsed.error);
    while (e.play->closeMessage()) {
    }
    return handBack(play::pressPlayKeys(*e.play, parsed.keys).value_or(""));
}

// The player's own keys: 0 up, 1 down, 2 left, 3 right. True when the step was taken.
EMSCRIPTEN_KEEPALIVE int zp_step(int direction) {
    Engine& e = engine();
    return e.play && direction >= 0 && direction <= 3 && e.play->step(play::Direction(direction));
}
EMSCRIPTEN_KEEPALIVE int zp_answer(int yes) { return engine().play && engine().play->answer(yes != 0); }
EMSCRIPTEN_KEEPALIVE int zp_use_item(int place) { return engine().play && engine().play->useItem(place); }
EMSCRIPTEN_KEEPALIVE int zp_close_message() { return engine().play && engine().play->closeMessage(); }

// 0 nothing, 1 a message, 2 a question waits.
EMSCRIPTEN_KEEPALIVE int zp_waiting() { return engine().play ? int(engine().play->waiting()) : 0; }
EMSCRIPTEN_KEEPALIVE const char* zp_shown_text() {
    return handBack(engine().play ? cp932::toUtf8(engine().play->shownText()) : "");
}
EMSCRIPTEN_KEEPALIVE int zp_hold_tenths() { return engine().play ? engine().play->holdTenths() : 0; }

// What `zebmap play --json` prints.
EMSCRIPTEN_KEEPALIVE const char* zp_state_json() {
    return handBack(engine().play ? play::stateJson(*engine().play) : "null");
}

EMSCRIPTEN_KEEPALIVE int zp_event_count() { return engine().play ? int(engine().play->events().size()) : 0; }
// The log's line of event `index`.
EMSCRIPTEN_KEEPALIVE const char* zp_event_line(int index) {
    const Engine& e = engine();
    if (!e.play || index < 0 || std::size_t(index) >= e.play->events().size()) return handBack("");
    return handBack(cp932::toUtf8(play::eventLine(e.play->events()[std::size_t(index)], e.play->world())));
}

EMSCRIPTEN_KEEPALIVE const char* zp_picture_name() { return handBack(cp932::toUtf8(textOf(engine().world->gifImageName))); }
EMSCRIPTEN_KEEPALIVE const char* zp_world_name() { return handBack(cp932::toUtf8(textOf(engine().world->worldName))); }

// The frame to draw, as 32-bit numbers:
//   [0] view left, [1] view top, [2] life, [3] life limit, [4] attack, [5] defence, [6] gold, [7] steps,
//   [8 … 43] the box: per place 1-12 the item (0: empty), its chip x and y,
//   [44 …] per view cell, row after row, 7 numbers: flags (1 on the map, 2 an object, 4 the player),
//   background chip x, y, object chip x, y, object second chip x, y.
EMSCRIPTEN_KEEPALIVE const std::int32_t* zp_view() {
    Engine& e = engine();
    std::vector<std::int32_t>& out = e.view;
    out.clear();
    if (!e.play) return nullptr;
    const play::PlayState& s = *e.play;
    const play::PlayView view = play::playView(s);
    const play::Player& p = s.player();
    out = {view.left, view.top, p.life, s.world().lifeLimit, p.attack, p.defence, p.gold,
           std::int32_t(std::min<std::int64_t>(p.steps, INT32_MAX))};
    for (const std::int32_t item : p.box) {
        const play::ChipPosition chip = play::objectChipOf(s.world(), item);
        out.insert(out.end(), {item, chip.x, chip.y});
    }
    for (const play::ViewCell& c : view.cells) {
        const std::int32_t flags = (c.onMap ? 1 : 0) | (c.object ? 2 : 0) | (c.player ? 4 : 0);
        out.insert(out.end(), {flags, c.background.x, c.background.y, c.objectChip.x, c.objectChip.y,
                               c.objectSecondChip.x, c.objectSecondChip.y});
    }
    return out.data();
}

}  // extern "C"
