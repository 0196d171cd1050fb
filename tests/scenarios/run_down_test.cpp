/*
 * Plays a bare nine-inning match frame by frame and forces runners into run-downs, then checks
 * what the chaser, the backers, the throw search and the events do. The fixture's constructor
 * hooks handlers onto the model's events, and these write into one shared `_play` record that the
 * helpers clear at the pitch. A test first puts runners on, then traps one through a steal or a
 * hit, and then either lets the match run on or moves men by hand and calls single methods. That
 * order matters, because setting up the runners plays out whole plays and the helpers wait for
 * conditions in the live match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/animation/clips/animation_constants.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/hit_type.h"
#include "game/debug/batting_practice_debug.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/find_out_opportunities.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/actions/run_actions.h"
#include "game/running/controllers/base_runner_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/types/run_down_context.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using enum eBaseType;

/// The computer against itself, with its runners set through the developers' batting practice page. The batter
/// never swings.
class RunDowns : public ScenarioTest, public engine::Trackable {
protected:
    // What the event handlers have seen since the last `_play = {}`. Assigning an empty value
    // resets every member at once, so a helper that starts a new observation needs no list of
    // fields to clear.
    struct Play {
        std::vector<eThrowLocation> throws;
        // Filled from the attempt event, since the throw event carries no thrower. Tests read it
        // with the same index as `throws`, which holds as long as each attempt is followed by its
        // throw.
        std::vector<const Fielder*> throwers;
        // The base is the one the runner was heading for at the moment of the out, not the one he
        // had left.
        std::vector<std::pair<eOutType, eBaseType>> outs;
        // Counts starts of run-downs, so waiting for it to exceed zero works only after the record
        // was cleared.
        int runDowns = 0;
        bool timedOut = false;
        bool isOver = false;
    };

    // The handlers go on before the match starts, so that its first events are not missed. The
    // body then waits for a fresh play before it touches batting practice, so each test begins
    // with a play already set up.
    RunDowns() : _match(*this, {.innings = 9}) {
        BallGameModel& model = Model();
        model.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        model.OnBallThrown.Add(this, [this](eThrowLocation to, eThrowType) { _play.throws.push_back(to); });
        model.OnBallThrownAttempt.Add(
            this, [this](Fielder* thrower, Fielder*, eThrowType, float) { _play.throwers.push_back(thrower); });
        model.OnOut.Add(this, [this](Runner* runner, eOutType type, int) {
            _play.outs.emplace_back(type, runner->TargetBaseType());
        });
        model.OnRunDownStarted.Add(this, [this](eBaseType, eBaseType, Baserunner*) { ++_play.runDowns; });
        // A play that ends by the clock means the defence got stuck, which is why several tests
        // check this flag after the play is over.
        model.OnPlayTimedOut.Add(this, [this] { _play.timedOut = true; });
        model.OnPlayReset.Add(this, [this](bool, bool) { _play.isOver = true; });
        _match.Start();
        model.SetBatterNoSwing(true);
        model.SetAlwaysThrowStrikes(true);
        AwaitNextPlay();
        // The page has to be in the scene first, as the next line reaches it through its
        // `Instance()`.
        engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
        BattingPracticeDebug::Instance()->Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
    }

    // The members are still alive while the destructor's body runs, so the record can be read
    // here. A failed test thus prints the course of the match along with the failed check, and a
    // passing one prints nothing.
    ~RunDowns() override {
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    BallGameModel& Model() const { return _match.Model(); }
    // Can be null between pitches, so the waits for a pitch test the pointer before they use it.
    Vozazezi* Ball() const { return Model().Vozazezi(); }
    // Dereferences what the collection returns, so a runner must really be on that base when this
    // is called.
    Runner& RunnerOn(eBaseType base) const { return *Model().RunnerCollection()->GetRunnerAtBase(base); }

    // Waits for a play that starts after the call: the count is copied when the lambda is made and
    // compared with the live one. With 3 plays started, it returns once the count reaches 4. The
    // limit is 120 seconds' worth of frames, and five more frames let the new play settle.
    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    }

    /// Each request ends the play, and the runner appears when the next one is set up.
    void PutRunnersOn(const std::vector<eBaseType>& bases) {
        // One base at a time, each with its own wait, because the runner of one request must have
        // appeared before the next request ends that play.
        for (const eBaseType base : bases) {
            BattingPracticeDebug::ChangeRunner(base);
            AwaitNextPlay();
        }
        // From here each play is the match's own.
        GameSetup::Current().SetBattingPractice(false);
    }

    /// The runner steals with a pitch, the catcher throws ahead of him, and once that throw is caught he turns back.
    /// The steal goes through the match as the runner's own would, so that the defence knows of it.
    void CatchStealing(Runner& runner) {
        // Clearing the record only once the ball is pitched drops whatever the setup plays left in
        // it, so the first throw seen afterwards is the answer to this steal.
        RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the pitch");
        _play = {};
        // The computer may have sent him already, and a second attempt must not be dispatched on
        // top of his own.
        if (!runner.IsStealing()) {
            Model().DispatchStealAttempt(runner.NextBaseType(), &runner, false);
        }
        RunUntil([&] { return !_play.throws.empty(); }, "the catcher's throw");
        // Forgets a reset reported since the pitch, so that a later `AwaitEnd` waits for the end
        // of the run-down and not for something before it.
        _play.isOver = false;
        RunUntil([&] { return Ball()->Owner() != nullptr; }, "the catch ahead of the runner");
        // Turning back is what makes the run-down: he was bound for the next base, the ball is now
        // held ahead of him, and his change of direction lets the match notice the trap.
        runner.RunnerController()->ActiveController().ReturnToPreviousBase(LocationOf(runner.CurrentBaseType()), false);
        RunUntil([&] { return _play.runDowns > 0; }, "the run-down");
    }

    /// `bearing` is in degrees from centre field towards first base. The runner is sent on past each base until
    /// he heads for `ahead`.
    void HitAndSendOn(Runner& runner, float speed, float elevation, float bearing, eBaseType ahead) {
        // Waits until the pitch is within one unit of the ground origin, so that the ball is
        // struck from the plate and not from somewhere on its way there.
        RunUntil([&] { return Ball() && Ball()->IsPitched() && engine::Length(Ball()->GetXZPosition()) < 1.0f; },
                 "a pitch");
        _play = {};
        const float up = elevation * engine::kDegToRad;
        // Turns the bearing into an angle from the x axis. Bearing 0 gives 45 degrees, where x and
        // z are equal, and bearing 45 gives 0, straight along x. A speed of 38 at elevation 11 and
        // bearing 0 becomes about 26.4 in x, 7.3 in y and 26.4 in z.
        const float round = (45.0f - bearing) * engine::kDegToRad;
        Runner& batter = *Model().CurrentBatter();
        Ball()->SetWasHit(true);
        Ball()->Hit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                    engine::kZero, eHitType::LineDrive, HitQuality::Good);
        batter.RunToNextBase();
        // The condition does work as well as test: each time it is polled it may send the runner
        // on, and it ends the wait when a run-down starts or the play is over. A caller must
        // therefore check which of the two happened.
        RunUntil(
            [&] {
                // The base just behind the one he is to reach next. He is sent on only if he holds
                // that base, stands within 1.5 units of it, is not yet bound for the next one, and
                // would not pass `ahead`. Comparing bases with `<=` relies on the enum listing
                // them in running order. Caught off second, for example, a man from first is sent
                // to second and then towards third, but not home.
                const eBaseType before = BaseTypeExtenstion::PreviousBase(runner.NextBaseType());
                if (!_play.isOver && runner.NextBaseType() <= ahead && runner.CurrentBaseType() == before &&
                    runner.TargetBaseType() != runner.NextBaseType() && runner.NextBaseType() != ke_None &&
                    engine::Distance(runner.GetXZPosition(), Model().GetBasePosition(before)) < 1.5f &&
                    BaseTypeExtenstion::NextBaseLimitToHomePlate(before) <= ahead) {
                    runner.RunnerController()->ActiveController().RunToNextBase(false, false, false);
                }
                return _play.isOver || _play.runDowns > 0;
            },
            "the runner sent on");
    }

    // Stops at the end of the match too, since a play that ends the game need not be followed by a
    // reset. The result is a copy, so later events do not change it.
    Play AwaitEnd() {
        RunUntil([&] { return _play.isOver || _match.IsOver(); }, "the end of the play");
        return _play;
    }

    // Written by the event handlers and read by the tests, so a reference or index into it is good
    // only until the next clearing.
    Play _play;

private:
    // Declared before the record, which is built from its model. Members are destroyed in reverse,
    // so the record goes first and never outlives the match it watches.
    probe::BareMatch _match;
    probe::MatchRecord _record{_match.Model()};
    int _playsStarted = 0;
};

// Two searches for an out compete while a runner is trapped, and this test follows the one that
// weighs the lead runner. It must fail while he holds third, and must win the throw once he has
// broken for home.
TEST_F(RunDowns, TheChaserLeavesTheTrappedRunnerForALeadRunnerWhoHasBrokenTooFar) {
    PutRunnersOn({ke_FirstBase, ke_ThirdBase});
    Runner& trapped = RunnerOn(ke_FirstBase);
    Runner& lead = RunnerOn(ke_ThirdBase);
    CatchStealing(trapped);
    Fielder& chaser = *Ball()->Owner();
    ASSERT_TRUE(chaser.IsChasingInRundown());
    const std::vector<FindOutOpportunities*> searches = chaser.FielderBT()->FindTasks<FindOutOpportunities>();
    // The data member itself serves as the predicate, so this finds the first search whose flag is
    // set. The test for `end()` has to come before the iterator is dereferenced.
    const auto watch = std::ranges::find_if(searches, &FindOutOpportunities::_leadRunnerOfRunDown);
    ASSERT_NE(watch, searches.end()) << "nothing in the run-down weighs the lead runner";

    // While the runner from third holds his base, the chaser stays on the trapped man.
    EXPECT_EQ((*watch)->OnUpdate(), engine::TaskStatus::Failure);
    EXPECT_EQ(chaser.ThrowLocation(), eThrowLocation::ke_None);

    // The man with the ball has cut in to the mound, and the runner from third is past the point of no return.
    chaser.SetPosition({12.0f, 0.0f, 12.0f});
    const engine::Vec2 third = Model().GetBasePosition(ke_ThirdBase);
    const engine::Vec2 home = Model().GetBasePosition(ke_HomePlate);
    // Puts him 61 percent of the way from third to home, with 39 percent left to run. Moving him
    // does not make him run, so the order to go on follows.
    const engine::Vec2 broken = third + (home - third) * 0.61f;
    lead.SetPosition({broken.x, 0.0f, broken.y});
    lead.RunnerController()->ActiveController().RunToNextBase(false, false, false);
    // The number of throws so far is also the index of the next one. If the catcher's throw is the
    // only one, `thrown` is 1 and the chaser's throw is `throws[1]`.
    const std::size_t thrown = _play.throws.size();
    RunUntil([&] { return _play.throws.size() > thrown || _play.isOver; }, "the chaser's throw");
    // The wait also ends if the play does, so the count has to be checked before the new entries
    // are read.
    ASSERT_GT(_play.throws.size(), thrown);
    EXPECT_EQ(_play.throws[thrown], eThrowLocation::ke_HomePlate);
    EXPECT_EQ(_play.throwers[thrown], &chaser);
    EXPECT_FALSE(chaser.IsCoveringRunDown());
    EXPECT_FALSE(AwaitEnd().timedOut);
}

// He steals, the throw beats him to second, and he has not turned back yet. A turn from going back to first to going on
// to second is a run-down only while he is no further from first than the tuning's share of the way, and only once.
TEST_F(RunDowns, ATurnBetweenTwoBasesIsARunDownOnlyWithinTheTriggerShareOfTheWayFromTheBaseHeLeaves) {
    // The steal is set up by hand and not through `CatchStealing`, as that helper also turns the
    // runner back, and here the trap must not have started yet.
    PutRunnersOn({ke_FirstBase});
    Runner& runner = RunnerOn(ke_FirstBase);
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the pitch");
    _play = {};
    if (!runner.IsStealing()) {
        Model().DispatchStealAttempt(runner.NextBaseType(), &runner, false);
    }
    RunUntil([&] { return !_play.throws.empty(); }, "the catcher's throw");
    RunUntil([&] { return Ball()->Owner() != nullptr; }, "the catch ahead of the runner");
    ASSERT_EQ(runner.TargetBaseType(), ke_SecondBase);
    ASSERT_FALSE(runner.IsInRunDown());
    // The handler below holds this vector by reference, so it has to be taken off the model before
    // the test returns.
    std::vector<std::pair<eBaseType, eBaseType>> started;
    Model().OnRunDownStarted.Add(this,
                                 [&](eBaseType from, eBaseType to, Baserunner*) { started.emplace_back(from, to); });

    RunDownContext& tuning = *Model().RunDownContext();
    // The tuning belongs to the model and is shared with the match, so the old value is kept and
    // put back at the end. With the trigger at 0.5, a share of 0.3 is inside it and 0.6 is
    // outside.
    const float kept = tuning.DistancePercentToTriggerRundown();
    tuning.SetDistancePercentToTriggerRundown(0.5f);
    BaseRunnerController& controller = runner.RunnerController()->ActiveController();
    const engine::Vec2 first = Model().GetBasePosition(ke_FirstBase);
    const engine::Vec2 second = Model().GetBasePosition(ke_SecondBase);
    // A share of 0 is first base and 1 is second. Only his position changes, while his target
    // stays second.
    const auto placeAt = [&](float share) {
        const engine::Vec2 spot = first + (second - first) * share;
        runner.SetPosition({spot.x, 0.0f, spot.y});
    };
    // This asks the question alone, which raises no event. The calls further down go through the
    // dispatch that does.
    for (const auto& [share, isRunDown] : {std::pair(0.3f, true), std::pair(0.6f, false)}) {
        placeAt(share);
        EXPECT_EQ(controller.IsRundownSituation(ke_FirstBase, ke_SecondBase), isRunDown) << share;
    }

    placeAt(0.6f);
    // The argument is the base he was heading for before, and his present target is second, so the
    // call describes a turn from first to second. At 0.6 it must do nothing, at 0.3 it starts the
    // run-down, and the repeat finds him already in the same one.
    controller.CheckAndDispatchRundown(ke_FirstBase);
    EXPECT_TRUE(started.empty()) << "too far from first";
    placeAt(0.3f);
    controller.CheckAndDispatchRundown(ke_FirstBase);
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0], std::pair(ke_FirstBase, ke_SecondBase));
    ASSERT_TRUE(runner.IsInRunDown());
    EXPECT_EQ(runner.runDownCoverInfo->NextBase, ke_SecondBase);
    controller.CheckAndDispatchRundown(ke_FirstBase);
    EXPECT_EQ(started.size(), 1U) << "the same chase again";

    tuning.SetDistancePercentToTriggerRundown(kept);
    // The fixture's own counter on this event was added under the same owner, so `_play.runDowns`
    // should not be relied on after this.
    Model().OnRunDownStarted.RemoveAll(this);
}

// A runner taken off his base has no base to run for: whatever he ran for before, nothing is started for him.
TEST_F(RunDowns, ARunnerWithNoBaseToRunForIsNeverRunDown) {
    PutRunnersOn({ke_FirstBase});
    Runner& away = RunnerOn(ke_FirstBase);
    // With both bases empty, the dispatch has no target to look up and must give up before it
    // needs one.
    away.SetCurrentBase(nullptr);
    away.SetTargetBase(nullptr);
    // A second controller made for this test over the same runner, so the check covers this type
    // whichever controller is active for him.
    NetworkRunnerController controller(Model(), away);
    _play = {};
    for (const eBaseType before : {ke_FirstBase, ke_SecondBase, ke_HomePlate}) {
        EXPECT_NO_THROW(controller.CheckAndDispatchRundown(before)) << engine::EnumName(before);
    }
    EXPECT_EQ(_play.runDowns, 0);
    EXPECT_FALSE(away.IsInRunDown());
}

// Two men off their bags, each bound for the next base, neither forced: with outs to spare the throw goes for the lead
// runner even when the throw behind him would be quicker; with two out the quickest throw is taken.
TEST_F(RunDowns, WithOutsToSpareTheThrowGoesForTheLeadRunnerAndWithTwoOutForTheQuickestOut) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase});
    Runner& trailing = RunnerOn(ke_FirstBase);
    Runner& lead = RunnerOn(ke_SecondBase);
    Model().SetDeadBallType(eDeadBallType::None);
    // Sets up a runner without letting him run: one unit off his bag towards the next, no longer
    // touching it, with the next base as his target. Neither man has covered more than that one
    // step, so the difference in out times comes from the throws.
    const auto leaveFor = [&](Runner& runner, eBaseType from, eBaseType to) {
        const engine::Vec2 bag = Model().GetBasePosition(from);
        const engine::Vec2 step = engine::Normalized(Model().GetBasePosition(to) - bag);
        runner.SetPosition({bag.x + step.x, 0.0f, bag.y + step.y});
        runner.SetIsTouchingCurrentBase(false);
        runner.SetTargetBase(Model().GetBase(to).Get());
    };
    Fielder& right = *Model().GetFielder(eDefensePosition::ke_RightField);
    FindOutOpportunities* search = nullptr;
    // Keeps the last search that is not the run-down's own. When the flag is set the earlier find
    // stays, and null remains if there was no ordinary search.
    for (FindOutOpportunities* task : right.FielderBT()->FindTasks<FindOutOpportunities>()) {
        search = task->_leadRunnerOfRunDown ? search : task;
    }
    ASSERT_NE(search, nullptr);

    // Both bags are held.
    for (const auto [base, position] : {std::pair(ke_SecondBase, eDefensePosition::ke_SecondBase),
                                        std::pair(ke_ThirdBase, eDefensePosition::ke_ThirdBase)}) {
        const engine::Vec2 bag = Model().GetBasePosition(base);
        Model().GetFielder(position)->SetPosition({bag.x, 0.0f, bag.y});
    }
    // One frame lets the dispatcher take in the new positions. Without it the bags would still
    // count as they did before the men were moved.
    RunFrames(1);
    ASSERT_TRUE(Model().FielderDispatcher()->IsBaseCovered(ke_SecondBase));
    ASSERT_TRUE(Model().FielderDispatcher()->IsBaseCovered(ke_ThirdBase));

    for (const int outs : {0, 1, 2}) {
        // Both men are set again on each pass, so that all three counts of outs are judged from
        // the same picture.
        leaveFor(trailing, ke_FirstBase, ke_SecondBase);
        leaveFor(lead, ke_SecondBase, ke_ThirdBase);
        Model().SetOuts(outs);
        // Wipes the throw and the chosen out of the pass before. Otherwise a search that chose
        // nothing could seem to pass on the old choice.
        right.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
        right.FielderBT()->SetOutOpportunity(nullptr);
        const OutOpportunities candidates = FindOutOpportunities::CreateOutOpportunities(right);
        ASSERT_EQ(candidates.size(), 2U);
        // The lead runner comes first in the list, and the checks below count on that order: index
        // 0 is the out at third, index 1 the one at second.
        ASSERT_EQ(candidates[0]->TargetRunner().Get(), &lead);
        for (const auto& out : candidates) {
            ASSERT_EQ(out->OutType(), OutOpportunity::eOutType::ThrowToBase);
            ASSERT_FALSE(out->ForceOut());
        }
        // Without this gap the test would prove nothing, as both rules would pick the same throw
        // if the one at third were also the quickest.
        ASSERT_LT(candidates[1]->OutTime(), candidates[0]->OutTime())
            << "the throw behind the lead runner is the quicker";

        EXPECT_EQ(search->OnUpdate(), engine::TaskStatus::Success) << outs;
        // With 0 or 1 out the expected throw is to third for the lead runner. With 2 it is to
        // second for the trailing man, since any out ends the inning.
        const bool isTwoOut = outs == 2;
        EXPECT_EQ(right.ThrowLocation(), isTwoOut ? eThrowLocation::ke_SecondBase : eThrowLocation::ke_ThirdBase)
            << outs;
        ASSERT_NE(right.FielderBT()->OutOpportunity(), nullptr);
        EXPECT_EQ(right.FielderBT()->OutOpportunity()->TargetRunner().Get(), isTwoOut ? &trailing : &lead) << outs;
    }
    Model().SetOuts(0);
    right.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
    right.FielderBT()->SetOutOpportunity(nullptr);
}

// With two out and both men forced on a grounder, the quickest force is taken unless its call would be close; then the
// force with the widest margin is taken, though it is the slower one.
TEST_F(RunDowns, WithTwoOutACloseQuickestForceGivesWayToTheForceWithTheWidestMargin) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase});
    Runner& trailing = RunnerOn(ke_FirstBase);
    Runner& lead = RunnerOn(ke_SecondBase);
    for (const auto [base, position] : {std::pair(ke_SecondBase, eDefensePosition::ke_SecondBase),
                                        std::pair(ke_ThirdBase, eDefensePosition::ke_ThirdBase)}) {
        const engine::Vec2 bag = Model().GetBasePosition(base);
        Model().GetFielder(position)->SetPosition({bag.x, 0.0f, bag.y});
    }
    // First is left open, so that the batter cannot be forced there.
    Model().GetFielder(eDefensePosition::ke_FirstBase)->SetPosition({15.0f, 0.0f, 3.0f});
    RunFrames(1);
    ASSERT_FALSE(Model().FielderDispatcher()->IsBaseCovered(ke_FirstBase));
    Model().SetDeadBallType(eDeadBallType::None);
    // A ball on the ground, with the batter running, is what forces both men.
    Model().SetHitType(eHitType::FastGroundBall);
    Model().SetOuts(2);
    // The ball is taken on the grass behind the baseline, nearer second than third.
    Fielder& right = *Model().GetFielder(eDefensePosition::ke_RightField);
    const engine::Vec2 second = Model().GetBasePosition(ke_SecondBase);
    const engine::Vec2 third = Model().GetBasePosition(ke_ThirdBase);
    // A quarter of the way from second to third, then 6 units outward. The sum of the two bags
    // points from the ground origin through the middle of the line between them, so the step leads
    // away from the infield.
    const engine::Vec2 taken = second + (third - second) * 0.25f + engine::Normalized(second + third) * 6.0f;
    right.SetPosition({taken.x, 0.0f, taken.y});
    FindOutOpportunities* search = nullptr;
    for (FindOutOpportunities* task : right.FielderBT()->FindTasks<FindOutOpportunities>()) {
        search = task->_leadRunnerOfRunDown ? search : task;
    }
    ASSERT_NE(search, nullptr);
    const auto placeAlong = [&](Runner& runner, eBaseType from, eBaseType to, float share) {
        const engine::Vec2 start = Model().GetBasePosition(from);
        const engine::Vec2 spot = start + (Model().GetBasePosition(to) - start) * share;
        runner.SetPosition({spot.x, 0.0f, spot.y});
    };
    // Builds the list afresh on each call, as the out times depend on where the runners stand now.
    // Removing the unforced outs keeps the order of the rest, so the lead runner stays at index 0
    // and the trailing man at 1.
    const auto forcesOf = [&] {
        OutOpportunities forces = FindOutOpportunities::CreateOutOpportunities(right);
        std::erase_if(forces, [](const auto& out) { return !out->ForceOut(); });
        return forces;
    };

    // The lead runner has only just left second; the trailing man is sent from nearer and nearer second until the
    // throw there would be close.
    placeAlong(lead, ke_SecondBase, ke_ThirdBase, 0.05f);
    bool isClose = false;
    // Moves the trailing man from 5 percent of the way towards 95 in steps of one percent. Each
    // step that is not yet close must still give the quick throw to second. The loop stops at the
    // first close one and leaves him standing there, which is the position the final check needs.
    for (float share = 0.05f; share < 0.95f && !isClose; share += 0.01f) {
        placeAlong(trailing, ke_FirstBase, ke_SecondBase, share);
        const OutOpportunities forces = forcesOf();
        ASSERT_EQ(forces.size(), 2U) << share;
        ASSERT_EQ(forces[1]->TargetRunner().Get(), &trailing);
        isClose = forces[1]->OutcomeIsClose();
        if (!isClose) {
            // The previous step's choice is cleared so that the throw checked below comes from
            // this step's search.
            right.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
            right.FielderBT()->SetOutOpportunity(nullptr);
            ASSERT_LT(forces[1]->OutTime(), forces[0]->OutTime()) << share;
            ASSERT_EQ(search->OnUpdate(), engine::TaskStatus::Success) << share;
            ASSERT_EQ(right.ThrowLocation(), eThrowLocation::ke_SecondBase) << "a sure and quicker force, at " << share;
        }
    }
    ASSERT_TRUE(isClose) << "the throw to second is never close";
    const OutOpportunities forces = forcesOf();
    // Both conditions must hold at once for the case to mean something: second is still the
    // quicker throw, yet third has the larger lead over its runner.
    ASSERT_LT(forces[1]->OutTime(), forces[0]->OutTime());
    ASSERT_LT(forces[0]->OutLeadTime(), forces[1]->OutLeadTime());

    right.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
    right.FielderBT()->SetOutOpportunity(nullptr);
    EXPECT_EQ(search->OnUpdate(), engine::TaskStatus::Success);
    EXPECT_EQ(right.ThrowLocation(), eThrowLocation::ke_ThirdBase);
    ASSERT_NE(right.FielderBT()->OutOpportunity(), nullptr);
    EXPECT_EQ(right.FielderBT()->OutOpportunity()->TargetRunner().Get(), &lead);

    // Puts back the outs, the hit type and the right fielder's request, so that nothing made up
    // here is left in the model.
    Model().SetOuts(0);
    Model().SetHitType(eHitType::None);
    right.RequestThrow(eThrowLocation::ke_None, eThrowType::None);
    right.FielderBT()->SetOutOpportunity(nullptr);
}

// However long a trapped runner stays past the point at which the chaser throws, each run of his tells the match once.
TEST_F(RunDowns, ARunnerPastTheRunDownThrowPointIsAnnouncedOnceForEachRunOfHis) {
    PutRunnersOn({ke_FirstBase});
    Runner& trapped = RunnerOn(ke_FirstBase);
    CatchStealing(trapped);
    ASSERT_TRUE(Ball()->Owner()->IsChasingInRundown());
    std::vector<std::pair<eBaseType, eBaseType>> announced;
    // The handler writes to a local vector by reference, so it is removed at the end of the test.
    Model().OnRunDownThrowPointReached.Add(this,
                                           [&](eBaseType from, eBaseType to) { announced.emplace_back(from, to); });

    // Well on his way to the base he now heads for, though still short of it.
    const engine::Vec2 first = Model().GetBasePosition(ke_FirstBase);
    const engine::Vec2 second = Model().GetBasePosition(ke_SecondBase);
    const bool isGoingBack = trapped.TargetBaseType() == ke_FirstBase;
    // He must be far along whichever way he is going. Going back to first, 0.2 means 80 percent of
    // the way is behind him; going on to second, 0.9 means 90 percent is.
    const engine::Vec2 spot = first + (second - first) * (isGoingBack ? 0.2f : 0.9f);
    trapped.SetPosition({spot.x, 0.0f, spot.y});
    Base* start = nullptr;
    Base* next = nullptr;
    // The call fills in both pointers, which are needed below to check the announced pair.
    ASSERT_TRUE(trapped.IsRundownThrowPoint(start, next));

    constexpr float kStep = 1.0f / 60.0f;
    const engine::Vec2 target = isGoingBack ? first : second;
    // The run is built and stepped by hand, outside the match's own loop, so that the number of
    // updates is known.
    RunToBase run(trapped, trapped.BaserunningSpeed(), target, eDefensePosition::ke_None, {});
    // Five frames with both the computer's and the user's update make ten chances to announce, and
    // one announcement is expected.
    for (int frame = 0; frame < 5; ++frame) {
        run.ExecuteAI(kStep);
        run.ExecuteUser(kStep);
    }
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_EQ(announced[0], std::pair(start->BaseType(), next->BaseType()));
    // Shows that the silence after the first announcement comes from the run remembering it, and
    // not from the run having ended.
    EXPECT_TRUE(run.Started()) << "he has not reached his base";

    // The same runner at the same spot gets a second announcement, so the memory belongs to the
    // run and not to the man.
    RunToBase again(trapped, trapped.BaserunningSpeed(), target, eDefensePosition::ke_None, {});
    again.ExecuteAI(kStep);
    EXPECT_EQ(announced.size(), 2U) << "a new run tells it anew";
    run.Stop();
    again.Stop();
    Model().OnRunDownThrowPointReached.RemoveAll(this);
}

// Looks at the men assigned to each bag once the run-down has begun: who they are, what action
// they are on, and where that action sends them.
TEST_F(RunDowns, BetweenFirstAndSecondEachEndIsBackedByItsOwnMenAndTheManWithTheBallOnlyChases) {
    PutRunnersOn({ke_FirstBase});
    Runner& trapped = RunnerOn(ke_FirstBase);
    CatchStealing(trapped);
    Fielder& chaser = *Ball()->Owner();
    ASSERT_TRUE(chaser.IsChasingInRundown());

    // One end of the run-down, the opposite end, and the positions that may back it.
    struct End {
        eBaseType base;
        eBaseType other;
        std::vector<eDefensePosition> crew;
    };
    using Position = eDefensePosition;
    for (const End& end :
         {End{ke_FirstBase, ke_SecondBase, {Position::ke_FirstBase, Position::ke_Pitcher, Position::ke_RightField}},
          End{ke_SecondBase,
              ke_FirstBase,
              {Position::ke_Shortstop, Position::ke_CenterField, Position::ke_SecondBase}}}) {
        SCOPED_TRACE(engine::EnumName(end.base));
        const Base& base = *Model().GetBase(end.base);
        const engine::Vec2 bag = Model().GetBasePosition(end.base);
        // A unit vector from the other end through this bag, so a positive distance along it lies
        // behind the bag as the runner sees it.
        const engine::Vec2 away = engine::Normalized(bag - Model().GetBasePosition(end.other));
        // A crew of three: the man on the bag and two behind it, or one behind it where the chaser is of the crew.
        const bool chaserIsOfTheCrew = std::ranges::find(end.crew, chaser.DefensivePosition()) != end.crew.end();
        // The second backer is missing exactly when the chaser comes from this crew, as he has the
        // ball and cannot also wait behind the bag.
        ASSERT_EQ(base.SecondCoveringFielder() == nullptr, chaserIsOfTheCrew);
        const std::pair<const Fielder*, eCoverType> backers[] = {
            {base.FirstCoveringFielder().Get(), eCoverType::Closest},
            {base.SecondCoveringFielder().Get(), eCoverType::Furtest}};
        for (const auto& [backer, spot] : backers) {
            // Only the farther spot may be empty, and the line above has already settled whether
            // that is right. An empty nearer spot fails the check that follows.
            if (backer == nullptr && spot == eCoverType::Furtest) {
                continue;
            }
            ASSERT_NE(backer, nullptr);
            EXPECT_NE(backer, &chaser);
            EXPECT_NE(std::ranges::find(end.crew, backer->DefensivePosition()), end.crew.end()) << backer->ToString();
            ASSERT_NE(backer->CurrentAction(), nullptr);
            EXPECT_EQ(backer->CurrentAction()->Name(), "RunDownCover");
            // He waits behind the bag, away from the other end.
            const engine::Vec2 behind = bag + away * Model().GetCoverDistance(engine::ToInt(spot));
            EXPECT_LT(engine::Distance(backer->CurrentAction()->ActionTarget(), behind), 0.01f);
        }
        EXPECT_NE(base.FirstCoveringFielder(), base.SecondCoveringFielder());
    }
}

// Gives the ball to a man who was waiting behind first and checks which end he drives the runner
// towards, from three places on the ground.
TEST_F(RunDowns, AManBehindABagWhoTakesTheBallWorksTowardTheFartherBaseAndOnATieTowardTheRunnersNext) {
    PutRunnersOn({ke_FirstBase});
    Runner& trapped = RunnerOn(ke_FirstBase);
    CatchStealing(trapped);
    ASSERT_TRUE(trapped.runDownCoverInfo.has_value());
    // A copy, so the original ends remain the yardstick whatever happens to the runner's own
    // record.
    const Runner::RunDownCoverInfo ends = *trapped.runDownCoverInfo;
    const engine::Vec2 start = Model().GetBasePosition(ends.StartBase);
    const engine::Vec2 next = Model().GetBasePosition(ends.NextBase);
    // At right angles to the base line: for a line (dx, dy) this is (dy, -dx), whose dot product
    // with it is zero. Stepping this way takes him off the line without changing which bag is the
    // farther.
    const engine::Vec2 across = engine::Normalized(engine::Vec2(next.y - start.y, start.x - next.x));
    Fielder* backer = Model().GetBase(ke_FirstBase)->FirstCoveringFielder().Get();
    ASSERT_NE(backer, nullptr);
    // The throw has come to him.
    Ball()->SetOwner(backer);
    Ball()->AttachToOwner(false);

    struct Case {
        const char* where;
        engine::Vec2 at;
        eBaseType towards;
    };
    const engine::Vec2 middle = (start + next) / 2.0f;
    // At 0.2 of the way the next base is farther, at 0.8 the start is. Halfway, the sideways step
    // leaves both equally far, and the tie goes to the runner's next base.
    for (const Case& c : {Case{"near the start", start + (next - start) * 0.2f + across * 2.0f, ends.NextBase},
                          Case{"near the next", start + (next - start) * 0.8f + across * 2.0f, ends.StartBase},
                          Case{"halfway", middle + across * 6.0f, ends.NextBase}}) {
        SCOPED_TRACE(c.where);
        backer->SetPosition({c.at.x, 0.0f, c.at.y});
        // Each case starts from the same two ends, because taking up the chase may change the
        // direction stored by the case before.
        ASSERT_TRUE(backer->SetNewRundownInformation(ends.StartBase, ends.NextBase, trapped));
        backer->FielderRole()->ChaseRunnerWhenCatchBall();
        ASSERT_TRUE(backer->runDownCoverInfo.has_value());
        EXPECT_EQ(backer->runDownCoverInfo->NextBase, c.towards);
    }
}

// Raises the throw-point event by hand with the chaser in two places, so the decision is tested
// apart from how the runner got there.
TEST_F(RunDowns, AtTheThrowPointTheComputersChaserThrowsOnlyWhenHeCannotCatchTheRunnerUpHimself) {
    PutRunnersOn({ke_FirstBase});
    Runner& trapped = RunnerOn(ke_FirstBase);
    CatchStealing(trapped);
    Fielder& chaser = *Ball()->Owner();
    ASSERT_TRUE(chaser.IsChasingInRundown());
    ASSERT_TRUE(chaser.IsAIControlled());
    ASSERT_TRUE(trapped.TargetBase());
    const eBaseType target = trapped.TargetBaseType();
    const engine::Vec2 bag = Ground(trapped.TargetBase()->GetCenterOfBase());
    const engine::Vec2 runner = trapped.GetXZPosition();
    // Points from the bag to the runner. Adding a multiple to the bag moves towards him, while
    // adding it to his own position goes beyond him, away from the bag.
    const engine::Vec2 toRunner = engine::Normalized(runner - bag);
    const AnimationConstants& slide = *Model().AnimationConstants();

    struct Case {
        const char* where;
        engine::Vec2 at;
        bool throws;
    };
    // The first place lies on the runner's path, where his slide would begin, so the chaser can
    // meet him there. The second is 25 units behind him. The case without a throw comes first,
    // since a throw leaves its request on the chaser and clears his next base.
    for (const Case& c : {Case{"where the runner would slide",
                               bag + toRunner * (slide.SlideDistance() + slide.SlideDistanceDelta()), false},
                          Case{"far behind the runner", runner + toRunner * 25.0f, true}}) {
        SCOPED_TRACE(c.where);
        chaser.SetPosition({c.at.x, 0.0f, c.at.y});
        // Makes the chaser's own record agree with the event raised below, as he is to answer for
        // the base the runner is heading for.
        chaser.runDownCoverInfo->NextBase = target;
        Model().OnRunDownThrowPointReached.Raise(BaseTypeExtenstion::PreviousBase(target), target);
        EXPECT_EQ(chaser.ThrowLocation(), c.throws ? LocationOf(target) : eThrowLocation::ke_None);
        if (c.throws) {
            EXPECT_EQ(chaser.ThrowType(), eThrowType::RunDownAttempt);
            EXPECT_TRUE(chaser.CanThrowDuringRundown());
            // Once he has decided to throw he no longer drives the runner towards a base.
            EXPECT_EQ(chaser.runDownCoverInfo->NextBase, ke_None);
        }
    }
}

/// A run-down beyond second, which the man with the ball takes up from a bag or off both.
struct TrapBeyondSecond {
    // The base that the runner is caught off, which is one past the base he starts the play on.
    eBaseType from;
    // When set, the chaser is moved off the bag and made to take up the chase again from there.
    bool offTheBags;
};

// Adds the parameter to the same fixture, so that each case gets a match of its own.
class RunDownsBeyondSecond : public RunDowns, public ::testing::WithParamInterface<TrapBeyondSecond> {};

TEST_P(RunDownsBeyondSecond, EndInATagOrAThrowWhereverTheChaserTakesItUp) {
    const TrapBeyondSecond trap = GetParam();
    // A single to centre; he is sent on from the base before until he heads past the one that he is caught off.
    const eBaseType start = BaseTypeExtenstion::PreviousBase(trap.from);
    PutRunnersOn({start});
    Runner& runner = RunnerOn(start);
    // For a runner caught off second, he starts on first and is sent on until he heads for third.
    // For one caught off third, he starts on second and is sent on until he heads home.
    HitAndSendOn(runner, 38.0f, 11.0f, 0.0f, BaseTypeExtenstion::NextBaseLimitToHomePlate(trap.from));
    // The helper also returns when the play ends without a run-down, so this has to be checked
    // before the details are read.
    ASSERT_GT(_play.runDowns, 0);
    ASSERT_TRUE(runner.runDownCoverInfo.has_value());
    const Runner::RunDownCoverInfo ends = *runner.runDownCoverInfo;
    // Throws made before the trap must not count as the defence's answer to it.
    const std::size_t thrown = _play.throws.size();
    if (trap.offTheBags) {
        // He has the ball a few steps off the near bag, towards the runner.
        Fielder& chaser = *Ball()->Owner();
        const engine::Vec2 near = Model().GetBasePosition(ends.StartBase);
        const engine::Vec2 far = Model().GetBasePosition(ends.NextBase);
        // A fifth of the way from the near bag to the far one, then 1.5 units in both x and z, so
        // that he stands clear of the bag.
        const engine::Vec2 off = near + (far - near) * 0.2f + engine::Vec2(1.5f, 1.5f);
        chaser.SetPosition({off.x, 0.0f, off.y});
        // Starts the chase anew from the changed position; the direction must still be towards the
        // runner's next base.
        chaser.FielderRole()->StartRundownTagRunner(ends.StartBase, ends.NextBase, runner);
        EXPECT_EQ(chaser.runDownCoverInfo->NextBase, ends.NextBase);
    }
    const Play play = AwaitEnd();
    EXPECT_FALSE(play.timedOut);
    // Either an out or at least one further throw will do, since which of them comes first depends
    // on how the play runs.
    EXPECT_TRUE(!play.outs.empty() || play.throws.size() > thrown) << "the runner was let go";
}

INSTANTIATE_TEST_SUITE_P(Each, RunDownsBeyondSecond,
                         ::testing::Values(TrapBeyondSecond{ke_SecondBase, false},
                                           TrapBeyondSecond{ke_ThirdBase, false}, TrapBeyondSecond{ke_SecondBase, true},
                                           TrapBeyondSecond{ke_ThirdBase, true}),
                         [](const ::testing::TestParamInfo<TrapBeyondSecond>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores, so the suffix tells the two cases for the same base
                             // apart.
                             return fmt::format("{}{}", engine::EnumName(info.param.from),
                                                info.param.offTheBags ? "OffTheBags" : "");
                         });

}  // namespace

}  // namespace game
