#pragma once

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"

namespace game {

/// What the session tells of the people at this machine to those above it that it does not know: the overlay's gamer
/// tag and the platform's rich presence. There is one for the run, as there is one session.
struct SessionUserEvents {
    /// `Session::SecondaryUser` has changed.
    engine::Event<> onSecondaryUserChanged;
    /// A profile has signed in on the device.
    engine::Event<framework::Device> onProfileSignedIn;
};

SessionUserEvents& SessionUsers();

}  // namespace game
