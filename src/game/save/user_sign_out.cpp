// The saved user's sign-out clears his files and, for the main user, has the next start check the rosters again: a
// choice that the match's configuration keeps.

#include <algorithm>

#include "framework/io/profile_collection.h"
#include "game/save/configured_match.h"
#include "game/save/storage/save_container.h"
#include "game/save/user.h"

namespace game {

void User::SignOut() {
    if (!_profile || _profile->IsGuest()) {
        return;
    }
    std::ranges::for_each(AllSaveContainers(), &ISaveContainer::Clear);
    if (_isMainUser) {
        ConfiguredMatch::Installed().CheckRostersAtNextStart();
    }
}

}  // namespace game
