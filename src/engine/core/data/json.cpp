#include "engine/core/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr size_t kDeepestJson = 256;

const char* KindName(Json::Kind kind) {
    constexpr const char* kNames[] = {"null",   "true or false", "a whole number", "a number",
                                      "a text", "a list",        "an object"};
    return kNames[static_cast<int>(kind)];
}

/// Builds a Json from the parser's events. The members and items of the open containers wait in two lists shared by
/// all of them, and each container takes its own when it closes, in a list of just their number: a list that grew
/// member by member moved and reallocated its members at each doubling.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        const bool fits = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return Put(fits ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Kind::Object, _members.size()); }
    bool start_array(size_t) override { return Open(Json::Kind::Array, _items.size()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        const auto own = _members.begin() + static_cast<std::ptrdiff_t>(_open.back().first);
        if (std::ranges::find(own, _members.end(), key, &Json::Member::key) != _members.end()) {
            throw JsonError(fmt::format("\"{}\" is written twice", key));
        }
        _members.push_back({std::move(key), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find(' ') + 1)));
    }

private:
    /// An open container: its kind, and where its members or items begin in the waiting list.
    struct OpenContainer {
        Json::Kind kind;
        size_t first;
    };

    bool Put(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().kind == Json::Kind::Array) {
            _items.push_back(std::move(value));
        } else {
            _members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json::Kind kind, size_t first) {
        if (_open.size() == kDeepestJson) {
            throw JsonError("nested too deeply");
        }
        _open.push_back({kind, first});
        return true;
    }

    bool Close() {
        const OpenContainer closing = _open.back();
        _open.pop_back();
        if (closing.kind == Json::Kind::Array) {
            Json finished = Json::Array();
            finished.Items() = TakeFrom(_items, closing.first);
            return Put(std::move(finished));
        }
        Json finished = Json::Object();
        finished.Members() = TakeFrom(_members, closing.first);
        return Put(std::move(finished));
    }

    /// The entries of `waiting` from `first` on, taken out of it.
    template <typename T>
    static std::vector<T> TakeFrom(std::vector<T>& waiting, size_t first) {
        const auto begin = waiting.begin() + static_cast<std::ptrdiff_t>(first);
        std::vector<T> taken(std::make_move_iterator(begin), std::make_move_iterator(waiting.end()));
        waiting.erase(begin, waiting.end());
        return taken;
    }

    std::vector<OpenContainer> _open;
    std::vector<Json::Member> _members;
    std::vector<Json> _items;
};

void DumpText(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    out += '"';
}

/// JSON has no infinity or NaN, so those become the largest float and zero.
std::string FloatText(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (!std::isfinite(value)) {
        value = std::isnan(value) ? 0.0 : std::copysign(kLargest, value);
    }
    const bool isSingle = std::abs(value) <= kLargest && static_cast<float>(value) == value;
    return isSingle ? fmt::format("{}", static_cast<float>(value)) : fmt::format("{}", value);
}

void DumpValue(const Json& json, bool pretty, int depth, std::string& out);

void DumpContainer(const Json& json, bool pretty, int depth, std::string& out) {
    const auto isNested = [](const Json& item) { return item.Size() > 0; };
    const bool breaksLines =
        pretty && json.Size() > 0 && (json.IsObject() || std::ranges::any_of(json.Items(), isNested));
    out += json.IsArray() ? '[' : '{';
    for (size_t i = 0; i < json.Size(); ++i) {
        if (i > 0) {
            out += pretty && !breaksLines ? ", " : ",";
        }
        if (breaksLines) {
            out.append("\n").append(2 * (depth + 1), ' ');
        }
        if (json.IsObject()) {
            DumpText(json.Members()[i].key, out);
            out += pretty ? ": " : ":";
        }
        DumpValue(json.IsObject() ? json.Members()[i].value : json.Items()[i], pretty, depth + 1, out);
    }
    if (breaksLines) {
        out.append("\n").append(2 * depth, ' ');
    }
    out += json.IsArray() ? ']' : '}';
}

void DumpValue(const Json& json, bool pretty, int depth, std::string& out) {
    switch (json.GetKind()) {
        case Json::Kind::Null:
            out += "null";
            break;
        case Json::Kind::Bool:
            out += json.AsBool() ? "true" : "false";
            break;
        case Json::Kind::Integer:
            out += std::to_string(json.AsInt64());
            break;
        case Json::Kind::Float:
            out += FloatText(json.AsDouble());
            break;
        case Json::Kind::String:
            DumpText(json.AsString(), out);
            break;
        case Json::Kind::Array:
        case Json::Kind::Object:
            DumpContainer(json, pretty, depth, out);
            break;
    }
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(float value) : Json(static_cast<double>(value)) {}
Json::Json(double value) : _kind(Kind::Float), _float(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _kind = other._kind;
    _integer = other._integer;
    _float = other._float;
    _string.swap(other._string);
    _items.swap(other._items);
    _members.swap(other._members);
    return *this;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json json;
    json._kind = Kind::Array;
    json._items = items;
    return json;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json json = Object();
    json._members = members;
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    return json;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                              /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.root);
}

std::string Json::Dump(bool pretty) const {
    std::string out;
    DumpValue(*this, pretty, 0, out);
    return out;
}

void Json::Expect(Kind kind) const {
    if (_kind != kind) {
        throw JsonError(fmt::format("expected {} but found {}", KindName(kind), KindName(_kind)));
    }
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (value != static_cast<int>(value)) {
        throw JsonError(fmt::format("{} is out of range", value));
    }
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    Expect(Kind::Integer);
    return _integer;
}

float Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double value = AsDouble();
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -kLargest, kLargest) : value);
}

double Json::AsDouble() const {
    if (IsInteger()) {
        return static_cast<double>(_integer);
    }
    Expect(Kind::Float);
    return _float;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _items;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return _members;
}

size_t Json::Size() const {
    return _items.size() + _members.size();
}

const Json& Json::At(size_t index) const {
    if (index >= Items().size()) {
        throw JsonError(fmt::format("a list of {} has no item {}", _items.size(), index));
    }
    return _items[index];
}

Json& Json::Add(Json item) {
    if (IsNull()) {
        _kind = Kind::Array;
    }
    return Items().emplace_back(std::move(item));
}

const Json* Json::Find(std::string_view key) const {
    return const_cast<Json*>(this)->Find(key);
}

Json* Json::Find(std::string_view key) {
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    Expect(Kind::Object);
    const Json* value = Find(key);
    if (value == nullptr) {
        throw JsonError(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

Json& Json::operator[](std::string_view key) {
    if (IsNull()) {
        _kind = Kind::Object;
    }
    if (Json* value = Find(key)) {
        return *value;
    }
    Members().push_back({std::string(key), {}});
    return _members.back().value;
}

bool Json::Remove(std::string_view key) {
    return std::erase_if(_members, [key](const Member& member) { return member.key == key; }) > 0;
}

bool Json::Get(std::string_view key, bool fallback) const {
    return Has(key) ? At(key).AsBool() : fallback;
}

int Json::Get(std::string_view key, int fallback) const {
    return Has(key) ? At(key).AsInt() : fallback;
}

float Json::Get(std::string_view key, float fallback) const {
    return Has(key) ? At(key).AsFloat() : fallback;
}

std::string Json::Get(std::string_view key, const char* fallback) const {
    return Has(key) ? At(key).AsString() : fallback;
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && _kind != other._kind) {
        return AsDouble() == other.AsDouble();
    }
    return _kind == other._kind && _integer == other._integer && _float == other._float && _string == other._string &&
           _items == other._items && _members == other._members;
}

}  // namespace engine
