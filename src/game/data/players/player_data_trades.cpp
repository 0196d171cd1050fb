// The members of the player records that read a franchise's trades and the mode being played, kept apart so that the
// baker can link the rest.

#include <algorithm>

#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/match/records/mode_being_played.h"

namespace game {

eTeam PlayerData::Team() const {
    const auto players = PlayerDataManager::Instance();
    return TeamAfterMoves(players ? players->FranchiseMoves() : nullptr);
}

eTeam PlayerData::TeamAfterMoves(const ZarvoPlayerTrades* moves) const {
    const PlayerTradeInfo* const trade = moves ? moves->FindTradeInfo(Id()) : nullptr;
    return trade && ModeBeingPlayed::Current() == eGameMode::Franchise ? trade->Team() : _oftenRead.team;
}

ZarvoPlayerList::Players ZarvoPlayerList::GetPlayersByTeam(eTeam team) const {
    Players players = GetRawList();
    std::erase_if(players, [team](const auto& player) { return player->Team() != team; });
    return players;
}

}  // namespace game
