// The names the world's JSON form gives its sections and settings, shared by export and import.
#pragma once
#include <string_view>

#include "document/mapdocument.h"
#include "settings/systemmessages.h"

namespace zeb::exchange::key {

inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kFormatVersion = "format_version";
inline constexpr std::string_view kMapSize = "map_size";
inline constexpr std::string_view kSettings = "settings";
inline constexpr std::string_view kSystemMessages = "system_messages";
inline constexpr std::string_view kMessages = "messages";
inline constexpr std::string_view kReservedSystemTexts = "reserved_system_texts";
inline constexpr std::string_view kParts = "parts";
inline constexpr std::string_view kLayers = "layers";
inline constexpr std::string_view kObjects = "objects";
inline constexpr std::string_view kBackground = "background";

inline constexpr std::string_view kWorldName = "world_name";
inline constexpr std::string_view kMapPin = "map_pin";
inline constexpr std::string_view kGifImage = "gif_image";
inline constexpr std::string_view kBmpImage = "bmp_image";
inline constexpr std::string_view kPlayerStart = "player_start";
inline constexpr std::string_view kGameOver = "game_over";
inline constexpr std::string_view kInitialLife = "initial_life";
inline constexpr std::string_view kInitialAttack = "initial_attack";
inline constexpr std::string_view kInitialDefence = "initial_defence";
inline constexpr std::string_view kInitialGold = "initial_gold";
inline constexpr std::string_view kLifeLimit = "life_limit";
inline constexpr std::string_view kReservedHeader = "reserved_header";

}  // namespace zeb::exchange::key

namespace zeb::exchange {

// The system message kept in this entry of the message table (or of the system text table), if one
// is: the JSON form names those in system_messages, not by number.
const SystemMessageStorage* systemMessageAt(bool inMessageTable, int entry);

template <class W>  // World or const World
auto& systemMessageText(W& world, const SystemMessageStorage& s) {
    return s.inMessageTable ? world.messages[static_cast<std::size_t>(s.entry)]
                            : world.systemTexts[static_cast<std::size_t>(s.entry)];
}

}  // namespace zeb::exchange
