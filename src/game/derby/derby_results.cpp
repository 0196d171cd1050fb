/*
 * Works out a derby's results from its recorded turns: those of a match or a turn, the totals of a
 * contestant, and the figures for the leaderboard. DerbyData walks its rounds, their matches,
 * turns and hits anew on each call and caches no sums, so an answer reflects what has been
 * recorded up to then. DerbyStatsSaver takes the first player's sums from there and starts the
 * request that records them.
 */
#include "game/derby/derby_results.h"

#include <algorithm>

#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_player_list.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/save/session.h"

namespace game {

DerbyTurnResult::DerbyTurnResult(std::shared_ptr<DerbyTeamData> team_, std::optional<int> numberOfHRs_,
                                 std::optional<float> longestHR_, std::optional<float> totalDistance_,
                                 bool turnHasStarted_, std::optional<bool> turnIsWinner_)
    : team(std::move(team_)),
      numberOfHRs(numberOfHRs_),
      longestHR(longestHR_),
      totalDistance(totalDistance_),
      turnHasStarted(turnHasStarted_),
      turnIsWinner(turnIsWinner_) {}

std::vector<DerbyTurnResult> DerbyData::GetCurrentMatchResults() const {
    const DerbyMatchData* match = GetCurrentMatch();
    return match != nullptr ? match->GetMatchResults() : std::vector<DerbyTurnResult>{};
}

std::optional<DerbyMatchResult> DerbyData::GetResultsOfMatch(int roundNum, int matchNum) const {
    // Rounds count from 1 for callers and from 0 in the vector: with three rounds, 1 to 3 pass and
    // round 3 reads index 2. The match number is left to GetMatch, which answers null when it has
    // no such match.
    if (roundNum < 1 || roundNum > static_cast<int>(rounds.size())) {
        return std::nullopt;
    }
    const DerbyMatchData* match = rounds[static_cast<size_t>(roundNum - 1)].GetMatch(matchNum - 1);
    if (match == nullptr) {
        return std::nullopt;
    }
    return DerbyMatchResult{match->GetMatchResults()};
}

std::optional<DerbyTurnResult> DerbyData::GetResultsOfTurn(int roundNum, int matchNum, int turnNum,
                                                           bool unseededOrder) const {
    if (roundNum < 1 || roundNum > static_cast<int>(rounds.size())) {
        return std::nullopt;
    }
    const DerbyMatchData* match = rounds[static_cast<size_t>(roundNum - 1)].GetMatch(matchNum - 1);
    if (match == nullptr) {
        return std::nullopt;
    }
    auto result = match->GetTurnResults(turnNum - 1, unseededOrder);
    if (result.has_value()) {
        // The match gives back only the turn's result, so its place in the bracket is added here,
        // in the caller's numbering from 1.
        result->roundNum = roundNum;
        result->matchNum = matchNum;
        result->turnNum = turnNum;
    }
    return result;
}

std::optional<DerbyTurnResult> DerbyData::GetTeamResult(const Contestant& participant) const {
    // Totals exist only once a champion is set. Until then any contestant gets no result, even one
    // with home runs to his name.
    if (winningDerbyTeam == nullptr) {
        return std::nullopt;
    }
    int homeRuns = 0;
    float longest = 0.0f;
    float total = 0.0f;
    for (const DerbyRoundData& round : rounds) {
        for (const DerbyMatchData& match : round.matches) {
            for (const DerbyTurnData& turn : match.turns) {
                // Compares pointers, so the caller must pass the very object that the turns hold;
                // another contestant made from the same player matches nothing.
                if (turn.participant == nullptr || turn.participant != participant) {
                    continue;
                }
                // A turn without a count adds nothing here, whereas GetLeaderboardStats gives up
                // on one.
                homeRuns += turn.numberOfHRs.value_or(0);
                longest = std::max(longest, turn.longestHRDistance.value_or(0.0f));
                for (const DerbyHitInfoData& hit : turn.hits) {
                    // Only home runs add distance: hits of 400 and 420 that are home runs and one
                    // of 300 that is not give 820. The longest comes from the turn's own record
                    // and not from this walk.
                    if (hit.hitResult == HitResult::HomeRun) {
                        total += hit.distance;
                    }
                }
            }
        }
    }
    return DerbyTurnResult(participant, homeRuns, longest, total, true, true);
}

std::optional<DerbyTurnResult> DerbyData::GetWinningTeamResult() const {
    // With no champion the pointer is null, and GetTeamResult returns nothing before it compares
    // any turn with it.
    return GetTeamResult(winningDerbyTeam);
}

// Sums by player type and not by contestant, so the turns of several contestants of one type are
// added together.
std::optional<DerbyLeaderboardStats> DerbyData::GetLeaderboardStats(eDerbyPlayerType playerType) const {
    DerbyLeaderboardStats stats;
    // The AI gets a result of zeros and not an empty one, so a caller can tell it from a derby
    // with missing counts.
    if (playerType == eDerbyPlayerType::AI) {
        return stats;
    }
    for (const DerbyRoundData& round : rounds) {
        for (const DerbyMatchData& match : round.matches) {
            for (const DerbyTurnData& turn : match.turns) {
                if (turn.participant == nullptr || turn.participant->playerType != playerType) {
                    continue;
                }
                // One turn of this player without a home run count voids the whole result, so
                // partial sums are never handed out.
                if (!turn.numberOfHRs.has_value()) {
                    return std::nullopt;
                }
                stats.numHRs += *turn.numberOfHRs;
                for (const DerbyHitInfoData& hit : turn.hits) {
                    if (hit.hitResult == HitResult::HomeRun) {
                        stats.totalDistance += hit.distance;
                    }
                }
            }
        }
    }
    stats.win = winningDerbyTeam != nullptr && winningDerbyTeam->playerType == playerType ? 1 : 0;
    return stats;
}

void DerbyStatsSaver::SaveStats(const DerbyData& settings) {
    // The entries must not be null, as both the count and the loop below read the player type
    // straight away.
    const auto firstPlayers =
        std::count_if(settings.derbyTeamDatas.begin(), settings.derbyTeamDatas.end(),
                      [](const auto& contestant) { return contestant->playerType == eDerbyPlayerType::Player1; });
    for (const auto& contestant : settings.derbyTeamDatas) {
        if (contestant->playerType != eDerbyPlayerType::Player1) {
            continue;
        }
        auto stats = settings.GetLeaderboardStats(eDerbyPlayerType::Player1);
        const User* found = Session::Current().FindUser(framework::GameHooks::Get().primaryDevice());
        std::shared_ptr<User> user;
        // FindUser gives a bare pointer, but the leaderboard takes a shared one. The loop finds
        // the session's own shared pointer to the same user; wrapping the bare one anew would give
        // the object a second owner and delete it twice.
        for (const auto& candidate : Session::Current().Users()) {
            if (candidate.get() == found && found != nullptr) {
                user = candidate;
            }
        }
        if (!stats.has_value()) {
            continue;
        }
        // With two or more contestants under Player1 the win is dropped, so only a lone first
        // player can record one.
        if (firstPlayers > 1) {
            stats->win = 0;
        }
        // Nothing is recorded when the primary device has no user.
        if (user == nullptr || !GlobalData::IsValid()) {
            continue;
        }
        // The routine runs on GlobalData and not on an object of the derby, and the empty callback
        // ignores the status it is given.
        GlobalData::Instance()->StartRoutine(Leaderboard::RecordDerbyStats(user, *stats, [](Leaderboard::Status) {}));
    }
}

void DerbyGameStats::CollectHitStats(const DerbyHitInfoData& hit) {
    _turnResults.push_back(hit);
}

}  // namespace game
