// Copying the used part of the world for a playtest.
#include "play/playworld.h"

#include <algorithm>

#include "document/fixedtext.h"
#include "parts/parttable.h"
#include "settings/systemmessages.h"

namespace zeb::play {
namespace {

// The system texts the player shows; the rest of the system text table is carried, never shown.
constexpr int kShownSystemTexts = 3;

// Clamping keeps a stored size outside [0, kMaxMapSize] from reading past the fixed layer arrays.
// A negative size copies nothing.
int copiedMapSize(const World& world) { return std::clamp(world.mapSize, 0, kMaxMapSize); }

// Records 0 … the last one in use; record 0 is the eraser and always comes along.
std::size_t copiedRecords(const PartTable& table) {
    // Scans down from the last record for the highest one whose number slot is non-zero, so gaps
    // below it are copied too. Records in use at 3 and 7 give a count of 8 (0…7). Record 0 is
    // never tested, and a table with none in use gives 1.
    for (std::size_t n = kMaxParts - 1; n > 0; --n)
        if (table[n][slot::kNumber] != 0) return n + 1;
    return 1;
}

// Whether message-table entry n is named by a record in use or is a system message.
std::vector<bool> namedMessages(const World& world, std::size_t objects, std::size_t backgrounds) {
    // Indexed by message-table entry. Parts never mark entry 0, since they need m > 0.
    std::vector<bool> named(kMessageEntries, false);
    auto mark = [&](const PartTable& table, std::size_t count) {
        // Starts at 1, so the eraser record never names a message. An entry is marked only by
        // records in use whose message lies in 1…kMessageEntries-1.
        for (std::size_t n = 1; n < count; ++n) {
            const PartRecord& r = table[n];
            const int m = r[slot::kMessage];
            if (r[slot::kNumber] != 0 && m > 0 && m < kMessageEntries) named[static_cast<std::size_t>(m)] = true;
        }
    };
    mark(world.objectParts, objects);
    mark(world.backgroundParts, backgrounds);
    // System messages stored in the message table are kept even when no record names them.
    for (const SystemMessageStorage& s : systemMessageStorage())
        if (s.inMessageTable) named[static_cast<std::size_t>(s.entry)] = true;
    return named;
}

// Copies the top-left size × size square of a layer whose rows are kMaxMapSize wide, cutting each
// row to `size`.
void copyLayer(const Layer& layer, int size, std::vector<std::int16_t>& into) {
    const auto cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (size == kMaxMapSize) {
        // The largest map's square is the whole layer, one block.
        static_assert(sizeof(Layer) == sizeof(std::int16_t) * kMaxMapSize * kMaxMapSize, "rows lie end to end");
        into.assign(layer[0].data(), layer[0].data() + cells);
        return;
    }
    // Reserving once keeps the row-by-row inserts from reallocating.
    into.reserve(cells);
    for (int y = 0; y < size; ++y) into.insert(into.end(), layer[y].data(), layer[y].data() + size);
}

}  // namespace

// Any number outside the copied records, negative included, returns one shared all-zero record, so
// callers can read slots without a range check.
const PartRecord& PlayWorld::part(PartFamily family, int number) const {
    static const PartRecord kEmpty{};
    const auto& records = family == PartFamily::Object ? objectParts : backgroundParts;
    if (number < 0 || static_cast<std::size_t>(number) >= records.size()) return kEmpty;
    return records[static_cast<std::size_t>(number)];
}

bool PlayWorld::objectInUse(int number) const {
    return number > 0 && static_cast<std::size_t>(number) < objectParts.size() &&
           objectParts[static_cast<std::size_t>(number)][slot::kNumber] != 0;
}

// Entry 0 and entries past the copy read as an empty view.
std::string_view PlayWorld::message(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= messages.size()) return {};
    return messages[static_cast<std::size_t>(number)];
}

PlayWorld copyPlayWorld(const World& world) {
    PlayWorld p;
    p.mapSize = copiedMapSize(world);
    copyLayer(world.backgroundLayer, p.mapSize, p.backgroundLayer);
    copyLayer(world.objectLayer, p.mapSize, p.objectLayer);
    const std::size_t objects = copiedRecords(world.objectParts);
    const std::size_t backgrounds = copiedRecords(world.backgroundParts);
    p.objectParts.assign(world.objectParts.begin(), world.objectParts.begin() + static_cast<std::ptrdiff_t>(objects));
    p.backgroundParts.assign(world.backgroundParts.begin(),
                             world.backgroundParts.begin() + static_cast<std::ptrdiff_t>(backgrounds));

    // The message vector ends at the last named entry. `rend() - last` is that index plus one, so
    // a last named entry of 40 gives 41 strings. With nothing named, `last` equals rend() and the
    // size is 0.
    const std::vector<bool> named = namedMessages(world, objects, backgrounds);
    const auto last = std::find(named.rbegin(), named.rend(), true);
    p.messages.resize(static_cast<std::size_t>(named.rend() - last));
    // Unnamed entries below the last named one stay empty strings.
    for (std::size_t m = 0; m < p.messages.size(); ++m)
        if (named[m]) p.messages[m] = textOf(world.messages[m]);
    // Only the first kShownSystemTexts entries are copied; the rest of systemTexts stays empty.
    for (int i = 0; i < kShownSystemTexts; ++i)
        p.systemTexts[static_cast<std::size_t>(i)] = textOf(world.systemTexts[static_cast<std::size_t>(i)]);

    p.playerStart = world.playerStart;
    p.gameOver = world.gameOver;
    p.initialStatus = world.initialStatus;
    p.lifeLimit = world.lifeLimit;
    return p;
}

// Makes the same choices as copyPlayWorld (clamped size, record counts, named messages, shown
// system texts), so both must change together.
std::size_t usedBytes(const World& world) {
    const auto size = static_cast<std::size_t>(copiedMapSize(world));
    const std::size_t objects = copiedRecords(world.objectParts);
    const std::size_t backgrounds = copiedRecords(world.backgroundParts);
    // Two layers of 16-bit cells plus the copied records. For example, a 100-cell map gives 2 ×
    // 100 × 100 × 2 = 40000 bytes before records and texts.
    std::size_t bytes = 2 * size * size * sizeof(std::int16_t) + (objects + backgrounds) * sizeof(PartRecord);
    const std::vector<bool> named = namedMessages(world, objects, backgrounds);
    for (std::size_t m = 0; m < named.size(); ++m)
        if (named[m]) bytes += textOf(world.messages[m]).size();
    for (int i = 0; i < kShownSystemTexts; ++i) bytes += textOf(world.systemTexts[static_cast<std::size_t>(i)]).size();
    return bytes;
}

}  // namespace zeb::play
