/*
 * Connects the achievement rules to a match and passes unlocked titles to the platform.
 * Constructing a tracker subscribes the shared GameplayAchievements object to the match's events,
 * and the subscriptions last as long as the tracker. The rules answer through the static Push,
 * which forwards to one process-wide sender. That sender starts as a no-op, so titles pushed
 * before a platform sets its own are dropped.
 */
#include "game/platform/achievements/achievement_stats_tracker.h"

#include "engine/core/global.h"
#include "game/match/ball_game_model.h"
#include "game/platform/achievements/gameplay_achievements.h"
#include "game/platform/main_user.h"

namespace game {

namespace {

struct AchievementBackEnd {
    std::shared_ptr<IAchievementSender> sender = std::make_shared<AchievementSenderNoOp>();
};

}  // namespace

// The trophy id is the title's own number; the round trip through EnumFromInt rejects a number
// that names no title.
int ConsoleAAchievementSender::AchievementTitleToTrophyId(AchievementTitle title) {
    return engine::EnumFromInt<AchievementTitle>(engine::ToInt(title)) ? engine::ToInt(title) : -1;
}

// Ids here are one above the title's number, so the title numbered 3 gives 4, while an invalid one
// still gives -1.
int ConsoleBAchievementSender::GetAchievementId(AchievementTitle title) {
    return engine::EnumFromInt<AchievementTitle>(engine::ToInt(title)) ? engine::ToInt(title) + 1 : -1;
}

// The match object must exist already, since Instance() is dereferenced at once.
AchievementStatsTracker::AchievementStatsTracker() {
    BallGameModel& match = *BallGameModel::Instance();
    GameplayAchievements* rules = &GameplayAchievements::Instance();
    _matchEvents.Add(match.OnPlayReset, rules, &GameplayAchievements::OnPlayReset);
    _matchEvents.Add(match.OnRunnerTouchedBase, rules, &GameplayAchievements::OnRunnerTouchedBase);
    _matchEvents.Add(match.OnGameOverStats, rules, &GameplayAchievements::OnGameEnded);
    _matchEvents.Add(match.OnOffenseEvent, rules, &GameplayAchievements::OnOffenseEvent);
    _matchEvents.Add(match.OnRunScored, rules, &GameplayAchievements::OnRunScored);
    _matchEvents.Add(match.OnHalfInningOver, rules, &GameplayAchievements::OnHalfInningOver);
    _matchEvents.Add(match.OnOut, rules, &GameplayAchievements::OnOut);
    _matchEvents.Add(match.OnBallHit, rules, &GameplayAchievements::OnBallHit);
    _matchEvents.Add(match.OnIntroStarted, rules, &GameplayAchievements::GameStart);
    _matchEvents.Add(match.OnStealStarted, rules,
                     [](eBaseType base, Runner* runner) { GameplayAchievements::OnStealAttempt(base, *runner); });
    _matchEvents.Add(match.OnDoublePlayRunnerRetiring, rules, [](Runner* runner) { OnDoublePlay(*runner); });
    _matchEvents.Add(match.OnHitAwarded, rules, [] { GameplayAchievements::HitAwarded(); });
    // The rules object outlives a single match, so its tallies are cleared here instead of waiting
    // for OnIntroStarted, which runs the same reset again.
    rules->GameStart();
}

void AchievementStatsTracker::SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender) {
    engine::Global<AchievementBackEnd>().sender = std::move(sender);
}

void AchievementStatsTracker::Push(AchievementTitle title, const User* user) {
    engine::Global<AchievementBackEnd>().sender->PushAchievement(title, user);
}

// Each of the three levels has its own title; a win at another level unlocks nothing.
void AchievementStatsTracker::PostSeasonGameWon(ePostseasonLevel level) {
    if (level == ePostseasonLevel::DivisionSeries) {
        Push(AchievementTitle::DivisionChamps, CurrentMainUser());
    } else if (level == ePostseasonLevel::ChampionshipSeries) {
        Push(AchievementTitle::PennantPower, CurrentMainUser());
    } else if (level == ePostseasonLevel::VexaSeries) {
        Push(AchievementTitle::BringItHome, CurrentMainUser());
    }
}

void AchievementStatsTracker::OnFranchisePlayerRetire(bool isOfUsersTeam) {
    if (isOfUsersTeam) {
        Push(AchievementTitle::JobWellDone, CurrentMainUser());
    }
}

}  // namespace game
