#pragma once

#include <functional>
#include <string_view>

#include "engine/core/global.h"
#include "engine/net/network.h"

namespace game {

/// The link to the other device of an online match.
// TODO(boot): the manager itself, with its remote calls, barriers and state stream.
class MultiplayerManager {
public:
    enum class BarrierId {
        SetCameraViewID = 1003,
        UnsetCameraViewID = 1004,
        OnFielderSubstitution = 1014,
        OnFielderPitcherSubstitution = 1040
    };

    static bool IsConnected() { return engine::Global<engine::Network>().HasPeer(); }

    /// Calls a method of the peer's manager; false when there is no peer.
    template <class... Args>
    static bool SendRPC(std::string_view /*name*/, const Args&... /*args*/) {
        // TODO(boot): send the call.
        return false;
    }

    /// Calls back once both devices have reached the barrier.
    static void NewBarrier(BarrierId /*id*/, const std::function<void()>& onComplete) {
        // TODO(boot): wait for the peer.
        onComplete();
    }
};

}  // namespace game
