#pragma once

namespace game {

/// The views that a session gives their ids (the match's, the camera's and the sound's), which the multiplayer manager
/// lets go as its link ends. They belong to the floors above the peer, so the session installs them once as the program
/// starts (online/session/multiplayer_manager_session.cpp); while none are installed there is nothing to let go.
class SessionViews {
public:
    virtual ~SessionViews() = default;

    static void Install(const SessionViews* views);
    /// Null while none are installed.
    static const SessionViews* Installed();

    /// Each of the views that exists forgets its id.
    virtual void Unset() const = 0;
};

}  // namespace game
