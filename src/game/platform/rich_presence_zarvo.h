#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// What a platform shows to others about a user's activity. This platform shows nothing.
class RichPresenceZarvo {
public:
    ENGINE_NESTED_ENUM(RichPresence, Inactive, None, Idle, Menus, Exhibition, Season, Postseason, Ranked, Derby,
                       Friendly);

    static void SetPresence(unsigned /*device*/, RichPresence /*presence*/) {}
    static void SetPresenceOnConnect(unsigned /*device*/) {}
    static void SetPresenceOnAllUser(RichPresence presence);
    static RichPresence CurrentPresence();
};

}  // namespace game
