#include <algorithm>

#include "game/match/ball_game_model.h"
#include "game/platform/achievements/achievement_stats_tracker.h"
#include "game/platform/analytics/analytics.h"
#include "probe/harness/menu_walk.h"
#include "support/game/exhibition_screens.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Keeps what the achievements would unlock.
class RecordingSender : public IAchievementSender {
public:
    void PushAchievement(AchievementTitle title, const User* /*user*/) override { pushed.push_back(title); }

    std::vector<AchievementTitle> pushed;
};

using MatchReports = ScenarioTest;

TEST_F(MatchReports, AnExhibitionTellsTheAnalyticsHowItStartsAndTheAchievementsOfTheFavouriteClub) {
    probe::BootToMainMenu(*this);
    std::vector<std::string> actions;
    Analytics::OnAction().Add(&engine::Global<engine::Trackable>(),
                              [&](const std::string& action) { actions.push_back(action); });
    const auto sender = std::make_shared<RecordingSender>();
    AchievementStatsTracker::SetAchievemenderSender(sender);

    support::PassExhibitionScreens(*this);
    Press(engine::Key::P);
    bool hasPitched = false;
    RunUntil([] { return BallGameModel::IsValid(); }, "the match");
    BallGameModel::Instance()->OnBallPitched.Add(BallGameModel::Instance().Get(), [&] { hasPitched = true; });
    RunUntil([&] { return hasPitched; }, "the first pitch", 120 * probe::kFramesPerSecond);
    Analytics::OnAction().Clear();

    for (const char* action : {"BallGameStarted", "Exhibition Mode Started", "Num Innings 9"}) {
        EXPECT_NE(std::ranges::find(actions, action), actions.end()) << action;
    }
    // Once as the match is made and once as its intro starts.
    EXPECT_EQ(std::ranges::count(sender->pushed, AchievementTitle::FavoriteTeamSet), 2);
}

}  // namespace
}  // namespace game
