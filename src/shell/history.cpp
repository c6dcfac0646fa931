// Finding what changed since the last snapshot point, and swapping it back and forth.
#include "shell/history.h"

#include <algorithm>
#include <cstring>

namespace zeb {

struct History::Step {
    // A run of `count` cells of one layer row; `values` holds the other side of the swap, cell
    // by cell or, when `paired`, as a value and how many cells in a row hold it, where that is
    // shorter: a whole world replaced keeps a row of one part as two numbers, not a thousand.
    struct Cells {
        std::uint8_t layer;  // 0 background, 1 object
        bool paired;
        std::uint16_t row;
        std::uint16_t first;
        std::uint16_t count;
        std::vector<std::int16_t> values;
    };
    // The other side of a record, without its trailing zero slots (a record not in use: none).
    struct Record {
        std::uint8_t table;  // 0 background, 1 object
        std::uint16_t index;
        std::vector<std::int32_t> slots;
    };
    struct Text {
        std::uint8_t table;  // 0 messages, 1 system texts
        std::uint16_t index;
        std::string value;
    };

    std::vector<Cells> cells;
    std::vector<Record> records;
    std::vector<Text> texts;
    std::optional<WorldSettings> settings;
    // Whether the step itself changed these two; a save recomputes them between steps, and a
    // step that did not change them leaves them as they are.
    bool mapSize = false;
    bool messageCount = false;
    std::optional<MapFileIdentity> file;
    // The states on either side: undone, the world is at `before`; done, at `after`.
    std::uint64_t before = 0;
    std::uint64_t after = 0;

    bool empty() const { return cells.empty() && records.empty() && texts.empty() && !settings && !file; }

    std::size_t bytes() const {
        std::size_t n = sizeof(Step) + cells.capacity() * sizeof(Cells) + records.capacity() * sizeof(Record) +
                        texts.capacity() * sizeof(Text);
        for (const Cells& c : cells) n += c.values.capacity() * sizeof(std::int16_t);
        for (const Record& r : records) n += r.slots.capacity() * sizeof(std::int32_t);
        for (const Text& t : texts) n += t.value.capacity();
        if (settings) n += sizeof(WorldSettings);
        if (file) n += sizeof(MapFileIdentity) + file->name.capacity() + file->folder.native().capacity();
        return n;
    }
};

namespace {

template <typename W>
auto& layerOf(W& w, int layer) { return layer == 0 ? w.backgroundLayer : w.objectLayer; }
template <typename W>
auto& tableOf(W& w, int table) { return table == 0 ? w.backgroundParts : w.objectParts; }
MessageText& textEntry(World& w, int table, int index) {
    return table == 0 ? w.messages[static_cast<std::size_t>(index)] : w.systemTexts[static_cast<std::size_t>(index)];
}

std::vector<std::int16_t> packCells(const std::int16_t* cells, int count, bool& paired) {
    int runs = 0;
    for (int i = 0; i < count; ++i)
        if (i == 0 || cells[i] != cells[i - 1]) ++runs;
    paired = 2 * runs < count;
    if (!paired) return std::vector<std::int16_t>(cells, cells + count);
    std::vector<std::int16_t> pairs;
    pairs.reserve(static_cast<std::size_t>(2 * runs));
    for (int i = 0; i < count;) {
        int end = i;
        while (end < count && cells[end] == cells[i]) ++end;
        pairs.push_back(cells[i]);
        pairs.push_back(static_cast<std::int16_t>(end - i));
        i = end;
    }
    return pairs;
}

void unpackCells(const History::Step::Cells& c, std::int16_t* to) {
    if (!c.paired) {
        std::copy(c.values.begin(), c.values.end(), to);
        return;
    }
    for (std::size_t k = 0; k + 1 < c.values.size(); k += 2) to = std::fill_n(to, c.values[k + 1], c.values[k]);
}

std::vector<std::int32_t> packRecord(const PartRecord& record) {
    std::size_t used = record.size();
    while (used > 0 && record[used - 1] == 0) --used;
    return std::vector<std::int32_t>(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(used));
}

PartRecord unpackRecord(const std::vector<std::int32_t>& slots) {
    PartRecord record{};
    std::copy(slots.begin(), slots.end(), record.begin());
    return record;
}

// Part records are compared in blocks first: a block that did not change costs one memcmp.
constexpr int kRecordBlock = 64;

// Layer rows too are compared in blocks first; only a block that changed is looked at row by row.
constexpr int kRowBlock = 32;

void findCells(std::vector<History::Step::Cells>& out, const Layer& now, Layer& base, int layer) {
    constexpr std::size_t rowBytes = sizeof(LayerRow);
    for (int y = 0; y < kMaxMapSize; ++y) {
        if (y % kRowBlock == 0) {
            const int rows = std::min(kRowBlock, kMaxMapSize - y);
            const auto at = static_cast<std::size_t>(y);
            if (std::memcmp(now[at].data(), base[at].data(), static_cast<std::size_t>(rows) * rowBytes) == 0) {
                y += rows - 1;
                continue;
            }
        }
        const std::int16_t* a = now[static_cast<std::size_t>(y)].data();
        std::int16_t* b = base[static_cast<std::size_t>(y)].data();
        if (std::memcmp(a, b, rowBytes) == 0) continue;
        int first = 0;
        while (a[first] == b[first]) ++first;
        int last = kMaxMapSize - 1;
        while (a[last] == b[last]) --last;
        const int count = last - first + 1;
        bool paired = false;
        std::vector<std::int16_t> values = packCells(b + first, count, paired);
        out.push_back({static_cast<std::uint8_t>(layer), paired, static_cast<std::uint16_t>(y),
                       static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(count), std::move(values)});
        std::copy(a + first, a + last + 1, b + first);
    }
}

void findRecords(std::vector<History::Step::Record>& out, const PartTable& now, PartTable& base, int table) {
    for (int start = 0; start < kMaxParts; start += kRecordBlock) {
        const int count = std::min(kRecordBlock, kMaxParts - start);
        const auto at = static_cast<std::size_t>(start);
        if (std::memcmp(&now[at], &base[at], static_cast<std::size_t>(count) * sizeof(PartRecord)) == 0) continue;
        for (std::size_t i = at; i < at + static_cast<std::size_t>(count); ++i) {
            if (now[i] == base[i]) continue;
            out.push_back({static_cast<std::uint8_t>(table), static_cast<std::uint16_t>(i), packRecord(base[i])});
            base[i] = now[i];
        }
    }
}

template <std::size_t Count>
void findTexts(std::vector<History::Step::Text>& out, const std::array<MessageText, Count>& now,
               std::array<MessageText, Count>& base, int table) {
    for (std::size_t i = 0; i < Count; ++i) {
        // Only the text up to its NUL counts; what lies beyond is left over from longer texts.
        if (std::strncmp(now[i].data(), base[i].data(), kMessageBytes) == 0) continue;
        out.push_back({static_cast<std::uint8_t>(table), static_cast<std::uint16_t>(i), std::string(textOf(base[i]))});
        setText(base[i], textOf(now[i]));
    }
}

}  // namespace

History::History() : base_(std::make_unique<World>()) { base_->reset(); }
History::~History() = default;

void History::reset(const MapSession& session) {
    *base_ = *session.doc.world;
    baseBackgroundCapacity_ = session.doc.backgroundCapacity;
    baseObjectCapacity_ = session.doc.objectCapacity;
    undo_.clear();
    redo_.clear();
    stepBytes_ = 0;
    position_ = savedPosition_ = ++lastPosition_;
}

void History::adoptRecomputed(const MapSession& session) {
    const World& now = *session.doc.world;
    // The values belong to the state at the last point: the step that led there takes the old
    // ones back with the rest of what it undoes, so that an undone cell beyond a smaller map's edge
    // comes back with the map size that shows it.
    if (!undo_.empty() && undo_.back()->after == position_) {
        Step& last = *undo_.back();
        stepBytes_ -= last.bytes();
        if (!last.settings) last.settings = WorldSettings::of(*base_, baseBackgroundCapacity_, baseObjectCapacity_);
        if (!last.mapSize && base_->mapSize != now.mapSize) {
            last.settings->mapSize = base_->mapSize;
            last.mapSize = true;
        }
        if (!last.messageCount && base_->messageCount != now.messageCount) {
            last.settings->messageCount = base_->messageCount;
            last.messageCount = true;
        }
        stepBytes_ += last.bytes();
    }
    base_->mapSize = now.mapSize;
    base_->messageCount = now.messageCount;
}

void History::markSaved(const MapSession& session) {
    checkpoint(session);
    savedPosition_ = position_;
}

std::unique_ptr<History::Step> History::changesSince(const MapSession& session) {
    const World& now = *session.doc.world;
    auto step = std::make_unique<Step>();
    for (int layer = 0; layer < 2; ++layer)
        findCells(step->cells, layerOf(now, layer), layerOf(*base_, layer), layer);
    for (int table = 0; table < 2; ++table)
        findRecords(step->records, tableOf(now, table), tableOf(*base_, table), table);
    findTexts(step->texts, now.messages, base_->messages, 0);
    findTexts(step->texts, now.systemTexts, base_->systemTexts, 1);

    const WorldSettings before = WorldSettings::of(*base_, baseBackgroundCapacity_, baseObjectCapacity_);
    const WorldSettings after = WorldSettings::of(session.doc);
    if (!(before == after)) {
        step->settings = before;
        step->mapSize = before.mapSize != after.mapSize;
        step->messageCount = before.messageCount != after.messageCount;
        after.applyTo(*base_, baseBackgroundCapacity_, baseObjectCapacity_);
    }
    if (step->empty()) return nullptr;
    return step;
}

void History::push(std::unique_ptr<Step> step) {
    for (const auto& s : redo_) stepBytes_ -= s->bytes();
    redo_.clear();
    step->before = position_;
    step->after = position_ = ++lastPosition_;
    stepBytes_ += step->bytes();
    undo_.push_back(std::move(step));
    while (undo_.size() > kMaxSteps || (stepBytes_ > kMaxStepBytes && undo_.size() > 1)) {
        stepBytes_ -= undo_.front()->bytes();
        undo_.pop_front();
    }
}

bool History::checkpoint(const MapSession& session) {
    auto step = changesSince(session);
    if (!step) return false;
    push(std::move(step));
    return true;
}

bool History::checkpointReplacing(const MapSession& session, const MapFileIdentity& fileBefore) {
    auto step = changesSince(session);
    if (!(fileBefore == MapFileIdentity::of(session))) {
        if (!step) step = std::make_unique<Step>();
        step->file = fileBefore;
    }
    if (!step) return false;
    push(std::move(step));
    return true;
}

StepEffect History::apply(Step& step, MapSession& session) {
    World& w = *session.doc.world;
    StepEffect effect;
    for (Step::Cells& c : step.cells) {
        std::int16_t* row = layerOf(w, c.layer)[c.row].data() + c.first;
        LayerRow then;
        unpackCells(c, then.data());
        c.values = packCells(row, c.count, c.paired);
        std::copy_n(then.data(), c.count, row);
        std::copy_n(then.data(), c.count, layerOf(*base_, c.layer)[c.row].data() + c.first);
        effect.cells = true;
    }
    for (Step::Record& r : step.records) {
        PartRecord& record = tableOf(w, r.table)[r.index];
        const PartRecord then = unpackRecord(r.slots);
        r.slots = packRecord(record);
        record = then;
        tableOf(*base_, r.table)[r.index] = then;
        effect.records = true;
    }
    for (Step::Text& t : step.texts) {
        MessageText& entry = textEntry(w, t.table, t.index);
        std::string now(textOf(entry));
        setText(entry, t.value);
        setText(textEntry(*base_, t.table, t.index), t.value);
        t.value = std::move(now);
        t.value.shrink_to_fit();  // a move into a longer text keeps that text's storage
        effect.texts = true;
    }
    if (step.settings) {
        const WorldSettings now = WorldSettings::of(session.doc);
        if (!step.mapSize) step.settings->mapSize = now.mapSize;
        if (!step.messageCount) step.settings->messageCount = now.messageCount;
        step.settings->applyTo(session.doc);
        const WorldSettings& then = *step.settings;
        effect.settings = true;
        effect.pictureNames = textOf(now.gifImageName) != textOf(then.gifImageName) ||
                              textOf(now.bmpImageName) != textOf(then.bmpImageName);
        effect.mapSize = now.mapSize != then.mapSize;
        effect.capacities = now.backgroundCapacity != then.backgroundCapacity || now.objectCapacity != then.objectCapacity;
        then.applyTo(*base_, baseBackgroundCapacity_, baseObjectCapacity_);
        step.settings = now;
    }
    if (step.file) {
        MapFileIdentity now = MapFileIdentity::of(session);
        step.file->applyTo(session);
        step.file = std::move(now);
        effect.file = true;
    }
    return effect;
}

std::optional<StepEffect> History::undo(MapSession& session) {
    checkpoint(session);
    if (undo_.empty()) return std::nullopt;
    std::unique_ptr<Step> step = std::move(undo_.back());
    undo_.pop_back();
    stepBytes_ -= step->bytes();
    StepEffect effect = apply(*step, session);
    stepBytes_ += step->bytes();
    position_ = step->before;
    redo_.push_back(std::move(step));
    return effect;
}

std::optional<StepEffect> History::redo(MapSession& session) {
    checkpoint(session);  // a change since the last point is a new edit: nothing is left to redo
    if (redo_.empty()) return std::nullopt;
    std::unique_ptr<Step> step = std::move(redo_.back());
    redo_.pop_back();
    stepBytes_ -= step->bytes();
    StepEffect effect = apply(*step, session);
    stepBytes_ += step->bytes();
    position_ = step->after;
    undo_.push_back(std::move(step));
    return effect;
}

}  // namespace zeb
