#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/behaviour/navigation.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/vector_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match of one device at its first pitch, with a note of each change of fielding mode.
class FieldingMode : public ScenarioTest, public engine::Trackable {
protected:
    /// Enabled, delay, low ball, stealing, pick-off.
    using Change = std::tuple<bool, float, bool, bool, bool>;

    FieldingMode() : model(probe::EnterFullMatch(*this, {.innings = 9})) {
        int resets = 0;
        model.OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
        RunUntil([&] { return resets > 0; }, "a reset", 120 * probe::kFramesPerSecond);
        model.OnPlayReset.RemoveAll(this);
        model.OnFieldingModeEnabled.Add(this,
                                        [this](bool enabled, float delay, bool lowBall, bool stealing, bool pickoff) {
                                            changes.emplace_back(enabled, delay, lowBall, stealing, pickoff);
                                        });
    }

    BallGameModel& model;
    std::vector<Change> changes;

    /// A pop-up towards the shortstop, at 67 mph and 80 degrees, off the first pitch.
    void HitPopUp() {
        model.SetBatterNoSwing(true);
        Vozazezi& ball = *model.Vozazezi();
        RunUntil([&] { return ball.IsPitched() && engine::Length(ball.GetXZPosition()) < 2.0f; }, "a pitch",
                 30 * probe::kFramesPerSecond);
        constexpr float kUp = 80.0f * engine::kDegToRad;
        constexpr float kRound = 45.0f * engine::kDegToRad;
        const engine::Vec3 launch =
            engine::Vec3(std::cos(kUp) * std::cos(kRound), std::sin(kUp), std::cos(kUp) * std::sin(kRound)) * 30.0f;
        ball.Hit(launch, engine::Vec3(0.0f), eHitType::FlyBall, HitQuality::Good);
        RunUntil([&] { return model.WasBallHit() && model.BestCatcher() != nullptr; }, "the hit",
                 5 * probe::kFramesPerSecond);
    }

    /// Makes the first `count` fielders under way, other than the best catcher, the support men and everyone else a
    /// cover man; returns the support men nearest to the catch point first.
    std::vector<Fielder*> MakeSupports(std::size_t count) {
        const Fielder* best = model.BestCatcher().Get();
        std::vector<Fielder*> supports;
        for (Fielder* fielder : model.AllFielders()) {
            const bool isSupport = fielder != best && fielder->CurrentAction() != nullptr && supports.size() < count;
            fielder->FielderBT()->SetRole(isSupport ? eRole::Support : eRole::Cover);
            if (isSupport) {
                supports.push_back(fielder);
            }
        }
        const engine::Vec2 catchPoint = framework::Vector3Ext::ToVector2XZ(best->GetBestCatchPosition());
        std::ranges::sort(supports, {}, [&](const Fielder* fielder) {
            return engine::Distance(fielder->GetXZPosition(), catchPoint);
        });
        return supports;
    }
};

TEST_F(FieldingMode, GoesOnAndOffOnlyOnceEachAndAStealCutsToTheFieldAtOnce) {
    ASSERT_FALSE(model.FieldingMode());
    ASSERT_FALSE(model.IsMultiplayer());

    model.EnableFieldingMode(true, true, false, false);
    model.EnableFieldingMode(true, false, true, false);
    EXPECT_TRUE(model.FieldingMode());
    model.EnableFieldingMode(false, false, false, false);
    model.EnableFieldingMode(false, true, false, false);
    EXPECT_FALSE(model.FieldingMode());
    model.EnableFieldingMode(true, false, true, false);

    // Without a steal the cameras take their own time (-1).
    EXPECT_EQ(changes, (std::vector<Change>{{true, 0.0f, false, true, false},
                                            {false, -1.0f, false, false, false},
                                            {true, -1.0f, true, false, false}}));
}

// The match follows the camera's shots from its setup on: the mound stands in the shots from behind the plate and is
// taken away in the shots of the field, where it would hide the ball.
TEST_F(FieldingMode, TheMoundStandsInTheShotsFromThePlateAndGoesInTheShotsOfTheField) {
    engine::Event<CameraMode>* shots = Presentation::ShotChanges();
    const engine::Node* mound = engine::FindNode("PitchersMound");
    ASSERT_NE(shots, nullptr);
    ASSERT_NE(mound, nullptr);

    for (const auto& [shot, stands] : {std::pair{CameraMode::Fielding, false}, std::pair{CameraMode::Bat, true},
                                       std::pair{CameraMode::CurrentFielder, false},
                                       std::pair{CameraMode::NoDoubter, true}, std::pair{CameraMode::Bat, true}}) {
        SCOPED_TRACE(engine::ToInt(shot));
        shots->Raise(shot);
        EXPECT_EQ(mound->IsActive(), stands);
    }
}

TEST_F(FieldingMode, APickOffToThePitchOutIsABallAndPutsTheDefenceInTheField) {
    std::vector<eThrowLocation> pickOffs;
    model.OnPickOffPerformed.Add(this, [&](eThrowLocation location) { pickOffs.push_back(location); });
    ASSERT_EQ(model.CurrentAtBat()->Balls(), 0);

    model.DispatchPickOffPerformed(eThrowLocation::ke_PitchOut);

    EXPECT_EQ(model.CurrentAtBat()->Balls(), 1);
    EXPECT_EQ(pickOffs, std::vector<eThrowLocation>{eThrowLocation::ke_PitchOut});
    EXPECT_EQ(changes, (std::vector<Change>{{true, -1.0f, false, false, true}}));
}

TEST_F(FieldingMode, AThrowToNobodyLeavesTheBallOverthrownAndKeepsTheBestCatcher) {
    std::vector<std::tuple<Fielder*, Fielder*, eThrowType, float>> attempts;
    model.OnBallThrownAttempt.Add(this, [&](Fielder* thrower, Fielder* receiver, eThrowType type, float catchTime) {
        attempts.emplace_back(thrower, receiver, type, catchTime);
    });
    Fielder* catcher = model.GetFielder(eDefensePosition::ke_Catcher).Get();
    Fielder* shortstop = model.GetFielder(eDefensePosition::ke_Shortstop).Get();
    const engine::Ref<Fielder> bestCatcher = model.BestCatcher();

    model.DispatchBallThrownAttempt(catcher, nullptr, eThrowLocation::ke_SecondBase, 1.5f, eThrowType::OutAttempt,
                                    eCatchSide::Middle, false, nullptr);
    EXPECT_TRUE(model.Vozazezi()->WasOverThrown());
    EXPECT_EQ(model.BestCatcherPosition(), eDefensePosition::ke_None);
    EXPECT_EQ(model.BestCatcher(), bestCatcher);
    EXPECT_EQ(model.ThrowTargetLocation(), eThrowLocation::ke_SecondBase);

    // Once overthrown, a throw that has a receiver is announced without him too, and the ball stays overthrown.
    model.DispatchBallThrownAttempt(catcher, shortstop, eThrowLocation::ke_SecondBase, 1.5f, eThrowType::OutAttempt,
                                    eCatchSide::Middle, false, nullptr);
    EXPECT_TRUE(model.Vozazezi()->WasOverThrown());
    EXPECT_EQ(model.BestCatcherPosition(), eDefensePosition::ke_None);
    using Attempt = std::tuple<Fielder*, Fielder*, eThrowType, float>;
    EXPECT_EQ(attempts, (std::vector<Attempt>{{catcher, nullptr, eThrowType::OutAttempt, 1.5f},
                                              {catcher, nullptr, eThrowType::OutAttempt, 1.5f}}));
}

// The throw is on its way, so the cut-off men drop their pose and may no longer take it: whether it goes to nobody or,
// once the ball is overthrown, to a man who cannot catch it.
TEST_F(FieldingMode, EveryThrowReleasesTheCutOffMenFromTheirPoseAndFromCuttingItOff) {
    Fielder* catcher = model.GetFielder(eDefensePosition::ke_Catcher).Get();
    Fielder* shortstop = model.GetFielder(eDefensePosition::ke_Shortstop).Get();
    Fielder* cutoff = model.GetFielder(eDefensePosition::ke_SecondBase).Get();
    Fielder* bystander = model.GetFielder(eDefensePosition::ke_ThirdBase).Get();
    for (Fielder* receiver : {static_cast<Fielder*>(nullptr), shortstop}) {
        SCOPED_TRACE(receiver ? "to the shortstop" : "to nobody");
        for (Fielder* fielder : {cutoff, bystander}) {
            fielder->SetPreventCutoff(false);
            fielder->FielderBT()->SetRole(fielder == cutoff ? eRole::Cutoff : eRole::Cover);
            fielder->SetAnimatorBool(DefAnimHelper::IsCutoffHash, true);
        }
        ASSERT_TRUE(model.IsThereACutoffFielder());

        model.DispatchBallThrownAttempt(catcher, receiver, eThrowLocation::ke_SecondBase, 1.5f, eThrowType::OutAttempt,
                                        eCatchSide::Middle, false, nullptr);
        EXPECT_TRUE(cutoff->preventCutoff());
        EXPECT_FALSE(cutoff->AnimatorBridge()->GetBool(DefAnimHelper::IsCutoffHash));
        EXPECT_FALSE(bystander->preventCutoff()) << "only the cut-off men are released";
        EXPECT_TRUE(bystander->AnimatorBridge()->GetBool(DefAnimHelper::IsCutoffHash));
    }
}

// On a ball over the wall the men who back up the catch stand in a row in from the wall where the ball crosses it, a
// dive apart and half a metre more, the nearest to the catch first.
TEST_F(FieldingMode, OnABallOverTheWallTheSupportMenLineUpInsideItADiveApartNearestFirst) {
    using framework::Vector3Ext::ToVector2XZ;
    model.SetBatterNoSwing(true);
    Vozazezi& ball = *model.Vozazezi();
    RunUntil([&] { return ball.IsPitched() && engine::Length(ball.GetXZPosition()) < 2.0f; }, "a pitch",
             30 * probe::kFramesPerSecond);
    // 116 mph at 30 degrees to left centre: over the wall in every park.
    constexpr float kUp = 30.0f * engine::kDegToRad;
    constexpr float kRound = 45.0f * engine::kDegToRad;
    const engine::Vec3 launch =
        engine::Vec3(std::cos(kUp) * std::cos(kRound), std::sin(kUp), std::cos(kUp) * std::sin(kRound)) * 51.86f;
    ball.Hit(launch, engine::Vec3(0.0f), eHitType::FlyBall, HitQuality::Good);
    RunUntil([&] { return model.WasBallHit() && model.BestCatcher() != nullptr; }, "the hit",
             5 * probe::kFramesPerSecond);
    const VozazeziTrajectory& path = *ball.Trajectory();
    ASSERT_TRUE(path.TerminateOutside());
    ASSERT_NE(path.FirstFenceEvent(), nullptr);

    const engine::Ref<Fielder> best = model.BestCatcher();
    std::vector<Fielder*> supports;
    for (Fielder* fielder : model.AllFielders()) {
        const bool isSupport = fielder != best.Get() && fielder->CurrentAction() != nullptr && supports.size() < 3;
        fielder->FielderBT()->SetRole(isSupport ? eRole::Support : eRole::Cover);
        if (isSupport) {
            supports.push_back(fielder);
        }
    }
    ASSERT_EQ(supports.size(), 3U);
    const engine::Vec2 catchPoint = ToVector2XZ(best->GetBestCatchPosition());
    std::ranges::sort(supports, {},
                      [&](const Fielder* fielder) { return engine::Distance(fielder->GetXZPosition(), catchPoint); });

    model.ReassignSupportPositions();
    const float dive = model.FielderConstants()->GetCatchRadius(eCatchType::Diving, false, false);
    const engine::Vec2 wall = ToVector2XZ(path.GetPosition(path.FirstFenceTime()));
    const engine::Vec2 inwards = ToVector2XZ(path.FirstFenceEvent()->Normal);
    for (std::size_t place = 0; place < supports.size(); ++place) {
        SCOPED_TRACE(place);
        const engine::Vec2 expected = wall + inwards * (dive * static_cast<float>(place + 1) + 0.5f);
        EXPECT_LT(engine::Distance(supports[place]->CurrentAction()->ActionTarget(), expected), 1e-3f);
    }
}

// Under a ball that stays in the park the men who back up the catch and would take it within a dive of the catch point
// stand in a row beyond it, a dive apart in the direction that the ball goes after its first bounce; a man who would
// take it elsewhere keeps his own way, and does not count in the row.
TEST_F(FieldingMode, UnderABallInTheParkTheSupportMenNearTheCatchLineUpBeyondItAndTheOthersKeepTheirWay) {
    using framework::Vector3Ext::ToVector2XZ;
    HitPopUp();
    const VozazeziTrajectory& path = *model.Vozazezi()->Trajectory();
    ASSERT_FALSE(path.TerminateOutside());
    ASSERT_GT(path.SubTrajectory().size(), 1U) << "the ball bounces";

    const engine::Ref<Fielder> best = model.BestCatcher();
    const engine::Vec2 catchPoint = ToVector2XZ(best->GetBestCatchPosition());
    const float dive = model.FielderConstants()->GetCatchRadius(eCatchType::Diving, false, false);
    const std::vector<Fielder*> supports = MakeSupports(3);
    ASSERT_EQ(supports.size(), 3U);
    // The second nearest has decided on a catch of his own well away from this one.
    Fielder& elsewhere = *supports[1];
    auto decision = std::make_shared<CatchData>();
    decision->FielderCatchPosition = catchPoint + engine::Vec2(4.0f * dive, 0.0f);
    elsewhere.FielderBT()->SetCatchData(decision);
    for (const Fielder* fielder : {supports[0], supports[2]}) {
        ASSERT_LT(engine::Distance(ToVector2XZ(fielder->GetBestCatchPosition()), catchPoint), dive);
    }
    ASSERT_GT(engine::Distance(ToVector2XZ(elsewhere.GetBestCatchPosition()), catchPoint), dive);
    const engine::Vec2 ownWay = elsewhere.CurrentAction()->ActionTarget();

    model.ReassignSupportPositions();

    const engine::Vec2 onward = engine::Normalized(path.SubTrajectory()[1].Trajectory().HorizontalVelocity());
    EXPECT_LT(engine::Distance(supports[0]->CurrentAction()->ActionTarget(), catchPoint + onward * 2.0f * dive), 1e-3f);
    EXPECT_LT(engine::Distance(supports[2]->CurrentAction()->ActionTarget(), catchPoint + onward * 3.0f * dive), 1e-3f);
    EXPECT_EQ(elsewhere.CurrentAction()->ActionTarget(), ownWay);
    for (const Fielder* fielder : supports) {
        EXPECT_FALSE(fielder->HasCatches()) << "each works out his catches again";
    }
}

// When the ball falls in or a catch goes amiss the support men work out their catches again and the nearest of them
// goes for the ball, running straight at it; the others keep stepping round the men in their way.
TEST_F(FieldingMode, AfterTheBallFallsInTheNearestSupportManGoesForItAndEveryOneHasCatches) {
    HitPopUp();
    const std::vector<Fielder*> supports = MakeSupports(3);
    ASSERT_EQ(supports.size(), 3U);
    for (Fielder* fielder : supports) {
        fielder->ResetCatches();
        fielder->EnableAvoidance();
    }

    model.RecalculateSupportCatches();

    for (const Fielder* fielder : supports) {
        EXPECT_TRUE(fielder->HasCatches()) << engine::ToInt(fielder->DefensivePosition());
    }
    EXPECT_EQ(supports[0]->NavMeshAgent()->ObstacleAvoidance(), 0) << "the nearest runs straight at the ball";
    EXPECT_NE(supports[1]->NavMeshAgent()->ObstacleAvoidance(), 0);
    EXPECT_NE(supports[2]->NavMeshAgent()->ObstacleAvoidance(), 0);
}

}  // namespace
}  // namespace game
