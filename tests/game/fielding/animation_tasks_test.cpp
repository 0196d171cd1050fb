#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/turn_manager.h"
#include "game/fielding/trees/animation_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eDefensePosition;

/// A match whose first pitch is on its way, the person at bat and the batter told not to swing.
class FielderAnimationTasks : public ScenarioTest {
protected:
    FielderAnimationTasks() : _match(*this, {.userSide = TeamSide::Away}) {
        _match.Start();
        Model().SetBatterNoSwing(true);
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
        RunUntil(
            [&] { return Model().Vozazezi() && Ball().IsPitched() && engine::Length(Ball().GetXZPosition()) < 1.5f; },
            "a pitch", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }
    Fielder& At(eDefensePosition position) const { return *Model().GetFielder(position); }
    static AnimatorBridge& Animator(Fielder& fielder) { return *fielder.AnimatorBridge(); }

    /// Straight out to centre field, far over the fence.
    void HitANoDoubter() {
        constexpr float kMetresASecond = 60.0f;
        const float up = 32.0f * engine::kDegToRad;
        const engine::Vec3 velocity =
            engine::Vec3(std::cos(up) * std::sqrt(0.5f), std::sin(up), std::cos(up) * std::sqrt(0.5f)) * kMetresASecond;
        Ball().Hit(velocity, engine::kZero, eHitType::FlyBall, HitQuality::Good);
        Model().CurrentBatter()->RunToNextBase();
    }

private:
    probe::BareMatch _match;
};

// The infielders turn to watch it go without changing their idles; an outfielder who changes his takes one of the
// watching idles.
TEST_F(FielderAnimationTasks, ANoDoubterTurnsTheInfieldersToWatchItAndGivesTheOutfieldersTheirWatchingIdles) {
    constexpr int kFirstWatchingIdle = 7;
    constexpr int kLastWatchingIdle = 10;
    const eDefensePosition infield[] = {ke_FirstBase, ke_SecondBase, ke_ThirdBase, ke_Shortstop};
    const eDefensePosition outfield[] = {ke_LeftField, ke_CenterField, ke_RightField};
    std::vector<int> idlesBefore;
    for (const eDefensePosition position : infield) {
        idlesBefore.push_back(Animator(At(position)).GetInt(DefAnimHelper::IdleIntTypeHash));
    }
    for (const eDefensePosition position : outfield) {
        idlesBefore.push_back(Animator(At(position)).GetInt(DefAnimHelper::IdleIntTypeHash));
    }

    HitANoDoubter();
    ASSERT_TRUE(Model().IsNoDoubter());
    AnimatorBridge& shortstop = Animator(At(ke_Shortstop));
    RunUntil([&] { return shortstop.GetBool(DefAnimHelper::WatchBallHash); }, "the shortstop watching the ball",
             60 * 4);

    EXPECT_EQ(shortstop.GetInt(DefAnimHelper::WatchBallTurnHash),
              engine::ToInt(At(ke_Shortstop).GetCatchSide(Ball().GetPosition())));
    std::size_t index = 0;
    for (const eDefensePosition position : infield) {
        EXPECT_EQ(Animator(At(position)).GetInt(DefAnimHelper::IdleIntTypeHash), idlesBefore[index++])
            << engine::EnumName(position);
    }
    int watchingOutfielders = 0;
    for (const eDefensePosition position : outfield) {
        const int idle = Animator(At(position)).GetInt(DefAnimHelper::IdleIntTypeHash);
        EXPECT_FALSE(Animator(At(position)).GetBool(DefAnimHelper::WatchBallHash)) << engine::EnumName(position);
        if (idle != idlesBefore[index++]) {
            EXPECT_GE(idle, kFirstWatchingIdle) << engine::EnumName(position);
            EXPECT_LE(idle, kLastWatchingIdle) << engine::EnumName(position);
            ++watchingOutfielders;
        }
    }
    EXPECT_GT(watchingOutfielders, 0);
}

// An idle task that first starts during a pitch, before the at-bat has a result, writes no idle for the rest of its
// life; one that first starts once the ball is in play gives an outfielder his watching idle after a no-doubter.
TEST_F(FielderAnimationTasks, AnIdleTaskFirstStartedBeforeTheAtBatHasAResultNeverWritesAnIdle) {
    constexpr float kUntouchedIdle = 5.0f;
    constexpr int kFirstWatchingIdle = 7;
    constexpr int kLastWatchingIdle = 10;
    ASSERT_TRUE(Model().CurrentAtBat());
    ASSERT_FALSE(Model().CurrentAtBat()->IsAtBatComplete());
    auto asset = std::make_shared<engine::BehaviourTreeAsset>();
    engine::ReadContext context("idle.json");
    asset->Read(engine::Json::Parse(R"({"type": "BehaviourTreeAsset", "root": {"type": "IdleAnimAction"}})"), context);
    const auto idleTaskOf = [&](Fielder& fielder) -> engine::BehaviourTree& {
        // His own tree would start idle tasks of its own.
        fielder.FielderBT()->DisableTree();
        fielder.SetIdleBlendValue(kUntouchedIdle, true);
        engine::BehaviourTree& tree = *fielder.GetNode().AddComponent<engine::BehaviourTree>();
        tree.SetAsset(asset);
        return tree;
    };
    Fielder& early = At(ke_LeftField);
    Fielder& late = At(ke_RightField);
    engine::BehaviourTree& earlyTree = idleTaskOf(early);
    engine::BehaviourTree& lateTree = idleTaskOf(late);
    earlyTree.EnableTree();
    earlyTree.Tick();

    HitANoDoubter();
    ASSERT_TRUE(Model().IsNoDoubter());
    ASSERT_TRUE(Model().CurrentAtBat()->IsAtBatComplete());
    lateTree.EnableTree();
    RunUntil([&] { return Animator(late).GetInt(DefAnimHelper::IdleIntTypeHash) >= kFirstWatchingIdle; },
             "the right fielder's watching idle", 60 * 10);

    EXPECT_LE(Animator(late).GetInt(DefAnimHelper::IdleIntTypeHash), kLastWatchingIdle);
    EXPECT_EQ(Animator(early).GetFloat(DefAnimHelper::IdleTypeHash), kUntouchedIdle);
    EXPECT_EQ(Animator(early).GetInt(DefAnimHelper::IdleIntTypeHash), static_cast<int>(kUntouchedIdle));
}

// No angle that a fielder can turn through reaches the threshold, so no half turn ever starts and nothing is written.
TEST_F(FielderAnimationTasks, NoTurnOfAFielderIsEverPlayedAsAHardTurn) {
    constexpr float kUntouched = 33.0f;
    Fielder& shortstop = At(ke_Shortstop);
    AnimatorBridge& animator = Animator(shortstop);
    animator.SetFloat(DefAnimHelper::TurnAngleHash, kUntouched, true);
    const bool rootMotion = animator.ApplyRootMotion();
    shortstop.SetMovingSpeed(5.0f);

    TurnManager turns;
    for (const float angle : {170.0f, -150.0f, 180.0f, -180.0f, 0.0f, std::nanf("")}) {
        EXPECT_FALSE(turns.UpdateTurns(shortstop, angle, 1.0f / 60.0f)) << angle;
    }
    turns.OverrideDisableTurns = true;
    EXPECT_FALSE(turns.UpdateTurns(shortstop, 999.0f, 1.0f / 60.0f));
    EXPECT_EQ(animator.GetFloat(DefAnimHelper::TurnAngleHash), kUntouched);
    EXPECT_EQ(animator.ApplyRootMotion(), rootMotion);
    turns.Reset();
    EXPECT_FALSE(turns.OverrideDisableTurns);
}

// Nothing in the game's trees sets a layer's weight yet; a tree that does reaches the animator, and a layer that the
// figure does not have is passed over.
TEST_F(FielderAnimationTasks, ATreeSetsTheWeightOfALayerOfItsFigureAndPassesOverOneHeHasNot) {
    Fielder& shortstop = At(ke_Shortstop);
    engine::Animator& animator = *Animator(shortstop).Animator();
    ASSERT_GT(animator.LayerCount(), 1);
    const int missing = animator.LayerCount();
    auto asset = std::make_shared<engine::BehaviourTreeAsset>();
    engine::ReadContext context("layer_weight.json");
    asset->Read(engine::Json::Parse(fmt::format(
                    R"({{"type": "BehaviourTreeAsset", "root": {{"type": "Sequence", "children": [
                        {{"type": "SetCharacterLayerWeightAction", "LayerIndex": 1, "Weight": 0.25}},
                        {{"type": "SetCharacterLayerWeightAction", "LayerIndex": {}, "Weight": 0.5}}]}}}})",
                    missing)),
                context);
    engine::BehaviourTree& tree = *shortstop.GetNode().AddComponent<engine::BehaviourTree>();
    tree.SetAsset(asset);
    tree.EnableTree();

    tree.Tick();

    EXPECT_EQ(animator.LayerWeight(1), 0.25f);
}

}  // namespace
}  // namespace game
