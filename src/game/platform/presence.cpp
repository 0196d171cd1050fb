/*
 * Tells whether leaderboards can be shown, and reports a player's activity as rich presence. The
 * menus, derby and idle calls each fix one value and go through SetPresence, which turns the
 * device into an unsigned number.
 */
#include "game/platform/presence.h"

#include "game/platform/core.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game::Utils {

bool CanDisplayLeaderboards() {
    // There may be no main user, so the pointer is tested before its device is read.
    const User* user = Session::Current().MainUser();
    return user != nullptr && Core::IsUserSignedIn(user->Device(), true);
}

void SetPresence(RichPresenceZarvo::RichPresence presence, framework::Device device) {
    RichPresenceZarvo::SetPresence(static_cast<unsigned>(device), presence);
}

void SetPresenceMenus(framework::Device device) {
    SetPresence(RichPresenceZarvo::RichPresence::Menus, device);
}

void SetPresenceDerby(framework::Device device) {
    SetPresence(RichPresenceZarvo::RichPresence::Derby, device);
}

void SetPresenceIdle(framework::Device device) {
    SetPresence(RichPresenceZarvo::RichPresence::Idle, device);
}

}  // namespace game::Utils
