#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_state_info.h"
#include "engine/animation/event_method.h"
#include "engine/assets/assets.h"
#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/navigation.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/render/materials/material.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/ball_constants.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi.h"
#include "game/characters/parts/part_enums.h"
#include "game/characters/parts/player_references.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/base.h"
#include "game/fielding/catching/can_catch_ball.h"
#include "game/fielding/catching/catch_anim_action.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_tasks.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/catching/pitcher_comebacker_anim_action.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/cutoff_data.h"
#include "game/fielding/dispatch/duty_tasks.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/get_up_behaviours.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/outs/tag_tasks.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_anim_action.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/throwing/throw_manager.h"
#include "game/fielding/throwing/throw_tasks.h"
#include "game/fielding/trees/catcher_bt.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/trees/idle_tasks.h"
#include "game/fielding/trees/movement_tasks.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/input/device_input_writer.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/forced_throwing_hand.h"
#include "support/game/scenario_test.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

using enum eDefensePosition;

/// The tasks of the fielders' trees, asked one at a time while a match stands at its first pitch.
class DefenceTasksTest : public ScenarioTest, public engine::Trackable {
protected:
    explicit DefenceTasksTest(TeamSide userSide = TeamSide::None) : _match(*this, {.userSide = userSide}) {
        _match.Model().OnOut.Add(this, [this](Runner* runner, eOutType, int) { _outs.push_back(runner); });
        _match.Model().OnPlayReset.Add(this, [this](bool, bool) { _isPlayOver = true; });
        _match.Start();
        _match.Model().SetBatterNoSwing(true);
        _match.Model().SetAlwaysThrowStrikes(true);
        if (userSide != TeamSide::None) {
            DeviceInputWriter::Instance().SetMatchHasFocus(true);
            RunUntil([&] { return _match.Model().DidIntroCutscenePlay(); }, "the play");
            RunSeconds(2.0f);
            Press(engine::Key::Space);
        }
        RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi* Ball() const { return Model().Vozazezi(); }
    Fielder& At(eDefensePosition position) const { return *Model().GetFielder(position); }

    template <class T, class Tree>
    static T& TaskOf(Tree& tree) {
        const std::vector<T*> tasks = tree.template FindTasks<T>();
        EXPECT_FALSE(tasks.empty());
        return *tasks.front();
    }

    /// The shortstop holds the ball and his tree a throw of the given kind to first base; the match's throws are
    /// counted in `_throws` from here on.
    ThrowAnimAction& ReadyTheShortstopsThrowToFirst(eThrowType type) {
        FielderBT& tree = *At(ke_Shortstop).FielderBT();
        auto& throwing = TaskOf<ThrowAnimAction>(tree);
        Model().EnableFieldingMode(true, false, false, false);
        Ball()->SetOwner(&At(ke_Shortstop));
        Ball()->AttachToOwner(false);
        Model().OnBallThrown.Add(this, [this](eThrowLocation, eThrowType) { ++_throws; });
        auto data = std::make_shared<ThrowData>();
        data->ThrowTarget = Model().GetBasePosition(eBaseType::ke_FirstBase);
        data->ThrowLocation = eThrowLocation::ke_FirstBase;
        data->ThrowType = type;
        tree.SetThrowData(data);
        return throwing;
    }

    probe::BareMatch _match;
    std::vector<Runner*> _outs;
    bool _isPlayOver = false;
    int _throws = 0;
};

/// Puts some groups of the fielders' clips out of every search for as long as it lives. The table is shared and the
/// defence's caches point into it, so its entries are relabelled in place rather than taken out.
class HiddenClips {
public:
    explicit HiddenClips(std::initializer_list<eAnimationGroups> groups)
        : _table(engine::LoadAsset<AnimationData>("animation/PlayerController_Defense_RH_DB.json")) {
        for (const ThrowCatchTagData& entry : _table->DataList()) {
            if (std::ranges::find(groups, entry.Group) != groups.end()) {
                auto& clip = const_cast<ThrowCatchTagData&>(entry);
                _hidden.emplace_back(&clip, clip.Group);
                clip.Group = eAnimationGroups::None;
            }
        }
    }
    ~HiddenClips() {
        for (const auto& [clip, group] : _hidden) {
            clip->Group = group;
        }
    }
    HiddenClips(const HiddenClips&) = delete;
    HiddenClips& operator=(const HiddenClips&) = delete;

    const AnimationData& Table() const { return *_table; }
    std::size_t Count() const { return _hidden.size(); }

private:
    std::shared_ptr<AnimationData> _table;
    std::vector<std::pair<ThrowCatchTagData*, eAnimationGroups>> _hidden;
};

// The throw clip is asked for by the turn from the thrower's facing to the target, in steps of 45 degrees and signed by
// the side it lies on. A left-hander's clips are a right-hander's mirrored, so his sides are swapped; straight back is
// the same throw for either hand on either side.
TEST_F(DefenceTasksTest, AThrowClipIsAskedForByTheTurnToTheTargetMirroredForALeftHander) {
    Fielder& shortstop = At(ke_Shortstop);
    const engine::Vec2 position = shortstop.GetXZPosition();
    const engine::Vec3 forward = shortstop.GetNode().Forward();
    const auto targetAt = [&](float degrees) {
        const engine::Vec3 way =
            engine::AngleAxis(degrees, engine::kUp) * engine::Normalized(engine::Vec3(forward.x, 0.0f, forward.z));
        return position + 20.0f * engine::Vec2(way.x, way.z);
    };
    struct Case {
        float turn;
        int rightHanded;
        int leftHanded;
    };
    const Case cases[] = {
        {5.0f, 0, 0},      {-5.0f, 0, 0},       {40.0f, 45, -45},     {-50.0f, -45, 45},    {95.0f, 90, -90},
        {-85.0f, -90, 90}, {140.0f, 135, -135}, {-130.0f, -135, 135}, {170.0f, -180, -180}, {-170.0f, -180, -180},
    };
    for (const eHandedness hand : {eHandedness::Right, eHandedness::Left}) {
        const support::ForcedThrowingHand forced(hand);
        ASSERT_EQ(shortstop.RightHanded(), hand == eHandedness::Right);
        for (const Case& c : cases) {
            const int expected = hand == eHandedness::Right ? c.rightHanded : c.leftHanded;
            const std::string label = fmt::format("{} turning {}", engine::EnumName(hand), c.turn);
            int direction = 1;
            const ThrowManager::ThrowAnimData* band =
                ThrowManager::GetThrowData(shortstop, targetAt(c.turn), direction, std::nullopt);
            ASSERT_NE(band, nullptr) << label;
            EXPECT_EQ(ThrowManager::GetThrowAngle(shortstop, direction, *band), expected) << label;

            // The shipped clips are told apart by that angle, so the one found throws that way.
            const ThrowCatchTagData* clip = AnimationData::GetThrowAnimData(shortstop, targetAt(c.turn));
            ASSERT_NE(clip, nullptr) << label;
            const AnimationCondition* angle = clip->FindCondition("throwAngle");
            ASSERT_NE(angle, nullptr) << label << " " << clip->Id;
            EXPECT_EQ(angle->IntThreshold(), expected) << label << " " << clip->Id;
        }
    }
}

TEST_F(DefenceTasksTest, AThrowThatCannotBeMadeLeavesNoThrowBehindAndFreesTheRequest) {
    Fielder& first = At(ke_FirstBase);
    FielderBT& tree = *first.FielderBT();
    auto& compute = TaskOf<ComputeThrowDataAction>(tree);
    auto& check = TaskOf<IsThrowValid>(tree);

    // No request, but a throw left over from before.
    first.ClearThrowRequest();
    tree.SetThrowData(std::make_shared<ThrowData>());
    EXPECT_EQ(compute.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_EQ(check.OnUpdate(), engine::TaskStatus::Failure);

    // A throw to the bag that he stands on is too short to make; the request goes, so that another can be set.
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_FirstBase);
    first.SetPosition({bag.x, 0.0f, bag.y});
    first.RequestThrow(eThrowLocation::ke_FirstBase, eThrowType::OutAttempt);
    EXPECT_EQ(compute.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_EQ(first.ThrowLocation(), eThrowLocation::ke_None);
}

/// An out at first on a runner whom the test times to the bag.
class OpportunityOnATimedRunner : public OutOpportunity {
public:
    OpportunityOnATimedRunner(Baserunner& runner, game::Fielder& fielder, float runnerSeconds)
        : OutOpportunity(runner, fielder, eBaseType::ke_FirstBase, eOutType::None), _runnerSeconds(runnerSeconds) {}

protected:
    float GetRunnerToBaseTime(engine::Vec2 /*runnerPosition*/) const override { return _runnerSeconds; }

private:
    float _runnerSeconds;
};

/// The home club, in the field first, is a person's.
class PersonsDefenceTasksTest : public DefenceTasksTest {
protected:
    PersonsDefenceTasksTest() : DefenceTasksTest(TeamSide::Home) {}
};

TEST_F(PersonsDefenceTasksTest, APersonsThrowThatCannotBeMadeYetStaysOrderedUntilItCan) {
    Fielder& first = At(ke_FirstBase);
    ASSERT_FALSE(first.FielderController()->UserIsAI());
    FielderBT& tree = *first.FielderBT();
    auto& compute = TaskOf<ComputeThrowDataAction>(tree);

    // Ordered to throw to second while the man there is a stride from him.
    Fielder& second = At(ke_SecondBase);
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_SecondBase);
    second.SetPosition({bag.x, 0.0f, bag.y});
    second.FielderBT()->ResetMovement();
    first.SetPosition({bag.x + 1.5f, 0.0f, bag.y - 0.5f});
    first.RequestThrow(eThrowLocation::ke_SecondBase, eThrowType::OutAttempt);
    EXPECT_EQ(compute.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_EQ(first.ThrowLocation(), eThrowLocation::ke_SecondBase);

    // A few steps off, the same order makes the throw.
    first.SetPosition({bag.x, 0.0f, bag.y - 12.0f});
    EXPECT_EQ(compute.OnUpdate(), engine::TaskStatus::Success);
    ASSERT_NE(tree.GetThrowData(), nullptr);
    EXPECT_EQ(tree.GetThrowData()->ThrowLocation, eThrowLocation::ke_SecondBase);
    EXPECT_EQ(tree.GetThrowData()->Receiver.Get(), &second);
}

TEST_F(PersonsDefenceTasksTest, APersonsManSentForTheBallWhileAnotherIsFocusedRunsAllOut) {
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, 30.0f, 14.0f}, engine::kZero, eHitType::PopUp, HitQuality::Good);
    RunFrames(2);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    const engine::Vec3 landing = Flat(path.GetPosition(path.FirstBounceTime()));
    Fielder* chaser = nullptr;
    for (const eDefensePosition position : {ke_LeftField, ke_CenterField, ke_RightField, ke_Shortstop, ke_SecondBase}) {
        Fielder& fielder = At(position);
        // With time in hand, so that the computer would have him run at less than his best.
        fielder.SetPosition(landing + engine::Vec3(8.0f, 0.0f, 0.0f));
        fielder.RecalculateCatches();
        const auto best = fielder.BestCatchNotOfType(eCatchType::FlyballGlide);
        if (!fielder.IsFocused() && best && !best->Stationnary) {
            chaser = &fielder;
            break;
        }
    }
    ASSERT_NE(chaser, nullptr);
    ASSERT_FALSE(chaser->FielderController()->UserIsAI());
    // The person plays without the computer's help.
    chaser->FielderController()->ActiveController().SetAssistedFielding(false);
    const float planned = chaser->GetBestCatchMovementSpeed();
    ASSERT_NE(planned, chaser->MaxMovingSpeed());

    chaser->FielderRole()->CurrentAction_OnFinished();
    ASSERT_TRUE(chaser->FielderRole()->CatchBall());
    EXPECT_EQ(chaser->MovingSpeed(), chaser->MaxMovingSpeed()) << chaser->ToString() << ' ' << planned;
}

TEST_F(DefenceTasksTest, WithTimeInHandTheComputersManUnderAHighFlyWaitsOnHisOwnSideOfTheCatchAndAimsHalfwayBack) {
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, 30.0f, 14.0f}, engine::kZero, eHitType::PopUp, HitQuality::Good);
    RunFrames(2);
    const ShuffleStepInfo& shuffle = Tuning(Model()).ShuffleStep();
    ASSERT_GE(Ball()->Trajectory()->GetMaxHeight(), shuffle.TrajectoryMinHeight);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    const engine::Vec3 landing = Flat(path.GetPosition(path.FirstBounceTime()));
    for (const eDefensePosition position : {ke_LeftField, ke_CenterField, ke_RightField, ke_Shortstop, ke_SecondBase}) {
        Fielder& fielder = At(position);
        fielder.SetPosition(landing + engine::Vec3(8.0f, 0.0f, 0.0f));
        fielder.RecalculateCatches();
        const auto glide = fielder.GetBestFlyballCatch();
        if (!glide || glide->Stationnary || !fielder.IsAIControlled()) {
            continue;
        }
        SCOPED_TRACE(fielder.ToString());
        const engine::Vec2 catchSpot = glide->MinDetail.FielderPosition;
        const engine::Vec2 from = fielder.GetXZPosition();
        fielder.FielderRole()->SetAsBestCatcher();
        ASSERT_NE(fielder.CurrentAction(), nullptr);
        const engine::Vec2 wait = fielder.CurrentAction()->ActionTarget();
        const float apart = engine::Distance(wait, catchSpot);
        const float least = shuffle.RandomDestinationMinimumDistanceFromCatch;
        EXPECT_GE(apart, least - 0.01f);
        EXPECT_LE(apart, std::max(least, shuffle.Radius * shuffle.AiMaximumRadiusPercentage / 100.0f) + 0.01f);
        EXPECT_GE(engine::Dot(wait - catchSpot, from - catchSpot), 0.0f);
        const engine::Vec2 aim = Ground(fielder.FielderBT()->GetAimForShuffleStepDestination());
        EXPECT_LT(engine::Distance(aim, (wait + catchSpot) / 2.0f), 0.01f);
        return;
    }
    FAIL() << "nobody could take the fly with time in hand";
}

TEST_F(DefenceTasksTest, NoThrowIsOfferedToABaseThatNobodyHoldsOrCanBeLedTo) {
    // The third baseman stands a few steps off his bag and is going nowhere: nobody could take a throw there.
    Fielder& third = At(ke_ThirdBase);
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_ThirdBase);
    third.SetPosition({bag.x + 2.0f, 0.0f, bag.y - 2.0f});
    third.FielderBT()->ResetMovement();
    ASSERT_FALSE(Model().FielderDispatcher()->IsBaseCovered(eBaseType::ke_ThirdBase));
    OutOpportunity atThird(*Model().CurrentBatter(), At(ke_CenterField), eBaseType::ke_ThirdBase,
                           OutOpportunity::eOutType::ThrowToBase);
    atThird.ComputeOutNow();
    EXPECT_TRUE(std::isinf(atThird.TimeFielderThrowToBase())) << atThird.TimeFielderThrowToBase();

    // Once he holds the bag, it is a throw like any other.
    third.SetPosition({bag.x, 0.0f, bag.y});
    RunFrames(1);
    ASSERT_TRUE(Model().FielderDispatcher()->IsBaseCovered(eBaseType::ke_ThirdBase));
    OutOpportunity held(*Model().CurrentBatter(), At(ke_CenterField), eBaseType::ke_ThirdBase,
                        OutOpportunity::eOutType::ThrowToBase);
    held.ComputeOutNow();
    EXPECT_TRUE(std::isfinite(held.TimeFielderThrowToBase()));
}

TEST_F(DefenceTasksTest, AThrowFromTheGroundGoesOnlyWhenItIsShortAndADiverFlipsTheShortestAndKneelsForTheNext) {
    using enum Fielder::DivingType;
    using enum eThrowDistance;
    struct Case {
        Fielder::DivingType posture;
        eThrowDistance distance;
        bool goes;
        bool flips;
        bool kneels;
    };
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& check = TaskOf<IsThrowValid>(tree);
    AnimatorBridge& animator = *shortstop.AnimatorBridge();
    for (const Case& c : {Case{Upright, Long, true, false, false}, Case{Kneeling, Short, true, false, false},
                          Case{Kneeling, Medium, false, false, false}, Case{DivingDown, Underhand, true, true, false},
                          Case{DivingDown, Short, false, false, true}, Case{DivingDown, Long, false, false, false}}) {
        shortstop.ResetDive();
        shortstop.DivingState = c.posture;
        shortstop.RequestThrow(eThrowLocation::ke_FirstBase, eThrowType::OutAttempt);
        tree.SetIsThrowComplete(false);
        tree.SetIsThrowTransitionReady(true);
        auto data = std::make_shared<ThrowData>();
        data->ThrowDistanceType = c.distance;
        tree.SetThrowData(data);
        const std::string label = fmt::format("{} {}", engine::ToInt(c.posture), engine::ToInt(c.distance));

        EXPECT_EQ(check.OnUpdate(), c.goes ? engine::TaskStatus::Success : engine::TaskStatus::Failure) << label;
        EXPECT_EQ(animator.GetBool(DefAnimHelper::bShouldFlipThrow), c.flips) << label;
        EXPECT_EQ(animator.GetBool(DefAnimHelper::bShouldKneel), c.kneels) << label;
        // A diver is getting up whatever comes of the throw.
        EXPECT_EQ(shortstop.DivingState, c.posture == DivingDown ? GettingUp : c.posture) << label;
        // A throw that goes uses up the request; one that cannot is dropped and the throw counts as over.
        EXPECT_EQ(shortstop.ThrowLocation(), c.goes ? eThrowLocation::ke_None : eThrowLocation::ke_FirstBase) << label;
        EXPECT_EQ(tree.GetThrowData() != nullptr, c.goes) << label;
        EXPECT_EQ(tree.IsThrowComplete(), !c.goes) << label;
        EXPECT_EQ(tree.IsThrowTransitionReady(), c.goes) << label;
    }

    // A diver told to kneel throws from his knee when he is next asked, however far the throw.
    shortstop.ResetDive();
    shortstop.DivingState = DivingDown;
    for (const eThrowDistance distance : {Short, Long}) {
        auto data = std::make_shared<ThrowData>();
        data->ThrowDistanceType = distance;
        tree.SetThrowData(data);
        EXPECT_EQ(check.OnUpdate(), distance == Short ? engine::TaskStatus::Failure : engine::TaskStatus::Success);
    }
}

TEST_F(DefenceTasksTest, AFakeThrowAimsAheadOfTheThrowerAtNobodyAndIsNeverLed) {
    Fielder& third = At(ke_ThirdBase);
    FielderBT& tree = *third.FielderBT();
    auto& compute = TaskOf<ComputeThrowDataAction>(tree);
    third.SetPosition({22.0f, 0.0f, 6.0f});
    third.FaceDirection_XZ({-1.0f, 0.0f, 0.0f});
    third.RequestThrow(eThrowLocation::ke_Cutoff, eThrowType::FakeThrow);

    ASSERT_EQ(compute.OnUpdate(), engine::TaskStatus::Success);
    const std::shared_ptr<ThrowData> data = tree.GetThrowData();
    ASSERT_NE(data, nullptr);
    const engine::Vec2 ahead = third.GetXZPosition() + engine::Normalized(Ground(third.GetTransform_Forward())) * 20.0f;
    EXPECT_NEAR(engine::Distance(data->ThrowTarget, ahead), 0.0f, 1e-3f);
    EXPECT_EQ(data->Receiver.Get(), nullptr);
    EXPECT_FALSE(data->IsLeadingThrow);
    EXPECT_EQ(data->ThrowType, eThrowType::FakeThrow);
}

// A throw goes where its receiver stands unless the computer runs him somewhere: then it goes where he is bound, or
// ahead of him on his way when the ball would wait for him there, never past where he is bound. A throw that would
// take him too far from the bag goes to the bag itself, to nobody, and counts as over-thrown.
TEST_F(DefenceTasksTest, AThrowLeadsOnlyAManTheComputerRunsNeverPastWhereHeIsBoundAndNotFarFromTheBag) {
    Fielder& thrower = At(ke_Shortstop);
    Fielder& receiver = At(ke_SecondBase);
    const Base& bag = *Model().GetBase(eBaseType::ke_SecondBase);
    const engine::Vec2 spot = bag.GetXZPosition();
    Model().EnableFieldingMode(true, false, false, false);
    Ball()->SetOwner(&thrower);
    Ball()->AttachToOwner(false);
    thrower.SetPosition({spot.x - 20.0f, 0.0f, spot.y - 10.0f});
    FielderBT& tree = *receiver.FielderBT();
    const auto planFor = [&](engine::Vec2 from, bool overwriteMovement = false) {
        receiver.SetPosition({from.x, 0.0f, from.y});
        ThrowPlan plan{.target = spot, .receiver = &receiver};
        ComputeThrowDataAction::ComputeLeadingThrow(thrower, plan, &bag, overwriteMovement);
        return plan;
    };

    // Bound for a spot near the bag, however he is steered but by the computer, he gets it where he stands.
    const engine::Vec2 near = spot + engine::Vec2(3.0f, 0.0f);
    for (const eMovementType movement : {eMovementType::None, eMovementType::UserInput}) {
        tree.SetMovementToPosition({spot.x, 0.0f, spot.y});
        tree.SetMovementType(movement);
        const ThrowPlan plan = planFor(near);
        EXPECT_NEAR(engine::Distance(plan.target, near), 0.0f, 1e-3f) << engine::EnumName(movement);
        EXPECT_FALSE(plan.isLeadingThrow) << engine::EnumName(movement);
        EXPECT_EQ(plan.receiver, &receiver) << engine::EnumName(movement);
        EXPECT_FALSE(Ball()->WasOverThrown());
    }

    // Run by the computer he is thrown to where he is bound, or on his way there.
    const engine::Vec2 from = spot + engine::Vec2(12.0f, 0.0f);
    tree.SetMovementToPosition({spot.x, 0.0f, spot.y});
    tree.SetCurrentMoveSpeed(receiver.MaxMovingSpeed());
    const ThrowPlan run = planFor(from);
    EXPECT_EQ(run.receiver, &receiver);
    EXPECT_FALSE(Ball()->WasOverThrown());
    EXPECT_NEAR(engine::Distance(from, run.target) + engine::Distance(run.target, spot), engine::Distance(from, spot),
                1e-3f)
        << "off his way";
    // Running in at full pace from twelve metres he is met on his way, and the catch is timed.
    EXPECT_TRUE(run.isLeadingThrow);
    EXPECT_GT(run.catchTime, 0.0f);
    EXPECT_GT(engine::Distance(run.target, spot), 0.1f);

    // Bound for a spot well off the bag, he is not thrown to at all.
    const engine::Vec2 away = spot + engine::Vec2(0.0f, Tuning(Model()).LeadingThrowDistanceFromBaseMaxRadius() + 3.0f);
    tree.SetMovementToPosition({away.x, 0.0f, away.y});
    const ThrowPlan wide = planFor(away + engine::Vec2(4.0f, 0.0f));
    EXPECT_NEAR(engine::Distance(wide.target, spot), 0.0f, 1e-3f);
    EXPECT_EQ(wide.receiver, nullptr);
    EXPECT_FALSE(wide.isLeadingThrow);
    EXPECT_TRUE(Ball()->WasOverThrown());
    tree.ResetMovement();
    tree.SetCurrentMoveSpeed(0.0f);
}

// The man with the ball in a run-down gives it up once his runner is out of it or safe on a bag, unless his throw
// for the run-down is already asked for. The check itself never takes the tree's turn.
TEST_F(DefenceTasksTest, AChaserWhoseRunnerIsNoLongerRunDownGivesUpTheRunDownUnlessHisThrowIsAskedFor) {
    Fielder& shortstop = At(ke_Shortstop);
    Baserunner& runner = *Model().CurrentBatter();
    auto& check = TaskOf<CanFielderDoRundown>(*shortstop.FielderBT());
    Model().EnableFieldingMode(true, false, false, false);
    ASSERT_FALSE(runner.IsSafeAtCurrentBase());
    const struct {
        bool holdsBall;
        bool runnerRunDown;
        eThrowType throwType;
        bool givesUp;
    } cases[] = {
        {true, true, eThrowType::None, false},       {true, false, eThrowType::None, true},
        {true, false, eThrowType::OutAttempt, true}, {true, false, eThrowType::RunDownAttempt, false},
        {false, false, eThrowType::None, false},
    };
    for (const auto& c : cases) {
        const std::string label =
            fmt::format("ball {} run down {} {}", c.holdsBall, c.runnerRunDown, engine::EnumName(c.throwType));
        Ball()->SetOwner(c.holdsBall ? &shortstop : nullptr);
        runner.runDownCoverInfo.reset();
        if (c.runnerRunDown) {
            runner.runDownCoverInfo.emplace(eBaseType::ke_FirstBase, eBaseType::ke_SecondBase);
        }
        shortstop.runDownCoverInfo =
            Fielder::RunDownCoverInfo{.NextBase = eBaseType::ke_SecondBase, .RunDownTarget = &runner};
        shortstop.SetThrowType(c.throwType);
        EXPECT_EQ(check.OnUpdate(), engine::TaskStatus::Failure) << label;
        EXPECT_EQ(shortstop.IsCoveringRunDown(), !c.givesUp) << label;
    }
    runner.runDownCoverInfo.reset();
    shortstop.runDownCoverInfo.reset();
    shortstop.SetThrowType(eThrowType::None);
}

// A throw to a bag goes to the man nearest it. When another was sent to hold it, the duty passes to the nearest man,
// who runs to the bag as its cover, and the one first sent is let go.
TEST_F(DefenceTasksTest, AThrowToABagGoesToTheManNearestItWhoTakesOverItsCoverFromTheOneSentThere) {
    Fielder& third = At(ke_ThirdBase);
    Fielder& sent = At(ke_SecondBase);
    Fielder& nearest = At(ke_Shortstop);
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_SecondBase);
    third.SetPosition({bag.x - 6.0f, 0.0f, bag.y + 14.0f});
    sent.SetPosition({bag.x + 12.0f, 0.0f, bag.y - 12.0f});
    nearest.SetPosition({bag.x + 2.0f, 0.0f, bag.y + 2.0f});
    nearest.FielderBT()->ResetMovement();
    sent.AssignedBase = eBaseType::ke_SecondBase;
    sent.FielderBT()->SetRole(eRole::Cover);
    ASSERT_EQ(FielderDispatcher::GetClosestFielderToBase(Model(), Model().FielderCollection()->GetOtherFielders(&third),
                                                         eBaseType::ke_SecondBase),
              &nearest);

    FielderBT& tree = *third.FielderBT();
    third.RequestThrow(eThrowLocation::ke_SecondBase, eThrowType::OutAttempt);
    ASSERT_EQ(TaskOf<ComputeThrowDataAction>(tree).OnUpdate(), engine::TaskStatus::Success);
    ASSERT_NE(tree.GetThrowData(), nullptr);
    EXPECT_EQ(tree.GetThrowData()->Receiver.Get(), &nearest);
    EXPECT_EQ(nearest.AssignedBase, eBaseType::ke_SecondBase);
    EXPECT_EQ(nearest.FielderBT()->GetRole(), eRole::Cover);
    EXPECT_NE(nearest.FielderBT()->MovementType(), eMovementType::None) << "he stays put instead of going to the bag";
    EXPECT_EQ(sent.AssignedBase, eBaseType::ke_None);
    EXPECT_EQ(sent.FielderBT()->GetRole(), eRole::None);

    // Once he is the one sent, the next throw there simply goes to him.
    third.RequestThrow(eThrowLocation::ke_SecondBase, eThrowType::OutAttempt);
    ASSERT_EQ(TaskOf<ComputeThrowDataAction>(tree).OnUpdate(), engine::TaskStatus::Success);
    EXPECT_EQ(tree.GetThrowData()->Receiver.Get(), &nearest);
    EXPECT_EQ(sent.AssignedBase, eBaseType::ke_None);
}

TEST_F(DefenceTasksTest, AThrowNotYetMadeWhenTheMatchIsOverIsDroppedRatherThanWaitedFor) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = TaskOf<ThrowAnimAction>(tree);
    Model().EnableFieldingMode(true, false, false, false);
    Model().SetGameOverType(eGameOverType::MercyEnding);
    ASSERT_TRUE(Model().IsGameOver());

    tree.SetThrowData(std::make_shared<ThrowData>());
    throwing.OnStart();
    EXPECT_EQ(throwing.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_TRUE(tree.IsThrowComplete());
}

TEST_F(DefenceTasksTest, AThrowByAManWhoseAnimatorWasBuiltAgainListensToTheNewOne) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = TaskOf<ThrowAnimAction>(tree);
    Model().EnableFieldingMode(true, false, false, false);
    // His figure has been put together again, and the old animator's events have gone with the old one.
    engine::DestroyNow(shortstop.AnimationEventDispatcher());
    ASSERT_EQ(shortstop.AnimationEventDispatcher(), nullptr);

    auto data = std::make_shared<ThrowData>();
    data->ThrowTarget = Model().GetBasePosition(eBaseType::ke_FirstBase);
    data->ThrowLocation = eThrowLocation::ke_FirstBase;
    tree.SetThrowData(data);
    throwing.OnStart();
    EXPECT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    EXPECT_NE(shortstop.AnimationEventDispatcher(), nullptr);
}

TEST_F(DefenceTasksTest, AThrowClipThatEndsWithoutLettingGoLeavesHimFacingWhereTheBallComesDown) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = TaskOf<ThrowAnimAction>(tree);
    Model().EnableFieldingMode(true, false, false, false);
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, 30.0f, 14.0f}, engine::kZero, eHitType::PopUp, HitQuality::Good);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    const engine::Vec3 landing = path.GetPosition(path.FirstBounceTime());

    auto data = std::make_shared<ThrowData>();
    data->ThrowTarget = Model().GetBasePosition(eBaseType::ke_FirstBase);
    data->ThrowLocation = eThrowLocation::ke_FirstBase;
    tree.SetThrowData(data);
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    // A turn of half a circle before the throw, and the clip ends before its release.
    shortstop.shouldFaceTargetAfter180Throw = true;
    shortstop.UpdateFaceTargetAfterThrow.reset();
    shortstop.AnimationEventDispatcher()->OnThrowEndedAnimEvent.Raise(engine::AnimationEvent{});

    ASSERT_TRUE(shortstop.UpdateFaceTargetAfterThrow);
    const engine::Vec3 expected = Flat(landing - shortstop.GetPosition());
    EXPECT_NEAR(shortstop.UpdateFaceTargetAfterThrow->x, expected.x, 1e-3f);
    EXPECT_NEAR(shortstop.UpdateFaceTargetAfterThrow->z, expected.z, 1e-3f);
    EXPECT_FALSE(shortstop.shouldFaceTargetAfter180Throw);
    throwing.Reset();
}

TEST_F(DefenceTasksTest, OnlyAPickOffMovesTheBallToTheThrowingHandAtTheClipsSwitchOfHands) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = TaskOf<ThrowAnimAction>(tree);
    Model().EnableFieldingMode(true, false, false, false);
    Ball()->SetOwner(&shortstop);
    Ball()->AttachToOwner(false);
    ASSERT_TRUE(shortstop.HasBall());

    auto data = std::make_shared<ThrowData>();
    data->ThrowTarget = Model().GetBasePosition(eBaseType::ke_FirstBase);
    data->ThrowLocation = eThrowLocation::ke_FirstBase;
    data->ThrowType = eThrowType::OutAttempt;
    tree.SetThrowData(data);
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    shortstop.AnimationEventDispatcher()->OnThrowSwitchHandsAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_FALSE(Ball()->IsAttachedToThrowJoint());
    throwing.Reset();
}

// A feint goes through the whole clip and completes the throw at its release, but the ball stays in his glove.
TEST_F(DefenceTasksTest, AFakeThrowCompletesAtItsReleaseWithTheBallStillInHisGlove) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = ReadyTheShortstopsThrowToFirst(eThrowType::FakeThrow);
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    shortstop.AnimationEventDispatcher()->OnThrowballAnimEvent.Raise(engine::AnimationEvent{});

    EXPECT_EQ(_throws, 0);
    EXPECT_TRUE(shortstop.HasBall());
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_TRUE(tree.IsThrowComplete());
    EXPECT_EQ(throwing.OnUpdate(), engine::TaskStatus::Success);
    shortstop.AnimationEventDispatcher()->OnThrowEndedAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_TRUE(shortstop.HasBall());
}

// A clip whose release never comes holds the tree for fifteen seconds of play at most; then the throw is given up and
// the clip's late release finds nobody listening.
TEST_F(DefenceTasksTest, AThrowWhoseReleaseNeverComesIsGivenUpAfterFifteenSeconds) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = ReadyTheShortstopsThrowToFirst(eThrowType::None);
    ExpectError("ThrowAnimAction.OnUpdate task has ran for more than 15 seconds!");
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    const float frame = SimulationManager::Instance()->DeltaTime();
    ASSERT_GT(frame, 0.0f);
    const int framesAllowed = static_cast<int>(std::floor(ThrowAnimAction::kRunningFailsafeTimeoutSeconds / frame));
    for (int i = 0; i < framesAllowed - 1; ++i) {
        ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running) << "after " << i + 1 << " frames";
    }
    engine::TaskStatus status = engine::TaskStatus::Running;
    for (int i = 0; i < 3 && status == engine::TaskStatus::Running; ++i) {
        status = throwing.OnUpdate();
    }
    EXPECT_EQ(status, engine::TaskStatus::Success);
    EXPECT_EQ(tree.GetThrowData(), nullptr);
    EXPECT_TRUE(tree.IsThrowComplete());

    shortstop.AnimationEventDispatcher()->OnThrowballAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(_throws, 0);
    EXPECT_TRUE(shortstop.HasBall());
}

// The release of a pick-off lets the ball go like any throw and is heard both as a throw at its bag and as a pick-off.
TEST_F(DefenceTasksTest, APickOffIsLetGoAndAnnouncedBothAsAThrowAndAsAPickOff) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& throwing = ReadyTheShortstopsThrowToFirst(eThrowType::OutAttempt);
    std::vector<eThrowType> attempts;
    std::vector<eThrowLocation> pickOffs;
    engine::Subscriptions heard;
    heard.Add(Model().OnBallThrownAttempt, this, [&](Fielder* thrower, Fielder*, eThrowType type, float) {
        if (thrower == &shortstop) {
            attempts.push_back(type);
        }
    });
    heard.Add(Model().OnPickOffPerformed, this, [&](eThrowLocation location) { pickOffs.push_back(location); });
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    // The clip is under way; what it lets go is the pick-off on the blackboard.
    tree.GetThrowData()->ThrowType = eThrowType::PickOff;
    shortstop.AnimationEventDispatcher()->OnThrowballAnimEvent.Raise(engine::AnimationEvent{});

    EXPECT_EQ(_throws, 1);
    EXPECT_FALSE(shortstop.HasBall());
    EXPECT_EQ(attempts, std::vector<eThrowType>{eThrowType::PickOff});
    EXPECT_EQ(pickOffs, std::vector<eThrowLocation>{eThrowLocation::ke_FirstBase});
    EXPECT_TRUE(tree.IsThrowComplete());
    throwing.Reset();
}

// A throw that leads a running receiver goes exactly where he will take it, at the height at which throws are taken;
// only other throws are scattered over the receiver's body.
TEST_F(DefenceTasksTest, ALeadingThrowIsAimedAtItsTargetAtTheReceptionHeightAndNeverScattered) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    const FielderConstants& tuning = Tuning(Model());
    for (const eCatchHeight row : {eCatchHeight::High, eCatchHeight::Medium, eCatchHeight::Low, eCatchHeight::Ground}) {
        ASSERT_GT(std::abs(tuning.GetAverageCatchHeight(row) - tuning.ThrowReceptionHeight()), 0.01f)
            << "a scattered throw would arrive at the same height";
    }
    auto& throwing = ReadyTheShortstopsThrowToFirst(eThrowType::OutAttempt);
    const engine::Vec2 target = tree.GetThrowData()->ThrowTarget;
    tree.GetThrowData()->IsLeadingThrow = true;
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    shortstop.AnimationEventDispatcher()->OnThrowballAnimEvent.Raise(engine::AnimationEvent{});

    ASSERT_EQ(_throws, 1);
    const engine::Vec3 aimedAt = Ball()->ThrowTarget();
    EXPECT_NEAR(aimedAt.x, target.x, 1e-4f);
    EXPECT_NEAR(aimedAt.z, target.y, 1e-4f);
    EXPECT_NEAR(aimedAt.y, tuning.ThrowReceptionHeight(), 1e-4f);
    throwing.Reset();
}

// When the tree leaves a throw whose clip is still playing and starts another, the first one's handlers go and the
// development log says they were still set; the release that follows throws once.
TEST_F(DefenceTasksTest, AThrowStartedOverOneWhoseHandlersAreStillSetReplacesThemAndSaysSo) {
    Fielder& shortstop = At(ke_Shortstop);
    auto& throwing = ReadyTheShortstopsThrowToFirst(eThrowType::OutAttempt);
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    ASSERT_FALSE(shortstop.IsAnimPlaying(DefAnimHelper::ThrowingTagHash));

    std::vector<std::string> said;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.text.find("hooks are already set") != std::string_view::npos) {
            said.emplace_back(entry.text);
        }
    });
    throwing.OnStart();
    ASSERT_EQ(throwing.OnUpdate(), engine::TaskStatus::Running);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said.front().find("_hookedThrowBall: True _hookedThrowEnded: True"), std::string::npos) << said.front();

    shortstop.AnimationEventDispatcher()->OnThrowballAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(_throws, 1);
    throwing.Reset();
}

TEST_F(DefenceTasksTest, ACutoffSpotLiesOnTheBasePathOfItsNearestBaseAndTheNearerNeighbourTheOneNearerHomeFirst) {
    auto& cutoff = TaskOf<UpdateCutoffAction>(*At(ke_Shortstop).FielderBT());
    const auto at = [&](eBaseType base) { return BaseAt(Model(), base).GetXZPosition(); };
    using enum eBaseType;
    const engine::Vec2 middle = (at(ke_HomePlate) + at(ke_SecondBase)) / 2.0f;
    const engine::Vec2 tie = engine::Lerp(middle, at(ke_FirstBase), 0.8f);
    ASSERT_EQ(engine::SqrLength(tie - at(ke_SecondBase)), engine::SqrLength(tie - at(ke_HomePlate)));
    struct Case {
        engine::Vec2 spot;
        eBaseType nearerHome;
        eBaseType nearerSecond;
    };
    for (const Case& test : {
             Case{engine::Lerp(at(ke_FirstBase), at(ke_SecondBase), 0.3f), ke_FirstBase, ke_SecondBase},
             Case{engine::Lerp(at(ke_FirstBase), at(ke_HomePlate), 0.3f), ke_HomePlate, ke_FirstBase},
             Case{engine::Lerp(at(ke_SecondBase), at(ke_ThirdBase), 0.3f), ke_ThirdBase, ke_SecondBase},
             Case{engine::Lerp(at(ke_HomePlate), at(ke_ThirdBase), 0.2f), ke_HomePlate, ke_ThirdBase},
             // As far from second base as from home plate: the tie goes to home plate.
             Case{tie, ke_HomePlate, ke_FirstBase},
         }) {
        const auto [nearerHome, nearerSecond] = cutoff.GetTwoClosestBasesToCutoffPos(test.spot);
        EXPECT_EQ(nearerHome, at(test.nearerHome)) << test.spot.x << ' ' << test.spot.y;
        EXPECT_EQ(nearerSecond, at(test.nearerSecond)) << test.spot.x << ' ' << test.spot.y;
    }
}

// Once the man playing the ball holds it, a cut-off spot on a base path steps 2.5 m off it: to the side of the path
// when it lies along it, away from the ball when it lies by the path's end. The cut-off man runs to his spot at full
// speed and stops asking once he stands on it.
TEST_F(DefenceTasksTest, ACutoffSpotOnABasePathStepsOffItOnceTheBallIsHeld) {
    Fielder& cutoffMan = At(ke_Shortstop);
    Fielder& ballFielder = At(ke_CenterField);
    auto& cutoff = TaskOf<UpdateCutoffAction>(*cutoffMan.FielderBT());
    const auto at = [&](eBaseType base) { return BaseAt(Model(), base).GetXZPosition(); };
    using enum eBaseType;
    const engine::Vec2 home = at(ke_HomePlate);
    const engine::Vec2 first = at(ke_FirstBase);
    const engine::Vec2 second = at(ke_SecondBase);
    const engine::Vec2 deepCentre = home + engine::Normalized(second - home) * 90.0f;
    struct Case {
        const char* name;
        eBaseType base;
        engine::Vec2 catchPoint;
        float share;
        engine::Vec2 onTheLine;
        engine::Vec2 offTheLine;
    };
    const engine::Vec2 alongFirstToSecond = engine::Normalized(second - first);
    const engine::Vec2 byHome = home + engine::Normalized(deepCentre - home) * 0.6f;
    const Case cases[] = {
        // From second base towards a ball beyond first: the spot lies on the path from first to second.
        {"along the path", ke_SecondBase, second + (first - second) * 2.0f, 0.3f, second + (first - second) * 0.6f,
         second + (first - second) * 0.6f + engine::Vec2(alongFirstToSecond.y, -alongFirstToSecond.x) * 2.5f},
        // From home plate towards deep centre field: the spot lies just off home plate.
        {"by the end of the path", ke_HomePlate, deepCentre, 0.6f / engine::Distance(home, deepCentre), byHome,
         byHome + engine::Normalized(byHome - deepCentre) * 2.5f},
    };
    const auto option = std::make_shared<CatchTypeRange>();
    option->CatchType = eCatchType::General;
    for (const Case& test : cases) {
        option->MinDetail.FielderPosition = test.catchPoint;
        ballFielder.SetCatches({option});
        cutoffMan.FielderBT()->SetCutoffData(std::make_shared<CutoffData>(CutoffData{
            .BaseToCutoff = test.base, .PercentDistanceFromBase = test.share, .PlayLocation = ke_CenterField}));
        for (const bool isHeld : {false, true}) {
            Ball()->SetOwner(isHeld ? &ballFielder : nullptr);
            cutoffMan.SetMovingSpeed(0.0f);
            ASSERT_EQ(cutoff.OnUpdate(), engine::TaskStatus::Success) << test.name << " held " << isHeld;
            const engine::Vec2 spot = isHeld ? test.offTheLine : test.onTheLine;
            const engine::Vec3 target = cutoffMan.FielderBT()->GetMovementTargetPos();
            EXPECT_NEAR(target.x, spot.x, 1e-3f) << test.name << " held " << isHeld;
            EXPECT_NEAR(target.z, spot.y, 1e-3f) << test.name << " held " << isHeld;
            EXPECT_EQ(target.y, 0.0f);
            EXPECT_EQ(cutoffMan.MovingSpeed(), cutoffMan.MaxMovingSpeed());
        }
        cutoffMan.SetPosition(engine::Vec3(test.offTheLine.x, 0.0f, test.offTheLine.y));
        EXPECT_EQ(cutoff.OnUpdate(), engine::TaskStatus::Failure) << test.name;
    }
    Ball()->SetOwner(nullptr);
    ballFielder.ResetCatches();
    cutoffMan.FielderBT()->SetCutoffData(nullptr);
}

// Nobody is nearest to a ball that is on no path; once it is struck, the nearest to it of the others is found for
// each man, never the man himself.
TEST_F(DefenceTasksTest, TheManNearestTheStruckBallIsAlwaysAnotherOne) {
    const FielderCollection& fielders = *Model().FielderCollection();
    ASSERT_EQ(Ball()->Trajectory(), nullptr);
    EXPECT_EQ(fielders.ClosestFielder(&At(ke_Shortstop)), nullptr);

    Ball()->SetWasHit(true);
    Ball()->Hit({12.0f, -1.0f, 12.0f}, engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    ASSERT_NE(Ball()->Trajectory(), nullptr);
    const engine::Vec3 ball = Ball()->GetPosition();
    std::set<const Fielder*> nearest;
    for (const Fielder* fielder : fielders) {
        const Fielder* closest = fielders.ClosestFielder(fielder);
        ASSERT_NE(closest, nullptr) << engine::EnumName(fielder->DefensivePosition());
        EXPECT_NE(closest, fielder);
        for (const Fielder* other : fielders) {
            if (other != fielder) {
                EXPECT_LE(engine::Distance(closest->GetPosition(), ball), engine::Distance(other->GetPosition(), ball))
                    << engine::EnumName(fielder->DefensivePosition());
            }
        }
        nearest.insert(closest);
    }
    // The nearest man of all is nearest for everybody else, and the second nearest for him.
    EXPECT_EQ(nearest.size(), 2u);
    EXPECT_EQ(fielders.Get(eDefensePosition::ke_None), nullptr);
}

// An error icon shown again while it is up is told of again, but goes when it first would have.
TEST_F(DefenceTasksTest, AnErrorIconShownAgainIsToldOfAgainButGoesWhenItFirstWould) {
    Fielder& fumbler = At(ke_Shortstop);
    // His icon stays up for longer than the test, so nothing else has taken the icons down.
    Fielder& witness = At(ke_ThirdBase);
    int told = 0;
    Model().OnErrorIconShown.Add(this, [&told](Fielder*) { ++told; });
    fumbler.ShowErrorIcon(1.0f);
    witness.ShowErrorIcon(5.0f);
    RunSeconds(0.6f);
    ASSERT_TRUE(fumbler.IsErrorIconShown());
    fumbler.ShowErrorIcon(1.0f);
    EXPECT_EQ(told, 3);
    RunSeconds(0.5f);
    EXPECT_FALSE(fumbler.IsErrorIconShown());
    EXPECT_TRUE(witness.IsErrorIconShown());
    Model().OnErrorIconShown.RemoveAll(this);
}

// The halo takes the colour of whoever steers him, repainted while it is up, and takes its throw wedge down with it.
TEST_F(DefenceTasksTest, TheHaloTakesTheColourOfWhoeverSteersHimAndTakesItsWedgeDownWithIt) {
    Fielder& fielder = At(ke_Shortstop);
    const FielderConstants& tuning = *Model().FielderConstants();
    ASSERT_NE(tuning.HaloColorUserControlled(), tuning.HaloColorAiControlled());
    fielder.EnableHalo(true, false);
    fielder.EnableHaloWedge(true);
    EXPECT_TRUE(fielder.IsHaloShown());
    EXPECT_TRUE(fielder.IsHaloWedgeShown());
    EXPECT_EQ(fielder.GetHaloColor(), tuning.HaloColorUserControlled());

    fielder.EnableHalo(true, true);
    EXPECT_TRUE(fielder.IsHaloShown());
    EXPECT_TRUE(fielder.IsHaloWedgeShown());
    EXPECT_EQ(fielder.GetHaloColor(), tuning.HaloColorAiControlled());

    fielder.EnableHalo(false, true);
    EXPECT_FALSE(fielder.IsHaloShown());
    EXPECT_FALSE(fielder.IsHaloWedgeShown());
}

// The throw wedge points at a base as the person sees the field: home straight up the screen and each base a quarter
// turn further round, whichever way the camera faces and however steeply it looks down. Anywhere else is straight up.
TEST_F(DefenceTasksTest, TheThrowWedgeTurnsWithTheCameraAQuarterTurnForEachBase) {
    const engine::Ref<engine::Camera> camera = Presentation::MainCamera();
    ASSERT_TRUE(camera);
    engine::Node& eye = camera->GetNode();
    const engine::Quat kept = eye.Rotation();
    Fielder& shortstop = At(ke_Shortstop);
    const engine::Node& wedge = *shortstop.GetNode().Find("HaloWedge");
    const auto isSameHeading = [](float actual, float expected) {
        return std::abs(std::remainder(actual - expected, 360.0f)) < 0.01f;
    };
    shortstop.EnableHalo(true, false);
    shortstop.EnableHaloWedge(true);
    for (const float yaw : {0.0f, 35.0f, -120.0f}) {
        eye.SetRotation(engine::AngleAxis(yaw, engine::kUp) * engine::AngleAxis(25.0f, engine::kRight));
        for (const auto& [location, turn] : {std::pair{eThrowLocation::ke_HomePlate, 0.0f},
                                             {eThrowLocation::ke_FirstBase, -90.0f},
                                             {eThrowLocation::ke_SecondBase, -180.0f},
                                             {eThrowLocation::ke_ThirdBase, -270.0f},
                                             {eThrowLocation::ke_Cutoff, 0.0f},
                                             {eThrowLocation::ke_None, 0.0f}}) {
            const float heading = Fielder::GetHaloWedgeThrowAngle(location);
            EXPECT_PRED2(isSameHeading, heading, yaw + turn) << engine::EnumName(location) << " at " << yaw;
            shortstop.SetHaloThrowDirection(location);
            const engine::Vec3 pointing = wedge.Rotation() * engine::kForward;
            EXPECT_PRED2(isSameHeading, std::atan2(pointing.x, pointing.z) * engine::kRadToDeg, heading)
                << engine::EnumName(location) << " at " << yaw;
        }
    }
    eye.SetRotation(kept);
    shortstop.EnableHalo(false, false);
}

// The catcher's gear takes his two colours the other way round: its first colour is the second one of his record.
TEST_F(DefenceTasksTest, TheCatchersGearTakesHisTwoColoursCrossed) {
    const Fielder& catcher = At(ke_Catcher);
    const PlayerData& record = *catcher.PlayerData();
    const auto colourOf = [&](const std::string& text) {
        return PlayerData::ConvertToColorWithDefaultAndTeam(text, engine::kBlack, *catcher.UniformInfo());
    };
    ASSERT_NE(colourOf(record.CatcherColor()), colourOf(record.CatcherColor2())) << "his two colours tell nothing";
    const auto worn = [&](const char* property) {
        return catcher.PlayerReferences()->GetMaterials(ePlayerMaterialType::CatcherGear).front()->GetColor(property);
    };
    EXPECT_EQ(worn("_CatcherGearColor1"), colourOf(record.CatcherColor2()));
    EXPECT_EQ(worn("_CatcherGearColor2"), colourOf(record.CatcherColor()));
}

TEST_F(DefenceTasksTest, ABookMadeForALocationHoldsAPlayForEachSideItCallsForWithTheKeepersOnTheirBags) {
    using enum PlayLocation;
    PlaybookCollection book;
    PlaybookPlay authored;
    authored.PlayLocation = CenterField;
    authored.RunnersOnBase = RunnersOnBase::First;
    book.Add(authored);
    book.CreatePlaysForLocation(Model(), CenterField, RunnersOnBase::First);
    book.CreatePlaysForLocation(Model(), RightField, RunnersOnBase::First);
    book.CreatePlaysForLocation(Model(), RightField, RunnersOnBase::First);

    // The play already there takes the left side; the right one is made new, and a line's location gets one play.
    ASSERT_EQ(book.Count(), 3);
    const PlaybookPlay* left = book.Get(CenterField, RunnersOnBase::First, FieldSide::Left);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->Fielders.empty());
    EXPECT_EQ(book.Get(CenterField, RunnersOnBase::First, FieldSide::None), nullptr);
    const PlaybookPlay* right = book.Get(CenterField, RunnersOnBase::First, FieldSide::Right);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(book.Get(RightField, RunnersOnBase::First, FieldSide::Right), nullptr);

    ASSERT_EQ(right->Fielders.size(), 9U);
    const std::pair<PlayLocation, eBaseType> keepers[] = {{FirstBase, eBaseType::ke_FirstBase},
                                                          {SecondBase, eBaseType::ke_SecondBase},
                                                          {ThirdBase, eBaseType::ke_ThirdBase},
                                                          {Catcher, eBaseType::ke_HomePlate}};
    for (const auto& [keeper, base] : keepers) {
        const std::vector<PlaybookAction>& steps = right->GetFielder(keeper)->FielderActions.Actions;
        ASSERT_EQ(steps.size(), 1U) << engine::EnumName(keeper);
        EXPECT_EQ(steps[0].ActionType, ActionTypes::MoveTo);
        EXPECT_TRUE(steps[0].IsUsingBaseToMove);
        EXPECT_EQ(steps[0].BaseToMove, LocationOf(base));
        EXPECT_EQ(steps[0].MoveTarget, BaseAt(Model(), base).GetPosition()) << engine::EnumName(keeper);
    }
    for (const PlayLocation other : {ShortStop, Pitcher, LeftField, CenterField, RightField}) {
        EXPECT_TRUE(right->GetFielder(other)->FielderActions.Actions.empty()) << engine::EnumName(other);
    }
}

TEST_F(DefenceTasksTest, AManGivenStepsByTheBookSetsOffOnTheFirstInTheRoleOfTheLastAndACutOffFirstLeavesHimNone) {
    DefensivePlaybookContext& context = *Model().DefensivePlaybookContext();
    const PlaybookCollection authored = context.PlaybookCollection();
    Ball()->SetLandingSide(FieldSide::Left);
    PlaybookPlay play;
    play.PlayLocation = PlayLocation::CenterField;
    play.RunnersOnBase = Model().Baserunners().GetRunnersOnBase();
    play.FieldSide = FieldSide::Left;
    const auto step = [](ActionTypes type) {
        PlaybookAction action;
        action.ActionType = type;
        action.CoverLocation = eBaseType::ke_SecondBase;
        action.CoverDistance = 2.0f;
        action.CutoffBase = eBaseType::ke_HomePlate;
        action.CutoffDistance = 0.5f;
        action.IsUsingBaseToMove = false;
        action.MoveTarget = {10.0f, 0.0f, 30.0f};
        return action;
    };
    const auto entry = [&](PlayLocation position, std::vector<ActionTypes> types) {
        PlayBookFielder fielder;
        fielder.FielderPosition = position;
        for (const ActionTypes type : types) {
            fielder.FielderActions.Add(step(type));
        }
        return fielder;
    };
    play.Fielders = {entry(PlayLocation::ShortStop, {ActionTypes::Cover, ActionTypes::Support}),
                     entry(PlayLocation::SecondBase, {ActionTypes::Cutoff, ActionTypes::MoveTo}),
                     entry(PlayLocation::ThirdBase, {})};
    PlaybookCollection book;
    book.Add(play);
    context.SetPlaybookCollection(book);

    Fielder& shortstop = At(ke_Shortstop);
    shortstop.FielderRole()->DoDefensivePlaybookPlay(ke_CenterField);
    ASSERT_NE(shortstop.CurrentAction(), nullptr);
    EXPECT_EQ(shortstop.CurrentAction()->Name(), "Cover");
    EXPECT_EQ(shortstop.CurrentAction()->PlayLocation(), ke_CenterField);
    EXPECT_TRUE(shortstop.CurrentAction()->OnFinishedCallback());
    EXPECT_EQ(shortstop.FielderBT()->GetRole(), eRole::Support);

    Fielder& second = At(ke_SecondBase);
    second.FielderRole()->DoDefensivePlaybookPlay(ke_CenterField);
    EXPECT_EQ(second.CurrentAction(), nullptr);
    ASSERT_NE(second.FielderBT()->GetCutoffData(), nullptr);
    EXPECT_EQ(second.FielderBT()->GetCutoffData()->BaseToCutoff, eBaseType::ke_HomePlate);
    EXPECT_EQ(second.FielderBT()->GetRole(), eRole::None);

    // A man whom the play gives nothing to do drops his duty.
    Fielder& third = At(ke_ThirdBase);
    third.FielderBT()->SetRole(eRole::Cover);
    third.FielderRole()->MoveFielderToBestCatchPosition();
    third.FielderRole()->DoDefensivePlaybookPlay(ke_CenterField);
    EXPECT_EQ(third.CurrentAction(), nullptr);
    EXPECT_EQ(third.FielderBT()->GetRole(), eRole::None);
    context.SetPlaybookCollection(authored);
}

TEST_F(DefenceTasksTest, ThePitcherStandsRaisedOnlyWhileHisMoundIsShownAndBetweenInningsHisHeightIsLeftAlone) {
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    Fielder& pitcher = At(ke_Pitcher);
    const float marker = Model().GetFielderDefaultPosition(ke_Pitcher).Position().y;
    const engine::Vec2 spot = pitcher.GetXZPosition();
    dispatcher.ModifyPitcherElevationDependingOnViewMode(true);
    EXPECT_NEAR(pitcher.GetPosition().y, marker + FielderDispatcher::kPitcherFloatingHeightMeter, 1e-4f);
    EXPECT_EQ(pitcher.GetXZPosition(), spot);
    dispatcher.ModifyPitcherElevationDependingOnViewMode(false);
    EXPECT_NEAR(pitcher.GetPosition().y, marker, 1e-4f);

    const eBallGameState playing = Model().State();
    for (const eBallGameState state :
         {eBallGameState::BetweenHalfInning, eBallGameState::BetweenInning, eBallGameState::Outro}) {
        Model().SetState(state);
        dispatcher.ModifyPitcherElevationDependingOnViewMode(true);
        EXPECT_NEAR(pitcher.GetPosition().y, marker, 1e-4f) << engine::EnumName(state);
    }
    Model().SetState(playing);
}

TEST_F(DefenceTasksTest, AMansTreesOfOtherPositionsAreNotMadeAndAResetOwedToOneIsMadeBeforeWhatAsksForIt) {
    Fielder& shortstop = At(ke_Shortstop);
    EXPECT_TRUE(shortstop.FielderBT()->IsBuilt());
    EXPECT_FALSE(shortstop.CatcherBT()->IsBuilt());
    ASSERT_FALSE(shortstop.PitcherBT()->IsBuilt());
    EXPECT_TRUE(At(ke_Pitcher).PitcherBT()->IsBuilt());
    EXPECT_TRUE(At(ke_Catcher).CatcherBT()->IsBuilt());
    // Asking whether he pitches does not make his pitching tree.
    EXPECT_FALSE(shortstop.IsPitching());
    EXPECT_FALSE(shortstop.PitcherBT()->IsBuilt());

    // The reset waits for the tree; the first write after it must come after the reset, not be undone by it.
    PitcherBT& pitching = *shortstop.PitcherBT();
    pitching.Reset();
    EXPECT_FALSE(pitching.IsBuilt());
    pitching.SetTimeBeforeMove(2.5f);
    EXPECT_TRUE(pitching.IsBuilt());
    EXPECT_EQ(pitching.Variables().Get<float>("WaitTimeBeforeMove"), 2.5f);
    pitching.Reset();
    EXPECT_EQ(pitching.Variables().Get<float>("WaitTimeBeforeMove"), 0.0f);
}

TEST_F(DefenceTasksTest, AComebackerWithoutItsClipLetsGoOfTheCatch) {
    ExpectError("Comebackers - No animation found for provided catch");
    Fielder& pitcher = At(ke_Pitcher);
    auto& comebacker = TaskOf<PitcherComebackerAnimAction>(*pitcher.PitcherBT());
    auto decision = std::make_shared<CatchData>();
    decision->Id = "NoSuchCatch";
    pitcher.FielderBT()->SetCatchData(decision);
    comebacker.OnStart();
    EXPECT_EQ(comebacker.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_EQ(pitcher.FielderBT()->GetCatchData(), nullptr);
    comebacker.OnEnd();
}

// A comebacker ends as it was drawn at its start: a clean catch holds on, even past the task's end, until the switch
// of hands puts the ball in the throwing hand, while a clip named for a miss misses whatever the odds.
TEST_F(DefenceTasksTest, ACaughtComebackerWaitsForTheSwitchOfHandsAndAMissClipAlwaysMisses) {
    Fielder& pitcher = At(ke_Pitcher);
    auto& comebacker = TaskOf<PitcherComebackerAnimAction>(*pitcher.PitcherBT());
    AnimationEventDispatcher& cues = *pitcher.AnimationEventDispatcher();
    Model().EnableFieldingMode(true, false, false, false);
    // Every comebacker at the ground is caught.
    auto& outcomes =
        const_cast<std::vector<ComebackerOutcomeChances>&>(Model().FielderConstants()->Comebackers().Outcomes);
    const std::vector<ComebackerOutcomeChances> keptOutcomes = outcomes;
    ComebackerOutcomeChances sure;
    sure.CatchHeight = eCatchHeight::Ground;
    sure.MissChance = 0.0f;
    sure.DeflectionChance = 0.0f;
    sure.CatchChance = 1.0f;
    outcomes = {sure};
    const ThrowCatchTagData* found = pitcher.ClipTable().GetAnimationData("Comebacker_Ground_Middle");
    ASSERT_NE(found, nullptr);
    auto& clip = const_cast<ThrowCatchTagData&>(*found);
    const std::string clipName = clip.Id;
    int caught = 0;
    std::vector<bool> touchedOnFailure;
    Model().OnBallCaught.Add(this, [&caught](Fielder*) { ++caught; });
    Model().OnCatchFailed.Add(
        this, [&touchedOnFailure](Fielder*, bool, bool, bool ballTouched) { touchedOnFailure.push_back(ballTouched); });
    const auto start = [&] {
        // A hard one along the ground, straight back at him.
        Ball()->SetWasHit(true);
        Ball()->Hit({12.0f, -1.0f, 12.0f}, engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
        auto decision = std::make_shared<CatchData>();
        decision->Id = clip.Id;
        decision->Type = eCatchType::Comebacker;
        decision->Height = eCatchHeight::Ground;
        decision->Side = eCatchSide::Middle;
        pitcher.FielderBT()->SetCatchData(decision);
        comebacker.OnStart();
        return comebacker.OnUpdate();
    };

    ASSERT_EQ(start(), engine::TaskStatus::Running);
    cues.OnCatchBallAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(caught, 1);
    EXPECT_TRUE(touchedOnFailure.empty());
    EXPECT_EQ(comebacker.OnUpdate(), engine::TaskStatus::Running);
    EXPECT_FALSE(pitcher.FielderBT()->IsThrowTransitionReady());
    comebacker.OnEnd();
    cues.OnThrowSwitchHandsAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(comebacker.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_TRUE(Ball()->IsAttachedToThrowJoint());
    comebacker.Reset();
    Ball()->SetOwner(nullptr);

    caught = 0;
    clip.Id = "MISSED_" + clipName;
    ASSERT_EQ(start(), engine::TaskStatus::Running);
    cues.OnCatchBallAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(caught, 0);
    EXPECT_EQ(touchedOnFailure, std::vector<bool>{false});
    EXPECT_EQ(comebacker.OnUpdate(), engine::TaskStatus::Success);
    comebacker.OnEnd();
    clip.Id = clipName;
    outcomes = keptOutcomes;
}

TEST_F(DefenceTasksTest, AFielderHoldsToHisDecidedCatchWithoutCatchesAndFailsWithoutEither) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& canCatch = TaskOf<CanCatchBall>(tree);
    shortstop.ResetCatches();
    struct Case {
        bool decided;
        bool reactsToAHomeRun;
        engine::TaskStatus answer;
    };
    for (const Case& check :
         {Case{false, false, engine::TaskStatus::Failure}, Case{true, false, engine::TaskStatus::Success},
          Case{true, true, engine::TaskStatus::Failure}}) {
        tree.SetCatchData(check.decided ? std::make_shared<CatchData>() : nullptr);
        shortstop.homeRunReactionPlayed = check.reactsToAHomeRun;
        EXPECT_EQ(canCatch.OnUpdate(), check.answer) << check.decided << check.reactsToAHomeRun;
    }
    tree.SetCatchData(nullptr);
    shortstop.homeRunReactionPlayed = false;
}

/// A catch of one kind that he can make from where he stands until its window closes.
std::shared_ptr<CatchTypeRange> CatchHere(const Fielder& fielder, eCatchType type, float closes) {
    auto option = std::make_shared<CatchTypeRange>();
    option->AnimationStateId = engine::EnumName(type);
    option->CatchType = type;
    option->CatchHeight = eCatchHeight::Medium;
    option->Side = eCatchSide::Middle;
    option->Speed = eCatchRunSpeed::Stand;
    option->AnimationTime = 0.5f;
    const engine::Vec2 at = fielder.GetXZPosition();
    option->OverrideMinDetail({.FielderPosition = at, .Time = closes - 1.0f, .AnimTriggerTime = closes - 1.5f});
    option->OverrideMaxDetail({.FielderPosition = at, .Time = closes + 0.5f, .AnimTriggerTime = closes});
    return option;
}

// A comebacker that was still his when he looked keeps the pitcher's tree on the catch for that frame, even when the
// look for a lost ball then strikes it off as passed; in the next frame, without it, the look fails.
TEST_F(DefenceTasksTest, APitcherWhoseComebackerWasHisAtTheLookKeepsOnItForThatFrame) {
    Fielder& pitcher = At(ke_Pitcher);
    auto& canCatch = TaskOf<CanCatchBall>(*pitcher.FielderBT());
    Model().EnableFieldingMode(true, false, false, false);
    // A fly to left centre, far out of his reach.
    Ball()->SetWasHit(true);
    Ball()->Hit({8.0f, 20.0f, 30.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
    Model().SetBestCatcher(&At(ke_CenterField));
    const float now = PlayTime();
    for (const float closes : {now + 1.0f, now - 1.0f}) {
        pitcher.SetCatches({CatchHere(pitcher, eCatchType::Comebacker, closes)});
        EXPECT_EQ(canCatch.OnUpdate(), engine::TaskStatus::Running) << closes - now;
    }
    EXPECT_FALSE(pitcher.HasComebackerCatch());
    EXPECT_EQ(canCatch.OnUpdate(), engine::TaskStatus::Failure);
}

// Only the best catcher is told that he has lost the ball, and only once his last real catch has passed or nothing but
// a chase is left him.
TEST_F(DefenceTasksTest, OnlyTheBestCatcherLosesTheBallAndOnlyOnceHisRealCatchesHavePassed) {
    Fielder& shortstop = At(ke_Shortstop);
    auto& canCatch = TaskOf<CanCatchBall>(*shortstop.FielderBT());
    Model().EnableFieldingMode(true, false, false, false);
    Ball()->SetWasHit(true);
    Ball()->Hit({8.0f, 20.0f, 30.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
    int failures = 0;
    Model().OnCatchFailed.Add(this, [&failures](Fielder*, bool, bool, bool) { ++failures; });
    const float now = PlayTime();
    const auto passed = [&] { return CatchHere(shortstop, eCatchType::General, now - 1.0f); };
    const auto ahead = [&] { return CatchHere(shortstop, eCatchType::General, now + 2.0f); };
    const auto chase = [&] { return CatchHere(shortstop, eCatchType::Chasing, now + 2.0f); };
    struct Case {
        const char* name;
        CatchList catches;
        eDefensePosition bestCatcher;
        int failures;
    };
    for (const Case& check : {
             Case{"all passed", {passed()}, ke_Shortstop, 1},
             Case{"one still ahead", {passed(), ahead()}, ke_Shortstop, 0},
             Case{"a chase left", {passed(), chase()}, ke_Shortstop, 1},
             Case{"only a chase", {chase()}, ke_Shortstop, 0},
             Case{"another's ball", {passed()}, ke_CenterField, 0},
         }) {
        failures = 0;
        Model().SetBestCatcher(&At(check.bestCatcher));
        shortstop.SetCatches(check.catches);
        EXPECT_EQ(canCatch.OnUpdate(), engine::TaskStatus::Failure) << check.name;
        EXPECT_EQ(failures, check.failures) << check.name;
    }
}

// The kinds of catch that a fielder tries on a segment, in the order tried: the pitcher's comebacker first on a hit, a
// dive only at a ball that still comes fast, and no dive in vain by an outfielder after a bounce; last a glide under a
// hit that climbs high enough, or a force at a base on a throw.
TEST_F(DefenceTasksTest, TheKindsOfCatchTriedOnASegmentFollowTheBallAndTheFielder) {
    using enum eCatchType;
    const FielderConstants& tuning = *Model().FielderConstants();
    const auto kinds = [](const std::vector<CatchSolver::CatchRangeSolvingParams>& params) {
        std::vector<eCatchType> tried;
        for (const CatchSolver::CatchRangeSolvingParams& kind : params) {
            tried.push_back(kind.CatchType);
        }
        return tried;
    };
    const auto isFast = [&](const VozazeziSubTrajectory& segment) {
        return engine::Length(segment.Trajectory().HorizontalVelocity()) > tuning.DiveCatchMinimalBallSpeed();
    };

    // A hard grounder, which skips on fast after its first bounce and at last lies still.
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, -1.0f, 14.0f}, engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    // Held, since the next hit replaces the ball's path.
    const std::shared_ptr<const VozazeziTrajectory> grounderPath = Ball()->Trajectory();
    const std::vector<VozazeziSubTrajectory>& grounder = grounderPath->SubTrajectory();
    ASSERT_GE(grounder.size(), 3u);
    ASSERT_TRUE(isFast(grounder[0]) && isFast(grounder[1]));
    ASSERT_LT(grounder[0].GetMaxHeight(), tuning.ShuffleStep().TrajectoryMinHeight);
    const VozazeziSubTrajectory& still = grounder.back();
    ASSERT_FALSE(isFast(still));

    const Fielder& pitcher = At(ke_Pitcher);
    const auto onHit = CatchSolver::GetRangeParams(pitcher, grounder[0], 0, true);
    EXPECT_EQ(kinds(onHit), (std::vector{Comebacker, Diving, Reaching, General, Jumping}));
    EXPECT_TRUE(onHit.front().Stationnary);
    EXPECT_EQ(onHit.front().CatchesToCheck.size(), 3u);
    EXPECT_EQ(kinds(CatchSolver::GetRangeParams(pitcher, grounder[0], 0, false)),
              (std::vector{Diving, Reaching, General, Jumping, ForceOut}));
    EXPECT_EQ(kinds(CatchSolver::GetRangeParams(pitcher, still, 2, true)),
              (std::vector{Comebacker, Reaching, General, Jumping}));

    struct Case {
        eDefensePosition position;
        int segment;
        std::size_t divesInVain;
    };
    for (const Case& check :
         {Case{ke_Shortstop, 0, 3}, Case{ke_Shortstop, 1, 3}, Case{ke_CenterField, 0, 3}, Case{ke_CenterField, 1, 0}}) {
        const auto params =
            CatchSolver::GetRangeParams(At(check.position), grounder[check.segment], check.segment, true);
        ASSERT_EQ(kinds(params).front(), Diving) << engine::EnumName(check.position) << ' ' << check.segment;
        EXPECT_EQ(params.front().MissCatchesToCheck.size(), check.divesInVain)
            << engine::EnumName(check.position) << ' ' << check.segment;
    }

    // A towering fly: a glide for the fielders under it.
    Ball()->Hit({10.0f, 28.0f, 14.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
    const VozazeziSubTrajectory& fly = Ball()->Trajectory()->SubTrajectory().front();
    ASSERT_GE(fly.GetMaxHeight(), tuning.ShuffleStep().TrajectoryMinHeight);
    EXPECT_EQ(kinds(CatchSolver::GetRangeParams(At(ke_CenterField), fly, 0, true)).back(), FlyballGlide);
    EXPECT_EQ(kinds(CatchSolver::GetRangeParams(At(ke_CenterField), fly, 0, false)).back(), ForceOut);
}

// A fielder back on his feet after a fumble looks for the ball again only when it comes his way: then he has his
// catches worked out afresh and the best catcher is chosen again; either way he is stunned no longer.
TEST_F(DefenceTasksTest, AFielderBackOnHisFeetLooksForTheBallAgainOnlyWhenItComesHisWay) {
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& rightFielder = At(ke_RightField);
    Model().EnableFieldingMode(true, false, false, false);
    // A hard grounder straight at the shortstop.
    const engine::Vec2 along = engine::Normalized(shortstop.GetXZPosition()) * 25.0f;
    Ball()->SetWasHit(true);
    Ball()->Hit({along.x, -1.0f, along.y}, engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    Model().SetBestCatcher(nullptr);

    struct Case {
        Fielder& fielder;
        bool wasStunned;
        bool looksAgain;
    };
    for (const Case& check :
         {Case{shortstop, false, false}, Case{rightFielder, true, false}, Case{shortstop, true, true}}) {
        check.fielder.ResetCatches();
        check.fielder.SetWasStunned(check.wasStunned);
        auto& repopulate = TaskOf<PopulateCatchesForStunnedFielder>(*check.fielder.FielderBT());
        EXPECT_EQ(repopulate.OnUpdate(), engine::TaskStatus::Success);
        const std::string name = engine::EnumName(check.fielder.DefensivePosition());
        EXPECT_FALSE(check.fielder.WasStunned()) << name;
        EXPECT_EQ(check.fielder.HasCatches(), check.looksAgain) << name;
        EXPECT_EQ(Model().BestCatcher().Get() != nullptr, check.looksAgain) << name;
    }
    ASSERT_NE(Model().BestCatcher().Get(), nullptr);
    EXPECT_EQ(Model().BestCatcherPosition(), Model().BestCatcher()->DefensivePosition());
}

// A fielder stands only at a dead stop and otherwise walks, jogs or runs by the clips' limits; the animators know a jog
// as 1, a run as 2 and every other pace as 0, and only a jog or a run moves him into a catch.
TEST_F(DefenceTasksTest, AFieldersPaceIsClassedByTheClipsLimitsAndOnlyAJogOrARunIsMoving) {
    using enum eCatchRunSpeed;
    const AnimationConstants& limits = *Model().AnimationConstants();
    ASSERT_LT(limits.RunSpeedWalkMax(), limits.RunSpeedJogMax());
    struct Case {
        float speed;
        eCatchRunSpeed pace;
    };
    for (const Case& check : {Case{0.0f, Stand}, Case{0.01f, Walk}, Case{limits.RunSpeedWalkMax(), Walk},
                              Case{limits.RunSpeedWalkMax() + 0.01f, Jog}, Case{limits.RunSpeedJogMax(), Jog},
                              Case{limits.RunSpeedJogMax() + 0.01f, Run}}) {
        EXPECT_EQ(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(check.speed), check.pace) << check.speed;
    }
    struct PaceCase {
        eCatchRunSpeed pace;
        int animValue;
        bool moving;
    };
    for (const PaceCase& check : {PaceCase{None, 0, false}, PaceCase{Stand, 0, false}, PaceCase{Walk, 0, false},
                                  PaceCase{Jog, 1, true}, PaceCase{Run, 2, true}, PaceCase{Count, 0, false}}) {
        EXPECT_EQ(eCatchRunSpeedExt::AnimValue(check.pace), check.animValue) << engine::EnumName(check.pace);
        EXPECT_EQ(eCatchRunSpeedExt::Moving(check.pace), check.moving) << engine::EnumName(check.pace);
    }
}

TEST_F(DefenceTasksTest, AStandingCatchStruckOffForARunningOneGivesWayToNoLaterCandidate) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& canCatch = TaskOf<CanCatchBall>(tree);
    // A low line drive, which he runs at flat out.
    Ball()->SetWasHit(true);
    Ball()->Hit({12.0f, -3.0f, 16.0f}, engine::kZero, eHitType::LineDrive, HitQuality::Good);
    ASSERT_EQ(Model().HitType(), eHitType::LineDrive);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    tree.SetCurrentMoveSpeed(10.0f);
    tree.SetCurrentMoveDirection(engine::kRight);
    ASSERT_EQ(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(shortstop.ActualMoveSpeed()), eCatchRunSpeed::Run);

    // A running catch in front of him, and a standing reach whose clip stretches farther.
    const float now = PlayTime();
    const auto clipOf = [&](eCatchRunSpeed speed, eCatchType type) {
        return AnimationData::GetCatchAnimData(
            shortstop,
            shortstop.CatchConditions(speed, eCatchHeight::Medium, eCatchSide::Middle, type, false, false, false));
    };
    const ThrowCatchTagData* running = clipOf(eCatchRunSpeed::Run, eCatchType::General);
    const ThrowCatchTagData* reaching = clipOf(eCatchRunSpeed::Stand, eCatchType::Reaching);
    ASSERT_TRUE(running != nullptr && reaching != nullptr);
    // He stands where the reach meets the ball and the running catch falls short of it.
    const auto gap = [&](const ThrowCatchTagData& clip, engine::Vec3 at) {
        return engine::Distance(path.GetPosition(now + clip.EventTime), at) - clip.AnimationRadius3D;
    };
    const engine::Vec3 ball = path.GetPosition(now + reaching->EventTime);
    std::optional<engine::Vec3> spot;
    for (float reach = 0.0f; !spot && reach < 3.0f; reach += 0.02f) {
        for (const engine::Vec3& way : {engine::kRight, engine::kLeft, engine::kForward, engine::kBack}) {
            const engine::Vec3 at = engine::Vec3(ball.x, 0.0f, ball.z) + way * reach;
            if (!spot && gap(*reaching, at) <= 0.0f && gap(*running, at) > 0.05f) {
                spot = at;
            }
        }
    }
    ASSERT_TRUE(spot.has_value()) << "no spot where the reach meets the ball and the running catch does not";
    shortstop.GetNode().SetPosition(*spot);

    const auto offer = [&](const char* id, eCatchRunSpeed speed, eCatchType type, float risk, bool isLeadingThrow,
                           float trigger) {
        auto option = std::make_shared<CatchTypeRange>();
        option->AnimationStateId = id;
        option->CatchType = type;
        option->CatchHeight = eCatchHeight::Medium;
        option->Side = eCatchSide::Middle;
        option->Speed = speed;
        option->TrajectoryIndex = 0;
        option->AnimationTime = 0.5f;
        option->IsLeadingThrow = isLeadingThrow;
        const engine::Vec2 at(spot->x, spot->z);
        option->OverrideMinDetail({.FielderPosition = at, .Time = now, .AnimTriggerTime = trigger, .Risk = risk});
        option->OverrideMaxDetail(
            {.FielderPosition = at, .Time = now + 2.0f, .AnimTriggerTime = trigger + 2.0f, .Risk = risk});
        return option;
    };
    // Both candidates can start now, the surest catch of all only later. The running candidate comes first and strikes
    // the two standing catches off, so that the surest no longer stands in the reach's way.
    shortstop.SetCatches({offer("Running", eCatchRunSpeed::Run, eCatchType::General, 0.1f, true, now - 0.1f),
                          offer("Reach", eCatchRunSpeed::Stand, eCatchType::Reaching, 0.2f, true, now - 0.1f),
                          offer("Surest", eCatchRunSpeed::Stand, eCatchType::General, 0.9f, false, now + 1.0f)});
    EXPECT_EQ(canCatch.OnUpdate(), engine::TaskStatus::Success);
    ASSERT_NE(tree.GetCatchData(), nullptr);
    EXPECT_EQ(tree.GetCatchData()->Id, "Reach");
    // He was running when he took it, and a standing catch stops him where he is.
    EXPECT_EQ(tree.GetCatchData()->RunningSpeed, eCatchRunSpeed::Run);
    EXPECT_FALSE(shortstop.IsMoving());
    tree.SetCatchData(nullptr);
}

TEST_F(DefenceTasksTest, ATagPutsOutOnlyTheRunnerWhomTheGloveTouches) {
    Runner& batter = *Model().CurrentBatter();
    // A high fly to centre, so that he runs while the ball is up.
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, 30.0f, 14.0f}, engine::kZero, eHitType::PopUp, HitQuality::Good);
    batter.RunToNextBase();
    RunSeconds(1.0f);
    ASSERT_FALSE(batter.IsSafeAtCurrentBase());

    Fielder& catcher = At(ke_Catcher);
    FielderBT& tree = *catcher.FielderBT();
    auto& tag = TaskOf<TagAnimAction>(tree);
    tree.SetTagData(std::make_shared<TagData>(TagData{.Runner = &batter}));
    tag.OnStart();
    FielderTagCollider& glove = *catcher.tagCollider->GetComponent<FielderTagCollider>();

    // Another man who brushes the glove is no out of his.
    engine::Node& stranger = *engine::CreateNode("Stranger");
    stranger.SetTag("Player");
    glove.onCollide.Raise(stranger.AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(_outs.empty());

    engine::Node& sleeve = *engine::CreateNode("Sleeve", &batter.GetNode());
    sleeve.SetTag("Player");
    glove.onCollide.Raise(sleeve.AddComponent<engine::SphereCollider>());
    EXPECT_EQ(_outs, std::vector({&batter}));

    tag.OnEnd();
    engine::DestroyNow(&stranger);
    engine::DestroyNow(&sleeve);
}

TEST_F(DefenceTasksTest, ATagByAManWithoutHisGloveDetectorStillPlaysOutAndPutsNobodyOut) {
    Runner& batter = *Model().CurrentBatter();
    Fielder& catcher = At(ke_Catcher);
    const engine::Ref<engine::Node> detector = catcher.tagCollider;
    catcher.tagCollider = nullptr;
    FielderBT& tree = *catcher.FielderBT();
    auto& tag = TaskOf<TagAnimAction>(tree);
    tree.SetTagData(std::make_shared<TagData>(TagData{.Runner = &batter}));

    tag.OnStart();
    EXPECT_EQ(tag.OnUpdate(), engine::TaskStatus::Running);
    tag.OnEnd();
    EXPECT_TRUE(_outs.empty());
    EXPECT_EQ(tree.GetTagData(), nullptr);
    catcher.tagCollider = detector;
}

TEST_F(DefenceTasksTest, AnAbsorbingTagWaitsUntilTheRunnerIsUponHimOrComesNoCloserAndAnyOtherTagStartsAtOnce) {
    Runner& batter = *Model().CurrentBatter();
    Fielder& catcher = At(ke_Catcher);
    FielderBT& tree = *catcher.FielderBT();
    auto& tag = TaskOf<TagAnimAction>(tree);
    AnimatorBridge& animator = *catcher.AnimatorBridge();
    const float radius = Model().FielderConstants()->AbsorbTagRadius();
    const engine::Vec2 runner = batter.GetXZPosition();
    constexpr int kNotStarted = 99;
    // The tag's height is set as its clip starts: how many frames pass before it does.
    const auto framesToStart = [&](bool absorbs, float distance) {
        catcher.SetPosition({runner.x + distance, 0.0f, runner.y});
        tree.SetTagData(std::make_shared<TagData>(TagData{.IsAbsorbTag = absorbs, .Runner = &batter}));
        animator.SetInt(DefAnimHelper::TagHeightHash, kNotStarted);
        tag.OnStart();
        int frames = 0;
        while (frames < 5 && animator.GetInt(DefAnimHelper::TagHeightHash) == kNotStarted) {
            EXPECT_EQ(tag.OnUpdate(), engine::TaskStatus::Running);
            ++frames;
        }
        tag.OnEnd();
        return frames;
    };

    EXPECT_EQ(framesToStart(false, radius + 3.0f), 1);
    // Upon him, it starts on the frame after the one that saw it.
    EXPECT_EQ(framesToStart(true, radius * 0.5f), 2);
    // A runner who stands still comes no closer: the second look shows it, and the tag starts on the third.
    EXPECT_EQ(framesToStart(true, radius + 3.0f), 3);
    EXPECT_EQ(animator.GetInt(DefAnimHelper::TagHeightHash), engine::ToInt(eTagHeight::Medium));
}

TEST_F(DefenceTasksTest, ATagOnTheBagReadiesTheThrowOnlyAtTheSwitchOfHandsOrAtItsEndAndATagOfTheRunnerAtOnce) {
    Runner& batter = *Model().CurrentBatter();
    Fielder& catcher = At(ke_Catcher);
    FielderBT& tree = *catcher.FielderBT();
    auto& tag = TaskOf<TagAnimAction>(tree);
    AnimationEventDispatcher& clips = *catcher.AnimationEventDispatcher();
    const auto begin = [&](bool onTheBag) {
        tree.SetIsThrowTransitionReady(false);
        tree.SetTagData(std::make_shared<TagData>(TagData{.IsBaseTag = onTheBag, .Runner = &batter}));
        tag.OnStart();
        EXPECT_EQ(tag.OnUpdate(), engine::TaskStatus::Running);
        clips.OnTagAnimEvent.Raise(engine::AnimationEvent{});
    };

    begin(false);
    EXPECT_TRUE(tree.IsThrowTransitionReady());
    tag.OnEnd();

    begin(true);
    EXPECT_FALSE(tree.IsThrowTransitionReady());
    clips.OnThrowSwitchHandsAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_TRUE(tree.IsThrowTransitionReady());
    tag.OnEnd();

    // A clip without its switch of hands still leaves him ready to throw once it ends.
    begin(true);
    EXPECT_FALSE(tree.IsThrowTransitionReady());
    clips.OnTagEndAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_TRUE(tree.IsThrowTransitionReady());
    EXPECT_EQ(tag.OnUpdate(), engine::TaskStatus::Success);
    tag.OnEnd();
}

TEST_F(DefenceTasksTest, TheFocusMovesOnlyToAnotherManAndOnlyWhileSwitchingIsAllowed) {
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    dispatcher.ClearFocusedFielder();
    int changes = 0;
    Model().OnFocusedFielderChanged.Add(this, [&changes](Fielder*) { ++changes; });

    dispatcher.SetFocussedFielder(&At(ke_Shortstop));
    dispatcher.SetFocussedFielder(&At(ke_Shortstop));
    EXPECT_EQ(changes, 1) << "focusing the man who has it already is no change";
    dispatcher.SetAllowFielderSwitching(false);
    dispatcher.SetFocussedFielder(&At(ke_Catcher));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dispatcher.FocusedFielder().Get(), &At(ke_Shortstop));
    dispatcher.SetAllowFielderSwitching(true);
    dispatcher.SetFocussedFielder(&At(ke_Catcher));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dispatcher.FocusedFielder().Get(), &At(ke_Catcher));
    dispatcher.ClearFocusedFielder();
}

// The first man focused in a play is only told of; each change after it, to another man or to nobody, sends men to
// whatever bags are left open.
TEST_F(DefenceTasksTest, OnlyAChangeOfFocusAfterTheFirstSendsMenToTheOpenBags) {
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    dispatcher.ClearFocusedFielder();
    Model().EnableFieldingMode(true, false, false, false);
    const auto openBags = [&] {
        return std::ranges::count_if(
            kAllBases, [&](eBaseType base) { return dispatcher.GetFielderCoveringOrAssignedBase(base) == nullptr; });
    };
    const auto before = openBags();
    ASSERT_GT(before, 0);
    int changes = 0;
    Model().OnFocusedFielderChanged.Add(this, [&changes](Fielder*) { ++changes; });

    dispatcher.SetFocussedFielder(&At(ke_CenterField));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(openBags(), before);
    dispatcher.SetFocussedFielder(&At(ke_LeftField));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(openBags(), 0);
    dispatcher.ClearFocusedFielder();
    EXPECT_EQ(changes, 3);
    Model().EnableFieldingMode(false, false, false, false);
}

TEST_F(DefenceTasksTest, OneCatchErrorIsAllowedInAPlayAndTheNextPlayAllowsOneAgain) {
    const FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    ASSERT_TRUE(dispatcher.CatchErrorAllowed());
    // A catch that only failed is no error.
    Model().OnCatchFailed.Raise(&At(ke_Shortstop), false, false, true);
    EXPECT_TRUE(dispatcher.CatchErrorAllowed());
    Model().OnCatchFailed.Raise(&At(ke_Shortstop), true, false, true);
    EXPECT_FALSE(dispatcher.CatchErrorAllowed());
    _isPlayOver = false;
    RunUntil([&] { return _isPlayOver; }, "the end of the pitch");
    EXPECT_TRUE(dispatcher.CatchErrorAllowed());
}

TEST_F(DefenceTasksTest, AFielderWhoIsDisposedOfWhileHeDropsBackAtThePitchIsLeftAlone) {
    // Both hold a runner on, well away from where they play the batter.
    Fielder& second = At(ke_SecondBase);
    Fielder& shortstop = At(ke_Shortstop);
    for (Fielder* fielder : {&second, &shortstop}) {
        const std::optional<engine::Vec3> spot =
            Model().FielderDispatcher()->GetFielderDefensiveShiftPosition(*fielder, true);
        ASSERT_TRUE(spot.has_value());
        fielder->SetPosition(*spot + engine::Vec3(6.0f, 0.0f, 6.0f));
    }
    Model().OnPitch.Raise(nullptr);
    second.Dispose();
    // The shortstop is on his way back; nothing more is done to the man who has gone.
    ASSERT_GT(Tuning(Model()).LeavePickoffPositionEndTime, 0.1f);
    RunSeconds(Tuning(Model()).LeavePickoffPositionDelay + 0.1f);
    EXPECT_TRUE(shortstop.returnToDefaultOnPitch);
    EXPECT_FALSE(second.returnToDefaultOnPitch);
}

TEST_F(DefenceTasksTest, AManLeftOutOfThePlayStandsFreeWhileTheOthersMakeIt) {
    // The second baseman has no part in any play of this book.
    DefensivePlaybookContext& book = *Model().DefensivePlaybookContext();
    PlaybookCollection plays = book.PlaybookCollection();
    for (PlaybookPlay& play : plays.Plays) {
        std::erase_if(play.Fielders,
                      [](const PlayBookFielder& entry) { return entry.FielderPosition == PlayLocation::SecondBase; });
    }
    book.SetPlaybookCollection(std::move(plays));

    // A hard grounder to short.
    const float up = -4.0f * engine::kDegToRad;
    const float round = (45.0f + 17.0f) * engine::kDegToRad;
    _isPlayOver = false;
    Ball()->SetWasHit(true);
    Ball()->Hit(32.0f * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    Model().CurrentBatter()->RunToNextBase();
    RunFrames(1);
    Fielder& second = At(ke_SecondBase);
    EXPECT_EQ(second.FielderBT()->GetRole(), eRole::None);
    EXPECT_EQ(second.CurrentAction(), nullptr);

    RunUntil([&] { return _isPlayOver; }, "the end of the play");
    EXPECT_EQ(_outs.size(), 1U);
}

TEST_F(DefenceTasksTest, WithoutThrowAndCatchClipsTheDefenceTimesItsPlaysByTheOutfieldersThrow) {
    const HiddenClips hidden({eAnimationGroups::Catch, eAnimationGroups::Throw});
    Fielder& shortstop = At(ke_Shortstop);
    ASSERT_EQ(&shortstop.ClipTable(), &hidden.Table());
    ASSERT_GT(hidden.Count(), 0U);
    const float fallback = Tuning(Model()).ThrowTimeOutfielder();
    ASSERT_GT(fallback, 0.0f);
    Base& first = *Model().GetBase(eBaseType::ke_FirstBase);

    // The throw is timed from the thrower's own spot, at the height at which throws are taken.
    const ThrowCatchTagData* clip = nullptr;
    const engine::Vec3 release = AnimationData::GetBallPosAtThrow(shortstop, first.GetXZPosition(), clip);
    EXPECT_EQ(clip, nullptr);
    EXPECT_FLOAT_EQ(release.y, Tuning(Model()).ThrowReceptionHeight());
    EXPECT_FLOAT_EQ(engine::Distance(engine::Vec2(release.x, release.z), shortstop.GetXZPosition()), 0.0f);

    TimingCache& timings = AIManager::Instance()->TimingCache();
    engine::Vec3 arrival = engine::kZero;
    const float flight = timings.GetThrowTimeAtLocation(shortstop, first, arrival);
    ASSERT_TRUE(std::isfinite(flight));
    EXPECT_FLOAT_EQ(timings.GetThrowTimeWithThrowAnimTime(shortstop, first, arrival), flight + fallback);

    OutOpportunity out(*Model().CurrentBatter(), shortstop, eBaseType::ke_FirstBase, OutOpportunity::eOutType::None);
    out.ComputeOutNow();
    EXPECT_FLOAT_EQ(out.CatchAnimTime(), fallback);

    // A ball hit to short finds nobody a catch.
    const float up = -4.0f * engine::kDegToRad;
    const float round = (45.0f + 17.0f) * engine::kDegToRad;
    Ball()->SetWasHit(true);
    Ball()->Hit(32.0f * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    shortstop.RecalculateCatches();
    EXPECT_FALSE(shortstop.HasCatches());

    // Nor is a man who is to take a throw on that path given one, and none of an earlier ball is left him.
    Fielder& receiver = At(ke_FirstBase);
    receiver.SetCatches({std::make_shared<CatchTypeRange>()});
    ExpectError("No clip catches a throw");
    receiver.CalculateCatchForThrow(Ball()->Trajectory()->StartTime() + 0.5f, eCatchSide::Middle, false, nullptr);
    EXPECT_FALSE(receiver.HasCatches());
}

}  // namespace

}  // namespace game

namespace game {

namespace {

TEST_F(DefenceTasksTest, APitchIsCaughtOnlyOnceItReachesTheCatchersMittOrGetsPastHimAndNeverWhenItHitTheBatter) {
    Fielder& catcher = At(ke_Catcher);
    auto& catchPitch = TaskOf<CatcherCatchPitchAction>(*catcher.CatcherBT());
    std::vector<std::string> happenings;
    Model().OnPitchCaught.Add(this, [&] { happenings.emplace_back("pitch caught"); });
    Model().OnBallCaught.Add(
        this, [&](Fielder* by) { happenings.push_back(by == &catcher ? "caught" : "caught by another"); });
    Model().OnBallCatchEnded.Add(this, [&](Fielder*) { happenings.emplace_back("catch ended"); });
    ASSERT_FALSE(catcher.HasBall());

    const engine::Vec3 forward = Flat(catcher.GetTransform_Forward());
    const engine::Vec3 right = Flat(catcher.GetTransform_Right());
    const engine::Vec3 inFront = catcher.GetPosition() + forward * 3.0f + engine::kUp;
    // Wide of him, out of reach, but past his front.
    const engine::Vec3 pastHimWide = catcher.GetPosition() - forward * 0.3f + right * 1.5f + engine::kUp;
    const engine::Vec3 inTheMitt = catcher.GetPosition() + forward * 0.1f + engine::kUp;
    struct Case {
        engine::Vec3 ball;
        eDeadBallType deadBall;
        bool isCaught;
    };
    // The one catch comes last: after it the ball is his.
    for (const Case& check :
         {Case{inFront, eDeadBallType::None, false}, Case{pastHimWide, eDeadBallType::HitByPitch, false},
          Case{inTheMitt, eDeadBallType::HitByPitch, false}, Case{pastHimWide, eDeadBallType::None, true}}) {
        happenings.clear();
        Model().SetDeadBallType(check.deadBall);
        Ball()->SetPosition(check.ball);
        EXPECT_EQ(catchPitch.OnUpdate(), engine::TaskStatus::Failure);
        const std::vector<std::string> expected =
            check.isCaught ? std::vector<std::string>{"pitch caught", "caught", "catch ended"}
                           : std::vector<std::string>{};
        EXPECT_EQ(happenings, expected) << static_cast<int>(check.deadBall) << " " << check.isCaught;
    }
}

TEST_F(DefenceTasksTest, TheCatchersMittFollowsThePitchSidewaysAtItsOwnPaceAndNoFurtherThanTheBall) {
    Fielder& catcher = At(ke_Catcher);
    auto& catchPitch = TaskOf<CatcherCatchPitchAction>(*catcher.CatcherBT());
    catchPitch.Reset();
    const float step = engine::Time::Delta();
    ASSERT_GT(step, 0.0f);
    const engine::Vec3 ahead = catcher.GetPosition() + Flat(catcher.GetTransform_Forward()) * 5.0f + engine::kUp;
    const engine::Vec3 right = Flat(catcher.GetTransform_Right());
    const auto mitt = [&] { return catcher.AnimatorBridge()->GetFloat(DefAnimHelper::CatchSideBlendHash); };

    // The animator keeps the blend to the hundredth.
    constexpr float kKept = 0.011f;
    const auto tick = [&](engine::Vec3 ball, int frames) {
        Ball()->SetPosition(ball);
        for (int frame = 0; frame < frames; ++frame) {
            ASSERT_EQ(catchPitch.OnUpdate(), engine::TaskStatus::Failure);
        }
    };
    tick(ahead + right * 3.0f, 30);
    EXPECT_NEAR(mitt(), 30.0f * step, kKept);
    // A ball just wide of the mitt stops it there.
    const float offset = 30.0f * step + 0.02f;
    tick(ahead + right * offset, 10);
    EXPECT_NEAR(mitt(), offset, kKept);
    EXPECT_LE(mitt(), offset);
    // To the other side it comes back one step a frame.
    tick(ahead - right * 3.0f, 1);
    EXPECT_NEAR(mitt(), offset - step, kKept);
}

TEST_F(DefenceTasksTest, AFieldersPivotClipStopsMovingHimWhenThePivotIsComplete) {
    Fielder& shortstop = At(ke_Shortstop);
    engine::Node* model = shortstop.AnimatorBridgeTransform();
    ASSERT_NE(model, nullptr);
    engine::Animator* animator = shortstop.AnimatorBridge()->Animator();
    ASSERT_NE(animator, nullptr);
    animator->SetApplyRootMotion(true);
    engine::ClipEvent pivot;
    pivot.method = "TurnCancelWindowEnded";
    engine::CallEventMethod(*model, pivot, engine::AnimationEvent{});
    EXPECT_TRUE(animator->ApplyRootMotion());
    pivot.method = "PivotIsComplete";
    engine::CallEventMethod(*model, pivot, engine::AnimationEvent{});
    EXPECT_FALSE(animator->ApplyRootMotion());
}

// A role's action steers him through his tree, always to a point on the ground: a run to a bag assigns him that bag,
// and a run to the cut-off spot, to a pitch-out or to no place at all only sets his pace. The action's own step waits
// for it to start.
TEST_F(DefenceTasksTest, AnActionSteersHimOverTheGroundAndItsOwnStepWaitsUntilItHasStarted) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    const engine::Vec3 earlier{7.0f, 0.0f, 9.0f};
    tree.SetMovementToPosition(earlier);
    shortstop.AssignedBase = eBaseType::ke_None;
    for (const eThrowLocation placeWithoutBag :
         {eThrowLocation::ke_Cutoff, eThrowLocation::ke_PitchOut, eThrowLocation::ke_None}) {
        tree.SetTargetMovingSpeed(0.0f);
        const FielderAction run(shortstop, placeWithoutBag, {});
        EXPECT_EQ(tree.GetTargetMovingSpeed(), shortstop.GetFieldingSpeed()) << engine::ToInt(placeWithoutBag);
        EXPECT_EQ(tree.GetMovementTargetPos(), earlier) << engine::ToInt(placeWithoutBag);
        EXPECT_EQ(shortstop.AssignedBase, eBaseType::ke_None) << engine::ToInt(placeWithoutBag);
    }

    const FielderAction toSecond(shortstop, eThrowLocation::ke_SecondBase, {});
    EXPECT_EQ(toSecond.TargetBase(), eBaseType::ke_SecondBase);
    EXPECT_EQ(shortstop.AssignedBase, eBaseType::ke_SecondBase);
    EXPECT_EQ(tree.GetMovementTargetPos(), OnGround(Model().GetBasePosition(eBaseType::ke_SecondBase)));
    EXPECT_EQ(tree.MovementType(), eMovementType::Position);
    // Only a man with the ball runs to a bag to tag it.
    EXPECT_FALSE(shortstop.IsRunToTagBase());
    shortstop.AssignedBase = eBaseType::ke_None;

    const engine::Vec3 raised{3.0f, 1.5f, 4.0f};
    FielderAction toPoint(shortstop, raised, {});
    EXPECT_EQ(tree.GetMovementTargetPos(), engine::Vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(toPoint.ActionTarget(), engine::Vec2(3.0f, 4.0f));
    toPoint.SetMovementTarget(raised);
    EXPECT_EQ(tree.GetMovementTargetPos(), raised);

    // Backing up second: nothing moves him until the cover has started, and it starts once.
    tree.SetMovementToPosition(earlier);
    Cover cover(shortstop, eBaseType::ke_SecondBase, 4.0f);
    int starts = 0;
    cover.OnStarted.Add(this, [&starts] { ++starts; });
    cover.ExecuteAI(1.0f / 60.0f);
    EXPECT_EQ(tree.GetMovementTargetPos(), earlier);
    cover.SetStarted(true);
    cover.SetStarted(true);
    EXPECT_EQ(starts, 1);
    cover.ExecuteAI(1.0f / 60.0f);
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_SecondBase);
    EXPECT_NEAR(engine::Distance(cover.ActionTarget(), bag), 4.0f, 1e-3f);

    cover.SetOnFinishedCallback([] {});
    cover.SetOnFinishedCallback({});
    EXPECT_FALSE(cover.OnFinishedCallback());
    shortstop.Stop();
}

/// Counts the steps that an action's owner lets through.
class CountedAction : public FielderAction {
public:
    using FielderAction::FielderAction;

    int aiSteps = 0;
    int userSteps = 0;

protected:
    void ExecuteAI_Impl(float /*deltaTime*/) override { ++aiSteps; }
    void ExecuteUser_Impl(float /*deltaTime*/) override { ++userSteps; }
};

// The person's step runs whether or not the action has started; the computer's only once it has. The finished event
// holds the callback last installed and no other: not the one it was built with, and none once it is cleared.
TEST_F(DefenceTasksTest, AnActionsUserStepAlwaysRunsAndItsFinishedEventHoldsOnlyTheLastInstalledCallback) {
    Fielder& shortstop = At(ke_Shortstop);
    std::vector<std::string> calls;
    CountedAction action(shortstop, [&calls] { calls.emplace_back("built"); });
    action.ExecuteAI(1.0f / 60.0f);
    action.ExecuteUser(1.0f / 60.0f);
    EXPECT_EQ(action.aiSteps, 0);
    EXPECT_EQ(action.userSteps, 1);
    action.SetStarted(true);
    action.ExecuteAI(1.0f / 60.0f);
    EXPECT_EQ(action.aiSteps, 1);

    action.OnFinished.Raise();
    EXPECT_TRUE(calls.empty()) << "the callback it was built with is only stored";
    action.SetOnFinishedCallback([&calls] { calls.emplace_back("first"); });
    action.SetOnFinishedCallback([&calls] { calls.emplace_back("second"); });
    action.OnFinished.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    action.SetOnFinishedCallback({});
    action.OnFinished.Raise();
    EXPECT_EQ(calls.size(), 1U);
    EXPECT_FALSE(action.OnFinishedCallback());

    // A man sent to a bag with the ball in his hand runs to tag it until the action is done with.
    Ball()->SetOwner(&shortstop);
    ASSERT_TRUE(shortstop.HasBall());
    FielderAction toTag(shortstop, eThrowLocation::ke_ThirdBase, {});
    EXPECT_TRUE(shortstop.IsRunToTagBase());
    toTag.Dispose();
    EXPECT_FALSE(shortstop.IsRunToTagBase());
    Ball()->SetOwner(nullptr);
    shortstop.AssignedBase = eBaseType::ke_None;

    const EmptyAction nothing(shortstop);
    EXPECT_EQ(nothing.ActionType(), eActionType::FielderAction);
    EXPECT_EQ(nothing.Name(), "EmptyAction");
    EXPECT_FALSE(nothing.OnFinishedCallback());
}

// The stick's request is its direction at its speed, and no speed is no request. A reset keeps the turn time and the
// cut-off's relay, and a throw that is cleared takes the out opportunities with it, emptying the very list he reads.
TEST_F(DefenceTasksTest, ATreesRequestsAndOutsAreClearedAsAskedAndItsTurnTimeAndRelayOutliveAReset) {
    Fielder& left = At(ke_LeftField);
    FielderBT& tree = *left.FielderBT();
    tree.SetImpulse(0.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(tree.MovementType(), eMovementType::None);
    EXPECT_EQ(tree.GetImpulse(), engine::kZero);
    tree.SetImpulse(2.5f, {0.0f, 0.0f, 1.0f});
    EXPECT_EQ(tree.MovementType(), eMovementType::UserInput);
    EXPECT_EQ(tree.GetImpulse(), engine::Vec3(0.0f, 0.0f, 2.5f));
    EXPECT_EQ(tree.GetTargetMovingSpeed(), 2.5f);

    std::vector<std::shared_ptr<OutOpportunity>>& outs = tree.OutOpportunitiesList();
    const auto out = std::make_shared<OutOpportunity>(*Model().CurrentBatter(), left);
    outs.push_back(out);
    tree.SetOutOpportunity(out);
    tree.SetThrowData(std::make_shared<ThrowData>());
    EXPECT_EQ(outs.size(), 1U);
    tree.SetThrowData(nullptr);
    EXPECT_EQ(&tree.OutOpportunitiesList(), &outs);
    EXPECT_TRUE(outs.empty());
    EXPECT_EQ(tree.OutOpportunity(), nullptr);

    const auto relay = std::make_shared<CutoffData>();
    tree.SetCutoffData(relay);
    tree.SetTurnTime(0.7f);
    tree.SetRole(eRole::Cutoff);
    tree.SetIsThrowComplete(false);
    const engine::TaskStatus status = tree.ExecutionStatus();
    tree.Reset();
    EXPECT_EQ(tree.GetTurnTime(), 0.7f);
    EXPECT_EQ(tree.GetCutoffData(), relay);
    EXPECT_EQ(tree.GetRole(), eRole::None);
    EXPECT_TRUE(tree.IsThrowComplete());
    EXPECT_EQ(tree.MovementType(), eMovementType::None);
    EXPECT_EQ(tree.GetTargetMovingSpeed(), 0.0f);
    // A tree that ran starts again and runs on; one that was off stays off.
    EXPECT_EQ(tree.ExecutionStatus() == engine::TaskStatus::Running, status == engine::TaskStatus::Running);
    tree.DisableTree();
    tree.Reset();
    EXPECT_NE(tree.ExecutionStatus(), engine::TaskStatus::Running);
    tree.SetCutoffData(nullptr);
    tree.EnableTree();
}

// A variable written by its place in the list of names is the one that the tree's own accessors read. A name that the
// tree files alone use is missing from a fielder's tree, and a variable asked for as another kind is refused.
TEST_F(DefenceTasksTest, AVariableByItsPlaceIsTheOneItsAccessorReadsAndAnotherKindIsRefused) {
    using Index = PlayerBT::eVariableNameIndex;
    FielderBT& tree = *At(ke_LeftField).FielderBT();
    tree.SetVariableWithIndex(Index::TargetMovingSpeed, 4.5f);
    EXPECT_EQ(tree.GetTargetMovingSpeed(), 4.5f);
    tree.SetVariableWithIndex(Index::Impulse, engine::Vec3(0.0f, 0.0f, 2.0f));
    EXPECT_EQ(tree.GetImpulse(), engine::Vec3(0.0f, 0.0f, 2.0f));
    tree.SetAIVariable(false);
    ASSERT_NE(tree.GetVariableWithIndex<bool>(Index::IsAI), nullptr);
    EXPECT_FALSE(tree.GetVariableWithIndex<bool>(Index::IsAI)->Value());
    tree.SetAIVariable(true);
    EXPECT_TRUE(tree.GetVariableWithIndex<bool>(Index::IsAI)->Value());

    EXPECT_EQ(tree.GetVariableWithIndex<float>(Index::Speed), nullptr);
    EXPECT_THROW(tree.GetVariableWithIndex<float>(Index::IsAI), engine::VariableError);
}

// Two men on one bag: the one with the ball takes it from a man of another position, but without the ball the man who
// stood there first keeps it. A man who steps off remembers the bag until somebody else holds it.
TEST_F(DefenceTasksTest, OfTwoMenOnABagTheOneWithTheBallTakesItAndWithoutItTheFirstKeepsIt) {
    using enum eBaseType;
    Fielder& second = At(eDefensePosition::ke_SecondBase);
    Fielder& shortstop = At(eDefensePosition::ke_Shortstop);
    const auto track = [](Fielder& fielder) { fielder.FielderController()->ActiveController().UpdateBase(); };
    Base& bag = *Model().GetBase(ke_SecondBase);
    const engine::Vec2 spot = Model().GetBasePosition(ke_SecondBase);
    second.SetPosition(OnGround(spot));
    shortstop.SetPosition(OnGround(spot + engine::Vec2(0.3f, 0.0f)));
    track(second);
    track(shortstop);
    EXPECT_EQ(bag.DefendingFielder(), &second);
    EXPECT_EQ(second.CurrentTouchingBase(), ke_SecondBase);
    EXPECT_EQ(shortstop.CurrentTouchingBase(), ke_None);

    Ball()->SetOwner(&shortstop);
    ASSERT_TRUE(shortstop.HasBall());
    track(shortstop);
    EXPECT_EQ(bag.DefendingFielder(), &shortstop);
    EXPECT_EQ(shortstop.CurrentTouchingBase(), ke_SecondBase);
    EXPECT_EQ(second.CurrentTouchingBase(), ke_None);

    shortstop.SetPosition(OnGround(spot + engine::Vec2(0.0f, 12.0f)));
    track(shortstop);
    EXPECT_EQ(bag.DefendingFielder(), nullptr);
    EXPECT_EQ(shortstop.CurrentTouchingBase(), ke_None);
    EXPECT_EQ(shortstop.LastTouchingBase(), ke_SecondBase);
    track(second);
    track(shortstop);
    EXPECT_EQ(bag.DefendingFielder(), &second);
    EXPECT_EQ(shortstop.LastTouchingBase(), ke_None);
    Ball()->SetOwner(nullptr);
}

// A clean catch tells the match once, however often the clip's catch cue comes. A bare hand holds the ball ready to
// throw at once; a glove is ready only when the clip moves the ball to the throwing hand.
TEST_F(DefenceTasksTest, ACleanCatchIsToldOnceAndOnlyABareHandIsReadyToThrowBeforeTheSwitchOfHands) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& catching = TaskOf<CatchAnimAction>(tree);
    AnimationEventDispatcher& cues = *shortstop.AnimationEventDispatcher();
    Model().EnableFieldingMode(true, false, false, false);
    int caught = 0;
    Model().OnBallCaught.Add(this, [&caught](Fielder*) { ++caught; });
    for (const bool isBarehanded : {false, true}) {
        caught = 0;
        auto decision = std::make_shared<CatchData>();
        decision->Height = eCatchHeight::Medium;
        decision->IsBarehanded = isBarehanded;
        decision->CatchTime = SimulationManager::Instance()->CurrentPlayTime() + 5.0f;
        tree.SetCatchData(decision);
        catching.OnStart();
        ASSERT_EQ(catching.OnUpdate(), engine::TaskStatus::Running) << isBarehanded;
        EXPECT_FALSE(tree.IsThrowTransitionReady()) << isBarehanded;

        cues.OnCatchBallAnimEvent.Raise(engine::AnimationEvent{});
        cues.OnCatchBallAnimEvent.Raise(engine::AnimationEvent{});
        EXPECT_EQ(caught, 1) << isBarehanded;
        EXPECT_TRUE(shortstop.HasBall()) << isBarehanded;
        EXPECT_EQ(tree.GetCatchData(), nullptr) << isBarehanded;
        EXPECT_EQ(tree.IsThrowTransitionReady(), isBarehanded);
        EXPECT_EQ(Ball()->IsAttachedToThrowJoint(), isBarehanded);
        EXPECT_EQ(catching.OnUpdate(), engine::TaskStatus::Success) << isBarehanded;

        cues.OnThrowSwitchHandsAnimEvent.Raise(engine::AnimationEvent{});
        EXPECT_TRUE(tree.IsThrowTransitionReady()) << isBarehanded;
        EXPECT_TRUE(Ball()->IsAttachedToThrowJoint()) << isBarehanded;
        catching.Reset();
        Ball()->SetOwner(nullptr);
    }
}

// A planned miss or a fumble is announced as the clip starts. When its moment passes without the clip's cue, the
// failure is told at once: a miss never touched the ball, a fumble is an error, and a failed dive is no error.
TEST_F(DefenceTasksTest, AFailedCatchIsAnnouncedAtItsStartAndToldAsAMissAFumbleOrAFailedDive) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& catching = TaskOf<CatchAnimAction>(tree);
    // A fly to short: a failure is told only while a batted ball is in play.
    Ball()->SetWasHit(true);
    Ball()->Hit({-8.0f, 18.0f, 8.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
    ASSERT_NE(Ball()->Trajectory(), nullptr);
    struct Told {
        bool isError = false;
        bool isStunned = false;
        bool ballTouched = false;
        bool operator==(const Told&) const = default;
    };
    int missed = 0;
    std::vector<Told> failures;
    Model().OnBallMissed.Add(this, [&missed] { ++missed; });
    Model().OnCatchFailed.Add(this, [&failures](Fielder*, bool isError, bool isStunned, bool ballTouched) {
        failures.push_back({isError, isStunned, ballTouched});
    });
    struct Case {
        const char* name;
        bool isMiss;
        eCatchType type;
        Told told;
    };
    for (const Case& check : {Case{"miss", true, eCatchType::General, {false, true, false}},
                              Case{"fumble", false, eCatchType::General, {true, true, true}},
                              Case{"failed dive", false, eCatchType::Diving, {false, true, true}}}) {
        missed = 0;
        failures.clear();
        auto decision = std::make_shared<CatchData>();
        decision->Type = check.type;
        decision->Height = eCatchHeight::Medium;
        decision->MissCatch = check.isMiss;
        decision->IsError = !check.isMiss;
        decision->CatchTime = SimulationManager::Instance()->CurrentPlayTime();
        tree.SetCatchData(decision);
        catching.OnStart();
        EXPECT_EQ(missed, 1) << check.name;
        EXPECT_TRUE(failures.empty()) << check.name;
        // Its moment has come and the clip has said nothing.
        EXPECT_EQ(catching.OnUpdate(), engine::TaskStatus::Success) << check.name;
        ASSERT_EQ(failures.size(), 1U) << check.name;
        EXPECT_EQ(failures.front(), check.told) << check.name;
        EXPECT_EQ(tree.GetCatchData(), nullptr) << check.name;
        // Only a man who never touched the ball is free to go after it at once.
        EXPECT_EQ(tree.IsThrowTransitionReady(), check.isMiss) << check.name;
        catching.Reset();
    }
}

// A ball that bounces before the glove meets it on its first flight settles the catch at that bounce: a clean catch
// is made there and a planned miss is told there, as a ball that was never touched.
TEST_F(DefenceTasksTest, ABounceBeforeTheGloveSettlesAFirstFlightCatchAtOnce) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& catching = TaskOf<CatchAnimAction>(tree);
    int caught = 0;
    std::vector<bool> failuresTouched;
    Model().OnBallCaught.Add(this, [&caught](Fielder*) { ++caught; });
    Model().OnCatchFailed.Add(
        this, [&failuresTouched](Fielder*, bool, bool, bool ballTouched) { failuresTouched.push_back(ballTouched); });
    auto firstFlight = std::make_shared<CatchTypeRange>();
    firstFlight->TrajectoryIndex = 0;
    shortstop.bestCatchRange = firstFlight;
    for (const bool isMiss : {false, true}) {
        // A fly to short, afresh each time: the clean catch takes the ball out of the air.
        Ball()->SetWasHit(true);
        Ball()->Hit({-8.0f, 18.0f, 8.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
        ASSERT_NE(Ball()->Trajectory(), nullptr);
        caught = 0;
        failuresTouched.clear();
        auto decision = std::make_shared<CatchData>();
        decision->Height = eCatchHeight::Medium;
        decision->MissCatch = isMiss;
        decision->CatchTime = SimulationManager::Instance()->CurrentPlayTime() + 5.0f;
        tree.SetCatchData(decision);
        catching.OnStart();
        ASSERT_EQ(catching.OnUpdate(), engine::TaskStatus::Running) << isMiss;

        Ball()->InterruptBounceEventCallback.Raise();
        EXPECT_EQ(caught, isMiss ? 0 : 1) << isMiss;
        EXPECT_EQ(failuresTouched, isMiss ? std::vector<bool>{false} : std::vector<bool>{}) << isMiss;
        EXPECT_EQ(tree.GetCatchData(), nullptr) << isMiss;
        EXPECT_EQ(catching.OnUpdate(), engine::TaskStatus::Success) << isMiss;
        // The clip's own cue, late, tells nothing more.
        shortstop.AnimationEventDispatcher()->OnCatchBallAnimEvent.Raise(engine::AnimationEvent{});
        EXPECT_EQ(caught + static_cast<int>(failuresTouched.size()), 1) << isMiss;
        catching.Reset();
        Ball()->SetOwner(nullptr);
    }
    shortstop.bestCatchRange = nullptr;
}

// An infielder's clean dive keeps him down while it runs; his knee makes him ready to throw and lets him stop, and
// the clip's mostly-up cue has him nearly upright again.
TEST_F(DefenceTasksTest, AnInfieldersDiveIsDownUntilHisKneeAndMostlyUpAfterwards) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& catching = TaskOf<CatchAnimAction>(tree);
    AnimationEventDispatcher& cues = *shortstop.AnimationEventDispatcher();
    auto decision = std::make_shared<CatchData>();
    decision->Type = eCatchType::Diving;
    decision->Height = eCatchHeight::Low;
    decision->CatchTime = SimulationManager::Instance()->CurrentPlayTime() + 5.0f;
    tree.SetCatchData(decision);
    catching.OnStart();
    ASSERT_EQ(catching.OnUpdate(), engine::TaskStatus::Running);
    EXPECT_EQ(shortstop.DivingState, Fielder::DivingType::DivingDown);
    EXPECT_FALSE(tree.IsThrowTransitionReady());

    cues.OnCanKneelAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_TRUE(tree.IsThrowTransitionReady());
    EXPECT_TRUE(shortstop.AnimatorBridge()->GetBool(DefAnimHelper::StoppingHash));
    cues.OnMostlyUpAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_EQ(shortstop.DivingState, Fielder::DivingType::MostlyUpright);
    // Each cue is heard once: a second knee does not make a man who has been held back ready again.
    tree.SetIsThrowTransitionReady(false);
    cues.OnCanKneelAnimEvent.Raise(engine::AnimationEvent{});
    EXPECT_FALSE(tree.IsThrowTransitionReady());

    catching.Reset();
    tree.SetCatchData(nullptr);
    shortstop.DivingState = Fielder::DivingType::Upright;
}

// A catch started without a decided catch, or one whose decision is taken from under it, ends in failure and says why.
TEST_F(DefenceTasksTest, ACatchWithoutItsDecisionFailsAndSaysSo) {
    FielderBT& tree = *At(ke_Shortstop).FielderBT();
    auto& catching = TaskOf<CatchAnimAction>(tree);
    ExpectError("Could not get the CatchData from the behavior tree");
    ExpectError("OnUpdate() - Could not get the CatchData from the behavior tree");
    tree.SetCatchData(nullptr);
    catching.OnStart();
    EXPECT_EQ(catching.OnUpdate(), engine::TaskStatus::Failure);

    auto decision = std::make_shared<CatchData>();
    decision->CatchTime = SimulationManager::Instance()->CurrentPlayTime() + 5.0f;
    tree.SetCatchData(decision);
    catching.OnStart();
    ASSERT_EQ(catching.OnUpdate(), engine::TaskStatus::Running);
    tree.SetCatchData(nullptr);
    EXPECT_EQ(catching.OnUpdate(), engine::TaskStatus::Failure);
    catching.Reset();
}

// The cut-off chosen for a relay: only men no farther from the thrower than the base are candidates; of several, the
// one relaying to that base is taken whatever his time, and otherwise the fastest relay. An infielder never relays.
TEST_F(DefenceTasksTest, TheCutOffForARelayIsNoFartherThanTheBaseAndTheManForThatBaseElseTheFastest) {
    using enum eBaseType;
    Base& second = *Model().GetBase(ke_SecondBase);
    const engine::Vec2 bag = second.GetXZPosition();
    const engine::Vec2 thrower{0.0f, 0.0f};
    Fielder& centre = At(ke_CenterField);
    const auto makeCutoff = [](Fielder& fielder, engine::Vec2 spot, eBaseType relayTo) {
        fielder.SetPosition(OnGround(spot));
        fielder.FielderBT()->SetRole(eRole::Cutoff);
        fielder.FielderBT()->SetCutoffData(std::make_shared<CutoffData>(CutoffData{.BaseToCutoff = relayTo}));
    };
    float seconds = -1.0f;
    engine::Vec3 catchPoint{1.0f};

    // Exactly as far from the thrower as the bag, a quarter turn away from it.
    Fielder& shortstop = At(ke_Shortstop);
    const engine::Vec2 asFar{-bag.y, bag.x};
    ASSERT_EQ(engine::Distance(thrower, asFar), engine::Distance(thrower, bag));
    makeCutoff(shortstop, asFar, ke_ThirdBase);
    EXPECT_EQ(BaseFielderController::GetBestCutoff(centre, thrower, second, seconds, catchPoint, false), &shortstop);
    EXPECT_GT(seconds, 0.0f);
    makeCutoff(shortstop, asFar * 1.01f, ke_ThirdBase);
    EXPECT_EQ(BaseFielderController::GetBestCutoff(centre, thrower, second, seconds, catchPoint, false), nullptr);
    EXPECT_EQ(seconds, 0.0f);
    EXPECT_EQ(catchPoint, engine::kZero);

    // Three men, none for second: the one on the line to the bag relays fastest.
    Fielder& onTheLine = At(ke_Pitcher);
    Fielder& wide = At(eDefensePosition::ke_FirstBase);
    makeCutoff(onTheLine, bag * 0.5f, ke_HomePlate);
    makeCutoff(wide, engine::Vec2(bag.x, 0.0f), ke_FirstBase);
    makeCutoff(shortstop, engine::Vec2(0.0f, bag.y * 0.9f), ke_ThirdBase);
    engine::Vec3 ignored{0.0f};
    const float lineTime =
        BaseFielderController::GetThrowToCutoffThenToBaseTime(centre, onTheLine, thrower, second, ignored, false);
    const float wideTime =
        BaseFielderController::GetThrowToCutoffThenToBaseTime(centre, wide, thrower, second, ignored, false);
    ASSERT_LT(lineTime, wideTime);
    EXPECT_EQ(BaseFielderController::GetBestCutoff(centre, thrower, second, seconds, catchPoint, false), &onTheLine);
    EXPECT_EQ(seconds, lineTime);
    // A man for second is taken though he is slower.
    makeCutoff(wide, engine::Vec2(bag.x, 0.0f), ke_SecondBase);
    EXPECT_EQ(BaseFielderController::GetBestCutoff(centre, thrower, second, seconds, catchPoint, false), &wide);
    EXPECT_EQ(seconds, wideTime);

    // The third baseman throws straight to the bag, cut-offs or not.
    Fielder& thirdBaseman = At(eDefensePosition::ke_ThirdBase);
    Fielder* cutoff = &wide;
    float shortest = 0.0f;
    EXPECT_FALSE(BaseFielderController::GetFasterToCutoff(thirdBaseman, thirdBaseman.GetXZPosition(), second, shortest,
                                                          cutoff, catchPoint, 0.0f, false));
    EXPECT_EQ(cutoff, nullptr);
    EXPECT_GT(shortest, 0.0f);
    for (Fielder* fielder : {&shortstop, &onTheLine, &wide}) {
        fielder->FielderBT()->SetRole(eRole::None);
        fielder->FielderBT()->SetCutoffData(nullptr);
    }
}

// The cut-off that a throw is sent through when no relay is timed: the one for the lead runner's next base, or the one
// after it, or else the one relaying farthest round; the nearest on the ground; the quickest to reach by the throwers'
// speeds. Every tie goes to the man earlier in the order of the field.
TEST_F(DefenceTasksTest, ACutOffIsPickedForTheLeadRunnersNextBaseOrByNearnessAndTiesGoToTheEarlierMan) {
    using enum eBaseType;
    const auto makeCutoff = [](Fielder& fielder, engine::Vec3 spot, eBaseType relayTo) {
        fielder.SetPosition(spot);
        fielder.FielderBT()->SetRole(eRole::Cutoff);
        fielder.FielderBT()->SetCutoffData(std::make_shared<CutoffData>(CutoffData{.BaseToCutoff = relayTo}));
    };
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& second = At(eDefensePosition::ke_SecondBase);
    Fielder& first = At(eDefensePosition::ke_FirstBase);
    EXPECT_EQ(BaseFielderController::GetMostAdvancedCutoff(Model()), nullptr);
    EXPECT_EQ(BaseFielderController::GetMostAdvancedCutoffForRunner(Model()), nullptr);
    EXPECT_EQ(BaseFielderController::GetClosestCutoffToFielder(Model(), engine::Vec2(0.0f)), nullptr);

    // With nobody on, the batter is the lead runner and first base his next.
    const Baserunner* lead = LeadRunner(Model());
    ASSERT_NE(lead, nullptr);
    ASSERT_FALSE(lead->IsVeering());
    ASSERT_EQ(lead->NextBaseType(), ke_FirstBase);
    struct Case {
        const char* what;
        eBaseType firstRelay;
        eBaseType secondRelay;
        eBaseType shortstopRelay;
        const Fielder* forRunner;
        const Fielder* mostAdvanced;
    };
    const Case cases[] = {
        {"the first man for the next base", ke_SecondBase, ke_FirstBase, ke_FirstBase, &second, &first},
        {"the first man for the base after", ke_HomePlate, ke_SecondBase, ke_SecondBase, &second, &first},
        {"the man relaying farthest round", ke_ThirdBase, ke_HomePlate, ke_ThirdBase, &second, &second},
        {"the earlier of two relaying farthest round", ke_HomePlate, ke_ThirdBase, ke_HomePlate, &first, &first},
    };
    for (const Case& c : cases) {
        makeCutoff(first, engine::Vec3(20.0f, 0.0f, 5.0f), c.firstRelay);
        makeCutoff(second, engine::Vec3(15.0f, 0.0f, 15.0f), c.secondRelay);
        makeCutoff(shortstop, engine::Vec3(5.0f, 0.0f, 20.0f), c.shortstopRelay);
        EXPECT_EQ(BaseFielderController::GetMostAdvancedCutoffForRunner(Model()), c.forRunner) << c.what;
        EXPECT_EQ(BaseFielderController::GetMostAdvancedCutoff(Model()), c.mostAdvanced) << c.what;
    }

    // Nearness is on the ground: a man up in a leap is as near as the spot under him, and of two as near the earlier.
    makeCutoff(first, engine::Vec3(10.0f, 4.0f, 0.0f), ke_HomePlate);
    makeCutoff(second, engine::Vec3(0.0f, 0.0f, 10.5f), ke_HomePlate);
    EXPECT_EQ(BaseFielderController::GetClosestCutoffToFielder(Model(), engine::Vec2(0.0f)), &first);
    makeCutoff(second, engine::Vec3(0.0f, 0.0f, 10.0f), ke_HomePlate);
    EXPECT_EQ(BaseFielderController::GetClosestCutoffToFielder(Model(), engine::Vec2(0.0f)), &first);

    // Timed by a throw with no speed, a leg counts its bare length.
    Fielder& thrower = At(ke_CenterField);
    thrower.SetPosition(engine::Vec3(0.0f));
    const engine::Vec2 bag{0.0f, 30.0f};
    first.SetPosition(engine::Vec3(-6.0f, 0.0f, 8.0f));
    second.SetPosition(engine::Vec3(0.0f, 0.0f, 20.0f));
    const std::vector<Fielder*> candidates = {&first, &second};
    // To the thrower alone the first is nearer (10 against 20); with the leg on to the bag the second (30 against 33).
    EXPECT_EQ(BaseFielderController::GetClosestCutoffFielder(candidates, thrower, bag, eThrowType::None, false),
              &first);
    EXPECT_EQ(BaseFielderController::GetClosestCutoffFielder(candidates, thrower, bag, eThrowType::None, true),
              &second);
    second.SetPosition(engine::Vec3(6.0f, 0.0f, 8.0f));
    EXPECT_EQ(BaseFielderController::GetClosestCutoffFielder(candidates, thrower, bag, eThrowType::None, true), &first);
    EXPECT_EQ(BaseFielderController::GetClosestCutoffFielder({}, thrower, bag, eThrowType::None, true), nullptr);

    for (Fielder* fielder : {&shortstop, &second, &first}) {
        fielder->FielderBT()->SetRole(eRole::None);
        fielder->FielderBT()->SetCutoffData(nullptr);
    }
}

// Under a routine fly with time to spare a fielder walks: at the least pace inside the inner radius, at the outer
// radius's pace or more beyond it, blending in between, and never faster than he can run. Without the time to spare, or
// without a glide to settle under, he runs.
TEST_F(DefenceTasksTest, UnderARoutineFlyHeWalksJustFastEnoughAndPicksUpThePaceTowardsTheOuterRadius) {
    Fielder& fielder = At(ke_LeftField);
    const FielderConstants& tuning = Tuning(Model());
    ASSERT_EQ(tuning.LazyCatchInnerWalkRadius(), 1.0f);
    ASSERT_EQ(tuning.LazyCatchOuterWalkRadius(), 3.0f);
    ASSERT_EQ(tuning.LazyCatchAbsoluteMinSpeed(), 1.5f);
    ASSERT_EQ(tuning.LazyCatchOuterMinSpeed(), 4.0f);
    // A fly with nobody on is a quiet moment of the match.
    Model().SetHitType(eHitType::FlyBall);
    ASSERT_LE(Model().CalculateGameIntensity(), 0);
    const float topSpeed = fielder.MaxMovingSpeed();
    ASSERT_GT(topSpeed, 4.0f);
    ASSERT_LT(topSpeed, 10.0f);

    // The clip is set off this long before the catch, after the time to settle under the ball.
    const float settling = tuning.ShuffleStep().AiTimeBuffer + 0.7f;
    const auto glideAt = [&](float distance, float spareSeconds) {
        auto glide = std::make_shared<CatchTypeRange>();
        glide->CatchType = eCatchType::FlyballGlide;
        glide->IsFlyballGlideCatch = true;
        glide->TrajectoryIndex = 0;
        glide->MinDetail.FielderPosition = fielder.GetXZPosition() + engine::Vec2(distance, 0.0f);
        glide->MinDetail.AnimTriggerTime = PlayTime() + settling + spareSeconds;
        glide->MaxDetail = glide->MinDetail;
        return glide;
    };
    struct Case {
        float distance;
        float spareSeconds;
        float speed;
    };
    for (const Case& c : {Case{0.5f, 2.0f, 1.5f}, Case{2.0f, 2.0f, 2.75f}, Case{5.0f, 2.0f, 4.0f},
                          Case{10.0f, 2.0f, 5.0f}, Case{20.0f, 2.0f, topSpeed}, Case{2.0f, -0.1f, topSpeed}}) {
        fielder.SetCatches({glideAt(c.distance, c.spareSeconds)});
        EXPECT_FLOAT_EQ(fielder.GetLazySpeed(), c.speed) << c.distance << " m in " << c.spareSeconds << " s";
    }

    // He walks to his real catch at that pace; with no glide in the list he goes at that catch's own pace.
    auto standing = std::make_shared<CatchTypeRange>();
    standing->CatchType = eCatchType::General;
    standing->Speed = eCatchRunSpeed::Walk;
    fielder.SetCatches({glideAt(2.0f, 2.0f), standing});
    EXPECT_TRUE(fielder.LazyFly());
    EXPECT_FLOAT_EQ(fielder.GetBestCatchMovementSpeed(), 2.75f);
    fielder.SetCatches({standing});
    EXPECT_FALSE(fielder.LazyFly());
    EXPECT_EQ(fielder.GetLazySpeed(), topSpeed);
    EXPECT_EQ(fielder.GetBestCatchMovementSpeed(), fielder.AnimRunSpeedToMaxMoveSpeed(eCatchRunSpeed::Walk));
    standing->Speed = eCatchRunSpeed::Stand;
    standing->Stationnary = true;
    EXPECT_EQ(fielder.GetBestCatchMovementSpeed(), 0.0f);
    fielder.ResetCatches();
    EXPECT_EQ(fielder.GetBestCatchMovementSpeed(), topSpeed);
}

// The chosen catch reaches the animator as its height, its side one lower (from behind stays as it is), its kind (a
// chase as a plain catch) and his pace. A fast grounder to a man with no bag to keep may be fielded the other way; a
// dive on the run is made straight ahead, by an outfielder either way and by an infielder the one way.
TEST_F(DefenceTasksTest, ACatchIsWrittenToTheAnimatorAsHeightSideKindAndPaceAndADiveOnTheRunAsStraightAhead) {
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& leftFielder = At(ke_LeftField);
    using enum eCatchHeight;
    struct Written {
        int height;
        int side;
        int type;
        int pace;
        int random;
    };
    const auto written = [](Fielder& fielder) {
        const game::AnimatorBridge& animator = *fielder.AnimatorBridge();
        return Written{animator.GetInt(DefAnimHelper::CatchHeightHash), animator.GetInt(DefAnimHelper::CatchSideHash),
                       animator.GetInt(DefAnimHelper::CatchTypeHash),
                       animator.GetInt(CommonAnimHelper::iRunningSpeedHash),
                       animator.GetInt(CommonAnimHelper::RandomHash)};
    };
    const auto expectWritten = [&](Fielder& fielder, Written want, const char* what) {
        const Written got = written(fielder);
        EXPECT_EQ(got.height, want.height) << what;
        EXPECT_EQ(got.side, want.side) << what;
        EXPECT_EQ(got.type, want.type) << what;
        EXPECT_EQ(got.pace, want.pace) << what;
        EXPECT_EQ(got.random, want.random) << what;
    };
    const auto run = [](Fielder& fielder, float speed) { fielder.FielderBT()->SetCurrentMoveSpeed(speed); };
    shortstop.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, 7);

    struct Case {
        const char* what;
        eCatchHeight height;
        int side;
        eCatchType type;
        Written want;
    };
    for (const Case& c : {
             Case{"a catch on the left", Medium, 0, eCatchType::General, {2, -1, 0, 0, 7}},
             Case{"a leap on the right", Jump, 2, eCatchType::Jumping, {5, 1, 3, 0, 7}},
             Case{"a chase from behind", Low, -2, eCatchType::Chasing, {1, -2, 0, 0, 7}},
             Case{"a standing dive past the right", High, 3, eCatchType::Diving, {3, 2, 2, 0, 7}},
         }) {
        shortstop.SetCatch(c.height, c.side, c.type);
        expectWritten(shortstop, c.want, c.what);
    }
    shortstop.SetCatch(Reaching, eCatchSide::Middle, eCatchType::Fake, false);
    expectWritten(shortstop, {4, 0, 6, 0, 7}, "a feint in the middle");
    shortstop.SetCatch(eCatchHeight::None, eCatchSide::None, eCatchType::General, true);
    expectWritten(shortstop, {-1, -2, 0, 0, 7}, "a reset to no catch");

    // On the run a dive is straight ahead: either way for the outfielder, the one way for the infielder.
    run(shortstop, 20.0f);
    shortstop.SetCatch(Low, 2, eCatchType::Diving);
    expectWritten(shortstop, {1, 0, 2, 2, 0}, "a dive by the shortstop on the run");
    run(leftFielder, 20.0f);
    std::set<int> ways;
    for (int dive = 0; dive < 40; ++dive) {
        leftFielder.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, 7);
        leftFielder.SetCatch(Low, 0, eCatchType::Diving);
        EXPECT_EQ(written(leftFielder).side, 0);
        ways.insert(written(leftFielder).random);
    }
    EXPECT_EQ(ways, (std::set<int>{0, 1}));
    run(shortstop, 0.0f);
    run(leftFielder, 0.0f);

    // A fast grounder: fielded the other way unless he has a bag to keep.
    Ball()->SetWasHit(true);
    Ball()->Hit({30.0f, -2.0f, 12.0f}, engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    ASSERT_GT(engine::Length(Ball()->Velocity()), Ball()->Constants()->FastGrounder());
    shortstop.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, 0);
    shortstop.AssignedBase = eBaseType::ke_SecondBase;
    shortstop.SetCatch(Ground, 1, eCatchType::General);
    EXPECT_EQ(written(shortstop).random, 0) << "a man keeping a bag";
    shortstop.AssignedBase = eBaseType::ke_None;
    shortstop.SetCatch(Ground, 1, eCatchType::General);
    EXPECT_EQ(written(shortstop).random, 1) << "a man with no bag to keep";
    shortstop.AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, 0);
    shortstop.SetCatch(Low, 1, eCatchType::General);
    EXPECT_EQ(written(shortstop).random, 0) << "only a catch on the ground is fielded the other way";
}

// The man a throw is made to is given that one catch. Led by the throw, he takes it at the pace he will have reached
// by then, speeding up from where he is but no faster than he can run; thrown to where he stands, he takes it standing,
// at the height of the ball. Either way it is a catch for a throw from the moment of the catch to five frames on, and
// never a glide under a fly.
TEST_F(DefenceTasksTest, AThrowsReceiverTakesItAtThePaceHeWillHaveReachedOrStandingAtTheBallsHeight) {
    Fielder& receiver = At(eDefensePosition::ke_SecondBase);
    Ball()->SetWasHit(true);
    Ball()->Hit({14.0f, 6.0f, 14.0f}, engine::kZero, eHitType::LineDrive, HitQuality::Good);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    const float catchTime = PlayTime() + 0.5f;
    ASSERT_LT(catchTime, path.EndTime());
    const float acceleration = Tuning(Model()).FielderRunAcceleration();
    ASSERT_GT(acceleration, 0.0f);
    const game::AnimationConstants& paces = *Model().AnimationConstants();
    const float topSpeed = receiver.MaxMovingSpeed();
    ASSERT_GT(paces.RunSpeedWalkMax(), 0.1f);
    ASSERT_GT(paces.RunSpeedJogMax() - paces.RunSpeedWalkMax(), 0.1f);
    ASSERT_LT(paces.RunSpeedJogMax(), topSpeed);

    const auto expectWindow = [&](const CatchTypeRange& option, float catchTime) {
        EXPECT_TRUE(option.IsCatchForThrow);
        EXPECT_EQ(option.CatchType, eCatchType::General);
        EXPECT_EQ(option.Side, eCatchSide::Middle);
        EXPECT_FLOAT_EQ(option.MinDetail.Time, catchTime);
        EXPECT_NEAR(option.MaxDetail.Time, catchTime + 5.0f * FrameTime(), 1e-4f);
    };
    // Led by a throw that he takes a few milliseconds on, he has gained a tenth of a metre a second by then: enough to
    // go up a pace from just under its limit, and never past his top speed.
    const float leadTime = 0.1f / acceleration;
    const float leadCatchTime = PlayTime() + leadTime;
    struct Case {
        float speedNow;
        eCatchRunSpeed paceAtCatch;
    };
    for (const Case& c :
         {Case{0.05f, eCatchRunSpeed::Walk}, Case{paces.RunSpeedWalkMax() - 0.05f, eCatchRunSpeed::Jog},
          Case{paces.RunSpeedJogMax() - 0.05f, eCatchRunSpeed::Run}, Case{topSpeed, eCatchRunSpeed::Run}}) {
        ASSERT_EQ(eCatchRunSpeedExt::MoveSpeedToEnumSpeed(std::min(topSpeed, c.speedNow + 0.1f)), c.paceAtCatch);
        receiver.FielderBT()->SetCurrentMoveSpeed(c.speedNow);
        receiver.CalculateCatchForThrow(leadCatchTime, eCatchSide::Middle, true, nullptr);
        ASSERT_EQ(receiver.Catches().size(), 1U) << c.speedNow;
        const CatchTypeRange& led = *receiver.BestCatch();
        EXPECT_EQ(led.Speed, c.paceAtCatch) << c.speedNow;
        EXPECT_TRUE(led.IsLeadingThrow);
        EXPECT_FALSE(led.Stationnary);
        EXPECT_EQ(led.CatchHeight, eCatchHeight::Medium);
        expectWindow(led, leadCatchTime);
    }

    // The clip that the thrower chose for a led throw is the one played: its force catch counts, a glide does not.
    ThrowCatchTagData chosen;
    chosen.Id = "ChosenForTheThrow";
    chosen.Group = eAnimationGroups::Catch;
    chosen.EventTime = 0.4f;
    using Mode = AnimationCondition::eConditionMode;
    chosen.conditionsList = {{Mode::If, "isForceCatch", 0},
                             {Mode::If, "isFlyballGlideCatch", 0},
                             {Mode::Greater, "flyballCatchAngle", -30.0f},
                             {Mode::Less, "flyballCatchAngle", 30.0f}};
    receiver.CalculateCatchForThrow(leadCatchTime, eCatchSide::Middle, true, &chosen);
    ASSERT_EQ(receiver.Catches().size(), 1U);
    const CatchTypeRange& onTheClip = *receiver.BestCatch();
    EXPECT_EQ(onTheClip.AnimationStateId, "ChosenForTheThrow");
    EXPECT_EQ(onTheClip.AnimationTime, 0.4f);
    EXPECT_TRUE(onTheClip.IsForceCatch);
    EXPECT_FALSE(onTheClip.IsFlyballGlideCatch);
    EXPECT_FALSE(onTheClip.flyballCatchAngles);
    EXPECT_EQ(receiver.GetBestFlyballCatchDetails(), nullptr) << "he is not to stroll under a throw";

    receiver.FielderBT()->SetCurrentMoveSpeed(0.0f);
    receiver.CalculateCatchForThrow(catchTime, eCatchSide::Middle, false, nullptr);
    ASSERT_EQ(receiver.Catches().size(), 1U);
    const CatchTypeRange& standing = *receiver.BestCatch();
    EXPECT_EQ(standing.Speed, eCatchRunSpeed::Stand);
    EXPECT_FALSE(standing.IsLeadingThrow);
    EXPECT_TRUE(standing.Stationnary);
    EXPECT_EQ(standing.CatchHeight, CatchSolver::GetClosestCatchHeight(Tuning(Model()), path.GetPosition(catchTime).y,
                                                                       eCatchType::General, receiver.IsOutfielder()));
    expectWindow(standing, catchTime);

    // A moment past the end of the ball's path is told of, and the catch is still worked out.
    ExpectError("catchTime for throw is not within the range");
    receiver.CalculateCatchForThrow(path.EndTime() + 0.1f, eCatchSide::Middle, false, nullptr);
    ASSERT_TRUE(receiver.HasCatches());
    EXPECT_FLOAT_EQ(receiver.BestCatch()->MinDetail.Time, path.EndTime() + 0.1f);
}

// A computer's best catcher weighs his catches by how near their height is to the class of the ball's height at the
// moment asked, Jump when it is above every class; the catches before the bounce are sorted anew, the later ones are
// weighed as well but keep their place at the end.
TEST_F(DefenceTasksTest, AComputersCatchesAreWeighedByHowNearTheirHeightIsToTheBallsAtTheMomentAsked) {
    Fielder& fielder = At(ke_CenterField);
    Ball()->SetWasHit(true);
    Ball()->Hit({2.0f, 40.0f, 2.0f}, engine::kZero, eHitType::PopUp, HitQuality::Good);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    const FielderConstants& tuning = Tuning(Model());
    const float lowTop = tuning.GetMaxCatchHeight(eCatchHeight::Low, false, false);
    const float mediumTop = tuning.GetMaxCatchHeight(eCatchHeight::Medium, false, false);
    const float jumpTop = tuning.GetMaxCatchHeight(eCatchHeight::Jump, false, false);
    // Moments at which the ball is between the tops of Low and Medium, and above a leap.
    std::optional<float> atMedium;
    std::optional<float> aboveAll;
    for (float t = path.StartTime(); t < path.EndTime(); t += 0.005f) {
        const float y = path.GetPosition(t).y;
        if (!atMedium && y > lowTop + 0.01f && y < mediumTop - 0.01f) {
            atMedium = t;
        }
        if (!aboveAll && y > jumpTop + 1.0f) {
            aboveAll = t;
        }
    }
    ASSERT_TRUE(atMedium && aboveAll) << lowTop << ' ' << mediumTop << ' ' << jumpTop << ' '
                                      << path.GetStartPosition().y;

    const auto offer = [](eCatchHeight height, int trajectory) {
        auto option = std::make_shared<CatchTypeRange>();
        option->CatchType = eCatchType::General;
        option->CatchHeight = height;
        option->TrajectoryIndex = trajectory;
        option->MinDetail = {.Time = 1.0f, .Risk = 4200.0f};
        option->MaxDetail = {.Time = 1.5f, .Risk = 4200.0f};
        return option;
    };
    using enum eCatchHeight;
    struct Case {
        float moment;
        eCatchHeight best;
        std::vector<std::pair<eCatchHeight, float>> weights;
    };
    for (const Case& c : {Case{*atMedium, Medium, {{Ground, 4.0f}, {Medium, 16.0f}, {Jump, 2.0f}, {Reaching, 4.0f}}},
                          Case{*aboveAll, Jump, {{Ground, 0.0f}, {Medium, 2.0f}, {Jump, 16.0f}, {Reaching, 8.0f}}}}) {
        const auto bounced = offer(Ground, 1);
        fielder.SetCatches({offer(Ground, 0), bounced, offer(Medium, 0), offer(Jump, 0), offer(Reaching, 0)});
        fielder.AdjustCatchesRiskHeightBased(c.moment, true);
        const CatchList& catches = fielder.Catches();
        ASSERT_EQ(catches.size(), 5U);
        EXPECT_EQ(catches.front()->CatchHeight, c.best) << c.moment;
        EXPECT_EQ(catches.back(), bounced) << "the catch after the bounce stays last";
        EXPECT_EQ(bounced->GameplayRiskAdjustment, c.weights.front().second) << "it is weighed like any other";
        for (const auto& [height, weight] : c.weights) {
            const auto found = std::ranges::find_if(catches, [&](const auto& option) {
                return option->CatchHeight == height && option->TrajectoryIndex == 0;
            });
            ASSERT_NE(found, catches.end());
            EXPECT_EQ((*found)->GameplayRiskAdjustment, weight) << engine::ToInt(height) << " at " << c.moment;
        }
    }
    fielder.ResetCatches();
}

// Any catch in range is allowed from the call until its time is out; none at all lets the allowance lapse at once, and
// of two that overlap the shorter ends it.
TEST_F(DefenceTasksTest, AnyCatchInRangeIsAllowedUntilTheTimeIsOutAndTheShorterOfTwoAllowancesEndsIt) {
    Fielder& fielder = At(ke_Shortstop);
    fielder.AllowAnyCatchInRangeForSeconds(0.0f);
    EXPECT_FALSE(fielder.AllowAnyCatchInRange());
    fielder.AllowAnyCatchInRangeForSeconds(1.0f);
    EXPECT_TRUE(fielder.AllowAnyCatchInRange());
    fielder.AllowAnyCatchInRangeForSeconds(0.25f);
    RunFrames(10);
    EXPECT_TRUE(fielder.AllowAnyCatchInRange());
    RunSeconds(0.2f);
    EXPECT_FALSE(fielder.AllowAnyCatchInRange());
    fielder.AllowAnyCatchInRangeForSeconds(0.5f);
    RunSeconds(0.45f);
    EXPECT_TRUE(fielder.AllowAnyCatchInRange()) << "a new allowance lasts its own time";
    RunSeconds(0.1f);
    EXPECT_FALSE(fielder.AllowAnyCatchInRange());
}

// Under the throw-power override an estimate takes the value set for the man's duty, a cut-off's before his place's,
// unless the override goes by the attribute, which is the same for everybody.
TEST_F(DefenceTasksTest, UnderTheThrowPowerOverrideACutOffThrowsAtTheCutOffsValueWhateverHisPlace) {
    AttributeEditorContext& context = *Model().AttributeContext();
    Fielder& left = At(ke_LeftField);
    Fielder& shortstop = At(ke_Shortstop);
    ASSERT_FALSE(context.FielderThrowPowerOverride());
    EXPECT_EQ(left.GetAttributeContextThrowSpeed(), left.ThrowSpeed());

    const bool usedAttribute = context.FielderThrowPowerUseAttribute();
    const float infield = context.InfielderThrowPowerValue();
    const float outfield = context.OutFielderThrowPowerValue();
    const float cutoff = context.CutoffFielderThrowPowerValue();
    context.SetFielderThrowPowerOverride(true);
    context.SetFielderThrowPowerUseAttribute(false);
    context.SetInfielderThrowPowerValue(21.0f);
    context.SetOutFielderThrowPowerValue(27.0f);
    context.SetCutoffFielderThrowPowerValue(33.0f);
    EXPECT_EQ(left.GetAttributeContextThrowSpeed(), 27.0f);
    EXPECT_EQ(shortstop.GetAttributeContextThrowSpeed(), 21.0f);
    left.FielderBT()->SetRole(eRole::Cutoff);
    EXPECT_EQ(left.GetAttributeContextThrowSpeed(), 33.0f);
    context.SetFielderThrowPowerUseAttribute(true);
    const float byAttribute =
        context.ConvertFromThrowPowerAttribute(static_cast<float>(context.FielderThrowPowerAttribute()));
    EXPECT_EQ(left.GetAttributeContextThrowSpeed(), byAttribute);
    EXPECT_EQ(shortstop.GetAttributeContextThrowSpeed(), byAttribute);

    left.FielderBT()->SetRole(eRole::None);
    context.SetFielderThrowPowerOverride(false);
    context.SetFielderThrowPowerUseAttribute(usedAttribute);
    context.SetInfielderThrowPowerValue(infield);
    context.SetOutFielderThrowPowerValue(outfield);
    context.SetCutoffFielderThrowPowerValue(cutoff);
}

// A pitcher counts as having pitched in the game from his first pitch, once however many he throws.
TEST_F(DefenceTasksTest, APitcherHasPitchedInTheGameFromHisFirstPitchAndOnlyOnce) {
    const Fielder& pitcher = At(ke_Pitcher);
    const auto gamesPitched = [&] {
        const auto record =
            GameSetup::Current().GetPlayerStatRecord(Model().GetDefenseSide(), pitcher.PlayerData()->Id());
        return record ? record->GetTotalStat(PlayerStats::eStats::PitcherGames) : 0;
    };
    EXPECT_EQ(gamesPitched(), 1);
    _isPlayOver = false;
    RunUntil([&] { return _isPlayOver; }, "the end of the first pitch", 30 * probe::kFramesPerSecond);
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the second pitch", 30 * probe::kFramesPerSecond);
    EXPECT_EQ(gamesPitched(), 1);
}

// His place on the rubber is his offset along his own right from the middle of it, as a share of the farthest that he
// may step, negative to his right; a step towards the plate or back does not count. He tires as the share of his
// stamina that is left falls through each threshold, and his animator is told how tired he is.
TEST_F(DefenceTasksTest, APitchersPlaceOnTheRubberIsHisShareOfTheStepToEitherSideAndHeTiresByTheShareOfStaminaLeft) {
    Fielder& pitcher = At(ke_Pitcher);
    const engine::Vec3 kept = pitcher.GetPosition();
    const engine::Vec3 middle = Model().GetFielderDefaultPosition(ke_Pitcher).Position();
    const engine::Vec3 right = engine::Normalized(Flat(pitcher.GetTransform_Right()));
    const engine::Vec3 forward = engine::Normalized(Flat(pitcher.GetTransform_Forward()));
    const float reach = pitcher.PitcherMoveMaxDistance();
    ASSERT_GT(reach, 0.0f);
    for (const float share : {-1.0f, -0.5f, 0.0f, 0.25f, 1.0f}) {
        pitcher.SetPosition(middle + right * (share * reach) + forward * 0.3f);
        EXPECT_NEAR(pitcher.GetPitchingRubberPositionRatio(), -share, 1e-4f) << share;
    }
    pitcher.SetPosition(kept);

    using State = Fielder::ePitchingStaminaState;
    GamePlayerData& data = *pitcher.GamePlayerData();
    const float stamina = data.Stamina();
    const PitchConstants& constants = *PitchCalculator::Instance()->PitchConstants();
    ASSERT_GT(constants.TiredPitcherThreshold(), constants.VeryTiredPitcherThreshold() + 2.0f);
    for (const auto& [percent, state] :
         {std::pair{100.0f, State::Normal}, std::pair{constants.TiredPitcherThreshold() + 1.0f, State::Normal},
          std::pair{constants.TiredPitcherThreshold() - 1.0f, State::Tired},
          std::pair{constants.VeryTiredPitcherThreshold() + 1.0f, State::Tired},
          std::pair{constants.VeryTiredPitcherThreshold() - 1.0f, State::VeryTired},
          std::pair{0.0f, State::VeryTired}}) {
        data.SetStamina(data.MaxStamina() * percent / 100.0f);
        EXPECT_EQ(pitcher.GetPitcherStaminaState(), state) << percent;
        pitcher.SetStaminaAnimBlend();
        EXPECT_EQ(pitcher.AnimatorBridge()->GetFloat(DefAnimHelper::PitchStaminaHash),
                  static_cast<float>(engine::ToInt(state)))
            << percent;
    }
    data.SetStamina(stamina);
    pitcher.SetStaminaAnimBlend();
}

// A man covering a bag is on it from the wider reach of a cover, but touches it only within the touching reach; the
// cut-off spot is never a bag to touch. Each new bag he is on wipes the one he last left, even the same bag again.
TEST_F(DefenceTasksTest, AManCoversABagFromFartherThanHeTouchesItAndEachBagHeIsOnWipesTheLastOneHeLeft) {
    using enum eBaseType;
    Fielder& shortstop = At(ke_Shortstop);
    const FielderConstants& tuning = Tuning(Model());
    ASSERT_LT(tuning.TouchBaseRadius(), tuning.CoverEnterRadius());
    const engine::Vec2 bag = Model().GetBasePosition(ke_SecondBase);
    const float between = 0.5f * (tuning.TouchBaseRadius() + tuning.CoverEnterRadius());
    shortstop.SetPosition(OnGround(bag + engine::Vec2(between, 0.0f)));
    EXPECT_TRUE(shortstop.GetIsTouchingBase(ke_SecondBase));
    EXPECT_FALSE(shortstop.IsTouchingLocation(eThrowLocation::ke_SecondBase));
    shortstop.SetPosition(OnGround(bag));
    EXPECT_TRUE(shortstop.IsTouchingLocation(eThrowLocation::ke_SecondBase));
    EXPECT_FALSE(shortstop.IsTouchingLocation(eThrowLocation::ke_Cutoff));

    // Each bag he is on goes to the log that a shipped game keeps too, as often as he is put on it.
    std::vector<std::string> bagsLogged;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.channel == "ReleaseLog" && entry.text.starts_with("new CurrentTouchingBase is")) {
            bagsLogged.emplace_back(entry.text);
        }
    });
    shortstop.AssignedBase = ke_SecondBase;
    for (int time = 0; time < 2; ++time) {
        shortstop.SetLastTouchingBase(ke_FirstBase);
        shortstop.SetCurrentTouchingBase(ke_SecondBase);
        EXPECT_EQ(shortstop.LastTouchingBase(), ke_None) << time;
        EXPECT_EQ(shortstop.CurrentTouchingBase(), ke_SecondBase) << time;
    }
    // He has reached the bag he was sent to.
    EXPECT_EQ(shortstop.AssignedBase, ke_None);
    ASSERT_EQ(bagsLogged.size(), 2U);
    EXPECT_EQ(bagsLogged.front(), "new CurrentTouchingBase is ke_SecondBase, for fielder " + shortstop.ToString());
    shortstop.SetCurrentTouchingBase(ke_None);
}

// On the person's side the computer drives a man unless he is the focused one or the computer is told to take him; a
// force of the computer's control for somebody else leaves him as he is.
TEST_F(PersonsDefenceTasksTest, ThePersonSteersOnlyHisFocusedManUnlessTheComputerIsToldToTakeHim) {
    Model().FielderDispatcher()->SetAllowFielderSwitching(true);
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& second = At(ke_SecondBase);
    FielderController& control = *shortstop.FielderController();
    ASSERT_FALSE(control.UserIsAI());
    Model().OnSetAssistedFielding.Raise(false);
    Model().OnSetAutomaticFielding.Raise(false);
    EXPECT_FALSE(control.AiMode());
    Model().OnFocusedFielderChanged.Raise(&second);
    EXPECT_TRUE(shortstop.IsAIControlled());
    Model().OnFocusedFielderChanged.Raise(&shortstop);
    EXPECT_TRUE(control.FielderIsFocused());
    EXPECT_FALSE(shortstop.IsAIControlled());
    EXPECT_FALSE(shortstop.FielderBT()->GetAIVariable());

    Model().OnForceAIControll.Raise(&second);
    EXPECT_FALSE(control.ForceAIControll());
    EXPECT_FALSE(shortstop.IsAIControlled());
    Model().OnForceAIControll.Raise(&shortstop);
    EXPECT_TRUE(shortstop.IsAIControlled());
    Model().OnReleaseAIControll.Raise(&shortstop);
    EXPECT_FALSE(shortstop.IsAIControlled());
    Model().OnSetAutomaticFielding.Raise(true);
    EXPECT_TRUE(control.AiMode());
    EXPECT_TRUE(shortstop.IsAIControlled());

    Model().OnSetAutomaticFielding.Raise(false);
    Model().OnFocusedFielderChanged.Raise(nullptr);
}

// A person's man wants to go where the stick points, or the direction pad while the stick rests, as the camera sees
// it and along the ground; the computer's man wants to go to his tree's target, or to home plate without one.
TEST_F(PersonsDefenceTasksTest, AMansWishedWayIsTheSticksOrElseThePadsAndTheComputersIsToHisTarget) {
    Fielder& shortstop = At(ke_Shortstop);
    const FielderController& control = *shortstop.FielderController();
    ASSERT_FALSE(control.UserIsAI());
    Model().OnSetAssistedFielding.Raise(false);
    Model().OnSetAutomaticFielding.Raise(false);
    Model().OnFocusedFielderChanged.Raise(&shortstop);
    ASSERT_FALSE(shortstop.IsAIControlled());

    InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    const auto write = [&](InputUtils::eInput input, float power) {
        table.AddInput(InputUtils::GetInputName(input, control.DeviceId()), power);
    };
    struct Case {
        const char* held;
        engine::Vec2 stick;
        engine::Vec2 pad;
        /// What the wish follows, before the camera turns it; zero for no wish.
        engine::Vec2 followed;
    };
    for (const Case& c : {
             Case{"nothing", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
             Case{"the pad", {0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}},
             Case{"the stick over the pad", {0.0f, 0.9f}, {1.0f, 0.0f}, {0.0f, 0.9f}},
         }) {
        SCOPED_TRACE(c.held);
        table.BeginFrame();
        table.BeginFrame();
        write(InputUtils::eInput::AnalogHorizontal, c.stick.x);
        write(InputUtils::eInput::AnalogVertical, c.stick.y);
        write(InputUtils::eInput::DPad_Horizontal, c.pad.x);
        write(InputUtils::eInput::DPad_Vertical, c.pad.y);
        const engine::Vec3 wish = shortstop.GetDesiredWorldMoveDirection();
        EXPECT_EQ(wish.y, 0.0f);
        const engine::Vec3 expected =
            Flat(InputUtils::InputDirectionToWorldDirection(c.followed, *Presentation::MainCamera()));
        EXPECT_NEAR(engine::Distance(wish, expected), 0.0f, 1e-4f);
        EXPECT_EQ(engine::Length(wish) > 0.0f, engine::Length(c.followed) > 0.0f);
    }
    table.BeginFrame();
    table.BeginFrame();

    Model().OnSetAutomaticFielding.Raise(true);
    ASSERT_TRUE(shortstop.IsAIControlled());
    FielderBT& tree = *shortstop.FielderBT();
    tree.ResetMovement();
    EXPECT_NEAR(engine::Distance(shortstop.GetDesiredWorldMoveDirection(), -Flat(shortstop.GetPosition())), 0.0f,
                1e-3f);
    const engine::Vec3 spot = OnGround(shortstop.GetXZPosition()) + engine::Vec3(3.0f, 2.0f, -4.0f);
    tree.SetMovementToPosition(spot);
    EXPECT_NEAR(engine::Distance(shortstop.GetDesiredWorldMoveDirection(), engine::Vec3(3.0f, 0.0f, -4.0f)), 0.0f,
                1e-3f);
    tree.ResetMovement();
    Model().OnSetAutomaticFielding.Raise(false);
    Model().OnFocusedFielderChanged.Raise(nullptr);
}

// On a foul ball every man stands down but the one the person steers, who is left to run on as he was.
TEST_F(PersonsDefenceTasksTest, AFoulBallStandsEveryManDownButThePersonsOwn) {
    Model().FielderDispatcher()->SetAllowFielderSwitching(true);
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& second = At(ke_SecondBase);
    Model().OnSetAssistedFielding.Raise(false);
    Model().OnSetAutomaticFielding.Raise(false);
    Model().FielderDispatcher()->SetFocussedFielder(&shortstop);
    ASSERT_FALSE(shortstop.FielderController()->AiMode());
    for (Fielder* fielder : {&shortstop, &second}) {
        fielder->SetMovingSpeed(3.0f);
    }
    Model().OnBallDead.Raise(eDeadBallType::Foul);
    EXPECT_EQ(shortstop.MovingSpeed(), 3.0f);
    EXPECT_EQ(second.MovingSpeed(), 0.0f);

    Model().OnSetAutomaticFielding.Raise(true);
    ASSERT_TRUE(shortstop.FielderController()->AiMode());
    shortstop.SetMovingSpeed(3.0f);
    Model().OnBallDead.Raise(eDeadBallType::Foul);
    EXPECT_EQ(shortstop.MovingSpeed(), 0.0f) << "not once the computer has him";
    Model().OnSetAutomaticFielding.Raise(false);
    Model().FielderDispatcher()->ClearFocusedFielder();
}

// A man who covers a base is told to those who listen for assignments, and a man assigned to one to those who listen
// for covers: the two events carry each other's news, as the trees that hear them expect. Both maps keep every base.
TEST_F(DefenceTasksTest, CoveringABaseIsToldAsItsAssignmentAndAssigningOneAsItsCover) {
    AIManager& manager = *AIManager::Instance();
    std::vector<std::pair<eBaseType, Fielder*>> covered;
    std::vector<std::pair<eBaseType, Fielder*>> assigned;
    manager.OnBaseCovered.Add(this, [&](eBaseType base, Fielder* fielder) { covered.emplace_back(base, fielder); });
    manager.OnBaseCoverAssigned.Add(this,
                                    [&](eBaseType base, Fielder* fielder) { assigned.emplace_back(base, fielder); });

    Fielder& first = At(ke_FirstBase);
    manager.CoverBase(eBaseType::ke_FirstBase, &first);
    EXPECT_TRUE(manager.IsBaseCovered(eBaseType::ke_FirstBase));
    EXPECT_EQ(manager.GetFielderCoveringBase(eBaseType::ke_FirstBase), &first);
    EXPECT_EQ(assigned, (std::vector<std::pair<eBaseType, Fielder*>>{{eBaseType::ke_FirstBase, &first}}));
    EXPECT_TRUE(covered.empty());

    Fielder& shortstop = At(ke_Shortstop);
    manager.AssignCoverBase(eBaseType::ke_SecondBase, &shortstop);
    EXPECT_EQ(manager.GetBaseCoverAssignment().at(eBaseType::ke_SecondBase), &shortstop);
    EXPECT_FALSE(manager.IsBaseCovered(eBaseType::ke_SecondBase));
    EXPECT_EQ(covered, (std::vector<std::pair<eBaseType, Fielder*>>{{eBaseType::ke_SecondBase, &shortstop}}));
    EXPECT_EQ(manager.GetCoveredBases().size(), 4u);
    EXPECT_EQ(manager.GetBaseCoverAssignment().size(), 4u);
}

// The plays that the book has for a situation take its sides first, in the order in which they were written; a side
// that is still missing gets a new play of nine fielders whose basemen and catcher start at their bases.
TEST_F(DefenceTasksTest, TheBookGivesALocationOnePlayForEachSideItCallsForAndNoMore) {
    using enum FieldSide;
    using Sides = std::vector<FieldSide>;
    struct Case {
        PlayLocation location;
        Sides written;
        Sides kept;
    };
    const Case kCases[] = {
        {PlayLocation::ShortStop, {}, {Left, Right}},
        {PlayLocation::ShortStop, {None, None}, {Left, Right}},
        {PlayLocation::ShortStop, {Left, Left}, {Left, Right}},
        {PlayLocation::ShortStop, {Right}, {Right, Left}},
        {PlayLocation::ShortStop, {Left, Right}, {Left, Right}},
        {PlayLocation::FirstBase, {None, Left}, {Right, Right}},
        {PlayLocation::ThirdBase, {}, {Left}},
    };
    for (const Case& c : kCases) {
        const std::string label = fmt::format("{} with {} plays", engine::EnumName(c.location), c.written.size());
        PlaybookCollection book;
        for (const FieldSide side : c.written) {
            book.Plays.emplace_back(Model(), c.location, RunnersOnBase::First, side);
        }
        book.Plays.emplace_back(Model(), c.location, RunnersOnBase::None, None);
        book.CreatePlaysForLocation(Model(), c.location, RunnersOnBase::First);

        Sides kept;
        for (const PlaybookPlay& play : book.Plays) {
            if (play.RunnersOnBase == RunnersOnBase::First) {
                kept.push_back(play.FieldSide);
            }
        }
        EXPECT_EQ(kept, c.kept) << label;
        EXPECT_TRUE(book.Get(c.location, RunnersOnBase::None, None)) << "another situation is left alone; " << label;
    }

    PlaybookCollection book;
    book.CreatePlaysForLocation(Model(), PlayLocation::CenterField, RunnersOnBase::None);
    const PlaybookPlay* made = book.Get(PlayLocation::CenterField, RunnersOnBase::None, Right);
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Fielders.size(), 9U);
    const PlaybookActionCollection& second = made->GetFielder(PlayLocation::SecondBase)->FielderActions;
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second.Actions[0].BaseToMove, eThrowLocation::ke_SecondBase);
    EXPECT_EQ(second.Actions[0].MoveTarget, BaseAt(Model(), eBaseType::ke_SecondBase).GetPosition());
    EXPECT_EQ(made->GetFielder(PlayLocation::ShortStop)->FielderActions.Count(), 0);
}

// A catch window keeps the first detail of its earliest and of its latest time, and is surest at its surer end, the
// latest on a tie; a miss and a dive count against a catch, and two options are one catch whatever their windows.
TEST_F(DefenceTasksTest, ACatchWindowKeepsItsFirstEarliestAndLatestDetailsAndIsSurestAtItsSurerEnd) {
    CatchTypeRange option;
    for (const CatchDetails& detail : {CatchDetails{.Time = 3.0f, .Risk = 4200.0f},
                                       {.Time = 2.0f, .Risk = 4210.0f},
                                       {.Time = 3.0f, .Risk = 1.0f},
                                       {.Time = 2.0f, .Risk = 1.0f}}) {
        option.AddCatchDetails(Model(), detail);
    }
    EXPECT_EQ(option.MinDetail.Risk, 4210.0f);
    EXPECT_EQ(option.MaxDetail.Risk, 4200.0f);
    option.GameplayRiskAdjustment = 8.0f;
    EXPECT_EQ(option.SafestCatch().Time, 2.0f);
    EXPECT_EQ(option.SafestRisk(), 4218.0f);
    option.OverrideMaxDetail({.Time = 4.0f, .Risk = 4210.0f});
    EXPECT_EQ(option.SafestCatch().Time, 4.0f) << "an even risk goes to the later end";

    const auto kindOf = [](eCatchType type, bool miss) {
        CatchTypeRange kind;
        kind.CatchType = type;
        kind.IntentionalMiss = miss;
        return kind;
    };
    EXPECT_EQ(kindOf(eCatchType::General, false).GetWorstCatchScore(), 0);
    EXPECT_EQ(kindOf(eCatchType::Diving, false).GetWorstCatchScore(), 10);
    EXPECT_EQ(kindOf(eCatchType::Reaching, true).GetWorstCatchScore(), 100);
    EXPECT_EQ(kindOf(eCatchType::Diving, true).GetWorstCatchScore(), 110);
    EXPECT_TRUE(kindOf(eCatchType::Reaching, false).IsBetterCatch(kindOf(eCatchType::Diving, false)));
    EXPECT_FALSE(kindOf(eCatchType::Reaching, false).IsBetterCatch(kindOf(eCatchType::General, false)));
    EXPECT_FALSE(kindOf(eCatchType::General, false).IsBetterCatch(kindOf(eCatchType::Reaching, false)));

    CatchTypeRange other = option;
    other.GameplayRiskAdjustment = 0.0f;
    other.OverrideMinDetail({.Time = 0.5f, .Risk = 10.0f});
    EXPECT_TRUE(option.IsSameCatch(&other));
    other.Stationnary = !option.Stationnary;
    EXPECT_FALSE(option.IsSameCatch(&other));
    EXPECT_FALSE(option.IsSameCatch(nullptr));

    const FielderConstants& tuning = Tuning(Model());
    EXPECT_EQ(CatchTypeExt::GetRadius(tuning, eCatchType::Fake), 0.0f);
    EXPECT_EQ(CatchTypeExt::GetSubdivisionRadius(tuning, eCatchType::General, 5),
              CatchTypeExt::GetRadius(tuning, eCatchType::General));
    other.Speed = eCatchRunSpeed::Walk;
    EXPECT_TRUE(other.MovingCatch());
}

// Two options are one catch only when clip, height, type, miss, side, pace, stance and segment all agree; each of them
// alone tells two options apart. The text of an option names its members, and a side reaches the animator as -1 to 1.
TEST_F(DefenceTasksTest, TwoCatchOptionsAreOneCatchOnlyWhenEveryPartOfTheirKindAgrees) {
    CatchTypeRange kind;
    kind.AnimationStateId = "catch_low_left";
    kind.CatchType = eCatchType::Reaching;
    kind.CatchHeight = eCatchHeight::Low;
    kind.Side = eCatchSide::Left;
    kind.Speed = eCatchRunSpeed::Jog;
    kind.TrajectoryIndex = 2;
    kind.StartPosition = {1.5f, -2.0f};
    kind.AddCatchDetails(Model(), {.Time = 1.25f, .AnimTriggerTime = 0.75f});
    kind.AddCatchDetails(Model(), {.Time = 1.5f, .AnimTriggerTime = 1.0f});

    const std::vector<std::pair<std::string_view, void (*)(CatchTypeRange&)>> changes = {
        {"clip", [](CatchTypeRange& other) { other.AnimationStateId = "catch_low_right"; }},
        {"height", [](CatchTypeRange& other) { other.CatchHeight = eCatchHeight::Medium; }},
        {"type", [](CatchTypeRange& other) { other.CatchType = eCatchType::Diving; }},
        {"miss", [](CatchTypeRange& other) { other.IntentionalMiss = true; }},
        {"side", [](CatchTypeRange& other) { other.Side = eCatchSide::Right; }},
        {"pace", [](CatchTypeRange& other) { other.Speed = eCatchRunSpeed::Run; }},
        {"stance", [](CatchTypeRange& other) { other.Stationnary = true; }},
        {"segment", [](CatchTypeRange& other) { other.TrajectoryIndex = 3; }},
    };
    for (const auto& [part, change] : changes) {
        CatchTypeRange other = kind;
        ASSERT_TRUE(kind.IsSameCatch(&other)) << part;
        change(other);
        EXPECT_FALSE(kind.IsSameCatch(&other)) << part;
        EXPECT_FALSE(other.IsSameCatch(&kind)) << part;
    }

    EXPECT_EQ(kind.ToString(),
              "Catch Name=catch_low_left, Traj=2, Type=<b>Reaching</b>, Position=(1.5, -2), Side=Left, Speed=Jog, From "
              "1.25 to 1.5 (Anim Trigger From 0.75 to 1) Height Low");
    for (const auto& [side, value] :
         {std::pair{eCatchSide::Left, -1}, {eCatchSide::Middle, 0}, {eCatchSide::Right, 1}, {eCatchSide::None, -2}}) {
        EXPECT_EQ(AnimValue(side), value) << engine::EnumName(side);
    }
    const FielderConstants& tuning = Tuning(Model());
    EXPECT_EQ(CatchTypeExt::GetSubdivisionRadius(tuning, eCatchType::Jumping, 1),
              tuning.GetDivingCatchSubdivisionMaxDistance(1));
    EXPECT_EQ(CatchTypeExt::GetRadius(tuning, eCatchType::Chasing),
              CatchTypeExt::GetRadius(tuning, eCatchType::General));
}

// An end set outright is an end like any other: a detail added after it replaces it only when it lies beyond it,
// and the other end, still unset, takes the first detail that comes.
TEST_F(DefenceTasksTest, ACatchWindowsEndSetOutrightStandsUntilALaterDetailLiesBeyondIt) {
    CatchTypeRange option;
    option.OverrideMinDetail({.Time = 1.0f, .Risk = 7.0f});
    option.AddCatchDetails(Model(), {.Time = 5.0f, .Risk = 3.0f});
    EXPECT_EQ(option.MinTime(), 1.0f);
    EXPECT_EQ(option.MaxTime(), 5.0f);
    option.AddCatchDetails(Model(), {.Time = 0.5f, .Risk = 2.0f});
    EXPECT_EQ(option.MinTime(), 0.5f);

    CatchTypeRange latest;
    latest.OverrideMaxDetail({.Time = 4.0f});
    latest.AddCatchDetails(Model(), {.Time = 2.0f});
    EXPECT_EQ(latest.MinTime(), 2.0f);
    EXPECT_EQ(latest.MaxTime(), 4.0f);
}

// A seek turns its man to his target only when the target moves, and ends his run in the very tick in which he is
// there: his tree's pace and direction are zero and his agent is off.
TEST_F(DefenceTasksTest, ASeekTurnsItsManOnlyWhenHisTargetMovesAndEndsHisRunInTheTickHeArrives) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    engine::NavigationAgent& agent = *shortstop.NavMeshAgent();
    auto& seek = TaskOf<SeekAction>(tree);
    const engine::Vec3 from = OnGround(shortstop.GetXZPosition());
    const auto facing = [&] { return engine::Normalized(Flat(shortstop.GetTransform_Forward())); };
    const auto near = [](engine::Vec3 a, engine::Vec3 b) { return engine::Distance(a, b) < 0.01f; };

    agent.SetEnabled(true);
    tree.SetMovementToPosition(from + engine::Vec3(8.0f, 0.0f, 0.0f));
    seek.OnStart();
    ASSERT_EQ(seek.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_TRUE(near(agent.Destination(), from + engine::Vec3(8.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(near(facing(), engine::Vec3(1.0f, 0.0f, 0.0f)));

    shortstop.FaceDirection_XZ(engine::Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(seek.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_TRUE(near(facing(), engine::Vec3(0.0f, 0.0f, 1.0f))) << "the same target turns nobody";
    const engine::Vec3 target = from + engine::Vec3(0.0f, 0.0f, -8.0f);
    tree.SetMovementToPosition(target);
    EXPECT_EQ(seek.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_TRUE(near(facing(), engine::Vec3(0.0f, 0.0f, -1.0f)));
    EXPECT_TRUE(near(agent.Destination(), target));

    shortstop.SetPosition(target + engine::Vec3(0.01f, 0.0f, 0.0f));
    EXPECT_EQ(seek.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_EQ(tree.GetCurrentMoveSpeed(), 0.0f);
    EXPECT_EQ(tree.GetCurrentMoveDirection(), engine::kZero);
    EXPECT_EQ(tree.MovementType(), eMovementType::None);
    EXPECT_FALSE(agent.IsEnabled());
}

// Each switch of a fielder's trees leaves one of his agent and his body on, and an agent that comes on off the field is
// put on its nearest spot. A switch told neither leaves both on.
TEST_F(DefenceTasksTest, TheAgentAndTheBodyTakeTurnsAndAnAgentComesOnOnTheField) {
    Fielder& shortstop = At(ke_Shortstop);
    const std::vector<ToggleController*> toggles = shortstop.FielderBT()->FindTasks<ToggleController>();
    engine::NavigationAgent& agent = *shortstop.NavMeshAgent();
    const engine::CharacterBody& body = *shortstop.GetComponent<engine::CharacterBody>();
    ToggleController* toAgent = nullptr;
    ToggleController* toBody = nullptr;
    for (ToggleController* toggle : toggles) {
        EXPECT_EQ(toggle->OnUpdate(), engine::TaskStatus::Success);
        EXPECT_NE(agent.IsEnabled(), body.IsEnabled());
        (agent.IsEnabled() ? toAgent : toBody) = toggle;
    }
    ASSERT_TRUE(toAgent != nullptr && toBody != nullptr);

    toBody->OnUpdate();
    engine::Node* field = engine::CreateNode("Field");
    field->AddComponent<engine::NavigationArea>()->SetOutline(
        {{-150.0f, -150.0f}, {150.0f, -150.0f}, {150.0f, 150.0f}, {-150.0f, 150.0f}});
    shortstop.SetPosition(engine::Vec3(20.0f, 0.0f, -300.0f));
    toAgent->OnUpdate();
    EXPECT_TRUE(agent.IsOnArea());
    EXPECT_LT(engine::Distance(shortstop.GetPosition(), engine::Vec3(20.0f, 0.0f, -150.0f)), 0.01f);

    // A switch whose settings are reset names neither, and so leaves both on.
    toBody->OnReset();
    toBody->OnUpdate();
    EXPECT_TRUE(agent.IsEnabled());
    EXPECT_TRUE(body.IsEnabled());
    engine::Destroy(field);
}

// A man on his way follows a spot whoever steers him, and the stick's request only on a person's tree: the computer's
// drops it. With no request he stays out of the move branch, and waits in it only in the pitcher's idle after his
// pitch.
TEST_F(DefenceTasksTest, AComputersTreeDropsTheSticksRequestAndAManWithoutARequestWaitsOnlyAfterHisPitch) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& shouldMove = TaskOf<ShouldMove>(tree);
    const engine::Vec3 spot = OnGround(shortstop.GetXZPosition()) + engine::Vec3(0.0f, 0.0f, -20.0f);
    tree.SetMovementToPosition(spot);
    RunUntil([&] { return shortstop.CanMove(); }, "a run");
    EXPECT_EQ(shouldMove.OnUpdate(), engine::TaskStatus::Success);

    ASSERT_TRUE(tree.GetAIVariable());
    tree.SetImpulse(3.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(shouldMove.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(tree.MovementType(), eMovementType::None);
    tree.SetAIVariable(false);
    tree.SetImpulse(3.0f, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(shouldMove.OnUpdate(), engine::TaskStatus::Success);
    tree.SetAIVariable(true);
    tree.ResetMovement();
    ASSERT_FALSE(shortstop.IsAnimPlaying(DefAnimHelper::PostPitchIdleTagHash));
    EXPECT_EQ(shouldMove.OnUpdate(), engine::TaskStatus::Failure);

    Fielder& pitcher = At(ke_Pitcher);
    RunUntil([&] { return pitcher.IsAnimPlaying(DefAnimHelper::PostPitchIdleTagHash); }, "the idle after the pitch");
    pitcher.FielderBT()->ResetMovement();
    EXPECT_EQ(TaskOf<ShouldMove>(*pitcher.FielderBT()).OnUpdate(), engine::TaskStatus::Running);
}

// Readiness to blend into a run is granted only at a standstill and taken away at any pace. With blending on, the
// computer's man blends only towards a spot at least five metres off.
TEST_F(DefenceTasksTest, ABlendIntoARunIsReadiedOnlyAtAStandstillAndTheComputerBlendsOnlyForASpotFiveMetresOff) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    engine::ReadContext context("blend to run");
    const auto asset = std::make_shared<engine::BehaviourTreeAsset>();
    asset->Read(engine::Json::Parse(R"({"root": {"type": "Sequence", "children": [
        {"type": "SetIsReadyToBlendToRun", "setValue": true}, {"type": "SetIsReadyToBlendToRun", "setValue": false},
        {"type": "ShouldBlendToRun"}]}})"),
                context);
    auto* blending = shortstop.GetNode().AddComponent<engine::BehaviourTree>();
    blending->SetAsset(asset);
    const std::vector<SetIsReadyToBlendToRun*> readies = blending->FindTasks<SetIsReadyToBlendToRun>();
    ASSERT_EQ(readies.size(), 2U);
    SetIsReadyToBlendToRun& grant = *readies[0];
    SetIsReadyToBlendToRun& withdraw = *readies[1];
    auto& shouldBlend = TaskOf<ShouldBlendToRun>(*blending);

    shortstop.isReadyToBlendToRun = false;
    tree.SetCurrentMoveSpeed(0.5f);
    EXPECT_EQ(grant.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_FALSE(shortstop.isReadyToBlendToRun) << "not while he moves";
    tree.SetCurrentMoveSpeed(0.0f);
    grant.OnUpdate();
    EXPECT_TRUE(shortstop.isReadyToBlendToRun);
    tree.SetCurrentMoveSpeed(0.5f);
    EXPECT_EQ(withdraw.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_FALSE(shortstop.isReadyToBlendToRun);

    const engine::Vec3 from = OnGround(shortstop.GetXZPosition());
    shortstop.isReadyToBlendToRun = true;
    tree.SetMovementToPosition(from + engine::Vec3(0.0f, 0.0f, 8.0f));
    EXPECT_EQ(shouldBlend.OnUpdate(), engine::TaskStatus::Failure) << "blending is off in the shipped tuning";
    engine::Reflected::Of(const_cast<FielderConstants&>(Tuning(Model()))).FindField("_blendToRunEnabled").Set(true);
    ASSERT_TRUE(shortstop.IsAIControlled());
    struct Case {
        float distance;
        bool isReady;
        engine::TaskStatus expected;
    };
    for (const Case& c : {
             Case{4.9f, true, engine::TaskStatus::Failure},
             Case{5.01f, true, engine::TaskStatus::Success},
             Case{8.0f, false, engine::TaskStatus::Failure},
         }) {
        SCOPED_TRACE(c.distance);
        shortstop.isReadyToBlendToRun = c.isReady;
        tree.SetMovementToPosition(from + engine::Vec3(c.distance, 0.0f, 0.0f));
        EXPECT_EQ(shouldBlend.OnUpdate(), c.expected);
    }
    shortstop.isReadyToBlendToRun = true;
    tree.ResetMovement();
    EXPECT_EQ(shouldBlend.OnUpdate(), engine::TaskStatus::Failure) << "nowhere to go";
    engine::Reflected::Of(const_cast<FielderConstants&>(Tuning(Model()))).FindField("_blendToRunEnabled").Set(false);
    shortstop.isReadyToBlendToRun = false;
    engine::DestroyNow(blending);
}

// The centre fielder is stood by the wall in a few ways. His feelers measure the wall only where their boxes reach it,
// the distance is taken from the feeler at the corner that the wall comes at him from, and a wall beside him alone
// never has him near the fence.
TEST_F(DefenceTasksTest, TheFeelersTellTheWallAheadOfAFielderButNotOneOnlyBesideHim) {
    Fielder& centre = At(ke_CenterField);
    // Well along one straight panel of the wall, clear of its corners.
    const engine::Vec3 out =
        engine::AngleAxis(-11.0f, engine::kUp) * engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f));
    const auto wall =
        engine::physics::Raycast(engine::Vec3(0.0f, 1.0f, 0.0f), out, 200.0f, engine::LayerBit(utils::Layers::Fence));
    ASSERT_TRUE(wall) << "a fence beyond left centre field";
    const engine::Vec3 normal = engine::Normalized(Flat(wall->normal));
    struct Case {
        const char* stance;
        float metresOff;
        /// The turn of his facing from straight at the wall, in degrees about the up axis.
        float turnDegrees;
        bool middle;
        bool anyTwo;
        bool anySide;
        /// The wall's distance along the feeler that the two-feeler rule reads, when it reads one.
        std::optional<float> twoFeelerDistance;
    };
    for (const Case& c : {
             Case{"square to it", 0.5f, 0.0f, true, true, false, 0.5f},
             Case{"with it at a front corner", 0.6f, 40.0f, true, true, true,
                  0.6f / std::cos(engine::kDegToRad * 5.0f)},
             Case{"alongside it", 1.0f, 90.0f, false, false, true, std::nullopt},
             Case{"well clear of it", 3.0f, 0.0f, false, false, false, std::nullopt},
         }) {
        SCOPED_TRACE(c.stance);
        centre.SetPosition(Flat(wall->point) + normal * c.metresOff);
        centre.FaceDirection_XZ(engine::AngleAxis(c.turnDegrees, engine::kUp) * -normal);
        RunSeconds(0.1f);
        EXPECT_EQ(centre.IsMiddleFeelerColliding(), c.middle);
        EXPECT_EQ(centre.IsAnyTwoFeelerColliding(), c.anyTwo);
        EXPECT_EQ(centre.IsAnySideFeelerColliding(), c.anySide);
        EXPECT_EQ(centre.IsNearTheFence(), c.anyTwo);
        if (c.twoFeelerDistance) {
            EXPECT_NEAR(centre.DistanceFromFenceWithTwoCollider(), *c.twoFeelerDistance, 0.05f);
            EXPECT_FLOAT_EQ(centre.DistanceFromFenceWithAnyCollider(), centre.DistanceFromFenceWithTwoCollider());
            EXPECT_GT(centre.PourcentSteeringForce(), 0.0f);
        } else {
            EXPECT_EQ(centre.DistanceFromFenceWithTwoCollider(), engine::kInfinity);
        }
        if (!c.middle) {
            EXPECT_EQ(centre.DistanceFromFenceWithMiddleFeeler(), engine::kInfinity);
        }
    }
}

// Only the wall counts as touching it: that stands him on the ground, stops his clip's own motion and holds his body
// still, while anything else he bumps leaves him as he was; leaving any contact has him off the wall again.
TEST_F(DefenceTasksTest, OnlyTheWallIsTouchedAndItStandsTheFielderOnTheGround) {
    Fielder& centre = At(ke_CenterField);
    const auto wall =
        engine::physics::Raycast(engine::Vec3(0.0f, 1.0f, 0.0f), engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f)),
                                 200.0f, engine::LayerBit(utils::Layers::Fence));
    const engine::Vec3 above = OnGround(centre.GetXZPosition()) + engine::Vec3(0.0f, 5.0f, 0.0f);
    const auto ground = engine::physics::Raycast(above, -engine::kUp, 10.0f);
    ASSERT_TRUE(wall);
    ASSERT_TRUE(ground);
    ASSERT_NE(ground->collider->GetNode().Layer(), utils::Layers::Fence);

    const engine::Vec3 raised = OnGround(centre.GetXZPosition()) + engine::Vec3(0.0f, 0.3f, 0.0f);
    centre.SetPosition(raised);
    centre.AnimatorBridge()->SetApplyRootMotion(true);
    centre.HandleOnCollisionEnter({.collider = ground->collider});
    EXPECT_FALSE(centre.IsColliding());
    EXPECT_EQ(centre.GetPosition(), raised);
    EXPECT_TRUE(centre.AnimatorBridge()->ApplyRootMotion());

    centre.HandleOnCollisionEnter({.collider = wall->collider});
    EXPECT_TRUE(centre.IsColliding());
    EXPECT_EQ(centre.GetPosition(), Flat(raised));
    EXPECT_FALSE(centre.AnimatorBridge()->ApplyRootMotion());
    centre.HandleOnCollisionStay({.collider = wall->collider});
    EXPECT_TRUE(centre.IsColliding());
    centre.HandleOnCollisionExit({.collider = ground->collider});
    EXPECT_FALSE(centre.IsColliding());
}

// The out is offered until the runner would be at the bag more than the safe margin ahead of the ball, and is close
// only while the margin lies strictly between the margins for a sure out and a sure safe.
TEST_F(DefenceTasksTest, AnOutIsOfferedUntilTheRunnerIsSafelyAheadAndIsCloseOnlyBetweenTheMargins) {
    using enum OutOpportunity::eOutType;
    Fielder& first = At(ke_FirstBase);
    const engine::Vec2 bag = Model().GetBasePosition(eBaseType::ke_FirstBase);
    first.SetPosition({bag.x, 0.0f, bag.y});
    RunFrames(1);
    ASSERT_TRUE(Model().FielderDispatcher()->IsBaseCovered(eBaseType::ke_FirstBase));
    Fielder& shortstop = At(ke_Shortstop);
    Baserunner& batter = *Model().CurrentBatter();
    const float closeSafe = Model().GetAiDifficultyValue(eDifficultyConstantType::eOutOpportunityThrowCloseSafeTime);
    const float closeOut = Model().GetAiDifficultyValue(eDifficultyConstantType::eOutOpportunityThrowCloseOutTime);
    ASSERT_LT(closeOut, closeSafe);

    OpportunityOnATimedRunner probe(batter, shortstop, 100.0f);
    probe.ComputeOutNow();
    const float throwTime = probe.TimeFielderThrowToBase();
    ASSERT_LT(throwTime + closeSafe, probe.TimeFielderRunToBase()) << "the shortstop throws rather than runs";
    ASSERT_GT(throwTime, probe.CatchAnimTime());

    struct Case {
        float ballAfterRunner;
        bool isOut;
        bool isClose;
    };
    const Case kCases[] = {
        {-10.0f, true, false},           {closeOut - 0.05f, true, false},   {closeOut + 0.05f, true, true},
        {closeSafe - 0.05f, true, true}, {closeSafe + 0.05f, false, false},
    };
    for (const Case& c : kCases) {
        OpportunityOnATimedRunner out(batter, shortstop, throwTime - c.ballAfterRunner);
        out.ComputeOutNow();
        EXPECT_EQ(out.OutType(), c.isOut ? ThrowToBase : None) << c.ballAfterRunner;
        EXPECT_EQ(out.OutcomeIsClose(), c.isClose) << c.ballAfterRunner;
        if (c.isOut) {
            EXPECT_FLOAT_EQ(out.OutTime(), throwTime);
            EXPECT_NEAR(out.OutLeadTime(), c.ballAfterRunner, 0.001f);
        } else {
            EXPECT_TRUE(std::isinf(out.OutTime()) && std::isinf(out.OutLeadTime()));
        }
    }
}

/// An out at first base whose timings the test gives, read through the opportunity's own getters.
class OpportunityOfGivenTimes : public OutOpportunity {
public:
    struct Times {
        float runner;
        float run;
        float thrown;
        float catchClip = 0.0f;
    };

    OpportunityOfGivenTimes(Baserunner& runner, game::Fielder& fielder, Times times)
        : OutOpportunity(runner, fielder, eBaseType::ke_FirstBase, eOutType::None), _times(times) {}

    float TimeFielderRunToBase() const override { return _times.run; }
    float TimeFielderThrowToBase() const override { return _times.thrown; }
    float CatchAnimTime() const override { return _times.catchClip; }

protected:
    float GetRunnerToBaseTime(engine::Vec2 /*runnerPosition*/) const override { return _times.runner; }

private:
    Times _times;
};

// The quicker of running and throwing makes the out, running on a tie. A catch clip slower than the throw offers no
// out however the margins lie, and a runner who is already on the bag never makes the play close.
TEST_F(DefenceTasksTest, TheQuickerWayMakesTheOutRunningOnATieAndASlowCatchClipOrARunnerOnTheBagRulesOutCloseness) {
    using enum OutOpportunity::eOutType;
    const float closeSafe = Model().GetAiDifficultyValue(eDifficultyConstantType::eOutOpportunityThrowCloseSafeTime);
    const float closeOut = Model().GetAiDifficultyValue(eDifficultyConstantType::eOutOpportunityThrowCloseOutTime);
    ASSERT_LT(closeOut, -0.05f);
    ASSERT_GT(closeSafe, 0.15f);
    using Times = OpportunityOfGivenTimes::Times;
    struct Case {
        std::string_view label;
        Times times;
        OutOpportunity::eOutType way;
        bool isClose;
    };
    const Case kCases[] = {
        {"a tie", {.runner = 5.0f, .run = 4.0f, .thrown = 4.0f}, RunToBase, false},
        {"a tie in the margin", {.runner = 4.0f, .run = 4.1f, .thrown = 4.1f}, RunToBase, true},
        {"the throw quicker", {.runner = 2.0f, .run = 6.0f, .thrown = 2.1f}, ThrowToBase, true},
        {"the run quicker", {.runner = 3.0f, .run = 1.0f, .thrown = 2.0f}, RunToBase, false},
        {"a catch clip slower than the throw",
         {.runner = 5.0f, .run = 9.0f, .thrown = 1.0f, .catchClip = 1.5f},
         None,
         false},
        {"a slow catch clip and a quick run",
         {.runner = 5.0f, .run = 1.0f, .thrown = 1.0f, .catchClip = 1.5f},
         None,
         false},
        {"both too late", {.runner = 1.0f, .run = 1.1f + closeSafe, .thrown = 1.05f + closeSafe}, None, false},
        {"the runner on the bag", {.runner = 0.0f, .run = 9.0f, .thrown = 0.1f}, ThrowToBase, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.label);
        OpportunityOfGivenTimes out(*Model().CurrentBatter(), At(ke_Shortstop), c.times);
        out.ComputeOutNow();
        EXPECT_EQ(out.OutType(), c.way);
        EXPECT_EQ(out.OutcomeIsClose(), c.isClose);
        if (c.way == None) {
            EXPECT_TRUE(std::isinf(out.OutTime()) && std::isinf(out.OutLeadTime()));
            continue;
        }
        const float expected = c.way == RunToBase ? c.times.run : c.times.thrown;
        EXPECT_FLOAT_EQ(out.OutTime(), expected);
        EXPECT_FLOAT_EQ(out.OutLeadTime(), expected - c.times.runner);
    }
}

/// An opportunity that only stands for its keys in a sort.
class OpportunityOfGivenKeys : public OutOpportunity {
public:
    OpportunityOfGivenKeys(Baserunner& runner, game::Fielder& fielder, float key, bool hasBase = true)
        : OutOpportunity(runner, fielder, eBaseType::ke_FirstBase, eOutType::ThrowToBase),
          _key(key),
          _hasBase(hasBase) {}

    float OutTime() const override { return _key; }
    float OutLeadTime() const override { return -_key; }
    const engine::Ref<Base>& TargetBase() const override { return _hasBase ? OutOpportunity::TargetBase() : kNoBase; }

private:
    static inline const engine::Ref<Base> kNoBase;
    float _key;
    bool _hasBase;
};

// Sorting by the out or by its margin puts a time that is not a number first and never after infinity, so that a list
// holding one still sorts; an opportunity without a base is level with every other by the runners' arrival.
TEST_F(DefenceTasksTest, OpportunitiesSortByTheirTimesWithNoNumberFirstAndWithoutABaseLevelByArrival) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float keys[] = {3.0f, nan, engine::kInfinity, -1.0f, nan, 0.5f};
    std::vector<std::unique_ptr<OpportunityOfGivenKeys>> owned;
    std::vector<const OutOpportunity*> outs;
    for (const float key : keys) {
        owned.push_back(std::make_unique<OpportunityOfGivenKeys>(*Model().CurrentBatter(), At(ke_Shortstop), key));
        outs.push_back(owned.back().get());
    }
    const auto keysOf = [&] {
        std::vector<std::string> listed;
        for (const OutOpportunity* out : outs) {
            listed.push_back(fmt::format("{}", out->OutTime()));
        }
        return listed;
    };
    const auto byOut = [](const OutOpportunity* a, const OutOpportunity* b) {
        return OutOpportunity::CompareRunnerLead(*a, *b);
    };
    std::ranges::sort(outs, byOut);
    EXPECT_EQ(keysOf(), (std::vector<std::string>{"nan", "nan", "-1", "0.5", "3", "inf"}));
    // The margin of each is the negative of its out time, so it sorts the other way round, the numberless first still.
    const auto byMargin = [](const OutOpportunity* a, const OutOpportunity* b) {
        return OutOpportunity::CompareOutLead(*a, *b);
    };
    std::ranges::sort(outs, byMargin);
    EXPECT_EQ(keysOf(), (std::vector<std::string>{"nan", "nan", "inf", "3", "0.5", "-1"}));

    const OpportunityOfGivenKeys atFirst(*Model().CurrentBatter(), At(ke_Shortstop), 1.0f);
    const OpportunityOfGivenKeys nowhere(*Model().CurrentBatter(), At(ke_Shortstop), 1.0f, false);
    EXPECT_FALSE(OutOpportunity::CompareRunnerArrivalTime(atFirst, nowhere));
    EXPECT_FALSE(OutOpportunity::CompareRunnerArrivalTime(nowhere, atFirst));
    EXPECT_FALSE(OutOpportunity::CompareRunnerArrivalTime(atFirst, atFirst));
}

// A bag is covered by the nearest man who holds no other bag and has no other to go to, the first listed on a tie; the
// pitcher and the catcher are free for it only once the ball is in play. A bag that somebody has is not given again,
// and a forced cover takes it off anybody else.
TEST_F(DefenceTasksTest, AnOpenBagGoesToTheNearestFreeManAndTheBatteryIsFreeOnlyOnceTheBallIsInPlay) {
    using enum eBaseType;
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    const auto has = [](const FielderDispatcher::Fielders& list, const Fielder& fielder) {
        return std::ranges::find(list, &fielder) != list.end();
    };
    Fielder& second = At(eDefensePosition::ke_SecondBase);
    Fielder& shortstop = At(eDefensePosition::ke_Shortstop);
    Fielder& third = At(eDefensePosition::ke_ThirdBase);
    ASSERT_FALSE(Model().WasBallHit() || Model().WasPitchCaught() || Model().DuringPickOffPlay());
    for (Fielder* fielder : Model().FielderDispatcher()->GetAvailableFieldersForCover(ke_SecondBase, nullptr)) {
        EXPECT_FALSE(fielder->IsPitcher() || fielder->IsCatcher()) << fielder->ToString();
    }
    Model().SetWasPitchCaught(true);
    EXPECT_TRUE(has(dispatcher.GetAvailableFieldersForCover(ke_SecondBase, nullptr), At(eDefensePosition::ke_Catcher)));
    EXPECT_FALSE(has(dispatcher.GetAvailableFieldersForCover(ke_SecondBase, &At(eDefensePosition::ke_Catcher)),
                     At(eDefensePosition::ke_Catcher)));
    third.AssignedBase = ke_ThirdBase;
    EXPECT_FALSE(has(dispatcher.GetAvailableFieldersForCover(ke_SecondBase, nullptr), third));
    EXPECT_TRUE(has(dispatcher.GetAvailableFieldersForCover(ke_ThirdBase, nullptr), third));
    third.AssignedBase = ke_None;

    const engine::Vec2 bag = Model().GetBasePosition(ke_SecondBase);
    for (Fielder* fielder : {&second, &shortstop}) {
        fielder->SetPosition({bag.x + 4.0f, 0.0f, bag.y + 4.0f});
        fielder->AssignedBase = ke_None;
    }
    EXPECT_EQ(dispatcher.CoverBase({&shortstop, &second}, ke_SecondBase), &shortstop);
    EXPECT_EQ(shortstop.AssignedBase, ke_SecondBase);
    EXPECT_EQ(shortstop.FielderBT()->GetRole(), eRole::Cover);
    EXPECT_EQ(dispatcher.CoverBase({&second}, ke_SecondBase), nullptr) << "the bag is his already";
    EXPECT_EQ(second.AssignedBase, ke_None);

    EXPECT_EQ(dispatcher.ForceCoverBase({&second}, ke_SecondBase), &second);
    EXPECT_EQ(second.AssignedBase, ke_SecondBase);
    EXPECT_EQ(shortstop.AssignedBase, ke_None);
    EXPECT_EQ(dispatcher.ForceCoverBase({}, ke_SecondBase), nullptr);
}

// The scene may say which positions the wedges of each base hold.
TEST_F(DefenceTasksTest, TheManagerOfTheDefenceReadsThePositionsOfEachBasesWedges) {
    AIManager& manager = *AIManager::Instance();
    engine::ReadContext context("test");
    EXPECT_NO_THROW(engine::detail::ReadRecord(
        typeid(manager), engine::detail::WholeObject(manager),
        engine::Json::Parse(R"({"_firstBaseWedgePositions": ["ke_FirstBase", "ke_SecondBase"],
            "_secondBaseWedgePositions": ["ke_SecondBase", "ke_Shortstop"], "_thirdBaseWedgePositions": ["ke_ThirdBase"],
            "_homeBaseWedgePositions": ["ke_Catcher", "ke_Pitcher"]})"),
        context));
}

// A signature controller of the defence has no clip table of its own: it plays the right-handed defence's.
TEST_F(DefenceTasksTest, ASignatureControllerOfTheDefencePlaysTheRightHandedDefencesClips) {
    const AIManager& manager = *AIManager::Instance();
    const AnimationData* rightHanded =
        manager.GetDataForController(eDefensiveAnimationControllers::PlayerController_Defense_RH);
    ASSERT_NE(rightHanded, nullptr);
    EXPECT_EQ(manager.GetDataForController(std::string_view("SigDefense_1034")), rightHanded);
    EXPECT_EQ(manager.GetDataForController(std::string_view("SigOffense_1034")), nullptr);
    EXPECT_EQ(manager.GetDataForController(std::string_view("PlayerController_Defense_LH")), rightHanded);
}

// Sent to a spot, a fielder speeds up to the pace he is given and stops as he reaches it. Slowed down, he brakes along
// the way he was going, and told not to brake, the computer's man stops dead instead.
TEST_F(DefenceTasksTest, AFielderSentToASpotStopsOnItBrakesAlongHisWayAndStopsDeadWithoutBraking) {
    Fielder& fielder = At(ke_CenterField);
    MovementManager& movement = fielder.MovementManager();
    const FielderConstants& tuning = Tuning(Model());
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kSpeed = 7.0f;
    const engine::Vec2 start = fielder.GetXZPosition();
    const engine::Vec2 heading = engine::Normalized(-start);
    const engine::Vec2 spot = start + heading * 10.0f;

    movement.Stop();
    movement.SetMoveSpeed(kSpeed);
    movement.SetMoveDirection(OnGround(heading));
    movement.SetTarget(spot);
    float fastest = 0.0f;
    int frames = 0;
    for (; frames == 0 || (frames < 600 && movement.ActualMoveSpeed() > 0.0f); ++frames) {
        const float before = movement.ActualMoveSpeed();
        movement.UpdateForwardMovement(tuning, kFrame);
        if (movement.ActualMoveSpeed() > 0.0f) {
            ASSERT_GE(movement.ActualMoveSpeed(), before) << frames;
        }
        fastest = std::max(fastest, movement.ActualMoveSpeed());
    }
    EXPECT_FLOAT_EQ(fastest, kSpeed);
    EXPECT_LT(frames, 600);
    EXPECT_LE(engine::Distance(fielder.GetXZPosition(), spot), 0.3f + kSpeed * kFrame);

    // At full speed and told to slow to a walk with no way given, he goes on braking the way he went.
    movement.SetTarget(std::nullopt);
    movement.UpdateActualValues(OnGround(heading), kSpeed);
    movement.SetMoveSpeed(2.0f);
    movement.SetMoveDirection(engine::kZero);
    const engine::Vec2 from = fielder.GetXZPosition();
    movement.UpdateForwardMovement(tuning, kFrame);
    const float braked = kSpeed - tuning.FielderRunDeceleration() * kFrame;
    EXPECT_NEAR(movement.ActualMoveSpeed(), braked, 1e-4f);
    EXPECT_NEAR(engine::Dot(fielder.GetXZPosition() - from, heading), braked * kFrame, 1e-3f);

    // Told not to brake, the computer's man stops dead.
    movement.UpdateActualValues(OnGround(heading), kSpeed);
    movement.SetDisableDecel(true);
    movement.SetMoveSpeed(0.0f);
    ASSERT_TRUE(fielder.FielderController()->AiMode());
    movement.UpdateForwardMovement(tuning, kFrame);
    EXPECT_EQ(movement.ActualMoveSpeed(), 0.0f);
    movement.SetDisableDecel(false);
}

// A side that the computer plays has no driver but the computer's, whatever it is told.
TEST_F(DefenceTasksTest, TheComputersSideHasNoDriverButTheComputers) {
    FielderController& control = *At(ke_Shortstop).FielderController();
    ASSERT_TRUE(control.UserIsAI());
    Model().OnSetAutomaticFielding.Raise(false);
    EXPECT_TRUE(control.AiMode());
    EXPECT_TRUE(At(ke_Shortstop).IsAIControlled());
}

// A hurt fielder whose substitution is waiting is announced once, a fifth of a second after he was put in the slot,
// and nobody else is announced for him.
TEST_F(DefenceTasksTest, AWaitingSubstitutionIsAnnouncedOnceAFifthOfASecondOnByTheManItIsFor) {
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& second = At(ke_SecondBase);
    std::vector<int> announcedAt;
    int frame = 0;
    Model().OnAiSubReadyToListen.Add(this, [&] { announcedAt.push_back(frame); });
    PendingInjury& slot = AISubstitionController::Slot();
    slot.CurrentFielder = &shortstop;
    constexpr float kFrame = 1.0f / 60.0f;
    for (frame = 1; frame <= 30; ++frame) {
        second.FielderController()->ActiveController().Execute(kFrame);
        shortstop.FielderController()->ActiveController().Execute(kFrame);
    }
    ASSERT_EQ(announcedAt.size(), 1U);
    EXPECT_GE(announcedAt.front(), 12);
    EXPECT_LE(announcedAt.front(), 13);
    slot.CurrentFielder = nullptr;
}

// A man with the ball looks at the bag of the out he is making, or else at the lead runner; without it he keeps looking
// where he looked. The task never holds up its branch.
TEST_F(DefenceTasksTest, AManWithTheBallLooksAtTheBagOfHisOutOrElseAtTheLeadRunner) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    auto& look = TaskOf<UpdateLookAtTargetAction>(tree);
    Base& first = *Model().GetBase(eBaseType::ke_FirstBase);
    shortstop.LookAtTarget = &first;
    EXPECT_EQ(look.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(shortstop.LookAtTarget.Get(), &first);

    Ball()->SetOwner(&shortstop);
    ASSERT_TRUE(shortstop.HasBall());
    Runner& batter = *Model().CurrentBatter();
    Base& second = *Model().GetBase(eBaseType::ke_SecondBase);
    tree.SetOutOpportunity(std::make_shared<OutOpportunity>(batter, shortstop, eBaseType::ke_SecondBase,
                                                            OutOpportunity::eOutType::ThrowToBase));
    EXPECT_EQ(look.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(shortstop.LookAtTarget.Get(), &second);
    tree.SetOutOpportunity(nullptr);
    look.OnUpdate();
    ASSERT_NE(LeadRunner(Model()), nullptr);
    EXPECT_EQ(shortstop.LookAtTarget.Get(), LeadRunner(Model()));
    Ball()->SetOwner(nullptr);
    shortstop.LookAtTarget = nullptr;
}

// Three drives to centre field: one that clears the fence on the fly, one that strikes the wall on the fly and one that
// bounces first and runs on to the wall. What a catch there becomes depends on the path, the wall and the option.
class WallCatches : public DefenceTasksTest {
protected:
    std::shared_ptr<const VozazeziTrajectory> DriveToCentre(float speed, float elevation) {
        const float up = elevation * engine::kDegToRad;
        const float round = 45.0f * engine::kDegToRad;
        Ball()->SetWasHit(true);
        Ball()->Hit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                    engine::kZero, eHitType::LineDrive, HitQuality::Good);
        return Ball()->Trajectory();
    }

    static std::shared_ptr<CatchTypeRange> Option(eCatchRunSpeed speed, eCatchType type, eCatchHeight height,
                                                  int segment = 0, float time = 0.0f) {
        auto option = std::make_shared<CatchTypeRange>();
        option->Speed = speed;
        option->CatchType = type;
        option->CatchHeight = height;
        option->TrajectoryIndex = segment;
        option->MinDetail.Time = time;
        return option;
    }
};

TEST_F(WallCatches, ACatchAtTheWallIsClassedByThePathTheWallAndTheOption) {
    using enum eCatchRunSpeed;
    using Kind = std::optional<std::tuple<eCatchRunSpeed, eCatchHeight, eCatchType, int>>;
    const auto clears = DriveToCentre(48.0f, 25.0f);
    const auto strikes = DriveToCentre(46.0f, 20.0f);
    const auto bounds = DriveToCentre(40.0f, 12.0f);
    ASSERT_TRUE(clears->TerminateOutside());
    ASSERT_EQ(clears->GetSubTrajectoryIndex(clears->FirstFenceTime()), 0);
    ASSERT_FALSE(strikes->TerminateOutside());
    ASSERT_EQ(strikes->GetSubTrajectoryIndex(strikes->FirstFenceTime()), 0);
    ASSERT_FALSE(bounds->TerminateOutside());
    ASSERT_GT(bounds->GetSubTrajectoryIndex(bounds->FirstFenceTime()), 0);

    const auto running = Option(Run, eCatchType::General, eCatchHeight::Low);
    const auto standing = Option(Stand, eCatchType::General, eCatchHeight::Low);
    const auto leaping = Option(Jog, eCatchType::Jumping, eCatchHeight::Jump);
    const auto reachingHigh = Option(Jog, eCatchType::Jumping, eCatchHeight::High);
    const auto diving = Option(Run, eCatchType::Diving, eCatchHeight::Low);
    struct Case {
        const char* name;
        const VozazeziTrajectory* path;
        bool isHighWall;
        const CatchTypeRange* option;
        Kind kind;
    };
    const Kind none = std::nullopt;
    for (const Case& check : {
             Case{"over a low wall, running", clears.get(), false, running.get(),
                  std::tuple{Run, eCatchHeight::Medium, eCatchType::General, 3}},
             Case{"over a low wall, standing", clears.get(), false, standing.get(),
                  std::tuple{Stand, eCatchHeight::Medium, eCatchType::General, 0}},
             Case{"over a high wall, running", clears.get(), true, running.get(),
                  std::tuple{Run, eCatchHeight::Jump, eCatchType::Jumping, 1}},
             Case{"over a high wall, standing", clears.get(), true, standing.get(), none},
             Case{"off a high wall after a bounce, running", bounds.get(), true, leaping.get(),
                  std::tuple{Run, eCatchHeight::Medium, eCatchType::General, 4}},
             Case{"off a high wall after a bounce, standing", bounds.get(), true, standing.get(), none},
             Case{"off a low wall after a bounce", bounds.get(), false, running.get(), none},
             Case{"against a low wall", strikes.get(), false, running.get(), none},
             Case{"against a high wall, standing", strikes.get(), true, standing.get(), none},
             Case{"against a high wall, running low", strikes.get(), true, running.get(),
                  std::tuple{Run, eCatchHeight::Medium, eCatchType::General, 2}},
             Case{"against a high wall, reaching high", strikes.get(), true, reachingHigh.get(),
                  std::tuple{Run, eCatchHeight::High, eCatchType::Jumping, 2}},
             Case{"against a high wall, leaping", strikes.get(), true, leaping.get(),
                  std::tuple{Run, eCatchHeight::Jump, eCatchType::Jumping, 1}},
             Case{"against a high wall, diving low", strikes.get(), true, diving.get(), none},
         }) {
        const auto kind = CatchSolver::ValidateWallCatch(*check.option, *check.path, check.isHighWall);
        const Kind found =
            kind ? Kind(std::tuple{kind->runningSpeed, kind->height, kind->catchType, kind->wallDistance}) : none;
        EXPECT_EQ(found, check.kind) << check.name;
    }

    // A wall is high only when its height to the tenth of a metre stands above the limit.
    const FielderConstants tuning;
    ASSERT_EQ(tuning.WallCatches().LowWallMaxHeight, 1.1f);
    EXPECT_TRUE(CatchSolver::IsHighWall(tuning, 1.16f));
    EXPECT_FALSE(CatchSolver::IsHighWall(tuning, 1.14f));
}

TEST_F(WallCatches, AnOptionBecomesALeapAtTheWallOnlyWithinReachAndOnlyAheadOfTheFirstLaterSegment) {
    Fielder& centre = At(ke_CenterField);
    const auto leapAhead = [](float fenceTime, int segment = 0) {
        return Option(eCatchRunSpeed::Run, eCatchType::General, eCatchHeight::Medium, segment, fenceTime - 1.0f);
    };

    // A drive that comes down far beyond the fence: the man is put inside the wall, the ball is out of his reach, and
    // the rewrite ends there.
    const auto deep = DriveToCentre(48.0f, 25.0f);
    ASSERT_TRUE(deep->TerminateOutside());
    const FenceEvent& fence = *deep->FirstFenceEvent();
    auto first = leapAhead(deep->FirstFenceTime());
    auto next = leapAhead(deep->FirstFenceTime());
    CatchList options{first, next};
    CatchSolver::ModifyForWallCatches(centre, options);
    EXPECT_EQ(options, (CatchList{first, next}));
    EXPECT_FALSE(first->IsWallCatch);
    EXPECT_EQ(first->MinDetail.FielderPosition,
              Ground(deep->GetPosition(fence.Time) + fence.Normal * CatchSolver::kCapsuleRadius));
    EXPECT_EQ(next->MinDetail.FielderPosition, engine::Vec2(0.0f));

    // A drive that only just clears it comes down within reach of a leap.
    std::shared_ptr<const VozazeziTrajectory> justOver;
    for (float speed = 40.0f; speed <= 48.0f && !justOver; speed += 1.0f) {
        for (float elevation = 14.0f; elevation <= 30.0f; elevation += 0.25f) {
            const auto path = DriveToCentre(speed, elevation);
            if (path->TerminateOutside()) {
                CatchList trial{leapAhead(path->FirstFenceTime())};
                CatchSolver::ModifyForWallCatches(centre, trial);
                justOver = trial.front()->IsWallCatch ? path : nullptr;
                break;
            }
        }
    }
    ASSERT_NE(justOver, nullptr) << "no drive that just clears the fence comes down within a leap's reach";
    const float fenceTime = justOver->FirstFenceTime();
    first = leapAhead(fenceTime);
    const auto afterBounce = leapAhead(fenceTime, 1);
    next = leapAhead(fenceTime);
    options = {first, afterBounce, next};
    CatchSolver::ModifyForWallCatches(centre, options);
    ASSERT_EQ(options.size(), 3U);
    const CatchTypeRange& leap = *options[0];
    EXPECT_NE(options[0], first);
    EXPECT_TRUE(leap.IsWallCatch);
    EXPECT_EQ(leap.WallDistance, 1);
    EXPECT_EQ(leap.WallCatchSide, 1);
    EXPECT_EQ(leap.CatchType, eCatchType::Jumping);
    EXPECT_EQ(leap.CatchHeight, eCatchHeight::Jump);
    EXPECT_NEAR(leap.MaxDetail.Time - leap.MinTime(), 15.0f * SimulationManager::Instance()->DeltaTimeAverage(), 1e-4f);
    EXPECT_EQ(options[1], afterBounce);
    EXPECT_EQ(options[2], next);
    EXPECT_FALSE(next->IsWallCatch);
    EXPECT_EQ(next->MinDetail.FielderPosition, engine::Vec2(0.0f));
}

// A ball that stays in the park ends a fielder's list with chases to where it comes to rest, the fastest first; one
// that leaves it ends the list with a feint at a run and one at a jog, half a metre on the field's side of where the
// ball lies at the later of its leaving and the start of its last stretch.
TEST_F(WallCatches, AListEndsWithChasesToTheRestingBallOrWithARunAndAJogFeintForOneThatLeaves) {
    Fielder& centre = At(ke_CenterField);
    const auto tail = [](const CatchList& list, std::size_t count) {
        return count <= list.size() ? CatchList(list.end() - static_cast<std::ptrdiff_t>(count), list.end())
                                    : CatchList{};
    };

    const auto deep = DriveToCentre(48.0f, 25.0f);
    ASSERT_TRUE(deep->TerminateOutside());
    const CatchList gone = CatchSolver::GetCatchesList(centre, *deep, 0, false, true);
    const CatchList feints = tail(gone, 2);
    ASSERT_EQ(feints.size(), 2U);
    const engine::Vec2 out =
        Ground(deep->GetPosition(std::max(deep->FirstFenceTime(), deep->SubTrajectory().back().StartTime())));
    for (std::size_t index = 0; index < feints.size(); ++index) {
        const CatchTypeRange& feint = *feints[index];
        EXPECT_EQ(feint.CatchType, eCatchType::Fake);
        EXPECT_EQ(feint.Speed, index == 0 ? eCatchRunSpeed::Run : eCatchRunSpeed::Jog);
        EXPECT_NEAR(engine::Distance(feint.MinDetail.FielderPosition, out), 0.5f, 0.01f);
        EXPECT_LT(engine::Length(feint.MinDetail.FielderPosition), engine::Length(out)) << "toward the field";
        EXPECT_TRUE(std::isinf(feint.MaxTime()));
    }
    EXPECT_TRUE(
        std::ranges::none_of(gone, [](const auto& option) { return option->CatchType == eCatchType::Chasing; }));

    const auto bounds = DriveToCentre(30.0f, 8.0f);
    ASSERT_FALSE(bounds->TerminateOutside());
    const CatchList stays = CatchSolver::GetCatchesList(centre, *bounds, 0, false, true);
    std::vector<eCatchRunSpeed> chases;
    for (const auto& option : stays) {
        EXPECT_NE(option->CatchType, eCatchType::Fake);
        if (option->CatchType == eCatchType::Chasing) {
            chases.push_back(option->Speed);
            EXPECT_TRUE(std::isinf(option->MaxTime()));
            EXPECT_GE(option->MinTime(), bounds->SubTrajectory().back().StartTime());
        }
    }
    ASSERT_FALSE(chases.empty());
    EXPECT_EQ(chases.back(), eCatchRunSpeed::Stand);
    EXPECT_TRUE(std::ranges::is_sorted(chases, std::greater{})) << "the fastest chase first";
    EXPECT_EQ(stays.back()->CatchType, eCatchType::Chasing);
}

// A fielder keeps a tenth of a metre a second of his top speed in hand: one who tops out just past a jog is offered
// nothing at a run, not even the run to the resting ball, and still his jogs.
TEST_F(WallCatches, AFielderWhoTopsOutJustPastAJogIsOfferedNoRunningCatchOrChase) {
    Fielder& centre = At(ke_CenterField);
    const auto bounds = DriveToCentre(30.0f, 8.0f);
    ASSERT_FALSE(bounds->TerminateOutside());
    const auto speedsOf = [&] {
        std::set<eCatchRunSpeed> speeds;
        for (const auto& option : CatchSolver::GetCatchesList(centre, *bounds, 0, false, true)) {
            speeds.insert(option->Speed);
        }
        return speeds;
    };
    ASSERT_TRUE(speedsOf().contains(eCatchRunSpeed::Run)) << "a fielder at full speed runs for it";

    const float topSpeed = centre.MaxMovingSpeed();
    centre.SetMaxMovingSpeed(Model().AnimationConstants()->RunSpeedJogMax() + 0.05f);
    const std::set<eCatchRunSpeed> speeds = speedsOf();
    centre.SetMaxMovingSpeed(topSpeed);
    EXPECT_FALSE(speeds.contains(eCatchRunSpeed::Run));
    EXPECT_TRUE(speeds.contains(eCatchRunSpeed::Jog));
}

// The earliest option of a list is the first of those that share its time; an empty list has none and lies nowhere.
TEST_F(WallCatches, TheEarliestOptionOfAListIsTheFirstOfThoseThatShareItsTime) {
    const auto at = [](float time, engine::Vec3 ball) {
        auto option = Option(eCatchRunSpeed::Run, eCatchType::General, eCatchHeight::Medium);
        option->MinDetail.SwitchHandTime = time;
        option->MinDetail.BallPosition = ball;
        return option;
    };
    const auto late = at(2.0f, {10.0f, 1.0f, 0.0f});
    const auto first = at(1.0f, {0.0f, 3.0f, 5.0f});
    const auto second = at(1.0f, {3.0f, 2.0f, 0.0f});
    const CatchList list{late, first, second};

    EXPECT_EQ(CatchSolver::GetBestTimeInList(list), first);
    EXPECT_EQ(CatchSolver::GetBestTimeInList({late}), late);
    EXPECT_EQ(CatchSolver::GetBestTimeInList({}), nullptr);
    // On the ground: the height of the ball does not count.
    EXPECT_FLOAT_EQ(CatchSolver::GetClosestCatchSqrDistanceInList({1.0f, 0.0f}, list), 4.0f);
    EXPECT_TRUE(std::isinf(CatchSolver::GetClosestCatchSqrDistanceInList({1.0f, 0.0f}, {})));
}

// Asked for the first good chance only, a fielder who can take the ball on the fly looks no further down its path,
// even where a plain catch on a later hop would come soon after; asked for all of them he weighs those hops too.
TEST_F(WallCatches, AFielderWhoCanTakeTheBallOnTheFlyLooksNoFurtherWhenOnlyTheFirstChanceIsWanted) {
    Fielder& shortstop = At(ke_Shortstop);
    const engine::Vec2 way = engine::Normalized(shortstop.GetXZPosition());
    const auto isPlain = [](const CatchTypeRange& option) {
        return !option.IntentionalMiss && option.CatchType != eCatchType::Diving &&
               option.CatchType != eCatchType::Chasing && option.CatchType != eCatchType::Fake;
    };
    int tellingLiners = 0;
    for (const float speed : {24.0f, 30.0f}) {
        for (float elevation = 2.0f; elevation <= 14.0f; elevation += 1.0f) {
            const float up = elevation * engine::kDegToRad;
            Ball()->SetWasHit(true);
            Ball()->Hit(speed * engine::Vec3(std::cos(up) * way.x, std::sin(up), std::cos(up) * way.y), engine::kZero,
                        eHitType::LineDrive, HitQuality::Good);
            const VozazeziTrajectory& path = *Ball()->Trajectory();
            const CatchList every = CatchSolver::GetCatchesList(shortstop, path, 0, false, true);
            const auto onTheFly = std::ranges::find(every, 0, &CatchTypeRange::TrajectoryIndex);
            if (onTheFly == every.end()) {
                continue;
            }
            const bool isLaterPlain = std::ranges::any_of(
                every, [&](const auto& option) { return option->TrajectoryIndex > 0 && isPlain(*option); });
            tellingLiners += static_cast<int>(isPlain(**onTheFly) && isLaterPlain);
            for (const auto& option : CatchSolver::GetCatchesList(shortstop, path, 0, true, true)) {
                EXPECT_TRUE(option->TrajectoryIndex == 0 || option->CatchType == eCatchType::Chasing)
                    << speed << " m/s, " << elevation << " degrees up: an option on hop " << option->TrajectoryIndex;
            }
        }
    }
    EXPECT_GT(tellingLiners, 0) << "no liner at him offers a plain catch both on the fly and on a hop";
}

// Once the ball has left the park only the wall catches and the feints are still to be made after it has gone.
TEST_F(WallCatches, OnlyWallCatchesAndFeintsOutliveABallThatLeavesThePark) {
    const auto deep = DriveToCentre(48.0f, 25.0f);
    ASSERT_TRUE(deep->TerminateOutside());
    const float fenceTime = deep->FirstFenceTime();
    const auto wallCatch = Option(eCatchRunSpeed::Run, eCatchType::Jumping, eCatchHeight::Jump, 0, fenceTime + 0.2f);
    wallCatch->IsWallCatch = true;
    const auto feint = Option(eCatchRunSpeed::Run, eCatchType::Fake, eCatchHeight::Medium, 0, fenceTime + 1.0f);
    const auto early = Option(eCatchRunSpeed::Run, eCatchType::General, eCatchHeight::Medium, 0, fenceTime - 0.5f);
    const auto late = Option(eCatchRunSpeed::Run, eCatchType::General, eCatchHeight::Medium, 0, fenceTime + 0.5f);
    const auto afterBounce =
        Option(eCatchRunSpeed::Run, eCatchType::General, eCatchHeight::Ground, 1, fenceTime + 2.0f);
    CatchList options{wallCatch, afterBounce, feint, early, late};
    CatchSolver::RemoveCatchesBeyondTheWall(*deep, options);
    EXPECT_EQ(options, (CatchList{wallCatch, feint, early}));

    // A ball that stays in the park loses no option to the wall.
    const auto bounds = DriveToCentre(40.0f, 12.0f);
    options = {afterBounce, late};
    CatchSolver::RemoveCatchesBeyondTheWall(*bounds, options);
    EXPECT_EQ(options.size(), 2U);
}
/// A catch on a segment of the ball's path, as safe as `risk`, with the ball in the throwing hand at `inHand`.
std::shared_ptr<CatchTypeRange> CatchOn(const Fielder& fielder, int segment, float risk, float inHand,
                                        eCatchType type = eCatchType::General, engine::Vec2 offset = {0.0f, 0.0f}) {
    auto option = CatchHere(fielder, type, PlayTime() + 2.0f);
    option->TrajectoryIndex = segment;
    CatchDetails first = option->MinDetail;
    first.Risk = risk;
    first.SwitchHandTime = inHand;
    first.FielderPosition += offset;
    CatchDetails last = option->MaxDetail;
    last.Risk = risk;
    option->OverrideMinDetail(first);
    option->OverrideMaxDetail(last);
    return option;
}

// The safest catch on the fly wins wherever its fielder stands in the list, and a safer one after the bounce does not
// count. With none on the fly, the fielder whose feint is nearest goes; with no feint either, the soonest ball in the
// hand, the earlier fielder on a tie; with no catches at all, nobody.
TEST_F(DefenceTasksTest, TheBestCatcherIsTheSafestOnTheFlyElseTheNearestFeintElseTheSoonestInHand) {
    Ball()->SetWasHit(true);
    Ball()->Hit({8.0f, 20.0f, 30.0f}, engine::kZero, eHitType::FlyBall, HitQuality::Good);
    Fielder& shortstop = At(ke_Shortstop);
    Fielder& second = At(ke_SecondBase);
    Fielder& centre = At(ke_CenterField);
    Fielder& left = At(ke_LeftField);
    Fielder& third = At(ke_ThirdBase);
    const std::vector<Fielder*> fielders{&shortstop, &left, &second, &centre, &third};
    const auto give =
        [&](std::vector<std::shared_ptr<CatchTypeRange>> s, std::vector<std::shared_ptr<CatchTypeRange>> l,
            std::vector<std::shared_ptr<CatchTypeRange>> b, std::vector<std::shared_ptr<CatchTypeRange>> c,
            std::vector<std::shared_ptr<CatchTypeRange>> t) {
            shortstop.SetCatches(std::move(s));
            left.SetCatches(std::move(l));
            second.SetCatches(std::move(b));
            centre.SetCatches(std::move(c));
            third.SetCatches(std::move(t));
        };
    const float now = PlayTime();

    give({CatchOn(shortstop, 0, 3000.0f, now + 3.0f)}, {CatchOn(left, 1, 9000.0f, now + 1.0f)},
         {CatchOn(second, 0, 3500.0f, now + 2.0f)}, {CatchOn(centre, 0, 4200.0f, now + 4.0f)}, {});
    EXPECT_EQ(CatchSolver::FindBestCatcherFromPosition(fielders), &centre);

    // After the bounce only: the shortstop's feint is three metres off, the third baseman's one.
    give({CatchOn(shortstop, 1, 5000.0f, now + 1.0f, eCatchType::Fake, {3.0f, 0.0f})},
         {CatchOn(left, 1, 9000.0f, now + 0.5f)}, {},
         {CatchOn(centre, 1, 4200.0f, now + 0.5f, eCatchType::Fake, {0.0f, 3.0f})},
         {CatchOn(third, 1, 1000.0f, now + 2.0f, eCatchType::Fake, {1.0f, 0.0f})});
    EXPECT_EQ(CatchSolver::FindBestCatcherFromPosition(fielders), &third);

    // No feints: the soonest in hand over each fielder's whole list, the earlier on a tie.
    give({CatchOn(shortstop, 1, 5000.0f, now + 4.0f), CatchOn(shortstop, 1, 5000.0f, now + 2.5f)},
         {CatchOn(left, 1, 9000.0f, now + 3.0f)}, {CatchOn(second, 1, 1000.0f, now + 2.5f)}, {}, {});
    EXPECT_EQ(CatchSolver::FindBestCatcherFromPosition(fielders), &shortstop);
    EXPECT_EQ(CatchSolver::FindBestCatcherFromTime({&second, &shortstop}), &second);

    give({}, {}, {}, {}, {});
    EXPECT_EQ(CatchSolver::FindBestCatcherFromPosition(fielders), nullptr);
    EXPECT_EQ(CatchSolver::FindBestCatcherFromTime(fielders), nullptr);
}

// A point in two overlapping wedges calls the fielders of both, those of the first wedge first and each once; a point
// in no wedge calls nobody.
TEST_F(DefenceTasksTest, APointInTwoWedgesCallsTheFieldersOfBothOnceEach) {
    WedgeEditorContext& wedges = *Model().WedgeEditorContext();
    const WedgeEditorContext shipped = wedges;
    engine::ReadContext context("test");
    engine::detail::ReadRecord(typeid(wedges), engine::detail::WholeObject(wedges), engine::Json::Parse(R"({
        "_wedges": [
            {"_leftEdge": [-0.766, -0.6428], "_rightEdge": [0.2, -0.98],
             "_positions": ["ke_LeftField", "ke_Shortstop", "ke_CenterField"]},
            {"_leftEdge": [-0.2, -0.98], "_rightEdge": [0.766, -0.6428],
             "_positions": ["ke_CenterField", "ke_SecondBase", "ke_RightField"]}]})"),
                               context);
    wedges.OnLoaded();
    const AIManager& manager = *AIManager::Instance();
    // Straight away to centre, to right centre, and back behind the plate, each in the field's own ground plane.
    const auto toward = [](engine::Vec2 editor) {
        return 40.0f * engine::Normalized(Wedge::ConvertEditorToField(editor));
    };
    const auto positions = [&](engine::Vec2 point) {
        std::vector<eDefensePosition> called;
        for (const Fielder* fielder : manager.GetFieldersForWedgeWithPoint(point)) {
            called.push_back(fielder->DefensivePosition());
        }
        return called;
    };
    EXPECT_EQ(positions(toward({0.0f, -1.0f})),
              (std::vector{ke_LeftField, ke_Shortstop, ke_CenterField, ke_SecondBase, ke_RightField}));
    EXPECT_EQ(positions(toward({0.6f, -0.8f})), (std::vector{ke_CenterField, ke_SecondBase, ke_RightField}));
    EXPECT_TRUE(positions(toward({0.0f, 1.0f})).empty());
    wedges = shipped;
}
// A ball is placed in a wedge where it first lands when that is beyond the bounce circle, where it stops when it never
// leaves the circle, and otherwise where it rolls out of the circle.
TEST_F(DefenceTasksTest, ABallIsPlacedInAWedgeByItsLandingItsStopOrWhereItLeavesTheBounceCircle) {
    const AIManager& manager = *AIManager::Instance();
    const float radius = Model().WedgeEditorContext()->FirstBounceDistance();
    const auto hit = [&](engine::Vec3 velocity, eHitType type) -> const VozazeziTrajectory& {
        Ball()->SetWasHit(true);
        Ball()->Hit(velocity, engine::kZero, type, HitQuality::Good);
        return *Ball()->Trajectory();
    };

    const VozazeziTrajectory& fly = hit({8.0f, 20.0f, 30.0f}, eHitType::FlyBall);
    const engine::Vec2 landing = Ground(fly.SubTrajectory().front().EndPosition());
    ASSERT_GT(engine::Length(landing), radius);
    EXPECT_EQ(manager.GetTrajPosForWedge(fly), landing);

    const VozazeziTrajectory& dribbler = hit({1.0f, -1.0f, 1.5f}, eHitType::SlowGroundBall);
    const engine::Vec2 stop = Ground(dribbler.GetEndPosition());
    ASSERT_LT(engine::Length(stop), radius);
    ASSERT_EQ(dribbler.FenceEventCount(), 0);
    EXPECT_EQ(manager.GetTrajPosForWedge(dribbler), stop);

    const VozazeziTrajectory& grounder = hit({10.0f, -6.0f, 10.0f}, eHitType::FastGroundBall);
    const engine::Vec2 bounce = Ground(grounder.SubTrajectory().front().EndPosition());
    const engine::Vec2 end = Ground(grounder.GetEndPosition());
    ASSERT_LT(engine::Length(bounce), radius);
    ASSERT_GT(engine::Length(end), radius);
    const engine::Vec2 out = manager.GetTrajPosForWedge(grounder);
    EXPECT_NEAR(engine::Length(out), radius, 1e-2f);
    // On the ground line from the bounce to the stop, between the two.
    const engine::Vec2 along = end - bounce;
    const float share = engine::Dot(out - bounce, along) / engine::SqrLength(along);
    EXPECT_GT(share, 0.0f);
    EXPECT_LT(share, 1.0f);
    EXPECT_NEAR(engine::Length(bounce + along * share - out), 0.0f, 1e-2f);
}
// Told not to brake, only the computer's man stops dead: the man the person steers still brakes at his usual rate.
TEST_F(PersonsDefenceTasksTest, ToldNotToBrakeThePersonsManStillBrakesWhereTheComputersStopsDead) {
    Fielder& shortstop = At(ke_Shortstop);
    MovementManager& movement = shortstop.MovementManager();
    const FielderConstants& tuning = Tuning(Model());
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kSpeed = 7.0f;
    const engine::Vec3 heading = OnGround(engine::Normalized(-shortstop.GetXZPosition()));
    const auto slowFromFullSpeed = [&] {
        movement.SetTarget(std::nullopt);
        movement.UpdateActualValues(heading, kSpeed);
        movement.SetMoveSpeed(0.0f);
        movement.UpdateForwardMovement(tuning, kFrame);
        return movement.ActualMoveSpeed();
    };
    movement.SetDisableDecel(true);
    Model().OnSetAssistedFielding.Raise(false);
    Model().OnSetAutomaticFielding.Raise(false);
    ASSERT_FALSE(shortstop.FielderController()->AiMode());
    EXPECT_NEAR(slowFromFullSpeed(), kSpeed - tuning.FielderRunDeceleration() * kFrame, 1e-4f);

    Model().OnSetAutomaticFielding.Raise(true);
    ASSERT_TRUE(shortstop.FielderController()->AiMode());
    EXPECT_EQ(slowFromFullSpeed(), 0.0f);
    movement.SetDisableDecel(false);
    movement.Stop();
}
// Set to be drawn, each wedge shows its two edges running out from the plate; otherwise nothing is drawn.
TEST_F(DefenceTasksTest, WedgesSetToBeDrawnShowTheirTwoEdgesFromThePlate) {
    WedgeEditorContext& wedges = *Model().WedgeEditorContext();
    const WedgeEditorContext shipped = wedges;
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    lines.visible = true;
    engine::Camera& camera = *engine::CreateNode("Camera")->AddComponent<engine::Camera>();
    camera.GetNode().SetPosition({0.0f, 30.0f, -30.0f});
    const auto drawnQuads = [&] {
        lines.Age(1000.0f);
        AIManager::Instance()->OnUpdate();
        engine::BatchList batches;
        lines.AddBatches(camera, batches);
        std::size_t corners = 0;
        for (const engine::Batch& batch : batches) {
            corners += batch.vertices.size();
        }
        return corners / 4;
    };
    EXPECT_EQ(drawnQuads(), 0U);

    engine::ReadContext context("test");
    engine::detail::ReadRecord(typeid(wedges), engine::detail::WholeObject(wedges),
                               engine::Json::Parse(R"({"_debugFieldWedges": true})"), context);
    ASSERT_TRUE(wedges.DebugFieldWedges());
    ASSERT_EQ(wedges.Wedges().size(), shipped.Wedges().size());
    EXPECT_EQ(drawnQuads(), 2 * shipped.Wedges().size());
    wedges = shipped;
    EXPECT_EQ(drawnQuads(), 0U);
}
// Without wedges of angles every fielder given stays a candidate. Four quarter turns that follow each other around
// the plate give each of four fly balls, a quarter turn apart, to a different quarter's fielder.
TEST_F(DefenceTasksTest, WedgesOfAnglesFollowEachOtherRoundThePlate) {
    std::vector<CatchFielderSelector::CatchWedge>& catchWedges = AIManager::Instance()->CatchWedges();
    const auto candidates = [&](engine::Vec2 direction, const std::vector<Fielder*>& fielders) {
        Ball()->SetWasHit(true);
        Ball()->Hit(engine::Vec3(30.0f * direction.x, 20.0f, 30.0f * direction.y), engine::kZero, eHitType::FlyBall,
                    HitQuality::Good);
        return CatchFielderSelector::GetFielderListForCatches(Model(), fielders,
                                                              Ball()->Trajectory()->SubTrajectory().front(), 2.5f);
    };
    const std::vector<Fielder*> given{&At(ke_Shortstop), &At(ke_LeftField)};
    ASSERT_TRUE(catchWedges.empty());
    EXPECT_EQ(candidates({1.0f, 0.0f}, given), given);

    const std::vector quarters{ke_Catcher, ke_LeftField, ke_CenterField, ke_RightField};
    for (const eDefensePosition position : quarters) {
        catchWedges.push_back({90.0f, {position}});
    }
    std::set<eDefensePosition> called;
    for (const engine::Vec2& direction :
         {engine::Vec2(1.0f, 0.0f), engine::Vec2(0.0f, 1.0f), engine::Vec2(-1.0f, 0.0f), engine::Vec2(0.0f, -1.0f)}) {
        const std::vector<Fielder*> chosen = candidates(direction, given);
        ASSERT_EQ(chosen.size(), 1U) << direction.x << ' ' << direction.y;
        called.insert(chosen.front()->DefensivePosition());
    }
    catchWedges.clear();
    EXPECT_EQ(called, std::set<eDefensePosition>(quarters.begin(), quarters.end()));
}
// The get-up, kneeling and turn states tell the fielder whose animator plays them: up from a dive he is ready to throw
// and upright again, up from his knees ready to throw, and a man kneeling with a run to make but no throw stops no
// longer.
TEST_F(DefenceTasksTest, TheGetUpKneelAndTurnStatesTellTheirFielderWhereHeStands) {
    Fielder& shortstop = At(ke_Shortstop);
    FielderBT& tree = *shortstop.FielderBT();
    engine::Animator& animator = *shortstop.AnimatorBridge()->Animator();
    const engine::AnimatorStateInfo state;

    GetUp getUp;
    shortstop.DivingState = Fielder::DivingType::DivingDown;
    getUp.OnStateEnter(animator, state, 0);
    EXPECT_EQ(shortstop.DivingState, Fielder::DivingType::GettingUp);
    tree.SetIsThrowTransitionReady(false);
    getUp.OnStateExit(animator, state, 0);
    EXPECT_TRUE(tree.IsThrowTransitionReady());
    EXPECT_EQ(shortstop.DivingState, Fielder::DivingType::Upright);

    tree.SetIsThrowTransitionReady(false);
    GetUpKnees().OnStateExit(animator, state, 0);
    EXPECT_TRUE(tree.IsThrowTransitionReady());

    tree.SetNextTurn(false);
    TurnExitAnimation().OnStateExit(animator, state, 0);
    EXPECT_TRUE(tree.GetNextTurn());

    struct Case {
        bool isMoving;
        bool hasThrow;
        bool stillStopping;
    };
    for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.isMoving ? "moving" : "still", c.hasThrow ? "with a throw" : "no throw"));
        tree.ResetMovement();
        if (c.isMoving) {
            tree.SetMovementToPosition(OnGround(shortstop.GetXZPosition()) + engine::Vec3(0.0f, 0.0f, -10.0f));
        }
        tree.SetThrowData(c.hasThrow ? std::make_shared<ThrowData>() : nullptr);
        shortstop.SetAnimatorBool(DefAnimHelper::StoppingHash, true);
        CanGetUpFromKnees().OnStateEnter(animator, state, 0);
        EXPECT_EQ(shortstop.AnimatorBridge()->GetBool(DefAnimHelper::StoppingHash), c.stillStopping);
    }
}

// A man who has nothing to do gives up any wish to make a play on the runners, and stands idle only once it is gone.
TEST_F(DefenceTasksTest, AManWhoWouldMakeAPlayOnTheRunnersIsNotIdleAndGivesTheWishUp) {
    Fielder& shortstop = At(ke_Shortstop);
    engine::ReadContext context("idle");
    const auto asset = std::make_shared<engine::BehaviourTreeAsset>();
    asset->Read(engine::Json::Parse(R"({"root": {"type": "ShouldIdle"}})"), context);
    auto* idling = shortstop.GetNode().AddComponent<engine::BehaviourTree>();
    idling->SetAsset(asset);
    auto& shouldIdle = TaskOf<ShouldIdle>(*idling);
    ASSERT_EQ(shouldIdle.OnUpdate(), engine::TaskStatus::Success) << "at ease after the pitch";

    shortstop.SetShouldMakePlayOnRunners(true);
    EXPECT_EQ(shouldIdle.OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_FALSE(shortstop.ShouldMakePlayOnRunners());
    EXPECT_EQ(shouldIdle.OnUpdate(), engine::TaskStatus::Success);
}

// A man turns on the spot only for a ball farther round than he can follow with his head: a quarter turn to a ball
// round on his right, a half turn to one nearly behind him on his left, mirrored for a left-hander. The turn ends as
// soon as he has a catch to make, and he is left facing the ball.
TEST_F(DefenceTasksTest, AManTurnsOnTheSpotByAQuarterOrAHalfToABallBeyondHisGazeAndStopsForACatch) {
    Fielder& shortstop = At(ke_Shortstop);
    engine::ReadContext context("turn");
    const auto asset = std::make_shared<engine::BehaviourTreeAsset>();
    asset->Read(engine::Json::Parse(R"({"root": {"type": "TurnAnimAction"}})"), context);
    auto* turning = shortstop.GetNode().AddComponent<engine::BehaviourTree>();
    turning->SetAsset(asset);
    auto& turn = TaskOf<TurnAnimAction>(*turning);
    const engine::Vec3 toBall = Flat(Ball()->GetPosition() - shortstop.GetPosition());
    const int hand = shortstop.RightHanded() ? 1 : -1;
    ASSERT_GT(shortstop.GetMaxLookAtAngle(), 20.0f);
    ASSERT_LT(shortstop.GetMaxLookAtAngle(), 100.0f);

    struct Case {
        float degreesRound;
        engine::TaskStatus status;
        int amount;
    };
    for (const Case& c : {Case{20.0f, engine::TaskStatus::Failure, 0}, Case{100.0f, engine::TaskStatus::Running, 90},
                          Case{-150.0f, engine::TaskStatus::Running, -180}}) {
        SCOPED_TRACE(c.degreesRound);
        // Facing away from the ball by the case's angle puts it that far round on the side the angle names.
        shortstop.SetRotation(engine::LookRotation(toBall) * engine::AngleAxis(-c.degreesRound, engine::kUp));
        ASSERT_NEAR(engine::SignedAngle(Flat(shortstop.GetTransform_Forward()), toBall, engine::kUp), c.degreesRound,
                    0.5f);
        shortstop.AnimatorBridge()->SetInt(DefAnimHelper::iTurnAngle, 0);
        EXPECT_EQ(turn.OnUpdate(), c.status);
        EXPECT_EQ(shortstop.AnimatorBridge()->GetInt(DefAnimHelper::iTurnAngle), c.amount * hand);
    }

    RunUntil([&] { return shortstop.IsAnimPlaying(DefAnimHelper::TankTurnHash); }, "the turn");
    EXPECT_EQ(turn.OnUpdate(), engine::TaskStatus::Running) << "nothing to catch yet";
    shortstop.SetCatches({CatchHere(shortstop, eCatchType::General, PlayTime() + 2.0f)});
    EXPECT_EQ(turn.OnUpdate(), engine::TaskStatus::Success);
    EXPECT_LT(
        engine::Angle(Flat(shortstop.GetTransform_Forward()), Flat(Ball()->GetPosition() - shortstop.GetPosition())),
        1.0f);
    EXPECT_FALSE(shortstop.AnimatorBridge()->GetBool(DefAnimHelper::IsTankTurn));
    shortstop.ResetCatches();
}

}  // namespace

}  // namespace game
