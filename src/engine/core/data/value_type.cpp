/*
 * Turns JSON into the plain values that described fields hold, and back, and reports bad content
 * with its file and field. The templates in the header pick a ReadPlain or WritePlain overload by
 * type. The readers check the shape of the JSON first and leave through ReadContext::Fail, which
 * throws ContentError, so a mismatch does not return to the caller. ReadContext keeps the path of
 * the field being read as one string, which nested Scope objects lengthen and cut back. Each list
 * form written here is one that the matching reader accepts.
 */
#include "engine/core/data/value_type.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// Quotes at most the first 60 characters of the JSON, so that a large object in the wrong place
// does not flood the message.
[[noreturn]] void FailExpected(std::string_view expected, const Json& found, ReadContext& context) {
    constexpr size_t kLongestQuote = 60;
    context.Fail(fmt::format("expected {} but found {}", expected, found.Dump().substr(0, kLongestQuote)));
}

// ReadItems has checked the length before the loop, so items[i] stays in range. No Scope is opened
// for a component, so an error names the whole field and not the index.
template <size_t Count>
std::array<float, Count> ReadFloats(const Json& json, ReadContext& context) {
    std::array<float, Count> values{};
    const std::vector<Json>& items = detail::ReadItems(json, Count, context);
    for (size_t i = 0; i < Count; ++i) {
        detail::ReadPlain(values[i], items[i], context);
    }
    return values;
}

}  // namespace

namespace detail {

std::string FloatText(float value) {
    // Seven significant digits are all that a float holds.
    return fmt::format("{:.7g}", value);
}

// Fifteen digits keep the text short: 0.1 shows as 0.1, where seventeen would show the binary
// rounding.
std::string FloatText(double value) {
    return fmt::format("{:.15g}", value);
}

std::string VectorText(std::span<const float> components) {
    std::string text = "(";
    for (size_t i = 0; i < components.size(); ++i) {
        text += (i > 0 ? ", " : "") + FloatText(components[i]);
    }
    return text + ")";
}

}  // namespace detail

// The old length is stored before anything is appended, and the destructor cuts the path back to
// it. Scopes must therefore end in the reverse order of their creation. A dot is added only after
// an existing path: "items", then index 2, then "color" gives "items[2].color".
ReadContext::Scope::Scope(ReadContext& context, std::string_view field)
    : _context(context), _length(context._field.size()) {
    context._field.append(_length > 0 ? "." : "").append(field);
}

ReadContext::Scope::Scope(ReadContext& context, size_t index) : _context(context), _length(context._field.size()) {
    context._field.append("[").append(std::to_string(index)).append("]");
}

// The message is built before the throw, so it holds the full path even though unwinding then
// shortens _field.
void ReadContext::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", _file, _field, _field.empty() ? "" : ": ", problem));
}

// Stops at the first unlisted member. A listed key that is absent is not reported.
void ReadContext::AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) const {
    if (!object.IsObject()) {
        Fail("expected an object");
    }
    for (const Json::Member& member : object.Members()) {
        if (std::ranges::find(keys, member.key) == keys.end()) {
            Fail(fmt::format("unknown field \"{}\"", member.key));
        }
    }
}

// The base class resolves nothing. Fail does not return, so no result is needed here or in the two
// methods below.
Trackable* ReadContext::ResolveReference(std::string_view text, const ClassFilter&) {
    Fail(fmt::format("\"{}\" cannot be referred to from here", text));
}

std::vector<Trackable*> ReadContext::ResolveChildren(std::string_view text, const ClassFilter&) {
    Fail(fmt::format("\"{}\" cannot be referred to from here", text));
}

std::shared_ptr<Trackable> ReadContext::ResolveAsset(const Json&, const ClassFilter&) {
    Fail("no asset can be named here");
}

namespace detail {

void ReadPlain(bool& value, const Json& json, ReadContext& context) {
    if (!json.IsBool()) {
        FailExpected("true or false", json, context);
    }
    value = json.AsBool();
}

void ReadPlain(float& value, const Json& json, ReadContext& context) {
    if (!json.IsNumber()) {
        FailExpected("a number", json, context);
    }
    value = json.AsFloat();
}

void ReadPlain(double& value, const Json& json, ReadContext& context) {
    if (!json.IsNumber()) {
        FailExpected("a number", json, context);
    }
    value = json.AsDouble();
}

void ReadPlain(std::string& value, const Json& json, ReadContext& context) {
    if (!json.IsString()) {
        FailExpected("a text", json, context);
    }
    value = json.AsString();
}

void ReadPlain(Vec2& value, const Json& json, ReadContext& context) {
    const auto [x, y] = ReadFloats<2>(json, context);
    value = {x, y};
}

void ReadPlain(Vec3& value, const Json& json, ReadContext& context) {
    const auto [x, y, z] = ReadFloats<3>(json, context);
    value = {x, y, z};
}

void ReadPlain(Vec4& value, const Json& json, ReadContext& context) {
    const auto [x, y, z, w] = ReadFloats<4>(json, context);
    value = {x, y, z, w};
}

void ReadPlain(Quat& value, const Json& json, ReadContext& context) {
    // Any size but 4 goes on to the three-angle form, so a list of five is reported as "expected a
    // list of 3".
    if (json.Size() == 4) {
        const auto [x, y, z, w] = ReadFloats<4>(json, context);
        // The JSON has w last, but the constructor takes it first.
        value = Normalized(Quat(w, x, y, z));
        return;
    }
    const auto [x, y, z] = ReadFloats<3>(json, context);
    value = FromEuler(x, y, z);
}

void ReadPlain(Color& value, const Json& json, ReadContext& context) {
    if (json.IsString()) {
        std::optional<Color> color = Color::Parse(json.AsString());
        // Asked only when Parse finds nothing, so a content name that Parse already understands
        // cannot replace its colour.
        color = color ? color : context.FindNamedColor(json.AsString());
        if (!color) {
            FailExpected("a colour", json, context);
        }
        value = *color;
    } else if (json.Size() == 3) {
        const auto [r, g, b] = ReadFloats<3>(json, context);
        value = {r, g, b, 1};
    } else {
        const auto [r, g, b, a] = ReadFloats<4>(json, context);
        value = {r, g, b, a};
    }
}

void ReadPlain(Rect& value, const Json& json, ReadContext& context) {
    const auto [x, y, width, height] = ReadFloats<4>(json, context);
    value = {x, y, width, height};
}

void ReadPlain(Bounds& value, const Json& json, ReadContext& context) {
    const auto [x, y, z, width, height, depth] = ReadFloats<6>(json, context);
    // The JSON holds the full size while Bounds takes half of it: a size of 2, 4, 6 is stored as
    // 1, 2, 3.
    value = {Vec3(x, y, z), Vec3(width, height, depth) * 0.5f};
}

void ReadPlain(Json& value, const Json& json, ReadContext&) {
    value = json;
}

// Both limits are inclusive and are checked in 64 bits, before ReadValue narrows the result. For
// an unsigned 8-bit field, 256 fails here instead of wrapping to 0.
int64_t ReadInteger(const Json& json, int64_t min, int64_t max, ReadContext& context) {
    if (!json.IsInteger()) {
        FailExpected("a whole number", json, context);
    }
    if (json.AsInt64() < min || json.AsInt64() > max) {
        context.Fail(fmt::format("{} is out of range", json.AsInt64()));
    }
    return json.AsInt64();
}

// Accepts a name, a defined number or, for flags, a list whose items are combined: members worth 1
// and 4 give 5, and an empty list gives 0. A bad item fails in the inner call, so the message
// quotes that item and not the list.
int64_t ReadEnum(const Json& json, const EnumInfo& info, ReadContext& context) {
    std::optional<int64_t> value;
    if (json.IsString()) {
        value = info.IsFlags() && json.AsString() == "0" ? 0 : info.Parse(json.AsString());
    } else if (json.IsInteger() && info.IsDefined(json.AsInt64())) {
        value = json.AsInt64();
    } else if (json.IsArray() && info.IsFlags()) {
        value = 0;
        for (const Json& item : json.Items()) {
            *value |= ReadEnum(item, info, context);
        }
    }
    if (!value) {
        FailExpected("a member of " + info.Name(), json, context);
    }
    return *value;
}

const std::vector<Json>& ReadItems(const Json& json, std::optional<size_t> count, ReadContext& context) {
    if (!json.IsArray() || (count && json.Size() != *count)) {
        FailExpected(count ? fmt::format("a list of {}", *count) : "a list", json, context);
    }
    return json.Items();
}

const std::vector<Json::Member>& ReadMembers(const Json& json, ReadContext& context) {
    if (!json.IsObject()) {
        FailExpected("an object", json, context);
    }
    return json.Members();
}

// A key becomes a number only if all of it parses: "12" gives 12, while "12a", an empty key or one
// too large for 64 bits stays text. With isText set, "12" stays text too, since a string key would
// refuse a number.
Json KeyToJson(const std::string& key, bool isText) {
    int64_t number = 0;
    const char* end = key.data() + key.size();
    const std::from_chars_result parsed = std::from_chars(key.data(), end, number);
    return !isText && parsed.ec == std::errc() && parsed.ptr == end ? Json(number) : Json(key);
}

Json WritePlain(const Vec2& value) {
    return Json::Array({value.x, value.y});
}

Json WritePlain(const Vec3& value) {
    return Json::Array({value.x, value.y, value.z});
}

Json WritePlain(const Vec4& value) {
    return Json::Array({value.x, value.y, value.z, value.w});
}

// Four numbers with w last select the quaternion branch of ReadPlain, not the Euler one.
Json WritePlain(const Quat& value) {
    return Json::Array({value.x, value.y, value.z, value.w});
}

Json WritePlain(const Color& value) {
    return WritePlain(value.ToVec4());
}

Json WritePlain(const Rect& value) {
    return Json::Array({value.x, value.y, value.width, value.height});
}

Json WritePlain(const Bounds& value) {
    // Writes the full size, which ReadPlain halves again.
    const Vec3 size = value.Size();
    return Json::Array({value.center.x, value.center.y, value.center.z, size.x, size.y, size.z});
}

}  // namespace detail
}  // namespace engine
