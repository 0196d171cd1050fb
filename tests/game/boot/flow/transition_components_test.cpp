#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/boot/flow/transition_components.h"

namespace game {
namespace {

using Presence = RichPresenceZarvo::RichPresence;

// What others are shown while a match loads: the mode's own activity, and the menus for a mode that has none.
TEST(MatchTransition, EachGameModeShowsItsOwnActivityOrTheMenus) {
    struct Case {
        eGameMode mode;
        Presence presence;
    };
    for (const Case& c :
         {Case{eGameMode::None, Presence::Menus}, Case{eGameMode::Exhibition, Presence::Exhibition},
          Case{eGameMode::Franchise, Presence::Season}, Case{eGameMode::Postseason, Presence::Postseason},
          Case{eGameMode::Ranked, Presence::Ranked}, Case{eGameMode::Friendly, Presence::Friendly},
          Case{eGameMode::Demo, Presence::Menus}, Case{eGameMode::Derby, Presence::Derby}}) {
        EXPECT_EQ(TransitionInGameComponent::MapGameModeToPresence(c.mode), c.presence) << engine::EnumName(c.mode);
    }
}

}  // namespace
}  // namespace game
