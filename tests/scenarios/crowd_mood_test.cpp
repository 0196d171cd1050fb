#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/stadium/crowd/crowd_manager.h"
#include "game/stadium/crowd/zarvo_crowd_global_settings.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

/// The fans of a park at the first pitch, with the match held still so that only the test moves the situation.
class CrowdMood : public support::FirstPitchTest {
protected:
    CrowdMood() {
        crowd = engine::FindComponent<CrowdManager>();
        if (crowd == nullptr) {
            return;
        }
        SimulationManager::Instance()->SetPause(true);
        // The batter's camera leaves the live fans off; they come on for the others.
        ZarvoCrowdGlobalSettings::Instance()->SetCrowdMode(eCrowdMode::LowVariety);
        // Nothing in the first inning's even count has changed the mood since the play reset before the first pitch,
        // so a change is still let through: one of nothing uses it up.
        crowd->ChangeMood(0.0f);
        RunFrames(1);
    }

    engine::Animator& FirstFan() const { return *crowd->crowdAnimators.front(); }

    CrowdManager* crowd = nullptr;
};

// After a play reset only the first rule that the situation meets moves the mood; the rules that would add to it, and
// every rule once a change has gone through, move nothing until the next play reset.
TEST_F(CrowdMood, OnlyTheFirstSituationRuleAfterAPlayResetMovesTheFans) {
    ASSERT_NE(crowd, nullptr);
    struct Case {
        const char* situation;
        int inning;
        int balls;
        int strikes;
        int outs;
        bool afterPlayReset;
        float change;
    };
    const Case cases[] = {
        {"the second inning", 1, 0, 0, 0, true, 1.0f},
        {"a full count", 4, 3, 2, 0, true, 1.0f},
        {"a full count with two outs", 4, 3, 2, 2, true, 1.0f},
        {"the eighth inning", 7, 0, 0, 0, true, 2.0f},
        {"the ninth inning with a full count", 8, 3, 2, 2, true, 1.0f},
        {"the ninth inning", 8, 0, 1, 1, true, 2.0f},
        {"extra innings", 11, 0, 0, 0, true, 3.0f},
        {"extra innings with no play reset", 11, 3, 2, 2, false, 0.0f},
        // Last, since the change that it lets through is still to come.
        {"the first inning with the count even", 0, 1, 1, 0, true, 0.0f},
    };
    constexpr float kMood = 5.0f;
    BallGameModel& match = Model();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.situation);
        match.SetInning(one.inning);
        match.CurrentAtBat()->SetBalls(one.balls);
        match.CurrentAtBat()->SetStrikes(one.strikes);
        match.SetOuts(one.outs);
        FirstFan().SetFloat("crowdMood", kMood);
        // A tick before the play reset takes the slow decay, if it is due, out of the way.
        crowd->Execute(0.0f);
        if (one.afterPlayReset) {
            match.OnPlayReset.Raise(false, false);
        }
        crowd->Execute(0.0f);
        crowd->Execute(0.0f);
        RunSeconds(2.2f);
        EXPECT_NEAR(FirstFan().GetFloat("crowdMood"), kMood + one.change, 0.1f * one.change + 1e-5f);
    }
}

TEST_F(CrowdMood, TheFansStandStillWhileTheMatchIsPausedAndMoveAgainWhenItGoesOn) {
    ASSERT_NE(crowd, nullptr);
    EXPECT_EQ(FirstFan().Speed(), 0.0f);
    SimulationManager::Instance()->SetPause(false);
    RunFrames(1);
    EXPECT_EQ(FirstFan().Speed(), 1.0f);
}

}  // namespace
}  // namespace game
