/*
 * Plays scripted passages of a match through the full game model and checks what batting, running,
 * pitching and scoring leave behind. The fixture starts a match and waits for its first play. A
 * test then presses keys, launches the ball or sets the count by hand, and runs frames until a
 * condition holds. Results are read from the model and from a list of outs that grows for the
 * whole test. Waiting rests on a counter of started plays, so a test must act before it waits for
 * the next play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/data/enum.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/vozazezi.h"
#include "game/batting/ai_batter_controller.h"
#include "game/batting/batter_strategy.h"
#include "game/batting/pitching/user_pitcher_controller.h"
#include "game/batting/types/ai_batter_constants.h"
#include "game/batting/types/batter_boxes.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/playbook.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "game/input/device_input_writer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/online/binary_stream.h"
#include "game/running/actions/run_actions.h"
#include "game/running/actions/up_to_bat.h"
#include "game/running/controllers/ai_runner_controller.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/controllers/user_runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/running/states/runner_state_batting.h"
#include "game/running/states/runner_state_run.h"
#include "game/running/types/running_constants.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/options/gameplay_option_models.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

using engine::Key;
using enum eBaseType;

/// The top of the first inning, with a person at the keys for one side or for neither.
class OffenceTest : public ScenarioTest, public engine::Trackable {
protected:
    // The handlers go on before the match starts, so that nothing raised by the start itself is
    // missed. The fixture ends its own set-up by waiting for a play, so every test body begins
    // with a batter up.
    explicit OffenceTest(TeamSide userSide = TeamSide::None) : _match(*this, {.userSide = userSide}) {
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        // Outs are kept in the order they are called and are never cleared, so a test compares
        // against everything since the start of the match, walks included.
        Model().OnOut.Add(this, [this](Runner*, eOutType type, int) { outs.push_back(type); });
        // A play that hangs would otherwise be ended quietly by the model and the test could still
        // pass; this turns it into a failure.
        Model().OnPlayTimedOut.Add(this, [] { ADD_FAILURE() << "a play was ended by the fail-safe"; });
        _match.Start();
        // The computer's batter lets pitches go by, so the ball is put in play just when a test
        // does it. A test that wants him to swing has to switch this off again.
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
        AwaitNextPlay();
    }

    // The record is added as one more failure because that puts its text beside the failure it
    // explains. The members are still alive here, since a destructor's body runs before they are
    // destroyed.
    ~OffenceTest() override {
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }
    // Looked up on each call, so once a batter is done the count is that of the man who follows
    // him. Set the count again for each batter, as Walk does.
    AtBat& Count() const { return *Model().CurrentAtBat(); }
    int PlaysStarted() const { return _playsStarted; }
    // The visitors bat in the top of the first, so theirs are the runs that the batting side
    // scores here.
    int Runs() const { return Model().Score()->GetTotalTeamRuns(TeamSide::Away); }
    RunnersOnBase OnBase() const { return Model().RunnerDispatcher()->GetRunnersOnBase(); }
    // Needs a man on that base, because the result is dereferenced at once. Tests call it after
    // Walk has filled the base.
    Runner& RunnerOn(eBaseType base) const { return *engine::Ref(Model().RunnerCollection()->GetRunnerAtBase(base)); }

    // Takes the counter as it stands at the call and waits for it to rise: with 3 plays started it
    // returns after the fourth has begun. A play that began before the call does not count, so
    // calling it twice skips a whole play. The five frames let the new play get under way.
    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play");
        RunFrames(5);
    }

    /// Until the pitch is so many seconds from the plate. A person has to throw it first.
    void AwaitPitch(float secondsAway = 0.03f) {
        // The plate is the origin, so the ball's distance on the ground is the way it has left. At
        // a speed of 40 the default 0.03 s gives 0.03 * 40 + 0.3 = 1.5, and 0.21 s gives 8.7. The
        // release is checked first, so that the speed is read from a pitch that is in the air.
        RunUntil(
            [&] {
                return Ball().IsPitched() &&
                       engine::Length(Ball().GetXZPosition()) < secondsAway * Ball().PitchData()->Speed + 0.3f;
            },
            "a pitch");
    }

    /// Puts the next pitch in play for the batter. `bearing` is in degrees from centre field towards first base.
    void Hit(float speed, float elevation, float bearing, eHitType type) {
        // Launches the ball directly instead of through the bat, so direction and speed are exact.
        // First base lies along x and third along z. Bearing 0 turns into 45 degrees between them,
        // 45 is the first-base line and -45 the third-base line; anything beyond is foul. A
        // negative elevation drives the ball into the ground.
        AwaitPitch();
        const float up = elevation * engine::kDegToRad;
        const float round = (45.0f - bearing) * engine::kDegToRad;
        Runner& batter = *Model().CurrentBatter();
        Ball().SetWasHit(true);
        // With speed 38, elevation 11 and bearing 0 the ball leaves at about 7.3 upwards and 26.4
        // along both x and z.
        Ball().Hit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                   engine::kZero, type, HitQuality::Good);
        // No swing went before this, so the batter has to be sent off by hand.
        batter.RunToNextBase();
    }

    // Each man walked costs one pitch: the count is put one ball short of a walk and the next
    // pitch is forced wide. Three walks from empty bases load them, and a fourth forces in a run.
    // Forcing balls is switched off at the end, so the next batter gets ordinary pitches.
    void Walk(int batters = 1) {
        Model().SetAlwaysThrowBalls(true);
        for (int i = 0; i < batters; ++i) {
            Count().SetBalls(AtBat::kMaxBallCount - 1);
            ThrowIfItIsOurTurn();
            AwaitNextPlay();
        }
        Model().SetAlwaysThrowBalls(false);
    }

    // Does nothing when the computer pitches, which lets Walk serve every fixture. The wait gives
    // the pitcher time to get set, since a press made before that does not pitch.
    void ThrowIfItIsOurTurn() {
        if (Model().GetDefenseSide() == _match.Choice().userSide) {
            RunSeconds(1.5f);
            Press(Key::Space);
        }
    }

    // The direction goes down a frame ahead of the button and is let go after it, so that the
    // stick already points the right way when the press is read.
    void PressWith(Key direction, Key button) {
        Hold(direction);
        RunFrame();
        Press(button);
        Hold(direction, false);
    }

    std::vector<eOutType> outs;

private:
    probe::BareMatch _match;
    // Built from the model of the match, so it has to stay declared after the match: members are
    // initialised in the order of their declaration.
    probe::MatchRecord _record{_match.Model()};
    int _playsStarted = 0;
};

// The person has the visitors, who bat first, so his batter is up from the start.
class PersonBats : public OffenceTest {
protected:
    PersonBats() : OffenceTest(TeamSide::Away) {}
};

// The person has the home side, which fields first, so no pitch comes until a test throws one.
class PersonPitches : public OffenceTest {
protected:
    PersonPitches() : OffenceTest(TeamSide::Home) {}
};

// Throws three pitches: one slow with the stick up, one fast with it down, and one with it centred
// at the press, whose speed must fall between the two. The stick is pushed sideways only after the
// release of the third, so it bends the pitch without touching its speed.
TEST_F(PersonPitches, TheStickChoosesTheSpeedAndBendsThePitch) {
    RunSeconds(1.0f);
    PressWith(Key::Up, Key::Space);
    AwaitPitch();
    const float slow = Ball().PitchData()->Speed;
    AwaitNextPlay();

    RunSeconds(1.0f);
    PressWith(Key::Down, Key::Space);
    AwaitPitch();
    const float fast = Ball().PitchData()->Speed;
    AwaitNextPlay();
    // Two straight pitches that nobody swings at are two strikes, which also shows that neither
    // press was lost.
    EXPECT_EQ(Count().Strikes(), 2);

    ThrowIfItIsOurTurn();
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    // Away from the batter is to the right for a right-hander and to the left for a left-hander.
    const bool awayIsRight = Count().BattingRightHanded();
    Hold(awayIsRight ? Key::Right : Key::Left);
    AwaitPitch();
    EXPECT_GT(Ball().PitchData()->Speed, slow);
    EXPECT_LT(Ball().PitchData()->Speed, fast);
    // The sign is turned for a left-hander, so that a bend away from the batter is positive for
    // both: -0.5 becomes 0.5 and passes.
    EXPECT_GT(Ball().LateralSpeed() * (awayIsRight ? 1.0f : -1.0f), 0.3f);
}

// Only the first frame of a press counts: the button held down since the last pitch never pitches the next one, and
// letting go and pressing again does.
TEST_F(PersonPitches, APitchButtonHeldFromBeforeThePitcherIsSetNeverPitches) {
    RunSeconds(1.0f);
    Hold(Key::Space);
    RunUntil([&] { return Ball().IsPitched(); }, "the first pitch");
    AwaitNextPlay();
    ASSERT_FALSE(Ball().IsPitched());
    const Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    const int readyToPitch = engine::AnimatorHash("ReadyToPitch");
    // Until he is set the pitcher could not throw in any case, and finding no pitch would prove
    // nothing. Only from here on does the extra second with the button held test the rule.
    RunUntil([&] { return pitcher.AnimatorBridge()->GetCurrentAnimatorStateInfo(0).tagHash == readyToPitch; },
             "the pitcher set");
    RunSeconds(1.0f);
    EXPECT_FALSE(Ball().IsPitched());

    Hold(Key::Space, false);
    RunSeconds(0.5f);
    Press(Key::Space);
    // A short limit, so that a fresh press which fails to pitch shows up within five seconds of
    // play.
    RunUntil([&] { return Ball().IsPitched(); }, "the second pitch", 5 * probe::kFramesPerSecond);
}

TEST_F(PersonPitches, ARunnerDivesBackFromAPickOffAndTheNextPitchWorks) {
    Walk();
    RunUntil([&] { return RunnerOn(ke_FirstBase).IsLeadoffComplete(); }, "his lead");
    PressWith(Key::Right, Key::Z);
    EXPECT_TRUE(RunnerOn(ke_FirstBase).IsSliding());
    AwaitNextPlay();
    // He may be safe or out, and either is accepted, but the two signs must agree: no out and a
    // man on first, or an out and first empty.
    EXPECT_EQ(outs.empty(), OnBase() == RunnersOnBase::First);
    ThrowIfItIsOurTurn();
    AwaitNextPlay();
    // The pick-off costs the batter nothing, so the one pitch after it makes the count one strike.
    EXPECT_EQ(Count().Strikes(), 1);
}

TEST_F(PersonPitches, APickOffGoesOnlyToAManOnTheBaseTheStickPicksWhoHasTakenHisLeadAndAnEarlyPressIsNotKept) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    ASSERT_FALSE(runner.IsLeadoffComplete());
    // Pressed too soon on purpose. The frames run after his lead is complete give a remembered
    // press its chance to fire.
    PressWith(Key::Right, Key::Z);
    RunUntil([&] { return runner.IsLeadoffComplete(); }, "his lead");
    RunFrames(5);
    EXPECT_FALSE(Model().PickOff()) << "a press made while he took his lead was kept";

    // The stick centred picks no base, down picks home, and nobody stands on second or third.
    for (const Key direction : {Key::Down, Key::Up, Key::Left}) {
        PressWith(direction, Key::Z);
        RunFrames(2);
        EXPECT_FALSE(Model().PickOff()) << engine::EnumName(direction);
    }
    Press(Key::Z);
    RunFrames(2);
    EXPECT_FALSE(Model().PickOff()) << "with the stick centred";

    // The same runner and the same button now work, so the refusals before came from the base that
    // was picked, not from pick-offs being shut off altogether.
    PressWith(Key::Right, Key::Z);
    EXPECT_TRUE(Model().PickOff());
}

/// Which throw of a pick-off play sails into the seats beyond first base.
struct LostThrow {
    // Becomes part of the test's name, for which GoogleTest accepts letters, digits and
    // underscores.
    const char* name;
    /// The first baseman catches the pick-off and it is his throw on to second that is lost, or the pitcher's own is.
    bool caughtFirst;
};

class PickOffOutOfPlay : public PersonPitches, public testing::WithParamInterface<LostThrow> {};

TEST_P(PickOffOutOfPlay, LeavesTheBatterAtThePlateAndTheNextPitchIsHis) {
    Walk();
    // Kept from before the play, to be compared by player id with the man who is up after it.
    const auto batter = Model().GetCurrentBatterEntry();
    // A pick-off is refused until the lead is complete, so the press has to wait for it.
    RunUntil([&] { return RunnerOn(ke_FirstBase).IsLeadoffComplete(); }, "his lead");
    PressWith(Key::Right, Key::Z);
    RunUntil([&] { return Ball().IsThrown(); }, "the throw to first", 10 * probe::kFramesPerSecond);
    if (GetParam().caughtFirst) {
        // The runner breaks for second as the ball is caught, and the first baseman throws there.
        const engine::Ref<Runner> runner = &RunnerOn(ke_FirstBase);
        RunUntil([&] { return Ball().IsCaught(); }, "the catch at first", 10 * probe::kFramesPerSecond);
        // The model would have no reason to throw to second with the runner staying at first, so
        // he is sent there before the first baseman is told to throw.
        runner->RunToNextBase();
        PressWith(Key::Up, Key::Space);
        RunUntil([&] { return Ball().IsThrown(); }, "the throw to second", 10 * probe::kFramesPerSecond);
    }
    // The throw in flight is replaced from the point where the ball is now. The height is left out
    // of the direction, so the way to the seats is level before the lift is added.
    const engine::Vec3 from = Ball().GetPosition();
    const engine::Vec3 seats{110.0f, 0.0f, -30.0f};
    const engine::Vec3 way = engine::Normalized(seats - engine::Vec3(from.x, 0.0f, from.z));
    // The parts 0.8 and 0.6 make a direction of length one, so the ball leaves at 40: 32 along the
    // ground and 24 upwards.
    Ball().Throw(from, 40.0f * engine::Vec3(0.8f * way.x, 0.6f, 0.8f * way.z), seats, PlayTime(),
                 eThrowLocation::ke_FirstBase);
    // Makes sure that this throw really ends out of play. If it stayed in, the wait for the stands
    // could not come true.
    ASSERT_TRUE(Ball().Trajectory()->TerminateOutside());
    RunUntil([&] { return Ball().Outside(); }, "the ball in the stands", 10 * probe::kFramesPerSecond);
    AwaitNextPlay();

    ASSERT_NE(Model().CurrentBatter(), nullptr);
    EXPECT_EQ(Model().GetCurrentBatterEntry()->PlayerId(), batter->PlayerId());
    EXPECT_EQ(Model().CurrentBatter()->CurrentBaseType(), ke_HomePlate);
    // Looks for him under another guise: the right man may be at the plate and still have been put
    // on a base as well.
    for (const Runner* runner : Model().RunnerCollection()->ActiveRunnersWithoutBatter()) {
        EXPECT_NE(runner->PlayerData()->Id(), batter->PlayerId()) << "the batter is on base as " << runner->ToString();
    }
    // The pitcher takes the ball back to the mound first.
    RunSeconds(1.5f);
    ThrowIfItIsOurTurn();
    AwaitNextPlay();
    // The pitch after the dead ball is counted for the same batter, from a count the play left at
    // nothing.
    EXPECT_EQ(Count().Strikes(), 1);
}

INSTANTIATE_TEST_SUITE_P(IntoTheSeats, PickOffOutOfPlay,
                         testing::Values(LostThrow{"TheFirstBasemansThrowOnToSecond", true},
                                         LostThrow{"ThePitchersOwnThrow", false}),
                         [](const testing::TestParamInfo<LostThrow>& info) { return info.param.name; });

// The scheme chosen from the pause menu's settings is the pitcher's at once, in the middle of the at-bat.
TEST_F(PersonPitches, AControlsSchemeChosenDuringTheMatchIsThePitchersAtOnce) {
    // The cast to a reference throws if the pitcher is not under a person's control, so the test
    // cannot pass on the wrong kind of controller. The same object is asked after each change,
    // which shows that no new controller is needed.
    const auto& pitcher = dynamic_cast<const UserPitcherController&>(
        *Model().GetFielder(eDefensePosition::ke_Pitcher)->PitcherController());
    User& player = *Session::Current().FindUser(GameSetup::Current().GetDefenseDevice());
    // Both schemes are tried, so at least one of them is a real change whichever was in force
    // before.
    for (const eFielderControlScheme scheme : {eFielderControlScheme::Modern, eFielderControlScheme::Classic}) {
        App::M().FielderControlScheme().SetData(scheme, &player);
        EXPECT_EQ(pitcher.ControlScheme(), scheme);
    }
}

class PickOffButtons : public PersonPitches, public testing::WithParamInterface<eFielderControlScheme> {};

// Apart from the classic scheme each base has its own button, and the stick picks nothing: the classic pick-off
// button does nothing, a base's button with nobody on that base does nothing, and first's button throws to first
// wherever the stick points.
TEST_P(PickOffButtons, EachBaseHasItsOwnButtonAndTheStickPicksNothing) {
    User& player = *Session::Current().FindUser(GameSetup::Current().GetDefenseDevice());
    App::M().FielderControlScheme().SetData(GetParam(), &player);
    Walk();
    RunUntil([&] { return RunnerOn(ke_FirstBase).IsLeadoffComplete(); }, "his lead");
    std::vector<eThrowLocation> aimedAt;
    // Listens through the refused presses as well, so the single entry expected at the end also
    // proves that those announced nothing.
    Model().OnPickOffIntent.Add(this, [&](eThrowLocation base) { aimedAt.push_back(base); });

    PressWith(Key::Right, Key::Z);
    RunFrames(2);
    EXPECT_FALSE(Model().PickOff()) << "the classic button";
    // The stick points at first, where there is a man, while the button asks for second, where
    // there is none. If the stick still had a say, this would throw.
    PressWith(Key::Right, Key::Digit2);
    RunFrames(2);
    EXPECT_FALSE(Model().PickOff()) << "nobody on second";
    // Now the stick points at second and the button asks for first; the throw has to follow the
    // button.
    PressWith(Key::Up, Key::Digit1);
    EXPECT_TRUE(Model().PickOff());
    EXPECT_EQ(aimedAt, std::vector{eThrowLocation::ke_FirstBase});
    // The handler writes to a list that belongs to this test body, so it is taken off while the
    // list still exists.
    Model().OnPickOffIntent.RemoveAll(this);
    App::M().FielderControlScheme().SetData(eFielderControlScheme::Modern, &player);
}

INSTANTIATE_TEST_SUITE_P(Schemes, PickOffButtons,
                         testing::Values(eFielderControlScheme::Modern, eFielderControlScheme::Both),
                         [](const testing::TestParamInfo<eFielderControlScheme>& info) {
                             // The names of the enumerators serve as the names of the tests.
                             return std::string(engine::EnumName(info.param));
                         });

// Builds controllers of its own on the match's pitcher, so each one reads the user who is in the
// setup at that moment.
TEST_F(PersonPitches, APitcherOnADeviceWithNobodySignedInPicksOffTheClassicWay) {
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    GameSetup& setup = GameSetup::Current();
    const PlayingUser playing = setup.GetPlayingUserDefense();
    const std::shared_ptr<User> player = setup.GetUser(playing);
    // The signed-in player is given the modern scheme first. The classic one found later can then
    // not have come from his options.
    Session::Current().FindUser(player->Device())->Options()->SetFieldingControlScheme(eFielderControlScheme::Modern);
    EXPECT_EQ(UserPitcherController(Model(), pitcher).ControlScheme(), eFielderControlScheme::Modern);

    // He is put into the setup and not into the session, which is what makes him somebody who is
    // not signed in.
    const auto stranger = std::make_shared<User>(
        std::make_shared<framework::Profile>("Stranger", framework::Device::LocalPadDevice4, true, false), false);
    setup.SetUser(TeamSide::Home, playing, stranger);
    EXPECT_EQ(UserPitcherController(Model(), pitcher).ControlScheme(), eFielderControlScheme::Classic);
    // The setup is shared through a global, so the real player is put back for whatever runs next.
    setup.SetUser(TeamSide::Home, playing, player);
}

TEST_F(PersonBats, ASwingInTimeMeetsTheBallAndAnEarlyOneIsAStrike) {
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    // Pressed as the ball leaves the hand, so the bat is long through the zone when the pitch
    // arrives.
    Press(Key::Space);
    AwaitNextPlay();
    EXPECT_EQ(Count().Strikes(), 1);

    // A press this long before the plate brings the bat and the ball together. Other tests here
    // use the same 0.21 s for a swing in time.
    AwaitPitch(0.21f);
    Press(Key::Space);
    RunSeconds(0.5f);
    ASSERT_TRUE(Model().WasBallHit());
    EXPECT_EQ(Ball().FoulTrigger(), eFoulTrigger::None);
    EXPECT_TRUE(Model().CurrentBatter()->IsRunning());
    AwaitNextPlay();
}

TEST_F(PersonBats, ASwingLongBeforeTheComputersPitchArrivesIsReportedEarlyOnce) {
    int early = 0;
    int late = 0;
    Model().OnEarlySwing.Add(this, [&early](engine::Node*) { ++early; });
    Model().OnLateSwing.Add(this, [&late](engine::Node*) { ++late; });
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    Press(Key::Space);
    AwaitNextPlay();
    ASSERT_FALSE(Model().WasBallHit());
    // The bat is stepped every millisecond of the swing; the miss is told once.
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 0);
}

TEST_F(PersonBats, ABatterInHisSwingBlendsBackToHisIdleUnlessTheChangeIsToBeInstant) {
    Runner& batter = *Model().CurrentBatter();
    const PlayerData& player = *batter.PlayerData();
    const float idleBlend =
        OffAnimHelper::GetBattingIdleData(player.BattingHeight(), player.BattingStance(), player.Id()).BlendTime;
    // With a blend of zero, the blended and the instant change would give the same answer and the
    // checks after it could not tell them apart.
    ASSERT_GT(idleBlend, 0.0f) << "a batter's idle that never blends cannot show the difference";
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    Press(Key::Space);
    RunUntil([&] { return batter.IsAnimStatePlaying(OffAnimHelper::SwingStateHash); }, "the swing");
    // In mid-swing the blended change answers false and the instant one true. The blended one is
    // asked first, since the instant one ends the swing.
    EXPECT_FALSE(batter.OnBatterToIdle(false));
    EXPECT_TRUE(batter.OnBatterToIdle(true));
}

// Both buttons go down without a frame between them, so the batter sees them together. The first
// state that is not idle is the one that won.
TEST_F(PersonBats, SwingAndBuntPressedInOneFrameStartASwing) {
    Runner& batter = *Model().CurrentBatter();
    Hold(Key::Space);
    Hold(Key::Z);
    RunUntil([&] { return batter.BattingState() != BattingState::Idle; }, "the offer", 5 * probe::kFramesPerSecond);
    EXPECT_EQ(batter.BattingState(), BattingState::Swinging);
    Hold(Key::Space, false);
    Hold(Key::Z, false);
}

// Once the catcher has the pitch a swing or a bunt is still announced, for whoever shows it, but the batter no longer
// takes it up; he can always go back to his stance.
TEST_F(PersonBats, AfterTheCatchAnOfferIsAnnouncedButNotTakenWhileGoingBackToTheStanceAlwaysIs) {
    Runner& batter = *Model().CurrentBatter();
    RunUntil([&] { return Model().WasPitchCaught(); }, "the catch");
    std::vector<BattingState> heard;
    BatterController& controller = *batter.BatterController();
    controller.OnSetState.Add(this, [&heard](BattingState state) { heard.push_back(state); });

    // Set on the batter himself, not through the controller, so it is not announced. Bunting also
    // differs from both states asked for next, so it shows whether each of them was taken.
    batter.SetBattingState(BattingState::Bunting);
    controller.SetState(BattingState::Swinging);
    EXPECT_EQ(batter.BattingState(), BattingState::Bunting);
    controller.SetState(BattingState::Idle);
    EXPECT_EQ(batter.BattingState(), BattingState::Idle);
    // The swing is in the list although the batter stayed in his bunt, and the bunt set directly
    // is not.
    EXPECT_EQ(heard, (std::vector<BattingState>{BattingState::Swinging, BattingState::Idle}));
    controller.OnSetState.RemoveAll(this);
}

TEST_F(PersonBats, ACheckedSwingAtABallIsABallFromTheKeysOrTheController) {
    // With every pitch wide the call turns on the batter alone: a real offer would be a strike, a
    // checked one leaves a ball.
    Model().SetAlwaysThrowBalls(true);
    AwaitPitch(0.21f);
    Press(Key::V);
    RunFrames(3);
    // Read three frames after the press, while the pitch is still on its way.
    EXPECT_TRUE(Model().CurrentBatter()->HoldBack());
    AwaitNextPlay();
    EXPECT_EQ(Count().Balls(), 1);

    AwaitPitch(0.21f);
    Press(engine::PadButton::North);
    RunFrames(3);
    EXPECT_TRUE(Model().CurrentBatter()->HoldBack());
    AwaitNextPlay();
    // The second ball comes from the pad's button. Both are thrown to one batter, so the count
    // runs on from one to two.
    EXPECT_EQ(Count().Balls(), 2);
    EXPECT_EQ(Count().Strikes(), 0);
}

// Past its first tenth of a second a swing can no longer be checked: letting go of the button changes nothing, the
// batter has offered at the pitch and the bat comes round for the whole swing.
TEST_F(PersonBats, ASwingLetGoOfAfterItsFirstTenthIsAnOfferAndGoesRound) {
    constexpr float kFrame = 1.0f / 60.0f;
    Runner& batter = *Model().CurrentBatter();
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    Hold(Key::Space);
    RunUntil([&] { return batter.BattingState() == BattingState::Swinging; }, "the swing");
    // The controller's own start time is the base for measuring the swing, so the frame at which
    // the wait noticed it does not matter.
    const float started = batter.BatterController()->StateStartTime();
    // Past the 0.1 s in which a swing can be checked and well inside its 0.9 s, so the release
    // falls where it must have no effect.
    RunSeconds(0.15f);
    Hold(Key::Space, false);
    RunFrames(3);
    EXPECT_EQ(batter.BattingState(), BattingState::Swinging);
    EXPECT_FALSE(batter.HoldBack());
    EXPECT_TRUE(batter.Swung());
    RunUntil([&] { return batter.BattingState() == BattingState::Idle; }, "the end of the swing");
    // A full swing lasts 0.9 s from its start; a checked one would have ended sooner. Two frames,
    // about 0.033 s, are allowed for stepping.
    EXPECT_NEAR(PlayTime() - started, 0.9f, 2.0f * kFrame);
    EXPECT_FALSE(batter.HoldBack());
    AwaitNextPlay();
}

TEST_F(PersonBats, ASmallTiltMovesHimUnderHardcoreControlsButNotUnderNatural) {
    Options& options = *Session::Current().MainUser()->Options();
    // The option belongs to the session's user and outlasts this batter, so the old choice is kept
    // and put back at the end.
    const eMobileControlType chosen = options.MobileControlType();
    const BatterController& controller = *Model().CurrentBatter()->BatterController();
    // Past the travel of a resting stick, short of the dead zone of play.
    constexpr float kSmallTilt = 0.25f;
    // The tilt has to lie inside the dead zone of ordinary play, or both schemes would pass it on
    // and the test would show no difference.
    ASSERT_LT(kSmallTilt, InputUtils::kJoystickDeadZone);
    Tilt(engine::PadAxis::LeftX, kSmallTilt);

    options.SetMobileControlType(eMobileControlType::Hardcore);
    RunFrames(2);
    // The raw tilt of 0.25 comes through unscaled. Only its size is checked, since the sign
    // depends on how the input is turned for the batter.
    EXPECT_NEAR(std::abs(controller.BattingInput().x), kSmallTilt, 0.01f);
    EXPECT_GT(engine::Length(controller.Displacement()), 0.0f);

    options.SetMobileControlType(eMobileControlType::Natural);
    RunFrames(2);
    // The same tilt, still held, now counts as a centred stick: exact zero, for the input and for
    // the step he takes.
    EXPECT_EQ(controller.BattingInput(), engine::Vec2(0.0f));
    EXPECT_EQ(controller.Displacement(), engine::kZero);

    Tilt(engine::PadAxis::LeftX, 0.0f);
    options.SetMobileControlType(chosen);
}

TEST_F(PersonBats, AStillBuntAimsAtTheMiddleAndAStickHeldToASideTurnsTheBatFullyThatWay) {
    // Reads the animator afresh on each call, so one lambda serves for the bat at rest, to the
    // left and to the right.
    const auto angle = [&] {
        return Model().CurrentBatter()->AnimatorBridge()->GetFloat(OffAnimHelper::BuntAngleHash);
    };
    Press(Key::Z);
    RunUntil([&] { return Model().CurrentBatter()->IsBunting(); }, "the bunt");
    RunFrames(3);
    EXPECT_EQ(angle(), 0.0f);

    Hold(Key::Left);
    RunFrames(3);
    const float toTheLeft = angle();
    // Left goes up and right goes down with no frame between, so the bat turns straight from one
    // side to the other.
    Hold(Key::Left, false);
    Hold(Key::Right);
    RunFrames(3);
    const float toTheRight = angle();
    Hold(Key::Right, false);
    // Which side is +1 may depend on the batter's hand, so the test asks for a full turn and for
    // opposite signs, not for a given sign.
    EXPECT_EQ(std::abs(toTheLeft), 1.0f);
    EXPECT_EQ(toTheRight, -toTheLeft);
    AwaitNextPlay();
}

// The bunt button works as a switch: the first press squares him up and the second, 0.8 s later,
// takes the bat back, so a wide pitch is a ball. In the second half he leaves the bat out and the
// pitch meets it.
TEST_F(PersonBats, ABuntIsLaidDownUnlessItIsPulledBack) {
    Model().SetAlwaysThrowBalls(true);
    Press(Key::Z);
    RunSeconds(0.8f);
    Press(Key::Z);
    AwaitNextPlay();
    EXPECT_EQ(Count().Balls(), 1);

    Model().SetAlwaysThrowBalls(false);
    Press(Key::Z);
    AwaitPitch();
    // The pitch is still 0.03 s away when the wait ends, so a little time has to pass before the
    // contact can be seen.
    RunSeconds(0.2f);
    EXPECT_TRUE(Model().WasBallBunted());
    AwaitNextPlay();
}

TEST_F(PersonBats, AStealCountsOnlyDuringTheDelivery) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    // Pressed while the pitcher still holds the ball, so it has to be ignored. The same press
    // during the delivery is taken.
    PressWith(Key::Up, Key::X);
    EXPECT_FALSE(runner.IsStealing());
    RunUntil([&] { return RunnerDispatcher::IsPitchUnderWay(Model()); }, "the delivery");
    PressWith(Key::Up, Key::X);
    EXPECT_TRUE(runner.IsStealing());
    RunUntil([&] { return Ball().IsThrown(); }, "the catcher's throw");
    // The slide is gathered over the frames, because it may be over when the throw is. The wait
    // also ends with the play, so a missing slide fails the check below instead of running into
    // the time limit.
    bool slid = false;
    RunUntil(
        [&] {
            slid |= runner.IsSliding();
            return slid || !Model().PlayActive();
        },
        "his slide");
    EXPECT_TRUE(slid);
    AwaitNextPlay();
    // A steal may succeed or fail: no out leaves him on second, an out leaves the bases empty.
    EXPECT_EQ(OnBase(), outs.empty() ? RunnersOnBase::Second : RunnersOnBase::None);
    // Out only by a tag.
    EXPECT_TRUE(outs.empty() || outs == std::vector({eOutType::TagOut}));
}

/// The person's man on first, with so many out and a full count.
class FullCountWithAManOnFirst : public OffenceTest, public testing::WithParamInterface<int> {
protected:
    FullCountWithAManOnFirst() : OffenceTest(TeamSide::Away) {}
};

// With two out and a full count the runner loses nothing by going, as any result of the pitch ends
// the at-bat or lets him run on. With one out he could be doubled off, so he stays. No key is
// pressed for him in either case.
TEST_P(FullCountWithAManOnFirst, RunsOnThePitchOnlyWithTwoOutThoughNobodyTellsHimTo) {
    const int out = GetParam();
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    // Set after the walk, because the walk brings up a new batter with a new count.
    Model().SetOuts(out);
    Count().SetBalls(AtBat::kMaxBallCount - 1);
    Count().SetStrikes(AtBat::kMaxStrikeCount - 1);
    RunUntil([&] { return Ball().IsPitched(); }, "the pitch");
    // Both checks compare with the same condition: with 1 out each side is false, with 2 outs each
    // is true.
    EXPECT_EQ(runner.IsStealing(), out == 2);
    EXPECT_EQ(runner.TargetBaseType() == ke_SecondBase, out == 2);
}

INSTANTIATE_TEST_SUITE_P(OneOrTwoOut, FullCountWithAManOnFirst, testing::Values(1, 2));

// The computer's man on first goes on the pitch only into a base that is being left: he stays while the man on second
// stays, and joins him in a double steal when he goes.
TEST_F(OffenceTest, TheManOnFirstStealsOnlyWhenTheManOnSecondGoesToo) {
    Walk(2);
    AttributeEditorContext& attributes = *Model().AttributeContext();
    // The two rolls and the override are shared tuning, so the rolls are kept here and put back at
    // the end, and the override is switched off.
    const float secondRoll = attributes.RunnerSecondBaseStealRoll();
    const float thirdRoll = attributes.RunnerThirdBaseStealRoll();
    attributes.SetRunnerStealOverride(true);
    attributes.SetRunnerStealOverrideValue(1.0f);
    // A chance far above one steals on every pitch, one far below it never does.
    constexpr float kSureRoll = 1e-3f;
    constexpr float kHopelessRoll = 1e6f;
    // The man on first is sure to want to go in both passes, so when he stays it is because of the
    // man ahead of him.
    attributes.SetRunnerSecondBaseStealRoll(kSureRoll);
    // The pass in which nobody goes comes first, since it leaves the men on first and second for
    // the other one. The steal would empty first base.
    for (const bool leadGoes : {false, true}) {
        SCOPED_TRACE(leadGoes ? "the lead man goes" : "the lead man stays");
        attributes.SetRunnerThirdBaseStealRoll(leadGoes ? kSureRoll : kHopelessRoll);
        const engine::Ref<Runner> lead(&RunnerOn(ke_SecondBase));
        const engine::Ref<Runner> trail(&RunnerOn(ke_FirstBase));
        RunUntil([&] { return RunnerDispatcher::IsPitchUnderWay(Model()); }, "the delivery");
        EXPECT_EQ(lead->IsStealing(), leadGoes);
        EXPECT_EQ(trail->IsStealing(), leadGoes);
        if (!leadGoes) {
            AwaitNextPlay();
            ASSERT_EQ(OnBase(), RunnersOnBase::FirstAndSecond);
        }
    }
    attributes.SetRunnerSecondBaseStealRoll(secondRoll);
    attributes.SetRunnerThirdBaseStealRoll(thirdRoll);
    attributes.SetRunnerStealOverride(false);
}

// During a play a direction and a button order the one man that it picks, the bumpers order every man; nobody can be
// sent on to first or back to the plate.
TEST_F(PersonBats, ABumperOrdersEveryRunnerAndADirectionOnlyTheManItPicks) {
    using Order = UserRunnerController::eRunnerCommandType;
    Walk(2);
    std::vector<Order> orders;
    // The event is shared by all controllers of this kind, so one handler hears the orders of
    // every runner. It has to come off at the end, since it writes to a local list.
    UserRunnerController::OnOrderGiven().Add(this, [&](Order order) { orders.push_back(order); });
    Hit(28.0f, 40.0f, -25.0f, eHitType::FlyBall);
    RunSeconds(0.3f);
    ASSERT_TRUE(Model().FieldingMode());
    // Two men on base and the batter make three, which is why each bumper is expected to give
    // three orders.
    ASSERT_EQ(Model().RunnerCollection()->ActiveRunners().Count(), 3);
    // Clears the list, does the presses, runs one more frame so that the orders are given, and
    // hands back a copy. Each check thus sees the orders of its own press alone.
    const auto ordersOf = [&](auto give) {
        orders.clear();
        give();
        RunFrame();
        return orders;
    };
    EXPECT_EQ(ordersOf([&] { PressWith(Key::Right, Key::X); }), std::vector<Order>{}) << "on to first";
    EXPECT_EQ(ordersOf([&] { PressWith(Key::Down, Key::Z); }), std::vector<Order>{}) << "back to the plate";
    // Up picks second base, and just the man who started there can go back to it, so there is a
    // single order.
    EXPECT_EQ(ordersOf([&] { PressWith(Key::Up, Key::Z); }), std::vector<Order>{Order::Return}) << "back to second";
    EXPECT_EQ(ordersOf([&] { Press(Key::Q); }), std::vector<Order>(3, Order::Advance));
    EXPECT_EQ(ordersOf([&] { Press(Key::E); }), std::vector<Order>(3, Order::Return));
    UserRunnerController::OnOrderGiven().RemoveAll(this);
}

// A person's runners go only when he sends them, whoever is in charge of them. Once he has taken one over, the next
// play gives him back to the computer, which starts it thinking afresh rather than on a decision of the last play.
TEST_F(PersonBats, HisRunnerNeverStealsOnHisOwnAndIsTheComputersAgainAtTheNextPlay) {
    using Decision = Runner::RunnerDecision;
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    RunnerController& controller = *runner.RunnerController();
    ASSERT_TRUE(controller.IsUserControllable());
    ASSERT_FALSE(controller.IsUserControlled()) << "a play starts under the computer";
    // Makes the computer's own answer a sure yes. The no that follows can then come only from the
    // rule that a person's runner waits for his order.
    Model().SetAlwaysStealCheat(true);
    EXPECT_TRUE(controller.ActiveController().ShouldSteal()) << "the computer alone would go";
    EXPECT_FALSE(controller.ShouldSteal());

    // From here the runner counts as taken over by the person, so the dispatcher may no longer
    // move him.
    controller.OverrideAi();
    EXPECT_TRUE(controller.IsUserControlled());
    EXPECT_FALSE(controller.IsDispatchable());
    EXPECT_FALSE(controller.ShouldSteal());
    Model().SetAlwaysStealCheat(false);

    // Leaves an old decision lying about, to show that the reset clears it and does not merely
    // change who is in charge.
    runner.SetCurrentDecision(Decision::Next);
    controller.Reset();
    EXPECT_FALSE(controller.IsUserControlled());
    EXPECT_TRUE(controller.IsDispatchable());
    EXPECT_NE(dynamic_cast<AiRunnerController*>(&controller.ActiveController()), nullptr);
    EXPECT_EQ(runner.CurrentDecision(), Decision::Think);
}

// The runner is ordered on to second, rounds first and is called back when he is about half way,
// as 14 is just over half of the 27.43 between bases. He may be caught or get back; the point is
// that the play comes to an end.
TEST_F(PersonBats, HeRoundsFirstThinksBetterOfItAndThePlayEnds) {
    Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    // Held as a tracked reference, since he may be put out and leave the field before the play is
    // over.
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    RunSeconds(1.5f);
    PressWith(Key::Up, Key::X);
    RunUntil([&] { return batter->IsVeering(); }, "his turn");
    RunUntil([&] { return batter->GetPosition().z > 14.0f; }, "half the way to second");
    PressWith(Key::Right, Key::Z);
    RunSeconds(0.2f);
    EXPECT_EQ(batter->TargetBaseType(), ke_FirstBase);
    AwaitNextPlay();
    EXPECT_EQ(OnBase(), outs.empty() ? RunnersOnBase::First : RunnersOnBase::None);
}

TEST_F(PersonBats, AnOrderIsQueuedOnceAndOneThatCanNeverBeFollowedIsNotQueuedAtAll) {
    using Order = UserRunnerController::eRunnerCommandType;
    Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    Runner& batter = *Model().CurrentBatter();
    UserRunnerController& orders = *batter.RunnerController()->UserController();
    int queued = 0;
    // Counts what reaches the dispatcher, so both an order refused and an order repeated show up
    // as a count that does not rise.
    Model().RunnerDispatcher()->OnInputReceived.Add(this, [&queued](Runner*) { ++queued; });

    // Nobody runs back to the plate, and first base is never a base to advance to.
    orders.AddCommand(Order::Return, ke_HomePlate);
    orders.AddCommand(Order::Advance, ke_FirstBase);
    EXPECT_EQ(queued, 0);
    EXPECT_FALSE(orders.HasAdvanceBaseCommand());

    // On his way to first, advance means second; pressed twice, it is one order.
    orders.AddAdvanceBaseCommand();
    orders.AddAdvanceBaseCommand();
    EXPECT_EQ(queued, 1);
    EXPECT_TRUE(orders.HasAdvanceBaseCommand());
}

TEST_F(PersonBats, HeTakesAnExtraBaseTurnsBackAndIsRunDown) {
    // Ninety feet in metres. The base paths run along x and z, so the same figure serves for both
    // coordinates of second base.
    constexpr float kSecondBaseZ = 27.43f;
    constexpr float kBallNearSecond = 12.0f;
    const auto entry = Model().GetCurrentBatterEntry();
    const auto pitcher = Model().GetCurrentPitcherEntry();
    // A copy of the batting line before the hit. The entry goes on changing, so the checks at the
    // end compare against this.
    const BattingResults line = entry->BattingResults;
    const int pitcherOuts = pitcher->PitchingResults.Outs();
    Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    RunSeconds(1.5f);
    PressWith(Key::Up, Key::X);
    // He turns back only once the ball is in the infield ahead of him, too late to make first again.
    RunUntil(
        [&] {
            const engine::Vec2 second(kSecondBaseZ, kSecondBaseZ);
            // He has to be past 0.8 * 27.43, about 21.9, and the ball held within 12 of second.
            // Turning back then leaves him between the ball and first.
            return batter->GetPosition().z > 0.8f * kSecondBaseZ && Ball().IsCaught() &&
                   engine::Distance(Ball().GetXZPosition(), second) < kBallNearSecond;
        },
        "the ball held near second with the runner well on his way");
    PressWith(Key::Right, Key::Z);
    // The reference turns null if he is tagged and taken off first, so the wait ends in that case
    // too.
    RunUntil([&] { return !batter || batter->IsInRunDown(); }, "the run-down");
    AwaitNextPlay();
    EXPECT_TRUE(outs.empty() || outs == std::vector({eOutType::TagOut}));
    EXPECT_EQ(OnBase(), outs.empty() ? RunnersOnBase::First : RunnersOnBase::None);
    // Out or safe, he has his single, and the out is his pitcher's.
    EXPECT_EQ(entry->BattingResults.Hits() - line.Hits(), 1);
    EXPECT_EQ(entry->BattingResults.Doubles() - line.Doubles(), 0);
    EXPECT_EQ(entry->BattingResults.AtBats() - line.AtBats(), 1);
    // The signed size is used, since it is compared with a difference of two ints: one tag gives 1
    // on both sides, none gives 0.
    EXPECT_EQ(pitcher->PitchingResults.Outs() - pitcherOuts, std::ssize(outs));
}

// Plays 200 pitches with swings, bunts, steals and orders picked at random. The fixture's
// fail-safe handler does most of the checking: a play that gets stuck is reported there. The loop
// ends at the first failure, so the record stops close to its cause.
TEST_F(PersonBats, NoOrdersToTheRunnersStallAPlayLong) {
    constexpr int kPitches = 200;
    const std::array directions = {Key::Up, Key::Left, Key::Down, Key::Right};
    // The fixed seed gives the same choices on each run, so a failure can be repeated.
    engine::RandomStream random(1);
    Model().SetAlwaysPitchStraight(false);
    // Keeps the person's side at bat however many men are put out.
    Model().SetNoEndHalfInning(true);
    for (int pitch = 0; pitch < kPitches && !HasFailure(); ++pitch) {
        // Goes through none, one and two out in turn, so each kind of play meets all three.
        Model().SetOuts(pitch % 3);
        // Noted before anything is pressed, so the wait at the end still works if the next play
        // has begun in the meantime.
        const int play = PlaysStarted();
        if (random.Chance(0.15f)) {
            RunUntil([&] { return RunnerDispatcher::IsPitchUnderWay(Model()); }, "the delivery");
            PressWith(random.Pick(directions), Key::X);
        }
        // Spread around the 0.21 s that meets the ball, so there are early swings, late ones and
        // good ones.
        AwaitPitch(random.Range(0.15f, 0.27f));
        Press(random.Chance(0.8f) ? Key::Space : Key::Z);
        // At most eight orders a play. It stops as soon as the play is over or another has begun,
        // so no order spills into the next pitch.
        for (int order = 0; order < 8 && Model().PlayActive() && PlaysStarted() == play; ++order) {
            if (random.Chance(0.3f)) {
                Press(random.Chance(0.6f) ? Key::Q : Key::E);
            } else if (Model().FieldingMode()) {
                PressWith(random.Pick(directions), random.Chance(0.6f) ? Key::X : Key::Z);
            }
            RunUntil(
                [&, until = engine::Time::Now() + random.Range(0.3f, 1.5f)] {
                    return engine::Time::Now() > until || !Model().PlayActive();
                },
                "the next order");
        }
        RunUntil([&] { return PlaysStarted() > play; }, "the end of play " + std::to_string(pitch));
        RunFrames(5);
    }
    // Orders given at random cut down most of the men who reach base, so that a run may not come in 200 pitches;
    // what shows that the plays went on is that his batters kept reaching base.
    EXPECT_GT(Model().GetLineup(TeamSide::Away)->GetTotalBattingResults().Hits(), 10);
}

TEST_F(PersonBats, AForcedManSentBackToHisBaseOnAFlyThatFallsInGoesOnOnceItIsDown) {
    Walk(2);
    const engine::Ref<Runner> lead(&RunnerOn(ke_SecondBase));
    Hit(28.0f, 40.0f, -25.0f, eHitType::FlyBall);
    // The person sends him for third, which takes him out of the computer's hands, and then back to second to wait
    // for the catch.
    RunSeconds(0.6f);
    // Sent first and then called back, so that he is under the person's control and standing on
    // his base when the ball lands.
    PressWith(Key::Left, Key::X);
    RunSeconds(0.6f);
    PressWith(Key::Up, Key::Z);
    RunUntil([&] { return lead->IsTouchingCurrentBase() && !lead->TargetBase(); }, "the lead runner back on second");
    // If the ball were already down he would never have waited for it, and the rest would test
    // something else.
    ASSERT_FALSE(Model().HasBallTouchedGround) << "the fly came down before he was back";
    // The men behind him leave him no right to second once the ball is down, so staying there is
    // not open to him.
    ASSERT_TRUE(lead->IsForcedOut());

    // The man from first comes on for second as the ball lands, and the man on it has to make room: left there, he
    // would stand on it while the other waited short of it for a base that never came free.
    RunUntil([&] { return Model().HasBallTouchedGround; }, "the fly to come down");
    // One frame is all he is given to react, so a delay in setting off would fail the check.
    RunFrame();
    EXPECT_EQ(lead->TargetBaseType(), ke_ThirdBase);
    AwaitNextPlay();
    EXPECT_TRUE(outs.empty());
    // Everybody moves up one base: he takes third, the man from first takes second and the batter
    // is on first.
    EXPECT_EQ(OnBase(), RunnersOnBase::All);
}

TEST_F(PersonBats, AWalkOrAHitBatterWithTheBasesLoadedForcesInARun) {
    // Three walks fill the bases and the fourth brings in the first run, leaving them full.
    Walk(4);
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(OnBase(), RunnersOnBase::All);

    AwaitPitch(0.2f);
    // The argument is the play time of the contact. Zero is already past, so the hit happens
    // without waiting.
    Model().CurrentBatter()->HitByPitch(0.0f);
    AwaitNextPlay();
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(OnBase(), RunnersOnBase::All);
    EXPECT_TRUE(Model().CurrentBatter()->IsBatting());
}

TEST_F(PersonBats, OnAWalkWithTheBasesLoadedTheMenForcedOnTrotAndTheOneForcedHomeWalksInAtTheSlowestPace) {
    Walk(3);
    ASSERT_EQ(OnBase(), RunnersOnBase::All);
    const engine::Ref<Runner> fromThird = &RunnerOn(ke_ThirdBase);
    const engine::Ref<Runner> fromSecond = &RunnerOn(ke_SecondBase);
    const engine::Ref<Runner> fromFirst = &RunnerOn(ke_FirstBase);
    // Asks the state machine, so a runner counts as on his way when he has entered the running
    // state, not when he is merely told to go.
    const auto isOnHisWay = [](const Runner& runner) {
        return dynamic_cast<RunnerStateRun*>(runner.StateMachine().GetCurrentState()) != nullptr;
    };
    // The share of his full running speed that his legs are set to; a runner's legs go no slower than 0.55 of it.
    const auto pace = [](const Runner& runner) {
        return runner.AnimatorBridge()->GetFloat(engine::AnimatorHash("runningSpeed"));
    };

    Model().SetAlwaysThrowBalls(true);
    // The walk is set up by hand here, because Walk would run on to the next play and the men
    // would have arrived before their pace could be read.
    Count().SetBalls(AtBat::kMaxBallCount - 1);
    RunUntil([&] { return isOnHisWay(*fromThird) && isOnHisWay(*fromSecond) && isOnHisWay(*fromFirst); },
             "the men on base forced on");
    // The man forced home is at exactly the slowest pace, while the two behind him may trot a
    // little faster, up to 0.75.
    EXPECT_FLOAT_EQ(pace(*fromThird), 0.55f);
    for (const Runner* trotting : {fromSecond.Get(), fromFirst.Get()}) {
        EXPECT_GE(pace(*trotting), 0.55f) << trotting->ToString();
        EXPECT_LE(pace(*trotting), 0.75f) << trotting->ToString();
    }
    Model().SetAlwaysThrowBalls(false);
    AwaitNextPlay();
    // The three walks that loaded the bases scored nobody, so the one run is that of the man from
    // third.
    EXPECT_EQ(Runs(), 1);
}

TEST_F(PersonBats, AGrounderToShortWithARunnerOnFirstIsADoublePlay) {
    Walk();
    // Hard and slightly downwards, 15 degrees to the left of centre field, which brings it to the
    // shortstop.
    Hit(38.0f, -4.0f, -15.0f, eHitType::FastGroundBall);
    AwaitNextPlay();
    // Comparing the whole list also rules out a third out or one by a tag.
    EXPECT_EQ(outs, std::vector({eOutType::ForceOut, eOutType::ForceOut}));
}

/// How many are out before the fly; with one out the catch is the second.
class SacrificeFly : public OffenceTest, public testing::WithParamInterface<int> {};

TEST_P(SacrificeFly, TheRunnerOnThirdTagsUpOnADeepFlyAndTheBatterIsNotChargedAnAtBat) {
    Walk(3);
    // Set after the walks, so that the men are on base whatever number is out.
    Model().SetOuts(GetParam());
    const auto batter = Model().GetCurrentBatterEntry();
    Hit(42.0f, 38.0f, -12.0f, eHitType::FlyBall);
    AwaitNextPlay();
    // The catch has to come first. A later out on the bases would not fail the test, and an empty
    // list makes at() throw.
    EXPECT_EQ(outs.at(0), eOutType::FlyOut);
    EXPECT_EQ(Runs(), 1);
    // A sacrifice fly is no at-bat but still earns the batter his run batted in. His entry was
    // taken before the hit, as another man is up by now.
    EXPECT_EQ(batter->BattingResults.AtBats(), 0);
    EXPECT_EQ(batter->BattingResults.RunsBattedIn(), 1);
    EXPECT_EQ(GameSetup::Current()
                  .GetPlayerStatRecord(TeamSide::Away, batter->PlayerId())
                  ->GetStat(eStats::SacFly, eStatUpdateMode::eNormal),
              1);
}

INSTANTIATE_TEST_SUITE_P(BeforeTwoAreOut, SacrificeFly, testing::Values(0, 1));

/// A ball fouled off with two strikes: only a bunt makes it the third.
struct TwoStrikeFoul {
    eHitType type;
    float speed;
    float elevation;
    bool isStrikeOut;
};

class FoulWithTwoStrikes : public OffenceTest, public testing::WithParamInterface<TwoStrikeFoul> {};

TEST_P(FoulWithTwoStrikes, StrikesOutOnlyABuntAndTheCountSaysSo) {
    std::vector<eStrikeCountChange> shown;
    Model().OnStrikeCountChanged.Add(this, [&](eStrikeCountChange change, bool foul, const PitchData*) {
        // The same event also reports changes that are not fouls, so just the fouls are kept.
        if (foul) {
            shown.push_back(change);
        }
    });
    Count().SetStrikes(AtBat::kMaxStrikeCount - 1);
    const int fouls = Count().Fouls();
    // Well outside the first-base line, and down at once.
    Hit(GetParam().speed, GetParam().elevation, 60.0f, GetParam().type);
    RunUntil([&] { return Model().IsBallFoul(); }, "the foul");
    if (GetParam().isStrikeOut) {
        EXPECT_EQ(outs, std::vector{eOutType::StrikeOut});
        EXPECT_EQ(shown, std::vector{eStrikeCountChange::Strike});
    } else {
        EXPECT_TRUE(outs.empty());
        // A swung foul leaves the strikes where they were but is still counted as a foul, and
        // still announced, as a change of none.
        EXPECT_EQ(Count().Strikes(), AtBat::kMaxStrikeCount - 1);
        EXPECT_EQ(Count().Fouls(), fouls + 1);
        EXPECT_EQ(shown, std::vector{eStrikeCountChange::None});
    }
    AwaitNextPlay();
}

INSTANTIATE_TEST_SUITE_P(SwungOrBunted, FoulWithTwoStrikes,
                         testing::Values(TwoStrikeFoul{eHitType::LineDrive, 30.0f, -2.0f, false},
                                         TwoStrikeFoul{eHitType::Bunt, 8.0f, -2.0f, true}));

TEST_F(OffenceTest, APitchThatHitsASwingingBatterIsAStrikeAndATipWithTwoStrikesIsTheThird) {
    std::vector<eDeadBallType> deadBalls;
    Model().OnBallDead.Add(this, [&](eDeadBallType type) { deadBalls.push_back(type); });
    AwaitPitch(0.2f);
    Runner& batter = *Model().CurrentBatter();
    // He has to be marked as having swung before the ball hits him; otherwise it would be a free
    // base instead of a strike.
    batter.SetSwung(true);
    batter.HitByPitch(0.0f);
    AwaitNextPlay();
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::HitByPitch});
    EXPECT_EQ(Count().Strikes(), 1);
    EXPECT_EQ(OnBase(), RunnersOnBase::None);
    EXPECT_TRUE(outs.empty());

    // One strike short of an out, so the tip alone completes it. No out came before, so the list
    // holds exactly this one.
    Count().SetStrikes(AtBat::kMaxStrikeCount - 1);
    AwaitPitch(0.1f);
    Model().DispatchFoulTip();
    AwaitNextPlay();
    EXPECT_EQ(outs, std::vector{eOutType::StrikeOut});
}

/// A caught pitch that decides the at-bat: what it decides is booked before the call is announced, and a swing that
/// registers only after the catch changes nothing that was called.
struct DecidingPitch {
    // Used as the test's name, so it has to be letters, digits and underscores.
    const char* name;
    int balls;
    int strikes;
    bool throwBalls;
    // What must be announced, in this order. The booking, a walk or a strike-out, stands ahead of
    // the call of the pitch.
    std::vector<std::string> heard;
};

class CaughtDecidingPitch : public OffenceTest, public testing::WithParamInterface<DecidingPitch> {};

TEST_P(CaughtDecidingPitch, IsBookedBeforeItIsAnnouncedAndCalledOnceThoughTheBatterSwingsAfterTheCatch) {
    const DecidingPitch& pitch = GetParam();
    // The two switches are set to opposite values, so the pitch is certain to be what the case
    // needs.
    Model().SetAlwaysThrowBalls(pitch.throwBalls);
    Model().SetAlwaysThrowStrikes(!pitch.throwBalls);
    Count().SetBalls(pitch.balls);
    Count().SetStrikes(pitch.strikes);
    std::vector<std::string> heard;
    bool caught = false;
    // Three handlers write to one list, which is what makes the order between different events
    // visible.
    Model().OnOffenseEvent.Add(this, [&](eOffenseEvent event, Runner*, int) {
        heard.emplace_back(event == eOffenseEvent::Walk ? "walk" : "another offence");
    });
    Model().OnOut.Add(this, [&](Runner*, eOutType type, int) {
        heard.emplace_back(type == eOutType::StrikeOut ? "strike out" : "another out");
    });
    Model().OnPitchResult.Add(this, [&](PlayResult result) {
        heard.emplace_back(result == PlayResult::Strike ? "strike" : result == PlayResult::Ball ? "ball" : "other");
    });
    Model().OnPitchCaught.Add(this, [&] { caught = true; });

    // The man struck out is no longer the batter once the call is made.
    const engine::Ref<Runner> batter = Model().CurrentBatter();
    RunUntil([&] { return caught; }, "the catch");
    ASSERT_NE(batter, nullptr);
    // The swing comes after the catch on purpose. If the pitch were judged again, more entries
    // would appear and the lists would differ.
    batter->SetSwung(true);
    AwaitNextPlay();
    Model().SetAlwaysThrowBalls(false);
    Model().SetAlwaysThrowStrikes(false);
    EXPECT_EQ(heard, pitch.heard);
}

INSTANTIATE_TEST_SUITE_P(FullCounts, CaughtDecidingPitch,
                         testing::Values(DecidingPitch{"TheFourthBall", 3, 0, true, {"walk", "ball"}},
                                         DecidingPitch{"TheThirdStrike", 0, 2, false, {"strike out", "strike"}},
                                         DecidingPitch{"AnOrdinaryBall", 1, 0, true, {"ball"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffenceTest, ADeadBallSendsRunnersBackOrTwoBasesOn) {
    Walk(2);
    // Has the runners going with the pitch, so the foul finds them off their bases and has to send
    // them back. It is off again before the next pitch.
    Model().SetAlwaysStealCheat(true);
    Hit(40.0f, 5.0f, 58.0f, eHitType::LineDrive);
    Model().SetAlwaysStealCheat(false);
    AwaitNextPlay();
    EXPECT_EQ(OnBase(), RunnersOnBase::FirstAndSecond);
    EXPECT_EQ(Count().Strikes(), 1);

    Hit(45.0f, 14.0f, 15.0f, eHitType::LineDrive);
    // Time for the runners to get well under way, to show that the bases given do not depend on
    // how far they have come.
    RunSeconds(2.5f);
    Model().DispatchGroundRuleDouble();
    AwaitNextPlay();
    // Two bases each: the man on second scores, the man on first goes to third and the batter gets
    // second.
    EXPECT_EQ(OnBase(), RunnersOnBase::SecondAndThird);
    EXPECT_EQ(Runs(), 1);
}

// Out of the park, every man on base and the batter himself come round to score.
TEST_F(OffenceTest, AHomeRunWithMenOnScoresThemAllAndTheBatter) {
    Walk(2);
    Model().ToggleAlwaysHitHomeRun();
    // Undoes the fixture's setting, as this time the computer's batter has to hit the ball
    // himself.
    Model().SetBatterNoSwing(false);
    const int before = Runs();
    // Counted at the moment of the hit, since some pitches may go by first and a walk would add a
    // man. The -1 fails the check if no hit was heard.
    int menOn = -1;
    Model().OnBallHit.Add(this, [&](eHitType, eDefensePosition) {
        menOn = Model().RunnerCollection()->ActiveRunnersWithoutBatter().Count();
    });
    RunUntil([&] { return Ball().IsHomeRun(); }, "a home run", 120 * probe::kFramesPerSecond);
    ASSERT_GE(menOn, 2);
    AwaitNextPlay();
    // With two men on, three runs must come in: theirs and the batter's own.
    EXPECT_EQ(Runs() - before, menOn + 1);
    EXPECT_EQ(OnBase(), RunnersOnBase::None);
}

// A ball called foul after a man has crossed the plate takes his run back: he is stopped on his way to the dugout
// and stands on third again, and nobody scores.
TEST_F(OffenceTest, AFoulCalledAfterAManHasScoredPutsHimBackOnThird) {
    Walk(3);
    const engine::Ref<Runner> lead(&RunnerOn(ke_ThirdBase));
    const int before = Runs();
    // A slow roller at bearing -42, three degrees inside the third-base line, so the play goes on
    // long enough for the man to cross the plate.
    Hit(18.0f, -8.0f, -42.0f, eHitType::FastGroundBall);
    RunUntil([&] { return lead->ActiveState() == Runner::eActiveState::BattedIn; }, "his run",
             10 * probe::kFramesPerSecond);
    Model().DispatchFoulBall();
    EXPECT_EQ(lead->ActiveState(), Runner::eActiveState::Active);
    EXPECT_EQ(lead->CurrentBaseType(), ke_ThirdBase);
    AwaitNextPlay();
    EXPECT_EQ(lead->ActiveState(), Runner::eActiveState::Active);
    // The same runner object must stand there, not a new one made for the same player.
    EXPECT_EQ(&RunnerOn(ke_ThirdBase), lead.Get());
    EXPECT_EQ(OnBase(), RunnersOnBase::All);
    EXPECT_EQ(Runs(), before);
}

TEST_F(OffenceTest, TheCloserComesInForTheSave) {
    const auto closer = Model().GetDefenseLineup()->GetCloserPitcher();
    // A starter keeps a no-hitter or a shutout, so he has neither.
    GameSetup::Current().SetGameStat(TeamSide::Home, Model().GetCurrentPitcher()->Id(), eStats::HitsAgainst, 1);
    // One run against three: the home side leads by two late in the game, which is a lead a closer
    // is brought in to save.
    Model().Score()->AddRunsToInning(1, 0, TeamSide::Away);
    Model().Score()->AddRunsToInning(3, 0, TeamSide::Home);
    AwaitPitch();
    Model().SetInning(8);
    Walk();
    AwaitPitch();
    ASSERT_EQ(Model().GetCurrentPitcher(), closer);
    // The model and the fielder on the mound have to agree, or the change would have been made on
    // paper alone.
    EXPECT_EQ(Model().GetFielder(eDefensePosition::ke_Pitcher)->PlayerData(), closer);
    AwaitNextPlay();
    EXPECT_GT(Count().PitchCount(), 0);
}

TEST_F(OffenceTest, AForcedChangeWithAnEmptyBullpenKeepsTheLastPitcher) {
    LineupCard& lineup = *Model().GetDefenseLineup();
    // Each change uses up the first man of the bullpen, so the loop ends when the list is empty.
    // The half second lets a change go through before the next.
    while (!lineup.Bullpen().empty()) {
        Model().ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(lineup.Bullpen().front().PlayerId));
        RunSeconds(0.5f);
    }
    const auto last = Model().GetCurrentPitcher();
    Model().DispatchOnForceAIPitcherSelect();
    AwaitNextPlay();
    EXPECT_EQ(Model().GetCurrentPitcher(), last);
    // The game has to go on after the request that could not be met, so a pitch is thrown and
    // called.
    EXPECT_EQ(Count().Strikes(), 1);
}

TEST_F(OffenceTest, ARunnerGoingHalfwayWithNobodyToCatchTheBallRunsAtHisOwnSpeed) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    // With a catcher known, the speed would be reckoned from his time to the ball; the test needs
    // the case without one.
    ASSERT_FALSE(Model().BestCatcher());
    runner.SetHalfwayRunTarget(runner.GetXZPosition() + engine::Vec2(0.0f, 4.0f));
    // Making the action is enough, since its constructor sets the runner's speed. The object is
    // never run.
    const GoToHalfwayTarget halfway(runner);
    EXPECT_FLOAT_EQ(runner.MaxMovingSpeed(), runner.BaserunningSpeed());
}

// A catcher who has not yet found a catch gives him for ever: he goes no slower than the least halfway speed.
TEST_F(OffenceTest, ARunnerGoingHalfwayWithAllTheTimeInTheWorldRunsAtTheLeastHalfwaySpeed) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    const engine::Ref<Fielder> centre = Model().GetFielder(eDefensePosition::ke_CenterField);
    // He must have no catch worked out yet, which is what makes the time left unlimited.
    ASSERT_FALSE(centre->HasCatches());
    Model().SetBestCatcher(centre);
    runner.SetHalfwayRunTarget(runner.GetXZPosition() + engine::Vec2(0.0f, 4.0f));
    const GoToHalfwayTarget halfway(runner);
    // The speed was fixed when the action was made, so the model can be put back before the result
    // is read.
    Model().SetBestCatcher(nullptr);
    const float leastSpeed = Model().RunningConstants()->HalfwayRunner().MinimumSpeed;
    // Were the two speeds equal, the result could not show which of them had been used.
    ASSERT_LT(leastSpeed, runner.BaserunningSpeed());
    EXPECT_FLOAT_EQ(runner.MaxMovingSpeed(), leastSpeed);
}

// The man forced home is taken as having scored on a close play. His walk off is shorter than the time for which the
// call is kept, so it is still up when he reaches the bench.
TEST_F(OffenceTest, AClosePlayAtHomeIsNotCalledOffByTheScorersWalkOff) {
    Walk(3);
    const engine::Ref<Runner> scorer(&RunnerOn(ke_ThirdBase));
    // The call is set at the very change of state that marks the run, as a close play would do it.
    // The runner is held by a tracked reference and checked, since the event may fire when he is
    // gone.
    scorer->OnActiveStateChanged.Add(this, [this, scorer] {
        if (scorer && scorer->ActiveState() == Runner::eActiveState::BattedIn) {
            Model().SetClosePlayRunHasScored(true);
        }
    });
    Model().SetAlwaysThrowBalls(true);
    // Set up by hand because Walk would run on past the moment that is to be watched.
    Count().SetBalls(AtBat::kMaxBallCount - 1);
    RunUntil([&] { return Model().ClosePlayRunHasScored(); }, "the run");
    const float scoredAt = engine::Time::Now();
    RunUntil([&] { return scorer->IsOnBench(); }, "the scorer on the bench");
    // The call lapses by itself after this time. The bench has to be reached sooner, or a call
    // found missing could have ended in the normal way.
    ASSERT_LT(engine::Time::Now() - scoredAt, Model().RunningConstants()->SafeAtHomeCallTimeAllowed());
    EXPECT_TRUE(Model().ClosePlayRunHasScored());
    Model().SetAlwaysThrowBalls(false);
    AwaitNextPlay();
}

// The table of shifts has an entry for each set of bases taken, first counting one, second two and third four.
TEST_F(OffenceTest, WithMenOnFirstAndThirdTheFieldersTakeTheShiftForThoseTwoBases) {
    constexpr std::size_t kFirstAndSecond = 3;
    // First counts one and third four, which makes 5; first and second make 1 + 2 = 3.
    constexpr std::size_t kFirstAndThird = 5;
    Walk(2);
    // Moves the man by hand from second to third. Two walks can only leave men on first and
    // second.
    RunnerOn(ke_SecondBase).SetCurrentBase(Model().GetBase(ke_ThirdBase).Get());
    ASSERT_EQ(OnBase(), RunnersOnBase::FirstAndThird);
    const DefensiveShiftingContext& table = *Model().DefensiveShifting();
    const std::vector<PlaybookShift>& shifts =
        Count().BattingRightHanded() ? table.RightBatterDefensiveShifts() : table.LeftBatterDefensiveShifts();
    // The table is indexed up to 5, so it needs at least six entries.
    ASSERT_GT(shifts.size(), kFirstAndThird);
    bool differs = false;
    for (int position = 0; position < engine::ToInt(eDefensePosition::ke_Count); ++position) {
        const auto defence = static_cast<eDefensePosition>(position);
        const PlayLocation location = DefensivePlaybookContext::FromDefensePositon(defence);
        const std::optional<engine::Vec3> spot =
            Model().FielderDispatcher()->GetFielderDefensiveShiftPosition(*Model().GetFielder(defence), false);
        EXPECT_EQ(spot, shifts[kFirstAndThird].Get(location)) << engine::EnumName(defence);
        // Notes whether any fielder stands elsewhere with men on first and second. If none did, a
        // lookup at the wrong entry would pass unseen.
        differs |= shifts[kFirstAndThird].Get(location) != shifts[kFirstAndSecond].Get(location);
    }
    EXPECT_TRUE(differs) << "the table places nobody differently for the two situations";
}

TEST_F(OffenceTest, ARunToAPointAtTheRunnersFeetArrivesInItsFirstStepWithoutMovingHimAndOnlyOnce) {
    constexpr float kStep = 1.0f / 60.0f;
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    const engine::Vec3 standing = runner.GetPosition();
    int finished = 0;
    // The target is 0.2 from his feet, inside the zone where a run stops. The test keeps its own
    // share of the action, so it can still be asked and stepped after the runner has dropped it.
    const auto run = std::make_shared<RunToBase>(runner, runner.BaserunningSpeed(),
                                                 runner.GetXZPosition() + engine::Vec2(0.2f, 0.0f),
                                                 eDefensePosition::ke_None, [&] { ++finished; });
    int arrivals = 0;
    run->OnTargetReached.Add(this, [&] { ++arrivals; });
    runner.SetCurrentAction(run);

    // One step does it all: he has arrived, the action is stopped and cleared, and he has not
    // moved.
    run->ExecuteAI(kStep);
    EXPECT_TRUE(run->IsInStopZone());
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(finished, 1) << "his arrival cleared his action, which stopped it";
    EXPECT_FALSE(run->Started());
    EXPECT_EQ(runner.CurrentAction(), nullptr);
    EXPECT_EQ(runner.GetPosition(), standing);

    // Steps of both kinds and another stop come after the end. None may raise the two counters
    // again.
    run->ExecuteAI(kStep);
    run->ExecuteUser(kStep);
    run->Stop();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(finished, 1);
}

// Once stopped, the batter's box no longer moves him in a computer's step, but in a person's it still keeps him in.
TEST_F(OffenceTest, AStoppedBattersBoxNoLongerMovesHimForTheComputerButStillKeepsAPersonsBatterInside) {
    constexpr float kStep = 1.0f / 60.0f;
    Runner& batter = *Model().CurrentBatter();
    ASSERT_NE(batter.BatterController(), nullptr);
    const BatterBoxes& boxes = *Model().BatterBoxes();
    const engine::Vec3 centre = boxes.CenterFor(batter.BattingRightHanded());
    const engine::Vec3 standing = batter.GetPosition();
    // One unit beyond the front edge and half a unit above the ground, so the test covers both the
    // pull back into the box and the return to its level.
    const engine::Vec3 outside = centre + boxes.Forward() * (boxes.kExtents().y + 1.0f) + engine::kUp * 0.5f;
    UpToBat box(batter);
    // Stopped before its first step, so nothing seen below can come from an action that is still
    // running.
    box.Stop();

    batter.SetPosition(outside);
    box.ExecuteAI(kStep);
    EXPECT_EQ(batter.GetPosition(), outside);
    box.ExecuteUser(kStep);
    const engine::Vec3 offset = batter.GetPosition() - centre;
    // The offset is split along the box's own axes and each part held against half the box's size,
    // with a little room for rounding.
    EXPECT_LE(std::abs(engine::Dot(offset, boxes.Forward())), boxes.kExtents().y + 1e-4f);
    EXPECT_LE(std::abs(engine::Dot(offset, boxes.Right())), boxes.kExtents().x + 1e-4f);
    EXPECT_NEAR(batter.GetPosition().y, centre.y, 1e-4f) << "he is kept on the ground of his box";
    batter.SetPosition(standing);
}

TEST_F(OffenceTest, ABatterWithoutContactStillStandsSomewhere) {
    Runner& batter = *Model().CurrentBatter();
    // The rating replaced here has a contact of 0, the fifth argument. The error in placing grows
    // as contact falls and has no bound at zero, so his position could cease to be a number.
    const int id = batter.PlayerData()->Id();
    *PlayerDataManager::Instance()->GetPlayerBattingAttributes(id) =
        BattingAttributes(id, 50, 50, 50, 0, 50, 10, 0.6f, 0.3f, 50, {});
    // The next play makes him place himself with the new rating, and the pitch after it gives him
    // something to judge.
    AwaitNextPlay();
    AwaitPitch();
    EXPECT_TRUE(engine::IsFinite(batter.GetPosition()));
}

TEST_F(OffenceTest, AHitBatterWalksOutOfTheBoxWhileAWalkedOneAndAHitterSetOffFaster) {
    // Waits for the running state, because the running speed means something only once he has left
    // the box.
    const auto awaitLeavingTheBox = [this](const Runner& batter) {
        RunUntil([&] { return dynamic_cast<RunnerStateRun*>(batter.StateMachine().GetCurrentState()) != nullptr; },
                 "the batter leaving the box");
    };
    // The number by which the animator knows a walk. The three cases are compared with it.
    const int walking = AnimValue(eCatchRunSpeed::Walk);

    AwaitPitch(0.2f);
    Runner& hit = *Model().CurrentBatter();
    hit.HitByPitch(0.0f);
    awaitLeavingTheBox(hit);
    EXPECT_EQ(hit.GetiRunningSpeed(), walking);
    AwaitNextPlay();

    Model().SetAlwaysThrowBalls(true);
    Count().SetBalls(AtBat::kMaxBallCount - 1);
    // Taken before the pitch, since he is the current batter now and may not be when the walk is
    // done.
    Runner& walked = *Model().CurrentBatter();
    awaitLeavingTheBox(walked);
    EXPECT_GT(walked.GetiRunningSpeed(), walking);
    Model().SetAlwaysThrowBalls(false);
    AwaitNextPlay();

    Hit(40.0f, 10.0f, 0.0f, eHitType::LineDrive);
    Runner& hitter = *Model().CurrentBatter();
    awaitLeavingTheBox(hitter);
    EXPECT_EQ(hitter.GetiRunningSpeed(), walking) << "his first steps come from the swing, not the legs";
}

TEST_F(OffenceTest, AComputerBatterSwingsMostAtAPitchDownTheMiddleLessTowardsTheEdgesAndNeverFarOutside) {
    const auto* controller = dynamic_cast<AiBatterController*>(Model().CurrentBatter()->BatterController());
    ASSERT_NE(controller, nullptr);
    // Asked directly for the chance at a given distance, so no pitch has to be thrown.
    const BatterStrategy& strategy = *controller->BatterStrategy();
    const AIBatterConstants& tuning = *Model().AIBatterConstants();
    // The chance at the very middle comes from the batter's own rating times a tuning factor; the
    // other two anchors come from the strategy.
    const float middle = PlayerDataManager::Instance()
                             ->GetPlayerBattingAttributes(Model().CurrentBatter()->PlayerData()->Id())
                             ->GetAttribute(eAttributes::ZSwing) *
                         tuning.ZProbabilityFactor();
    const float inZone = strategy.StrikeZoneSwingProbability();
    const float chasing = strategy.OutsideStrikeZoneSwingProbability();
    ASSERT_GT(chasing, 0.0f);
    const float zone = tuning.ZSwingDistance();
    const float chase = tuning.OSwingDistance();
    const float reach = tuning.OutOfRangeSwingDistance();
    const struct {
        float inches;
        float probability;
        const char* band;
    } cases[] = {
        {0.0f, middle, "ZSwing"},
        {zone * 0.5f, (middle + inZone) * 0.5f, "ZSwing"},
        {zone, inZone, "ZSwing"},
        {(zone + chase) * 0.5f, (inZone + chasing) * 0.5f, "OSwing"},
        {chase, chasing, "OSwing"},
        {(chase + reach) * 0.5f, chasing * 0.5f, "Out Of Range"},
        // Beyond his reach the band of the last pitch stands.
        {reach, 0.0f, "Out Of Range"},
        {reach * 2.0f, 0.0f, "Out Of Range"},
    };
    // The order of the cases matters: the last two look for the band left by the case before them,
    // since distances beyond his reach do not set one.
    for (const auto& each : cases) {
        // The table is in inches and the strategy wants metres, so each distance is converted
        // here.
        EXPECT_NEAR(strategy.GetSwingProbability(each.inches * utils::ConversionUtils::kInchToMeter), each.probability,
                    1e-4f)
            << each.inches;
        EXPECT_EQ(strategy.AiBatterInfo().StrikeZone, each.band) << each.inches;
    }
}

// A batter waiting in the injury slot calls the manager once, a fifth of a second after he was put there; a batter whom
// the plate held back at that moment calls him a frame later.
TEST_F(PersonBats, AnInjuredBatterInTheSlotCallsTheManagerOnceAFifthOfASecondOnOrAFrameLaterWhenHeldBack) {
    constexpr float kFrame = 1.0f / 60.0f;
    Runner& batter = *Model().CurrentBatter();
    BatterController& controller = *batter.BatterController();
    std::vector<int> calledAt;
    int frame = 0;
    Model().OnAiSubReadyToListen.Add(this, [&] { calledAt.push_back(frame); });
    // The slot is shared by the whole game, so it has to be emptied again after each pass.
    PendingInjury& slot = AISubstitionController::Slot();
    std::vector<int> firstCalls;
    for (const bool heldBack : {false, true}) {
        calledAt.clear();
        // Starts the wait of a fifth of a second afresh, so both passes count their frames from
        // the same point.
        controller.Reset();
        controller.SetBatterReadyToSubstitute(!heldBack);
        // Nobody is named in the slot, so the manager has nobody to replace when he is called.
        slot.CurrentRunner = &batter;
        // The handler reads this same counter, which is how it knows the frame of each call.
        // Thirty frames are half a second, enough for a second call to show itself.
        for (frame = 1; frame <= 30; ++frame) {
            controller.Execute(kFrame);
        }
        slot.CurrentRunner = nullptr;
        ASSERT_EQ(calledAt.size(), 1U) << heldBack;
        firstCalls.push_back(calledAt.front());
    }
    Model().OnAiSubReadyToListen.RemoveAll(this);
    EXPECT_GE(firstCalls[0], 12);
    // A fifth of a second is 12 frames at 60 a second; adding up the frame times may round to just
    // short of it and cost one more.
    EXPECT_LE(firstCalls[0], 13);
    EXPECT_EQ(firstCalls[1], firstCalls[0] + 1);
}

// Before the pitch a computer batter walks back to a spot of his box, covering 3.6 times the way left in a second and
// stopping a tenth of a metre short. The spot is drawn within the recentring circle when he has strayed outside it;
// inside it, he stays where he stood.
TEST_F(OffenceTest, AComputerBatterWhoHasStrayedWalksBackIntoHisBoxAndOneWhoHasNotStaysPut) {
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kShareOfTheWayInASecond = 3.6f;
    Runner& batter = *Model().CurrentBatter();
    auto* controller = dynamic_cast<AiBatterController*>(batter.BatterController());
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(Model().WasBallPitched());
    const BatterBoxes& boxes = *Model().BatterBoxes();
    const engine::Vec3 centre = controller->GetBattingBoxCenter();
    const float radius = Model().AIBatterConstants()->RecenteringCircleRadius();
    const engine::Vec3 standing = batter.GetPosition();
    // Each step is a frame of his wait for the manager too; a reset starts that wait again, so none ends here.
    const auto stepFrom = [&](engine::Vec3 at) {
        // He is put back to a known place before each step, so every result is a single frame's
        // move from there.
        batter.SetPosition(at);
        controller->Execute(kFrame);
        return controller->Displacement();
    };

    const engine::Vec3 strayed = centre + boxes.Right() * (radius + 0.3f);
    batter.SetPosition(strayed);
    // The spot is drawn from where he stands, so he has to be moved before the reset, not after
    // it.
    controller->Reset();
    // Works the hidden spot out from one step. A step is the way left * 3.6 * the frame time, so
    // dividing by those two gives the way left. He starts 0.3 outside the circle, so that way is
    // longer than the 0.1 at which he stops.
    const engine::Vec3 spot = strayed + stepFrom(strayed) / (kFrame * kShareOfTheWayInASecond);
    EXPECT_LE(engine::Distance(spot, centre), radius + 1e-4f);
    EXPECT_NEAR(spot.y, centre.y, 1e-4f);

    const struct {
        float away;
        float speed;
    } cases[] = {{0.05f, 0.0f}, {0.2f, 0.72f}, {0.5f, 1.8f}};
    for (const auto& each : cases) {
        const engine::Vec3 step = stepFrom(spot + boxes.Forward() * each.away);
        EXPECT_NEAR(engine::Length(step) / kFrame, each.speed, 1e-3f) << each.away;
        if (each.speed > 0.0f) {
            // A dot product of -1 means that he goes straight back the way he was moved. A zero
            // step has no direction, so it is left out.
            EXPECT_NEAR(engine::Dot(engine::Normalized(step), boxes.Forward()), -1.0f, 1e-4f) << each.away;
        }
    }

    const engine::Vec3 inside = centre + boxes.Right() * (radius * 0.5f);
    batter.SetPosition(inside);
    controller->Reset();
    // Inside the circle the reset takes his own place as the spot, so there is no way left to
    // walk.
    EXPECT_EQ(stepFrom(inside), engine::kZero);
    const engine::Vec3 backTowards = stepFrom(inside + boxes.Forward() * 0.2f);
    // Moved 0.2 forward he comes back at 0.72 along that line alone. A walk to the centre would
    // also have a part to the side.
    EXPECT_NEAR(engine::Dot(backTowards, boxes.Forward()) / kFrame, -0.72f, 1e-3f) << "his own place, not the centre";
    EXPECT_NEAR(engine::Dot(backTowards, boxes.Right()), 0.0f, 1e-6f);

    batter.SetPosition(standing);
    controller->Reset();
}

// Told not to swing, the computer's batter still judges the pitch when it is near, lets it pass and never offers.
TEST_F(OffenceTest, AComputerBatterToldNotToSwingLetsThePitchPass) {
    // The fixture switched swinging off; the test says nothing unless that still holds.
    ASSERT_TRUE(Model().BatterNoSwing());
    Runner& batter = *Model().CurrentBatter();
    const auto* controller = dynamic_cast<AiBatterController*>(batter.BatterController());
    ASSERT_NE(controller, nullptr);
    const BatterStrategy& strategy = *controller->BatterStrategy();
    bool offered = false;
    RunUntil(
        [&] {
            // Gathered on each frame, so that an offer begun and taken back before the catch is
            // noticed as well.
            offered = offered || batter.BattingState() != BattingState::Idle;
            return Model().WasPitchCaught();
        },
        "the catch");
    // The decision is read after the catch. It shows that he judged the pitch and let it go, and
    // did not simply fail to look at it.
    EXPECT_EQ(strategy.SwingDecision(), BatterStrategy::eSwingDecision::LetPass);
    EXPECT_FALSE(offered);
    EXPECT_FALSE(batter.Swung());
}

// A computer batter's error in placing himself for a pitch grows with his want of contact: none at the best contact,
// and a batter of a quarter of it misplaces himself three times as widely as one of half.
TEST_F(OffenceTest, AComputerBattersPlacementErrorIsNoneAtTheBestContactAndWidensAsContactFalls) {
    const auto* controller = dynamic_cast<AiBatterController*>(Model().CurrentBatter()->BatterController());
    ASSERT_NE(controller, nullptr);
    const BatterStrategy& strategy = *controller->BatterStrategy();
    BattingAttributes& ratings =
        *PlayerDataManager::Instance()->GetPlayerBattingAttributes(Model().CurrentBatter()->PlayerData()->Id());
    // A full copy, used both to fill in the ratings that stay the same and to put the player's
    // shared data back at the end.
    const BattingAttributes kept = ratings;
    // Rebuilds the ratings with just the contact changed and asks at once, so the strategy has to
    // read them live.
    const auto withContact = [&](float contact) {
        const auto rating = [&](eAttributes attribute) { return kept.GetAttribute(attribute); };
        ratings = BattingAttributes(kept.Id(), rating(eAttributes::Pwr_Pull), rating(eAttributes::Pwr_Center),
                                    rating(eAttributes::Pwr_Opp), contact, rating(eAttributes::Stealing),
                                    rating(eAttributes::AvgVertLaunchAngle), rating(eAttributes::ZSwing),
                                    rating(eAttributes::OSwing), rating(eAttributes::Speed), {});
        return strategy.PositionStandardDeviation();
    };
    const float atHalf = withContact(50.0f);
    ASSERT_GT(atHalf, 0.0f);
    const struct {
        float contact;
        float timesHalf;
    } cases[] = {{100.0f, 0.0f}, {25.0f, 3.0f}, {20.0f, 4.0f}};
    for (const auto& each : cases) {
        EXPECT_NEAR(withContact(each.contact), atHalf * each.timesHalf, 1e-6f) << each.contact;
    }
    ratings = kept;
}

// True as well for a state derived from the one asked for. With no current state the cast gives
// null and the answer is false.
template <class State>
bool IsIn(const Runner& runner) {
    return dynamic_cast<const State*>(runner.StateMachine().GetCurrentState()) != nullptr;
}

TEST_F(OffenceTest, ABatterGetsOutOfTheWayOfAnInsidePitchForAFifthOfASecondAndThenBatsAgain) {
    constexpr float kFrame = 1.0f / 60.0f;
    Runner& batter = *Model().CurrentBatter();
    ASSERT_TRUE(IsIn<RunnerStateBatting>(batter));
    // The time at which the ball passes him. He is to step away a tenth of a second before it, not
    // when he is told.
    const float passing = PlayTime() + 0.5f;
    batter.AvoidPitch(passing, Runner::eAvoidPitchType::Front);

    RunUntil([&] { return IsIn<RunnerStateAvoidPitch>(batter); }, "the batter stepping away");
    const float away = PlayTime();
    EXPECT_GE(away, passing - 0.1f - 1e-4f);
    // He may be late by two frames of stepping, but not early; the lower bound allows only for
    // rounding.
    EXPECT_LE(away, passing - 0.1f + 2.0f * kFrame);
    RunUntil([&] { return IsIn<RunnerStateBatting>(batter); }, "the batter back in his stance");
    EXPECT_NEAR(PlayTime() - away, 0.2f, 2.0f * kFrame);
    // Once he is back the warning is used up, so he does not step away again for the same pitch.
    EXPECT_FALSE(batter.WillAvoidPitch());
}

TEST_F(OffenceTest, AHitBatterIsAnnouncedOnceAtTheMomentOfContact) {
    Runner& batter = *Model().CurrentBatter();
    ASSERT_TRUE(IsIn<RunnerStateBatting>(batter));
    std::vector<float> announced;
    Model().OnBallDead.Add(this, [&](eDeadBallType type) {
        if (type == eDeadBallType::HitByPitch) {
            announced.push_back(PlayTime());
        }
    });
    const float contact = PlayTime() + 0.5f;
    // The moment is given in advance. He enters the state 0.1 s before it, and the announcement
    // must wait for the contact itself.
    batter.HitByPitch(contact);

    RunUntil([&] { return IsIn<RunnerStateHitByPitch>(batter); }, "the batter being hit");
    EXPECT_GE(PlayTime(), contact - 0.1f - 1e-4f);
    EXPECT_TRUE(announced.empty());
    // Runs well past the contact, so that a second announcement would be in the list when its size
    // is checked.
    RunSeconds(1.0f);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_GE(announced.front(), contact - 1e-4f);
    // At most two frames late, about 0.033 s.
    EXPECT_LE(announced.front(), contact + 2.0f / 60.0f);
}

TEST_F(OffenceTest, ARecordWithABaseOrAStateThatDoesNotExistIsRefused) {
    Runner& batter = *Model().CurrentBatter();
    BinaryWriter writer;
    batter.SerializeNetworkView(writer);
    // A good record from the batter himself, so that just the last byte has to be spoilt.
    std::vector<std::uint8_t> record = writer.Bytes();
    ASSERT_EQ(record.size(), 20U);
    EXPECT_EQ(record.back(), 0b010'100'11);
    // Each value changes one three-bit group of the good byte to 5, the first the middle group and
    // the second the top one. The other bits stay valid, so each refusal has a single cause.
    for (const std::uint8_t last : {0b010'101'11, 0b101'100'11}) {
        record.back() = last;
        BinaryReader reader(record);
        EXPECT_THROW(batter.DeserializeNetworkView(reader, 0), std::out_of_range);
    }
    // The refused records must leave the runner as he was.
    EXPECT_EQ(batter.CurrentBaseType(), ke_HomePlate);
}

using IntroTest = ScenarioTest;

TEST_F(IntroTest, APersonsBatterStandsAtThePlateWhileHeIsFilmed) {
    // Builds the match itself instead of using the offence fixture, which waits for the first play
    // and would be past the introduction.
    probe::BareMatch match(*this, {.userSide = TeamSide::Away});
    match.Start();
    RunSeconds(3.0f);
    // Still before the introduction is marked as played, so the batter is looked at while it runs.
    ASSERT_FALSE(match.Model().DidIntroCutscenePlay());
    // The plate is the origin, so his distance from it is the length of his position.
    EXPECT_LT(engine::Length(match.Model().CurrentBatter()->GetNode().Position()), 2.0f);
}

}  // namespace

}  // namespace game
