/*
 * Builds the table of described classes and uses it to read, write, copy and create objects and to
 * find their members by name. Recipes gather in a list before main, and the first lookup turns
 * them into TypeInfo entries that stay constant. A Reflected pairs such an entry with an object's
 * address; a step to a base changes both, because offsets count from the declaring class. Loading
 * runs from RecordType through CreateRecordOf to ReadFields, which resolves each JSON member and
 * hands it to FieldInfo::Read. Data members are reached by offset, properties through a temporary
 * with their getter and setter.
 */
#include "engine/core/data/registry.h"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kTypeKey = "type";

// A function-local static exists from its first use, so source files can add recipes in whatever
// order their static initializers run.
std::vector<detail::TypeRecipe>& TypeRecipes() {
    static std::vector<detail::TypeRecipe> recipes;
    return recipes;
}

/// All described types. Built once, and constant from then on.
struct TypeRegistry {
    // The first call builds the registry, so a describe body must not look types up: that would
    // re-enter this initialization. If the constructor throws, the next call tries again.
    static const TypeRegistry& Get() {
        // Never destroyed: globals may still use it after main has returned.
        static const TypeRegistry* const registry = new TypeRegistry();
        return *registry;
    }

    // Works in two passes, since a base's recipe may come later in the list than that of the class
    // derived from it.
    TypeRegistry() {
        for (const detail::TypeRecipe& recipe : TypeRecipes()) {
            TypeInfo& info = types.emplace_back();
            info.name = recipe.name;
            info.type = recipe.type;
            recipe.describe(info);
            byType.emplace(*recipe.type, &info);
            if (!byName.emplace(info.name, &info).second) {
                throw std::logic_error(fmt::format("Two described types are named {}", info.name));
            }
        }
        // Both lists have the same order, so index i means the same class in each.
        for (size_t i = 0; i < types.size(); ++i) {
            LinkBase(types[i], *TypeRecipes()[i].base);
        }
    }

    void LinkBase(TypeInfo& info, const std::type_info& base) {
        // Register passes void when a description names no base.
        if (base == typeid(void)) {
            return;
        }
        if (!byType.contains(base)) {
            throw std::logic_error(fmt::format("{}, the base of {}, is not described", ClassName(base), info.name));
        }
        info.base = byType.at(base);
    }

    // A deque, because the maps and TypeInfo::base point at its elements, which a growing vector
    // would move.
    std::deque<TypeInfo> types;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

const TypeInfo& RequireType(const std::type_info& type) {
    const TypeInfo* info = FindType(type);
    if (info == nullptr) {
        throw std::logic_error(fmt::format("{} needs an ENGINE_TYPE description", ClassName(type)));
    }
    return *info;
}

// For data members only: a property's offset is 0 and says nothing about where its value lives.
// The const is dropped so that readers and writers can share this; callers with a const object
// must only read through the result.
void* FieldAddress(const FieldInfo& field, const void* object) {
    return const_cast<char*>(static_cast<const char*>(object)) + field.offset;
}

/// A property's value, fetched into a temporary.
std::unique_ptr<void, void (*)(void*)> FetchProperty(const FieldInfo& field, const void* object) {
    std::unique_ptr<void, void (*)(void*)> value(field.type->create(), field.type->destroy);
    field.callGetter(field.getter, object, value.get());
    return value;
}

// Both sides must be of the same class, as the fields of `to` also address `from`. Debug-only
// fields have to be skipped: one may have a getter but no setter, and Copy would then call null.
void CopyFields(Reflected to, Reflected from, CopyContext& context) {
    if (to.type->base != nullptr) {
        CopyFields(to.Base(), from.Base(), context);
    }
    for (const FieldInfo& field : to.type->fields) {
        if (field.debugOnly) {
            continue;
        }
        field.Copy(to.object, from.object, context);
    }
}

// Base members come first in the output. If a derived class reuses a base's field name, its value
// replaces the base's, in line with FindField, which prefers the derived field.
void WriteFields(Reflected object, Json& json) {
    if (object.type->base != nullptr) {
        WriteFields(object.Base(), json);
    }
    for (const FieldInfo& field : object.type->fields) {
        if (field.debugOnly) {
            continue;
        }
        json[field.name] = field.Write(object.object);
    }
}

}  // namespace

void FieldInfo::Read(void* object, const Json& json, ReadContext& context) const {
    if (callGetter == nullptr) {
        type->read(FieldAddress(*this, object), json, context);
        return;
    }
    // Starts from the current value, so a record given only some of its members keeps the rest. If
    // reading throws, the setter is not called.
    const auto value = FetchProperty(*this, object);
    type->read(value.get(), json, context);
    callSetter(setter, object, value.get());
}

void FieldInfo::Copy(void* to, const void* from, CopyContext& context) const {
    if (callGetter == nullptr) {
        type->copy(FieldAddress(*this, to), FieldAddress(*this, from), context);
        return;
    }
    const auto value = FetchProperty(*this, to);
    type->copy(value.get(), FetchProperty(*this, from).get(), context);
    callSetter(setter, to, value.get());
}

Json FieldInfo::Write(const void* object) const {
    return callGetter == nullptr ? type->write(FieldAddress(*this, object))
                                 : type->write(FetchProperty(*this, object).get());
}

void FieldInfo::Get(const void* object, void* value) const {
    if (callGetter != nullptr) {
        callGetter(getter, object, value);
        return;
    }
    CopyContext context;
    type->copy(value, FieldAddress(*this, object), context);
}

void FieldInfo::Set(void* object, const void* value) const {
    if (callSetter != nullptr) {
        callSetter(setter, object, value);
        return;
    }
    CopyContext context;
    type->copy(FieldAddress(*this, object), value, context);
}

// The thunk indexes `arguments` by parameter position without a bounds check, so the count must be
// checked here.
void MethodInfo::Call(void* object, std::span<const Argument> arguments) const {
    if (arguments.size() != parameters.size()) {
        throw ArgumentError(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    thunk(method, object, arguments.data());
}

bool TypeInfo::IsA(const std::type_info& other) const {
    return *type == other || (base != nullptr && base->IsA(other));
}

// Converts one level at a time, since a base subobject need not start at the same address as the
// whole object.
void* TypeInfo::CastTo(const std::type_info& other, void* object) const {
    if (*type == other) {
        return object;
    }
    return base != nullptr ? base->CastTo(other, toBase(object)) : nullptr;
}

const TypeInfo* FindType(std::string_view name) {
    const auto& byName = TypeRegistry::Get().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* FindType(const std::type_info& type) {
    const auto& byType = TypeRegistry::Get().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

Reflected Reflected::Base() const {
    return type != nullptr && type->base != nullptr ? Reflected{type->base, type->toBase(object)} : Reflected{};
}

// Splits at the first dot: "a.b.c" finds "a" here, then searches its record for "b.c". A property
// cannot be entered, because its value is a temporary without a lasting address.
BoundField Reflected::FindField(std::string_view name) const {
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        const BoundField record = FindField(name.substr(0, dot));
        if (!record || record.field->callGetter != nullptr) {
            return {};
        }
        const Reflected inner{FindType(*record.field->type->type), FieldAddress(*record.field, record.object)};
        return inner.FindField(name.substr(dot + 1));
    }
    // Goes from the derived class upwards, so the nearest field wins; a debug-only match does not
    // end the search, which goes on in the base.
    for (Reflected level = *this; level; level = level.Base()) {
        const auto found = std::ranges::find(level.type->fields, name, &FieldInfo::name);
        if (found != level.type->fields.end() && !found->debugOnly) {
            return {&*found, level.object};
        }
    }
    return {};
}

// Without a count, the first method of that name described in the most derived class wins,
// whatever its parameters.
BoundMethod Reflected::FindMethod(std::string_view name, std::optional<size_t> parameterCount) const {
    for (Reflected level = *this; level; level = level.Base()) {
        for (const MethodInfo& method : level.type->methods) {
            if (method.name == name && (!parameterCount || method.parameters.size() == *parameterCount)) {
                return {&method, level.object};
            }
        }
    }
    return {};
}

namespace detail {

// Must run before the first lookup, as later recipes are not picked up. The result only gives
// ENGINE_TYPE a static to initialize.
bool AddTypeRecipe(const TypeRecipe& recipe) {
    TypeRecipes().push_back(recipe);
    return true;
}

// Keeps the address of `valueType`, which must therefore outlive the registry.
void AddField(TypeInfo& type, const char* name, const ValueType& valueType, std::ptrdiff_t offset) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.type = &valueType;
    field.offset = offset;
}

void ThrowWrongArgument(const std::type_info& wanted) {
    throw ArgumentError(fmt::format("an argument is no {}", ClassName(wanted)));
}

// Turns reading errors into ArgumentError, so a caller by name has one exception type to handle
// for arguments that do not fit.
void ReadArgument(const ValueType& type, void* value, const Json& json) {
    try {
        ReadContext context("an argument");
        type.read(value, json, context);
    } catch (const std::runtime_error& error) {
        throw ArgumentError(error.what());
    }
}

// The argument must hold exactly a Ref<Trackable>. An empty one passes and becomes a null pointer;
// only a set one is put to the filter.
Trackable* ReferenceArgument(const Argument& argument, const ClassFilter& filter) {
    const auto* reference = std::any_cast<Ref<Trackable>>(&argument);
    if (reference == nullptr || (*reference && !filter.accepts(*reference))) {
        ThrowWrongArgument(*filter.type);
    }
    return *reference;
}

namespace {

// Changes only the members that the JSON names. For a class Door, "type": "Door" is skipped, while
// "type": "oak" is looked up as a field. Keys go through FindField, so a dotted key reaches into a
// nested record. The code after Fail relies on it not returning.
void ReadFields(const Reflected& record, const Json& json, ReadContext& context) {
    for (const Json::Member& member : ReadMembers(json, context)) {
        // A plain record may have a field of its own named "type".
        if (member.key == kTypeKey && member.value == record.type->name) {
            continue;
        }
        const BoundField field = record.FindField(member.key);
        if (!field) {
            context.Fail(fmt::format("{} has no field \"{}\"", record.type->name, member.key));
        }
        const ReadContext::Scope scope(context, member.key);
        try {
            field.field->Read(field.object, member.value, context);
        } catch (const JsonError& error) {
            context.Fail(error.what());
        }
    }
}

}  // namespace

void ReadRecord(const std::type_info& type, void* object, const Json& json, ReadContext& context) {
    const Reflected record{FindType(type), object};
    if (!record) {
        context.Fail(fmt::format("{} needs an ENGINE_TYPE description", ClassName(type)));
    }
    ReadFields(record, json, context);
}

// Both pointers must be to objects of exactly `type`. `from` loses its const only because
// Reflected holds a plain pointer; it is just read.
void CopyRecord(const std::type_info& type, void* to, const void* from, CopyContext& context) {
    const TypeInfo& info = RequireType(type);
    CopyFields({&info, to}, {&info, const_cast<void*>(from)}, context);
}

Json WriteRecord(const std::type_info& type, const void* object, bool withType) {
    const TypeInfo& info = RequireType(type);
    Json json = Json::Object();
    if (withType) {
        json[kTypeKey] = info.name;
    }
    WriteFields({&info, const_cast<void*>(object)}, json);
    return json;
}

void* CreateRecord(const std::type_info& base, const Json& json, ReadContext& context) {
    return CreateRecordOf(RecordType(base, json, context), base, json, context);
}

// Picks the class to create: the one named under "type", or `base` itself when that member is
// absent. A named class must be `base` or derive from it, and must have a create function.
const TypeInfo& RecordType(const std::type_info& base, const Json& json, ReadContext& context) {
    const TypeInfo* type = &RequireType(base);
    // If the base describes its own "type" field, the member is ordinary data and cannot select a
    // class.
    const bool ownsKey = std::ranges::find(type->fields, kTypeKey, &FieldInfo::name) != type->fields.end();
    if (std::string name; !ownsKey && ReadMember(name, json, kTypeKey, context)) {
        type = FindType(name);
        if (type == nullptr || !type->IsA(base)) {
            context.Fail(fmt::format("\"{}\" is no known kind of {}", name, ClassName(base)));
        }
    }
    if (type->create == nullptr) {
        context.Fail(fmt::format("a {} cannot be made", type->name));
    }
    return *type;
}

// `type` must be creatable and be `base` or derive from it, as RecordType ensures. Until release,
// the unique_ptr destroys the object if reading throws; afterwards the caller owns it through a
// pointer to its `base` part.
void* CreateRecordOf(const TypeInfo& type, const std::type_info& base, const Json& json, ReadContext& context) {
    std::unique_ptr<void, void (*)(void*)> object(type.create(), type.destroy);
    ReadFields({&type, object.get()}, json, context);
    return type.CastTo(base, object.release());
}

// `from` must point to the whole object of class `type`, not to its `base` part, while the result
// does point to the `base` part. Debug-only fields keep what the new object's constructor gave
// them.
void* CloneRecord(const std::type_info& base, const std::type_info& type, const void* from, CopyContext& context) {
    const TypeInfo& info = RequireType(type);
    if (info.create == nullptr) {
        throw std::logic_error(fmt::format("A {} cannot be cloned", info.name));
    }
    void* object = info.create();
    CopyRecord(type, object, from, context);
    return info.CastTo(base, object);
}

}  // namespace detail
}  // namespace engine
