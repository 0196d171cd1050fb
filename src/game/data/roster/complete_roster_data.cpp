#include "game/data/roster/complete_roster_data.h"

#include <algorithm>

#include "game/data/player_data.h"
#include "game/data/player_data_manager.h"

namespace game {

CompleteRosterData::CompleteRosterData(eTeam team, LineupArray lineups, const Staff& pitchers,
                                       std::optional<Ids> reserves, Ids minors, Ids dl7Day, Ids dl10Day, Ids dl60Day,
                                       RosterAreas rosterAreas)
    : _team(team),
      _lineups(std::move(lineups)),
      _pitchers(ZarvoTeam::ClonePitchers(pitchers)),
      _reserves(std::move(reserves)),
      _minors(std::move(minors)),
      _DL_7Day(std::move(dl7Day)),
      _DL_10Day(std::move(dl10Day)),
      _DL_60Day(std::move(dl60Day)),
      _OriginalRosterArea(std::move(rosterAreas)) {}

CompleteRosterData::Lineup CompleteRosterData::Batters(eDatabaseLineupOrder order, bool includePitcherSlot) const {
    Lineup batters = _lineups.at(engine::ToInt(order));
    batters.resize(std::min<std::size_t>(batters.size(), ZarvoTeam::kRequiredFielders));
    if (!includePitcherSlot) {
        std::erase_if(batters, [](const auto& entry) { return entry.PlayerId == ZarvoTeam::kPitcherBatterEntryId; });
    }
    return batters;
}

CompleteRosterData::Lineup CompleteRosterData::Bench(eDatabaseLineupOrder order) const {
    const Lineup& lineup = _lineups.at(engine::ToInt(order));
    return {lineup.begin() + std::min<std::size_t>(lineup.size(), ZarvoTeam::kRequiredFielders), lineup.end()};
}

CompleteRosterData::Staff CompleteRosterData::Starters(bool excludeCloser) const {
    Staff starters = _pitchers;
    std::erase_if(starters, [excludeCloser](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition ||
               (excludeCloser && pitcher.RotationPosition == ZarvoTeam::kCloserPitcherRotationPosition);
    });
    return starters;
}

CompleteRosterData::Staff CompleteRosterData::Relief(bool excludeCloser) const {
    Staff relievers = _pitchers;
    std::erase_if(relievers, [excludeCloser](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition != ZarvoTeam::kReliefPitcherRotationPosition &&
               (excludeCloser || pitcher.RotationPosition != ZarvoTeam::kCloserPitcherRotationPosition);
    });
    return relievers;
}

CompleteRosterData::Players CompleteRosterData::ReserveBatters() const {
    return ReservePlayers(false);
}

CompleteRosterData::Players CompleteRosterData::ReservePitchers() const {
    return ReservePlayers(true);
}

CompleteRosterData::Players CompleteRosterData::ReservePlayers(bool pitchers) const {
    Players players;
    for (const int id : _reserves.value_or(Ids())) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        if (player && ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()) == pitchers) {
            players.push_back(player);
        }
    }
    return players;
}

}  // namespace game
