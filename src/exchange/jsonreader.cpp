// A SAX reader that builds the Json of a world and keeps the layer rows aside.
#include "exchange/jsonreader.h"

#include <string>

#include "exchange/importproblem.h"
#include "exchange/worldsections.h"

namespace zeb::exchange {
namespace {

constexpr std::uint64_t kLargestCell = 0xFFFF;

class WorldReader final : public nlohmann::json_sax<Json> {
public:
    explicit WorldReader(ParsedWorld& out) : out_(out) {}
    const std::string& problem() const { return problem_; }

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override {
        if (layer_ && inRow_ && skipping_ == 0 && v <= kLargestCell) {
            layer_->cells.push_back(static_cast<std::uint16_t>(v));
            return true;
        }
        return value(v);
    }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t&) override { return true; }  // JSON text has none

    bool start_object(std::size_t) override {
        if (layer_) return startInLayer(Json::object());
        Json* object = put(Json::object());
        if (open_.size() == 1 && open_.front()->is_object() && lastKey_ == key::kLayers) layers_ = object;
        open_.push_back(object);
        return true;
    }
    bool key(string_t& name) override {
        if (layer_) return true;  // a key inside an object within a layer: the object is refused whole
        member_ = &(*open_.back())[name];
        lastKey_ = name;
        return true;
    }
    bool end_object() override {
        if (layer_) return endInLayer();
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (layer_) return startInLayer(Json::array());
        if (!open_.empty() && open_.back() == layers_ && (lastKey_ == key::kBackground || lastKey_ == key::kObjects)) {
            put(Json::array());
            layer_ = &out_.layers[lastKey_ == key::kBackground ? kBackgroundLayer : kObjectLayer];
            *layer_ = ParsedLayer{};
            layer_->given = true;
            return true;
        }
        open_.push_back(put(Json::array()));
        return true;
    }
    bool end_array() override {
        if (layer_) return endInLayer();
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        problem_ = error.what();
        return false;
    }

private:
    // A value outside the layers goes into the Json; inside them it is a row or a cell.
    template <class V>
    bool value(V&& v) {
        if (!layer_) {
            put(Json(std::forward<V>(v)));
            return true;
        }
        if (skipping_ > 0) return true;
        if (!inRow_) {
            ParsedRow& row = layer_->rows.emplace_back();
            row.notArray = Json(std::forward<V>(v));
            return true;
        }
        badCell(Json(std::forward<V>(v)));
        return true;
    }

    void badCell(Json shownValue) {
        ParsedRow& row = layer_->rows.back();
        if (!row.badColumn) {
            row.badColumn = layer_->cells.size() - row.first;
            row.badValue = std::move(shownValue);
        }
        layer_->cells.push_back(0);  // keeps the count of the row's elements
    }

    bool startInLayer(Json container) {
        if (skipping_ > 0) {
            ++skipping_;
        } else if (!inRow_ && container.is_array()) {
            layer_->rows.emplace_back().first = layer_->cells.size();
            inRow_ = true;
        } else {
            if (inRow_) badCell(std::move(container));
            else layer_->rows.emplace_back().notArray = std::move(container);
            skipping_ = 1;  // what is inside is refused with it
        }
        return true;
    }

    bool endInLayer() {
        if (skipping_ > 0) {
            --skipping_;
        } else if (inRow_) {
            ParsedRow& row = layer_->rows.back();
            row.count = layer_->cells.size() - row.first;
            inRow_ = false;
        } else {
            layer_ = nullptr;  // the layer's own array ends
        }
        return true;
    }

    Json* put(Json&& v) {
        if (open_.empty()) {
            out_.json = std::move(v);
            return &out_.json;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(v));
            return &parent.get_ref<Json::array_t&>().back();
        }
        *member_ = std::move(v);
        return member_;
    }

    ParsedWorld& out_;
    std::vector<Json*> open_;   // the Json containers open now, outermost first
    Json* member_ = nullptr;    // where the value of the last key goes
    std::string lastKey_;
    Json* layers_ = nullptr;    // the top-level "layers" object
    ParsedLayer* layer_ = nullptr;  // the layer whose rows are being read
    bool inRow_ = false;
    int skipping_ = 0;          // depth inside a container that stands where a row or cell should be
    std::string problem_;
};

// nlohmann's message without its exception id.
std::string withoutExceptionId(std::string text) {
    if (auto close = text.find("] "); text.rfind("[json.exception", 0) == 0 && close != std::string::npos)
        text = text.substr(close + 2);
    return text;
}

}  // namespace

ParsedWorld parseWorldText(std::string_view text) {
    ParsedWorld parsed;
    WorldReader reader(parsed);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) refuse({}, withoutExceptionId(reader.problem()));
    return parsed;
}

}  // namespace zeb::exchange
