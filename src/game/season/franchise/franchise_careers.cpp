/*
 * Gives players their careers, moves them on each winter and replaces those whose careers end.
 * AdvancePlayerCareers gathers the finished ones, cuts them to a cap for each club and passes them
 * one by one to RetirePlayer, which asks FindRetireeReplacement for a successor. One KnownRankings
 * goes through the whole run, so that the search ranks a man once and reuses the sorted free
 * agents. The clubs are served before the players without one, because a club may sign a free
 * agent who was about to retire himself.
 */
#include <algorithm>
#include <stdexcept>

#include "fmt/format.h"
#include "framework/core/log.h"
#include "game/data/franchise/career_curves.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/franchise/retired_numbers.h"
#include "game/data/game_utils.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/player_generator.h"

namespace game {

namespace {

// The index after the last club, for the players without a club. The array of groups is one longer
// than the number of clubs for its sake.
constexpr int kNoClubGroup = kClubCount;

float Ranking(const PlayerData& player) {
    return PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, player);
}

bool IsGenerated(const PlayerData& player) {
    return player.PlayerType() == ePlayerDataType::GeneratedFreeAgent ||
           player.PlayerType() == ePlayerDataType::GeneratedMinorLeaguer;
}

std::string Describe(const PlayerData& player) {
    return player.ToString();
}

template <class Ratings>
void RequireRatings(const std::shared_ptr<Ratings>& ratings, std::string_view kind, const PlayerData& player) {
    // Stops with the player's name, id and type in the message, where a null pointer used later
    // would tell nothing about him.
    if (!ratings) {
        throw std::runtime_error(fmt::format("Invalid roster data - missing {} for player {} {} id:{} type:{}", kind,
                                             player.FirstName(), player.LastName(), player.Id(), player.PlayerType()));
    }
}

/// Generated players go first, and among each kind the weakest.
void CutToCap(std::vector<std::shared_ptr<PlayerData>>& group, std::size_t cap) {
    // A group within the cap keeps its order and is not ranked at all.
    if (group.size() <= cap) {
        return;
    }
    std::vector<std::pair<float, std::shared_ptr<PlayerData>>> ranked;
    // The rankings are taken once for each man beforehand, so that the sort compares stored
    // numbers.
    for (const auto& player : group) {
        ranked.emplace_back(Ranking(*player), player);
    }
    // With a cap of 3, generated men ranked 70 and 55 and others ranked 40 and 60 sort as 55, 70,
    // 40, 60. The first three stay in the group and retire; the 60 is spared this winter.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        const bool aGenerated = IsGenerated(*a.second);
        const bool bGenerated = IsGenerated(*b.second);
        return aGenerated != bGenerated ? aGenerated : a.first < b.first;
    });
    group.clear();
    for (std::size_t index = 0; index < cap; ++index) {
        group.push_back(ranked[index].second);
    }
}

/// Best first; equal rankings keep the order of the list. With `careers`, the career of each man of the pool, in its
/// order, or null for one without.
std::vector<RankedPlayerData> RankedPool(const std::vector<int>& ids, KnownRankings& rankings,
                                         std::vector<std::shared_ptr<PlayerProgress>>* careers = nullptr) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<RankedPlayerData> pool;
    std::vector<std::shared_ptr<PlayerProgress>> poolCareers;
    for (const int id : ids) {
        auto progress = players.GetPlayerProgress(id);
        const auto player = players.GetPlayerData(id);
        // A man who has retired is no candidate, even while his id is still on the list. One
        // without a career is.
        if (player && !(progress && progress->Retired())) {
            // An id already known keeps its stored rank and is not ranked again. The 0 only fills
            // the place of a new id until the next lines set it.
            const auto [known, isNew] = rankings.ranks.try_emplace(id, 0.0f);
            if (isNew) {
                known->second = Ranking(*player);
            }
            pool.emplace_back(known->second, player);
            poolCareers.push_back(std::move(progress));
        }
    }
    if (careers == nullptr) {
        std::ranges::stable_sort(pool, std::greater{}, &RankedPlayerData::Rank);
        return pool;
    }
    // Sorted by their places, so that the careers follow them.
    std::vector<std::size_t> order(pool.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        order[place] = place;
    }
    // Ranks 50, 80, 80 at places 0, 1, 2 give the order 1, 2, 0: the best first, and the two equal
    // ones as they stood in the list.
    std::ranges::stable_sort(order, std::greater{}, [&pool](std::size_t place) { return pool[place].Rank; });
    std::vector<RankedPlayerData> sorted;
    sorted.reserve(pool.size());
    careers->clear();
    for (const std::size_t place : order) {
        sorted.push_back(pool[place]);
        careers->push_back(poolCareers[place]);
    }
    return sorted;
}

/// Whether `ids` is `earlier` with some of its players taken out, each of whom is then in neither list, and which
/// those are.
bool HasOnlyLost(const std::vector<int>& ids, const std::vector<int>& earlier, std::vector<int>& lost) {
    lost.clear();
    std::size_t kept = 0;
    // Walks both lists in step. With 4, 7, 9, 12 earlier and 4, 9, 12 now, only the 7 finds no
    // partner and is lost.
    for (const int id : earlier) {
        if (kept < ids.size() && ids[kept] == id) {
            ++kept;
        } else {
            lost.push_back(id);
        }
    }
    // Some id of the new list was not met in the earlier order, so it was added or moved and the
    // old pool cannot serve. Earlier 4, 9 and now 9, 4 ends with one kept of two.
    if (kept != ids.size()) {
        return false;
    }
    // The caller drops the lost men by id, which would also drop a man who is still listed. From
    // 4, 4 to 4 the id is both lost and kept, so the answer is no and the pool is made afresh.
    return std::ranges::none_of(lost, [&](int id) { return std::ranges::count(lost, id) > 1; }) &&
           std::ranges::none_of(ids, [&](int id) { return std::ranges::find(lost, id) != lost.end(); });
}

/// The free agents, as `RankedPool` makes them. Each of a winter's retirees looks over the same list but for the men
/// whom the ones before took or saw retire, so that the pool made for an earlier one serves, less those men: a pool
/// made for each would look up and sort hundreds of men who have not changed.
const std::vector<RankedPlayerData>& FreeAgentPool(const std::vector<int>& ids, KnownRankings& rankings) {
    std::vector<int> lost;
    // The first call has no earlier list and always builds. The reference returned points into the
    // rankings, so it holds only until the next call changes the pool.
    if (!rankings.freeAgentIds || !HasOnlyLost(ids, *rankings.freeAgentIds, lost)) {
        rankings.freeAgents = RankedPool(ids, rankings, &rankings.freeAgentCareers);
        rankings.freeAgentIds = ids;
        return rankings.freeAgents;
    }
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the order, so no new sort is needed. With the man at
    // place 1 of four lost, places 2 and 3 move to 1 and 2, and the last place is cut off below.
    for (std::size_t place = 0; place < rankings.freeAgents.size(); ++place) {
        const std::shared_ptr<PlayerProgress>& career = rankings.freeAgentCareers[place];
        const bool isLost = std::ranges::find(lost, rankings.freeAgents[place].Data->Id()) != lost.end();
        // A man may have retired since the pool was made while his id is still listed. RankedPool
        // would leave him out, so he is left out here too.
        if (isLost || (career && career->Retired())) {
            continue;
        }
        // Nobody is moved onto his own place, as a self-move could empty his pointers.
        if (kept != place) {
            rankings.freeAgents[kept] = std::move(rankings.freeAgents[place]);
            rankings.freeAgentCareers[kept] = std::move(rankings.freeAgentCareers[place]);
        }
        ++kept;
    }
    rankings.freeAgents.erase(rankings.freeAgents.begin() + static_cast<std::ptrdiff_t>(kept),
                              rankings.freeAgents.end());
    rankings.freeAgentCareers.erase(rankings.freeAgentCareers.begin() + static_cast<std::ptrdiff_t>(kept),
                                    rankings.freeAgentCareers.end());
    // The shorter list becomes the one to compare with, so that the next call finds only the men
    // lost after this one.
    rankings.freeAgentIds = ids;
    return rankings.freeAgents;
}

/// The club's minor leaguers who hold no other place on its roster. A minor leaguer called up to stand in or to fill
/// the reserves stays on the minors list, and one of them put in a retiree's place would stand on the roster twice.
std::vector<int> MinorLeaguersOnlyIn(const ZarvoTeam& team) {
    // A copy, so that striking men out here leaves the club's own list alone.
    std::vector<int> minors = team.MinorLeaguePlayers();
    // Being present or on the DL in either size of roster is enough to rule a man out.
    for (const int rosterSize : {kClassicRosterSize, kFullRosterSize}) {
        const auto roster = team.GetCompleteRosterData(rosterSize);
        std::erase_if(minors, [&roster](int playerId) {
            return roster->Query.IsPresent(playerId) || roster->Query.OnDL(playerId);
        });
    }
    return minors;
}

/// The first who fits and how well, or `COUNT` for nobody.
std::pair<const RankedPlayerData*, ePositionMatchQuality> BestFit(const std::vector<RankedPlayerData>& pool,
                                                                  const PlayerData& retiree) {
    const eZarvoTeamPosition position = retiree.NaturalPosition();
    // A pitcher is replaced only by a man of the very same natural position. There are no lesser
    // grades for him, so he may well find nobody.
    if (ZarvoTeamPositionExt::IsPitcher(position)) {
        const auto fit = std::ranges::find_if(
            pool, [&](const RankedPlayerData& candidate) { return candidate.Data->NaturalPosition() == position; });
        return {fit == pool.end() ? nullptr : &*fit,
                fit == pool.end() ? ePositionMatchQuality::COUNT : ePositionMatchQuality::Exact};
    }
    // Quality goes before rank: a Good match ranked 60 is taken before a Bad one ranked 90. Within
    // one quality the first hit is the best man, because the pool comes sorted best first.
    for (const ePositionMatchQuality quality : {ePositionMatchQuality::Good, ePositionMatchQuality::Bad,
                                                ePositionMatchQuality::Awful, ePositionMatchQuality::Any}) {
        const auto fit = std::ranges::find_if(pool, [&](const RankedPlayerData& candidate) {
            // A candidate's history of positions takes part in the match when he has one;
            // otherwise his natural position decides alone.
            const auto history = candidate.Data->PositionHistoryData();
            return history ? ZarvoTeamPositionExt::IsQualityMatch(candidate.Data->NaturalPosition(), *history, position,
                                                                  quality)
                           : ZarvoTeamPositionExt::IsQualityMatch(candidate.Data->NaturalPosition(), position, quality);
        });
        if (fit != pool.end()) {
            // Points into the caller's pool, which must outlive the result.
            return {&*fit, quality};
        }
    }
    return {nullptr, ePositionMatchQuality::COUNT};
}

}  // namespace

void Franchise::AssignPlayerCareerCurve(int playerId, engine::DateTime currentDate) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    const auto player = players.GetPlayerData(playerId);
    if (!player) {
        return;
    }
    const bool isAlumnus =
        player->PlayerType() == ePlayerDataType::AlumniLegend || player->PlayerType() == ePlayerDataType::AlumniModern;
    constexpr int kAlumnusAge = 21;
    // Alumni start at a fixed age instead of the one that their date of birth would give on that
    // date.
    const int age = isAlumnus ? kAlumnusAge : Utils::CalculateAgeFromDateOfBirth(currentDate, player->DateOfBirth());

    const auto curves = SimulationDataManager::Instance()->ZarvoCareerCurves();
    const utils::PolynomialCurve* curve = nullptr;
    // A curve named for the player comes first. If none is named, or the named one is not found, a
    // random one is picked for him below.
    if (const auto& explicitId = player->ExplicitCareerCurveId(); explicitId && !explicitId->empty()) {
        curve = curves->GetCareerCurve(*explicitId);
    }
    if (!curve) {
        curve = curves->GetCareerCurve(curves->GetRandomCurveIdForPlayer(currentDate, *player));
    }
    // Without a curve he gets no career at all, and AssignMissingCareerCurves will try him again
    // when it next runs.
    if (!curve) {
        return;
    }

    auto progress = std::make_shared<PlayerProgress>(playerId);
    progress->SetAge(age);
    progress->SetCareerCurve(curve->Id());
    if (IsGenerated(*player)) {
        progress->SetGeneratedYear(currentDate.Year());
    }
    // Pitchers and the others have different sets of progressing attributes, and each attribute of
    // the set starts with a modifier of 1.
    for (const eAttributes attribute :
         PlayerProgress::ProgressingAttributes(ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()))) {
        progress->SetAttributeModifier(attribute, 1.0f);
    }
    PlayerProgressList()->AddPlayerProgress(progress);

    const auto batting = players.GetPlayerBattingAttributes(playerId);
    const auto pitching = players.GetPlayerPitchingAttributes(playerId);
    const auto fielding = players.GetPlayerFieldingAttributes(playerId);
    // All three are checked before the first is given the career, so a missing one throws while
    // none of the three has been changed.
    RequireRatings(batting, "BattingAttributes", *player);
    RequireRatings(pitching, "PitchingAttributes", *player);
    RequireRatings(fielding, "FieldingAttributes", *player);
    batting->SetProgress(progress);
    pitching->SetProgress(progress);
    fielding->SetProgress(progress);
}

void Franchise::AdvancePlayerCareers(int finishedSeasonYear) {
    const eRosterType rosterType = _currentSeason->RosterType();
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const PlayerDataManager& players = *PlayerDataManager::Instance();

    std::vector<std::shared_ptr<PlayerData>> candidates;
    for (const int id : players.GetAllPlayerIds()) {
        const auto progress = players.GetPlayerProgress(id);
        // Advance has to run exactly once for each career here, as it moves the career on as well
        // as telling whether it goes on. Players without a career are left alone.
        if (progress && !progress->Advance()) {
            if (const auto player = players.GetPlayerData(id)) {
                candidates.push_back(player);
            }
        }
    }

    std::array<std::vector<std::shared_ptr<PlayerData>>, kClubCount + 1> groups;
    for (const auto& candidate : candidates) {
        const eTeam club = candidate->Team();
        // Candidates were taken only from players with a career, so the career is there.
        const bool hasRetired = players.GetPlayerProgress(candidate->Id())->Retired();
        if (eTeamExtension::IsValidNormal(club)) {
            // A man whose record names a club that does not hold him goes into no group and is not
            // retired now.
            if (database.GetZarvoTeam(club, rosterType)->ContainsPlayer(candidate->Id())) {
                // A retiree whom nobody could replace last winter is still on the roster and tries again.
                groups[engine::ToInt(club)].push_back(candidate);
            }
        } else if (!hasRetired) {
            // A free agent who has retired already is gone, and must not take another's place under the cap.
            groups[kNoClubGroup].push_back(candidate);
        }
    }

    // Made only after the last career has advanced, because the ranks kept in it are not refreshed
    // while the retirees are replaced.
    KnownRankings rankings;
    for (int group = 0; group <= kNoClubGroup; ++group) {
        const bool isClub = group < kNoClubGroup;
        // The cap applies to each club by itself, while all the players without a club share one.
        CutToCap(groups[group], isClub ? kMaxPlayersToRetirePerYearPerTeam : kMaxFreeAgentsToRetirePerYear);
        for (const auto& player : groups[group]) {
            // A free agent whom a club has just signed in a retiree's place plays on, for that club.
            if (!isClub && eTeamExtension::IsValidNormal(player->Team())) {
                continue;
            }
            RetirePlayer(*player, isClub ? static_cast<eTeam>(group) : eTeam::None, finishedSeasonYear, rankings);
        }
    }

    if (ActiveRoster) {
        // The replacements were made in the database's teams, so the franchise's roster is given
        // that list again once all are done.
        ActiveRoster->SetTeamList(database.GetZarvoTeamList(rosterType)->ZarvoTeams());
    }
}

void Franchise::RetirePlayer(const PlayerData& retiredPlayer, eTeam teamId, int finishedSeasonYear,
                             KnownRankings& rankings) {
    const auto progress = PlayerProgressList()->GetPlayerProgress(retiredPlayer.Id());
    progress->SetRetiredYear(finishedSeasonYear);

    if (teamId == eTeam::None) {
        progress->SetRetiredTeam(eTeam::None);
    } else {
        const auto team = SimulationDataManager::Instance()->GetZarvoTeam(teamId, _currentSeason->RosterType());
        // The retired year stays set, but he is booked to no club, takes no replacement and does
        // not count for the achievements.
        if (!team->ContainsPlayer(retiredPlayer.Id())) {
            framework::Log::Warning("Retired {0} isn't really on roster for {1}. Ignoring", Describe(retiredPlayer),
                                    teamId);
            progress->SetRetiredTeam(eTeam::None);
            return;
        }
        const auto replacement = FindRetireeReplacement(retiredPlayer, teamId, rankings);
        if (!replacement) {
            framework::Log::Warning(
                "Unable to find a replacement for retiring {0}. Will be left in lineup another year.",
                Describe(retiredPlayer));
            // He leaves with his retired year set but still holds his place, so that the club is
            // not a man short. No trade, retired club or achievement is booked.
            return;
        }
        const int replacementId = replacement->Data->Id();
        progress->SetRetiredTeam(teamId);
        progress->SetRetiringReplacement(replacementId);
        // The list that holds the replacement tells where he came from. A free agent leaves the
        // free agents, so that no later retiree gets him too, and his new club is noted; a minor
        // leaguer leaves the club's minors list.
        if (const auto freeAgent = std::ranges::find(_freeAgentPlayers, replacementId);
            freeAgent != _freeAgentPlayers.end()) {
            _freeAgentPlayers.erase(freeAgent);
            _playerTrades.AddTradeInfo(replacementId, teamId);
        } else {
            std::erase(team->MinorLeaguePlayers(), replacementId);
        }
        team->ReplacePlayer(retiredPlayer.Id(), replacementId);
        // He has left his club only now; until then he was still its player, for its statistics and its all-stars.
        _playerTrades.AddTradeInfo(retiredPlayer.Id(), eTeam::None);
    }

    // Taken off the list so that nobody signs him afterwards. A later FreeAgentPool finds the id
    // gone and drops him from the kept pool.
    std::erase(_freeAgentPlayers, retiredPlayer.Id());
    // Reached for players without a club and for replaced ones, but by neither early return above.
    AchievementStatsTracker::OnFranchisePlayerRetire(teamId == _userTeam);
}

std::optional<RankedPlayerData> Franchise::FindRetireeReplacement(const PlayerData& retiredPlayer, eTeam teamId,
                                                                  KnownRankings& rankings) {
    const auto team = SimulationDataManager::Instance()->GetZarvoTeam(teamId, _currentSeason->RosterType());
    const std::vector<RankedPlayerData>& freeAgents = FreeAgentPool(_freeAgentPlayers, rankings);
    // Ranking the minors adds to the known ranks but leaves the pool of free agents alone, so the
    // reference above stays good.
    const std::vector<RankedPlayerData> minors = RankedPool(MinorLeaguersOnlyIn(*team), rankings);

    const auto [freeAgent, freeAgentFit] = BestFit(freeAgents, retiredPlayer);
    const auto [minorLeaguer, minorLeaguerFit] = BestFit(minors, retiredPlayer);
    // With only one candidate there is nothing to weigh; with none the result is empty and the
    // retiree stays. What is returned is a copy, so later changes to the pool do not reach it.
    if (!freeAgent || !minorLeaguer) {
        return freeAgent ? std::optional(*freeAgent)
                         : (minorLeaguer ? std::optional(*minorLeaguer) : std::optional<RankedPlayerData>());
    }
    // The better fit wins whatever the ranks are; the comparison counts on the qualities being
    // declared from best to worst.
    if (freeAgentFit != minorLeaguerFit) {
        return freeAgentFit < minorLeaguerFit ? *freeAgent : *minorLeaguer;
    }
    // With equal fits the rank decides: a free agent at 75 beats a minor leaguer at 70, but at 70
    // each the club's own man is taken.
    return freeAgent->Rank > minorLeaguer->Rank ? *freeAgent : *minorLeaguer;
}

std::vector<Franchise::DataAndStats> Franchise::GetRetiredPlayers(int lastSeasonYear, eTeam team) const {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<DataAndStats> retirees;
    for (const int id : PlayerProgressList()->GetKeys()) {
        const auto progress = PlayerProgressList()->GetPlayerProgress(id);
        // Both the club and the year must match. Passing None as the club gives those who retired
        // without one.
        if (progress->RetiredTeam() != team || progress->RetiredYear() != lastSeasonYear) {
            continue;
        }
        const auto player = players.GetPlayerData(id);
        if (!player) {
            continue;
        }
        const auto stats = players.GetPlayerStats(id);
        // A retiree without statistics is left out with a warning, so callers get both pointers
        // set in each entry.
        if (!stats) {
            framework::Log::Warning("GetRetiredPlayers - Ignoring player without stat record {0}", Describe(*player));
            continue;
        }
        retirees.push_back({player, stats});
    }
    return retirees;
}

void Franchise::SanitizeUniquePlayerNumber(PlayerData& player, const ZarvoTeam* team) {
    if (!team) {
        return;
    }
    // Uses the full roster size, so the numbers of the whole larger roster are considered and not
    // just those of the classic one.
    const std::set<int> inUse = PlayerGenerator::NumbersInUse(*team, kFullRosterSize, player.Id());
    const auto retired = SimulationDataManager::Instance()->ZarvoRetiredPlayerNumbers();
    const int number = retired->FindFreeNumber(team->Team(), inUse, player.Number());
    // His present number is handed to the search as his wish, and the record is written only when
    // another one comes back.
    if (number != player.Number()) {
        player.SetNumber(number);
    }
}

}  // namespace game
