// Part records and their JSON form, slot by slot as the record's layout says.
#include "exchange/partjson.h"

#include <algorithm>
#include <optional>

#include "exchange/importproblem.h"
#include "exchange/recordlayout.h"
#include "exchange/slotvalues.h"

namespace zeb::exchange {
namespace {

// These are the layer flags of an appearing-parts entry: 0 puts the part on the object layer and 1
// on the background layer. Only these two get names in the JSON form.
constexpr int kLayerObject = 0;
constexpr int kLayerBackground = 1;

Json chipJson(std::int32_t x, std::int32_t y) {
    Json chip = Json::object();
    chip["x"] = fileValue(x);
    chip["y"] = fileValue(y);
    return chip;
}

// Names only the two flags above. Any other value is written as its number, so reading it back
// through layerValue stores the same flag.
Json layerJson(std::int32_t flag) {
    if (flag == kLayerObject) return "object";
    if (flag == kLayerBackground) return "background";
    return flag;  // any other non-zero flag also means background; the file keeps which
}

// A name must match exactly, so "Object" is refused. A number takes the plain slot range of 0 to
// 65535, which is how the numbers layerJson writes come back.
std::int32_t layerValue(const Json& value, const std::string& place) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "object") return kLayerObject;
        if (text == "background") return kLayerBackground;
        refuse(place, "unknown layer " + shown(value) + " (object, background, or a number)");
    }
    return slotValue(value, place);
}

// Used only inside refusal messages, e.g. "not a field of a part of kind 42" when the tables know
// no kind 42.
std::string kindName(PartFamily family, int kind) {
    if (const parts::KindInfo* info = parts::findKind(family, kind)) return std::string(info->key);
    return "part of kind " + std::to_string(kind);
}

// Looks the name up among the family's kinds and returns its code. Numbers are not checked against
// the kind tables, so a kind that partJson wrote by number because it has no name is read back
// unchanged.
int kindValue(PartFamily family, const Json& value, const std::string& place) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        for (const parts::KindInfo& info : parts::kinds(family))
            if (info.key == text) return info.code;
        refuse(place, "unknown kind " + shown(value));
    }
    return slotValue(value, place);  // a code no kind has is kept by number
}

// X goes to xSlot and Y to xSlot + 1, the same pairing chipJson writes. A coordinate that is left
// out keeps what the record already holds, which in readPart is 0.
void readChip(const Json& value, const std::string& place, PartRecord& record, int xSlot) {
    requireObject(value, place);
    refuseUnknownKeys(value, place, [](const std::string& key) { return key == "x" || key == "y"; });
    if (value.contains("x")) record[static_cast<std::size_t>(xSlot)] = slotValue(value["x"], member(place, "x"));
    if (value.contains("y")) record[static_cast<std::size_t>(xSlot + 1)] = slotValue(value["y"], member(place, "y"));
}

// The kind's field table decides which keys are allowed, and a refusal lists every field name the
// kind has. Fields that are left out stay 0.
void readFields(const RecordLayout& layout, const std::string& kind, const Json& value, const std::string& place,
                PartRecord& record) {
    requireObject(value, place);
    for (const auto& [key, field] : value.items()) {
        auto row = std::find_if(layout.fields.begin(), layout.fields.end(),
                                [&wanted = key](const parts::FieldRow& r) { return r.key == wanted; });
        if (row == layout.fields.end()) {
            std::string names;
            for (const parts::FieldRow& r : layout.fields) names += (names.empty() ? "" : ", ") + std::string(r.key);
            refuse(member(place, key), "not a field of a " + kind + (names.empty() ? " (it has none)" : " (" + names + ")"));
        }
        // Each field is converted by its row's form, so a list field accepts its names and a
        // coordinate field accepts "+5".
        record[static_cast<std::size_t>(row->slot)] = fieldValue(*row, field, member(place, key));
    }
}

// `given` has one flag per entry of this group only, so the same entry number may appear once
// under each of a record's group names.
void readAppearing(const AppearingGroup& group, const Json& value, const std::string& place, PartRecord& record) {
    requireArray(value, place);
    std::vector<bool> given(static_cast<std::size_t>(group.entries), false);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        const std::string at = element(place, i);
        requireObject(entry, at);
        refuseUnknownKeys(entry, at, [](const std::string& key) {
            return key == "entry" || key == "part" || key == "x" || key == "y" || key == "layer";
        });
        for (const char* key : {"entry", "part", "x", "y"})
            if (!entry.contains(key)) refuse(member(at, key), "missing");
        // The range check keeps e between 0 and entries - 1 before e indexes `given` and picks a
        // slot.
        const int e = static_cast<int>(wholeNumber(entry["entry"], member(at, "entry"), 0, group.entries - 1));
        if (given[static_cast<std::size_t>(e)]) refuse(member(at, "entry"), "entry " + std::to_string(e) + " is given twice");
        given[static_cast<std::size_t>(e)] = true;
        // A group's entries follow on from its firstEntry, four slots each. Entry 2 of a group
        // starting at entry 5 begins at slot::kAppearing + 4 * 7, which is slot::kAppearing + 28.
        const std::size_t base = static_cast<std::size_t>(slot::kAppearing + kSlotsPerEntry * (group.firstEntry + e));
        record[base] = slotValue(entry["part"], member(at, "part"));
        record[base + 1] = appearingCoordinateValue(entry["x"], member(at, "x"));
        record[base + 2] = appearingCoordinateValue(entry["y"], member(at, "y"));
        // Without a layer member the flag stays 0, the object layer.
        if (entry.contains("layer")) record[base + 3] = layerValue(entry["layer"], member(at, "layer"));
    }
}

// A slot number as a key: decimal, without leading zeros.
std::optional<int> slotKey(const std::string& key) {
    // Accepts at most two digits with no leading zero, so "7" passes but "07" does not. The bound
    // check below refuses any number at or above kSlotCount.
    if (key.empty() || key.size() > 2 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    int s = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        s = s * 10 + (c - '0');
    }
    if (s >= kSlotCount) return std::nullopt;
    return s;
}

// Only slots the layout marks Unused may be given here. A slot with a named meaning therefore has
// one spelling, and the JSON cannot set it twice under two names.
void readUnusedSlots(const RecordLayout& layout, const std::string& kind, const Json& value, const std::string& place,
                     PartRecord& record) {
    requireObject(value, place);
    for (const auto& [key, slotJson] : value.items()) {
        auto s = slotKey(key);
        if (!s) refuse(member(place, key), "not a slot number (0 to 59)");
        if (layout.use[static_cast<std::size_t>(*s)] != SlotUse::Unused)
            refuse(member(place, key), "a " + kind + " uses slot " + key + "; give it under its own name");
        record[static_cast<std::size_t>(*s)] = slotValue(slotJson, member(place, key));
    }
}

}  // namespace

// Compares only the 16 bits the file keeps, so a record whose slots differ from 0 only above bit
// 15 counts as empty and partsJson leaves it out.
bool holdsAnything(const PartRecord& record) {
    return std::any_of(record.begin(), record.end(), [](std::int32_t v) { return fileValue(v) != 0; });
}

// The kind slot picks the layout, so the fields, appearing groups and unused slots written all
// follow the record's own kind. number is the record's row in its table. own_number is written
// only when slot kNumber differs from it, and message only when it is non-zero.
Json partJson(PartFamily family, int number, const PartRecord& r) {
    auto value = [&r](int s) { return fileValue(r[static_cast<std::size_t>(s)]); };
    const int kind = value(slot::kKind);
    const RecordLayout layout = recordLayout(family, kind);

    Json j = Json::object();
    j["number"] = number;
    if (value(slot::kNumber) != number) j["own_number"] = value(slot::kNumber);
    if (const parts::KindInfo* info = parts::findKind(family, kind)) j["kind"] = std::string(info->key);
    else j["kind"] = kind;
    if (value(slot::kMessage) != 0) j["message"] = value(slot::kMessage);
    j["chip"] = chipJson(r[slot::kChipX], r[slot::kChipY]);
    // Only object parts have a second chip. For a background part those slots count as unused and
    // go under unused_slots when they are non-zero.
    if (family == PartFamily::Object)
        j["second_chip"] = chipJson(r[parts::partSlot::kSecondChipX], r[parts::partSlot::kSecondChipY]);
    if (!layout.fields.empty()) {
        Json fields = Json::object();
        for (const parts::FieldRow& row : layout.fields)
            fields[std::string(row.key)] = fieldJson(row, r[static_cast<std::size_t>(row.slot)]);
        j["fields"] = std::move(fields);
    }
    for (const AppearingGroup& group : layout.appearing) {
        Json entries = Json::array();
        for (int e = 0; e < group.entries; ++e) {
            const int base = slot::kAppearing + kSlotsPerEntry * (group.firstEntry + e);
            // An entry whose number, X and Y are 0 is empty, but its layer flag is kept all the same.
            if (value(base) == 0 && value(base + 1) == 0 && value(base + 2) == 0 && value(base + 3) == 0) continue;
            Json entry = Json::object();
            entry["entry"] = e;
            entry["part"] = value(base);
            entry["x"] = appearingCoordinateJson(value(base + 1));
            entry["y"] = appearingCoordinateJson(value(base + 2));
            entry["layer"] = layerJson(value(base + 3));
            entries.push_back(std::move(entry));
        }
        // A group with no non-empty entries is still written, as an empty array.
        j[std::string(group.key)] = std::move(entries);
    }
    // Slots are keyed by their decimal number, the form slotKey accepts on reading. Zero slots are
    // left out because readPart starts from an all-zero record.
    Json unused = Json::object();
    for (int s = 0; s < kSlotCount; ++s)
        if (layout.use[static_cast<std::size_t>(s)] == SlotUse::Unused && value(s) != 0) unused[std::to_string(s)] = value(s);
    if (!unused.empty()) j["unused_slots"] = std::move(unused);
    return j;
}

// Number and kind are read before the other members, whatever their order in the text, because the
// kind chooses the layout that decides which other keys are allowed. The record starts all zero,
// so anything left out is stored as 0, and own_number starts equal to number.
void readPart(PartFamily family, const Json& value, const std::string& place, PartTable& table,
              std::vector<bool>& given) {
    requireObject(value, place);
    for (const char* key : {"number", "kind"})
        if (!value.contains(key)) refuse(member(place, key), "missing");
    // The range of 0 to kMaxParts - 1 keeps the index into `given` and `table` in bounds.
    const int number = static_cast<int>(wholeNumber(value["number"], member(place, "number"), 0, kMaxParts - 1));
    if (given[static_cast<std::size_t>(number)])
        refuse(member(place, "number"), "part " + std::to_string(number) + " is given twice");
    given[static_cast<std::size_t>(number)] = true;
    const int kind = kindValue(family, value["kind"], member(place, "kind"));
    const RecordLayout layout = recordLayout(family, kind);
    const std::string kindText = kindName(family, kind);

    PartRecord record{};
    record[slot::kKind] = kind;
    record[slot::kNumber] = number;
    // Members are handled in the order written. A key such as second_chip on a background part
    // matches no branch and falls through to the appearing-group search, where it is refused.
    for (const auto& [key, item] : value.items()) {
        const std::string at = member(place, key);
        if (key == "number" || key == "kind") continue;
        if (key == "own_number") record[slot::kNumber] = slotValue(item, at);
        else if (key == "message") record[slot::kMessage] = slotValue(item, at);
        else if (key == "chip") readChip(item, at, record, slot::kChipX);
        else if (key == "second_chip" && family == PartFamily::Object) readChip(item, at, record, parts::partSlot::kSecondChipX);
        else if (key == "fields") readFields(layout, kindText, item, at, record);
        else if (key == "unused_slots") readUnusedSlots(layout, kindText, item, at, record);
        else {
            // Any other key must name one of the kind's appearing groups. A kind with the two-way
            // choice accepts appearing_yes and appearing_no, and a kind without an appearing-parts
            // window accepts none.
            auto group = std::find_if(layout.appearing.begin(), layout.appearing.end(),
                                      [&wanted = key](const AppearingGroup& g) { return g.key == wanted; });
            if (group == layout.appearing.end()) refuse(at, "unknown key for a " + kindText);
            readAppearing(*group, item, at, record);
        }
    }
    // The row is written only after every member has been read.
    table[static_cast<std::size_t>(number)] = record;
}

}  // namespace zeb::exchange
