#pragma once

#include "engine/net/network_view.h"

namespace game {

/// The views that a session gives their ids (the match's, the camera's and the sound's): the host hands their ids to
/// the multiplayer manager of both devices, which sets them, and the manager lets them go as its link ends. They
/// belong to the floors above the peer, so the show installs them once as the program starts
/// (ui/screens/online/show_session_views.cpp); while none are installed there is nothing to set or let go.
class SessionViews {
public:
    virtual ~SessionViews() = default;

    static void Install(const SessionViews* views);
    /// Null while none are installed.
    static const SessionViews* Installed();

    /// Each of the views that exists takes its id.
    virtual void Set(engine::NetworkViewId game, engine::NetworkViewId camera, engine::NetworkViewId audio) const = 0;
    /// Each of the views that exists forgets its id.
    virtual void Unset() const = 0;
};

}  // namespace game
