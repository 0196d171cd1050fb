/*
 * Turns the club's stored lists into roster objects and takes edited ones back. The roster size
 * picks the classic or the full set, while the reserve, minor league and DL lists belong to the
 * club as a whole. FillCompleteRosterData and UpdateRosterData are the two halves of a round trip
 * and must agree on the order of the lineups. The searches and the player list all walk the places
 * through AnyPlaceHolds.
 */
#include <algorithm>
#include <cstddef>

#include "game/data/players/player_id_table.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

std::shared_ptr<TeamRoster> ZarvoTeam::GetRosterData(bool useDH, eHandedness pitcherHand, int rosterSize) const {
    const RosterSet& set = SetFor(rosterSize);
    const LineupObj& lineup = (useDH ? set.withDH : set.withoutDH).at(engine::ToInt(pitcherHand));
    // Reserves go along with the full set only. For the classic set the optional stays empty,
    // which is not the same as holding an empty list.
    const auto reserves = &set == &_full ? std::optional(_reservePlayers) : std::nullopt;
    return std::make_shared<TeamRoster>(_team, lineup.Lineup, set.pitchers, reserves, _minorLeaguePlayers, _DL_7Day,
                                        _DL_10Day, _DL_60Day);
}

void ZarvoTeam::FillRosterData(TeamRoster& roster, bool useDH, eHandedness pitcherHand, int rosterSize) const {
    const RosterSet& set = SetFor(rosterSize);
    const LineupObj& lineup = (useDH ? set.withDH : set.withoutDH).at(engine::ToInt(pitcherHand));
    roster.Refill(_team, lineup.Lineup, set.pitchers, &set == &_full ? &_reservePlayers : nullptr, _minorLeaguePlayers,
                  _DL_7Day, _DL_10Day, _DL_60Day);
}

std::shared_ptr<CompleteRosterData> ZarvoTeam::GetCompleteRosterData(int rosterSize) const {
    auto roster = std::make_shared<CompleteRosterData>(_team);
    FillCompleteRosterData(*roster, rosterSize);
    return roster;
}

void ZarvoTeam::FillCompleteRosterData(CompleteRosterData& roster, int rosterSize) const {
    const RosterSet& set = SetFor(rosterSize);
    CompleteRosterData::LineupSources lineups{};
    for (int order = 0; order < kLineupsPerSet; ++order) {
        // These are pointers to the set's own lineups, so nothing is copied here. The index is the
        // one by which UpdateRosterData writes the lineups back.
        lineups[order] = &set.Lineup(order).Lineup;
    }
    roster.Refill(_team, lineups, set.pitchers, &set == &_full ? &_reservePlayers : nullptr, _minorLeaguePlayers,
                  _DL_7Day, _DL_10Day, _DL_60Day, _OriginalRosterArea);
}

// Asks held about each id among the pitchers, lineups, reserves, minors and DL lists, in that
// order, and stops at the first true. A player comes up once for each place he fills, so one who
// bats in four lineups comes up four times, and PlayersOnRoster lists him as often.
template <typename Held>
bool ZarvoTeam::AnyPlaceHolds(const Held& held, int rosterSize) const {
    const RosterSet& set = SetFor(rosterSize);
    if (std::ranges::any_of(set.pitchers, held, &PitcherInfo::PlayerId)) {
        return true;
    }
    for (int order = 0; order < kLineupsPerSet; ++order) {
        if (std::ranges::any_of(set.Lineup(order).Lineup, held, &LineupEntry::PlayerId)) {
            return true;
        }
    }
    for (const std::vector<int>* group : {&_reservePlayers, &_minorLeaguePlayers, &_DL_7Day, &_DL_10Day, &_DL_60Day}) {
        if (std::ranges::any_of(*group, held)) {
            return true;
        }
    }
    return false;
}

bool ZarvoTeam::HoldsOnRoster(int playerId, int rosterSize) const {
    return AnyPlaceHolds([playerId](int id) { return id == playerId; }, rosterSize);
}

bool ZarvoTeam::HoldsAnyOnRoster(const PlayerIdSet& players, int rosterSize) const {
    return AnyPlaceHolds([&players](int playerId) { return players.Contains(playerId); }, rosterSize);
}

std::vector<int> ZarvoTeam::PlayersOnRoster(int rosterSize) const {
    // The places are counted first, so that the list is made once at its size rather than grown place by place.
    std::size_t places = 0;
    AnyPlaceHolds(
        [&places](int) {
            // The count is captured by reference because any_of works on a copy of the callback.
            // Returning false keeps the walk going to the last place.
            ++places;
            return false;
        },
        rosterSize);
    std::vector<int> players;
    players.reserve(places);
    AnyPlaceHolds(
        [&players](int playerId) {
            players.push_back(playerId);
            return false;
        },
        rosterSize);
    return players;
}

void ZarvoTeam::UpdateRosterData(int rosterSize, const CompleteRosterData& updatedData) {
    // Each list is copied into the room that the club's has: the roster rules write back after most passes that heal
    // a man, and a list made anew for each would leave the club's lists wherever the heap had room that day.
    RosterSet& set = SetFor(rosterSize);
    for (int order = 0; order < kLineupsPerSet; ++order) {
        set.Lineup(order).Lineup = updatedData.Lineups()[order];
    }
    set.pitchers.clear();
    set.pitchers.reserve(updatedData.Pitchers().size());
    for (const PitcherInfo& pitcher : updatedData.Pitchers()) {
        set.pitchers.push_back(pitcher.Clone());
    }
    // A classic update leaves the reserves alone, since they were not handed out with that set.
    // For the full set, absent reserves mean an empty list.
    if (&set == &_full) {
        if (updatedData.Reserves()) {
            _reservePlayers = *updatedData.Reserves();
        } else {
            _reservePlayers.clear();
        }
    }
    // These lists are common to both sets, so an update for either size replaces them.
    _minorLeaguePlayers = updatedData.Minors();
    _DL_7Day = updatedData.DL_7Day();
    _DL_10Day = updatedData.DL_10Day();
    _DL_60Day = updatedData.DL_60Day();
    _OriginalRosterArea = updatedData.OriginalRosterArea();
}

}  // namespace game
