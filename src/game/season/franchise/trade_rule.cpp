/*
 * Decides whether a trade is fair and carries it out between two clubs of a franchise. Execute
 * first checks the room on both sides and finds a substitute for each departing player who needs
 * one. Only then does it move the players into the reserves of their new clubs, repair the two
 * rosters and write them back. Since the checks come before the moves, a refused trade leaves both
 * clubs as they were. One list of substitutes serves both clubs and links the search to the moves.
 */
#include "game/season/franchise/trade_rule.h"

#include <algorithm>
#include <cmath>

#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/i_season.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/roster/roster_lookup.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/free_agent_pools.h"
#include "game/season/season.h"

namespace game {

namespace {

// From the strictest match to the loosest. FixupRemovedPlayer takes the first reserve found, so a
// looser match is tried only when the stricter ones found nobody.
constexpr ePositionMatchQuality kRepairQualities[] = {ePositionMatchQuality::Exact, ePositionMatchQuality::Good,
                                                      ePositionMatchQuality::Bad, ePositionMatchQuality::Awful,
                                                      ePositionMatchQuality::Any};

// Bundles the injury check and the overall ranking as functions, so that FindBestSubstitute asks
// no manager for them itself.
SubstituteSearch DatabaseSearch() {
    return {[](int playerId) { return roster::IsInjured(playerId); },
            [](const PlayerData& player) {
                return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, player);
            }};
}

// Ids without a player are dropped, so the result may be shorter than the input; the order stays.
std::vector<std::shared_ptr<PlayerData>> PlayersOf(std::span<const int> ids) {
    std::vector<std::shared_ptr<PlayerData>> players;
    for (const int id : ids) {
        if (auto player = roster::Player(id)) {
            players.push_back(std::move(player));
        }
    }
    return players;
}

}  // namespace

// Builds three parallel lists. An unknown id is skipped before anything is added, so one index
// means the same player in all three, which MoveSide relies on. The entries for statistics and
// injuries may be null, those for players are not.
TradeSide TradeSide::Of(std::span<const int> playerIds) {
    TradeSide side;
    const PlayerDataManager& database = *PlayerDataManager::Instance();
    for (const int id : playerIds) {
        auto player = database.GetPlayerData(id);
        if (player == nullptr) {
            continue;
        }
        side.players.push_back(std::move(player));
        side.stats.push_back(database.GetPlayerStats(id));
        side.injuries.push_back(database.GetPlayerInjury(id));
    }
    return side;
}

std::vector<int> TradeSide::Ids() const {
    std::vector<int> ids;
    for (const auto& player : players) {
        ids.push_back(player->Id());
    }
    return ids;
}

// The ratio is what the user gives over what he asks for. Offering 0.9 for 1.2 makes 0.75, which
// passes a threshold of 0.7 but not one of 0.8. A ratio equal to the threshold is refused.
bool PassesTradeTest(eTradesSetting setting, float userRank, float otherRank, float relaxedThreshold,
                     float strictThreshold) {
    // Something for nothing is an infinite ratio, and nothing for nothing is no number, which exceeds no threshold.
    const float ratio = userRank / otherRank;
    switch (setting) {
        case eTradesSetting::Unrestricted:
            return true;
        case eTradesSetting::Limited:
            return ratio > relaxedThreshold;
        case eTradesSetting::Strict:
            return ratio > strictThreshold;
        // A setting not listed above refuses the trade.
        default:
            return false;
    }
}

// Finds the place a player really fills. Anyone among the pitchers counts as a starting pitcher,
// whatever his role; a batter gets the position from the first lineup that names him, which may
// differ from his natural one. The natural position is used only when he is in neither.
eZarvoTeamPosition GetPlayerTeamPosition(const PlayerData& player, const CompleteRosterData& roster) {
    if (roster::IndexOfPlayer(roster.Pitchers(), player.Id()) >= 0) {
        return eZarvoTeamPosition::StartingPitcher;
    }
    for (const auto& lineup : roster.Lineups()) {
        if (const int index = roster::IndexOfPlayer(lineup, player.Id()); index >= 0) {
            return lineup[index].ZarvoPosition;
        }
    }
    return player.NaturalPosition();
}

// Returns the highest ranked healthy candidate who fits the position, or null. On equal rankings
// the earlier candidate wins, so the order in which the caller joins its lists matters.
std::shared_ptr<PlayerData> FindBestSubstitute(std::span<const std::shared_ptr<PlayerData>> candidates,
                                               const PlayerData& departing, eZarvoTeamPosition inUse,
                                               std::span<const int> excluded, ePositionMatchQuality quality,
                                               bool usePositionHistory, const SubstituteSearch& search) {
    std::shared_ptr<PlayerData> best;
    float bestRanking = 0.0f;
    for (const auto& candidate : candidates) {
        // The null test has to come first, as the others read the candidate's id.
        if (candidate == nullptr || candidate->Id() == departing.Id() ||
            std::ranges::find(excluded, candidate->Id()) != excluded.end() || search.isInjured(candidate->Id())) {
            continue;
        }
        const bool fits = usePositionHistory ? roster::HistoryMatch(*candidate, inUse, quality)
                                             : roster::PlainMatch(*candidate, inUse, quality);
        if (!fits) {
            continue;
        }
        const float ranking = search.ranking(*candidate);
        // The first who fits is taken whatever his ranking, so a ranking of zero or less can still
        // win.
        if (best == nullptr || ranking > bestRanking) {
            best = candidate;
            bestRanking = ranking;
        }
    }
    return best;
}

// A club may end exactly at the limit: 54 less 2 plus 3 is 55 and fits, while 55 less 1 plus 2 is
// 56 and does not.
bool FitsTradeCapacity(int reserveCount, int leaving, int arriving) {
    return reserveCount - leaving + arriving <= FreeAgentPools::kMostPlayersPerClub;
}

// Closes the gap a traded player leaves and then takes him off the roster. He has to stay on it
// until the last step, because his position and his roles are looked up by his id. The changes go
// to the roster passed in; storing it is up to the caller.
void FixupRemovedPlayer(CompleteRosterData& roster, const PlayerData& departing) {
    // Only a place on the active roster is filled: a minor leaguer or an injured player leaves none, and a reserve
    // brought up for him would make the roster one too many.
    const bool isActive =
        roster.Query.FindActivePitcherIndex(departing.Id()) >= 0 || roster.Query.InBatterLineup(departing.Id());
    if (isActive && roster.Query.FindReserveIndex(departing.Id()) < 0) {
        // Read before anyone is moved, and used twice below, so that the replacement and the
        // handover of roles agree on whether a pitcher or a batter is leaving.
        const bool isPitcher = ZarvoTeamPositionExt::IsPitcher(GetPlayerTeamPosition(departing, roster));
        for (const ePositionMatchQuality quality : kRepairQualities) {
            const PlayerPtr replacement = roster.Query.FindReserveReplacementForBench(departing, quality, true);
            if (replacement == nullptr) {
                continue;
            }
            // He leaves the reserves before he joins the bullpen or the bench, so he is not listed
            // in both.
            roster.Utils.RemoveFromReserves(*replacement);
            if (isPitcher) {
                roster.Utils.AddToBullpen(*replacement);
            } else {
                roster.Utils.AddToBench(*replacement);
            }
            break;
        }
        // Whether or not anyone came up, his roles go to others where the roster has them.
        if (isPitcher) {
            roster.Utils.ReplaceActivePitcher(departing.Id(), false);
        } else {
            roster.Utils.ReplaceActiveBatter(departing.Id(), false);
        }
    }
    // Runs for reserves and inactive players too, who skip the repair above.
    roster.RemovePlayer(departing.Id());
}

FranchiseTrade::FranchiseTrade(Franchise& franchise, ISeason& season)
    : _franchise(franchise), _season(season), _rosterType(season.RosterType()) {}

// May be null for a club that is not found. Execute checks both clubs before the other methods use
// the result directly.
std::shared_ptr<ZarvoTeam> FranchiseTrade::Club(eTeam team) const {
    return SimulationDataManager::Instance()->GetZarvoTeam(team, _rosterType);
}

// Adds a pair of departing id and substitute id for each player whose place needs filling. It
// fails as soon as one cannot be replaced; the pairs found until then stay in the list, and the
// caller drops the whole trade.
bool FranchiseTrade::FindSubstitutes(ZarvoTeam& club, const CompleteRosterData& copy, const TradeSide& leaving,
                                     const TradeSide& arriving, Substitutes& substitutes) const {
    const SubstituteSearch search = DatabaseSearch();
    // Nobody who is leaving may stand in, nor anyone already chosen, which includes those picked
    // for the other club in an earlier call.
    std::vector<int> excluded = leaving.Ids();
    for (const auto& chosen : substitutes) {
        excluded.push_back(chosen.second);
    }
    const std::vector<int>& reserves = club.ReservePlayers();
    const auto& arrivals = arriving.players;
    for (const auto& player : leaving.players) {
        const bool isReserve = std::ranges::find(reserves, player->Id()) != reserves.end();
        // A reserve leaves no gap as long as the club has another. If he is the only one, a
        // substitute is sought for him as well.
        if (isReserve && reserves.size() > 1) {
            continue;
        }
        const eZarvoTeamPosition inUse = GetPlayerTeamPosition(*player, copy);
        std::shared_ptr<PlayerData> substitute;
        // The club's own reserves are tried first, together with the newcomers, and a position
        // from a player's history is good enough. With fewer than two reserves the search goes
        // straight to the free agents.
        if (reserves.size() >= 2) {
            std::vector<std::shared_ptr<PlayerData>> candidates = PlayersOf(reserves);
            candidates.insert(candidates.end(), arrivals.begin(), arrivals.end());
            substitute =
                FindBestSubstitute(candidates, *player, inUse, excluded, ePositionMatchQuality::Exact, true, search);
        }
        // Here the history does not count, so a free agent must match the position by the plain
        // test.
        if (substitute == nullptr) {
            std::vector<std::shared_ptr<PlayerData>> candidates = PlayersOf(_franchise.FreeAgentPlayers());
            candidates.insert(candidates.end(), arrivals.begin(), arrivals.end());
            substitute =
                FindBestSubstitute(candidates, *player, inUse, excluded, ePositionMatchQuality::Exact, false, search);
        }
        if (substitute == nullptr) {
            return false;
        }
        substitutes.emplace_back(player->Id(), substitute->Id());
        excluded.push_back(substitute->Id());
    }
    return true;
}

// Returns false when a club is missing, both clubs are the same, there is no room or a substitute
// is lacking. Neither club has been changed at any of those points.
bool FranchiseTrade::Execute(eTeam userTeam, const TradeSide& user, eTeam otherTeam, const TradeSide& other) {
    const std::shared_ptr<ZarvoTeam> userClub = Club(userTeam);
    const std::shared_ptr<ZarvoTeam> otherClub = Club(otherTeam);
    if (userClub == nullptr || otherClub == nullptr || userTeam == otherTeam) {
        return false;
    }
    const int rosterSize = _season.RosterSize();
    const std::shared_ptr<CompleteRosterData> userCopy = userClub->GetCompleteRosterData(rosterSize);
    const std::shared_ptr<CompleteRosterData> otherCopy = otherClub->GetCompleteRosterData(rosterSize);
    const int userCount = std::ssize(user.players);
    const int otherCount = std::ssize(other.players);
    // Each side's departures are the other's arrivals, so the counts swap places in the second
    // test.
    if (!FitsTradeCapacity(userCopy->Query.ReserveCount(), userCount, otherCount) ||
        !FitsTradeCapacity(otherCopy->Query.ReserveCount(), otherCount, userCount)) {
        return false;
    }
    // Refreshes the list of free agents before the search reads it; MoveSide later takes the
    // chosen ones out of the same list.
    _franchise.FillFreeAgencyPlayerList(false, _franchise.CurrentSeason()->CurrentYear());

    // A side never stands in for itself, but a newcomer may take the place of the player he is traded for; and a
    // substitute chosen for one club is taken, so that one free agent cannot stand in for a player of each.
    Substitutes substitutes;
    // The user's club chooses first, and its choices are closed to the other club.
    if (!FindSubstitutes(*userClub, *userCopy, user, other, substitutes) ||
        !FindSubstitutes(*otherClub, *otherCopy, other, user, substitutes)) {
        return false;
    }

    MoveSide(user, userTeam, otherTeam, substitutes, userTeam);
    MoveSide(other, otherTeam, userTeam, substitutes, userTeam);

    // Read again now that both sides have moved, so that the repair works with the newcomers in
    // the reserves. The earlier copies show the rosters before the trade.
    const std::shared_ptr<CompleteRosterData> userAfter = userClub->GetCompleteRosterData(rosterSize);
    const std::shared_ptr<CompleteRosterData> otherAfter = otherClub->GetCompleteRosterData(rosterSize);
    for (const auto& player : user.players) {
        FixupRemovedPlayer(*userAfter, *player);
        // Done for the user's departures only, because notices of new injuries are recorded only
        // for players who join his club.
        ForgetSeasonNotices(player->Id());
    }
    for (const auto& player : other.players) {
        FixupRemovedPlayer(*otherAfter, *player);
    }
    // The repairs were made on the rosters read above and reach the clubs only through these two
    // calls.
    userClub->UpdateRosterData(rosterSize, *userAfter);
    otherClub->UpdateRosterData(rosterSize, *otherAfter);
    return true;
}

// Adds each player to his new club but does not take him off the old one; until FixupRemovedPlayer
// runs, he stands on both. Both sides must therefore be moved before either roster is repaired.
void FranchiseTrade::MoveSide(const TradeSide& leaving, eTeam from, eTeam to, const Substitutes& substitutes,
                              eTeam userTeam) {
    std::vector<int>& pool = _franchise.FreeAgentPlayers();
    for (std::size_t index = 0; index < leaving.players.size(); ++index) {
        PlayerData& player = *leaving.players[index];
        AddPlayerToTeamReserves(to, player.Id(), leaving.injuries.at(index), userTeam);
        _franchise.PlayerTrades()->AddTradeInfo(player.Id(), to);
        Franchise::SanitizeUniquePlayerNumber(player, Club(to).get());

        // The pairs are searched by the departing player's id. There is none for a reserve whose
        // club had others.
        const auto substitute = std::ranges::find(substitutes, player.Id(), &std::pair<int, int>::first);
        if (substitute == substitutes.end()) {
            continue;
        }
        // A free agent who stands in joins the club that lost the player; a reserve or a newcomer is there already.
        const auto inPool = std::ranges::find(pool, substitute->second);
        // Taking him out of the pool keeps him from being a club's player and a free agent at
        // once.
        if (inPool != pool.end()) {
            pool.erase(inPool);
            // No injury is passed, because the search turned injured candidates away.
            AddPlayerToTeamReserves(from, substitute->second, nullptr, userTeam);
            _franchise.PlayerTrades()->AddTradeInfo(substitute->second, from);
        }
    }
}

// The newcomer goes to the front of the reserves. An injury is noted only when he joins the user's
// club.
void FranchiseTrade::AddPlayerToTeamReserves(eTeam team, int playerId, const std::shared_ptr<PlayerInjury>& injury,
                                             eTeam userTeam) {
    std::vector<int>& reserves = Club(team)->ReservePlayers();
    reserves.insert(reserves.begin(), playerId);
    if (injury != nullptr && team == userTeam) {
        _season.GetNewlyInjuredList()[playerId] = true;
    }
}

// Drops a player who has left from the lists of new injuries and recoveries. An id that is in
// neither changes nothing.
void FranchiseTrade::ForgetSeasonNotices(int playerId) {
    _season.GetNewlyInjuredList().erase(playerId);
    auto& healed = _season.GetNewlyHealedList();
    const auto found =
        std::ranges::find_if(healed, [playerId](const auto& injury) { return injury && injury->Id() == playerId; });
    // Erasing at the end of the list is not allowed, so a player without a recovery notice has to
    // be caught here.
    if (found != healed.end()) {
        healed.erase(found);
    }
}

}  // namespace game
