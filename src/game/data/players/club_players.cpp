/*
 * Looks each man up once and then answers from a vector sorted by id, which `TakeStock` empties
 * when the players' identity changes.
 */
#include "game/data/players/club_players.h"

#include <algorithm>
#include <functional>

#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_id_table.h"

namespace game {

bool ClubPlayers::Man::IsNaturalPitcher() const {
    return ZarvoTeamPositionExt::IsPitcher(naturalPosition);
}

void ClubPlayers::TakeStock() {
    const std::uint64_t now = PlayerDataManager::Instance()->PlayersIdentity();
    if (now != _players) {
        Forget();
        _players = now;
    }
}

void ClubPlayers::Forget() {
    _kept.clear();
    // With `_kept` emptied first, a count of one means that nothing handed out still shares the
    // block.
    if (_records.use_count() == 1) {
        _records->clear();
    } else {
        _records = std::make_shared<Records>();
    }
}

const ClubPlayers::Man& ClubPlayers::Find(int id) {
    auto place = _kept.begin() + static_cast<std::ptrdiff_t>(PlaceOfFirstIdNotBelow(
                                     std::span<const Kept>(_kept), id, [](const Kept& kept) { return kept.id; }));
    if (place != _kept.end() && place->id == id) {
        return place->man;
    }
    if (_kept.size() >= kMostKept) {
        Forget();
        // Clearing made `place` invalid; in an empty vector the end is the right place for any id.
        place = _kept.end();
    }
    Man man;
    if (std::shared_ptr<PlayerData> record = PlayerDataManager::Instance()->GetPlayerData(id)) {
        man.naturalPosition = record->NaturalPosition();
        man.id = record->Id();
        man.player = std::shared_ptr<PlayerData>(_records, record.get());
        _records->push_back(std::move(record));
    }
    // An unknown id is kept too, with a null player. The reference holds only until the next
    // `Find` or `TakeStock`, which may move or drop the men.
    return _kept.insert(place, Kept{.id = id, .man = std::move(man)})->man;
}

}  // namespace game
