// The map data file codec: the version-31 writer and the reader of every version.
#include "document/mapcodec.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Both layers as the bytes of a full-size map's file, the background's rows then the object's.
static_assert(sizeof(Layer) == 2 * static_cast<std::size_t>(kMaxMapSize) * kMaxMapSize, "rows lie end to end");
static_assert(offsetof(World, objectLayer) == offsetof(World, backgroundLayer) + sizeof(Layer),
              "the object layer follows the background layer");
std::span<unsigned char> layerBytes(World& w) {
    return {reinterpret_cast<unsigned char*>(&w.backgroundLayer), 2 * sizeof(Layer)};
}

// Whether any of the first `count` cells of either row is non-zero.
bool anyUsed(const LayerRow& a, const LayerRow& b, int count) {
    int used = 0;
    for (int x = 0; x < count; ++x) used |= a[x] | b[x];
    return used != 0;
}

// Largest row or column index of a non-zero cell of either layer within the square of `cells`; -1
// when it holds none. A row only needs searching right of the best index found so far.
int highestUsedIndex(const World& w, int cells) {
    int m = -1;
    for (int y = 0; y < cells; ++y) {
        const LayerRow& bg = w.backgroundLayer[y];
        const LayerRow& ob = w.objectLayer[y];
        int x = cells - 1;
        // Empty stretches at the right, eight cells of each layer at a time where SSE2 is there, else
        // four.
#if defined(__SSE2__)
        while (x - 7 > m) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&bg[x - 7]));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&ob[x - 7]));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), _mm_setzero_si128())) != 0xFFFF) break;
            x -= 8;
        }
#endif
        while (x - 3 > m) {
            std::uint64_t a, b;
            std::memcpy(&a, &bg[x - 3], 8);
            std::memcpy(&b, &ob[x - 3], 8);
            if ((a | b) != 0) break;
            x -= 4;
        }
        while (x > m && (bg[x] | ob[x]) == 0) --x;
        if (x > m) m = std::max(x, y);
        else if (y > m && anyUsed(bg, ob, m + 1)) m = y;
    }
    return m;
}

// Map sizes run 101, 151, ..., 1001: the smallest above the highest used index.
int mapSizeFor(int highest) {
    return std::max(101, (highest - 1) / 50 * 50 + 51);
}

// Records up to the last in use, searched below `reach`; at least record 0.
int recordCount(const PartTable& table, int reach) {
    for (int n = std::min(reach, kMaxParts) - 1; n >= 1; --n)
        if (table[n][slot::kNumber] != 0) return n + 1;
    return 1;
}

int messageCountOf(const World& w, int reach) {
    for (int n = std::min(reach, kMessageEntries) - 1; n >= 1; --n)
        if (w.messages[n][0] != '\0') return n + 1;
    return 1;
}

// Slots go out as their low 16 bits and come in as unsigned 16-bit numbers, eight at a time where
// SSE2 is there.
void narrowSlots(const std::int32_t* slots, std::size_t count, unsigned char* p) {
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= count; i += 8) {
        // Shifting the low half up and back with its sign keeps it exact through the signed pack.
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + i + 4));
        a = _mm_srai_epi32(_mm_slli_epi32(a, 16), 16);
        b = _mm_srai_epi32(_mm_slli_epi32(b, 16), 16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * i), _mm_packs_epi32(a, b));
    }
#endif
    for (; i < count; ++i) put16(p + 2 * i, slots[i]);
}

void widenSlots(const unsigned char* p, std::size_t count, std::int32_t* slots) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= count; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(slots + i), _mm_unpacklo_epi16(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(slots + i + 4), _mm_unpackhi_epi16(v, zero));
    }
#endif
    for (; i < count; ++i) slots[i] = get16(p + 2 * i);
}

unsigned char* writeRecords(unsigned char* p, const PartTable& table, int count) {
    for (int n = 0; n < count; ++n, p += 2 * kSlotCount) narrowSlots(table[n].data(), kSlotCount, p);
    return p;
}

// The first n cells of the first n rows, 16 bits each (little-endian, as in memory) or 8 bits in
// files before version 30.
const unsigned char* readLayer(const unsigned char* p, Layer& layer, int n, bool wideCells) {
    for (int y = 0; y < n; ++y) {
        if (wideCells) {
            std::memcpy(layer[y].data(), p, 2 * static_cast<std::size_t>(n));
            p += 2 * n;
        } else {
            for (int x = 0; x < n; ++x) layer[y][x] = *p++;
        }
    }
    return p;
}

// `count` records of `slots` unsigned 16-bit slots each; the slots a record of the file lacks are 0.
const unsigned char* readRecords(const unsigned char* p, PartTable& table, int count, int slots) {
    for (int r = 0; r < count; ++r, p += 2 * slots) {
        PartRecord& record = table[r];
        widenSlots(p, static_cast<std::size_t>(slots), record.data());
        std::fill(record.begin() + slots, record.end(), 0);
    }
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

// Records past the counts are empty and would stay so.
void convertOldSlots(World& w, int backgroundCount, int objectCount) {
    for (int n = 0; n < objectCount; ++n) {
        PartRecord& r = w.objectParts[n];
        convertOldRecord(r, r[slot::kKind] == kObjectJumpGate);
    }
    for (int n = 0; n < backgroundCount; ++n) {
        PartRecord& r = w.backgroundParts[n];
        convertOldRecord(r, r[slot::kKind] == kBackgroundJumpGate);
    }
}

ReadOutcome refuse(std::string problem) { return {false, 0, std::move(problem)}; }

}  // namespace

MapCodec::MapCodec()
    : file_(kCodecBufferBytes), image_(kCodecBufferBytes), scratch_(std::make_unique<World>()) {
    scratch_->reset();  // nothing to reach: scratchReach_ starts empty
}

void MapCodec::exchangeScratch(std::unique_ptr<World>& world) {
    std::swap(world, scratch_);
    scratchReach_ = kWholeWorld;
}

std::optional<std::size_t> MapCodec::write(World& w) { return write(w, kWholeWorld); }

std::optional<std::size_t> MapCodec::writeScratch() { return write(*scratch_, scratchReach_); }

std::optional<std::size_t> MapCodec::write(World& w, const Extent& reach) {
    const int n = mapSizeFor(highestUsedIndex(w, reach.cells));
    w.mapSize = n;
    w.messageCount = messageCountOf(w, reach.messages);
    const int bCount = recordCount(w.backgroundParts, reach.backgroundRecords);
    const int oCount = recordCount(w.objectParts, reach.objectRecords);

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

    // The checksum is summed as the image is laid out, each piece while it is at hand. Cells are
    // 16-bit little-endian in the file as in memory: full-size layers are encoded where they lie,
    // between the header and the records in the image buffer; smaller ones are copied in row by row.
    std::uint32_t sum = weightedSum({img + 2, kCurrentLayerOffset - 2}, 2);
    unsigned char* p = img + kCurrentLayerOffset;
    std::size_t offset = kCurrentLayerOffset;  // where p's bytes sit in the image
    const bool layersInPlace = n == kMaxMapSize;
    if (layersInPlace) {
        sum += weightedSum(layerBytes(w), offset);
        offset += 2 * sizeof(Layer);
    } else {
        for (const Layer* layer : {&w.backgroundLayer, &w.objectLayer})
            for (int y = 0; y < n; ++y) {
                const std::size_t bytes = 2 * static_cast<std::size_t>(n);
                sum += copyWeighted(p, (*layer)[y].data(), bytes, offset);
                p += bytes;
                offset += bytes;
            }
    }
    unsigned char* const records = p;
    for (auto [table, count] : {std::pair{&w.backgroundParts, bCount}, std::pair{&w.objectParts, oCount}}) {
        unsigned char* start = p;
        p = writeRecords(p, *table, count);
        sum += weightedSum({start, static_cast<std::size_t>(p - start)}, offset);
        offset += static_cast<std::size_t>(p - start);
    }
    put16(img, static_cast<std::int32_t>(sum & 0xFFFF));

    // The whole file stays below the buffer's size; a file that would reach it is refused.
    std::span<unsigned char> out(file_.data(), kCodecBufferBytes - 1);
    std::optional<std::size_t> encoded;
    if (layersInPlace) {
        const std::span<const unsigned char> pieces[] = {
            {img, kCurrentLayerOffset}, layerBytes(w), {records, static_cast<std::size_t>(p - records)}};
        encoded = encodeRuns(pieces, out);
    } else {
        encoded = encodeRuns({img, static_cast<std::size_t>(p - img)}, out);
    }
    if (!encoded) return std::nullopt;

    TextWriter texts{out, *encoded};
    writeFileText(texts, scramblePin(textOf(w.mapPin)));
    for (int m = 0; m < w.messageCount; ++m) writeStoredText(texts, w.messages[m]);
    writeStoredText(texts, w.worldName);
    writeFileText(texts, "");  // reserved
    writeStoredText(texts, w.bmpImageName);
    writeStoredText(texts, w.gifImageName);
    for (const auto& t : w.systemTexts) writeStoredText(texts, t);
    if (texts.overflow) return std::nullopt;
    return texts.position;
}

ReadOutcome MapCodec::read(std::size_t length, const World& current) {
    const std::span<const unsigned char> file(file_.data(), std::min(length, file_.size()));
    World& w = *scratch_;
    unsigned char* const img = image_.data();
    // The header first: the layers of a full-size map of the current form are decoded straight into
    // the scratch world, and what follows them lands after the header. The pieces add up to the
    // image buffer's size, so every file decodes or fails as it would in one piece.
    RunDecoder runs(file);
    std::size_t imageLength = runs.decodeInto({img, kCurrentLayerOffset});
    const bool layersInPlace = imageLength == kCurrentLayerOffset && !runs.ended() &&
                               static_cast<signed char>(img[2]) >= kFirstCurrentVersion &&
                               get16(img + 46) == kMaxMapSize;
    if (layersInPlace) {
        scratchReach_.cells = kMaxMapSize;  // the layers change now, whether or not the read succeeds
        imageLength += runs.decodeInto(layerBytes(w));
        imageLength += runs.decodeInto({img + kCurrentLayerOffset, image_.size() - kCurrentLayerOffset - 2 * sizeof(Layer)});
    } else {
        imageLength += runs.decodeInto({img + imageLength, image_.size() - imageLength});
    }
    if (!runs.ended()) return refuse("the compressed block has no end or does not fit the image buffer");
    if (imageLength < kOldLayerOffset) return refuse("the file ends inside its header");

    const int version = static_cast<signed char>(img[2]);
    const bool current30 = version >= kFirstCurrentVersion;
    int bCount, oCount, n, messageCount;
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

    // From here on the scratch world changes (a full-size map's layers already have): until the read
    // succeeds its content may reach as far as the old content's and the file's together.
    const Extent filled{n, bCount, oCount, messageCount};
    const Extent before = scratchReach_;
    scratchReach_ = {std::max(before.cells, n), std::max(before.backgroundRecords, bCount),
                     std::max(before.objectRecords, oCount), std::max(before.messages, messageCount)};
    clearOutside(w, filled);

    const unsigned char* p = img + layerOffset;
    if (!layersInPlace)
        for (Layer* layer : {&w.backgroundLayer, &w.objectLayer}) p = readLayer(p, *layer, n, current30);
    p = readRecords(p, w.backgroundParts, bCount, slots);
    p = readRecords(p, w.objectParts, oCount, slots);
    if (!current30) convertOldSlots(w, bCount, oCount);

    TextReader texts{file, runs.textStart()};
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
    scratchReach_ = filled;
    return {true, version, {}, bCount, oCount, storedPinSet};
}

// Clears what the scratch world may hold outside `kept` and what the old content reached beyond it;
// what lies inside `kept` the read overwrites.
void MapCodec::clearOutside(World& w, const Extent& kept) {
    const int n = kept.cells;
    const int old = scratchReach_.cells;  // at least n
    for (Layer* layer : {&w.backgroundLayer, &w.objectLayer}) {
        for (int y = 0; y < n && old > n; ++y)
            std::fill((*layer)[y].begin() + n, (*layer)[y].begin() + old, 0);
        for (int y = n; y < old; ++y) std::fill((*layer)[y].begin(), (*layer)[y].begin() + old, 0);
    }
    auto clearRecords = [](PartTable& table, int from, int to) {
        if (to > from) std::memset(&table[from], 0, sizeof(PartRecord) * static_cast<std::size_t>(to - from));
    };
    clearRecords(w.backgroundParts, kept.backgroundRecords, scratchReach_.backgroundRecords);
    clearRecords(w.objectParts, kept.objectRecords, scratchReach_.objectRecords);
    for (int m = kept.messages; m < scratchReach_.messages; ++m) w.messages[m][0] = '\0';
}

}  // namespace zeb
