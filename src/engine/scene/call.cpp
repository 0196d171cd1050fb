/*
 * Finds described methods by name on components and calls them, either at once for a node or its
 * descendants, or later through a Call bound in content. Both ways end in CallComponent, which
 * looks up the method, drops arguments it does not take and logs what it throws. ReadJson settles
 * the target and the argument at load, so Invoke only has to check that the target still exists.
 */
#include "engine/scene/call.h"

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

bool CallComponent(Component& component, std::string_view name, std::span<const Argument> arguments) {
    const Reflected object = Reflected::Of(component);
    BoundMethod method = object.FindMethod(name, arguments.size());
    if (!method) {
        // A method without parameters may stand in: one argument for a method that takes none
        // finds nothing at first, then matches here and is called with an empty list.
        method = object.FindMethod(name, 0);
        arguments = {};
    }
    if (!method) {
        return false;
    }
    try {
        method.Call(arguments);
    } catch (...) {
        LogCurrentException(fmt::format("{}::{} on \"{}\"", object.type->name, name, component.GetNode().Path()));
    }
    // True means that the method was found, even if it threw; callers count it as called.
    return true;
}

/// Takes the list by value, since a call may add or destroy components.
int CallComponents(std::vector<Component*> components, std::string_view method, std::span<const Argument> arguments) {
    int called = 0;
    for (Component* component : components) {
        // Checked just before each call, because an earlier method in this pass may have destroyed
        // this component.
        called += component->IsAlive() && CallComponent(*component, method, arguments) ? 1 : 0;
    }
    return called;
}

}  // namespace

int CallByName(Node& node, std::string_view method, std::span<const std::any> arguments) {
    return CallComponents(node.Components(), method, arguments);
}

int CallByNameInChildren(Node& node, std::string_view method, std::span<const std::any> arguments) {
    return CallComponents(node.GetComponentsInChildren<Component>(), method, arguments);
}

Call::Call(Component* target, std::string method, std::any argument)
    : _target(target), _method(std::move(method)), _argument(std::move(argument)) {}

void Call::Invoke() const {
    if (!_target) {
        return;
    }
    // The method may replace this very call.
    const Call call = *this;
    // The span covers the one stored argument, or nothing when the any is empty, so that no empty
    // value is passed as an argument.
    if (!CallComponent(*call._target, call._method, {&call._argument, call._argument.has_value() ? 1u : 0u})) {
        LogError("\"{}\" has no method {} to call", call._target->GetNode().Path(), call._method);
    }
}

void Call::ReadJson(const Json& json, ReadContext& context) {
    *this = {};
    if (json.IsNull()) {
        return;
    }
    context.AllowOnly(json, {"target", "method", "argument"});
    ReadMember(_method, json, "method", context);
    const std::string target = json.Get("target", ".");
    Ref<Node> node;
    // Only the part before '@' names the node; without an '@' the whole text does, and each
    // component of the node is a candidate.
    ReadValue(node, target.substr(0, target.find('@')), context);
    std::vector<Component*> candidates = node->Components();
    if (target.find('@') != std::string::npos) {
        ReadValue(_target, target, context);
        candidates = {_target};
    }

    const Json* argument = json.Find("argument");
    for (Component* component : candidates) {
        // Stricter than Invoke: an argument given for a method without parameters finds no match
        // and is an error at load. The first component that matches becomes the target.
        const BoundMethod method = Reflected::Of(*component).FindMethod(_method, argument != nullptr ? 1 : 0);
        if (!method) {
            continue;
        }
        _target = component;
        if (argument == nullptr) {
            return;
        }
        const ReadContext::Scope scope(context, "argument");
        const ParameterInfo& parameter = method.method->parameters[0];
        if (parameter.target) {
            _argument = Ref<Trackable>(context.ResolveReference(argument->AsString(), *parameter.target));
        } else {
            // The JSON value is kept as it stands; only references are resolved now, by the type
            // that the parameter asks for.
            _argument = *argument;
        }
        return;
    }
    context.Fail(fmt::format("no component of \"{}\" has a method {} {} an argument", node->Name(), _method,
                             argument != nullptr ? "with" : "without"));
}

void Call::CopyFrom(const Call& other, CopyContext& context) {
    CopyValue(_target, other._target, context);
    _method = other._method;
    _argument = other._argument;
    // The cast matches the exact type, so only an argument held as Ref<Trackable>, as ReadJson
    // stores it, is remapped; others stay plain copies.
    if (auto* reference = std::any_cast<Ref<Trackable>>(&_argument)) {
        *reference = context.Remap(*reference);
    }
}

}  // namespace engine
