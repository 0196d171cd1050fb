#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/scene/kelm_events.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_constants.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_data.h"
#include "game/debug/batting_practice_debug.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/base.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/outs/find_out_opportunities.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/outs/tag_tasks.h"
#include "game/fielding/outs/timing_cache.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/runner_action.h"
#include "game/running/actions/veer_around_base.h"
#include "game/running/actions/veer_curve.h"
#include "game/running/change_direction_curve.h"
#include "game/running/controllers/ai_runner_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/states/runner_state_approach_base.h"
#include "game/running/states/runner_state_lead_off.h"
#include "game/running/states/runner_state_return_to_bench.h"
#include "game/running/states/runner_state_run.h"
#include "game/running/states/standing_states.h"
#include "game/running/types/base_rounding_context.h"
#include "game/running/types/base_types.h"
#include "game/running/types/run_down_context.h"
#include "game/running/types/running_constants.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using enum eBaseType;

/// The computer against itself with a man on first, set through the developers' batting practice page, whom the
/// tests question and tag between pitches. The batter never swings.
class RunnerTiming : public ScenarioTest, public engine::Trackable {
protected:
    RunnerTiming() : _match(*this, {.innings = 9}) {
        BallGameModel& model = Model();
        model.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        model.OnOut.Add(this, [this](Runner*, eOutType type, int) { _outs.push_back(type); });
        model.OnSafeCall.Add(this, [this](Runner*, eBaseType base) { _safeCalls.push_back(base); });
        _match.Start();
        model.SetBatterNoSwing(true);
        model.SetAlwaysThrowStrikes(true);
        AwaitNextPlay();
        engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
        BattingPracticeDebug::Instance()->Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
        BattingPracticeDebug::ChangeRunner(ke_FirstBase);
        AwaitNewManOnFirst();
        GameSetup::Current().SetBattingPractice(false);
        RunFrames(5);
    }

    ~RunnerTiming() override {
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    BallGameModel& Model() const { return _match.Model(); }
    Runner& OnFirst() const { return *Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase); }
    const Base& BaseAt(eBaseType base) const { return *Model().GetBase(base); }
    float SecondsTo(const Runner& runner, eBaseType base) const {
        return engine::Distance(runner.GetXZPosition(), Ground(BaseAt(base).RunnerPosition())) /
               runner.BaserunningSpeed();
    }
    template <class Figure>
    void PlaceOnGround(Figure& figure, engine::Vec2 at) const {
        figure.SetPosition({at.x, 0.0f, at.y});
    }

    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    }

    /// How far from the centre of first base he stands.
    float LeadOf(const Runner& runner) const {
        return engine::Distance(runner.GetXZPosition(), Ground(BaseAt(ke_FirstBase).GetCenterOfBase()));
    }

    /// Runs until a man stands on first for his first pitch there, and notes how far from the bag he stood in the
    /// frame in which he took his place.
    void AwaitNewManOnFirst() {
        RunUntil(
            [&] {
                const Runner* runner = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
                const bool isLeadingOff = runner != nullptr && dynamic_cast<const RunnerStateLeadOff*>(
                                                                   runner->StateMachine().GetCurrentState()) != nullptr;
                if (isLeadingOff) {
                    _leadOnArrival = LeadOf(*runner);
                }
                return isLeadingOff;
            },
            "a new man on first", 120 * probe::kFramesPerSecond);
    }

    float _leadOnArrival = -1.0f;
    std::vector<eOutType> _outs;
    std::vector<eBaseType> _safeCalls;

private:
    probe::BareMatch _match;
    probe::MatchRecord _record{_match.Model()};
    int _playsStarted = 0;
};

// The search for outs asks the same questions many times in a frame: an answer is kept, however the runner has changed
// since, until four newer questions about runners push it out. Only a run to first, going on, ends without a slide.
TEST_F(RunnerTiming, ARunnersTimeToABaseIsKeptUntilFourNewerOnesPushItOutAndOnlyARunToFirstHasNoSlide) {
    Runner& runner = OnFirst();
    Base& second = *Model().GetBase(ke_SecondBase);
    TimingCache& cache = AIManager::Instance()->TimingCache();
    cache.Reset();
    const engine::Vec2 from = runner.GetXZPosition();

    runner.SetTargetBaseLocation(eThrowLocation::ke_SecondBase);
    const float sliding = cache.GetRunnerToBaseTime(runner, from, second);
    runner.SetTargetBaseLocation(eThrowLocation::ke_FirstBase);
    EXPECT_FLOAT_EQ(cache.GetRunnerToBaseTime(runner, from, second), sliding);

    for (int step = 1; step <= 4; ++step) {
        cache.GetRunnerToBaseTime(runner, from + engine::Vec2(0.0f, 0.1f * static_cast<float>(step)), second);
    }
    const float running = cache.GetRunnerToBaseTime(runner, from, second);
    const RunningConstants& constants = *Model().RunningConstants();
    EXPECT_NEAR(running,
                (engine::Distance(from, Ground(second.RunnerPosition())) - constants.TouchBaseActualDistance()) /
                    runner.BaserunningSpeed(),
                1e-4f);
    EXPECT_NE(running, sliding);

    // Going back to first he slides in, as he does to any other base.
    runner.SetRunningMode(Baserunner::eRunningMode::ReturningToPreviousBase);
    EXPECT_FLOAT_EQ(TimingCache::UpdateRunnerToBaseTime(Model(), runner, second.RunnerPosition(), from), sliding);
}

// The runners stand from the lead man back to the batter: each asks the man ahead and the man behind through them, and
// a man who scores leaves the active ones at once.
TEST_F(RunnerTiming, TheRunnersStandFromTheLeadManToTheBatterAndAManWhoScoresLeavesTheActiveOnesAtOnce) {
    RunnerCollection& runners = *Model().RunnerCollection();
    Runner* onFirst = &OnFirst();
    Runner* batter = Model().CurrentBatter();
    ASSERT_NE(batter, nullptr);
    EXPECT_EQ(runners.ActiveRunners().List(), (std::vector<Runner*>{onFirst, batter}));
    EXPECT_EQ(runners.ActiveRunnersReverse().List(), (std::vector<Runner*>{batter, onFirst}));
    EXPECT_EQ(runners.ActiveRunnersWithoutBatter().List(), std::vector<Runner*>{onFirst});
    EXPECT_EQ(runners.GetNextActiveRunner(batter), onFirst);
    EXPECT_EQ(runners.GetNextActiveRunner(onFirst), nullptr);
    EXPECT_EQ(runners.GetPreviousActiveRunner(onFirst), batter);
    EXPECT_EQ(runners.GetPreviousActiveRunner(batter), nullptr);

    onFirst->SetActiveState(Runner::eActiveState::BattedIn);
    EXPECT_EQ(runners.ActiveRunners().List(), std::vector<Runner*>{batter});
    EXPECT_EQ(runners.BattedInRunnersWithoutBatter().List(), std::vector<Runner*>{onFirst});
    EXPECT_EQ(runners.GetNextActiveRunner(batter), nullptr);
}

// Sent two bases he rounds second on his way to third; the extra base is his only once he is on that last leg.
TEST_F(RunnerTiming, AManSentTwoBasesTakesAThirdOnlyWhenAskedOnHisLastLeg) {
    Runner& runner = OnFirst();
    runner.RunDouble();
    const auto veer = std::dynamic_pointer_cast<VeerAroundBase>(runner.CurrentAction());
    ASSERT_NE(veer, nullptr);
    EXPECT_EQ(veer->FinalBaseTargetType(), ke_ThirdBase);
    EXPECT_EQ(runner.TargetBaseType(), ke_SecondBase);
    veer->IncrementBaseTargets();
    EXPECT_EQ(veer->FinalBaseTargetType(), ke_ThirdBase) << "still bound for second";

    RunUntil([&] { return runner.CurrentBaseType() == ke_SecondBase; }, "second base rounded",
             10 * probe::kFramesPerSecond);
    ASSERT_EQ(runner.CurrentAction(), veer) << "he runs on without stopping";
    EXPECT_EQ(runner.TargetBaseType(), ke_ThirdBase);
    veer->IncrementBaseTargets();
    EXPECT_EQ(veer->FinalBaseTargetType(), ke_HomePlate);
    EXPECT_EQ(runner.VeerTargetBase()->BaseType(), ke_HomePlate);
}

// A leg swings out beside the base it leads to: the whole swing from afar, and from within the smoothing distance
// only that distance over the smoothing factor, so that a man sent on from close by barely leaves the line. A leg that
// follows a rounded base always takes its full swing.
TEST_F(RunnerTiming, ALegSwingsOutFullyFromAfarAndOnlyAShareOfItsDistanceFromCloseBy) {
    const BaseRoundingContext& shape = *Model().BaseRoundingContext();
    const float swing = shape.FollowingBaseCurveCtrlMag();
    const float far = shape.SmoothingDistance() + 1.0f;
    const float near = 0.5f * shape.SmoothingDistance();
    const float shrunk = near / shape.SmoothingFactor();
    const auto centre = [&](eBaseType base) { return Ground(BaseAt(base).GetCenterOfBase()); };
    const engine::Vec2 first = centre(ke_FirstBase);
    const engine::Vec2 second = centre(ke_SecondBase);
    const engine::Vec2 third = centre(ke_ThirdBase);
    const struct {
        eBaseType base;
        bool firstLeg;
        float distance;
        engine::Vec2 control;
    } cases[] = {
        {ke_FirstBase, true, far, {first.x - shape.FirstBaseCurveCtrlDist(), -shape.FirstBaseCurveCtrlMag()}},
        {ke_FirstBase, true, near, {first.x - shape.FirstBaseCurveCtrlDist(), -shrunk}},
        {ke_SecondBase, true, far, {second.x + swing, second.y - shape.SecondBaseCurveCtrlDist()}},
        {ke_SecondBase, true, near, {second.x + shrunk, second.y - shape.SecondBaseCurveCtrlDist()}},
        {ke_SecondBase, false, near, {second.x + swing, second.y * 0.5f}},
        {ke_ThirdBase, true, far, {shape.ThirdBaseCurveCtrlDist(), third.y + swing}},
        {ke_ThirdBase, true, near, {shape.ThirdBaseCurveCtrlDist(), third.y + shrunk}},
        {ke_ThirdBase, false, near, {third.x * 0.5f, third.y + swing}},
        {ke_HomePlate, false, far, {-swing, third.y * 0.5f}},
        {ke_HomePlate, false, near, {-shrunk, third.y * 0.5f}},
    };
    for (const auto& each : cases) {
        const Base& base = BaseAt(each.base);
        const VeerCurve leg(each.firstLeg, Ground(base.RunnerPosition()) - engine::Vec2(each.distance, 0.0f), base,
                            7.0f, 0.0f, shape);
        const engine::Vec2 control = leg.GetVeerCtrlPt(base, each.distance, shape);
        EXPECT_NEAR(engine::Distance(control, each.control), 0.0f, 1e-4f)
            << engine::EnumName(each.base) << (each.firstLeg ? " first leg " : " later leg ") << each.distance;
    }
}

// A leg ends on the base's spot when its time is up, having swung into foul ground on the way to first; sampled later
// it goes on along the parabola, beyond the base.
TEST_F(RunnerTiming, ALegToFirstSwingsIntoFoulGroundEndsOnTheBagAndRunsOnPastIt) {
    const BaseRoundingContext& shape = *Model().BaseRoundingContext();
    const Base& first = BaseAt(ke_FirstBase);
    const engine::Vec2 bag = Ground(first.RunnerPosition());
    const float speed = 7.0f;
    const float start = 2.0f;
    const VeerCurve leg(true, {0.0f, 0.0f}, first, speed, start, shape);

    EXPECT_NEAR(engine::Distance(leg.GetPosition(start), {0.0f, 0.0f}), 0.0f, 1e-3f);
    EXPECT_LT(leg.GetPosition(0.5f * (start + leg.EndTime())).y, 0.0f) << "no swing into foul ground";
    EXPECT_NEAR(engine::Distance(leg.GetPosition(leg.EndTime()), bag), 0.0f, 1e-3f);
    // Timed by its length: longer than the straight line, run at his speed.
    EXPECT_GT(leg.EndTime() - start, engine::Length(bag) / speed);
    const engine::Vec2 after = leg.GetPosition(leg.EndTime() + 0.5f);
    EXPECT_GT(after.x, bag.x);
    EXPECT_GT(engine::Distance(after, bag), 1.0f);
}

// While he turns round, where he will be follows the turn's drift from where he began it, along the line from the
// base he now heads for, and only as long as the turn lasts; otherwise he is foreseen straight on at his speed.
TEST_F(RunnerTiming, WhileHeTurnsRoundHisFuturePositionFollowsTheTurnsDriftAndOtherwiseGoesStraightOn) {
    Runner& runner = OnFirst();
    ChangeDirectionCurve* turn = runner.GetComponent<ChangeDirectionCurve>();
    ASSERT_NE(turn, nullptr);
    const engine::Reflected fields = engine::Reflected::Of(*turn);
    const auto drift = fields.FindField("_changeDirDisplacementCurve").Get<engine::Curve>();
    const auto most = fields.FindField("_maxDisplacementUnits").Get<float>();
    runner.SetTargetBase(&BaseAt(ke_SecondBase));
    const engine::Vec2 at = runner.GetXZPosition();
    const auto straightOn = [&](float time) {
        return at + runner.GetRunningDirection() * runner.BaserunningSpeed() * time;
    };
    const float time = 0.5f * drift.EndTime();
    ASSERT_GT(std::abs(drift.Evaluate(time)), 0.01f);
    EXPECT_NEAR(engine::Distance(runner.GetFuturePosition(time), straightOn(time)), 0.0f, 1e-4f);

    runner.StatusFlags().SetFlag(Runner::eStatusFlags::ChangingDirection);
    runner.SetChangeDirectionStartPos({0.0f, 0.0f});
    const engine::Vec2 away = engine::Normalized(at - Ground(BaseAt(ke_SecondBase).GetCenterOfBase()));
    EXPECT_NEAR(engine::Distance(runner.GetFuturePosition(time), at + away * drift.Evaluate(time) * most), 0.0f, 1e-4f);
    EXPECT_EQ(runner.ChangeDirectionStartPos(), at) << "the turn starts where he stands";
    const float pastTheTurn = drift.EndTime() + 0.05f;
    EXPECT_NEAR(engine::Distance(runner.GetFuturePosition(pastTheTurn), straightOn(pastTheTurn)), 0.0f, 1e-4f);

    runner.StatusFlags().ClearFlag(Runner::eStatusFlags::ChangingDirection);
    runner.SetTargetBase(nullptr);
}

// A man turned back and forth in a run-down tires: once he has turned as often as the tuning allows, each further run
// takes a share of his speed, down to its floor.
TEST_F(RunnerTiming, PastHisTurnsInARunDownEachRunSlowsHimByAShareOfHisSpeedDownToAFloor) {
    Runner& runner = OnFirst();
    const RunDownContext& runDown = *Model().RunDownContext();
    ASSERT_GT(runDown.SpeedPenaltyPerTurn(), 0.0f);
    const float fresh = runner.BaserunningSpeed();
    runner.SetChangeDirectionCounter(runDown.TurnsBeforeSpeedLoss() - 1);
    runner.RunToNextBase();
    EXPECT_FLOAT_EQ(runner.BaserunningSpeed(), fresh) << "not yet tired";

    runner.SetChangeDirectionCounter(runDown.TurnsBeforeSpeedLoss());
    float penalty = 0.0f;
    for (int run = 0; run < 20; ++run) {
        runner.RunToNextBase();
        penalty = std::min(penalty + runDown.SpeedPenaltyPerTurn(), runDown.SpeedLossMaximum());
        ASSERT_NEAR(runner.BaserunningSpeed(), (1.0f - penalty) * fresh, 1e-4f) << run;
    }
    EXPECT_NEAR(runner.BaserunningSpeed(), (1.0f - runDown.SpeedLossMaximum()) * fresh, 1e-4f);

    // The end of any run-down gives a man caught in one his speed back; one who is in none stays tired.
    Model().DispatchRunDownEnded(Model().CurrentBatter());
    EXPECT_NEAR(runner.BaserunningSpeed(), (1.0f - runDown.SpeedLossMaximum()) * fresh, 1e-4f);
    runner.runDownCoverInfo.emplace(ke_FirstBase, ke_SecondBase);
    Model().DispatchRunDownEnded(Model().CurrentBatter());
    EXPECT_FALSE(runner.IsInRunDown());
    EXPECT_FLOAT_EQ(runner.BaserunningSpeed(), fresh);
}

// Called back from his lead on a pick-off elsewhere he steps back on foot; on a throw over to his own base he dives
// back hands first and may be tagged. Once he has a halfway spot he runs back instead.
TEST_F(RunnerTiming, CalledBackFromHisLeadHeStepsBackOrDivesOnAThrowToHisBagAndRunsBackFromHalfway) {
    Runner& runner = OnFirst();
    ASSERT_TRUE(runner.IsLeadingOff());
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    Model().SetPickOff(true);
    const auto isApproaching = [&] {
        return runner.CurrentAction() && runner.CurrentAction()->ActionType() == eActionType::ApproachBase;
    };

    pitcher.SetThrowLocation(eThrowLocation::ke_SecondBase);
    runner.ReturnToCurrentBase();
    EXPECT_TRUE(isApproaching());
    EXPECT_EQ(runner.TargetBaseType(), ke_FirstBase);
    EXPECT_FALSE(runner.IsSliding());
    EXPECT_FALSE(runner.TaggableForPickoff());

    pitcher.SetThrowLocation(eThrowLocation::ke_FirstBase);
    runner.ReturnToCurrentBase();
    EXPECT_TRUE(isApproaching());
    EXPECT_EQ(runner.TargetBase(), nullptr);
    EXPECT_TRUE(runner.IsSliding());
    EXPECT_TRUE(runner.TaggableForPickoff());

    runner.SetHalfwayRunTarget(runner.GetXZPosition() + engine::Vec2(1.0f, 1.0f));
    runner.ReturnToCurrentBase();
    EXPECT_EQ(runner.RunningMode(), Baserunner::eRunningMode::ReturningToPreviousBase);
    EXPECT_TRUE(runner.StatusFlags().GetFlag(Baserunner::eStatusFlags::ReturningToPreviousBase));
    EXPECT_NE(std::dynamic_pointer_cast<GoToHalfwayTarget>(runner.CurrentAction()), nullptr);
    EXPECT_FALSE(runner.HasHalfwayRunTarget()) << "the spot is used once";
}

// Coming in to a bag he listens for the clip's touch of it, and only for as long as he comes in.
TEST_F(RunnerTiming, SentOnToSecondHeListensForTheTouchOfTheBagOnlyWhileHeComesIn) {
    Runner& runner = OnFirst();
    const AnimationEventDispatcher::Listeners& touches = runner.AnimationEventDispatcher()->OnTouchBaseAnimEvent;
    const int before = touches.Count();
    const auto isComingIn = [&] {
        return dynamic_cast<const RunnerStateApproachBase*>(runner.StateMachine().GetCurrentState()) != nullptr;
    };

    runner.RunToNextBase();
    RunUntil(isComingIn, "him to come in to second", 10 * probe::kFramesPerSecond);
    EXPECT_EQ(touches.Count(), before + 1);
    RunUntil([&] { return !isComingIn(); }, "him to stand on second", 10 * probe::kFramesPerSecond);
    EXPECT_EQ(touches.Count(), before);
}

// Coming in to a bag he tells the animator how urgently, to which bag and whether he goes back to it, and only at the
// highest urgency does he slide. Sent on from first to third, he comes in to each bag with the hurry the case sets.
TEST_F(RunnerTiming, HeComesInToEachBagWithTheHurryGivenAndSlidesOnlyInTheGreatestHurry) {
    Runner& runner = OnFirst();
    const engine::BoundField forced = engine::Reflected::Of(runner).FindField("_forceApproachType");
    ASSERT_TRUE(forced);
    const AnimatorBridge& animator = *runner.AnimatorBridge();
    const auto isComingIn = [&] {
        return dynamic_cast<const RunnerStateApproachBase*>(runner.StateMachine().GetCurrentState()) != nullptr;
    };
    const struct {
        eApproachType approach;
        eApproachUrgency urgency;
        int base;
        bool slides;
    } cases[] = {{eApproachType::Slide, eApproachUrgency::High, 2, true},
                 {eApproachType::StretchStep, eApproachUrgency::Medium, 3, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::EnumName(each.approach));
        forced.Set(each.approach);
        runner.RunToNextBase();
        RunUntil(isComingIn, "him to come in to the next bag", 20 * probe::kFramesPerSecond);
        EXPECT_EQ(animator.GetInt(OffAnimHelper::BaseUrgencyHash), engine::ToInt(each.urgency));
        EXPECT_EQ(animator.GetInt(OffAnimHelper::BaseIntHash), each.base);
        EXPECT_FALSE(animator.GetBool(OffAnimHelper::ReturnToBaseHash));
        EXPECT_EQ(runner.IsSliding(), each.slides);
        RunUntil([&] { return !isComingIn(); }, "him to stand on the bag", 20 * probe::kFramesPerSecond);
        EXPECT_FALSE(runner.IsSliding());
    }
    forced.Set(eApproachType::None);
}

// His bat is shown or hidden on a reset only once he has been marked for it, as the batter who drops his bat is.
TEST_F(RunnerTiming, HisBatIsShownOrHiddenOnlyWhenHeIsMarkedForIt) {
    Runner& runner = OnFirst();
    ASSERT_TRUE(runner.VozazeziBat());
    const bool wasMarked = runner.EnableVozazeziBatOnReset();
    const struct {
        bool marked;
        bool shown;
        bool enable;
        bool shownAfter;
    } cases[] = {{false, false, true, false},
                 {false, true, false, true},
                 {true, false, true, true},
                 {true, true, false, false},
                 {true, true, true, true}};
    for (const auto& each : cases) {
        runner.SetEnableVozazeziBatOnReset(each.marked);
        runner.VozazeziBatSetActive(each.shown);
        runner.EnableBat(each.enable);
        EXPECT_EQ(runner.VozazeziBat()->IsActive(), each.shownAfter)
            << "marked " << each.marked << ", shown " << each.shown << ", asked " << each.enable;
    }
    runner.SetEnableVozazeziBatOnReset(wasMarked);
    runner.VozazeziBatSetActive(false);
}

// His bat takes the logo that many places past the tapes and the grip tape that his record gives. A logo of none keeps
// the logo that the bat has, and a grip of none takes the tape off.
TEST_F(RunnerTiming, HisBatShowsHisLogoAndGripTapeAndALogoOrGripOfNoneLeavesTheLogoAndTakesOffTheTape) {
    Runner& runner = OnFirst();
    engine::Material& paint = *runner.VozazeziBat()->GetComponentInChildren<engine::MeshRenderer>(true)->OwnMaterial();
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const engine::PropertyId logo = PlayerAssetManager::GetShaderPropertyId(eMaterialPropertyType::_BrandLogo);
    const engine::PropertyId grip = PlayerAssetManager::GetShaderPropertyId(eMaterialPropertyType::_BatGripAlbedo);
    const BatTexture* whiteLogo = assets.GetBatTexture(eBatTextureType::Logo_White, eMaterialPropertyType::_BrandLogo);
    const BatTexture* crossTape =
        assets.GetBatTexture(eBatTextureType::Tape_CrossTape, eMaterialPropertyType::_BatGripAlbedo);
    ASSERT_NE(whiteLogo, nullptr);
    ASSERT_NE(crossTape, nullptr);
    const auto paintWith = [&](int batLogo, int batGrip) {
        PlayerData::Values values = runner.PlayerData()->StoredValues();
        values.batLogo = batLogo;
        values.batGrip = batGrip;
        *runner.PlayerData() = PlayerData(values);
        runner.UpdateBat();
    };

    paintWith(1, engine::ToInt(eBatTextureType::Tape_CrossTape));
    EXPECT_EQ(paint.GetTexture(logo), whiteLogo->texture);
    EXPECT_EQ(paint.GetTexture(grip), crossTape->texture);
    EXPECT_EQ(paint.GetFloat("_BatTapeOn"), 1.0f);

    paint.SetTexture(logo, nullptr);
    paintWith(0, 0);
    EXPECT_EQ(paint.GetTexture(logo), nullptr) << "a logo of none painted one";
    EXPECT_EQ(paint.GetFloat("_BatTapeOn"), 0.0f);
}

// The first cut of a home-run trot runs on a clock at half speed, and ends a frame after the clock has reached one.
TEST_F(RunnerTiming, TheFirstCutOfAHomeRunTrotEndsAFrameAfterItsHalfSpeedClockReachesOne) {
    bool isCutOver = false;
    OnFirst().PlayFirstHomeRunRun([&] { isCutOver = true; });
    const int frames = RunUntil([&] { return isCutOver; }, "the first cut to end", 5 * probe::kFramesPerSecond);
    const int framesToOne = 2 * probe::kFramesPerSecond;
    EXPECT_GE(frames, framesToOne + 1);
    EXPECT_LE(frames, framesToOne + 2);
}

// A man on the bag needs no throw there; a throw across the diamond is worked out once and then read back, catch
// point and all, wherever the ball of the moment is.
TEST_F(RunnerTiming, AThrowToTheBagHeStandsOnTakesNoTimeAndAnyOtherIsWorkedOutOnce) {
    Fielder& thrower = *Model().GetFielder(eDefensePosition::ke_ThirdBase);
    Base& first = *Model().GetBase(ke_FirstBase);
    TimingCache& cache = AIManager::Instance()->TimingCache();
    cache.Reset();

    engine::Vec3 arrival = engine::kZero;
    EXPECT_EQ(cache.GetThrowTimeAtLocation(thrower, first.GetXZPosition(), first, arrival), 0.0f);
    EXPECT_EQ(arrival, first.GetPosition());

    const engine::Vec2 third = Model().GetBase(ke_ThirdBase)->GetXZPosition();
    engine::Vec3 catchPoint = engine::kZero;
    const float flight = cache.GetThrowTimeAtLocation(thrower, third, first, catchPoint);
    bool isSolvable = false;
    engine::Vec3 solved = engine::kZero;
    EXPECT_FLOAT_EQ(flight, TimingCache::ComputeThrowTime(thrower, third, first.GetXZPosition(), solved, isSolvable));
    EXPECT_TRUE(isSolvable);
    EXPECT_GT(flight, 0.0f);
    EXPECT_LT(engine::Distance(Ground(catchPoint), first.GetXZPosition()), 1.0f);

    engine::Vec3 again = engine::kZero;
    EXPECT_EQ(cache.GetThrowTimeAtLocation(thrower, third, first, again), flight);
    EXPECT_EQ(again, catchPoint);
}

TEST_F(RunnerTiming, HisTimeToABaseAddsHisRunFromWhereHeStandsToEachBaseOnTheWayAndATurnIfHeRunsTheOtherWay) {
    Runner& runner = OnFirst();
    ASSERT_EQ(runner.TargetBase(), nullptr);
    ASSERT_FALSE(runner.IsBlocked());
    ASSERT_FALSE(runner.IsChangingDirection());
    // He counts as there a little short of the bag.
    const float allowance = Model().RunningConstants()->TouchBaseCalcDistance() / runner.BaserunningSpeed();
    const float now = PlayTime();

    EXPECT_NEAR(runner.TimeToBase(BaseAt(ke_SecondBase)), now + SecondsTo(runner, ke_SecondBase) - allowance, 1e-4f);
    // Each leg is measured from where he stands, not from the base before it.
    EXPECT_NEAR(runner.TimeToBase(BaseAt(ke_ThirdBase)),
                now + SecondsTo(runner, ke_SecondBase) + SecondsTo(runner, ke_ThirdBase) - allowance, 1e-4f);

    const float headingOn = runner.TimeToBase(BaseAt(ke_SecondBase));
    runner.SetTargetBase(&BaseAt(ke_FirstBase));
    EXPECT_NEAR(runner.TimeToBase(BaseAt(ke_SecondBase)) - headingOn, 0.7f, 1e-4f) << "no time to turn round";
    runner.SetTargetBase(nullptr);
}

TEST_F(RunnerTiming, HeIsPastTheRunDownThrowLimitAfterTheShareOfTheWayThatTheTuningGivesEachWay) {
    Runner& runner = OnFirst();
    const RunDownContext& tuning = *Model().RunDownContext();
    const engine::Vec2 first = BaseAt(ke_FirstBase).GetXZPosition();
    const engine::Vec2 second = BaseAt(ke_SecondBase).GetXZPosition();
    const auto crossed = [&](engine::Vec2 from, engine::Vec2 to, float share) {
        PlaceOnGround(runner, from + (to - from) * share);
        Base* start = nullptr;
        Base* next = nullptr;
        const bool isPast = runner.HasCrossedRundownThrowLimit(start, next);
        EXPECT_EQ(start, &BaseAt(from == first ? ke_FirstBase : ke_SecondBase)) << share;
        EXPECT_EQ(next, &BaseAt(to == second ? ke_SecondBase : ke_FirstBase)) << share;
        return isPast;
    };

    // Going on from first he gains the base at his share of the way; going back he loses it at his.
    const float onward = 1.0f - tuning.BaseToGainThrowPoint();
    EXPECT_FALSE(crossed(first, second, onward - 0.02f));
    EXPECT_TRUE(crossed(first, second, onward + 0.02f));
    // A man still behind the base he runs from counts as past the limit as well.
    EXPECT_TRUE(crossed(first, second, -0.05f));

    runner.SetTargetBase(&BaseAt(ke_FirstBase));
    const float back = 1.0f - tuning.BaseToLoseThrowPoint();
    EXPECT_FALSE(crossed(second, first, back - 0.02f));
    EXPECT_TRUE(crossed(second, first, back + 0.02f));
    runner.SetTargetBase(nullptr);
}

TEST_F(RunnerTiming, AnApproachSetForTheRunnerInTheSceneDecidesHowUrgentlyHeComesIn) {
    Runner& runner = OnFirst();
    const engine::BoundField forced = engine::Reflected::Of(runner).FindField("_forceApproachType");
    ASSERT_TRUE(forced);
    const struct {
        eApproachType approach;
        eApproachUrgency urgency;
    } cases[] = {{eApproachType::Slide, eApproachUrgency::High},
                 {eApproachType::Dive, eApproachUrgency::High},
                 {eApproachType::Overrun, eApproachUrgency::High},
                 {eApproachType::StretchStep, eApproachUrgency::Medium},
                 {eApproachType::SlowUp, eApproachUrgency::Low}};
    for (const auto& each : cases) {
        forced.Set(each.approach);
        EXPECT_EQ(runner.GetApproachBaseUrgency(), each.urgency) << engine::EnumName(each.approach);
    }
    forced.Set(eApproachType::None);
}

// On a ball in play his hurry into second grows as the ball comes nearer to where he is heading, though only with a
// fielder at hand to play it; a man already too close to the bag to slide comes in with some hurry only. A throw to
// another base leaves him unhurried.
TEST_F(RunnerTiming, HisHurryIntoABaseGrowsAsABallInPlayNearsItOnlyWithAFielderAtHand) {
    Runner& runner = OnFirst();
    runner.SetTargetBase(&BaseAt(ke_SecondBase));
    Vozazezi& ball = *Model().Vozazezi();
    Fielder& fielder = *Model().GetFielder(eDefensePosition::ke_CenterField);
    const AnimationConstants& clips = runner.AnimationConstants();
    // A batted ball must come this much nearer than the tuning says before it hurries him.
    const float reduction = 10.0f;
    const float high = clips.HighUrgencyDistance() - reduction;
    const float medium = clips.MedUrgencyDistance() - reduction;
    ASSERT_GT(high, 1.0f);
    ASSERT_GT(medium, high + 2.0f);
    const engine::Vec2 goal = Ground(runner.ActionTarget3());
    const engine::Vec2 outward = engine::Normalized(goal);
    const engine::Vec2 stand = runner.GetXZPosition();
    const engine::Vec2 byTheBag = Ground(BaseAt(ke_SecondBase).GetCenterOfBase()) - outward;

    const struct {
        const char* what;
        Vozazezi::BallState state;
        float ballDistance;
        float fielderFromBall;
        engine::Vec2 runnerAt;
        eApproachUrgency urgency;
    } cases[] = {
        {"near", Vozazezi::BallState::Hit, high - 1.0f, 1.0f, stand, eApproachUrgency::High},
        {"nearer still, by the bag", Vozazezi::BallState::Hit, high - 1.0f, 1.0f, byTheBag, eApproachUrgency::Medium},
        {"some way off", Vozazezi::BallState::Hit, 0.5f * (high + medium), 1.0f, stand, eApproachUrgency::Medium},
        {"far", Vozazezi::BallState::Hit, medium + 1.0f, 1.0f, stand, eApproachUrgency::Low},
        {"loose", Vozazezi::BallState::Hit, high - 1.0f, 6.0f, stand, eApproachUrgency::Low},
        {"thrown elsewhere", Vozazezi::BallState::Thrown, 1.0f, 1.0f, stand, eApproachUrgency::Low},
    };
    ASSERT_EQ(Model().ThrowTargetLocation(), eThrowLocation::ke_FirstBase);
    for (const auto& each : cases) {
        const engine::Vec2 at = goal + outward * each.ballDistance;
        ball.SetPosition({at.x, 1.0f, at.y});
        ASSERT_NEAR(engine::Distance(ball.GetXZPosition(), at), 0.0f, 1e-3f) << each.what;
        ball.SetCurrentState(each.state);
        PlaceOnGround(fielder, at + engine::Vec2(outward.y, -outward.x) * each.fielderFromBall);
        PlaceOnGround(runner, each.runnerAt);
        const int nearBall = std::ranges::count_if(Model().FielderCollection()->ToList(), [&](const Fielder* other) {
            return engine::Distance(other->GetPosition(), ball.GetPosition()) < 5.0f;
        });
        ASSERT_EQ(nearBall, each.fielderFromBall < 5.0f ? 1 : 0) << each.what;
        EXPECT_EQ(runner.GetApproachBaseUrgency(), each.urgency) << each.what;
    }
    PlaceOnGround(runner, stand);
    runner.SetTargetBase(nullptr);
}

// A base is not his while another man stands on it or, bound for it too, is nearer to it. He waits behind the man in
// front only while that man stands safe on his bag a couple of metres ahead.
TEST_F(RunnerTiming, ABaseHeldOrWonByAnotherIsNotHisAndOnlyAManSafeJustAheadHoldsHim) {
    Runner& onFirst = OnFirst();
    Runner& batter = *Model().CurrentBatter();
    const Base& first = BaseAt(ke_FirstBase);
    const engine::Vec2 bag = Ground(first.RunnerPosition());
    batter.SetTargetBase(&first);
    ASSERT_EQ(batter.GetRunnerInFront(), &onFirst);
    ASSERT_FALSE(onFirst.IsForcedOut());

    PlaceOnGround(onFirst, bag);
    onFirst.SetIsTouchingCurrentBase(true);
    EXPECT_FALSE(batter.IsTargetedBaseAvailable());
    EXPECT_TRUE(batter.IsTargetBaseBlocked());
    onFirst.SetIsTouchingCurrentBase(false);
    onFirst.SetTargetBase(&BaseAt(ke_SecondBase));
    EXPECT_TRUE(batter.IsTargetedBaseAvailable()) << "he has left it for second";
    onFirst.SetTargetBase(&first);
    EXPECT_FALSE(batter.IsTargetedBaseAvailable()) << "nearer to it";
    PlaceOnGround(onFirst, bag + engine::Vec2(0.0f, 40.0f));
    EXPECT_TRUE(batter.IsTargetedBaseAvailable()) << "farther from it";
    onFirst.SetTargetBase(nullptr);

    PlaceOnGround(onFirst, bag);
    PlaceOnGround(batter, bag - engine::Vec2(1.5f, 0.0f));
    onFirst.SetIsTouchingCurrentBase(true);
    EXPECT_TRUE(batter.IsBlockedByRunnerInFront());
    onFirst.SetIsTouchingCurrentBase(false);
    EXPECT_FALSE(batter.IsBlockedByRunnerInFront()) << "off his bag he holds nobody up";
    onFirst.SetIsTouchingCurrentBase(true);
    PlaceOnGround(batter, bag - engine::Vec2(2.5f, 0.0f));
    EXPECT_FALSE(batter.IsBlockedByRunnerInFront()) << "too far behind him";
}

TEST_F(RunnerTiming, ATagOnHisBaseIsASafeCallUntilTheBallInPlayForcesHimOffIt) {
    Runner& runner = OnFirst();
    PlaceOnGround(runner, Ground(BaseAt(ke_FirstBase).GetCenterOfBase()));
    // Stepping off and back on again lets the umpire call him safe anew.
    runner.SetIsTouchingCurrentBase(false);
    runner.SetIsTouchingCurrentBase(true);
    ASSERT_FALSE(runner.IsForcedOut());

    runner.OnOutAttempt(eThrowLocation::ke_FirstBase, eOutType::TagOut, nullptr);
    EXPECT_EQ(_safeCalls, std::vector{ke_FirstBase});
    EXPECT_TRUE(_outs.empty());

    // With the ball in play the batter pushes him on: the bag he stands on is no longer his.
    Model().SetHitType(eHitType::FastGroundBall);
    ASSERT_EQ(runner.ForcedBaseType(), ke_SecondBase);
    runner.OnOutAttempt(eThrowLocation::ke_FirstBase, eOutType::TagOut, nullptr);
    EXPECT_EQ(_outs, std::vector{eOutType::TagOut});
}

TEST_F(RunnerTiming, AForceOutCountsOnlyAtTheBaseHeIsForcedTo) {
    Runner& runner = OnFirst();
    // Before the ball is in play nothing forces him.
    runner.OnOutAttempt(eThrowLocation::ke_SecondBase, eOutType::ForceOut, nullptr);
    EXPECT_TRUE(_outs.empty());

    Model().SetHitType(eHitType::FastGroundBall);
    ASSERT_EQ(runner.ForcedBaseType(), ke_SecondBase);
    runner.OnOutAttempt(eThrowLocation::ke_ThirdBase, eOutType::ForceOut, nullptr);
    runner.OnOutAttempt(eThrowLocation::ke_FirstBase, eOutType::ForceOut, nullptr);
    EXPECT_TRUE(_outs.empty());
    runner.OnOutAttempt(eThrowLocation::ke_SecondBase, eOutType::ForceOut, nullptr);
    EXPECT_EQ(_outs, std::vector{eOutType::ForceOut});
}

TEST_F(RunnerTiming, OnABaseHeHasJustReachedHeStandsOnTheBagAndOnTheSameOneAtTheNextPitchHeStartsFromHisLead) {
    const float leadOff = 3.48f;
    EXPECT_LT(_leadOnArrival, 0.01f) << "he did not start from the bag that he had just reached";

    // His lead is towards second, and he stays there until the lead-off clip takes him on.
    AwaitNextPlay();
    EXPECT_NEAR(LeadOf(OnFirst()), leadOff, 0.01f);
    const engine::Vec2 first = Ground(BaseAt(ke_FirstBase).GetCenterOfBase());
    EXPECT_GT(engine::Dot(OnFirst().GetXZPosition() - first, Ground(BaseAt(ke_SecondBase).GetCenterOfBase()) - first),
              0.0f);
}

TEST_F(RunnerTiming, AManInReachIsTaggedAtOnceAndOtherwiseWhenTheOneWhoMovesClosesTheGap) {
    Runner& runner = OnFirst();
    Fielder& fielder = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    const FielderConstants& tuning = Tuning(Model());
    ASSERT_FALSE(fielder.IsMoving());
    ASSERT_FALSE(runner.IsSliding());

    // The reach: a sliding man is met with the slide-tag reach by a fielder who stands still.
    EXPECT_FLOAT_EQ(TagCalculator::GetTagRadius(fielder, runner, eTagType::None), tuning.TagRadius());
    EXPECT_FLOAT_EQ(TagCalculator::GetTagRadius(fielder, runner, eTagType::Absorb), tuning.AbsorbTagRadius());
    runner.StatusFlags().SetFlag(Runner::eStatusFlags::Sliding);
    EXPECT_FLOAT_EQ(TagCalculator::GetTagRadius(fielder, runner, eTagType::Absorb), tuning.SlideTagRadius());
    runner.StatusFlags().ClearFlag(Runner::eStatusFlags::Sliding);

    const float reach = tuning.TagRadius();
    const engine::Vec2 at = runner.GetXZPosition();
    const engine::Vec2 path = runner.GetRunningDirection();
    const engine::Vec2 aside(-path.y, path.x);
    PlaceOnGround(fielder, at + aside * reach);
    EXPECT_TRUE(TagCalculator::IsRunnerInTagRadius(fielder, runner));
    PlaceOnGround(fielder, at + aside * (reach + 0.05f));
    EXPECT_FALSE(TagCalculator::IsRunnerInTagRadius(fielder, runner));

    // With the ball in play and the man forced off his bag, one at his elbow is tagged now; a dead ball tags nobody.
    Model().SetHitType(eHitType::FastGroundBall);
    Model().SetDeadBallType(eDeadBallType::None);
    PlaceOnGround(fielder, at + aside * (0.5f * reach));
    const std::optional<TagInfo> now = TagCalculator::ComputeTag(fielder, runner, true);
    ASSERT_TRUE(now.has_value());
    EXPECT_EQ(now->Type, eTagType::Standing);
    EXPECT_FLOAT_EQ(now->Time, PlayTime());
    Model().SetDeadBallType(eDeadBallType::Foul);
    EXPECT_FALSE(TagCalculator::ComputeTag(fielder, runner, true).has_value());

    // A fielder standing on the man's path waits for him to come within reach; one off it never tags him.
    const float ahead = 8.0f;
    PlaceOnGround(fielder, at + path * ahead);
    const TagInfo waited = TagCalculator::ComputeTagWithFielderIdle(fielder, runner);
    EXPECT_NEAR(waited.Time, PlayTime() + (ahead - reach) / runner.BaserunningSpeed(), 1e-3f);
    EXPECT_NEAR(engine::Distance(waited.TagPosition, at + path * (ahead - reach)), 0.0f, 1e-3f);
    PlaceOnGround(fielder, at + path * ahead + aside * (2.0f * reach));
    EXPECT_EQ(TagCalculator::ComputeTagWithFielderIdle(fielder, runner).Time, engine::kInfinity);

    // A man who stands is run at, and the fielder stops his reach short of him.
    const float away = 10.0f;
    PlaceOnGround(fielder, at + aside * away);
    const TagInfo chased = TagCalculator::ComputeTagWithRunnerIdle(fielder, runner);
    EXPECT_EQ(chased.Type, eTagType::Running);
    EXPECT_NEAR(chased.Time, PlayTime() + (away - reach) / fielder.GetFieldingSpeed(false), 1e-3f);
    EXPECT_NEAR(engine::Distance(chased.FielderPosition, at + aside * reach), 0.0f, 1e-3f);
    EXPECT_NEAR(engine::Distance(chased.TagPosition, at), 0.0f, 1e-3f);
}

// With both men moving the tag is searched for in steps of a twentieth of a second, and the one reported is the step
// before the first at which the fielder could get there. A man who runs straight at him is met with the absorbing
// reach, anyone else with the ordinary one; a man who gets to his base first is never tagged.
TEST_F(RunnerTiming, AMovingTagIsTheStepBeforeTheFirstWithinReachAndARunnerHomeFirstIsNeverTagged) {
    Runner& runner = OnFirst();
    Fielder& fielder = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    const FielderConstants& tuning = Tuning(Model());
    // He is off for second at his full pace.
    runner.SetTargetBase(&BaseAt(ke_SecondBase));
    runner.SetMaxMovingSpeed(runner.BaserunningSpeed());
    ASSERT_EQ(fielder.MovementManager().ActualMoveSpeed(), 0.0f) << "the cases take a fielder who waits";
    const engine::Vec2 at = runner.GetXZPosition();
    const engine::Vec2 path = runner.GetRunningDirection();
    ASSERT_GT(engine::Dot(path, engine::Normalized(Ground(runner.ActionTarget3()) - at)), 0.999f);
    const engine::Vec2 aside(-path.y, path.x);
    const engine::Vec2 velocity = path * runner.MaxMovingSpeed();
    const float step = 0.05f;
    const struct {
        float ahead;
        float offPath;
        eTagType type;
        float reach;
    } cases[] = {
        {8.0f, 0.0f, eTagType::Absorb, tuning.AbsorbTagRadius()},
        {5.0f, 1.1f, eTagType::Running, tuning.TagRadius()},
    };
    for (const auto& c : cases) {
        const engine::Vec2 stands = at + path * c.ahead + aside * c.offPath;
        PlaceOnGround(fielder, stands);
        const TagInfo tag = TagCalculator::ComputeTagWithFielderAndRunnerMoving(fielder, runner);
        const std::string label = fmt::format("{} ahead, {} off his path", c.ahead, c.offPath);
        EXPECT_EQ(tag.Type, c.type) << label;
        ASSERT_TRUE(std::isfinite(tag.Time)) << label;
        const float elapsed = tag.Time - PlayTime();
        EXPECT_NEAR(std::remainder(elapsed, step), 0.0f, 1e-3f) << label;
        EXPECT_GT(engine::Distance(at + velocity * elapsed, stands), c.reach) << label;
        EXPECT_LE(engine::Distance(at + velocity * (elapsed + step), stands), c.reach) << label;
        EXPECT_NEAR(engine::Distance(tag.TagPosition, at + velocity * elapsed), 0.0f, 1e-3f) << label;
        // He goes to his ordinary reach short of that point, on his line to it, or waits where he is when it comes
        // closer than that: he never backs away from the man.
        const float gap = engine::Distance(tag.TagPosition, stands);
        const engine::Vec2 goesTo =
            gap > tuning.TagRadius() ? stands + (tag.TagPosition - stands) * (1.0f - tuning.TagRadius() / gap) : stands;
        EXPECT_NEAR(engine::Distance(tag.FielderPosition, goesTo), 0.0f, 1e-3f) << label;
    }

    // Just off a head-on line the absorbing reach is too short to touch him.
    PlaceOnGround(fielder, at + path * 8.0f + aside * (tuning.AbsorbTagRadius() + 0.2f));
    EXPECT_EQ(TagCalculator::ComputeTagWithFielderAndRunnerMoving(fielder, runner).Type, eTagType::Absorb);
    EXPECT_EQ(TagCalculator::ComputeTagWithFielderAndRunnerMoving(fielder, runner).Time, engine::kInfinity);

    // Waiting on his path beyond the base he runs to, the fielder is too late.
    const float toBase = (runner.TimeToBase(BaseAt(ke_SecondBase)) - PlayTime()) * runner.MaxMovingSpeed();
    PlaceOnGround(fielder, at + path * (toBase + 2.0f * tuning.TagRadius()));
    EXPECT_EQ(TagCalculator::ComputeTagWithFielderAndRunnerMoving(fielder, runner).Time, engine::kInfinity);
    runner.SetMaxMovingSpeed(0.0f);
    runner.SetTargetBase(nullptr);
}

// A man with the ball next to a runner tries his tag clips; without an animator he has none to try and makes no tag.
TEST_F(RunnerTiming, AFielderWithTheBallButWithoutAnAnimatorMakesNoTag) {
    Runner& runner = OnFirst();
    Fielder& fielder = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    Model().SetHitType(eHitType::FastGroundBall);
    Model().SetDeadBallType(eDeadBallType::None);
    Model().EnableFieldingMode(true, false, false, false);
    Model().Vozazezi()->SetOwner(&fielder);
    Model().Vozazezi()->AttachToOwner(false);
    PlaceOnGround(fielder, runner.GetXZPosition() + engine::Vec2(0.5f, 0.0f));
    const std::vector<CanFielderTagRunner*> tasks = fielder.FielderBT()->FindTasks<CanFielderTagRunner>();
    ASSERT_FALSE(tasks.empty());
    ASSERT_FALSE(runner.IsSafeAtCurrentBase());
    ASSERT_EQ(tasks.front()->OnUpdate(), engine::TaskStatus::Success) << "no tag clip reaches him at all";
    fielder.FielderBT()->SetTagData(nullptr);

    // His figure is being put together again.
    engine::DestroyNow(fielder.AnimatorBridge());
    ASSERT_EQ(fielder.AnimatorBridge(), nullptr);
    EXPECT_EQ(tasks.front()->OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(fielder.FielderBT()->GetTagData(), nullptr);
}

// In a run-down the chaser may keep the ball when he gets within reach of the point where the runner would start his
// slide, short of the base on the runner's side, no later than the runner does.
TEST_F(RunnerTiming, AChaserKeepsTheBallOnlyWhenHeReachesTheRunnersSlidePointFirst) {
    Runner& runner = OnFirst();
    Fielder& chaser = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    const AnimationConstants& animation = *Model().AnimationConstants();
    const float reach = Tuning(Model()).TagRadius();
    ASSERT_EQ(chaser.MovementManager().ActualMoveSpeed(), 0.0f) << "the cases take a chaser who waits";
    const engine::Vec2 first = Ground(BaseAt(ke_FirstBase).GetCenterOfBase());
    const engine::Vec2 second = Ground(BaseAt(ke_SecondBase).GetCenterOfBase());
    runner.SetTargetBase(&BaseAt(ke_SecondBase));
    PlaceOnGround(runner, (first + second) * 0.5f);
    const float pace = runner.MovingSpeed();
    runner.SetMovingSpeed(runner.BaserunningSpeed());
    const engine::Vec2 back = engine::Normalized(first - second);
    const engine::Vec2 slidePoint = second + back * (animation.SlideDistance() + animation.SlideDistanceDelta());
    const engine::Vec2 aside(-back.y, back.x);

    const struct {
        engine::Vec2 stands;
        bool keeps;
    } cases[] = {
        {slidePoint + aside * (reach - 0.1f), true},
        {slidePoint + aside * (reach + 0.3f), false},
        // As far beyond the base: the slide is on the runner's side of it.
        {second - back * (animation.SlideDistance() + animation.SlideDistanceDelta()), false},
    };
    for (const auto& c : cases) {
        PlaceOnGround(chaser, c.stands);
        EXPECT_EQ(TagCalculator::CanTagRunnerByNotThrowingToBaseInRundown(chaser, runner), c.keeps)
            << c.stands.x << ", " << c.stands.y;
    }
    runner.SetMovingSpeed(pace);
    runner.SetTargetBase(nullptr);
}

TEST_F(RunnerTiming, AManAwardedHomeAndABatterInHisSwingHoldThePlayOpen) {
    Runner& runner = OnFirst();
    ASSERT_TRUE(runner.IsReadyToEndPlay());
    runner.SetAwardedBaseType(ke_SecondBase);
    EXPECT_TRUE(runner.IsReadyToEndPlay());
    runner.SetAwardedBaseType(ke_HomePlate);
    EXPECT_FALSE(runner.IsReadyToEndPlay()) << "only crossing the plate settles a man awarded home";
    runner.SetAwardedBaseType(ke_None);

    Runner& batter = *Model().CurrentBatter();
    ASSERT_NE(batter.BatterController(), nullptr);
    ASSERT_TRUE(batter.IsReadyToEndPlay());
    batter.SetBattingState(BattingState::Swinging);
    EXPECT_FALSE(batter.IsReadyToEndPlay());
    batter.SetBattingState(BattingState::Idle);
    EXPECT_TRUE(batter.IsReadyToEndPlay());
}

TEST_F(RunnerTiming, TheComputerRunsOnlyWhenHeBeatsTheBallByMoreThanHisMarginAndNeverOnADeadBall) {
    AiRunnerController controller(Model(), OnFirst());
    controller.Reset();
    Model().SetDeadBallType(eDeadBallType::None);
    using enum eDifficultyConstantType;
    for (const bool advance : {false, true}) {
        SCOPED_TRACE(advance ? "advance play" : "close play");
        const float boldest = Model().GetAiDifficultyValue(advance ? eAdvancePlayOutLimit : eClosePlayOutLimit);
        const float safest = Model().GetAiDifficultyValue(advance ? eAdvancePlaySafeLimit : eClosePlaySafeLimit);
        EXPECT_TRUE(controller.ShouldRun(safest + 0.01f, advance));
        EXPECT_FALSE(controller.ShouldRun(boldest, advance));
        EXPECT_FALSE(controller.ShouldRun(boldest - 1.0f, advance));
    }
    Model().SetDeadBallType(eDeadBallType::Foul);
    EXPECT_FALSE(controller.ShouldRun(100.0f, false));
}

TEST_F(RunnerTiming, TheComputerStealsWhenHisStealingReachesTheRollOfTheBaseAheadAndNeverStealsFirst) {
    Runner& runner = OnFirst();
    AiRunnerController controller(Model(), runner);
    AttributeEditorContext& attributes = *Model().AttributeContext();
    attributes.SetRunnerStealOverride(true);
    const auto rollFor = [&](eBaseType base) {
        switch (base) {
            case ke_SecondBase:
                return attributes.RunnerSecondBaseStealRoll();
            case ke_ThirdBase:
                return attributes.RunnerThirdBaseStealRoll();
            default:
                return attributes.RunnerHomePlateStealRoll();
        }
    };
    const auto stealsEveryTime = [&] {
        int steals = 0;
        for (int draw = 0; draw < 20; ++draw) {
            steals += controller.ShouldSteal() ? 1 : 0;
        }
        return steals == 20 ? 1 : steals == 0 ? 0 : -1;
    };
    struct Case {
        eBaseType from;
        bool cheat;
        int steals;
    };
    for (const Case& c : {Case{ke_FirstBase, false, 1}, Case{ke_SecondBase, false, 1}, Case{ke_ThirdBase, false, 1},
                          Case{ke_HomePlate, false, 0}, Case{ke_HomePlate, true, 1}}) {
        SCOPED_TRACE(engine::EnumName(c.from));
        runner.SetCurrentBase(runner.GetBase(c.from));
        const eBaseType ahead = runner.NextBaseType();
        ASSERT_GT(rollFor(ahead), 0.0f);
        attributes.SetRunnerStealOverrideValue(ahead == ke_FirstBase ? 1000.0f : rollFor(ahead));
        Model().SetAlwaysStealCheat(c.cheat);
        EXPECT_EQ(stealsEveryTime(), c.steals);
    }
    Model().SetAlwaysStealCheat(false);
    attributes.SetRunnerStealOverride(false);
    runner.SetCurrentBase(runner.GetBase(ke_FirstBase));
}

TEST_F(RunnerTiming, AManAwardedABaseStandsOnItFromThePlayResetOnThoughHisWalkHasNotBroughtHimThere) {
    Runner& runner = OnFirst();
    runner.SetAwardedBaseType(ke_SecondBase);
    runner.OnPlayReset(false, false);
    EXPECT_EQ(runner.CurrentBaseType(), ke_SecondBase);
    EXPECT_EQ(runner.StartBaseType(), ke_SecondBase);
    EXPECT_EQ(runner.NextBaseType(), ke_ThirdBase);
    EXPECT_EQ(runner.AwardedBaseType(), ke_None);
}

TEST_F(RunnerTiming, APitchingChangeSendsUpTheBatterAgainOnlyForASwitchHitterWhoCrossesThePlate) {
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    ASSERT_TRUE(batter);
    const bool side = Model().CurrentAtBat()->BattingRightHanded();
    const auto standsIn = [&](bool forced, bool standsOnTheOtherSide) {
        batter->AnimatorBridge()->SetBool(OffAnimHelper::RightHandedHash, standsOnTheOtherSide ? !side : side);
        batter->OnPitcherSubstitution(forced, false);
        RunFrames(2);
        return Model().CurrentBatter().Get() == batter.Get() && batter->ActiveState() == Runner::eActiveState::Active;
    };
    EXPECT_TRUE(standsIn(false, false)) << "a pitcher who leaves his side as it is";
    EXPECT_TRUE(standsIn(true, true)) << "a forced change";

    batter->AnimatorBridge()->SetBool(OffAnimHelper::RightHandedHash, !side);
    batter->OnPitcherSubstitution(false, false);
    RunUntil(
        [&] {
            const engine::Ref<Runner> now = Model().CurrentBatter();
            return now && now.Get() != batter.Get() && now->ActiveState() == Runner::eActiveState::Active;
        },
        "a new batter at the plate", 10 * probe::kFramesPerSecond);
}

// A pinch runner takes the man's place on his base at once, and is made ready to play only when both sides have
// reached the barrier of that base; the batter and the other bases are left as they are, and every man on base drops
// his bat from the next reset.
TEST_F(RunnerTiming, APinchRunnerTakesTheBaseAtOnceAndIsResetOnlyWhenTheBarrierOfHisBaseCompletes) {
    Runner& runner = OnFirst();
    Runner& batter = *Model().CurrentBatter();
    int battingPos = 0;
    while (Model().GetBatterEntry(battingPos)->PlayerId() != runner.LineupEntry()->PlayerId()) {
        ++battingPos;
    }
    const std::shared_ptr<PlayerData> pinchRunner = Model().GetOffenseLineup()->Bench().front();
    const auto markUnreset = [&] {
        runner.SetHalfwayCheckTriggered(true);
        batter.SetHalfwayCheckTriggered(true);
        runner.SetEnableVozazeziBatOnReset(true);
        batter.SetEnableVozazeziBatOnReset(true);
    };

    markUnreset();
    Model().ReplaceRunner(ke_FirstBase, battingPos, pinchRunner);
    EXPECT_EQ(runner.PlayerData()->Id(), pinchRunner->Id());
    EXPECT_EQ(runner.LineupEntry()->PlayerId(), pinchRunner->Id());
    EXPECT_TRUE(runner.HalfwayCheckTriggered()) << "made ready before the barrier";
    EXPECT_FALSE(runner.EnableVozazeziBatOnReset());
    EXPECT_TRUE(batter.EnableVozazeziBatOnReset());
    // Only the barrier of first base holds him.
    MultiplayerManager::Get().CancelBarrier(BarrierId::OnRunnerOnSecondSubstitution);
    MultiplayerManager::Get().CancelBarrier(BarrierId::OnRunnerOnThirdSubstitution);
    RunFrames(2);
    EXPECT_FALSE(runner.HalfwayCheckTriggered()) << "made ready at the barrier";
    EXPECT_EQ(runner.ActiveState(), Runner::eActiveState::Active);
    EXPECT_EQ(runner.StartBaseType(), ke_FirstBase);
    EXPECT_TRUE(batter.HalfwayCheckTriggered()) << "the batter is nobody's pinch runner";

    // The barrier of first base never completes, so he is never made ready.
    markUnreset();
    Model().OnRunnerSubstitution.Raise(ke_FirstBase, battingPos, pinchRunner->Id());
    MultiplayerManager::Get().CancelBarrier(BarrierId::OnRunnerOnFirstSubstitution);
    RunFrames(2);
    EXPECT_TRUE(runner.HalfwayCheckTriggered());

    // A pinch runner for second is nothing to the man on first.
    markUnreset();
    Model().OnRunnerSubstitution.Raise(ke_SecondBase, battingPos, pinchRunner->Id());
    RunFrames(2);
    EXPECT_TRUE(runner.HalfwayCheckTriggered());
    EXPECT_EQ(runner.PlayerData()->Id(), pinchRunner->Id());
    runner.SetHalfwayCheckTriggered(false);
    batter.SetHalfwayCheckTriggered(false);
}

// A reset puts a batter who has yet to see a pitch back in his box; one who has had a ball or a strike, and whose
// return to the batting idle blends rather than snaps, is left where he stands.
TEST_F(RunnerTiming, AResetSetsUpTheBatterAgainOnlyBeforeHisFirstPitch) {
    Runner& batter = *Model().CurrentBatter();
    AtBat& atBat = *Model().CurrentAtBat();
    const engine::Vec3 box = batter.GetPosition();
    const auto isPutBack = [&](int balls, int strikes) {
        atBat.SetBalls(balls);
        atBat.SetStrikes(strikes);
        batter.SetPosition(box + engine::Vec3(1.0f, 0.0f, 0.0f));
        batter.Reset();
        RunFrames(5);
        return engine::Distance(batter.GetPosition(), box) < 1e-3f;
    };
    ASSERT_FALSE(batter.IsAnimStatePlaying(OffAnimHelper::LoadedStateHash));
    ASSERT_FALSE(batter.IsBunting());
    EXPECT_TRUE(isPutBack(0, 0));
    EXPECT_FALSE(isPutBack(1, 0));
    EXPECT_FALSE(isPutBack(0, 1));
    EXPECT_TRUE(isPutBack(0, 0));
}

TEST_F(RunnerTiming, TheDefenceWeighsAnOutOnlyOnAManBoundForABaseOrForcedOnABattedBall) {
    Runner& runner = OnFirst();
    Fielder& shortstop = *Model().GetFielder(eDefensePosition::ke_Shortstop);
    Model().SetDeadBallType(eDeadBallType::None);
    EXPECT_TRUE(FindOutOpportunities::CreateOutOpportunities(shortstop).empty()) << "a man who stays at his lead";

    // Bound for second by his own choice he can be put out; not when second was given him, nor on his way off.
    runner.SetTargetBase(runner.GetBase(ke_SecondBase));
    EXPECT_TRUE(FindOutOpportunities::IsHeadingForBase(runner));
    runner.SetAwardedBaseType(ke_SecondBase);
    EXPECT_FALSE(FindOutOpportunities::IsHeadingForBase(runner));
    EXPECT_TRUE(FindOutOpportunities::CreateOutOpportunities(shortstop).empty());
    runner.SetAwardedBaseType(ke_None);
    runner.SetRunningMode(Runner::eRunningMode::Dugout);
    EXPECT_FALSE(FindOutOpportunities::IsHeadingForBase(runner));
    runner.SetRunningMode(Runner::eRunningMode::None);
    runner.SetTargetBase(nullptr);

    // A batted ball forces him on, and the out is at the base he is forced to.
    Model().SetHitType(eHitType::FastGroundBall);
    const OutOpportunities outs = FindOutOpportunities::CreateOutOpportunities(shortstop);
    ASSERT_FALSE(outs.empty());
    const auto his = std::ranges::find_if(outs, [&](const auto& out) { return out->TargetRunner().Get() == &runner; });
    ASSERT_NE(his, outs.end());
    EXPECT_TRUE((*his)->ForceOut());
    EXPECT_EQ((*his)->TargetBase()->BaseType(), ke_SecondBase);
    EXPECT_NE((*his)->OutType(), OutOpportunity::eOutType::None);
}

// The chaser in a run-down throws at a lead runner only once that man has run past a point: the tuning's share of the
// way back from the base he heads to, whichever way he runs. Until then his time is what he still needs to get there.
TEST_F(RunnerTiming, ALeadRunnerDrawsTheRunDownThrowAtTheTuningsShareBackFromTheBaseHeHeadsTo) {
    Runner& runner = OnFirst();
    Fielder& keeper = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    const engine::Vec2 first = BaseAt(ke_FirstBase).GetXZPosition();
    const engine::Vec2 second = BaseAt(ke_SecondBase).GetXZPosition();
    const float length = engine::Distance(first, second);
    const struct {
        eBaseType heading;
        float share;
        float along;  // of the way from the base he runs from
    } cases[] = {
        {ke_SecondBase, 0.0f, 0.3f}, {ke_SecondBase, 1.0f, 0.0f}, {ke_SecondBase, 0.4f, 0.5f},
        {ke_SecondBase, 0.4f, 0.7f}, {ke_FirstBase, 0.0f, 0.5f},  {ke_FirstBase, 0.4f, 0.7f},
        {ke_FirstBase, 0.4f, 0.55f},
    };
    for (const auto& each : cases) {
        const bool isGoingOn = each.heading == ke_SecondBase;
        const engine::Vec2 from = isGoingOn ? first : second;
        const engine::Vec2 to = isGoingOn ? second : first;
        runner.SetTargetBase(&BaseAt(each.heading));
        PlaceOnGround(runner, from + (to - from) * each.along);
        RunDownOutOpportunity out(runner, keeper, each.heading, each.share);
        out.ComputeOutNow();
        const float pointAlong = 1.0f - each.share;
        const engine::Vec2 point = from + (to - from) * pointAlong;
        EXPECT_NEAR(engine::Distance(out.TargetPosition, point), 0.0f, 1e-3f)
            << engine::EnumName(each.heading) << " " << each.share;
        const float expected =
            each.along < pointAlong ? (pointAlong - each.along) * length / runner.BaserunningSpeed() : -1.0f;
        EXPECT_NEAR(out.TimeRunnerToBase(), expected, 1e-3f)
            << engine::EnumName(each.heading) << " " << each.share << " at " << each.along;
    }
    runner.SetTargetBase(nullptr);
}

// With nobody to put out an infielder keeps the ball. An outfielder, with no cut-off man out, throws ahead of the lead
// runner: to his next base while he stands on his bag, one further while he is off it, and when the man off third
// cannot be stopped, ahead of the man behind him, the batter. A throw once chosen stands: the search then fails at
// once.
TEST_F(RunnerTiming, WithNoOutToMakeAnOutfielderThrowsAheadOfTheLeadRunnerAndAnInfielderKeepsTheBall) {
    Runner& runner = OnFirst();
    Model().SetDeadBallType(eDeadBallType::None);
    const auto searchOf = [](Fielder& fielder) -> FindOutOpportunities* {
        for (FindOutOpportunities* task : fielder.FielderBT()->FindTasks<FindOutOpportunities>()) {
            if (!task->_leadRunnerOfRunDown) {
                return task;
            }
        }
        return nullptr;
    };
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    Fielder& left = *Model().GetFielder(eDefensePosition::ke_LeftField);
    ASSERT_TRUE(BaseFielderController::GetCutoffFielders(Model()).empty());
    ASSERT_TRUE(pitcher.IsCurrentlyInInfield());
    ASSERT_FALSE(left.IsCurrentlyInInfield());
    FindOutOpportunities* const infield = searchOf(pitcher);
    FindOutOpportunities* const outfield = searchOf(left);
    ASSERT_NE(infield, nullptr);
    ASSERT_NE(outfield, nullptr);

    pitcher.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
    pitcher.FielderBT()->SetOutOpportunity(nullptr);
    EXPECT_EQ(infield->OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(pitcher.ThrowLocation(), eThrowLocation::ke_None);
    EXPECT_EQ(pitcher.FielderBT()->OutOpportunity(), nullptr);

    const struct {
        eBaseType base;
        bool isOnBag;
        eThrowLocation to;
    } cases[] = {
        {ke_FirstBase, true, eThrowLocation::ke_SecondBase},
        {ke_FirstBase, false, eThrowLocation::ke_ThirdBase},
        {ke_ThirdBase, false, eThrowLocation::ke_SecondBase},  // the batter, who must run, one beyond his first
    };
    for (const auto& each : cases) {
        runner.SetCurrentBase(Model().GetBase(each.base).Get());
        runner.SetIsTouchingCurrentBase(each.isOnBag);
        left.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
        left.FielderBT()->SetOutOpportunity(nullptr);
        ASSERT_TRUE(FindOutOpportunities::CreateOutOpportunities(left).empty());

        EXPECT_EQ(outfield->OnUpdate(), engine::TaskStatus::Success) << engine::EnumName(each.base);
        EXPECT_EQ(left.ThrowLocation(), each.to) << engine::EnumName(each.base) << " " << each.isOnBag;
        EXPECT_EQ(left.ThrowType(), eThrowType::OutAttempt);
        const std::shared_ptr<OutOpportunity> chosen = left.FielderBT()->OutOpportunity();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->OutType(), OutOpportunity::eOutType::ThrowToBase);
        EXPECT_EQ(chosen->TargetRunner().Get(), &runner);
        EXPECT_EQ(chosen->TargetBase().Get(), runner.NextBase());
    }

    // Nothing is weighed again, not even with the lead runner now bound for a base.
    const std::shared_ptr<OutOpportunity> chosen = left.FielderBT()->OutOpportunity();
    left.FielderBT()->OutOpportunitiesList() = {chosen, chosen};
    runner.SetCurrentBase(Model().GetBase(ke_FirstBase).Get());
    runner.SetTargetBase(&BaseAt(ke_SecondBase));
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(outfield->OnUpdate(), engine::TaskStatus::Failure);
    }
    EXPECT_EQ(left.FielderBT()->OutOpportunitiesList().size(), 2U);
    EXPECT_EQ(left.FielderBT()->OutOpportunity(), chosen);

    runner.SetTargetBase(nullptr);
    left.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
    left.FielderBT()->SetOutOpportunity(nullptr);
    left.FielderBT()->OutOpportunitiesList().clear();
}

// Once his jump is over a stealer breaks for the bag ahead, and his states are told only once that he runs.
TEST_F(RunnerTiming, AStealerBreaksForTheBaseAheadOnceHisJumpIsOverAndIsToldToRunOnlyOnce) {
    constexpr float kStep = 1.0f / 60.0f;
    Runner& runner = OnFirst();
    framework::Kelm_EventReceiver& events = *runner.GetComponent<framework::Kelm_EventReceiver>();
    events.ReceiveEvents();
    const auto toldToRun = [&] {
        events.ReceiveEvents();
        return events.CheckEvent(RunnerEventList::eEvents::Run);
    };
    const engine::Vec2 second = BaseAt(ke_SecondBase).GetXZPosition();
    StealBase steal(runner, runner.BaserunningSpeed(), {});
    EXPECT_EQ(steal.ActionTarget(), second);

    // However long his jump, one step of that length outlasts it.
    steal.ExecuteAI(1000.0f);
    steal.ExecuteAI(kStep);
    EXPECT_TRUE(toldToRun());
    EXPECT_EQ(runner.MovementManager().Target(), second);
    EXPECT_NEAR(engine::Dot(Ground(runner.MoveDirection()), engine::Normalized(second - runner.GetXZPosition())), 1.0f,
                1e-4f);
    EXPECT_FLOAT_EQ(runner.MovingSpeed(), runner.BaserunningSpeed());
    for (int frame = 0; frame < 3; ++frame) {
        steal.ExecuteAI(kStep);
        steal.ExecuteUser(kStep);
    }
    EXPECT_FALSE(toldToRun());
    steal.Stop();
}

TEST_F(RunnerTiming, AManWhoTurnsBackNearEnoughTheBaseHeLeftWhileTheBallIsHeldIsRunDownOnce) {
    Runner& runner = OnFirst();
    Fielder& first = *Model().GetFielder(eDefensePosition::ke_FirstBase);
    Model().Vozazezi()->SetOwner(&first);
    ASSERT_TRUE(first.HasBall());
    BaseRunnerController& decider = runner.RunnerController()->ActiveController();
    const float trigger = Model().RunDownContext()->DistancePercentToTriggerRundown();
    ASSERT_GT(trigger, 0.1f);
    ASSERT_LT(trigger, 0.9f);
    const engine::Vec2 from = BaseAt(ke_FirstBase).GetXZPosition();
    const engine::Vec2 to = BaseAt(ke_SecondBase).GetXZPosition();
    for (const float share : {trigger - 0.1f, trigger + 0.1f}) {
        PlaceOnGround(runner, from + (to - from) * share);
        EXPECT_EQ(decider.IsRundownSituation(ke_FirstBase, ke_SecondBase), share <= trigger) << share;
    }

    std::vector<std::pair<eBaseType, eBaseType>> started;
    Model().OnRunDownStarted.Add(
        this, [&](eBaseType start, eBaseType next, Baserunner*) { started.emplace_back(start, next); });
    // Well on his way to second he turns back for first: second is the base he is driven from.
    PlaceOnGround(runner, from + (to - from) * (1.0f - trigger + 0.1f));
    runner.ReturnToCurrentBase();
    ASSERT_EQ(runner.TargetBaseType(), ke_FirstBase);
    decider.CheckAndDispatchRundown(ke_SecondBase);
    EXPECT_EQ(started, (std::vector<std::pair<eBaseType, eBaseType>>{{ke_SecondBase, ke_FirstBase}}));
    ASSERT_TRUE(runner.IsInRunDown());
    EXPECT_EQ(runner.runDownCoverInfo->StartBase, ke_SecondBase);
    // The same chase is not started again.
    decider.CheckAndDispatchRundown(ke_SecondBase);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(RunnerTiming, OnlyAChangeOfActivityIsToldAndOnlyGoingInactiveSendsHimToTheBench) {
    Runner& runner = OnFirst();
    int told = 0;
    runner.OnActiveStateChanged.Add(this, [&told] { ++told; });
    const engine::Vec3 onTheField = runner.GetPosition();

    runner.SetActiveState(Runner::eActiveState::Active);
    EXPECT_EQ(told, 0) << "he was active already";
    runner.SetActiveState(Runner::eActiveState::Inactive);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(runner.IsOnBench());
    EXPECT_TRUE(runner.GetPosition() == Runner::kBenchPosition);
    runner.SetActiveState(Runner::eActiveState::Active);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(runner.IsOnBench());
    EXPECT_TRUE(runner.GetPosition() == Runner::kBenchPosition) << "taken off the bench, he is not moved back";

    runner.SetPosition(onTheField);
    runner.SetActive(false);
    EXPECT_TRUE(runner.GetPosition() == engine::Vec3(0.0f, 0.0f, -1000.0f)) << "frozen, he is out of sight";
    runner.SetActive(true);
    runner.SetPosition(onTheField);
    runner.OnActiveStateChanged.RemoveAll(this);
}

// The floor speed of a batter on a hard hit to the right side lasts while the right fielder has the ball.
TEST_F(RunnerTiming, ABoostedBatterKeepsHisSpeedWhileTheRightFielderHoldsTheBallAndLosesItToAnyOtherFielder) {
    Runner& batter = *Model().CurrentBatter();
    ASSERT_TRUE(batter.IsAnimationControllerReady());
    const FielderCollection& fielders = *Model().FielderCollection();
    Fielder* right = fielders.Get(eDefensePosition::ke_RightField);
    Fielder* firstBaseman = fielders.Get(eDefensePosition::ke_FirstBase);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(firstBaseman, nullptr);
    Model().SetHitType(eHitType::FastGroundBall);
    Model().SetBestCatcher(right);
    const float floor = Model().RunningConstants()->HitToRFSpeedFloorToFirst();
    batter.RunToBase(*Model().GetBase(ke_FirstBase), 0.5f * floor, Baserunner::eRunningMode::NextBase);
    ASSERT_TRUE(batter.IsSpeedBoosted());
    ASSERT_FLOAT_EQ(batter.MaxMovingSpeed(), floor);

    Fielder* holder = Model().Vozazezi()->Owner().Get();
    Model().Vozazezi()->SetOwner(nullptr);
    batter.OnLateUpdate();
    EXPECT_TRUE(batter.IsSpeedBoosted()) << "the ball is loose";
    Model().Vozazezi()->SetOwner(right);
    batter.OnLateUpdate();
    EXPECT_TRUE(batter.IsSpeedBoosted());
    EXPECT_FLOAT_EQ(batter.MaxMovingSpeed(), floor);
    Model().Vozazezi()->SetOwner(firstBaseman);
    batter.OnLateUpdate();
    EXPECT_FALSE(batter.IsSpeedBoosted());
    EXPECT_FLOAT_EQ(batter.MaxMovingSpeed(), batter.BaserunningSpeed());
    Model().Vozazezi()->SetOwner(holder);
}

// What a man does when his movement reaches its end depends on what he was running for.
TEST_F(RunnerTiming, AtTheEndOfHisRunHeTouchesAndStandsTagsUpOrWaitsAsHisRunWasFor) {
    using Mode = Baserunner::eRunningMode;
    struct Case {
        const char* what;
        Mode mode;
        bool leadingOff;
        eBaseType touched;
        bool stands;
        bool tags;
        bool waits;
    };
    const Case cases[] = {
        {"run to a base", Mode::NextBase, false, ke_SecondBase, true, false, false},
        {"walk to a base", Mode::Walk, false, ke_SecondBase, true, false, false},
        {"back to a base", Mode::ReturningToPreviousBase, false, ke_SecondBase, true, false, false},
        {"run while leading off", Mode::NextBase, true, ke_None, false, false, false},
        {"to the dugout", Mode::Dugout, false, ke_None, false, false, false},
        {"back to tag up", Mode::Tag, false, ke_None, true, true, false},
        {"halfway for a catch", Mode::WaitForCatch, false, ke_None, false, false, true},
    };
    Runner& runner = OnFirst();
    Model().SetDeadBallType(eDeadBallType::None);
    std::vector<eBaseType> touched;
    int stood = 0;
    runner.OnBaseTouched.Add(this, [&touched](Runner*, Base* base) { touched.push_back(base->BaseType()); });
    runner.OnStandingAtBase.Add(this, [&stood](Runner*, Base*) { ++stood; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touched.clear();
        stood = 0;
        runner.SetCurrentBase(Model().GetBase(ke_FirstBase));
        runner.SetIsTouchingCurrentBase(false);
        runner.SetTargetBase(Model().GetBase(ke_SecondBase));
        runner.SetRunningMode(c.mode);
        runner.StatusFlags().SetFlag(Baserunner::eStatusFlags::LeadingOff, c.leadingOff);
        runner.SetStealAttempt(true);
        runner.SetIsStealing(true);

        runner.OnTargetReached();
        EXPECT_EQ(runner.CurrentAction(), nullptr);
        EXPECT_FALSE(runner.StealAttempt());
        EXPECT_FALSE(runner.IsStealing());
        EXPECT_EQ(touched, c.touched == ke_None ? std::vector<eBaseType>{} : std::vector<eBaseType>{c.touched});
        EXPECT_EQ(stood, c.stands ? 1 : 0);
        const auto* next = runner.StateMachine().GetNextState();
        if (c.tags) {
            EXPECT_NE(dynamic_cast<const RunnerStateTag*>(next), nullptr);
        }
        if (c.waits) {
            EXPECT_NE(dynamic_cast<const RunnerStateWaitForCatch*>(next), nullptr);
        }
    }
    runner.OnBaseTouched.RemoveAll(this);
    runner.OnStandingAtBase.RemoveAll(this);
}

// A touch of the next base counts while the ball lives, and after a hit batter, whose award the men walk; once the
// ball is dead otherwise, or while he is still on his bag, it only ends his thinking about it. A man who runs on
// through the base is bound for the one after it.
TEST_F(RunnerTiming, ABaseTouchCountsWhileTheBallLivesOrAfterAHitBatterAndNotOnAnyOtherDeadBall) {
    struct Case {
        const char* what;
        eDeadBallType deadBall;
        bool onHisBag;
        bool runsOn;
        bool counts;
    };
    const Case cases[] = {
        {"in play, stopping there", eDeadBallType::None, false, false, true},
        {"in play, running on", eDeadBallType::None, false, true, true},
        {"after a hit batter", eDeadBallType::HitByPitch, false, false, true},
        {"after a foul", eDeadBallType::Foul, false, false, false},
        {"after a ground-rule double", eDeadBallType::GroundRuleDouble, false, true, false},
        {"still on his bag", eDeadBallType::None, true, false, false},
    };
    Runner& runner = OnFirst();
    Base& first = *Model().GetBase(ke_FirstBase);
    Base& second = *Model().GetBase(ke_SecondBase);
    int touches = 0;
    runner.OnBaseTouched.Add(this, [&touches](Runner*, Base*) { ++touches; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touches = 0;
        runner.SetCurrentBase(&first);
        runner.SetTargetBase(&second);
        runner.SetIsTouchingCurrentBase(c.onHisBag);
        runner.SetAwardedBaseType(ke_SecondBase);
        runner.SetCurrentDecision(Runner::RunnerDecision::Next);
        runner.SetHalfwayCheckTriggered(true);
        Model().SetDidRunnerAdvance(false);
        Model().SetDeadBallType(c.deadBall);

        runner.DispatchBaseTouched(second, c.runsOn);
        EXPECT_EQ(runner.CurrentDecision(), Runner::RunnerDecision::Think);
        EXPECT_FALSE(runner.HalfwayCheckTriggered());
        EXPECT_EQ(touches, c.counts ? 1 : 0);
        EXPECT_EQ(runner.CurrentBaseType(), c.counts ? ke_SecondBase : ke_FirstBase);
        EXPECT_EQ(Model().DidRunnerAdvance(), c.counts);
        EXPECT_EQ(runner.AwardedBaseType(), c.counts ? ke_None : ke_SecondBase);
        if (c.counts) {
            EXPECT_EQ(runner.IsTouchingCurrentBase(), !c.runsOn);
            EXPECT_EQ(runner.TargetBaseType(), c.runsOn ? ke_ThirdBase : ke_SecondBase);
        }
    }
    runner.OnBaseTouched.RemoveAll(this);
    Model().SetDeadBallType(eDeadBallType::None);
    runner.SetCurrentBase(&first);
    runner.SetTargetBase(nullptr);
}

// The achievements hear of the second man out of a double play for as long as he walks off, and of nobody else.
TEST_F(RunnerTiming, TheSecondOutOfADoublePlayIsReportedInEveryFrameOfHisWalkOffUntilHeIsOnTheBench) {
    Runner& runner = OnFirst();
    int reported = 0;
    Model().OnDoublePlayRunnerRetiring.Add(this, [&](Runner* retiring) { reported += retiring == &runner ? 1 : 0; });
    runner.GoBackToDugout(Runner::eReturnToDugoutReason::Out);
    RunFrames(3);
    EXPECT_EQ(reported, 0) << "he was not the man the double play was turned on";

    runner.SetTargetedForDoublePlay(true);
    RunFrames(3);
    EXPECT_EQ(reported, 3);
    runner.SetIsOnBench(true);
    RunFrames(2);
    EXPECT_EQ(reported, 3) << "on the bench he is no longer stepped";
    Model().OnDoublePlayRunnerRetiring.RemoveAll(this);
}

// Where he may be forced out, and whether a tag can put him out, follow the ball and his bag.
TEST_F(RunnerTiming, HeIsForcedOnlyByTheBallInPlayOrBackToHisBagOnACatchAndTaggableOnlyOffABagHeOwns) {
    Runner& runner = OnFirst();
    Runner& batter = *Model().CurrentBatter();
    runner.SetIsTouchingCurrentBase(true);
    Model().SetDeadBallType(eDeadBallType::None);
    EXPECT_EQ(runner.ForcedBaseType(), ke_None) << "nothing pushes him before the ball is hit";
    EXPECT_FALSE(runner.IsTaggable()) << "safe on his bag";
    runner.SetTaggableForPickoff(true);
    EXPECT_TRUE(runner.IsTaggable()) << "caught leaning on a pick-off";
    runner.SetTaggableForPickoff(false);
    EXPECT_FALSE(batter.IsTaggable()) << "the man at bat";

    Model().SetHitType(eHitType::FastGroundBall);
    EXPECT_EQ(runner.ForcedBaseType(), ke_SecondBase);
    EXPECT_TRUE(runner.IsForceOutPossible());
    EXPECT_TRUE(runner.IsTaggable()) << "the bag he stands on is no longer his";
    runner.SetAwardedBaseType(ke_SecondBase);
    EXPECT_FALSE(runner.IsTaggable()) << "a base is his by rule";
    runner.SetAwardedBaseType(ke_None);
    Model().SetDeadBallType(eDeadBallType::Foul);
    EXPECT_FALSE(runner.IsTaggable()) << "the ball is dead";
    Model().SetDeadBallType(eDeadBallType::None);

    // A caught fly sends him back to the bag he started from, until he has touched it again.
    Model().SetBatterCaughtOut(true);
    EXPECT_EQ(runner.ForcedBaseType(), ke_FirstBase);
    runner.SetTaggedStartBaseAfterCatch(true);
    EXPECT_EQ(runner.ForcedBaseType(), ke_None);
    Model().SetBatterCaughtOut(false);
    runner.SetTaggedStartBaseAfterCatch(false);
}

TEST_F(RunnerTiming, AStandingManToldToRunAndSentOffTheFieldInTheSameFrameLeavesTheField) {
    Runner& runner = OnFirst();
    Model().SetDeadBallType(eDeadBallType::HomeRun);
    runner.ForceIdle();
    RunFrame();
    ASSERT_NE(dynamic_cast<const RunnerStateIdle*>(runner.StateMachine().GetCurrentState()), nullptr);

    runner.SendEvent(RunnerEventList::eEvents::Run);
    runner.GoBackToDugout(Runner::eReturnToDugoutReason::None);
    RunFrame();
    EXPECT_NE(dynamic_cast<const RunnerStateReturnToBench*>(runner.StateMachine().GetCurrentState()), nullptr);
}

TEST_F(RunnerTiming, StoppedByAFoulHeWalksBackToTheBaseHeStartedFromAndByAnyOtherDeadBallHeStandsWhereHeIs) {
    Runner& runner = OnFirst();
    PlaceOnGround(runner, Ground(BaseAt(ke_SecondBase).GetCenterOfBase()) * 0.5f +
                              Ground(BaseAt(ke_FirstBase).GetCenterOfBase()) * 0.5f);
    Model().SetDeadBallType(eDeadBallType::Foul);
    runner.ForceIdle();
    ASSERT_NE(runner.CurrentAction(), nullptr);
    EXPECT_NEAR(engine::Distance(runner.CurrentAction()->ActionTarget(), BaseAt(ke_FirstBase).GetXZPosition()), 0.0f,
                1e-3f);
    EXPECT_NE(dynamic_cast<const RunnerStateRun*>(runner.StateMachine().GetNextState()), nullptr);

    Model().SetDeadBallType(eDeadBallType::HomeRun);
    runner.ForceIdle();
    EXPECT_EQ(runner.CurrentAction(), nullptr);
    EXPECT_NE(dynamic_cast<const RunnerStateIdle*>(runner.StateMachine().GetNextState()), nullptr);
}

}  // namespace

}  // namespace game
