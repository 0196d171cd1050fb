/*
 * Keeps one presence for the whole game and passes it to the signed-in local users.
 */
#include "game/platform/rich_presence_zarvo.h"

#include "engine/core/global.h"
#include "game/platform/core.h"

namespace game {

namespace {

struct PresenceOfAll {
    RichPresenceZarvo::RichPresence current = RichPresenceZarvo::RichPresence::Idle;
};

}  // namespace

void RichPresenceZarvo::SetPresenceOnAllUser(RichPresence presence) {
    // Stored before the loop, so that CurrentPresence gives the new value even when no user is
    // signed in.
    engine::Global<PresenceOfAll>().current = presence;
    for (unsigned user = 0; user < static_cast<unsigned>(framework::Device::LocalUserCount); ++user) {
        if (Core::IsUserSignedIn(user, true)) {
            SetPresence(user, presence);
        }
    }
}

RichPresenceZarvo::RichPresence RichPresenceZarvo::CurrentPresence() {
    return engine::Global<PresenceOfAll>().current;
}

}  // namespace game
