// The map data file codec: the version-31 writer and the reader of every version.
#include "document/mapcodec.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "document/checksum.h"
#include "document/decimal.h"
#include "document/filetext.h"
#include "document/pinscramble.h"
#include "document/runlength.h"

namespace zeb {
namespace {

static_assert(std::endian::native == std::endian::little, "layer rows are copied as the file stores them");

constexpr std::size_t kCurrentLayerOffset = 90;
constexpr std::size_t kOldLayerOffset = 100;
constexpr int kFirstCurrentVersion = 30;   // 16-bit cells, 60-slot records, stored map size
constexpr int kFirstScrambledPin = 29;
constexpr int kFirstLayerAt90 = 29;
constexpr int kFirstMapSize101 = 28;
constexpr int kOldSmallMapSize = 71;
constexpr int kOldMapSize = 101;
constexpr int kMinFileMapSize = kViewCells;  // a map narrower than the view cannot be shown

// Old files keep relative offsets as 160 + d and the P marker as 250.
constexpr int kOldPMarker = 250;
constexpr int kPMarker = 9000;
constexpr int kOldToCurrentOffset = 9840;  // 160 + d becomes 10000 + d
constexpr int kObjectJumpGate = 18;
constexpr int kBackgroundJumpGate = 2;
constexpr int kJumpX = 16;
constexpr int kJumpY = 17;

void put16(unsigned char* p, std::int32_t v) {
    p[0] = static_cast<unsigned char>(v & 0xFF);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

std::int32_t get16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// Largest row or column index of a non-zero cell of either layer; -1 when both are empty.
int highestUsedIndex(const World& w) {
    int m = -1;
    for (int y = 0; y < kMaxMapSize; ++y) {
        const auto& bg = w.backgroundLayer[y];
        const auto& ob = w.objectLayer[y];
        for (int x = kMaxMapSize - 1; x >= 0; --x) {
            if (bg[x] != 0 || ob[x] != 0) {
                m = std::max({m, x, y});
                break;
            }
        }
    }
    return m;
}

// Map sizes run 101, 151, ..., 1001: the smallest above the highest used index.
int mapSizeFor(int highest) {
    return std::max(101, (highest - 1) / 50 * 50 + 51);
}

int recordCount(const PartTable& table) {
    for (int n = kMaxParts - 1; n >= 1; --n)
        if (table[n][slot::kNumber] != 0) return n + 1;
    return 1;
}

int messageCountOf(const World& w) {
    for (int n = kMessageEntries - 1; n >= 1; --n)
        if (w.messages[n][0] != '\0') return n + 1;
    return 1;
}

unsigned char* writeRecords(unsigned char* p, const PartTable& table, int count) {
    for (int n = 0; n < count; ++n)
        for (int s = 0; s < kSlotCount; ++s, p += 2) put16(p, table[n][s]);
    return p;
}

// conv() of the old appearing-parts coordinates.
int convertOldCoordinate(int x) {
    if (x == kOldPMarker) return kPMarker;
    if (x > 100) return x + kOldToCurrentOffset;
    return x;
}

void convertOldRecord(PartRecord& r, bool isJumpGate) {
    // Widen two slots per entry to four, highest entry first so the work can be done in place.
    for (int u = 9; u >= 0; --u) {
        int a = r[20 + 2 * u];
        int c = r[21 + 2 * u];
        r[20 + 4 * u] = a % 256;
        r[21 + 4 * u] = convertOldCoordinate(c % 256);
        r[22 + 4 * u] = convertOldCoordinate(c / 256);
        r[23 + 4 * u] = a / 256;
    }
    if (isJumpGate) {
        for (int s : {kJumpX, kJumpY})
            if (r[s] > 100) r[s] += kOldToCurrentOffset;
    }
}

void convertOldSlots(World& w) {
    for (auto& r : w.objectParts) convertOldRecord(r, r[slot::kKind] == kObjectJumpGate);
    for (auto& r : w.backgroundParts) convertOldRecord(r, r[slot::kKind] == kBackgroundJumpGate);
}

ReadOutcome refuse(std::string problem) { return {false, 0, std::move(problem)}; }

}  // namespace

MapCodec::MapCodec()
    : file_(kCodecBufferBytes), image_(kCodecBufferBytes), scratch_(std::make_unique<World>()) {
    scratch_->reset();
}

std::optional<std::size_t> MapCodec::write(World& w) {
    const int n = mapSizeFor(highestUsedIndex(w));
    w.mapSize = n;
    w.messageCount = messageCountOf(w);
    const int bCount = recordCount(w.backgroundParts);
    const int oCount = recordCount(w.objectParts);

    unsigned char* img = image_.data();
    std::memset(img, 0, kOldLayerOffset);
    img[2] = kFileVersion;
    put16(img + 10, w.initialStatus.life);
    put16(img + 12, w.initialStatus.attack);
    put16(img + 14, w.initialStatus.defence);
    put16(img + 16, w.initialStatus.gold);
    for (int k = 0; k < kReservedHeaderValues; ++k) img[20 + k] = static_cast<unsigned char>(w.reservedHeader[k] & 0xFF);
    put16(img + 32, w.lifeLimit);
    put16(img + 34, bCount);
    put16(img + 36, oCount);
    put16(img + 38, w.playerStart.x);
    put16(img + 40, w.playerStart.y);
    put16(img + 42, w.gameOver.x);
    put16(img + 44, w.gameOver.y);
    put16(img + 46, n);
    put16(img + 48, w.messageCount);

    // Cells are 16-bit little-endian in the file as in memory: each row goes out in one copy.
    unsigned char* p = img + kCurrentLayerOffset;
    for (const Layer* layer : {&w.backgroundLayer, &w.objectLayer})
        for (int y = 0; y < n; ++y, p += 2 * n) std::memcpy(p, (*layer)[y].data(), 2 * static_cast<std::size_t>(n));
    p = writeRecords(p, w.backgroundParts, bCount);
    p = writeRecords(p, w.objectParts, oCount);
    const std::size_t length = static_cast<std::size_t>(p - img);
    put16(img, imageChecksum({img, length}));

    // The whole file stays below the buffer's size; a file that would reach it is refused.
    std::span<unsigned char> out(file_.data(), kCodecBufferBytes - 1);
    auto encoded = encodeRuns({img, length}, out);
    if (!encoded) return std::nullopt;

    TextWriter texts{out, *encoded};
    writeFileText(texts, scramblePin(textOf(w.mapPin)));
    for (int m = 0; m < w.messageCount; ++m) writeFileText(texts, textOf(w.messages[m]));
    writeFileText(texts, textOf(w.worldName));
    writeFileText(texts, "");  // reserved
    writeFileText(texts, textOf(w.bmpImageName));
    writeFileText(texts, textOf(w.gifImageName));
    for (const auto& t : w.systemTexts) writeFileText(texts, textOf(t));
    if (texts.overflow) return std::nullopt;
    return texts.position;
}

ReadOutcome MapCodec::read(std::size_t length, const World& current) {
    const std::span<const unsigned char> file(file_.data(), std::min(length, file_.size()));
    auto runs = decodeRuns(file, {image_.data(), image_.size()});
    if (!runs) return refuse("the compressed block has no end or does not fit the image buffer");
    const unsigned char* img = image_.data();
    const std::size_t imageLength = runs->imageLength;
    if (imageLength < kOldLayerOffset) return refuse("the file ends inside its header");

    const int version = static_cast<signed char>(img[2]);
    const bool current30 = version >= kFirstCurrentVersion;
    int bCount, oCount, n, messageCount;
    World& w = *scratch_;
    if (current30) {
        bCount = get16(img + 34);
        oCount = get16(img + 36);
        n = get16(img + 46);
        messageCount = get16(img + 48);
        w.playerStart = {get16(img + 38), get16(img + 40)};
        w.gameOver = {get16(img + 42), get16(img + 44)};
    } else {
        bCount = img[3];
        oCount = img[4];
        n = version >= kFirstMapSize101 ? kOldMapSize : kOldSmallMapSize;
        messageCount = kOldMessageEntries;
        w.playerStart = {img[5], img[6]};
        w.gameOver = {img[18], img[19]};
    }
    if (n > kMaxMapSize || n < kMinFileMapSize) return refuse("map size " + std::to_string(n) + " is outside 11-1001");
    if (bCount > kMaxParts || oCount > kMaxParts) return refuse("more than 4000 part records");
    if (messageCount > kMessageEntries) return refuse("more than 5000 messages");

    const std::size_t layerOffset = version >= kFirstLayerAt90 ? kCurrentLayerOffset : kOldLayerOffset;
    const std::size_t cellBytes = current30 ? 2 : 1;
    const int slots = current30 ? kSlotCount : kOldSlotCount;
    const std::size_t cells = static_cast<std::size_t>(n) * n;
    const std::size_t needed = layerOffset + 2 * cells * cellBytes + static_cast<std::size_t>(bCount + oCount) * slots * 2;
    if (imageLength < needed) return refuse("the file ends before its layers and part records");

    w.initialStatus = {get16(img + 10), get16(img + 12), get16(img + 14), get16(img + 16)};
    for (int k = 0; k < kReservedHeaderValues; ++k) w.reservedHeader[k] = img[20 + k];
    w.lifeLimit = get16(img + 32);
    w.mapSize = n;
    w.messageCount = messageCount;

    w.clearLayers();
    const unsigned char* p = img + layerOffset;
    for (Layer* layer : {&w.backgroundLayer, &w.objectLayer})
        for (int y = 0; y < n; ++y) {
            if (current30) {
                std::memcpy((*layer)[y].data(), p, 2 * static_cast<std::size_t>(n));
                p += 2 * n;
            } else {
                for (int x = 0; x < n; ++x) (*layer)[y][x] = *p++;
            }
        }
    w.clearPartTables();
    for (PartTable* table : {&w.backgroundParts, &w.objectParts}) {
        int count = table == &w.backgroundParts ? bCount : oCount;
        for (int r = 0; r < count; ++r)
            for (int s = 0; s < slots; ++s, p += 2) (*table)[r][s] = get16(p);
    }
    if (!current30) convertOldSlots(w);

    w.clearMessages();
    TextReader texts{file, runs->textStart};
    bool ok = true;
    auto readText = [&](auto& buffer) { ok = ok && readFileText(texts, {buffer.data(), buffer.size()}); };
    if (current30) {
        MessageText reserved;
        readText(w.mapPin);
        for (int m = 0; m < messageCount; ++m) readText(w.messages[m]);
        readText(w.worldName);
        readText(reserved);
        readText(w.bmpImageName);
        readText(w.gifImageName);
        for (auto& t : w.systemTexts) readText(t);
    } else {
        for (int m = 0; m < messageCount; ++m) readText(w.messages[m]);
        readText(w.worldName);
        readText(w.mapPin);
        readText(w.bmpImageName);
        readText(w.gifImageName);
        w.systemTexts = current.systemTexts;  // not in files of these versions
    }
    if (!ok) return refuse("the file ends before its texts");
    const bool storedPinSet = leadingInteger64(textOf(w.mapPin)) != 0;
    if (version >= kFirstScrambledPin && storedPinSet) setText(w.mapPin, unscramblePin(textOf(w.mapPin)));
    return {true, version, {}, bCount, oCount, storedPinSet};
}

}  // namespace zeb
