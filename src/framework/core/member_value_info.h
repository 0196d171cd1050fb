#pragma once

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace framework {

/// Reads and writes one named member of an `Owner`, be it a field or a pair of accessors, with the value boxed.
template <class Owner>
class MemberValueInfo {
public:
    template <class Value>
    MemberValueInfo(std::string name, Value Owner::* field)
        : _name(std::move(name)),
          _type(typeid(Value)),
          _isField(true),
          _get([field](const Owner& owner) { return std::any(owner.*field); }),
          _set([field](Owner& owner, const std::any& value) { owner.*field = std::any_cast<Value>(value); }) {}

    template <class Value, class Argument>
    MemberValueInfo(std::string name, Value (Owner::*getter)() const, void (Owner::*setter)(Argument))
        : _name(std::move(name)),
          _type(typeid(std::decay_t<Value>)),
          _isField(false),
          _get([getter](const Owner& owner) { return std::any((owner.*getter)()); }),
          _set([setter](Owner& owner, const std::any& value) {
              (owner.*setter)(std::any_cast<std::decay_t<Value>>(value));
          }) {}

    const std::string& Name() const { return _name; }
    std::type_index MemberValueType() const { return _type; }
    bool IsField() const { return _isField; }
    bool IsProperty() const { return !_isField; }
    std::any GetValue(const Owner& instance) const { return _get(instance); }
    void SetValue(Owner& instance, const std::any& value) const { _set(instance, value); }

private:
    std::string _name;
    std::type_index _type;
    bool _isField;
    std::function<std::any(const Owner&)> _get;
    std::function<void(Owner&, const std::any&)> _set;
};

/// The same boxed access through a bare pair of accessors.
namespace PropertyInfoExt {

template <class Owner, class Value>
std::any GetValue(Value (Owner::*getter)() const, const Owner& instance) {
    return std::any((instance.*getter)());
}

template <class Owner, class Argument>
void SetValue(void (Owner::*setter)(Argument), Owner& instance, const std::any& value) {
    (instance.*setter)(std::any_cast<std::decay_t<Argument>>(value));
}

}  // namespace PropertyInfoExt

}  // namespace framework
