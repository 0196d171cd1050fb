// The members of the player records that ask the running game, kept apart so that the baker can link the rest.

#include "game/boot/records/global_data.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/match/setup/game_setup.h"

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

eTeam PlayerData::Team() const {
    const auto players = PlayerDataManager::Instance();
    const auto trade = players ? players->GetPlayerTradeInfo(Id()) : nullptr;
    return trade && GameSetup::Current().GameMode() == eGameMode::Franchise ? trade->Team() : _values.team;
}

ZarvoPlayerList::Players ZarvoPlayerList::GetPlayersByTeam(eTeam team) const {
    Players players = GetRawList();
    std::erase_if(players, [team](const auto& player) { return player->Team() != team; });
    return players;
}

}  // namespace game
