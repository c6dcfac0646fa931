// The fixed capacities of the world and of its map data file.
#pragma once
#include <cstddef>
#include <cstdint>

namespace zeb {

inline constexpr int kMaxMapSize = 1001;          // edge of the largest square map, in cells
inline constexpr int kStartMapSize = 501;         // map size before anything is loaded
inline constexpr int kViewCells = 11;             // the map view shows 11 x 11 cells
inline constexpr int kMaxParts = 4000;            // records in each part table
inline constexpr int kSlotCount = 60;             // slots of one part record
inline constexpr int kOldSlotCount = 40;          // slots per record in files before version 30
inline constexpr int kMinCapacity = 200;          // part capacity never offered below this
inline constexpr int kCapacityStep = 50;          // capacities and map sizes grow in steps of 50
inline constexpr int kMessageEntries = 5000;      // entries of the message table
inline constexpr int kOldMessageEntries = 400;    // messages held by files before version 30
inline constexpr int kSystemTextEntries = 20;     // entries of the system text table
inline constexpr std::size_t kMessageBytes = 1510;  // one message or system text, NUL included
inline constexpr std::size_t kNameBytes = 100;      // world name, map PIN, image file names
inline constexpr std::size_t kFileNameBytes = 252;  // the current map file name
inline constexpr std::size_t kPinEntryBytes = 30;   // what the PIN prompt keeps of an entry
inline constexpr std::size_t kStoredMessageBytes = 1499;  // storeMessage keeps at most this much
inline constexpr std::size_t kCodecBufferBytes = 6144000; // a map data file stays below this
inline constexpr int kReservedHeaderValues = 12;
inline constexpr int kFileVersion = 31;           // the version the writer stores

}  // namespace zeb
