/*
 * Plays a computer-only match with its screens, forces a home run and taps Enter all through the
 * sequence that follows. Counters fed by the match's events show that the skipping ends the play
 * exactly once, adds no runs and leaves no scoreboard behind.
 */
#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/debug/match_cheats.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/screens/home_run/home_run_scoreboard.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The computer against itself in the whole game, screens and all.
class HomeRunScreens : public ScenarioTest, public engine::Trackable {
protected:
    // Listens before waiting for the first pitch, so each test begins with a play under way and
    // that play already counted.
    HomeRunScreens() {
        BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
        match.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        match.OnPlayReset.Add(this, [this](bool, bool) { ++_playResets; });
        match.OnPlayHomeRunSequence.Add(this, [this] { ++_sequences; });
        RunUntil([this] { return _playsStarted > 0; }, "the first pitch", 120 * probe::kFramesPerSecond);
    }

    /// The computer's next swing sends the ball off straight to centre field at this speed and angle.
    static void ForceHit(float speed, float elevation) {
        // Splits the speed into height and ground distance, then shares the latter equally between
        // x and z. A speed of 52 at 30 degrees gives 26 upwards and about 31.8 along each ground
        // axis.
        const float up = elevation * engine::kDegToRad;
        const float round = 45.0f * engine::kDegToRad;
        BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
        page.forceHitVelocity = true;
        page.hitVelocity =
            speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round));
        page.Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
        BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    }

    int _playsStarted = 0;
    int _playResets = 0;
    int _sequences = 0;
};

TEST_F(HomeRunScreens, SelectMashedThroughTheSequenceEndsThePlayOnceAndLeavesNoScoreboard) {
    constexpr int kMostTaps = 600;
    // The debug page has to exist first, because ForceHit dereferences its instance.
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHit(52.0f, 30.0f);
    RunUntil([this] { return _sequences > 0; }, "a home run", 120 * probe::kFramesPerSecond);
    // Taken once the sequence has begun, so any later difference comes from the tapping.
    const int runs = BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away);
    const int resets = _playResets;
    const int plays = _playsStarted;

    // Stops at the next play, or after 600 taps three frames apart, so a stuck match fails instead
    // of hanging.
    for (int tap = 0; tap < kMostTaps && _playsStarted == plays; ++tap) {
        Press(engine::Key::Enter);
        RunFrames(3);
    }
    ASSERT_GT(_playsStarted, plays) << "the match never went on after the home run";
    EXPECT_EQ(_playResets - resets, 1);
    EXPECT_EQ(_sequences, 1);
    EXPECT_EQ(BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away), runs);
    RunSeconds(1.0f);
    EXPECT_TRUE(engine::FindComponents<HUD_HomerunScoreboardView>(true).empty());
}

}  // namespace
}  // namespace game
