#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "framework/core/device.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class GameStatistic;
class IAchievementSender;
class Runner;
class User;

/// The rules of the achievements that are earned in a match, and the career counters behind them. A run has one.
class GameplayAchievements : public engine::Trackable {
public:
    static constexpr int HighestHomeRunsIn2018Season = 48;
    static constexpr int HighestStrikeoutsIn2018Season = 300;
    static constexpr int HighestWalksIn2018Season = 130;
    static constexpr int HighestHitsIn2018Season = 192;
    static constexpr int ForceTheIssueOuts = 500;
    static constexpr int FlySwatterThreshold = 250;

    static GameplayAchievements& Instance();

    /// Replaces the back end that every gameplay rule unlocks through.
    static void SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender);

    /// Raised as a game of the franchise ends that the main user's club won, with the club it beat: the main user's
    /// franchise books that club and hands the clubs it has beaten to `CheckRivalRundown`.
    engine::Event<eTeam> OnFranchiseGameWon;

    static void HitAwarded();
    static void OnStealAttempt(eBaseType baseType, const Runner& runner);
    static void OneThousandRunsBattedIn(const User& user);
    static void WinningTeamMultiplayerSet() {}
    static bool IsCorrectGameMode(eGameMode mode) { return mode != eGameMode::Friendly && mode != eGameMode::Demo; }
    /// Earns the main user the title for beating every other club of his club's division in his franchise.
    static void CheckRivalRundown(eTeam userTeam, const std::vector<eTeam>& defeatedTeams);

    // The match's events.
    void GameStart();
    void OnPlayReset(bool, bool);
    void OnRunnerTouchedBase(Runner* runner, eBaseType baseType);
    void OnGameEnded(GameStatistic* stats) const;
    void OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase) const;
    void OnRunScored(int runs);
    void OnHalfInningOver() { runnerBaseSteal.clear(); }
    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    void OnBallHit(eHitType hitType, eDefensePosition position);

private:
    int strikeouts = 0;
    int outsInPlay = 0;
    int baseStealsInPlay = 0;
    eOutType mostRecentOutType = eOutType::None;
    engine::Ref<Runner> bunter;
    /// The base that each player has set off to steal; nothing once the steal has been counted.
    std::map<int, std::optional<eBaseType>> runnerBaseSteal;
};

/// The rule of the derby's achievement. A run has one.
class DerbyAchievements {
public:
    static constexpr int HomeRunStreakCountForAchievement = 3;

    struct DerbyOutcome {
        int rounds = 0;
        int humanContestants = 0;
        /// The device of the champion's side; nothing while the derby has no champion.
        std::optional<framework::Device> winner;
        /// Whether everybody in the last match came from the derby's own pool.
        bool isFinalFromPool = false;
    };

    DerbyAchievements();

    static DerbyAchievements& Instance();

    /// Replaces the back end of this rule only; the gameplay rules keep theirs.
    void SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender) { _sender = std::move(sender); }

    void OnGameStart(bool isRegulation);
    void OnDerbyHit(framework::Device hitter, bool isHomeRun);
    void DerbyEnd(const DerbyOutcome& outcome);

private:
    std::shared_ptr<IAchievementSender> _sender;
    int consecutiveHomeRuns = 0;
    bool achievementsActive = false;
};

}  // namespace game
