#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/render/materials/material.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The home fans of a real match, who start to leave late in a game that their club is losing badly.
class CrowdDensity : public ScenarioTest, public engine::Trackable {
protected:
    CrowdDensity() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        int resets = 0;
        model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
        model.OnPlayReset.RemoveAll(this);
    }

    /// Starts a half inning (counted from 0) with the home club trailing by `deficit` runs.
    void StartHalf(int inning, eInningSide side, int deficit) {
        GameScore& score = *model.Score();
        const int change = deficit - (score.GetTotalTeamRuns(TeamSide::Away) - score.GetTotalTeamRuns(TeamSide::Home));
        score.AddRunsToInning(std::abs(change), 0, change > 0 ? TeamSide::Away : TeamSide::Home);
        model.SetInning(inning);
        model.SetInningSide(side);
        model.OnHalfInningChanged.Raise();
    }

    static ZarvoCrowdGlobalSettings& Crowd() { return *ZarvoCrowdGlobalSettings::Instance(); }

    BallGameModel& model;
    std::shared_ptr<engine::Material> seats = engine::LoadAsset<engine::Material>("stadium/materials/crowd.json");
};

// Only the top of the seventh inning and later, with the home club more than five runs down, sends fans home; each
// such half inning takes a share of those who are left, down to a fifth of the stands, and none come back.
TEST_F(CrowdDensity, FansLeaveFromTheSeventhWhenTheirClubTrailsByMoreThanFive) {
    const struct {
        int inning;
        eInningSide side;
        int deficit;
        float density;
    } halves[] = {
        {8, eInningSide::Top, 5, 1.0f},   {5, eInningSide::Top, 6, 1.0f},    {6, eInningSide::Bottom, 6, 1.0f},
        {6, eInningSide::Top, 6, 0.875f}, {7, eInningSide::Top, 9, 0.4375f}, {8, eInningSide::Top, 12, 0.21875f},
        {9, eInningSide::Top, 9, 0.2f},   {10, eInningSide::Top, 0, 0.2f},
    };
    for (const auto& half : halves) {
        StartHalf(half.inning, half.side, half.deficit);
        SCOPED_TRACE(testing::Message() << "inning " << half.inning + 1 << ", down by " << half.deficit);
        EXPECT_FLOAT_EQ(Crowd().crowdDensity, half.density);
        EXPECT_FLOAT_EQ(seats->GetFloat("_CrowdDensity"), half.density);
    }
}

TEST_F(CrowdDensity, APostseasonCrowdStaysToTheEnd) {
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    // The crowd reads the mode of the match whenever it is switched on.
    Crowd().SetEnabled(false);
    Crowd().SetEnabled(true);
    StartHalf(6, eInningSide::Top, 9);
    EXPECT_FLOAT_EQ(Crowd().crowdDensity, 1.0f);
}

}  // namespace
}  // namespace game
