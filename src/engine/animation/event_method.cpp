/*
 * Delivers an event of a clip to the components of a node by method name, making the arguments
 * from the values stored in the event according to the parameter types of each method.
 */
#include "engine/animation/event_method.h"

#include "engine/animation/animation_clip.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

Argument ArgumentFor(const ParameterInfo& parameter, const ClipEvent& event) {
    if (*parameter.type == typeid(std::string)) {
        return event.stringParameter;
    }
    if (*parameter.type == typeid(float)) {
        return event.floatParameter;
    }
    if (*parameter.type == typeid(int)) {
        return event.intParameter;
    }
    if (*parameter.type == typeid(bool)) {
        return event.intParameter != 0;
    }
    // Any other type is handed JSON: the text if there is one, else the number.
    return event.stringParameter.empty() ? Json(event.intParameter) : Json(event.stringParameter);
}

}  // namespace

void CallEventMethod(Node& node, const ClipEvent& event, const AnimationEvent& fired) {
    // A copy that holds references, since a called method may add or remove components while the
    // loop runs.
    const std::vector<Ref<Component>> components(node.Components().begin(), node.Components().end());
    for (const Ref<Component>& component : components) {
        const Reflected reflected = component ? Reflected::Of(*component) : Reflected();
        const BoundMethod method = reflected ? reflected.FindMethod(event.method) : BoundMethod();
        if (!method) {
            continue;
        }
        std::vector<Argument> arguments;
        for (const ParameterInfo& parameter : method.method->parameters) {
            arguments.push_back(*parameter.type == typeid(AnimationEvent) ? fired : ArgumentFor(parameter, event));
        }
        // One component's exception is logged and the rest still get the event.
        try {
            method.Call(arguments);
        } catch (...) {
            LogCurrentException(event.method);
        }
    }
}

}  // namespace engine
