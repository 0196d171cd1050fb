// The sides of a player as the match reads them: the developers may force every batter's and thrower's side through the
// global data's settings.

#include "game/data/global_settings.h"
#include "game/data/players/player_data.h"

namespace game {
namespace {

eHandedness Forced(eHandedness (GlobalSettings::*side)() const) {
    const GlobalSettings* settings = GlobalSettings::Installed();
    return settings != nullptr ? (settings->*side)() : eHandedness::None;
}

}  // namespace

eHandedness PlayerData::BatSide() const {
    const eHandedness forced = Forced(&GlobalSettings::ForcedBatterSide);
    return forced == eHandedness::None ? _oftenRead.batSide : forced;
}

eHandedness PlayerData::ThrowSide() const {
    const eHandedness forced = Forced(&GlobalSettings::ForcedThrowerSide);
    return forced == eHandedness::None ? _oftenRead.throwSide : forced;
}

}  // namespace game
