#pragma once

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"

namespace game {

/// What the multiplayer manager's session asks of the platform's services: their life beside the manager's, the
/// news of an invitation accepted, whether the main user is signed in and may play online, and the version of the
/// rosters that a peer must share. They belong to the modes above the peer, so the downloads install them once as the
/// program starts (platform/downloads/platform_session.cpp); while none are installed there is no platform to start
/// or to ask: nobody is signed in or may play online, the version is not the one asked for, and the rosters have
/// version 0.
class SessionPlatform {
public:
    virtual ~SessionPlatform() = default;

    static void Install(const SessionPlatform* platform);
    /// Null while none is installed.
    static const SessionPlatform* Installed();

    /// Raised as the player takes up an invitation, from the platform's overlay or from the game's own join.
    virtual engine::Event<>& OnInviteAccepted() const = 0;
    virtual void Initialize() const = 0;
    virtual void Update() const = 0;
    virtual void Destroy() const = 0;
    /// Once a frame while a connection is open.
    virtual void NotifyMultiplayerInUse() const = 0;
    virtual bool IsUserSignedIn(unsigned user, bool online) const = 0;
    virtual bool IsRestrictedByParentalControl(int minimalAgeRequirement) const = 0;
    virtual bool IsMultiplayerAllowed(framework::Device device) const = 0;
    virtual bool IsVersionUpdated() const = 0;
    /// The version of the rosters that this game holds.
    virtual int RosterVersion() const = 0;
};

}  // namespace game
