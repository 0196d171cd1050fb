/*
 * Ranks the clubs, works out who has clinched or dropped out, and picks the postseason's field.
 * Everything rests on GetLeagueRankings, which sorts each division and gathers the clubs behind
 * the leaders into one wild card race. GenerateStandings turns these rankings into rows for
 * display, while GetPostseasonParameters turns them into slots for SetupPostseason and for the
 * final statuses of the standings. Both therefore agree on the order of tied clubs.
 */
#include <algorithm>
#include <optional>

#include "game/data/teams/team_extension.h"
#include "game/season/records/schedule/schedule_utils.h"
#include "game/season/season.h"

namespace game {

// The comparison is strict, as std::sort requires: clubs that compare equal come out false both
// ways round.
void Season::SortBestFirst(Ranking& clubs) const {
    std::ranges::sort(clubs, [this](const TeamRecordPair& first, const TeamRecordPair& second) {
        return WinLossRecord::Compare(first, second, _userTeam) > 0;
    });
}

Season::Ranking Season::GetSortedDivision(eLeague league, eDivision division) const {
    Ranking clubs;
    for (const eTeam team : LeagueExt::GetDivisionTeams(league, division)) {
        clubs.emplace_back(team, GetWinLossRecord(team));
    }
    SortBestFirst(clubs);
    return clubs;
}

// The divisions are stored in the order of kClubDivisions, and GetPostseasonParameters looks them
// up by the division's number, so the two orders have to match.
void Season::GetLeagueRankings(eLeague league, std::vector<Ranking>& sortedDivisions,
                               Ranking& sortedWildCardTeams) const {
    sortedDivisions.clear();
    sortedWildCardTeams.clear();
    for (const eDivision division : kClubDivisions) {
        const Ranking& clubs = sortedDivisions.emplace_back(GetSortedDivision(league, division));
        // The first club leads its division and stays out of the wild card race, so a division
        // must not be empty. Three divisions of five clubs would leave twelve in the race. The
        // reference to clubs is used only before the next emplace_back, which may move the
        // vector's elements.
        sortedWildCardTeams.insert(sortedWildCardTeams.end(), clubs.begin() + 1, clubs.end());
    }
    SortBestFirst(sortedWildCardTeams);
}

std::vector<std::vector<StandingsEntry>> Season::GenerateStandings(eLeague league) const {
    std::vector<Ranking> divisions;
    Ranking wildCardRace;
    GetLeagueRankings(league, divisions, wildCardRace);

    std::vector<std::vector<StandingsEntry>> standings;
    for (const Ranking& division : divisions) {
        // These two records mark the border of the wild card places: the last club inside and the
        // first one outside. With two places they are at index 1 and 2. at() throws if the race
        // has too few clubs.
        standings.push_back(GenerateDivisionStandings(division, wildCardRace.at(kWildCardPerLeague - 1).second,
                                                      wildCardRace.at(kWildCardPerLeague).second));
    }
    return standings;
}

std::vector<StandingsEntry> Season::GenerateDivisionStandings(const Ranking& divisionRecords,
                                                              const WinLossRecord& worstWildCardLeaderRecord,
                                                              const WinLossRecord& wildCardRunnerUpRecord) const {
    const WinLossRecord& leader = divisionRecords.at(0).second;
    // Once every club has played out its season, a tie is settled by the order of the standings, as the postseason
    // takes its clubs; until then a club that can still draw level has not been caught.
    std::optional<PostseasonSlots<eTeam>> finalSlots;
    // Until every game is played finalSlots stays empty, and the rows take their status from
    // statusOf instead of finalStatusOf.
    if (AllGamesPlayed()) {
        PostseasonSlots<float> percentages{};
        GetPostseasonParameters(finalSlots.emplace(), percentages);
    }
    // May be called only once finalSlots is filled. The position at which the club is found is
    // itself the number of its slot.
    const auto finalStatusOf = [&](eTeam team) {
        const auto& slots = finalSlots->at(static_cast<std::size_t>(engine::ToInt(eTeamExtension::GetLeague(team))));
        const auto slot = std::ranges::find(slots, team);
        if (slot == slots.end()) {
            return eClinchingStatus::Eliminated;
        }
        return PostseasonSlotExt::IsWildCardSlot(static_cast<ePostseasonSlot>(slot - slots.begin()))
                   ? eClinchingStatus::WildCard
                   : eClinchingStatus::Division;
    };
    // An elimination number of 1 still leaves the trailing club a chance; from 0 down it has none.
    const auto isOutOfReach = [this](const WinLossRecord& leading, const WinLossRecord& trailing) {
        return WinLossRecord::GetEliminationNumber(leading, trailing, SeasonTypeExt::GetLength(_seasonType, false)) < 1;
    };
    // Checks the division title first, then a certain place, then elimination. A club that the
    // first club outside can no longer catch is in: as a wild card if its division is lost,
    // otherwise as DivisionOrWildCard, since which of the two is still open.
    const auto statusOf = [&](const WinLossRecord& record) {
        // The leader is recognized by address, not by value, since another club may have an equal
        // record. This works only because the loop below binds the records by reference.
        if (&record == &leader && isOutOfReach(leader, divisionRecords.at(1).second)) {
            return eClinchingStatus::Division;
        }
        const bool lostDivision = isOutOfReach(leader, record);
        if (record.CompareTo(wildCardRunnerUpRecord) > 0 && isOutOfReach(record, wildCardRunnerUpRecord)) {
            return lostDivision ? eClinchingStatus::WildCard : eClinchingStatus::DivisionOrWildCard;
        }
        const bool lostWildCard =
            record.CompareTo(worstWildCardLeaderRecord) <= 0 && isOutOfReach(worstWildCardLeaderRecord, record);
        // Being out of one race is not enough; a club is eliminated only when both are lost.
        return lostDivision && lostWildCard ? eClinchingStatus::Eliminated : eClinchingStatus::None;
    };

    std::vector<StandingsEntry> rows;
    for (const auto& [team, record] : divisionRecords) {
        // The two distances are measured from the division's leader and from the last club holding
        // a wild card.
        rows.emplace_back(team, record, WinLossRecord::GetGamesBehind(leader, record),
                          WinLossRecord::GetGamesBehind(worstWildCardLeaderRecord, record), GetLastGamesResults(team),
                          GetCurrentStreakLength(team), finalSlots ? finalStatusOf(team) : statusOf(record));
    }
    return rows;
}

// Both tables are indexed by league, then by slot, and are written together so that a club and its
// percentage share a position. Each league gives its division winners and the two best of the
// rest.
void Season::GetPostseasonParameters(PostseasonSlots<eTeam>& postseasonSlotWinners,
                                     PostseasonSlots<float>& teamsWinPercentages) const {
    for (const eLeague league : kBothLeagues) {
        std::vector<Ranking> divisions;
        Ranking wildCardRace;
        GetLeagueRankings(league, divisions, wildCardRace);

        const auto fill = [&](ePostseasonSlot slot, const TeamRecordPair& club) {
            postseasonSlotWinners[engine::ToInt(league)][engine::ToInt(slot)] = club.first;
            teamsWinPercentages[engine::ToInt(league)][engine::ToInt(slot)] = club.second.WinPercentage();
        };
        for (const eDivision division : kClubDivisions) {
            fill(DivisionExt::GetPostseasonSlot(division), divisions[engine::ToInt(division)].front());
        }
        fill(ePostseasonSlot::WildCard1, wildCardRace.at(0));
        fill(ePostseasonSlot::WildCard2, wildCardRace.at(1));
    }
}

// wildCard is cleared first and says something only when the method returns true. A club can hold
// just one slot, as division leaders never enter the wild card race.
bool Season::UserWillAdvanceToPostseason(bool& wildCard) const {
    PostseasonSlots<eTeam> winners{};
    PostseasonSlots<float> percentages{};
    GetPostseasonParameters(winners, percentages);

    wildCard = false;
    for (const auto& league : winners) {
        if (const auto found = std::ranges::find(league, _userTeam); found != league.end()) {
            wildCard = PostseasonSlotExt::IsWildCardSlot(static_cast<ePostseasonSlot>(found - league.begin()));
            return true;
        }
    }
    return false;
}

// Needs a league schedule, from which the last regular day is taken. The winners and percentages
// live in the coroutine's frame and so outlast the wait for SetupPS.
engine::Routine Season::SetupPostseason() {
    PostseasonSlots<eTeam> winners{};
    PostseasonSlots<float> percentages{};
    GetPostseasonParameters(winners, percentages);
    const engine::DateTime lastDay = ScheduleUtils::GetLastRegularSeasonGameDay(CurrentSchedule()->Schedule());

    // The franchise's settings are read from whichever of the two is active.
    _postseason->SetInjurySetting(_injurySetting);
    _postseason->SetTradesSetting(_tradesSetting);
    co_await _postseason->SetupPS(_userTeam, _allStarGameWinner, winners, percentages, _rosterSize, _rosterType,
                                  _maxPlayersPerTeam, lastDay, &_playerInjuries);
}

}  // namespace game
