#pragma once

// How the values of described fields are read from JSON, written to it, and copied when their object is cloned.
//
// A class that wants a form of its own declares `void ReadJson(const Json&, ReadContext&)`, and may add
// `Json ToJson() const` and, if it holds references, `void CopyFrom(const T&, CopyContext&)`.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {

class Asset;
struct TypeInfo;

/// Thrown for content that is missing or wrong. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The class that a reference or an asset must have.
struct ClassFilter {
    template <class T>
    static ClassFilter Of() {
        return {&typeid(T), [](Trackable* object) { return dynamic_cast<T*>(object) != nullptr; }};
    }

    const std::type_info* type;
    bool (*accepts)(Trackable*);
};

/// Knows which file and field are being read. The loaders extend it to resolve references and assets.
class ReadContext {
public:
    /// Names the field or item being read while it lives.
    class Scope {
    public:
        Scope(ReadContext& context, std::string_view field);
        Scope(ReadContext& context, size_t index);
        Scope(const Scope&) = delete;
        ~Scope() { _context._field.resize(_length); }

    private:
        ReadContext& _context;
        size_t _length;
    };

    explicit ReadContext(std::string file) : _file(std::move(file)) {}
    virtual ~ReadContext() = default;

    const std::string& File() const { return _file; }
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails on a member of `object` that is not listed.
    void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) const;

    /// A colour by a name of the content's own; nothing when there is no such name.
    virtual std::optional<Color> FindNamedColor(std::string_view text) { return std::nullopt; }

    // None of these gives null: they fail instead.
    virtual Trackable* ResolveReference(std::string_view text, const ClassFilter& filter);
    virtual std::vector<Trackable*> ResolveChildren(std::string_view text, const ClassFilter& filter);
    /// From a path, or from an object written in place.
    virtual std::shared_ptr<Trackable> ResolveAsset(const Json& json, const ClassFilter& filter);

private:
    std::string _file;
    std::string _field;
};

/// Redirects references while a group of objects is cloned.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// The clone of `original`, or `original` itself when it lies outside the group.
    virtual Trackable* Remap(Trackable* original) { return original; }
};

namespace detail {

void ReadPlain(bool& value, const Json& json, ReadContext& context);
void ReadPlain(float& value, const Json& json, ReadContext& context);
void ReadPlain(double& value, const Json& json, ReadContext& context);
void ReadPlain(std::string& value, const Json& json, ReadContext& context);
void ReadPlain(Vec2& value, const Json& json, ReadContext& context);
void ReadPlain(Vec3& value, const Json& json, ReadContext& context);
void ReadPlain(Vec4& value, const Json& json, ReadContext& context);
/// Three Euler angles, or x, y, z, w.
void ReadPlain(Quat& value, const Json& json, ReadContext& context);
/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void ReadPlain(Color& value, const Json& json, ReadContext& context);
void ReadPlain(Rect& value, const Json& json, ReadContext& context);
/// The centre's three numbers, then the size's.
void ReadPlain(Bounds& value, const Json& json, ReadContext& context);
void ReadPlain(Json& value, const Json& json, ReadContext& context);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max, ReadContext& context);
int64_t ReadEnum(const Json& json, const EnumInfo& info, ReadContext& context);
const std::vector<Json>& ReadItems(const Json& json, std::optional<size_t> count, ReadContext& context);
const std::vector<Json::Member>& ReadMembers(const Json& json, ReadContext& context);
/// A map's key as the value it stands for.
Json KeyToJson(const std::string& key, bool isText);

Json WritePlain(const Vec2& value);
Json WritePlain(const Vec3& value);
Json WritePlain(const Vec4& value);
Json WritePlain(const Quat& value);
Json WritePlain(const Color& value);
Json WritePlain(const Rect& value);
Json WritePlain(const Bounds& value);
Json WriteAssetPath(const Asset* asset);

// Records, by the registry. `object` points to a whole object of class `type`.
void ReadRecord(const std::type_info& type, void* object, const Json& json, ReadContext& context);
void CopyRecord(const std::type_info& type, void* to, const void* from, CopyContext& context);
Json WriteRecord(const std::type_info& type, const void* object, bool withType);
/// A new object, as a pointer to `base`, of the class that the JSON's "type" names or else of `base` itself.
void* CreateRecord(const std::type_info& base, const Json& json, ReadContext& context);
/// The class that `CreateRecord` makes of the JSON, found once for making many objects of one JSON.
const TypeInfo& RecordType(const std::type_info& base, const Json& json, ReadContext& context);
/// `CreateRecord`, with the class that `RecordType` found for the same base and JSON.
void* CreateRecordOf(const TypeInfo& type, const std::type_info& base, const Json& json, ReadContext& context);
void* CloneRecord(const std::type_info& base, const std::type_info& type, const void* from, CopyContext& context);

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class T>
concept Plain = requires(T& value, const Json& json, ReadContext& context) { ReadPlain(value, json, context); };
template <class T>
concept SelfReading = requires(T& value, const Json& json, ReadContext& context) { value.ReadJson(json, context); };
template <class T>
concept FixedList = requires(T& list) {
    std::tuple_size<T>::value;
    list.data();
};
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Owner = kIsA<T, std::unique_ptr> || kIsA<T, std::shared_ptr>;
template <class T>
concept AssetPointer = kIsA<T, std::shared_ptr> && std::is_base_of_v<Asset, typename T::element_type>;
template <class T>
using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;

/// The address of the whole object that `object` is a base of.
template <class T>
void* WholeObject(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        return const_cast<void*>(dynamic_cast<const void*>(&object));
    } else {
        return const_cast<T*>(&object);
    }
}

}  // namespace detail

/// Reads any value that a field may have. A record keeps the fields that the JSON leaves out; a list is replaced.
template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) {
    using namespace detail;
    if constexpr (Plain<T>) {
        ReadPlain(value, json, context);
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t kMax = sizeof(T) < sizeof(int64_t) ? static_cast<int64_t>(std::numeric_limits<T>::max())
                                                             : std::numeric_limits<int64_t>::max();
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), kMax, context));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(json, EnumInfoOf<T>(), context));
    } else if constexpr (SelfReading<T>) {
        value.ReadJson(json, context);
    } else if constexpr (kIsA<T, Ref>) {
        std::string text;
        if (json.IsNull()) {
            value = nullptr;
            return;
        }
        ReadPlain(text, json, context);
        value = dynamic_cast<Target<T>*>(context.ResolveReference(text, ClassFilter::Of<Target<T>>()));
    } else if constexpr (AssetPointer<T>) {
        value = json.IsNull()
                    ? nullptr
                    : std::dynamic_pointer_cast<Target<T>>(context.ResolveAsset(json, ClassFilter::Of<Target<T>>()));
    } else if constexpr (Owner<T>) {
        value.reset();
        if (!json.IsNull()) {
            value.reset(static_cast<Target<T>*>(CreateRecord(typeid(Target<T>), json, context)));
        }
    } else if constexpr (kIsA<T, std::optional>) {
        value.reset();
        if (!json.IsNull()) {
            ReadValue(value.emplace(), json, context);
        }
    } else if constexpr (kIsA<T, std::vector>) {
        using Item = typename T::value_type;
        value.clear();
        if constexpr (kIsA<Item, Ref>) {
            if (json.IsString()) {
                for (Trackable* child : context.ResolveChildren(json.AsString(), ClassFilter::Of<Target<Item>>())) {
                    value.push_back(dynamic_cast<Target<Item>*>(child));
                }
                return;
            }
        }
        for (const Json& itemJson : ReadItems(json, std::nullopt, context)) {
            const ReadContext::Scope scope(context, value.size());
            Item item{};
            ReadValue(item, itemJson, context);
            value.push_back(std::move(item));
        }
    } else if constexpr (FixedList<T>) {
        const std::vector<Json>& items = ReadItems(json, value.size(), context);
        for (size_t i = 0; i < items.size(); ++i) {
            const ReadContext::Scope scope(context, i);
            ReadValue(value[i], items[i], context);
        }
    } else if constexpr (Map<T>) {
        value.clear();
        for (const Json::Member& member : ReadMembers(json, context)) {
            const ReadContext::Scope scope(context, member.key);
            typename T::key_type key{};
            ReadValue(key, KeyToJson(member.key, std::is_same_v<decltype(key), std::string>), context);
            ReadValue(value[key], member.value, context);
        }
    } else {
        static_assert(std::is_class_v<T>, "A field cannot have this type");
        ReadRecord(typeid(T), &value, json, context);
    }
}

/// Copies described fields only. Assets stay shared; other owned objects are cloned.
template <class T>
void CopyValue(T& to, const T& from, CopyContext& context) {
    using namespace detail;
    if constexpr (requires { to.CopyFrom(from, context); }) {
        to.CopyFrom(from, context);
    } else if constexpr (Plain<T> || std::is_scalar_v<T> || SelfReading<T> || AssetPointer<T>) {
        to = from;
    } else if constexpr (kIsA<T, Ref>) {
        to = from ? dynamic_cast<Target<T>*>(context.Remap(AsTrackable(from.Get()))) : nullptr;
    } else if constexpr (Owner<T>) {
        to.reset();
        if (from) {
            const Target<T>& object = *from;
            to.reset(
                static_cast<Target<T>*>(CloneRecord(typeid(Target<T>), typeid(object), WholeObject(object), context)));
        }
    } else if constexpr (kIsA<T, std::optional>) {
        to.reset();
        if (from) {
            CopyValue(to.emplace(), *from, context);
        }
    } else if constexpr (kIsA<T, std::vector>) {
        to.clear();
        to.reserve(from.size());
        for (const typename T::value_type& original : from) {
            typename T::value_type item{};
            CopyValue(item, original, context);
            to.push_back(std::move(item));
        }
    } else if constexpr (FixedList<T>) {
        for (size_t i = 0; i < from.size(); ++i) {
            CopyValue(to[i], from[i], context);
        }
    } else if constexpr (Map<T>) {
        to.clear();
        for (const auto& [key, original] : from) {
            CopyValue(to[key], original, context);
        }
    } else {
        CopyRecord(typeid(T), &to, &from, context);
    }
}

/// The JSON that ReadValue reads back. A reference to a scene object has no such form and is written as null.
template <class T>
Json WriteValue(const T& value) {
    using namespace detail;
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (SelfReading<T> || kIsA<T, Ref>) {
        return {};
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (Plain<T>) {
        return WritePlain(value);
    } else if constexpr (AssetPointer<T>) {
        return WriteAssetPath(value.get());
    } else if constexpr (Owner<T>) {
        if (!value) {
            return {};
        }
        const Target<T>& object = *value;
        return WriteRecord(typeid(object), WholeObject(object), typeid(object) != typeid(Target<T>));
    } else if constexpr (kIsA<T, std::optional>) {
        return value ? WriteValue(*value) : Json();
    } else if constexpr (kIsA<T, std::vector> || FixedList<T>) {
        Json list = Json::Array();
        for (const typename T::value_type& item : value) {
            list.Add(WriteValue(item));
        }
        return list;
    } else if constexpr (Map<T>) {
        Json map = Json::Object();
        for (const auto& [key, item] : value) {
            const Json name = WriteValue(key);
            map[name.IsString() ? name.AsString() : name.Dump()] = WriteValue(item);
        }
        return map;
    } else {
        return WriteRecord(typeid(T), &value, false);
    }
}

/// Reads a member if it is there, and says whether it was.
template <class T>
bool ReadMember(T& value, const Json& object, std::string_view key, ReadContext& context) {
    const Json* member = object.Find(key);
    if (member != nullptr) {
        const ReadContext::Scope scope(context, key);
        ReadValue(value, *member, context);
    }
    return member != nullptr;
}

std::string ClassName(const std::type_info& type);

namespace detail {

std::string FloatText(float value);
std::string FloatText(double value);
std::string VectorText(std::span<const float> components);

/// For a field that holds an object by reference or by owner: the whole object and its class, or null.
template <class T>
void* HeldObject(const void* value, const std::type_info** type) {
    const T& holder = *static_cast<const T*>(value);
    if (!holder) {
        return nullptr;
    }
    const auto& object = *holder;
    *type = &typeid(object);
    return WholeObject(object);
}

}  // namespace detail

/// A value as the debug pages show it: floats with seven significant digits, True or False, an enumeration's name,
/// "(x, y, z)" for a vector and "null" for an empty reference.
template <class T>
std::string DebugText(const T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>) {
        return VectorText(std::span<const float>(&value.x, T::length()));
    } else if constexpr (std::is_same_v<T, Color>) {
        return VectorText(std::span<const float>(&value.r, 4));
    } else if constexpr (kIsA<T, Ref> || Owner<T>) {
        return value ? ClassName(typeid(*value)) : "null";
    } else if constexpr (kIsA<T, std::optional>) {
        return value ? DebugText(*value) : "null";
    } else {
        return WriteValue(value).Dump();
    }
}

/// ReadValue, CopyValue and WriteValue for one type, callable without knowing it.
struct ValueType {
    template <class T>
    static const ValueType& Of() {
        static constexpr ValueType kType = {
            .type = &typeid(T),
            .enumInfo = EnumInfoGetter<T>(),
            .create = []() -> void* { return new T(); },
            .destroy = [](void* value) { delete static_cast<T*>(value); },
            .read = [](void* value, const Json& json,
                       ReadContext& context) { ReadValue(*static_cast<T*>(value), json, context); },
            .copy =
                [](void* to, const void* from, CopyContext& context) {
                    CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), context);
                },
            .write = [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
            .text = [](const void* value) { return DebugText(*static_cast<const T*>(value)); },
            .heldObject = HeldObjectGetter<T>(),
        };
        return kType;
    }

    template <class T>
    bool Is() const {
        return *type == typeid(T);
    }

    const std::type_info* type;
    /// Null for anything but an enumeration.
    const EnumInfo& (*enumInfo)();
    void* (*create)();
    void (*destroy)(void* value);
    void (*read)(void* value, const Json& json, ReadContext& context);
    void (*copy)(void* to, const void* from, CopyContext& context);
    Json (*write)(const void* value);
    /// The debug pages' text of a value.
    std::string (*text)(const void* value);
    /// Null for a value; for a reference or an owner, the object it holds, or null when it holds none.
    void* (*heldObject)(const void* value, const std::type_info** type);

private:
    template <class T>
    static constexpr auto HeldObjectGetter() -> void* (*)(const void*, const std::type_info**) {
        if constexpr (detail::kIsA<T, Ref>) {
            return &detail::HeldObject<T>;
        } else if constexpr (detail::Owner<T>) {
            if constexpr (std::is_class_v<detail::Target<T>>) {
                return &detail::HeldObject<T>;
            } else {
                return nullptr;
            }
        } else {
            return nullptr;
        }
    }

    template <class T>
    static constexpr auto EnumInfoGetter() -> const EnumInfo& (*)() {
        if constexpr (NamedEnum<T>) {
            return &EnumInfoOf<T>;
        } else {
            return nullptr;
        }
    }
};

}  // namespace engine
