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

int ConsoleAAchievementSender::AchievementTitleToTrophyId(AchievementTitle title) {
    return engine::EnumFromInt<AchievementTitle>(engine::ToInt(title)) ? engine::ToInt(title) : -1;
}

int ConsoleBAchievementSender::GetAchievementId(AchievementTitle title) {
    return engine::EnumFromInt<AchievementTitle>(engine::ToInt(title)) ? engine::ToInt(title) + 1 : -1;
}

AchievementStatsTracker::AchievementStatsTracker() {
    BallGameModel& match = *BallGameModel::Instance();
    GameplayAchievements* rules = &GameplayAchievements::Instance();
    match.OnPlayReset.Add(rules, &GameplayAchievements::OnPlayReset);
    match.OnRunnerTouchedBase.Add(rules, &GameplayAchievements::OnRunnerTouchedBase);
    match.OnGameOverStats.Add(rules, &GameplayAchievements::OnGameEnded);
    match.OnOffenseEvent.Add(rules, &GameplayAchievements::OnOffenseEvent);
    match.OnRunScored.Add(rules, &GameplayAchievements::OnRunScored);
    match.OnHalfInningOver.Add(rules, &GameplayAchievements::OnHalfInningOver);
    match.OnOut.Add(rules, &GameplayAchievements::OnOut);
    match.OnBallHit.Add(rules, &GameplayAchievements::OnBallHit);
    match.OnIntroStarted.Add(rules, &GameplayAchievements::GameStart);
    match.OnStealStarted.Add(
        rules, [](eBaseType base, Runner* runner) { GameplayAchievements::OnStealAttempt(base, *runner); });
    match.OnDoublePlayRunnerRetiring.Add(rules, [](Runner* runner) { OnDoublePlay(*runner); });
    match.OnHitAwarded.Add(rules, [] { GameplayAchievements::HitAwarded(); });
    rules->GameStart();
}

void AchievementStatsTracker::SetAchievemenderSender(std::shared_ptr<IAchievementSender> sender) {
    engine::Global<AchievementBackEnd>().sender = std::move(sender);
}

void AchievementStatsTracker::Push(AchievementTitle title, const User* user) {
    engine::Global<AchievementBackEnd>().sender->PushAchievement(title, user);
}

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
