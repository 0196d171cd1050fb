#pragma once

#include <any>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"

namespace engine {

class Component;
class Node;

/// Calls the described method of this name on each of the node's components that has it, and returns how many did.
/// A method without parameters is called without the arguments. Exceptions are logged.
int CallByName(Node& node, std::string_view method, std::span<const std::any> arguments = {});
/// The same on the node and all its active descendants.
int CallByNameInChildren(Node& node, std::string_view method, std::span<const std::any> arguments = {});

/// A call that content binds, such as a button's click: {"target": "#Menu", "method": "OnPick", "argument": 3}.
/// The target is the component of that node which has the method. The argument is a value or a reference.
class Call {
public:
    Call() = default;
    Call(Component* target, std::string method, std::any argument = {});

    Component* Target() const { return _target; }
    const std::string& Method() const { return _method; }
    /// Does nothing once the target is gone. Exceptions are logged.
    void Invoke() const;

    void ReadJson(const Json& json, ReadContext& context);
    void CopyFrom(const Call& other, CopyContext& context);

private:
    Ref<Component> _target;
    std::string _method;
    std::any _argument;
};

}  // namespace engine
