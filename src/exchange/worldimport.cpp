// The world from its JSON form, checked member by member; the first problem ends the import.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "exchange/importproblem.h"
#include "exchange/jsonreader.h"
#include "exchange/jsonvalue.h"
#include "exchange/partjson.h"
#include "exchange/slotvalues.h"
#include "exchange/worldjson.h"
#include "exchange/worldsections.h"

namespace zeb::exchange {
namespace {

// A text in the message tables takes at most kMessageBytes - 1 converted bytes.
constexpr std::size_t kLongestText = kMessageBytes - 1;  // room for the NUL
constexpr int kSmallestMapSize = kViewCells;             // the reader refuses narrower maps
// Each reserved header value is one byte.
constexpr std::int64_t kLargestHeaderByte = 0xFF;

std::string k(std::string_view name) { return std::string(name); }

// The member `name` of `object`, or nullptr when it is not there.
const Json* find(const Json& object, std::string_view name) {
    // The pointer is into `object` and is valid only while that Json lives unchanged.
    auto it = object.find(k(name));
    return it == object.end() ? nullptr : &*it;
}

template <std::size_t N>
void readText(const Json& object, const std::string& place, std::string_view name, TextBuffer<N>& buffer) {
    // A buffer of N bytes takes at most N - 1 text bytes. A missing member leaves the buffer as
    // reset left it.
    if (const Json* value = find(object, name)) setText(buffer, worldTextAt(*value, member(place, name), N - 1));
}

// An absent position, or an absent x or y, keeps its earlier value. Each coordinate that is
// present must lie in the range 0 to 65535.
void readPosition(const Json& object, const std::string& place, std::string_view name, CellPosition& position) {
    const Json* value = find(object, name);
    if (!value) return;
    const std::string at = member(place, name);
    requireObject(*value, at);
    refuseUnknownKeys(*value, at, [](const std::string& key) { return key == "x" || key == "y"; });
    if (const Json* x = find(*value, "x")) position.x = slotValue(*x, member(at, "x"));
    if (const Json* y = find(*value, "y")) position.y = slotValue(*y, member(at, "y"));
}

void readNumber(const Json& object, const std::string& place, std::string_view name, std::int32_t& target) {
    if (const Json* value = find(object, name)) target = slotValue(*value, member(place, name));
}

void readSettings(const Json& s, World& w) {
    const std::string place = k(key::kSettings);
    requireObject(s, place);
    static const std::string_view known[] = {
        key::kWorldName,   key::kMapPin,       key::kGifImage,      key::kBmpImage,
        key::kPlayerStart, key::kGameOver,     key::kInitialLife,   key::kInitialAttack,
        key::kInitialDefence, key::kInitialGold, key::kLifeLimit,   key::kReservedHeader,
    };
    // Unknown names are refused before anything is read, so a misspelled key stops the import
    // instead of being skipped. Each known member is optional.
    refuseUnknownKeys(s, place, [](const std::string& name) { return std::ranges::find(known, name) != std::end(known); });
    readText(s, place, key::kWorldName, w.worldName);
    readText(s, place, key::kMapPin, w.mapPin);
    readText(s, place, key::kGifImage, w.gifImageName);
    readText(s, place, key::kBmpImage, w.bmpImageName);
    readPosition(s, place, key::kPlayerStart, w.playerStart);
    readPosition(s, place, key::kGameOver, w.gameOver);
    readNumber(s, place, key::kInitialLife, w.initialStatus.life);
    readNumber(s, place, key::kInitialAttack, w.initialStatus.attack);
    readNumber(s, place, key::kInitialDefence, w.initialStatus.defence);
    readNumber(s, place, key::kInitialGold, w.initialStatus.gold);
    readNumber(s, place, key::kLifeLimit, w.lifeLimit);
    if (const Json* reserved = find(s, key::kReservedHeader)) {
        const std::string at = member(place, key::kReservedHeader);
        requireArray(*reserved, at);
        // The count is checked before indexing: exactly kReservedHeaderValues numbers, each 0 to
        // 255.
        if (reserved->size() != kReservedHeaderValues)
            refuse(at, std::to_string(reserved->size()) + " numbers, " + std::to_string(kReservedHeaderValues) + " expected");
        for (std::size_t i = 0; i < kReservedHeaderValues; ++i)
            w.reservedHeader[i] = static_cast<std::int32_t>(wholeNumber((*reserved)[i], element(at, i), 0, kLargestHeaderByte));
    }
}

// Names are matched against the storage table. Each text is converted and held to kLongestText
// bytes before it is stored.
void readSystemMessages(const Json& j, World& w) {
    const std::string place = k(key::kSystemMessages);
    requireObject(j, place);
    auto storage = systemMessageStorage();
    for (const auto& [name, value] : j.items()) {
        auto s = std::ranges::find_if(storage, [&wanted = name](const SystemMessageStorage& st) { return st.key == wanted; });
        if (s == storage.end()) refuse(member(place, name), "unknown system message");
        setText(systemMessageText(w, *s), worldTextAt(value, member(place, name), kLongestText));
    }
}

// An entry number as a key: decimal, without sign or leading zeros, below `entries`.
std::optional<int> entryNumber(const std::string& key, int entries) {
    // Allows up to four digits without sign or leading zeros. With 1000 entries, "12" gives 12,
    // "012" and "+12" give nothing, and "1000" fails the bound.
    if (key.empty() || key.size() > 4 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    int n = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n >= entries) return std::nullopt;
    return n;
}

template <std::size_t N>
void readNumberedTexts(const Json& j, std::string_view section, std::array<MessageText, N>& texts,
                       bool messageTable) {
    // messageTable chooses which table systemMessageAt looks in. An entry it names is refused with
    // a pointer to its system message key, so each text has only one place in the JSON.
    const std::string place = k(section);
    requireObject(j, place);
    for (const auto& [name, value] : j.items()) {
        const std::string at = member(place, name);
        auto n = entryNumber(name, static_cast<int>(N));
        if (!n) refuse(at, "not an entry number (0 to " + std::to_string(N - 1) + ")");
        if (const SystemMessageStorage* s = systemMessageAt(messageTable, *n))
            refuse(at, "entry " + name + " is a system message: give it as system_messages." + std::string(s->key));
        setText(texts[static_cast<std::size_t>(*n)], worldTextAt(value, at, kLongestText));
    }
}

void readPartTable(const Json& j, const std::string& place, PartFamily family, PartTable& table) {
    requireArray(j, place);
    // A fresh `given` for each table lets the same number appear once among objects and once among
    // background parts.
    std::vector<bool> given(kMaxParts, false);
    for (std::size_t i = 0; i < j.size(); ++i) readPart(family, j[i], element(place, i), table, given);
}

void readParts(const Json& j, World& w) {
    const std::string place = k(key::kParts);
    requireObject(j, place);
    // Both members are optional, and no other key is allowed.
    refuseUnknownKeys(j, place, [](const std::string& name) { return name == key::kObjects || name == key::kBackground; });
    if (const Json* objects = find(j, key::kObjects))
        readPartTable(*objects, member(place, key::kObjects), PartFamily::Object, w.objectParts);
    if (const Json* background = find(j, key::kBackground))
        readPartTable(*background, member(place, key::kBackground), PartFamily::Background, w.backgroundParts);
}

void readLayer(const ParsedLayer& parsed, const std::string& place, int mapSize, Layer& layer) {
    const auto expected = static_cast<std::size_t>(mapSize);
    // The parser has already gathered the cells and noted each row's problems. These checks turn
    // those notes into refusals that name the layer, row or cell, in row order, before any of a
    // row is copied.
    if (parsed.rows.size() != expected)
        refuse(place, std::to_string(parsed.rows.size()) + " rows, " + std::to_string(mapSize) + " expected");
    for (std::size_t y = 0; y < expected; ++y) {
        const ParsedRow& row = parsed.rows[y];
        // requireArray is called on a value already known not to be an array, for its refusal at
        // place[y].
        if (row.notArray) requireArray(*row.notArray, element(place, y));
        if (row.count != expected)
            refuse(element(place, y), std::to_string(row.count) + " numbers, " + std::to_string(mapSize) + " expected");
        // The result of wholeNumber is unused. It is called only to refuse the bad cell at a place
        // such as place[3][17].
        if (row.badColumn) wholeNumber(row.badValue, element(element(place, y), *row.badColumn), 0, kLargestSlotValue);
        // Copies mapSize cells, starting at row.first, into the layer row as 16-bit values.
        std::copy_n(parsed.cells.begin() + static_cast<std::ptrdiff_t>(row.first), expected,
                    reinterpret_cast<std::uint16_t*>(layer[y].data()));
    }
}

void readLayers(const ParsedWorld& parsed, int mapSize, World& w) {
    const std::string place = k(key::kLayers);
    const Json* j = find(parsed.json, key::kLayers);
    // Unlike the other sections, the layers and both of their members are required. Background is
    // read before objects.
    if (!j) refuse(place, "missing");
    requireObject(*j, place);
    refuseUnknownKeys(*j, place, [](const std::string& name) { return name == key::kObjects || name == key::kBackground; });
    const std::pair<std::string_view, std::size_t> layers[] = {{key::kBackground, kBackgroundLayer},
                                                                {key::kObjects, kObjectLayer}};
    for (auto [name, index] : layers) {
        const Json* rows = find(*j, name);
        if (!rows) refuse(member(place, name), "missing");
        if (!parsed.layers[index].given) requireArray(*rows, member(place, name));  // it was no array at all
        readLayer(parsed.layers[index], member(place, name), mapSize, index == kBackgroundLayer ? w.backgroundLayer : w.objectLayer);
    }
}

void readWorld(const ParsedWorld& parsed, World& w) {
    const Json& j = parsed.json;
    // The format and version are checked before w.reset(), so a wrong format is refused before the
    // world is touched. Once reset has run, a later refusal leaves w reset and partly filled.
    requireObject(j, "the JSON text");
    static const std::string_view known[] = {
        key::kFormat,   key::kFormatVersion,       key::kMapSize, key::kSettings, key::kSystemMessages,
        key::kMessages, key::kReservedSystemTexts, key::kParts,   key::kLayers,
    };
    // The empty place makes refusals here name the key alone.
    refuseUnknownKeys(j, {}, [](const std::string& name) { return std::ranges::find(known, name) != std::end(known); });
    if (const Json* format = find(j, key::kFormat); format && *format != k(kFormatName))
        refuse(k(key::kFormat), shown(*format) + " is not \"" + k(kFormatName) + "\"");
    if (const Json* version = find(j, key::kFormatVersion))
        wholeNumber(*version, k(key::kFormatVersion), kFormatVersion, kFormatVersion);

    w.reset();
    const Json* mapSize = find(j, key::kMapSize);
    if (!mapSize) refuse(k(key::kMapSize), "missing");
    // The map size is read before the layers, which must have exactly this many rows of this many
    // cells.
    w.mapSize = static_cast<std::int32_t>(wholeNumber(*mapSize, k(key::kMapSize), kSmallestMapSize, kMaxMapSize));
    if (const Json* s = find(j, key::kSettings)) readSettings(*s, w);
    if (const Json* s = find(j, key::kSystemMessages)) readSystemMessages(*s, w);
    if (const Json* m = find(j, key::kMessages)) readNumberedTexts(*m, key::kMessages, w.messages, true);
    if (const Json* t = find(j, key::kReservedSystemTexts))
        readNumberedTexts(*t, key::kReservedSystemTexts, w.systemTexts, false);
    if (const Json* p = find(j, key::kParts)) readParts(*p, w);
    // Layers come last, and readLayers refuses a missing layers member.
    readLayers(parsed, w.mapSize, w);
}

}  // namespace

ImportOutcome importWorldJson(std::string_view text, World& w) {
    try {
        readWorld(parseWorldText(text), w);
        return {true, {}};
    } catch (const ImportProblem& problem) {
        // A refusal becomes "place: message", or the message alone when it has no place. Success
        // returns true with an empty message.
        return {false, problem.place.empty() ? problem.message : problem.place + ": " + problem.message};
    } catch (const std::exception& error) {  // nothing escapes: a JSON library error or no memory left
        return {false, error.what()};
    }
}

}  // namespace zeb::exchange
