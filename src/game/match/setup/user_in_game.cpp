// The saved user's sign-out clears his files and, for the main user, has the next start check the rosters again: a
// choice that the match's configuration keeps, so it is defined with that configuration.

#include <algorithm>

#include "framework/io/profile_collection.h"
#include "game/match/setup/game_setup.h"
#include "game/save/storage/save_container.h"
#include "game/save/user.h"

namespace game {

void User::SignOut() {
    if (!_profile || _profile->IsGuest()) {
        return;
    }
    std::ranges::for_each(AllSaveContainers(), &ISaveContainer::Clear);
    if (_isMainUser) {
        GameSetup::Current().SetDoStartupDownloadRosterCheck(true);
    }
}

}  // namespace game
