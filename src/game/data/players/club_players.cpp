#include "game/data/players/club_players.h"

#include <algorithm>
#include <functional>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"

namespace game {

bool ClubPlayers::Man::IsNaturalPitcher() const {
    return ZarvoTeamPositionExt::IsPitcher(naturalPosition);
}

void ClubPlayers::TakeStock() {
    const std::uint64_t now = PlayerDataManager::Instance()->PlayersIdentity();
    if (now != _players) {
        _kept.clear();
        _players = now;
    }
}

const ClubPlayers::Man& ClubPlayers::Find(int id) {
    auto place = std::ranges::lower_bound(_kept, id, std::less<>(), &Kept::id);
    if (place != _kept.end() && place->id == id) {
        return place->man;
    }
    if (_kept.size() >= kMostKept) {
        _kept.clear();
        place = _kept.end();
    }
    Man man{.player = PlayerDataManager::Instance()->GetPlayerData(id)};
    if (man.player) {
        man.naturalPosition = man.player->NaturalPosition();
    }
    return _kept.insert(place, Kept{.id = id, .man = std::move(man)})->man;
}

}  // namespace game
