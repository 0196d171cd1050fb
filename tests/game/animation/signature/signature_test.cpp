/*
 * Plays a match up to its first caught pitch to show that a pitcher and a batter with signature
 * animations run on their own controllers. The fixture sets up batting practice around the chosen
 * batter and listens for the release, where it samples the pitcher's state and the places of hand
 * and ball. The test brings in the pitcher, waits for those samples and then for the catch. Setup
 * has to come before the match starts, and the samples mean something only once releasedFrom is
 * filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/vozazezi.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The home club has a pitcher with a delivery of his own, and the visitors a batter with a stance of his own.
constexpr int kSignaturePitcher = 9101;
// Both ids must exist in the player data, and this one must also stand in the lineup searched
// below; otherwise no batter index is set and the test stops at its check of the current batter.
constexpr int kSignatureBatter = 9002;

class SignatureMoves : public ScenarioTest, public engine::Trackable {
protected:
    // The match is built in the initialiser list because the constructor's body already reads the
    // lineup through Model().
    SignatureMoves() : _match(*this, {.home = eTeam::HRB, .away = eTeam::SOL}) {
        GameSetup& setup = GameSetup::Current();
        setup.SetBattingPractice(true);
        setup.SetBattingPracticeForceCurrentBatter(true);
        setup.SetBattingPracticeOutMode(eBattingPracticeOutMode::NoOutsNoBalls);
        for (int place = 0; place < 9; ++place) {
            if (Model().GetBatterEntry(place)->PlayerData()->Id() == kSignatureBatter) {
                setup.SetBattingPracticeBatterIndex(place);
            }
        }
        // Subscribing before Start means that no pitch can go by unheard.
        Model().OnBallPitched.Add(this, [this] { OnReleased(); });
        _match.Start();
        // With no swing the pitch goes through to the catcher, and the test ends by waiting for
        // that catch.
        Model().SetBatterNoSwing(true);
    }

    // The cache belongs to no object of the fixture, so its controllers would otherwise outlast
    // this test. The body runs while _match still exists, as members are destroyed after it.
    ~SignatureMoves() override { SignatureControllers::ClearCache(); }

    BallGameModel& Model() const { return _match.Model(); }

    static std::string GraphOf(const Character& figure) { return figure.AnimatorBridge()->Animator()->Graph()->name; }

    void OnReleased() {
        // The samples are taken inside the event because a frame later the animation and the ball
        // have both moved on. Another pitch would overwrite them.
        const Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
        const engine::AnimatorStateInfo state = pitcher.AnimatorBridge()->GetCurrentAnimatorStateInfo(0);
        releasedFrom =
            state.IsName("Signature_Windup_Pitch") || state.IsName("Signature_Stretch_Pitch") ? "signature" : "other";
        // The ball leaves at the height of his hand, pushed half a metre on towards the plate.
        const engine::Vec3 hand = pitcher.ThrowJoint()->Position();
        const engine::Vec3 ball = Model().Vozazezi()->GetPosition();
        heightOffHand = std::abs(ball.y - hand.y);
        // Distances are measured over the ground from the origin, and the sign is kept: with the
        // hand 18 metres out and the ball 17.5, the result is 0.5. A ball behind the hand would
        // come out negative and fail.
        aheadOfHand = std::hypot(hand.x, hand.z) - std::hypot(ball.x, ball.z);
    }

    std::string releasedFrom;
    // The huge starting values fail both checks if no release was ever sampled.
    float heightOffHand = 1e9f;
    float aheadOfHand = 1e9f;

private:
    probe::BareMatch _match;
};

TEST_F(SignatureMoves, TheirOwnDeliveryAndStanceRunInAMatch) {
    RunUntil([&] { return Model().CurrentBatter() && Model().GetFielder(eDefensePosition::ke_Pitcher); },
             "the first batter");
    // He comes in from the bullpen before the first pitch.
    if (Model().GetFielder(eDefensePosition::ke_Pitcher)->PlayerData()->Id() != kSignaturePitcher) {
        Model().ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(kSignaturePitcher));
    }
    // The change of pitcher takes time, so the fielder is fetched anew on each pass and may be
    // null in between. The reference below is taken only after this wait.
    RunUntil(
        [&] {
            const Fielder* pitcher = Model().GetFielder(eDefensePosition::ke_Pitcher);
            return pitcher && pitcher->PlayerData()->Id() == kSignaturePitcher && Model().CurrentBatter();
        },
        "the signature pitcher");
    const Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    // The names compared next are built from the two ids, so another batter at the plate would
    // make them meaningless.
    ASSERT_EQ(Model().CurrentBatter()->PlayerData()->Id(), kSignatureBatter);
    EXPECT_EQ(GraphOf(pitcher),
              std::string(SignatureControllers::kDefenseSigControllerNamePrefix) + std::to_string(kSignaturePitcher));
    EXPECT_EQ(GraphOf(*Model().CurrentBatter()),
              std::string(SignatureControllers::kOffenseSigControllerNamePrefix) + std::to_string(kSignatureBatter));

    // The limit counts frames: 60 * 30 is thirty seconds at sixty frames a second.
    RunUntil([&] { return !releasedFrom.empty(); }, "his delivery", 60 * 30);
    EXPECT_EQ(releasedFrom, "signature");
    EXPECT_LT(heightOffHand, 0.05f);
    EXPECT_NEAR(aheadOfHand, 0.5f, 0.1f);
    RunUntil([&] { return Model().WasPitchCaught(); }, "the catch", 60 * 10);
    EXPECT_TRUE(Model().CurrentBatter()->AnimatorBridge()->GetCurrentAnimatorStateInfo(0).IsTag("CanSwing"));
}

}  // namespace
}  // namespace game
