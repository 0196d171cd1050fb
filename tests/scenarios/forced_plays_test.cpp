/*
 * Runs scenarios of a computer-against-computer match in which hits, base runners, counts and outs
 * are forced, then checks the rulings, statistics and behaviour of runners and fielders that
 * follow. The ForcedPlays fixture starts the match, turns batting practice on and keeps the batter
 * from swinging, so a test puts its runners on first and calls ForceHit afterwards. AwaitNextPlay
 * ties the steps together: it counts started plays, so its return means that a new play has begun
 * since the call. Event handlers gather outs, game overs and home-run sequences in shared fields,
 * and parameterised fixtures derive from ForcedPlays to run one scenario over several cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/core/data/enum.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/debug/batting_practice_debug.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/baserunners.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/throwing/throw_manager.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/run_info.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/actions/runner_action.h"
#include "game/running/controllers/base_runner_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/running/states/runner_state_run.h"
#include "game/running/types/base_types.h"
#include "game/running/types/running_constants.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using enum eBaseType;

constexpr float kGravity = 9.81f;

/// The computer against itself, with its hits and runners set through the developers' batting practice page.
class ForcedPlays : public ScenarioTest, public engine::Trackable {
protected:
    // The order of the steps matters. The handlers are added before Start so that they see the
    // match from its beginning, and the practice page is created once a play is under way and
    // before Apply, which works through the page's Instance. With the batter kept from swinging,
    // no ball is put in play until a test asks for it.
    ForcedPlays() : _match(*this, {.innings = 9}) {
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        Model().OnOut.Add(this, [this](Runner*, eOutType type, int) { outs.push_back(type); });
        // Stays true once the sequence has played while the match was still going, so a test can
        // read it after the end.
        Model().OnPlayHomeRunSequence.Add(this, [this] { homeRunSequenceBeforeTheEnd |= !Model().IsGameOver(); });
        Model().OnGameOver.Add(this, [this](TeamSide, eForfeitType) { ++gameOvers; });
        // A stalled play that the fail-safe cuts short would otherwise look like one that ended by
        // the rules, so it fails the test.
        Model().OnPlayTimedOut.Add(this, [] { ADD_FAILURE() << "a play was ended by the fail-safe"; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        AwaitNextPlay();
        engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
        Apply();
    }

    ~ForcedPlays() override {
        // The text of the match is added only when something has failed. It still lands in the
        // right test, because gtest destroys the fixture while that test is the current one.
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    BallGameModel& Model() const { return _match.Model(); }
    int Runs(TeamSide side) const { return Model().Score()->GetTotalTeamRuns(side); }
    RunnersOnBase OnBase() const { return Model().RunnerDispatcher()->GetRunnersOnBase(); }
    // The count is captured at the call, so the play already under way does not satisfy the wait:
    // with three plays started, it returns after the fourth has begun. Five more frames are then
    // run, so callers look at the model a little way into the new play.
    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    }

    /// The play ends, and no two men stand on one base.
    void AwaitPlayEndWithOneManABase() {
        AwaitNextPlay();
        const std::vector<Runner*> runners = Model().ActiveRunners();
        // Each runner is compared with the whole list, himself included, so a count of 1 means
        // that nobody shares his base. Two men on second would count 2 each and fail twice.
        for (const Runner* runner : runners) {
            EXPECT_EQ(std::ranges::count_if(
                          runners,
                          [&](const Runner* other) { return other->CurrentBaseType() == runner->CurrentBaseType(); }),
                      1)
                << engine::EnumName(runner->CurrentBaseType());
        }
    }

    /// The batter walks on the next pitch.
    void Walk() {
        // One ball short of the limit, the next pitch completes the walk. The cheat is turned off
        // only when the next play is up, so that the pitch in question is certain to be a ball and
        // later ones are not affected.
        Model().SetAlwaysThrowBalls(true);
        Model().CurrentAtBat()->SetBalls(AtBat::kMaxBallCount - 1);
        AwaitNextPlay();
        Model().SetAlwaysThrowBalls(false);
    }

    // Looks at the side in the field at the time of the call, which is the home side in the top
    // half. The bullpen must not be empty, since front() is read without a check.
    std::shared_ptr<PlayerData> FirstOfTheBullpen() const {
        return PlayerDataManager::Instance()->GetPlayerData(Model().GetDefenseLineup()->Bullpen().front().PlayerId);
    }

    /// Each request ends the play, and the runner appears when the next one is set up.
    void PutRunnersOn(const std::vector<eBaseType>& bases) {
        // ChangeRunner works as a toggle: naming a base that is already occupied takes its man off
        // instead of adding one. The bases are filled one play at a time, and an empty list starts
        // no new play.
        for (const eBaseType base : bases) {
            BattingPracticeDebug::ChangeRunner(base);
            AwaitNextPlay();
        }
    }

    /// The next swing of the computer meets the ball and sends it off at this speed. `bearing` is in degrees from
    /// centre field towards first base.
    void ForceHit(float speed, float elevation, float bearing) {
        const float up = elevation * engine::kDegToRad;
        // First base lies along x and third along z, so centre field is 45 degrees from both and
        // the bearing is subtracted from 45. Bearing 0 gives equal x and z, 45 gives pure x down
        // the first-base line, and -45 gives pure z down the third-base line. A bearing beyond 45
        // either way is foul.
        const float round = (45.0f - bearing) * engine::kDegToRad;
        ForceHit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)));
    }

    // Also gives the batter his swing back, which the constructor took away, so the runners have
    // to be on base before this call. The velocity stays set on the page and the swing stays
    // allowed; this method undoes neither.
    void ForceHit(engine::Vec3 velocity) {
        BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
        page.forceHitVelocity = true;
        page.hitVelocity = velocity;
        Apply();
        Model().SetBatterNoSwing(false);
    }

    /// Batting practice is on from here, with outs counted as in a match.
    static void Apply() {
        // The out mode is set after the page has been applied, so that it has the last word on how
        // outs are counted.
        BattingPracticeDebug::Instance()->Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
    }

    // Innings count from 0, so 8 is the ninth and last of this nine-inning match. The runs are
    // booked in inning 0 for both sides: with 2 and 2 the home side bats in a tied ninth, and its
    // next run makes 3 to 2 and wins.
    void GoToTheBottomOfTheLastInning(int homeRuns, int awayRuns) {
        MatchCheats::EndHalfInning(Model());
        RunUntil([this] { return Model().InningSide() == eInningSide::Bottom; }, "the bottom half",
                 120 * probe::kFramesPerSecond);
        AwaitNextPlay();
        Model().SetInning(8);
        Model().Score()->AddRunsToInning(awayRuns, 0, TeamSide::Away);
        Model().Score()->AddRunsToInning(homeRuns, 0, TeamSide::Home);
    }

    std::vector<eOutType> outs;
    bool homeRunSequenceBeforeTheEnd = false;
    int gameOvers = 0;
    probe::BareMatch _match;

private:
    // Built from _match.Model(), so _match has to stay declared above it: members are constructed
    // in the order of their declaration and destroyed in reverse.
    probe::MatchRecord _record{_match.Model()};
    int _playsStarted = 0;
};

// On ball four a runner who goes without being forced is stealing, not walking; a forced runner only takes his base.
TEST_F(ForcedPlays, ARunnerWhoGoesUnforcedOnBallFourIsStealingAndAForcedOneIsNot) {
    struct Case {
        eBaseType base;
        bool isSteal;
    };
    // With first base empty, the walk sends the batter there and pushes nobody on second. A man on
    // first has to make room for the batter, so he is forced.
    const Case cases[] = {{ke_SecondBase, true}, {ke_FirstBase, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.base));
        PutRunnersOn({c.base});
        const engine::Ref<Runner> runner = Model().RunnerCollection()->GetRunnerAtBase(c.base);
        ASSERT_TRUE(runner);
        Model().SetAlwaysThrowBalls(true);
        Model().CurrentAtBat()->SetBalls(AtBat::kMaxBallCount - 1);
        bool caught = false;
        // The handler writes to a local of this round of the loop, so it is removed as soon as the
        // wait is over and before that local goes out of scope.
        Model().OnBallCaught.Add(
            this, [&](Fielder* fielder) { caught |= fielder->DefensivePosition() == eDefensePosition::ke_Catcher; });
        RunUntil([&] { return Model().WasBallPitched(); }, "ball four", 60 * probe::kFramesPerSecond);
        // He is sent once the pitch is in the air, so he is already on the move when the catch
        // settles the walk.
        runner->StealNextBase();
        RunUntil([&] { return caught; }, "the catch of ball four", 10 * probe::kFramesPerSecond);
        Model().OnBallCaught.RemoveAll(this);
        Model().SetAlwaysThrowBalls(false);

        // Both are read before the next play begins, because they describe the at-bat that has
        // just ended.
        EXPECT_EQ(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::Walk);
        EXPECT_EQ(Model().NotAllStealsAreWalks, c.isSteal);
        AwaitNextPlay();
        // The next case starts from empty bases.
        for (const eBaseType taken : {ke_FirstBase, ke_SecondBase, ke_ThirdBase}) {
            // Asking for a runner where one already stands takes him off, so this clears each base
            // that the walk and the run left occupied, one play for each.
            if (Model().RunnerCollection()->GetRunnerAtBase(taken)) {
                PutRunnersOn({taken});
            }
        }
    }
}

// A ball held on a bag puts out the man forced there unless ball four awarded it to him, and calls safe the man
// whom nothing forces and who stands on it.
TEST_F(ForcedPlays, ABaseAwardedOnBallFourIsNoForceAndAnUnforcedManOnTheBagIsCalledSafe) {
    PutRunnersOn({ke_FirstBase, ke_ThirdBase});
    Runner& fromFirst = *Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    Runner& onThird = *Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    Model().SetAlwaysThrowBalls(true);
    Model().CurrentAtBat()->SetBalls(AtBat::kMaxBallCount - 1);
    bool caught = false;
    Model().OnBallCaught.Add(
        this, [&](Fielder* fielder) { caught |= fielder->DefensivePosition() == eDefensePosition::ke_Catcher; });
    RunUntil([&] { return caught; }, "the catch of ball four", 60 * probe::kFramesPerSecond);
    Model().OnBallCaught.RemoveAll(this);
    Model().SetAlwaysThrowBalls(false);
    // The man on third stands on his bag.
    onThird.SetIsTouchingCurrentBase(true);
    ASSERT_TRUE(onThird.IsSafeAtCurrentBase());
    // The man from first is forced to second by the batter and at the same time awarded it by the
    // walk. The test turns on this pair: the force alone would allow an out there, and the award
    // has to hold it back.
    ASSERT_EQ(fromFirst.ForcedBaseType(), ke_SecondBase);
    ASSERT_EQ(fromFirst.AwardedBaseType(), ke_SecondBase);

    std::vector<eOutType> attempts;
    fromFirst.OnOutAttempted.Add(this, [&](eThrowLocation, eOutType type, Fielder*) { attempts.push_back(type); });
    std::vector<std::pair<const Runner*, eBaseType>> safes;
    Model().OnSafeCall.Add(this, [&](Runner* runner, eBaseType base) { safes.emplace_back(runner, base); });
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();

    // Third comes first: its man is forced nowhere and touches the bag, so exactly one safe call
    // is expected. On second, the force and the award meet, and no out may be attempted.
    dispatcher.ProcessForcedOut(ke_ThirdBase);
    EXPECT_EQ(safes, (std::vector<std::pair<const Runner*, eBaseType>>{{&onThird, ke_ThirdBase}}));
    dispatcher.ProcessForcedOut(ke_SecondBase);
    EXPECT_TRUE(attempts.empty());

    // Without the award the same ball on second is a force.
    fromFirst.SetAwardedBaseType(ke_None);
    // Nothing but the award has changed since the last call for second, so the attempt that now
    // appears can come only from its absence.
    dispatcher.ProcessForcedOut(ke_SecondBase);
    EXPECT_EQ(attempts, std::vector{eOutType::ForceOut});
    // These handlers hold references to locals of the test, so they are removed before the body
    // returns.
    fromFirst.OnOutAttempted.RemoveAll(this);
    Model().OnSafeCall.RemoveAll(this);
}

TEST_F(ForcedPlays, WithTwoOutAForceForTheThirdOutCancelsTheRunThatCameIn) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase, ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::All);
    MatchCheats::ChangeOuts(Model(), 2);
    ASSERT_EQ(Model().Outs(), 2);
    // Whatever the cheat has added to the list is dropped here, so the single entry checked at the
    // end comes from the play itself.
    outs.clear();

    const engine::Ref<Runner> fromThird = Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    bool crossedFirst = false;
    // A grounder to the right side. At 10 degrees downward, a speed of 20 gives about 19.7 along
    // the ground and 3.5 down, and a bearing of 30 keeps the ball 15 degrees inside the first-base
    // line.
    ForceHit(20.0f, -10.0f, 30.0f);
    RunUntil(
        [&] {
            // The run has to come in while outs is still empty; without that test, a man seen home
            // after the force would satisfy the check as well. The flag keeps what one frame has
            // seen, and the Ref is tested because the runner may be gone in a later one.
            crossedFirst |= outs.empty() && fromThird && fromThird->CurrentBaseType() == ke_HomePlate;
            return Model().InningSide() == eInningSide::Bottom;
        },
        "the end of the half inning", 120 * probe::kFramesPerSecond);
    EXPECT_TRUE(crossedFirst);
    ASSERT_EQ(outs.size(), 1U);
    EXPECT_EQ(outs.front(), eOutType::ForceOut);
    // The man did cross the plate before the out, yet the total stays at 0, because no run counts
    // when the third out is a force.
    EXPECT_EQ(Runs(TeamSide::Away), 0);
}

// batterTagged picks the man who is put out, the batter or the man from second, and runs is the
// visitors' total expected once the half inning is over.
struct TagOutCase {
    const char* name;
    bool batterTagged;
    int runs;
};

class ThirdOutByTag : public ForcedPlays, public testing::WithParamInterface<TagOutCase> {};

// With two out and a fly in the air, a run that crosses the plate is held. A tag for the third out of a man who is not
// on his way to first lets it count; the batter tagged on his way to first takes it away with the half inning.
TEST_P(ThirdOutByTag, LetsTheHeldRunCountUnlessTheBatterWasTaggedOnHisWayToFirst) {
    PutRunnersOn({ke_SecondBase, ke_ThirdBase});
    MatchCheats::ChangeOuts(Model(), 2);
    const engine::Ref<Runner> fromThird = Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    const engine::Ref<Runner> fromSecond = Model().RunnerCollection()->GetRunnerAtBase(ke_SecondBase);
    ASSERT_TRUE(fromThird && fromSecond);
    // At 72 degrees about 28.5 of the speed of 30 goes upward, so the ball stays up long enough
    // for the man from third to cross the plate beneath it.
    ForceHit(30.0f, 72.0f, 0.0f);
    RunUntil([&] { return fromThird->CurrentBaseType() == ke_HomePlate; }, "the run", 20 * probe::kFramesPerSecond);
    ASSERT_FALSE(Model().HasBallTouchedGround);
    ASSERT_EQ(Runs(TeamSide::Away), 0) << "a fly that can still be caught holds the run";

    // The out is recorded straight on the chosen man rather than played out, so the two cases
    // differ in nothing but who was tagged.
    const engine::Ref<Runner> tagged = GetParam().batterTagged ? Model().CurrentBatter() : fromSecond;
    ASSERT_TRUE(tagged);
    Model().RecordOut(tagged.Get(), eOutType::TagOut);
    RunUntil([this] { return Model().InningSide() == eInningSide::Bottom; }, "the end of the half inning",
             120 * probe::kFramesPerSecond);
    EXPECT_EQ(Runs(TeamSide::Away), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(WithAFlyInTheAir, ThirdOutByTag,
                         testing::Values(TagOutCase{"TheManFromSecond", false, 1}, TagOutCase{"TheBatter", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForcedPlays, TheRunnerButtonTakesTheManOffItsBaseAtOnceAndPressedAgainAsksForOneThere) {
    PutRunnersOn({ke_FirstBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::First);
    const engine::Ref<Runner> onFirst = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    ASSERT_TRUE(onFirst);

    BattingPracticeDebug::ChangeRunner(ke_FirstBase);
    EXPECT_TRUE(Model().GameInProgressForceEndPlay());
    // Taking a man off leaves no request behind, because there is nobody to put on when the next
    // play is set up.
    EXPECT_EQ(GameSetup::Current().BattingPracticeNewRunnerBase(), ke_None);
    EXPECT_TRUE(std::ranges::none_of(Model().RunnerCollection()->Runners(),
                                     [&](const engine::Ref<Runner>& runner) { return runner == onFirst; }));
    AwaitNextPlay();
    EXPECT_EQ(OnBase(), RunnersOnBase::None);

    // The base is empty now, so the same call leaves a request for a new man. The set-up of the
    // next play carries it out and clears it back to ke_None.
    BattingPracticeDebug::ChangeRunner(ke_FirstBase);
    EXPECT_EQ(GameSetup::Current().BattingPracticeNewRunnerBase(), ke_FirstBase);
    AwaitNextPlay();
    EXPECT_EQ(OnBase(), RunnersOnBase::First);
    EXPECT_EQ(GameSetup::Current().BattingPracticeNewRunnerBase(), ke_None);
}

TEST_F(ForcedPlays, TheDefenceReadsTheMenOfTheSideAtBatInTheOrderThatTheRunningKeepsThem) {
    int frames = 0;
    int apart = 0;
    // Counts the frames on which the two lists differ in length or in order instead of failing on
    // each, so a disagreement that lasts through a long play gives one short message at the end.
    const auto compare = [&] {
        const RunnerView running = Model().RunnerCollection()->ActiveRunners();
        const BaserunnerView defence = Model().Baserunners().ActiveRunners();
        ++frames;
        apart +=
            std::ranges::equal(running, defence, [](const Runner* a, const Baserunner* b) { return a == b; }) ? 0 : 1;
    };
    // Men come on, score and are put out, and the next side's batter steps in.
    PutRunnersOn({ke_FirstBase, ke_SecondBase, ke_ThirdBase});
    compare();
    // Three men on base and the batter make four. The check also keeps the comparison honest,
    // since two empty lists would agree as well.
    ASSERT_EQ(Model().Baserunners().ActiveRunners().Count(), 4);
    MatchCheats::ChangeOuts(Model(), 1);
    ForceHit(20.0f, -10.0f, 30.0f);
    RunUntil(
        [&] {
            // The condition of the wait is evaluated while the match runs, which makes it the
            // place to compare the lists as men score and are put out.
            compare();
            return Model().InningSide() == eInningSide::Bottom;
        },
        "the end of the half inning", 120 * probe::kFramesPerSecond);
    AwaitNextPlay();
    compare();
    EXPECT_EQ(apart, 0) << "in " << frames << " frames";
}

TEST_F(ForcedPlays, TheOutsCheatsNeverMakeTheThirdOutAndTakeOneBackFromAHalfInningThatIsKeptGoing) {
    // Three steps up from 0 give 1, 2 and 2: the cheat stops short of the out that would end the
    // half.
    MatchCheats::ChangeOuts(Model(), 1);
    MatchCheats::ChangeOuts(Model(), 1);
    MatchCheats::ChangeOuts(Model(), 1);
    EXPECT_EQ(Model().Outs(), 2);

    // With the end of the half held off, EndHalfInning records the one strikeout still wanted,
    // from 2 to 3, and the visitors stay at bat. A further step up leaves 3 as it is, and a step
    // down brings the count back to 2.
    Model().SetNoEndHalfInning(true);
    outs.clear();
    MatchCheats::EndHalfInning(Model());
    EXPECT_EQ(outs, std::vector{eOutType::StrikeOut});
    MatchCheats::ChangeOuts(Model(), 1);
    EXPECT_EQ(Model().Outs(), 3);
    AwaitNextPlay();
    EXPECT_EQ(Model().InningSide(), eInningSide::Top);
    MatchCheats::ChangeOuts(Model(), -1);
    EXPECT_EQ(Model().Outs(), 2);
}

TEST_F(ForcedPlays, ATagOutIsTimedFromNowLikeEveryOtherOut) {
    PutRunnersOn({ke_SecondBase, ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::SecondAndThird);
    // On a high pop-up the man on second sets off for a bag that is taken, and waits short of it.
    Runner& runner = *Model().RunnerCollection()->GetRunnerAtBase(ke_SecondBase);
    ForceHit(30.0f, 78.0f, 10.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the pop-up", 10 * probe::kFramesPerSecond);
    RunUntil(
        [&] {
            // The runner makes his own decisions as well, so he is sent again whenever his target
            // is not third. The wait ends once he is blocked by the man who has not left that bag.
            if (runner.TargetBaseType() != ke_ThirdBase) {
                runner.RunToNextBase();
            }
            return runner.IsBlocked();
        },
        "the runner waiting short of third", 10 * probe::kFramesPerSecond);
    ASSERT_FALSE(runner.IsForcedOut());
    // More than a second must have gone by. Earlier than that, a time measured from the start of
    // the play could pass the limit of 0.5 below just as well as one measured from now.
    ASSERT_GT(PlayTime(), 1.0f);

    // A fielder at his elbow can tag him at once.
    Fielder& third = *Model().GetFielder(eDefensePosition::ke_ThirdBase);
    // Standing on the runner's own spot, the fielder has no ground to cover, so the time of the
    // tag should be close to zero.
    third.SetPosition(runner.GetPosition());
    OutOpportunity out(runner, third);
    out.ComputeOutNow();
    ASSERT_EQ(out.OutType(), OutOpportunity::eOutType::TagRunner);
    EXPECT_GE(out.OutTime(), 0.0f);
    EXPECT_LT(out.OutTime(), 0.5f);
    EXPECT_TRUE(std::isinf(out.OutLeadTime()));

    // Were he forced, the same man at the same elbow is put out at the bag and never tagged.
    class ForcedOpportunity : public OutOpportunity {
    public:
        using OutOpportunity::OutOpportunity;
        // Only the answer to whether the runner is forced is replaced. Runner, fielder and their
        // positions are those of the case above, so a different result comes from the force alone.
        bool ForceOut() const override { return true; }
    };
    ForcedOpportunity forced(runner, third);
    forced.ComputeOutNow();
    EXPECT_NE(forced.OutType(), OutOpportunity::eOutType::TagRunner);
    EXPECT_FALSE(forced.Tag().has_value());
}

// Short of a bag that is taken he stops dead: no step, legs still, and no turn half made.
TEST_F(ForcedPlays, AManWaitingShortOfATakenBagStandsStillWithHisLegsAtRest) {
    PutRunnersOn({ke_SecondBase, ke_ThirdBase});
    Runner& runner = *Model().RunnerCollection()->GetRunnerAtBase(ke_SecondBase);
    ForceHit(30.0f, 78.0f, 10.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the pop-up", 10 * probe::kFramesPerSecond);
    RunUntil(
        [&] {
            if (runner.TargetBaseType() != ke_ThirdBase) {
                runner.RunToNextBase();
            }
            // Being blocked is not enough for this test: he also has to be in the running state,
            // since it is a runner in that state who must come to rest.
            return runner.IsBlocked() && dynamic_cast<const RunnerStateRun*>(runner.StateMachine().GetCurrentState());
        },
        "the runner waiting short of third", 10 * probe::kFramesPerSecond);
    // One more frame lets the stop take effect before the position is taken that the later frames
    // are measured against.
    RunFrames(1);
    const engine::Vec3 standsAt = runner.GetPosition();
    // The loop ends early if the bag comes free, because he may then rightly move again.
    for (int frame = 0; frame < 10 && runner.IsBlocked(); ++frame) {
        RunFrames(1);
        EXPECT_LT(engine::Distance(runner.GetPosition(), standsAt), 1e-3f) << "frame " << frame;
        EXPECT_EQ(runner.AnimatorBridge()->GetFloat(engine::AnimatorHash("runningSpeed")), 0.0f) << "frame " << frame;
        EXPECT_FALSE(runner.IsChangingDirection()) << "frame " << frame;
    }
}

// With two out a fly that will be caught ends the inning whatever the runners do, so nobody holds back.
TEST_F(ForcedPlays, WithTwoOutOnAFlyThatWillBeCaughtEveryManGoesAtOnceForTwoBasesOrForHome) {
    PutRunnersOn({ke_FirstBase, ke_ThirdBase});
    Model().SetOuts(2);
    Runner& fromFirst = *Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    Runner& fromThird = *Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    ForceHit(30.0f, 78.0f, 10.0f);
    // The men are to be judged on a ball in flight that the model already takes for one on which
    // running costs nothing, so the hit alone does not end this wait.
    RunUntil([&] { return Model().Vozazezi()->WasHit() && Model().CantLoseByRunning(); }, "the catchable fly",
             10 * probe::kFramesPerSecond);
    using Decision = Runner::RunnerDecision;
    RunUntil(
        [&] {
            // The three need not decide on the same frame, so the checks wait until none of them
            // is still thinking.
            return fromFirst.CurrentDecision() != Decision::Think && fromThird.CurrentDecision() != Decision::Think &&
                   batter->CurrentDecision() != Decision::Think;
        },
        "every man deciding", 5 * probe::kFramesPerSecond);
    ASSERT_TRUE(Model().IsFlyOutLikely());
    EXPECT_EQ(fromFirst.CurrentDecision(), Decision::Double);
    EXPECT_EQ(batter->CurrentDecision(), Decision::Double);
    // He has only the plate in front of him, so his choice is one base where the other two go for
    // two.
    EXPECT_EQ(fromThird.CurrentDecision(), Decision::Next);
    EXPECT_EQ(fromThird.TargetBaseType(), ke_HomePlate);
}

// On a deep fly that will be caught he goes only so far off first that he is back before the ball.
TEST_F(ForcedPlays, OnADeepFlyThatWillBeCaughtTheManOnFirstGoesPartwayAndIsBackInTime) {
    PutRunnersOn({ke_FirstBase});
    const engine::Ref<Runner> runner = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    const int outsBefore = Model().Outs();
    ForceHit(30.0f, 40.0f, 0.0f);
    // The catch is a second way out of the wait. If he never sets off, the assertion below fails
    // with a plain reason instead of the wait running out.
    RunUntil([&] { return runner->IsHalfwayRunning() || Model().Vozazezi()->CatchCount() > 0; },
             "the man on first setting off", 10 * probe::kFramesPerSecond);
    ASSERT_TRUE(runner->IsHalfwayRunning());
    ASSERT_TRUE(Model().IsFlyOutLikely());
    ASSERT_NE(runner->CurrentAction(), nullptr);
    EXPECT_EQ(runner->CurrentAction()->ActionType(), eActionType::GoToHalfwayTarget);

    const engine::Vec2 first = Ground(Model().GetBase(ke_FirstBase)->GetCenterOfBase());
    const engine::Vec2 second = Ground(Model().GetBase(ke_SecondBase)->GetCenterOfBase());
    const float baseLength = engine::Distance(first, second);
    // MaxAdvance is a share of the way between the bases, so the product is a distance on the
    // ground. A share of 0.5, for example, would let him go half the way to second.
    const float farthest = baseLength * Model().RunningConstants()->HalfwayRunner().MaxAdvance;
    const engine::Vec2 target = runner->CurrentAction()->ActionTarget();
    EXPECT_GT(runner->AdvanceDistance(), 0.0f);
    EXPECT_LE(runner->AdvanceDistance(), farthest + 1e-3f);
    // Two checks pin the target down: first its distance from first base, then the sum of its
    // distances to both bases, which equals the length of the base path only for a point between
    // them.
    EXPECT_NEAR(engine::Distance(first, target), runner->AdvanceDistance(), 1e-2f);
    // On the line to second, not off it.
    EXPECT_NEAR(engine::Distance(first, target) + engine::Distance(target, second), baseLength, 1e-2f);

    AwaitNextPlay();
    // Exactly one out, the caught fly. Had the runner been doubled off as well, the count would
    // have gone up by two.
    EXPECT_EQ(Model().Outs(), outsBefore + 1);
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->CurrentBaseType(), ke_FirstBase);
}

TEST_F(ForcedPlays, ABatterWhoSetOffOnAFoulLeavesTheBoxTheSameWayOnHisNextBallInPlay) {
    // The cast gives null for a state of another type, so this is true only while the runner is in
    // the running state.
    const auto isRunning = [](const Runner& runner) {
        return dynamic_cast<const RunnerStateRun*>(runner.StateMachine().GetCurrentState()) != nullptr;
    };
    // Well outside the first-base line, and down at once.
    ForceHit(30.0f, -2.0f, 60.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the foul off the bat", 10 * probe::kFramesPerSecond);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    bool hasSetOff = false;
    RunUntil(
        [&] {
            // Both conditions must have held on the same frame at least once before the foul is
            // called. Otherwise the second half of the test would have no earlier run to compare
            // with.
            hasSetOff |= isRunning(*batter) && batter->IsSwingToRun();
            return Model().IsBallFoul();
        },
        "the foul", 10 * probe::kFramesPerSecond);
    ASSERT_TRUE(hasSetOff);
    AwaitNextPlay();
    // A foul keeps the at-bat going, so the same figure bats again. That matters here: anything
    // left over from his first run would show in his second.
    ASSERT_EQ(Model().CurrentBatter(), batter);

    ForceHit(30.0f, 20.0f, 0.0f);
    RunUntil([&] { return isRunning(*batter); }, "the batter setting off again", 10 * probe::kFramesPerSecond);
    EXPECT_TRUE(batter->IsSwingToRun());
}

// Off a low liner near the plate a runner cannot tell yet whether it will be caught: he waits to see.
TEST_F(ForcedPlays, OnALowLinerTheManOnFirstMakesUpHisMindOnlyOnceItIsCaughtOrDown) {
    PutRunnersOn({ke_FirstBase});
    const engine::Ref<Runner> runner = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
    // The hit type is forced along with the velocity, so the ball counts as a line drive whatever
    // its flight alone would have made it. The flag is cleared at the end of the test.
    page.forceHitType = true;
    page.hitType = eHitType::LineDrive;
    ForceHit(30.0f, 6.0f, -20.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the liner", 10 * probe::kFramesPerSecond);
    ASSERT_EQ(Model().HitType(), eHitType::LineDrive);

    const RunningConstants& tuning = *Model().RunningConstants();
    // The stretch in which the runner may not decide yet: the ball is neither caught nor down, and
    // it is still both near the plate and low. Taking the larger of x and z means that the ball
    // must be inside the think distance along both foul lines.
    const auto isUndecided = [&] {
        const Vozazezi& ball = *Model().Vozazezi();
        const engine::Vec3 at = ball.GetPosition();
        return ball.CatchCount() == 0 && !Model().HasBallTouchedGround &&
               std::max(at.x, at.z) < tuning.LinedriveThinkDistance() && at.y < tuning.LinedriveThinkHeight();
    };
    // Frames on which his reaction delay has run out and he still holds back show that he is
    // waiting for the ball and not merely slow. At least one such frame is needed, or the count of
    // early decisions would prove little.
    int framesReadyButWaiting = 0;
    int framesDecided = 0;
    while (isUndecided()) {
        framesDecided += runner->CurrentDecision() != Runner::RunnerDecision::Think ? 1 : 0;
        framesReadyButWaiting += runner->ReactionDelay() <= 0.0f ? 1 : 0;
        RunFrames(1);
    }
    EXPECT_GT(framesReadyButWaiting, 0);
    EXPECT_EQ(framesDecided, 0);
    page.forceHitType = false;
}

TEST_F(ForcedPlays, TheManAheadOfARunnerWhoStealsIsSentToStealToo) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase});
    Runner& fromFirst = *Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    Runner& fromSecond = *Model().RunnerCollection()->GetRunnerAtBase(ke_SecondBase);
    // The ball is live and nobody is stealing yet. Only the man on first is then given an order,
    // so what the man on second does a frame later follows from it.
    ASSERT_FALSE(Model().IsBallDead());
    ASSERT_FALSE(fromFirst.IsStealing());
    ASSERT_FALSE(fromSecond.IsStealing());
    fromFirst.SetIsStealing(true);
    fromFirst.StealNextBase();
    RunFrames(1);
    EXPECT_TRUE(fromSecond.IsStealing());
    EXPECT_TRUE(fromSecond.StealAttempt());
    EXPECT_EQ(fromSecond.TargetBaseType(), ke_ThirdBase);
}

TEST_F(ForcedPlays, WhileAFlyCanStillBeCaughtTheManFromThirdMayNotGoHomeUnlessTwoAreOut) {
    PutRunnersOn({ke_ThirdBase});
    Runner& runner = *Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    ForceHit(30.0f, 78.0f, 10.0f);
    RunUntil([&] { return Model().IsFlyOutPossible(); }, "the pop-up in the air", 10 * probe::kFramesPerSecond);
    // The plate is made his target first, because IsTargetBaseBlocked answers for the base that he
    // is bound for.
    runner.SetTargetBase(Model().GetBase(ke_HomePlate).Get());
    // The same runner and the same ball are judged with 0, 1 and 2 out: held, held and free. With
    // two out a catch would end the half inning, so he has nothing to wait for.
    for (const auto& [outs, isHeld] : {std::pair(0, true), std::pair(1, true), std::pair(2, false)}) {
        Model().SetOuts(outs);
        EXPECT_EQ(runner.IsTargetBaseBlocked(), isHeld) << outs << " out";
    }
}

TEST_F(ForcedPlays, EachOutModeOfBattingPracticeHoldsTheOutCountWhereItSays) {
    using enum eBattingPracticeOutMode;
    struct Case {
        eBattingPracticeOutMode mode;
        int before;
        int after;
    };
    // A lock puts the count at its own number from either side: LockOneOut goes from 2 down to 1,
    // LockTwoOut from 0 up to 2. NoThirdOutMode counts 0 to 1 but leaves 2 alone, NoOutsNoBalls
    // gives 0, and UnlimitedStrikes counts outs as usual.
    for (const Case& out :
         {Case{LockNoneOut, 1, 0}, Case{LockOneOut, 2, 1}, Case{LockTwoOut, 0, 2}, Case{NoOutsNoBalls, 2, 0},
          Case{NoThirdOutMode, 0, 1}, Case{NoThirdOutMode, 2, 2}, Case{UnlimitedStrikes, 1, 2}}) {
        GameSetup::Current().SetBattingPracticeOutMode(out.mode);
        Model().SetOuts(out.before);
        Model().RecordOut(Model().CurrentBatter().Get(), eOutType::ForceOut);
        EXPECT_EQ(Model().Outs(), out.after) << engine::EnumName(out.mode) << " after " << out.before;
    }
    // Each of the seven recorded outs raises OnOut, even where the mode keeps the count from going
    // up.
    EXPECT_EQ(outs.size(), 7u);
}

// Each out is numbered within its play; the one that completes the half cheers the pitcher up and ends the play, so an
// out that the figures still make after it counts for nothing. A fly out is the batter's own only when the ball was
// caught on the fly by the first man to touch it.
TEST_F(ForcedPlays, TheThirdOutCheersThePitcherOnceAndAFlyOutIsTheBattersOnlyOnTheFirstCatch) {
    AnimatorBridge& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher)->AnimatorBridge();
    const auto mood = [&pitcher] { return pitcher.GetInt(FacialAnimHelper::iMoodHash); };
    const int excited = engine::ToInt(FacialAnimHelper::AnimType::Excited);
    std::vector<int> numbers;
    Model().OnOut.Add(this, [&numbers](Runner*, eOutType, int number) { numbers.push_back(number); });
    struct Case {
        int catches;
        bool batterCaughtOut;
        int outs;
        bool cheers;
    };
    Model().SetOuts(1);
    // The count runs on from one case to the next. A fly on its second catch makes 2, and the
    // batter is not marked as caught; a first catch makes 3, marks him and cheers the pitcher. The
    // last finds the half already complete, so the count stays at 3, nothing is marked and no
    // number is given out, which leaves 1 and 2.
    for (const Case& out : {Case{2, false, 2, false}, Case{1, true, 3, true}, Case{1, false, 3, false}}) {
        // The mood and the caught mark are put back before each case, so that a result left from
        // the case before cannot pass for a new one.
        pitcher.SetInt(FacialAnimHelper::iMoodHash, engine::ToInt(FacialAnimHelper::AnimType::Default));
        Model().SetBatterCaughtOut(false);
        Model().Vozazezi()->SetCatchCount(out.catches);
        Model().RecordOut(Model().CurrentBatter().Get(), eOutType::FlyOut);
        EXPECT_EQ(Model().Outs(), out.outs);
        EXPECT_EQ(Model().BatterCaughtOut(), out.batterCaughtOut) << out.catches << " catches";
        EXPECT_EQ(mood() == excited, out.cheers) << "out " << out.outs;
    }
    EXPECT_EQ(numbers, (std::vector{1, 2}));
}

// A runner is called safe once, however many plays on him end in his favour; a call without a runner still sounds.
TEST_F(ForcedPlays, ARunnerIsCalledSafeOnceAndACallWithoutARunnerStillSounds) {
    std::vector<std::pair<Runner*, eBaseType>> calls;
    Model().OnSafeCall.Add(this, [&calls](Runner* runner, eBaseType base) { calls.emplace_back(runner, base); });
    Runner* batter = Model().CurrentBatter().Get();
    Model().SafeRunner(batter, ke_FirstBase);
    Model().SafeRunner(batter, ke_SecondBase);
    Model().SafeRunner(nullptr, ke_ThirdBase);
    // Two of the three calls get through. The batter's second is dropped although it names another
    // base, and the one with a null runner is passed on as it is.
    const std::vector<std::pair<Runner*, eBaseType>> expected{{batter, ke_FirstBase}, {nullptr, ke_ThirdBase}};
    EXPECT_EQ(calls, expected);
}

// The batter who clears the bases is the man of the event, with the three who were on; the four of them are the runs
// that the scoreboard takes back to show the score before it.
TEST_F(ForcedPlays, AGrandSlamNamesTheBatterWithThreeOnAndDrivesInFour) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase, ke_ThirdBase});
    ASSERT_EQ(Model().RunnersOnBase(), 3);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    std::optional<std::pair<Runner*, int>> homeRun;
    Model().OnOffenseEvent.Add(this, [&](eOffenseEvent event, Runner* runner, int onBase) {
        // Only the first home-run event is kept. The runs batted in are read inside the handler,
        // since they must already stand at 4 when listeners hear of the hit: three men on base,
        // which is the number the event carries, and the batter himself.
        if (event == eOffenseEvent::HomeRun && !homeRun) {
            homeRun.emplace(runner, onBase);
            EXPECT_EQ(Model().mostRecentHomeRunRBIs, 4);
        }
    });
    ForceHit(52.0f, 30.0f, 0.0f);
    RunUntil([&] { return homeRun.has_value(); }, "the home run", 60 * probe::kFramesPerSecond);
    EXPECT_EQ(homeRun->first, batter.Get());
    EXPECT_EQ(homeRun->second, 3);
}

// With two out and a full count every man goes with the pitch anyway, so a steal then sends nobody to cover; at any
// other count the defence covers the bases it leaves open.
TEST_F(ForcedPlays, AStealWithTwoOutAndAFullCountSendsNobodyToCover) {
    PutRunnersOn({ke_FirstBase});
    Runner& runner = *Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    struct Case {
        int outs, strikes, balls;
        bool covers;
    };
    // The first case meets the whole condition. Each of the others changes one figure of it, the
    // outs, the strikes or the balls, so each part of the rule is shown to matter.
    for (const Case& count : {Case{2, 2, 3, false}, Case{1, 2, 3, true}, Case{2, 1, 3, true}, Case{2, 2, 2, true}}) {
        Model().SetOuts(count.outs);
        Model().CurrentAtBat()->SetStrikes(count.strikes);
        Model().CurrentAtBat()->SetBalls(count.balls);
        // A base assigned in the case before would carry over into this one, so all the fielders
        // start without one.
        for (Fielder* fielder : Model().AllFielders()) {
            fielder->AssignedBase = ke_None;
        }
        int coverers = 0;
        Model().OnDefendBase.Add(this, [&coverers](eDefensePosition, eBaseType) { ++coverers; });
        Model().DispatchStealAttempt(ke_SecondBase, &runner, false);
        Model().OnDefendBase.RemoveAll(this);
        EXPECT_EQ(coverers > 0, count.covers) << count.outs << " out, " << count.balls << "-" << count.strikes;
        // The attempt counts as under way in each case; what the full count changes is the
        // covering alone.
        EXPECT_TRUE(Model().StealAttemptOngoing());
    }
}

TEST_F(ForcedPlays, AWalkOffSingleEndsTheMatchAtOnce) {
    GoToTheBottomOfTheLastInning(2, 2);
    PutRunnersOn({ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::Third);
    // The figures of this match are merged for it alone.
    MergedMeshCache& merged = PlayerAssetManager::Instance()->MergedMeshes();
    // An entry is put in by hand, so that a size of 0 afterwards shows that the end of the match
    // emptied the cache and not that it was empty all along.
    merged.AddPlayerMeshMerged({});
    ForceHit(36.0f, 12.0f, -2.0f);
    RunUntil([this] { return Runs(TeamSide::Home) > 2; }, "the winning run", 60 * probe::kFramesPerSecond);
    // Two frames are all that the model gets between the winning run and the end of the match.
    RunUntil([this] { return Model().IsGameOver(); }, "the end of the match", 2);
    EXPECT_EQ(merged.Size(), 0u);
    EXPECT_EQ(Runs(TeamSide::Home), 3);
    EXPECT_EQ(Model().GetWinningTeam(), TeamSide::Home);
    EXPECT_FALSE(homeRunSequenceBeforeTheEnd);
    RunUntil([this] { return _match.IsOver(); }, "the outro", 120 * probe::kFramesPerSecond);
}

TEST_F(ForcedPlays, AlwaysHitHomeRunSendsTheNextSwingOutOfThePark) {
    Model().ToggleAlwaysHitHomeRun();
    ASSERT_TRUE(Model().Vozazezi()->AlwaysHitHomeRun());
    bool homeRun = false;
    Model().OnOffenseEvent.Add(this, [&](eOffenseEvent event, Runner*, int) {
        // Either event will do, since the test asks only that the ball leaves the park.
        homeRun |= event == eOffenseEvent::HomeRun || event == eOffenseEvent::GrandSlam;
    });
    Model().SetBatterNoSwing(false);
    // The runs are compared as a difference from here. Nobody is on base, so the home run is worth
    // exactly one.
    const int away = Runs(TeamSide::Away);
    RunUntil([&] { return homeRun; }, "a home run", 120 * probe::kFramesPerSecond);
    AwaitNextPlay();
    EXPECT_EQ(Runs(TeamSide::Away), away + 1);
}

TEST_F(ForcedPlays, AWalkOffHomeRunPlaysItsSequenceBeforeTheMatchEnds) {
    GoToTheBottomOfTheLastInning(4, 4);
    ForceHit(52.0f, 30.0f, 0.0f);
    RunUntil([this] { return Model().IsGameOver(); }, "the end of the match", 120 * probe::kFramesPerSecond);
    // The flag was set by the handler in the constructor, at the moment the sequence played, so it
    // can still be read after the match is over. The walk-off single expects the same flag to be
    // false.
    EXPECT_TRUE(homeRunSequenceBeforeTheEnd);
    EXPECT_EQ(Runs(TeamSide::Home), 5);
    EXPECT_EQ(Model().GetWinningTeam(), TeamSide::Home);
    RunUntil([this] { return _match.IsOver(); }, "the outro", 120 * probe::kFramesPerSecond);
}

// The wait before the home-run presentation is time of play: a menu opened during it holds it, and the rest of it
// still runs once the menu has closed.
TEST_F(ForcedPlays, AMenuPauseHoldsTheWaitBeforeTheHomeRunPresentation) {
    bool isPlayOver = false;
    // The wait under test begins when the play ends, and the test learns of that moment from the
    // log. The prefix has to match the text that the model writes, or the wait below runs out.
    const engine::LogSink sink([&isPlayOver](const engine::LogEntry& entry) {
        isPlayOver |= entry.text.starts_with("BallGameModel.EndPlay(Action onEndPlay) called");
    });
    int sequences = 0;
    Model().OnPlayHomeRunSequence.Add(this, [&sequences] { ++sequences; });
    ForceHit(52.0f, 30.0f, 0.0f);
    RunUntil([&] { return isPlayOver; }, "the end of the home run", 120 * probe::kFramesPerSecond);
    ASSERT_TRUE(Model().Vozazezi()->IsHomeRun());
    ASSERT_EQ(sequences, 0);

    SimulationManager& frames = *SimulationManager::Instance();
    frames.SetPauseMenu(true);
    // Three seconds under the menu are as long as the presentation is given to appear after it, so
    // a wait that went on counting behind the menu would have run out here.
    RunFrames(3 * probe::kFramesPerSecond);
    EXPECT_EQ(sequences, 0);
    frames.SetPauseMenu(false);
    RunUntil([&] { return !frames.IsPaused(); }, "the end of the pause", 2 * probe::kFramesPerSecond);
    // Still nothing a few frames after the menu has closed: the rest of the wait has to be served
    // first, and the presentation does not follow straight from the end of the pause.
    RunFrames(5);
    EXPECT_EQ(sequences, 0);
    RunUntil([&] { return sequences > 0; }, "the home-run presentation", 3 * probe::kFramesPerSecond);
    Model().OnPlayHomeRunSequence.RemoveAll(this);
}

// One ball hit with a man on third. isError switches on the cheat that makes the fielders err,
// outs is the count before the pitch, and the last three values go to ForceHit.
struct RunFromThird {
    const char* name;
    int outs;
    bool isError;
    float speed;
    float elevation;
    float bearing;
};

class EarnedRun : public ForcedPlays, public testing::WithParamInterface<RunFromThird> {};

TEST_P(EarnedRun, ARunThatAnErrorLetsInIsUnearnedAndBatsInNobody) {
    const RunFromThird& play = GetParam();
    PutRunnersOn({ke_ThirdBase});
    MatchCheats::ChangeOuts(Model(), play.outs);
    // Both entries are taken before the hit, because another batter is up by the time the figures
    // are read.
    const auto batter = Model().GetCurrentBatterEntry();
    const auto pitcher = Model().GetCurrentPitcherEntry();
    Model().SetAlwaysErrorCheat(play.isError);
    ForceHit(play.speed, play.elevation, play.bearing);
    AwaitNextPlay();
    EXPECT_EQ(Runs(TeamSide::Away), 1);
    EXPECT_EQ(pitcher->PitchingResults.Runs(), 1);
    // The run itself is on the pitcher's record either way. Whether it was earned, and whether the
    // batter gets the hit and the run batted in, depends on the error.
    EXPECT_EQ(pitcher->PitchingResults.EarnedRuns(), play.isError ? 0 : 1);
    EXPECT_EQ(batter->BattingResults.RunsBattedIn(), play.isError ? 0 : 1);
    EXPECT_EQ(batter->BattingResults.Hits(), play.isError ? 0 : 1);
    EXPECT_EQ(batter->BattingResults.AtBats(), 1);
    EXPECT_EQ(Model().Score()->GetTotalErrors(TeamSide::Home), play.isError ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(FromThird, EarnedRun,
                         testing::Values(RunFromThird{"TwoOutSingleToLeftCentre", 2, false, 38.0f, 14.0f, -20.0f},
                                         RunFromThird{"DroppedFlyToCentre", 0, true, 28.0f, 40.0f, 0.0f}),
                         [](const testing::TestParamInfo<RunFromThird>& info) { return info.param.name; });

TEST_F(ForcedPlays, RunnersLeftOnByAPitcherWhoIsTakenOutAreChargedToHim) {
    // Three walks fill the bases against the starter, and a fourth, given up by the reliever,
    // forces the first of those men home. The run and the earned run are therefore the starter's,
    // while the reliever is charged with his walk alone.
    Walk();
    Walk();
    Walk();
    const auto starter = Model().GetCurrentPitcherEntry();
    Model().ReplacePitcher(FirstOfTheBullpen());
    // The change is given half a second to take effect, and the assertion below confirms that
    // another pitcher is in before the last walk.
    RunSeconds(0.5f);
    const auto reliever = Model().GetCurrentPitcherEntry();
    ASSERT_NE(reliever, starter);
    Walk();
    EXPECT_EQ(Runs(TeamSide::Away), 1);
    EXPECT_EQ(starter->PitchingResults.Runs(), 1);
    EXPECT_EQ(starter->PitchingResults.EarnedRuns(), 1);
    EXPECT_EQ(reliever->PitchingResults.Runs(), 0);
    EXPECT_EQ(reliever->PitchingResults.Walks(), 1);
}

TEST_F(ForcedPlays, TwoRunnersWhoMeetBetweenSecondAndThirdGoOnAndThePlayEndsByTheRules) {
    PutRunnersOn({ke_FirstBase});
    const engine::Ref<Runner> lead = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    // A liner into the left-field corner, with the left and centre fielders far off in right-centre, so that the
    // ball lies long out there. The man from first leaves second just ahead of the batter, then turns back for it
    // while the batter, who has touched it behind him, goes on for third.
    ForceHit(38.0f, 12.0f, -38.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the hit", 10 * probe::kFramesPerSecond);
    Model().GetFielder(eDefensePosition::ke_LeftField)->SetPosition({70.0f, 0.0f, 45.0f});
    Model().GetFielder(eDefensePosition::ke_CenterField)->SetPosition({85.0f, 0.0f, 30.0f});
    const engine::Vec2 second = Model().GetBasePosition(ke_SecondBase);
    // The order of each man at each stage, given again on every frame until the next stage begins.
    enum class Stage { ToSecond, OnToThird, FaceToFace } stage = Stage::ToSecond;
    // Each goes on to the next base, or back to the one that he last touched, as a runner of the computer does.
    const auto send = [](Runner& runner, eBaseType base) {
        // An order that is already being carried out is not given again, so calling this on each
        // frame does not disturb a runner on his way.
        if (runner.TargetBaseType() == base) {
            return;
        }
        // The base that he last touched can be reached only by turning back. For anything else he
        // is sent forward, and RunToNextBase does not take the named base, so that has to be the
        // one next in his way.
        if (base == runner.CurrentBaseType()) {
            runner.RunnerController()->ActiveController().ReturnToPreviousBase(LocationOf(base), false);
        } else {
            runner.RunToNextBase();
        }
    };
    RunUntil(
        [&] {
            // An empty Ref means that one of the men has left the field. Ending the wait here lets
            // the assertion after it say so, instead of the wait running out.
            if (!lead || !batter) {
                return true;
            }
            const bool batterOnSecond = batter->CurrentBaseType() == ke_SecondBase;
            // The man from first is sent on to third when the batter is within 10 of second. Once
            // the batter has touched second and the lead is more than 3 from it, the lead is
            // turned back while the batter heads for third. The two then run at each other until
            // less than 2.5 lies between them.
            if (stage == Stage::ToSecond && engine::Distance(batter->GetXZPosition(), second) < 10.0f) {
                stage = Stage::OnToThird;
            }
            if (stage == Stage::OnToThird && batterOnSecond && engine::Distance(lead->GetXZPosition(), second) > 3.0f) {
                stage = Stage::FaceToFace;
            }
            send(*batter, batterOnSecond ? ke_ThirdBase : ke_SecondBase);
            // Only the middle stage sends him to third. Before it he is still running to second,
            // and after it the same order for second turns him round.
            send(*lead, stage == Stage::OnToThird ? ke_ThirdBase : ke_SecondBase);
            return stage == Stage::FaceToFace &&
                   engine::Distance(lead->GetXZPosition(), batter->GetXZPosition()) < 2.5f;
        },
        "the two runners face to face", 30 * probe::kFramesPerSecond);
    ASSERT_TRUE(lead && batter) << "a runner was put out or scored first";
    ASSERT_EQ(lead->TargetBaseType(), ke_SecondBase);
    ASSERT_EQ(batter->TargetBaseType(), ke_ThirdBase);

    // From here the match plays it out.
    AwaitPlayEndWithOneManABase();
}

TEST_F(ForcedPlays, ABatterRunnerWhoFindsSecondTakenGoesBackToFirstAndThePlayEndsByTheRules) {
    PutRunnersOn({ke_FirstBase});
    const engine::Ref<Runner> lead = Model().RunnerCollection()->GetRunnerAtBase(ke_FirstBase);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    // A liner into the right-centre gap with the right and centre fielders far off in left-centre: the ball lies
    // long out there, and the batter would take an extra base. The man from first is held on second.
    ForceHit(38.0f, 12.0f, 20.0f);
    RunUntil([&] { return Model().Vozazezi()->WasHit(); }, "the hit", 10 * probe::kFramesPerSecond);
    Model().GetFielder(eDefensePosition::ke_RightField)->SetPosition({25.0f, 0.0f, 85.0f});
    Model().GetFielder(eDefensePosition::ke_CenterField)->SetPosition({10.0f, 0.0f, 95.0f});
    const engine::Vec2 first = Model().GetBasePosition(ke_FirstBase);
    const engine::Vec2 second = Model().GetBasePosition(ke_SecondBase);
    // Until he has touched second he is sent forward; after that he is called back whenever he
    // aims anywhere else. It has to be repeated, because he goes on making decisions of his own.
    const auto holdTheLeadOnSecond = [&] {
        if (lead && lead->TargetBaseType() != ke_SecondBase) {
            if (lead->CurrentBaseType() == ke_SecondBase) {
                lead->RunnerController()->ActiveController().ReturnToPreviousBase(LocationOf(ke_SecondBase), false);
            } else {
                lead->RunToNextBase();
            }
        }
    };
    RunUntil(
        [&] {
            holdTheLeadOnSecond();
            // Two things together mean that he is past halfway: first is the last base he touched,
            // and he is more than half the distance between first and second away from it.
            return !lead || !batter ||
                   (batter->CurrentBaseType() == ke_FirstBase &&
                    engine::Distance(batter->GetXZPosition(), first) > 0.5f * engine::Distance(first, second));
        },
        "the batter past halfway to second", 30 * probe::kFramesPerSecond);
    ASSERT_TRUE(lead && batter) << "a runner was put out first";
    ASSERT_EQ(lead->CurrentBaseType(), ke_SecondBase);

    // Second is taken by a man who stays there, so the batter goes back to first rather than wait short of second.
    RunUntil(
        [&] {
            holdTheLeadOnSecond();
            // Both outcomes end the wait, turning back to first and standing blocked short of
            // second. The checks below then tell the one from the other without the wait running
            // out.
            return !batter || batter->TargetBaseType() == ke_FirstBase || batter->IsBlocked();
        },
        "the batter's choice", 10 * probe::kFramesPerSecond);
    ASSERT_TRUE(batter) << "the batter was put out";
    EXPECT_EQ(batter->TargetBaseType(), ke_FirstBase) << "he waits short of second for ever";
    EXPECT_FALSE(batter->IsBlocked());

    // From here the match plays it out.
    AwaitPlayEndWithOneManABase();
}

// Before the pitch the basemen hold the runners on: first by the first baseman, third by the third baseman, second by
// whichever of the middle men stands away from the batter's pull side. Everybody else keeps his usual place.
TEST_F(ForcedPlays, TheBasemenHoldOnTheRunnersAtTheirOwnBasesAndTheOthersKeepTheirPlaces) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::FirstAndSecond);
    // The fielders are put in place at once, so their positions can be compared exactly and no
    // time has to pass.
    Model().FielderDispatcher()->TeleportFieldersToDefaultPosition();
    const bool rightHanded = Model().CurrentAtBat()->BattingRightHanded();
    // Compares along the ground only and leaves the height out, so a marker placed above or below
    // the fielder's feet still matches.
    const auto standsAt = [&](eDefensePosition position, const engine::Node& marker) {
        const engine::Vec3 at = Model().GetFielder(position)->GetPosition();
        return engine::Length(engine::Vec2(at.x - marker.Position().x, at.z - marker.Position().z)) < 0.01f;
    };
    using enum eDefensePosition;
    // In this scope the bare names now mean defensive positions: the using enum above hides the
    // bases of the same name from the namespace. A right-handed batter leaves second to the second
    // baseman and the shortstop in his usual place; a left-handed one swaps the two.
    const eDefensePosition holdsSecond = rightHanded ? ke_SecondBase : ke_Shortstop;
    const eDefensePosition playsDeep = rightHanded ? ke_Shortstop : ke_SecondBase;
    for (const eDefensePosition holder : {ke_FirstBase, holdsSecond}) {
        // The holding place must differ from the usual one, or the check below it would pass with
        // nobody held on at all.
        ASSERT_FALSE(standsAt(holder, Model().GetFielderDefaultPosition(holder))) << "the park holds nobody on";
        EXPECT_TRUE(standsAt(holder, Model().GetDefenseTransformWithRunnerOn(holder))) << engine::EnumName(holder);
    }
    for (const eDefensePosition other :
         {ke_Catcher, playsDeep, ke_ThirdBase, ke_LeftField, ke_CenterField, ke_RightField}) {
        EXPECT_TRUE(standsAt(other, Model().GetFielderDefaultPosition(other))) << engine::EnumName(other);
    }
}

// With the bases loaded a shift table one situation short has no place for anybody, and the fielders stand where the
// park puts them; a baseman who leaves out the runner on his own base still finds his place among the others.
TEST_F(ForcedPlays, AShiftTableShortOfTheLoadedBasesLeavesTheFieldersAtTheParksPlaces) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase, ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::All);
    const DefensiveShiftingContext& table = *Model().DefensiveShifting();
    // The table hands out its list as const, and the cast lets the test shorten the very list that
    // the dispatcher looks things up in. The list depends on the side from which the current
    // batter hits.
    auto& shifts = const_cast<std::vector<PlaybookShift>&>(Model().CurrentAtBat()->BattingRightHanded()
                                                               ? table.RightBatterDefensiveShifts()
                                                               : table.LeftBatterDefensiveShifts());
    ASSERT_EQ(shifts.size(), 8u);
    const std::vector<PlaybookShift> kept = shifts;
    // From here until the list is put back from kept, checks have to be EXPECT and not ASSERT: an
    // ASSERT that fails leaves the body at once, and the table would stay short.
    shifts.pop_back();
    FielderDispatcher& dispatcher = *Model().FielderDispatcher();
    Fielder& firstBaseman = *Model().GetFielder(eDefensePosition::ke_FirstBase);

    // The loaded bases are the last of the eight situations, index 7. With one entry removed the
    // highest index left is 6, which is where both numbers in the message come from.
    ExpectError("ERROR - invalid runnersIndex: 7, max possible is 6");
    // With false the runner on first is counted, so the lookup falls on the entry that is gone and
    // finds no place. With true he is left out, which turns the loaded bases into second and
    // third, an entry still in the table.
    EXPECT_EQ(dispatcher.GetFielderDefensiveShiftPosition(firstBaseman, false), std::nullopt);
    EXPECT_FALSE(dispatcher.TeleportFieldersForDefensiveShift());
    // Without the runner on first: second and third.
    EXPECT_EQ(dispatcher.GetFielderDefensiveShiftPosition(firstBaseman, true),
              shifts[engine::ToInt(RunnersOnBase::SecondAndThird)].Get(PlayLocation::FirstBase));
    shifts = kept;
}

TEST_F(ForcedPlays, AForceAtSecondIsAFieldersChoiceAndNoHit) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase});
    const auto batter = Model().GetCurrentBatterEntry();
    ForceHit(24.0f, -8.0f, -12.0f);
    AwaitNextPlay();
    // One force out with men left on first and third tells what happened: the man from first was
    // out at second, the other moved up to third and the batter took first. It counts as an
    // at-bat, but not as a hit.
    ASSERT_EQ(outs, std::vector({eOutType::ForceOut}));
    EXPECT_EQ(OnBase(), RunnersOnBase::FirstAndThird);
    EXPECT_EQ(batter->BattingResults.Hits(), 0);
    EXPECT_EQ(batter->BattingResults.AtBats(), 1);
}

TEST_F(ForcedPlays, AThrowIntoTheStandsLeavesEachRunnerOnTheBaseHeRanForAndThePlayGoesOn) {
    PutRunnersOn({ke_FirstBase});
    // The runs of both sides are added up, so the comparison at the end does not depend on who was
    // at bat.
    const int runs = Runs(TeamSide::Away) + Runs(TeamSide::Home);
    // A liner into the right-field corner; the right fielder's throw sails into the seats beside him.
    ForceHit(41.0f, 11.0f, 38.0f);
    Vozazezi& ball = *Model().Vozazezi();
    RunUntil([&] { return ball.IsThrown(); }, "the throw in", 20 * probe::kFramesPerSecond);
    const engine::Vec3 from = ball.GetPosition();
    const engine::Vec3 seats{110.0f, 0.0f, -30.0f};
    // A unit direction along the ground from below the ball to the seats. In the throw it is
    // scaled by 0.8 and joined by 0.6 upward, which is again of length 1 (0.64 + 0.36), so a speed
    // of 40 splits into 32 along the ground and 24 up.
    const engine::Vec3 way = engine::Normalized(seats - engine::Vec3(from.x, 0.0f, from.z));
    ball.Throw(from, 40.0f * engine::Vec3(0.8f * way.x, 0.6f, 0.8f * way.z), seats, PlayTime(),
               eThrowLocation::ke_ThirdBase);
    // Confirms that the new path ends outside the field before anything is made to depend on it.
    ASSERT_TRUE(ball.Trajectory()->TerminateOutside());

    // Where each man is bound just before the play is called, a second after the ball has gone among the seats.
    RunUntil([&] { return ball.Outside(); }, "the ball in the stands", 10 * probe::kFramesPerSecond);
    // Stops a tenth of a second short of the call, late enough for the runners to have settled on
    // their bases and early enough for the play to be still alive.
    RunSeconds(0.9f);
    std::vector<std::pair<const Runner*, eBaseType>> bound;
    for (const Runner* runner : Model().RunnerCollection()->ActiveRunners()) {
        // Only men between bases are kept. One without a target, or whose target is the base that
        // he last touched, is not owed another.
        if (runner->TargetBase() && runner->TargetBaseType() != runner->CurrentBaseType()) {
            bound.emplace_back(runner, runner->TargetBaseType());
        }
    }
    ASSERT_FALSE(bound.empty()) << "nobody was between bases";

    AwaitNextPlay();
    int scored = 0;
    std::vector<eBaseType> taken;
    for (const Runner* runner : Model().RunnerCollection()->ActiveRunnersWithoutBatter()) {
        taken.push_back(runner->CurrentBaseType());
    }
    for (const auto& [runner, base] : bound) {
        // A man who has scored is no longer on a base, so isOn is false for him and his run is
        // counted. For the others, >= relies on the bases being ordered along the way round, and
        // it lets a man end further on than the base he ran for.
        const bool isOn = std::ranges::find(taken, runner->CurrentBaseType()) != taken.end();
        if (base == ke_HomePlate) {
            scored += static_cast<int>(!isOn);
            EXPECT_FALSE(isOn) << runner->ToString() << " was on his way home";
        } else {
            EXPECT_TRUE(isOn && runner->CurrentBaseType() >= base)
                << runner->ToString() << " ran for " << engine::EnumName(base);
        }
    }
    // Sorting brings equal bases side by side, which adjacent_find needs in order to find a pair.
    std::ranges::sort(taken);
    EXPECT_EQ(std::ranges::adjacent_find(taken), taken.end()) << "two runners share a base";
    EXPECT_EQ(Runs(TeamSide::Away) + Runs(TeamSide::Home), runs + scored);
    // And the next batter's play ends as plays do.
    ForceHit(38.0f, 14.0f, -20.0f);
    AwaitNextPlay();
}

TEST_F(ForcedPlays, AForfeitInTheMiddleOfAPlayEndsTheMatchOnceEvenWhenThePeerRepeatsIt) {
    ForceHit(38.0f, 14.0f, -20.0f);
    RunUntil([this] { return Model().WasBallHit(); }, "the hit");
    RunSeconds(1.0f);
    // The first ending is asked for here and given a frame to be dealt with. EndGame then asks for
    // the same ending by another route, and that second request must change nothing.
    Model().ForceForfeit(eForfeitType::Disconnected, true);
    RunFrame();
    // What an online peer sends back once it has ended the match on its side.
    Model().EndGame(eGameOverType::ForfeitEnding);
    // A second ending gets three seconds to show itself before the count is read.
    RunSeconds(3.0f);
    ASSERT_TRUE(Model().IsGameOver());
    EXPECT_EQ(gameOvers, 1);
    // The decisions are summed over both sides. Had the ending been handled twice, either sum
    // could reach 2.
    const PitchingResults home = Model().HomeLineupCard()->GetTotalPitchingResults();
    const PitchingResults away = Model().AwayLineupCard()->GetTotalPitchingResults();
    EXPECT_EQ(home.Wins() + away.Wins(), 1);
    EXPECT_EQ(home.Losses() + away.Losses(), 1);
}

// Each pitch that the game throws for a user who lets the clock run out is charged to him; one more than the ranked
// limit gives his side's match away, the limit itself does not.
TEST_F(ForcedPlays, AUserForfeitsOnlyOnceHisAutomaticPitchesPassTheLimit) {
    GameSetup& setup = GameSetup::Current();
    const PlayingUser pitching = setup.GetPlayingUserDefense();
    const int limit = Model().RankConstants()->AutomaticPitchLimit();
    ASSERT_GT(limit, 0);
    // Goes up to the limit exactly, where the match must still be on. With a limit of 3, three
    // calls change nothing and the fourth ends it.
    for (int pitch = 0; pitch < limit; ++pitch) {
        Model().OnAutomaticPitch();
    }
    EXPECT_EQ(setup.GetUserAutomaticPitchNumber(pitching), limit);
    EXPECT_TRUE(setup.GetOffenseOnLastPitch(pitching));
    EXPECT_EQ(Model().ForfeitType(), eForfeitType::NotForfeit);
    EXPECT_FALSE(Model().IsGameOver());

    Model().OnAutomaticPitch();
    EXPECT_EQ(Model().ForfeitType(), eForfeitType::ExceedAutomaticPitchLimit);
    EXPECT_TRUE(Model().IsGameOver());
    // The side is looked up from the playing user, so the check holds whichever of the two sides
    // he has.
    EXPECT_NE(Model().GetWinningTeam(), setup.GetTeamSide(pitching));
}

TEST_F(ForcedPlays, FromBehindThePlateFirstBaseIsOnTheRightAndThirdOnTheLeft) {
    constexpr float kBaseDistance = 27.432f;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Viewport x grows from left to right with 0.5 in the middle. First base lies along x and
    // third along z, so a mirrored view would swap the two and fail both checks, while the mound
    // would stay near the middle either way.
    const engine::Vec3 first = camera->WorldToViewportPoint({kBaseDistance, 0.0f, 0.0f});
    const engine::Vec3 third = camera->WorldToViewportPoint({0.0f, 0.0f, kBaseDistance});
    const engine::Vec3 mound =
        camera->WorldToViewportPoint(Model().GetFielder(eDefensePosition::ke_Pitcher)->GetPosition());
    EXPECT_GT(first.x, 0.5f);
    EXPECT_LT(third.x, 0.5f);
    EXPECT_NEAR(mound.x, 0.5f, 0.1f);
}

// firstOut is the kind of the first out that the pop-up brings: InfieldFlyOut when the rule is
// called, and FlyOut when the ball is simply caught.
struct InfieldFlyCase {
    const char* name;
    std::vector<eBaseType> runners;
    int outs;
    eOutType firstOut;
};

class InfieldFly : public ForcedPlays, public testing::WithParamInterface<InfieldFlyCase> {};

TEST_P(InfieldFly, APopUpOverTheInfieldIsCalledOnlyWithFewerThanTwoOutAndAForcedRunnerOnSecond) {
    const InfieldFlyCase& c = GetParam();
    PutRunnersOn(c.runners);
    MatchCheats::ChangeOuts(Model(), c.outs);
    outs.clear();
    // Straight up over the second baseman, with no spin to carry it away, so that he is under it as it comes down.
    BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
    page.forceOffsetVelocity = true;
    page.forceHitType = true;
    page.hitType = eHitType::PopUp;
    constexpr float kRise = 22.0f;
    constexpr float kContactHeight = 1.0f;
    // The time until the ball is back on the ground, the positive root of height + rise * t -
    // gravity * t * t / 2 = 0. With these numbers it is (22 + sqrt(484 + 19.62)) / 9.81, about
    // 4.53 seconds.
    const float flight = (kRise + std::sqrt(kRise * kRise + 2.0f * kGravity * kContactHeight)) / kGravity;
    const engine::Vec3 fielder = Model().GetFielder(eDefensePosition::ke_SecondBase)->GetPosition();
    // The plate is the origin, so the fielder's coordinates divided by the flight time give the
    // ground speed that brings the ball down on him. A coordinate of 27 would need about 6.
    ForceHit({fielder.x / flight, kRise, fielder.z / flight});
    // Only the first out is judged, so the wait ends there and whatever else the play may bring is
    // left aside.
    RunUntil([this] { return !outs.empty(); }, "the out", 20 * probe::kFramesPerSecond);
    EXPECT_EQ(outs.front(), c.firstOut);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfieldFly,
    testing::Values(InfieldFlyCase{"NoOut", {ke_FirstBase, ke_SecondBase}, 0, eOutType::InfieldFlyOut},
                    InfieldFlyCase{"OneOut", {ke_FirstBase, ke_SecondBase}, 1, eOutType::InfieldFlyOut},
                    InfieldFlyCase{"TwoOut", {ke_FirstBase, ke_SecondBase}, 2, eOutType::FlyOut},
                    // Nobody behind him: the runner on second is free to stay.
                    InfieldFlyCase{"OnlySecond", {ke_SecondBase}, 0, eOutType::FlyOut}),
    [](const testing::TestParamInfo<InfieldFlyCase>& info) { return std::string(info.param.name); });

// lead is the home side's margin when the reliever is named, onBase lists the visitors who are on
// at that moment, and relieverOuts is what he is credited with, three to an inning.
struct SaveCase {
    const char* name;
    int lead;
    std::vector<eBaseType> onBase;
    int relieverOuts;
    /// He was named while his side batted, and took the field with the next half inning.
    bool namedWhileBatting;
    bool isSave;
};

class SaveRule : public ForcedPlays, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRule, TheRelieverWhoFinishesAWinSavesItOnlyIfTheGameWasInDoubt) {
    const SaveCase& game = GetParam();
    LineupCard& home = *Model().HomeLineupCard();
    const auto starter = home.GetCurrentPitcherEntry();
    const auto reliever = PlayerDataManager::Instance()->GetPlayerData(home.Bullpen().front().PlayerId);
    if (game.namedWhileBatting) {
        // He is named in the bottom half, while the home side bats, so the top has to end first.
        // Ending the bottom as well brings the home side back into the field with him as its
        // pitcher.
        MatchCheats::EndHalfInning(Model());
        AwaitNextPlay();
        Model().Score()->AddRunsToInning(game.lead, 0, TeamSide::Home);
        Model().ReplacePitcherWhileOnOffense(reliever);
        MatchCheats::EndHalfInning(Model());
        AwaitNextPlay();
        ASSERT_EQ(Model().GetDefenseSide(), TeamSide::Home);
    } else {
        Model().Score()->AddRunsToInning(game.lead, 0, TeamSide::Home);
        // The runners go on before the change, because the save depends on who was on base when he
        // came in.
        PutRunnersOn(game.onBase);
        Model().ReplacePitcher(reliever);
        RunSeconds(0.5f);
    }
    const auto finisher = home.GetCurrentPitcherEntry();
    ASSERT_EQ(finisher->PlayerId(), reliever->Id());
    // Outs are credited by hand so that no innings have to be played. The starter's 21 are seven
    // innings, well past the five that a starter needs for the win.
    home.IncreasePitchingStat(starter.get(), PitchingResults::CumulativeStats::Out, 21);
    home.IncreasePitchingStat(finisher.get(), PitchingResults::CumulativeStats::Out, game.relieverOuts);

    OfficialScorer& scorer = *Model().OfficialScorer();
    // The standing pitchers have to be named first, since OnGameOver turns them into a win and a
    // loss. The starter gets the win in all cases, so the save is the only thing left open.
    scorer.ChangeWinningPitcher(TeamSide::Home, starter, Model().AwayLineupCard()->GetCurrentPitcherEntry(), nullptr);
    scorer.OnGameOver(eGameOverType::NormalEnding, TeamSide::Home, true);
    EXPECT_EQ(finisher->PitchingResults.Saves(), game.isSave ? 1 : 0);
    EXPECT_EQ(Model().SavePitcherId(), game.isSave ? reliever->Id() : -1);
    EXPECT_EQ(starter->PitchingResults.Wins(), 1);
    EXPECT_EQ(Model().AwayLineupCard()->GetCurrentPitcherEntry()->PitchingResults.Losses(), 1);
}

// A lead of four with nobody on is too large for a one-inning save. With two on, those two, the
// batter and the man on deck make four, so the tying run is close enough. Nine outs, three full
// innings, bring the save even with a lead of six.
INSTANTIATE_TEST_SUITE_P(Finishes, SaveRule,
                         testing::Values(SaveCase{"ThreeRunLeadOneInning", 3, {}, 3, false, true},
                                         SaveCase{"FourRunLeadOneInningNobodyOn", 4, {}, 3, false, false},
                                         SaveCase{"FourRunLeadTwoOn", 4, {ke_FirstBase, ke_SecondBase}, 3, false, true},
                                         SaveCase{"SixRunLeadThreeInnings", 6, {}, 9, false, true},
                                         SaveCase{"TwoRunLeadNamedWhileBatting", 2, {}, 3, true, true},
                                         SaveCase{"RoutNamedWhileBatting", 10, {}, 3, true, false}),
                         [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

// The parameter lists the bases with a man on, and the test counts on each of those men going.
class Steal : public ForcedPlays, public testing::WithParamInterface<std::vector<eBaseType>> {};

TEST_P(Steal, NobodyIsCreditedWithAStolenBaseUnlessEveryRunnerWhoWentIsSafe) {
    PutRunnersOn(GetParam());
    // Player ids are kept rather than the runners, because the statistics are read after the play,
    // when a man who was caught has left the bases.
    std::vector<int> runners;
    for (const eBaseType base : GetParam()) {
        runners.push_back(Model().RunnerCollection()->GetRunnerAtBase(base)->PlayerData()->Id());
    }
    const TeamSide batting = Model().GetOffenseSide();
    Model().SetAlwaysStealCheat(true);
    RunUntil([this] { return Model().StealAttemptOngoing(); }, "the steal", 60 * probe::kFramesPerSecond);
    // The cheat is dropped as soon as the attempt is under way, so that it does not set off
    // another steal in the next play.
    Model().SetAlwaysStealCheat(false);
    AwaitNextPlay();

    int stolen = 0;
    int caught = 0;
    for (const int id : runners) {
        const auto stats = GameSetup::Current().GetPlayerStatRecord(batting, id);
        const int hisStolen = stats->GetStat(eStats::StolenBases, eStatUpdateMode::eNormal);
        // The lineup's results and the stat record are kept in two places, and both must show the
        // same number of stolen bases.
        EXPECT_EQ(Model().GetLineup(batting)->GetBatterEntryByPlayerId(id)->BattingResults.StolenBases(), hisStolen);
        stolen += hisStolen;
        caught += stats->GetStat(eStats::CaughtStealing, eStatUpdateMode::eNormal);
    }
    // Each attempt ends one way or the other.
    EXPECT_GT(stolen + caught, 0);
    EXPECT_LE(caught, 1);
    // One man caught costs the other his credit too. With men on first and second, two safe gives
    // 2 stolen bases, and one safe with one caught gives 0, not 1.
    EXPECT_EQ(stolen, caught == 0 ? std::ssize(runners) : 0) << caught << " caught";
}

INSTANTIATE_TEST_SUITE_P(Runners, Steal,
                         testing::Values(std::vector{ke_FirstBase}, std::vector{ke_FirstBase, ke_SecondBase}));

struct BlownSaveCase {
    const char* name;
    /// The fielding side's lead when the reliever came in.
    int lead;
    /// From 0, when the runs score against him.
    int inning;
    int runsAgainst;
    bool isBlownSave;
};

class BlownSave : public ForcedPlays, public testing::WithParamInterface<BlownSaveCase> {};

TEST_P(BlownSave, ARelieverWhoLetsTheLeadGoIsChargedOnlyIfHeCameInToKeepIt) {
    const BlownSaveCase& game = GetParam();
    LineupCard& home = *Model().HomeLineupCard();
    const LineupCard& away = *Model().AwayLineupCard();
    const auto starter = home.GetCurrentPitcherEntry();
    // The lead has to be on the board before the change, because it counts as it stood when the
    // reliever came in. The inning is set only afterwards, for the moment at which the runs score.
    Model().Score()->AddRunsToInning(game.lead, 0, TeamSide::Home);
    Model().ReplacePitcher(FirstOfTheBullpen());
    RunSeconds(0.5f);
    const auto reliever = home.GetCurrentPitcherEntry();
    ASSERT_NE(reliever, starter);
    Model().SetInning(game.inning);

    // The first runner home was left on by the starter.
    std::vector<RunInfo> runs;
    for (int run = 0; run < game.runsAgainst; ++run) {
        // The runs are made by hand. The offset moves along the batting order to name the man who
        // scored, the same batter is named for each run, and the last entry is the pitcher held
        // responsible.
        runs.push_back(
            {away.GetCurrentBatterEntry(run), Model().GetCurrentBatterEntry(), run == 0 ? starter : reliever});
    }
    Model().OfficialScorer()->ScoreRuns(runs);
    EXPECT_EQ(reliever->PitchingResults.BlownSaves(), game.isBlownSave ? 1 : 0);
    EXPECT_EQ(starter->PitchingResults.BlownSaves(), 0);

    // Once the visitors are ahead their pitcher stands to win, and the one who let the go-ahead run on to lose.
    if (game.runsAgainst > game.lead) {
        EXPECT_EQ(Model().WinPitcherId(), away.GetCurrentPitcherEntry()->PlayerId());
        // Counted from 0, the run at index lead is the one that puts the visitors ahead. From two
        // up, runs 0 and 1 tie the game and run 2, the reliever's, passes it; from a tie it is run
        // 0, which belongs to the starter.
        EXPECT_EQ(Model().LosePitcherId(), runs.at(game.lead).ResponsiblePitcher->PlayerId());
    }
}

// A lead of four is worth keeping in inning 2, with more than three innings to pitch, but not in
// inning 7, the eighth, with two left. Three up counts even then, and whoever comes in with the
// score tied has no lead to lose.
INSTANTIATE_TEST_SUITE_P(
    LeadsLost, BlownSave,
    testing::Values(BlownSaveCase{"TiedFromTwoUp", 2, 0, 2, true}, BlownSaveCase{"PassedFromTwoUp", 2, 0, 3, true},
                    BlownSaveCase{"FourUpWithTimeToFinish", 4, 2, 4, true}, BlownSaveCase{"FourUpLate", 4, 7, 5, false},
                    BlownSaveCase{"ThreeUpLate", 3, 7, 3, true}, BlownSaveCase{"CameInTied", 0, 0, 1, false}),
    [](const testing::TestParamInfo<BlownSaveCase>& info) { return info.param.name; });

TEST_F(ForcedPlays, AForfeitGivesTheWinAndTheLossToTheLastPitcherOfEachSideWhoeverLedBefore) {
    LineupCard& home = *Model().HomeLineupCard();
    LineupCard& away = *Model().AwayLineupCard();
    const auto homeStarter = home.GetCurrentPitcherEntry();
    const auto awayStarter = away.GetCurrentPitcherEntry();
    // The home side is in the field and the visitors are at bat, so the two changes go through
    // different calls.
    Model().ReplacePitcher(FirstOfTheBullpen());
    Model().ReplacePitcherWhileOnOffense(PlayerDataManager::Instance()->GetPlayerData(away.Bullpen().front().PlayerId));
    RunSeconds(0.5f);
    const auto homeReliever = home.GetLastPitcherEntry();
    const auto awayReliever = away.GetLastPitcherEntry();
    ASSERT_NE(homeReliever, homeStarter);
    ASSERT_NE(awayReliever, awayStarter);

    OfficialScorer& scorer = *Model().OfficialScorer();
    // The standing is set the other way round on purpose, with the visitors' starter to win and
    // the home starter to lose. The forfeit has to override both names.
    scorer.ChangeWinningPitcher(TeamSide::Away, awayStarter, homeStarter, nullptr);
    scorer.OnGameOver(eGameOverType::ForfeitEnding, TeamSide::Home, true);
    EXPECT_EQ(homeReliever->PitchingResults.Wins(), 1);
    EXPECT_EQ(awayReliever->PitchingResults.Losses(), 1);
    EXPECT_EQ(homeStarter->PitchingResults.Losses() + awayStarter->PitchingResults.Wins(), 0);
    EXPECT_EQ(Model().WinPitcherId(), homeReliever->PlayerId());
    EXPECT_EQ(Model().LosePitcherId(), awayReliever->PlayerId());
    EXPECT_EQ(Model().SavePitcherId(), -1);
}

TEST_F(ForcedPlays, AStarterShortOfFiveInningsLeavesTheWinToARelieverUnlessTheMercyRuleEndedIt) {
    LineupCard& home = *Model().HomeLineupCard();
    const auto starter = home.GetCurrentPitcherEntry();
    Model().Score()->AddRunsToInning(5, 0, TeamSide::Home);
    Model().ReplacePitcher(FirstOfTheBullpen());
    RunSeconds(0.5f);
    const auto reliever = home.GetCurrentPitcherEntry();
    // 14 outs are four innings and two thirds, one out short of the 15 that make five. The
    // reliever's 13 bring the total to 27, nine full innings.
    home.IncreasePitchingStat(starter.get(), PitchingResults::CumulativeStats::Out, 14);
    home.IncreasePitchingStat(reliever.get(), PitchingResults::CumulativeStats::Out, 13);
    OfficialScorer& scorer = *Model().OfficialScorer();
    const auto loser = Model().AwayLineupCard()->GetCurrentPitcherEntry();
    // The starter stands to win both times, so the kind of ending alone decides. The standing is
    // set again in each round, because the round before may have changed it.
    for (const auto& [ending, winner] :
         {std::pair{eGameOverType::NormalEnding, reliever}, std::pair{eGameOverType::MercyEnding, starter}}) {
        scorer.ChangeWinningPitcher(TeamSide::Home, starter, loser, nullptr);
        // With false the decision is worked out but not added to the pitchers' records, as the
        // last check confirms, so both endings can be tried on the same entries.
        scorer.OnGameOver(ending, TeamSide::Home, false);
        EXPECT_EQ(Model().WinPitcherId(), winner->PlayerId()) << engine::EnumName(ending);
    }
    EXPECT_EQ(reliever->PitchingResults.Wins() + starter->PitchingResults.Wins(), 0);
}

// The bases that the batter reached make his hit, less one when a fielder's error gave him one; the error is
// charged once, however often the scorer is asked about the play.
TEST_F(ForcedPlays, TheBasesTheBatterReachedMakeHisHitLessOneForTheErrorThatIsChargedOnce) {
    struct Reached {
        const char* name;
        int bases;
        bool isError;
        /// 0 for no hit.
        int hitBases;
    };
    // bases is how far the batter got, and an error takes one off: two bases with an error make a
    // single, one base with an error makes no hit. Five bases are still a hit, but neither a
    // double, a triple nor a home run.
    const Reached cases[] = {
        {"Single", 1, false, 1},        {"Double", 2, false, 2},        {"Triple", 3, false, 3},
        {"HomeRun", 4, false, 4},       {"SingleAndError", 2, true, 1}, {"OnAnErrorAlone", 1, true, 0},
        {"PastHomePlate", 5, false, 5},
    };
    OfficialScorer& scorer = *Model().OfficialScorer();
    for (const Reached& play : cases) {
        SCOPED_TRACE(play.name);
        const TeamSide batting = Model().GetOffenseSide();
        const TeamSide fielding = Model().GetDefenseSide();
        const auto batter = Model().GetCurrentBatterEntry();
        const auto pitcher = Model().GetCurrentPitcherEntry();
        const auto shortstop = Model().GetDefenseLineup()->GetCurrentFielderEntry(eDefensePosition::ke_Shortstop);
        const auto stats = GameSetup::Current().GetPlayerStatRecord(batting, batter->PlayerId());
        // This is a copy, so it keeps the old figures while the entry changes. The totals run on
        // from case to case, so each check looks at a difference.
        const BattingResults before = batter->BattingResults;
        const int pitcherHits = pitcher->PitchingResults.Hits();
        const int statHits = stats->GetStat(eStats::Hits, eStatUpdateMode::eNormal);
        const int lineHits = Model().Score()->GetTotalHits(batting);
        const int lineErrors = Model().Score()->GetTotalErrors(fielding);
        const int fielderErrors = shortstop->FieldingResults.Errors();

        if (play.isError) {
            scorer.RecordError(shortstop);
        }
        // Asked twice on purpose: if the second call were not ignored, the differences in hits and
        // errors below would come out as 2.
        scorer.HandleBatterReachingBases(play.bases);
        scorer.HandleBatterReachingBases(play.bases);

        const int hit = play.hitBases > 0 ? 1 : 0;
        EXPECT_EQ(batter->BattingResults.Hits() - before.Hits(), hit);
        EXPECT_EQ(stats->GetStat(eStats::Hits, eStatUpdateMode::eNormal) - statHits, hit);
        EXPECT_EQ(pitcher->PitchingResults.Hits() - pitcherHits, hit);
        EXPECT_EQ(Model().Score()->GetTotalHits(batting) - lineHits, hit);
        EXPECT_EQ(batter->BattingResults.Doubles() - before.Doubles(), play.hitBases == 2 ? 1 : 0);
        EXPECT_EQ(batter->BattingResults.Triples() - before.Triples(), play.hitBases == 3 ? 1 : 0);
        EXPECT_EQ(batter->BattingResults.Homeruns() - before.Homeruns(), play.hitBases == 4 ? 1 : 0);
        const int error = play.isError ? 1 : 0;
        EXPECT_EQ(shortstop->FieldingResults.Errors() - fielderErrors, error);
        EXPECT_EQ(Model().Score()->GetTotalErrors(fielding) - lineErrors, error);
        // The next case needs a play of its own, or its calls would count as more questions about
        // this one.
        AwaitNextPlay();
    }
}

// The third baseman is held in only with men on first and second, when a bunt could force the lead runner at third.
TEST_F(ForcedPlays, TheThirdBasemanIsHeldInOnlyWithMenOnFirstAndSecond) {
    EXPECT_FALSE(Model().NeedToRestrictThirdBaseman()) << "nobody on";
    // The men already on stay there while others join them, so the checks go from nobody to first,
    // to first and third, and then to all three.
    PutRunnersOn({ke_FirstBase});
    EXPECT_FALSE(Model().NeedToRestrictThirdBaseman()) << "first";
    PutRunnersOn({ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::FirstAndThird);
    EXPECT_FALSE(Model().NeedToRestrictThirdBaseman()) << "first and third";
    PutRunnersOn({ke_SecondBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::All);
    // The loaded bases count too, because they include the men on first and second.
    EXPECT_TRUE(Model().NeedToRestrictThirdBaseman()) << "loaded";
}

// A man put out keeps his place ahead of the men behind him: before two are out, a throw for the man behind him is
// hurried however much time there is, and with two out it may be eased.
TEST_F(ForcedPlays, AThrowForAManBehindOneAlreadyOutIsEasedOnlyWithTwoOut) {
    PutRunnersOn({ke_FirstBase});
    const auto runners = Model().Baserunners().AllRunners();
    ASSERT_EQ(runners.size(), 2U);
    // The list runs from the lead man to the batter, so front() is the man from first and back()
    // the batter, for whom the throw is meant.
    Baserunner& batter = *runners.back();
    Model().RecordOut(runners.front().Get(), eOutType::ForceOut);
    ASSERT_EQ(Model().Outs(), 1);
    batter.SetTargetBaseLocation(eThrowLocation::ke_FirstBase);
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    auto throwData = std::make_shared<ThrowData>();
    // The throw is put together by hand as an attempt to force the batter at first and handed to
    // the pitcher's tree, so the urgency can be asked for without a ball in play.
    throwData->ThrowTarget = Model().GetBasePosition(ke_FirstBase);
    throwData->ThrowLocation = eThrowLocation::ke_FirstBase;
    throwData->ThrowType = eThrowType::OutAttempt;
    throwData->ForcedOut = true;
    pitcher.FielderBT()->SetThrowData(throwData);
    ThrowManager manager(pitcher);
    manager.UpdateThrow();

    EXPECT_EQ(manager.CheckSlowThrow(), ThrowManager::ThrowUrgency::Urgent) << "one out";
    // Only the number of outs changes between the two questions. Throw, runner and fielder stay
    // the same, so the different answer is due to the second out.
    MatchCheats::ChangeOuts(Model(), 1);
    ASSERT_EQ(Model().Outs(), 2);
    EXPECT_NE(manager.CheckSlowThrow(), ThrowManager::ThrowUrgency::Urgent) << "two out";
}

}  // namespace

}  // namespace game
