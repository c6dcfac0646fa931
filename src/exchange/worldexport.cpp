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

using parts::PartFamily;

std::string k(std::string_view name) { return std::string(name); }

// The file keeps header numbers in 16 bits and each reserved header value in one byte.
constexpr std::int32_t kReservedHeaderMask = 0xFF;

Json positionJson(const CellPosition& p) {
    Json j = Json::object();
    j["x"] = fileValue(p.x);
    j["y"] = fileValue(p.y);
    return j;
}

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

Json systemMessagesJson(const World& w) {
    Json j = Json::object();
    for (const SystemMessageStorage& s : systemMessageStorage()) {
        j[k(s.key)] = jsonText(textOf(systemMessageText(w, s)));
    }
    return j;
}

template <std::size_t N>
Json numberedTextsJson(const std::array<MessageText, N>& texts, bool messageTable) {
    Json j = Json::object();
    for (std::size_t n = 0; n < N; ++n)
        if (!isEmpty(texts[n]) && !systemMessageAt(messageTable, static_cast<int>(n)))
            j[std::to_string(n)] = jsonText(textOf(texts[n]));
    return j;
}

Json partsJson(PartFamily family, const PartTable& table) {
    Json j = Json::array();
    for (int n = 0; n < kMaxParts; ++n)
        if (holdsAnything(table[static_cast<std::size_t>(n)]))
            j.push_back(partJson(family, n, table[static_cast<std::size_t>(n)]));
    return j;
}

Json layerJson(const Layer& layer, int mapSize) {
    Json rows = Json::array();
    rows.get_ref<Json::array_t&>().reserve(static_cast<std::size_t>(mapSize));
    for (int y = 0; y < mapSize; ++y) {
        Json row = Json::array();
        auto& cells = row.get_ref<Json::array_t&>();
        cells.reserve(static_cast<std::size_t>(mapSize));
        for (int x = 0; x < mapSize; ++x) cells.emplace_back(static_cast<std::uint16_t>(layer[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string exportWorldJson(const World& w) {
    const int mapSize = std::clamp(w.mapSize, 0, kMaxMapSize);
    Json j = Json::object();
    j[k(key::kFormat)] = k(kFormatName);
    j[k(key::kFormatVersion)] = kFormatVersion;
    j[k(key::kMapSize)] = mapSize;
    j[k(key::kSettings)] = settingsJson(w);
    j[k(key::kSystemMessages)] = systemMessagesJson(w);
    j[k(key::kMessages)] = numberedTextsJson(w.messages, true);
    j[k(key::kReservedSystemTexts)] = numberedTextsJson(w.systemTexts, false);
    Json partTables = Json::object();
    partTables[k(key::kBackground)] = partsJson(PartFamily::Background, w.backgroundParts);
    partTables[k(key::kObjects)] = partsJson(PartFamily::Object, w.objectParts);
    j[k(key::kParts)] = std::move(partTables);
    Json layers = Json::object();
    layers[k(key::kBackground)] = layerJson(w.backgroundLayer, mapSize);
    layers[k(key::kObjects)] = layerJson(w.objectLayer, mapSize);
    j[k(key::kLayers)] = std::move(layers);
    return layOut(j);
}

}  // namespace zeb::exchange
