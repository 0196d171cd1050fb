/*
 * Carries a remote call from a view to the methods of its node's components. Send passes the call
 * to Network and, for All, also runs it here through Receive, which is where calls from the peer
 * arrive too. Receive checks the name, then TryRemoteMethod looks it up by reflection on each
 * component and converts the arguments.
 */
#include "engine/net/network_view.h"

#include <algorithm>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/net/network.h"

namespace engine {
namespace {

constexpr std::string_view kRemoteCallPrefix = "RPC_";

/// An integer may also stand for an enumeration, whose reader checks that it names a member.
Argument ToCallArgument(const RemoteArgument& argument, const std::type_info& wanted) {
    // An integer meant for an int32_t or a float is passed on as it is; for any other parameter
    // type it becomes Json, the form an enumeration is read from.
    const auto* number = std::get_if<std::int32_t>(&argument);
    if (number != nullptr && wanted != typeid(std::int32_t) && wanted != typeid(float)) {
        return Json(*number);
    }
    return std::visit([](const auto& value) { return Argument(value); }, argument);
}

bool TryRemoteMethod(Component& component, std::string_view name, const RemoteArguments& arguments) {
    const Reflected reflected = Reflected::Of(component);
    // The number of arguments is part of the lookup, so a method of the right name with another
    // count is not found.
    const BoundMethod bound = reflected ? reflected.FindMethod(name, arguments.size()) : BoundMethod{};
    if (!bound) {
        return false;
    }
    std::vector<Argument> converted;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        converted.push_back(ToCallArgument(arguments[i], *bound.method->parameters[i].type));
    }
    try {
        bound.Call(converted);
    } catch (const ArgumentError& error) {
        LogWarning("Dropped remote call {}: {}", name.substr(0, 64), error.what());
    } catch (...) {
        LogCurrentException(typeid(component), name);
    }
    return true;
}

}  // namespace

// _viewId and _isSpawnedHere are not described, as they are set at run time.
ENGINE_TYPE(NetworkView, Component) {
    type.Field("group", &NetworkView::_group);
    type.Field("observed", &NetworkView::_observed);
    type.Field("synchronization", &NetworkView::_synchronization);
    type.Field("allowedCalls", &NetworkView::_allowedCalls);
    type.Field("acceptsPeerCalls", &NetworkView::_acceptsPeerCalls);
}

void NetworkView::SetViewId(NetworkViewId id) {
    // Must be stored first: OnViewIdChanged compares it with the registered ids to drop the old
    // entry.
    _viewId = id;
    Network::Get().OnViewIdChanged(*this);
}

bool NetworkView::IsMine() const {
    return Network::Get().Owns(_viewId);
}

void NetworkView::Send(std::string_view name, RemoteCallMode mode, RemoteArguments arguments) {
    // Sent before it runs here, so calls that the method itself makes follow this one.
    Network::Get().SendCall(*this, name, arguments);
    if (mode == RemoteCallMode::All) {
        Receive(name, arguments);
    }
}

void NetworkView::Receive(std::string_view name, const RemoteArguments& arguments) {
    bool isKnown = false;
    // The name check holds for local calls as well, so a forbidden name fails on the sender too.
    if (name.starts_with(kRemoteCallPrefix) || std::ranges::find(_allowedCalls, name) != _allowedCalls.end()) {
        // Copied as Refs, because a called method may add or destroy components while the loop
        // runs.
        const std::vector<Ref<Component>> components(GetNode().Components().begin(), GetNode().Components().end());
        for (const Ref<Component>& component : components) {
            // The call stands before isKnown, so it runs on every component even after one has
            // taken it.
            isKnown = (component && TryRemoteMethod(*component, name, arguments)) || isKnown;
        }
    }
    if (!isKnown) {
        constexpr std::size_t kLongestLoggedName = 64;
        LogWarning("Dropped remote call {} with {} arguments: nothing takes it", name.substr(0, kLongestLoggedName),
                   arguments.size());
    }
}

}  // namespace engine
