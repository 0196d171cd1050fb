#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/roster_lookup.h"

namespace game {
namespace {

// Shared by the reserve and rookie finders. Among equal matches the order of the ids decides,
// because the first one that passes wins. With usePositionHistory off, only the plain match
// counts; with it on, either match is enough.
PlayerPtr FirstHealthyMatch(const std::vector<int>& ids, eZarvoTeamPosition position, ePositionMatchQuality quality,
                            bool usePositionHistory) {
    return roster::FirstOf(roster::PlayersWhere(ids, [=](const PlayerData& player) {
        return !roster::IsInjured(player.Id()) &&
               (roster::PlainMatch(player, position, quality) ||
                (usePositionHistory && roster::HistoryMatch(player, position, quality)));
    }));
}

}  // namespace

std::vector<int> CompleteRosterQueries::BenchPlayerIds() const {
    std::vector<int> ids;
    for (const auto& entry : Roster.Bench(false)) {
        ids.push_back(entry.PlayerId);
    }
    return ids;
}

// The minors list keeps players who have been called up, so it can't be used as it stands. Works
// on a copy, from which the injured, those already on the roster and those on a disabled list are
// dropped; erasing from the roster's own list would lose them to the club.
std::vector<int> CompleteRosterQueries::AvailableRookieIds() const {
    std::vector<int> ids = Roster.Minors();
    std::erase_if(
        ids, [this](int playerId) { return roster::IsInjured(playerId) || IsPresent(playerId) || OnDL(playerId); });
    return ids;
}

// A candidate is refused if he and the injured man both bat in the same lineup, since he would
// then have to fill two places at once. Needs injuryInfo.Player to be set, because it is
// dereferenced.
PlayerPtr CompleteRosterQueries::FindBenchSubForInjuryBatter(const PlayerAreas& injuryInfo,
                                                             ePositionMatchQuality desiredQuality) const {
    const PlayerList candidates = roster::PlayersWhere(BenchPlayerIds(), [&](const PlayerData& player) {
        return !roster::IsInjured(player.Id()) && roster::PlainMatch(player, injuryInfo.Position, desiredQuality) &&
               !AreInjuredAndSubBothBatting(*injuryInfo.Player, player);
    });
    // Among the matches, the first one whose DH type is No is preferred. If there is none, the
    // first match of any DH type is taken, and with no match at all the answer is null.
    const auto fielder =
        std::ranges::find_if(candidates, [this](const PlayerPtr& player) { return GetDHType(*player) == eDH::No; });
    return fielder != candidates.end() ? *fielder : roster::FirstOf(candidates);
}

PlayerPtr CompleteRosterQueries::FindBenchReplacementForBatter(eZarvoTeamPosition lineupPosition,
                                                               ePositionMatchQuality desiredQuality) const {
    return roster::FirstOf(roster::PlayersWhere(BenchPlayerIds(), [&](const PlayerData& player) {
        // Stricter than the injury search above: a player who appears in any lineup is out, not
        // just one who bats beside the man he replaces.
        return !roster::IsInjured(player.Id()) && roster::HistoryMatch(player, lineupPosition, desiredQuality) &&
               !PlayerAppearsInAnyLineup(player);
    }));
}

PlayerPtr CompleteRosterQueries::FindReserveSubForInjuryBatter(const PlayerAreas& injuryInfo,
                                                               ePositionMatchQuality desiredQuality,
                                                               bool usePositionHistory) const {
    return FirstHealthyMatch(Roster.ReserveIds(), injuryInfo.Position, desiredQuality, usePositionHistory);
}

PlayerPtr CompleteRosterQueries::FindReserveSubForInjuryPitcher(const PlayerAreas& injuryInfo,
                                                                ePositionMatchQuality desiredQuality,
                                                                bool usePositionHistory) const {
    return FindReserveSubForInjuryBatter(injuryInfo, desiredQuality, usePositionHistory);
}

PlayerPtr CompleteRosterQueries::FindRookieSubForInjuryBatter(const PlayerAreas& injuryInfo,
                                                              ePositionMatchQuality desiredQuality,
                                                              bool usePositionHistory) const {
    return FirstHealthyMatch(AvailableRookieIds(), injuryInfo.Position, desiredQuality, usePositionHistory);
}

PlayerPtr CompleteRosterQueries::FindRookieSubForInjuryPitcher(const PlayerAreas& injuryInfo,
                                                               ePositionMatchQuality desiredQuality,
                                                               bool usePositionHistory) const {
    return FindRookieSubForInjuryBatter(injuryInfo, desiredQuality, usePositionHistory);
}

// Searches by the player's natural position, as a reserve has no lineup position to fill, and
// leaves position history out.
PlayerPtr CompleteRosterQueries::FindRookieSubForInjuryReserve(const PlayerData& player,
                                                               ePositionMatchQuality desiredQuality) const {
    return FindRookieReplacementForBatter(player, desiredQuality, false);
}

PlayerPtr CompleteRosterQueries::FindReserveReplacementForBench(const PlayerData& batter,
                                                                ePositionMatchQuality desiredQuality,
                                                                bool usePositionHistory) const {
    return FirstHealthyMatch(Roster.ReserveIds(), batter.NaturalPosition(), desiredQuality, usePositionHistory);
}

PlayerPtr CompleteRosterQueries::FindRookieReplacementForBatter(const PlayerData& batter,
                                                                ePositionMatchQuality desiredQuality,
                                                                bool usePositionHistory) const {
    return FirstHealthyMatch(AvailableRookieIds(), batter.NaturalPosition(), desiredQuality, usePositionHistory);
}

// Compares the whole bullpen by pitching ranking and doesn't look at the pitcher to be replaced.
// Gives null when no reliever can be resolved.
PlayerPtr CompleteRosterQueries::FindReliefSubForPitcher(const PlayerData&) const {
    PlayerPtr best;
    float bestRanking = 0.0f;
    for (const auto& entry : Roster.Relief(true)) {
        const PlayerPtr reliever = roster::Player(entry.PlayerId);
        // A stored roster may name a player whom the league no longer holds; like every other finder, pass him over.
        if (!reliever) {
            continue;
        }
        const float ranking = PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Pitching, *reliever);
        // The test on best lets the first reliever in whatever his ranking, even zero or below.
        // The strict comparison keeps the earlier man on a tie: rankings 50, 60, 60 give the
        // second.
        if (!best || ranking > bestRanking) {
            best = reliever;
            bestRanking = ranking;
        }
    }
    return best;
}

// A player compared with himself gives false, so he never blocks his own selection.
bool CompleteRosterQueries::AreInjuredAndSubBothBatting(eDatabaseLineupOrder lineup, const PlayerData& injured,
                                                        const PlayerData& sub) const {
    return injured.Id() != sub.Id() && IsActiveBatter(lineup, injured) && IsActiveBatter(lineup, sub);
}

// One shared lineup is enough to answer true.
bool CompleteRosterQueries::AreInjuredAndSubBothBatting(const PlayerData& injured, const PlayerData& sub) const {
    return std::ranges::any_of(
        kLineupOrders, [&](eDatabaseLineupOrder lineup) { return AreInjuredAndSubBothBatting(lineup, injured, sub); });
}

}  // namespace game
