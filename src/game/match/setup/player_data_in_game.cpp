// The members of the player records that ask the running game: the sides that the developers may force on every batter
// and thrower. The global data that holds those switches stands above the league's records, so these stand with the
// match, and nothing beneath it calls them.

#include "game/boot/records/global_data.h"
#include "game/data/players/player_data.h"

namespace game {

eHandedness PlayerData::BatSide() const {
    const auto globalData = GlobalData::Instance();
    const eHandedness forced = globalData ? globalData->BatterForcedHandedness() : eHandedness::None;
    return forced == eHandedness::None ? _values.batSide : forced;
}

eHandedness PlayerData::ThrowSide() const {
    const auto globalData = GlobalData::Instance();
    const eHandedness forced = globalData ? globalData->FielderForcedHandedness() : eHandedness::None;
    return forced == eHandedness::None ? _values.throwSide : forced;
}

}  // namespace game
