#pragma once

#include <algorithm>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/player_areas.h"

/// What the roster rules keep asking about a player id.
namespace game::roster {

inline PlayerPtr Player(int playerId) {
    return PlayerDataManager::Instance()->GetPlayerData(playerId);
}

inline std::shared_ptr<PlayerInjury> Injury(int playerId) {
    return PlayerDataManager::Instance()->GetPlayerInjury(playerId);
}

inline bool IsInjured(int playerId) {
    return playerId != ZarvoTeam::kPitcherBatterEntryId && Injury(playerId) != nullptr;
}

inline bool IsPitcher(const PlayerPtr& player) {
    return player && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition());
}

inline std::string Text(const PlayerPtr& player) {
    return player ? player->ToString() : std::string();
}

/// Whether his natural position lets him fill `position`.
inline bool PlainMatch(const PlayerData& player, eZarvoTeamPosition position, ePositionMatchQuality quality) {
    return ZarvoTeamPositionExt::IsQualityMatch(player.NaturalPosition(), position, quality);
}

/// The same, counting the positions that he has played before.
inline bool HistoryMatch(const PlayerData& player, eZarvoTeamPosition position, ePositionMatchQuality quality) {
    const auto& history = player.PositionHistoryData();
    return history ? ZarvoTeamPositionExt::IsQualityMatch(player.NaturalPosition(), *history, position, quality)
                   : PlainMatch(player, position, quality);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The index of the first record of a lineup or a staff with this player, or -1.
template <class Records>
int IndexOfPlayer(const Records& records, int playerId) {
    const auto found = std::ranges::find(records, playerId, &Records::value_type::PlayerId);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

inline bool RemoveFirst(std::vector<int>& ids, int playerId) {
    const auto found = std::ranges::find(ids, playerId);
    if (found == ids.end()) {
        return false;
    }
    ids.erase(found);
    return true;
}

/// The records of those ids that have one and pass the test.
template <class Test>
PlayerList PlayersWhere(const std::vector<int>& ids, Test test) {
    PlayerList players;
    for (const int playerId : ids) {
        if (PlayerPtr player = Player(playerId); player && test(*player)) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

inline PlayerPtr FirstOf(const PlayerList& players) {
    return players.empty() ? nullptr : players.front();
}

}  // namespace game::roster
