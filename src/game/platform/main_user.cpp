/*
 * Gives out the session's main user, consulting the session only while the global data is valid.
 */
#include "game/platform/main_user.h"

#include "game/boot/records/global_data.h"
#include "game/save/session.h"

namespace game {

User* CurrentMainUser() {
    return GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
}

}  // namespace game
