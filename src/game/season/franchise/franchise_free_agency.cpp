/*
 * Tops up the free agent pool and the clubs' minor league lists with generated players. Both fills
 * set up one shared generator with the season's roster type, request players one at a time, and
 * pass each success through EnterNewPlayer before the id goes into the pool or onto a roster. The
 * generator may return null, so both loops are bounded and repeated failures cannot hang them. The
 * free agent fill ends by trimming a pool that has outgrown its maximum.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/player_generator.h"

namespace game {

namespace {

constexpr int kMinorLeagueTarget = 25;
// Attempts that make nobody, in a row, after which the pool is left as it is.
constexpr int kFailedAttemptsAllowed = 100;

int MinimumFor(eZarvoTeamPosition position) {
    return position == eZarvoTeamPosition::StartingPitcher ? Franchise::kMinimumFreeAgentPitchersPlayerCount
                                                           : Franchise::kMinimumFreeAgentPerPositionPlayerCount;
}

}  // namespace

// Built on first use and then kept, so both fills work with the same generator and whatever Setup
// last gave it.
PlayerGenerator& Franchise::Generator() {
    if (!_playerGenerator) {
        _playerGenerator = std::make_shared<PlayerGenerator>();
    }
    return *_playerGenerator;
}

// The postseason keeps its own stats, so a player who arrives once the season is completed gets a
// record there as well. His career curve is assigned as of 1 April of the given year.
void Franchise::EnterNewPlayer(const std::shared_ptr<PlayerData>& player, int year) {
    PlayerListGenerated()->AddPlayer(player);
    _currentSeason->InitPlayerStats(*player);
    if (_currentSeason->Completed()) {
        _currentSeason->Postseason()->InitPlayerStats(*player);
    }
    AssignPlayerCareerCurve(player->Id(), engine::DateTime(year, 4, 1));
}

void Franchise::FillFreeAgencyPlayerList(bool enforceMinimumNewPlayers, int currentYear) {
    Generator().Setup(_currentSeason->RosterType());
    const PlayerDataManager& players = *PlayerDataManager::Instance();

    std::vector<std::pair<eZarvoTeamPosition, int>> deficits;
    for (const eZarvoTeamPosition position : kCriticalPlayerPositions) {
        // An id whose player data is not found counts toward no position here, yet still counts in
        // the pool size used for the overall shortfall.
        const auto count = std::ranges::count_if(_freeAgentPlayers, [&](int id) {
            const auto player = players.GetPlayerData(id);
            return player && player->NaturalPosition() == position;
        });
        if (count < MinimumFor(position)) {
            deficits.emplace_back(position, MinimumFor(position) - static_cast<int>(count));
        }
    }

    int wanted = std::max(kMinFreeAgentPlayerCount - static_cast<int>(_freeAgentPlayers.size()), 0);
    // The flag matters only when the pool already meets its overall minimum; a positive shortfall
    // is used as it stands.
    if (wanted == 0 && enforceMinimumNewPlayers) {
        framework::Log::Warning("Forcing number of new free agents to generate to randomized minimum of approx {0}",
                                kMinNewFreeAgentToGeneratedCount);
        constexpr int kLeastExtra = 2;
        constexpr int kMostExtra = 9;
        wanted = kMinNewFreeAgentToGeneratedCount + engine::PlayRandom().Range(kLeastExtra, kMostExtra + 1);
    }

    int made = 0;
    int failedInARow = 0;
    // Runs until the head count and the position deficits are both met, so more than the wanted
    // number can be made. With 1 wanted and a deficit of 2 starting pitchers, two successful calls
    // both ask for starters; with 5 wanted, three more follow with position None. Each success
    // resets the failure count.
    while ((made < wanted || !deficits.empty()) && failedInARow < kFailedAttemptsAllowed) {
        eZarvoTeamPosition position = eZarvoTeamPosition::None;
        if (!deficits.empty()) {
            position = deficits.front().first;
            if (--deficits.front().second == 0) {
                deficits.erase(deficits.begin());
            }
        }
        const auto player =
            Generator().GenerateNewPlayer(PlayerGenerator::eGeneratedPlayerType::FreeAgent, position, eTeam::None,
                                          nullptr, _currentSeason->RosterSize(), _currentSeason->RosterType());
        if (!player) {
            ++failedInARow;
            continue;
        }
        failedInARow = 0;
        EnterNewPlayer(player, currentYear);
        _freeAgentPlayers.push_back(player->Id());
        ++made;
    }

    const int excess = static_cast<int>(_freeAgentPlayers.size()) - kMaxFreeAgentPlayerCount;
    if (excess > 0) {
        ReleaseExcessGeneratedFreeAgents(excess);
    }
}

void Franchise::ReleaseExcessGeneratedFreeAgents(int numPlayersToRelease) {
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<std::pair<float, int>> candidates;
    for (const int id : _freeAgentPlayers) {
        if (id > PlayerGenerator::kStartingGeneratedPlayerId) {
            continue;
        }
        const auto progress = players.GetPlayerProgress(id);
        const auto player = players.GetPlayerData(id);
        const float key = (progress && progress->Retired()) || !player
                              ? -1.0f
                              : PlayerRankingCalculator::Instance()->GetPlayerRanking(eRankingType::Overall, *player);
        candidates.emplace_back(key, id);
    }
    // The lowest keys go first. The -1 given to retired or unresolved players puts them ahead of
    // any ranking of zero or more, and ties keep their pool order.
    std::ranges::stable_sort(candidates, {}, &std::pair<float, int>::first);
    // The clamp to zero comes before the conversion to an unsigned size; a negative request would
    // otherwise turn into a huge one and take every candidate. A request for 5 with 3 candidates
    // takes 3.
    const auto count = std::min<std::size_t>(candidates.size(), std::max(numPlayersToRelease, 0));
    for (std::size_t index = 0; index < count; ++index) {
        const int id = candidates[index].second;
        PlayerListGenerated()->RemovePlayer(id);
        std::erase(_freeAgentPlayers, id);
    }
}

void Franchise::FillMinorLeaguePlayerLists() {
    Generator().Setup(_currentSeason->RosterType());
    for (const eTeam team : eTeamExtension::GetAllNormalTeams()) {
        FillMinorLeaguePlayerList(team);
    }
}

// Relies on the caller having set up the generator. The shortfall fixes the number of attempts,
// not of successes: a club with 22 minor leaguers gets three attempts, and one that yields nobody
// is not repeated, so the list can stay below the target.
void Franchise::FillMinorLeaguePlayerList(eTeam team) {
    const auto roster = ActiveRoster->TeamList()->at(engine::ToInt(team));
    if (roster->Team() != team && !_suppressZarvoTeamIdProblem) {
        framework::Log::Warning(
            "zarvoTeam.Team is not set correctly. Should be {0}, got {1}. Further errors suppressed.", team,
            roster->Team());
        _suppressZarvoTeamIdProblem = true;
    }
    const int wanted = std::max(kMinorLeagueTarget - static_cast<int>(roster->MinorLeaguePlayers().size()), 0);
    const int year = _currentSeason->CurrentYear();
    for (int attempt = 0; attempt < wanted; ++attempt) {
        const auto player = Generator().GenerateNewPlayer(PlayerGenerator::eGeneratedPlayerType::MinorLeaguer,
                                                          eZarvoTeamPosition::None, team, roster.get(),
                                                          _currentSeason->RosterSize(), _currentSeason->RosterType());
        if (player) {
            EnterNewPlayer(player, year);
            roster->AddMinorLeaguePlayer(player->Id());
        }
    }
}

}  // namespace game
