#pragma once

// The one description of a class that content files, cloning, calls by name and the debug pages all use.
// Include this header in .cpp files; a class's header needs only described.h.
//
//     ENGINE_TYPE(Interlude, engine::Component) {
//         type.Field("_scoreboard", &Interlude::_scoreboard);
//         type.Method("Begin", &Interlude::Begin);
//     }

#include <any>
#include <bit>
#include <span>
#include <tuple>
#include <utility>

#include "engine/core/data/value_type.h"
#include "engine/core/lifetime/member_key.h"

namespace engine {

/// How a member shows on a debug page of its object. A member may carry several marks.
struct DebugMark {
    enum class Kind {
        /// A method: a push button, or a toggle whose state the page looks up by its text.
        Invoke,
        /// A field or property: a row with its name and current value.
        Inspect,
        /// A float: a field in which a number is typed.
        FloatField,
        /// An enumeration: a button that steps through its names.
        EnumField,
    };

    Kind kind = Kind::Inspect;
    std::string displayName;
    bool isToggle = false;
    std::string category;
    /// The names that an enumeration field offers; null for the member's own enumeration.
    const EnumInfo& (*enumType)() = nullptr;
};

/// A data member, or a pair of getter and setter. `object` is always a pointer to the class that declares it.
struct FieldInfo {
    void Read(void* object, const Json& json, ReadContext& context) const;
    void Copy(void* to, const void* from, CopyContext& context) const;
    Json Write(const void* object) const;
    /// `value` points to a value of the field's own type.
    void Get(const void* object, void* value) const;
    void Set(void* object, const void* value) const;

    std::string name;
    const ValueType* type = nullptr;
    std::ptrdiff_t offset = 0;
    MemberKey getter;
    MemberKey setter;
    /// Null for a data member.
    void (*callGetter)(const MemberKey& getter, const void* object, void* value) = nullptr;
    void (*callSetter)(const MemberKey& setter, void* object, const void* value) = nullptr;
    /// Shown on debug pages only: content neither reads, writes nor clones it.
    bool debugOnly = false;
    /// Not shown on the debug pages of derived classes.
    bool ownClassOnly = false;
    std::vector<DebugMark> debugMarks;
};

/// An argument of a call by name: a value of the parameter's own type, a Json that reads as one, or a Ref<Trackable>
/// for a parameter that is a pointer or a Ref.
using Argument = std::any;

/// Thrown when the arguments of a call by name do not fit, before the method is entered.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ParameterInfo {
    /// Without const and &.
    const std::type_info* type;
    /// Set for a pointer or a Ref.
    std::optional<ClassFilter> target;
};

struct MethodInfo {
    void Call(void* object, std::span<const Argument> arguments) const;

    std::string name;
    std::vector<ParameterInfo> parameters;
    MemberKey method;
    void (*thunk)(const MemberKey& method, void* object, const Argument* arguments) = nullptr;
    std::vector<DebugMark> debugMarks;
};

struct TypeInfo {
    bool IsA(const std::type_info& other) const;
    /// `object` as a pointer to one of its described bases; null when it has no such base.
    void* CastTo(const std::type_info& other, void* object) const;

    std::string name;
    const std::type_info* type = nullptr;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    /// Null for a class that is abstract or has no default constructor.
    void* (*create)() = nullptr;
    void (*destroy)(void* object) = nullptr;
    /// The class's own, in the order described.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);

/// A field of one object.
struct BoundField {
    explicit operator bool() const { return field != nullptr; }

    /// T must be the field's type: ask `field->type->Is<T>()` once, when binding.
    template <class T>
    T Get() const {
        T value{};
        field->Get(object, &value);
        return value;
    }
    template <class T>
    void Set(const T& value) const {
        field->Set(object, &value);
    }

    const FieldInfo* field = nullptr;
    void* object = nullptr;
};

/// A method of one object.
struct BoundMethod {
    explicit operator bool() const { return method != nullptr; }
    void Call(std::span<const Argument> arguments = {}) const { method->Call(object, arguments); }

    const MethodInfo* method = nullptr;
    void* object = nullptr;
};

/// An object together with the description of its run-time class. Searches include the bases.
struct Reflected {
    /// Empty when the run-time class is not described.
    template <class T>
    static Reflected Of(T& object) {
        return {FindType(typeid(object)), detail::WholeObject(object)};
    }

    explicit operator bool() const { return type != nullptr; }
    Reflected Base() const;
    /// "a.b" reaches into a record that is a data member.
    BoundField FindField(std::string_view name) const;
    /// With `parameterCount`, only a method that takes so many.
    BoundMethod FindMethod(std::string_view name, std::optional<size_t> parameterCount = std::nullopt) const;

    const TypeInfo* type = nullptr;
    void* object = nullptr;
};

/// A new object of the described class with this name; null when there is none or it is no T.
template <class T>
std::unique_ptr<T> CreateByName(std::string_view name) {
    const TypeInfo* type = FindType(name);
    if (type == nullptr || type->create == nullptr || !type->IsA(typeid(T))) {
        return nullptr;
    }
    return std::unique_ptr<T>(static_cast<T*>(type->CastTo(typeid(T), type->create())));
}

/// A described object as the text of an asset file holds it, "type" included.
template <class T>
Json WriteObject(const T& object) {
    return detail::WriteRecord(typeid(object), detail::WholeObject(object), true);
}

namespace detail {

[[noreturn]] void ThrowWrongArgument(const std::type_info& wanted);
void ReadArgument(const ValueType& type, void* value, const Json& json);
Trackable* ReferenceArgument(const Argument& argument, const ClassFilter& filter);

template <class T>
concept ObjectPointer = (std::is_pointer_v<T> || kIsA<T, Ref>) && std::is_polymorphic_v<Target<T>>;

template <class T>
constexpr bool IsJsonArgument() {
    if constexpr (kIsA<T, std::vector>) {
        return IsJsonArgument<typename T::value_type>();
    } else {
        return Plain<T> || std::is_integral_v<T> || NamedEnum<T> || SelfReading<T>;
    }
}

template <class T>
T ConvertArgument(const Argument& argument) {
    if (const T* exact = std::any_cast<T>(&argument)) {
        return *exact;
    }
    if constexpr (ObjectPointer<T>) {
        return dynamic_cast<Target<T>*>(ReferenceArgument(argument, ClassFilter::Of<Target<T>>()));
    } else if constexpr (IsJsonArgument<T>()) {
        if (const Json* json = std::any_cast<Json>(&argument)) {
            T value{};
            ReadArgument(ValueType::Of<T>(), &value, *json);
            return value;
        }
    }
    ThrowWrongArgument(typeid(T));
}

template <class T>
ParameterInfo DescribeParameter() {
    if constexpr (ObjectPointer<T>) {
        return {&typeid(T), ClassFilter::Of<Target<T>>()};
    } else {
        return {&typeid(T), std::nullopt};
    }
}

void AddField(TypeInfo& type, const char* name, const ValueType& valueType, std::ptrdiff_t offset);

/// What ENGINE_TYPE records before main. The description itself is made when the registry is first asked.
struct TypeRecipe {
    const char* name;
    const std::type_info* type;
    const std::type_info* base;
    void (*describe)(TypeInfo& info);
};
bool AddTypeRecipe(const TypeRecipe& recipe);

}  // namespace detail

/// What a description says of a field for the debug pages: `type.Field(...).Inspect("Outs")`.
class FieldMarks {
public:
    FieldMarks(TypeInfo& info, size_t index) : _info(info), _index(index) {}

    /// A row with the value; nested objects show their own marked members.
    FieldMarks& Inspect(std::string displayName = "No name", std::string category = "No Category") {
        return Add({.kind = DebugMark::Kind::Inspect, .displayName = std::move(displayName), .category = category});
    }
    /// An editable number, for a float.
    FieldMarks& FloatField(std::string displayName = "no name") {
        return Add({.kind = DebugMark::Kind::FloatField, .displayName = std::move(displayName)});
    }
    /// A picker of the enumeration's names; `Names` when the member holds another type.
    template <class Names = void>
    FieldMarks& EnumField(std::string displayName = "no name") {
        DebugMark mark{.kind = DebugMark::Kind::EnumField, .displayName = std::move(displayName)};
        if constexpr (!std::is_void_v<Names>) {
            mark.enumType = &EnumInfoOf<Names>;
        }
        return Add(std::move(mark));
    }
    /// As a private member: pages of derived classes leave it out.
    FieldMarks& OwnClassOnly() {
        Field().ownClassOnly = true;
        return *this;
    }

private:
    FieldInfo& Field() { return _info.fields.at(_index); }
    FieldMarks& Add(DebugMark mark) {
        Field().debugMarks.push_back(std::move(mark));
        return *this;
    }

    TypeInfo& _info;
    size_t _index;
};

/// What a description says of a method for the debug pages: `type.Method(...).Invoke("Reset", false)`.
class MethodMarks {
public:
    MethodMarks(TypeInfo& info, size_t index) : _info(info), _index(index) {}

    /// A button that calls the method, which takes no arguments. A toggle shows the state that the page's table of
    /// switches gives for its text.
    MethodMarks& Invoke(std::string displayName = "No name", bool isToggle = false) {
        _info.methods.at(_index).debugMarks.push_back(
            {.kind = DebugMark::Kind::Invoke, .displayName = std::move(displayName), .isToggle = isToggle});
        return *this;
    }

private:
    TypeInfo& _info;
    size_t _index;
};

/// The `type` of an ENGINE_TYPE body.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class Value, class Owner>
    FieldMarks Field(const char* name, Value Owner::* member) {
        static_assert(!std::is_function_v<Value>, "Use Method or Property");
        // A pointer to a data member is the member's offset.
        Value T::* const own = member;
        detail::AddField(_info, name, ValueType::Of<Value>(), std::bit_cast<std::ptrdiff_t>(own));
        return {_info, _info.fields.size() - 1};
    }

    /// A data member of a part that the class holds by value, stored and loaded as one of the class's own fields.
    template <class Part, class PartOwner, class Value, class Owner>
    FieldMarks Field(const char* name, Part PartOwner::* part, Value Owner::* member) {
        static_assert(std::is_same_v<Part, Owner>, "The member must belong to the part itself");
        static_assert(!std::is_function_v<Value>, "Use Method or Property");
        Part T::* const own = part;
        detail::AddField(_info, name, ValueType::Of<Value>(),
                         std::bit_cast<std::ptrdiff_t>(own) + std::bit_cast<std::ptrdiff_t>(member));
        return {_info, _info.fields.size() - 1};
    }

    /// A field that goes through a getter and a setter. Loading and cloning call the setter before any hook has run.
    template <class Getter, class Setter>
    FieldMarks Property(const char* name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        detail::AddField(_info, name, ValueType::Of<Value>(), 0);
        FieldInfo& field = _info.fields.back();
        field.getter = MemberKey(getter);
        field.setter = MemberKey(setter);
        field.callGetter = [](const MemberKey& key, const void* object, void* value) {
            *static_cast<Value*>(value) = (static_cast<const T*>(object)->*key.As<Getter>())();
        };
        field.callSetter = [](const MemberKey& key, void* object, const void* value) {
            (static_cast<T*>(object)->*key.As<Setter>())(*static_cast<const Value*>(value));
        };
        return {_info, _info.fields.size() - 1};
    }

    /// A data member that only the debug pages see.
    template <class Value, class Owner>
    FieldMarks DebugField(const char* name, Value Owner::* member) {
        FieldMarks marks = Field(name, member);
        _info.fields.back().debugOnly = true;
        return marks;
    }

    /// A value that only the debug pages see, read through a getter; with a setter, the page may change it.
    template <class Getter>
    FieldMarks DebugProperty(const char* name, Getter getter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        detail::AddField(_info, name, ValueType::Of<Value>(), 0);
        FieldInfo& field = _info.fields.back();
        field.debugOnly = true;
        field.getter = MemberKey(getter);
        field.callGetter = [](const MemberKey& key, const void* object, void* value) {
            *static_cast<Value*>(value) = (static_cast<const T*>(object)->*key.As<Getter>())();
        };
        return {_info, _info.fields.size() - 1};
    }
    template <class Getter, class Setter>
    FieldMarks DebugProperty(const char* name, Getter getter, Setter setter) {
        FieldMarks marks = Property(name, getter, setter);
        _info.fields.back().debugOnly = true;
        return marks;
    }

    template <class Result, class Owner, class... Parameters>
    MethodMarks Method(const char* name, Result (Owner::*method)(Parameters...)) {
        AddMethod<std::remove_cvref_t<Parameters>...>(name, method, std::index_sequence_for<Parameters...>());
        return {_info, _info.methods.size() - 1};
    }

    template <class Result, class Owner, class... Parameters>
    MethodMarks Method(const char* name, Result (Owner::*method)(Parameters...) const) {
        AddMethod<std::remove_cvref_t<Parameters>...>(name, method, std::index_sequence_for<Parameters...>());
        return {_info, _info.methods.size() - 1};
    }

private:
    template <class... Values, class Pointer, size_t... Index>
    void AddMethod(const char* name, Pointer method, std::index_sequence<Index...>) {
        MethodInfo& info = _info.methods.emplace_back();
        info.name = name;
        info.parameters = {detail::DescribeParameter<Values>()...};
        info.method = MemberKey(method);
        info.thunk = [](const MemberKey& key, void* object, [[maybe_unused]] const Argument* arguments) {
            (static_cast<T*>(object)->*key.As<Pointer>())(detail::ConvertArgument<Values>(arguments[Index])...);
        };
    }

    TypeInfo& _info;
};

/// The friend through which the registry reaches a described class's private side.
struct TypeAccess {
    template <class T, class Base = void>
    static bool Register(const char* name) {
        return detail::AddTypeRecipe({name, &typeid(T), &typeid(Base), &Describe<T, Base>});
    }

private:
    template <class T, class Base>
    static void Describe(TypeInfo& info) {
        if constexpr (!std::is_void_v<Base>) {
            info.toBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        if constexpr (requires { new T(); }) {
            info.create = []() -> void* {
                T* object = new T();
                // Components note which hooks their class overrides.
                if constexpr (requires { object->template AdoptClass<T>(); }) {
                    object->template AdoptClass<T>();
                }
                return object;
            };
            info.destroy = [](void* object) { std::default_delete<T>()(static_cast<T*>(object)); };
        }
        TypeBuilder<T> builder(info);
        T::Describe(builder);
    }
};

}  // namespace engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

/// ENGINE_TYPE(Class) or ENGINE_TYPE(Class, Base), followed by a body that uses `type`. Base is the nearest described
/// ancestor. Content names the class as it is written here, so names are unique across namespaces.
#define ENGINE_TYPE(Class, ...)                                                    \
    [[maybe_unused]] static const bool ENGINE_JOIN(kTypeRegistered, __COUNTER__) = \
        ::engine::TypeAccess::Register<Class __VA_OPT__(, ) __VA_ARGS__>(#Class);  \
    void Class::Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
