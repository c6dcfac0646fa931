// The world as JSON: settings, texts, part records and the two layers.
#include <algorithm>
#include <string>

#include "exchange/jsonlayout.h"
#include "exchange/jsontext.h"
#include "exchange/partjson.h"
#include "exchange/slotvalues.h"
#include "exchange/worldjson.h"
#include "exchange/worldsections.h"
#include "settings/systemmessages.h"

namespace zeb::exchange {
namespace {

// Json member names are built from std::string, while the key constants are string_views.
std::string k(std::string_view name) { return std::string(name); }

// The file keeps header numbers in 16 bits and each reserved header value in one byte.
constexpr std::int32_t kReservedHeaderMask = 0xFF;

// Coordinates pass through fileValue, so a position is written as the 16 bits the file keeps, the
// range readPosition accepts back.
Json positionJson(const CellPosition& p) {
    Json j = Json::object();
    j["x"] = fileValue(p.x);
    j["y"] = fileValue(p.y);
    return j;
}

// Every setting is written, even empty texts and zero numbers. Reserved header values are masked
// to one byte, matching the 0 to 255 range that readSettings checks.
Json settingsJson(const World& w) {
    Json s = Json::object();
    s[k(key::kWorldName)] = jsonText(textOf(w.worldName));
    s[k(key::kMapPin)] = jsonText(textOf(w.mapPin));
    s[k(key::kGifImage)] = jsonText(textOf(w.gifImageName));
    s[k(key::kBmpImage)] = jsonText(textOf(w.bmpImageName));
    s[k(key::kPlayerStart)] = positionJson(w.playerStart);
    s[k(key::kGameOver)] = positionJson(w.gameOver);
    s[k(key::kInitialLife)] = fileValue(w.initialStatus.life);
    s[k(key::kInitialAttack)] = fileValue(w.initialStatus.attack);
    s[k(key::kInitialDefence)] = fileValue(w.initialStatus.defence);
    s[k(key::kInitialGold)] = fileValue(w.initialStatus.gold);
    s[k(key::kLifeLimit)] = fileValue(w.lifeLimit);
    Json reserved = Json::array();
    for (std::int32_t v : w.reservedHeader) reserved.push_back(v & kReservedHeaderMask);
    s[k(key::kReservedHeader)] = std::move(reserved);
    return s;
}

// Writes one member for each system message in the storage table, in that order, whether it is
// empty or not.
Json systemMessagesJson(const World& w) {
    Json j = Json::object();
    for (const SystemMessageStorage& s : systemMessageStorage()) {
        j[k(s.key)] = jsonText(textOf(systemMessageText(w, s)));
    }
    return j;
}

template <std::size_t N>
Json numberedTextsJson(const std::array<MessageText, N>& texts, bool messageTable) {
    // Keys are decimal entry numbers, the form entryNumber reads back. Empty texts are left out,
    // and so are entries that systemMessageAt marks as system messages: those are written in the
    // system messages section, and readNumberedTexts refuses them here.
    Json j = Json::object();
    for (std::size_t n = 0; n < N; ++n)
        if (!isEmpty(texts[n]) && !systemMessageAt(messageTable, static_cast<int>(n)))
            j[std::to_string(n)] = jsonText(textOf(texts[n]));
    return j;
}

Json partsJson(PartFamily family, const PartTable& table) {
    // Records that hold nothing are skipped, leaving gaps, so each record carries its own number.
    Json j = Json::array();
    for (int n = 0; n < kMaxParts; ++n)
        if (holdsAnything(table[static_cast<std::size_t>(n)]))
            j.push_back(partJson(family, n, table[static_cast<std::size_t>(n)]));
    return j;
}

// Each row goes out as soon as it is made, so the largest map never stands as two million Json values.
void writeLayer(LayoutWriter& writer, std::string_view name, const Layer& layer, int mapSize) {
    writer.openArray(name);
    // One row Json is made once and refilled for every y, with its cells written directly through
    // the underlying array.
    Json row = Json::array();
    auto& cells = row.get_ref<Json::array_t&>();
    cells.resize(static_cast<std::size_t>(mapSize));
    for (int y = 0; y < mapSize; ++y) {
        const LayerRow& source = layer[static_cast<std::size_t>(y)];
        for (int x = 0; x < mapSize; ++x)
            cells[static_cast<std::size_t>(x)] = static_cast<std::uint16_t>(source[static_cast<std::size_t>(x)]);
        writer.add(row);
    }
    writer.close();
}

}  // namespace

std::string exportWorldJson(const World& w) {
    // The clamp keeps the row loops inside a layer's arrays whatever w.mapSize holds. The clamped
    // value is also the size written, so the row count and the map size agree.
    const int mapSize = std::clamp(w.mapSize, 0, kMaxMapSize);
    std::string out;
    LayoutWriter writer(out);
    writer.openObject();
    writer.add(key::kFormat, k(kFormatName));
    writer.add(key::kFormatVersion, kFormatVersion);
    writer.add(key::kMapSize, mapSize);
    writer.add(key::kSettings, settingsJson(w));
    writer.add(key::kSystemMessages, systemMessagesJson(w));
    writer.add(key::kMessages, numberedTextsJson(w.messages, true));
    writer.add(key::kReservedSystemTexts, numberedTextsJson(w.systemTexts, false));
    writer.openObject(key::kParts);
    writer.add(key::kBackground, partsJson(PartFamily::Background, w.backgroundParts));
    writer.add(key::kObjects, partsJson(PartFamily::Object, w.objectParts));
    // Every open has a matching close: parts closes before layers opens, and the last close ends
    // the top-level object.
    writer.close();
    writer.openObject(key::kLayers);
    writeLayer(writer, key::kBackground, w.backgroundLayer, mapSize);
    writeLayer(writer, key::kObjects, w.objectLayer, mapSize);
    writer.close();
    writer.close();
    return out;
}

}  // namespace zeb::exchange
