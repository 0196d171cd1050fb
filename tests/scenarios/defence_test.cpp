#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/animation/animator/animation_event_dispatcher.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/characters/parts/player_references.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/catching/can_catch_ball.h"
#include "game/fielding/catching/catch_error_constants.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/throwing/throw_manager.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/running/controllers/base_runner_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {

using engine::Key;
using enum eDefensePosition;

/// Seconds within which two failures of one fielder are one and the same.
constexpr float kSameMoment = 0.1f;
/// How near a base a man stands who covers it, in metres.
constexpr float kBesideTheBag = 3.0f;

/// The batter never swings; the test puts each ball in play for him.
class DefenceTest : public ScenarioTest, public engine::Trackable {
protected:
    struct Play {
        std::vector<eDefensePosition> holders;
        std::vector<float> catchTimes;
        /// Where each catch was made, on the ground.
        std::vector<engine::Vec2> catchPlaces;
        /// Where each throw left from, on the ground.
        std::vector<engine::Vec2> throwPlaces;
        /// At each throw, whether second, third and home each had a man on or by the bag.
        std::vector<bool> basesManned;
        bool hadBestCatcher = false;
        eDeadBallType deadBall = eDeadBallType::None;
        std::vector<eThrowLocation> throws;
        std::vector<eOutType> outs;
        /// The hits called for the batter, and whether the ball had come down by then.
        std::vector<std::pair<eOffenseEvent, bool>> calls;
        bool hasLanded = false;
        int runDowns = 0;
        float firstCatchGap = 0.0f;
        int fumbles = 0;
        int failuresOnADeadBall = 0;
        /// Each ball that a fielder could no longer reach: who, and the play clock.
        std::vector<std::pair<eDefensePosition, float>> losses;
        bool isDead = false;
        bool timedOut = false;
        bool isOver = false;
    };

    explicit DefenceTest(TeamSide userSide = TeamSide::None) : _match(*this, {.userSide = userSide}) {
        BallGameModel& model = _match.Model();
        model.OnBallCaught.Add(this, [this](Fielder* fielder) {
            _play.catchTimes.push_back(SimulationManager::Instance()->CurrentPlayTime());
            _play.catchPlaces.push_back(fielder->GetXZPosition());
            if (_play.holders.empty()) {
                _play.firstCatchGap = engine::Distance(fielder->GloveJoint()->Position(), _lastBallPosition);
            }
            _play.holders.push_back(fielder->DefensivePosition());
        });
        model.OnBallThrown.Add(this, [this](eThrowLocation to, eThrowType) { _play.throws.push_back(to); });
        model.OnBallThrownAttempt.Add(this, [this](Fielder* thrower, Fielder*, eThrowType, float) {
            _play.throwPlaces.push_back(thrower->GetXZPosition());
            _play.basesManned.push_back(AreBasesManned());
        });
        model.OnOut.Add(this, [this](Runner*, eOutType type, int) { _play.outs.push_back(type); });
        model.OnOffenseEvent.Add(
            this, [this](eOffenseEvent event, Runner*, int) { _play.calls.emplace_back(event, _play.hasLanded); });
        model.OnBallHasTouchedGround.Add(this, [this] { _play.hasLanded = true; });
        model.OnRunDownStarted.Add(this, [this](eBaseType, eBaseType, Baserunner*) { ++_play.runDowns; });
        model.OnCatchFailed.Add(this, [this](Fielder* fielder, bool, bool isStunned, bool) {
            ++_play.fumbles;
            _play.failuresOnADeadBall += static_cast<int>(_match.Model().IsBallDead());
            if (!isStunned) {
                _play.losses.emplace_back(fielder->DefensivePosition(),
                                          SimulationManager::Instance()->CurrentPlayTime());
            }
        });
        model.OnBallDead.Add(this, [this](eDeadBallType type) {
            _play.isDead = true;
            _play.deadBall = type;
        });
        model.OnPlayTimedOut.Add(this, [this] { _play.timedOut = true; });
        model.OnPlayReset.Add(this, [this](bool, bool) { _play.isOver = true; });
        _match.Start();
        model.SetBatterNoSwing(true);
        model.SetAlwaysThrowStrikes(true);
    }

    ~DefenceTest() override {
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    Vozazezi* Ball() const { return _match.Model().Vozazezi(); }

    /// The match alone has no tutorials of its own: the practices are the tests' to run.
    OnboardingManager& Tutorials() {
        if (!OnboardingManager::IsValid()) {
            engine::CreateNode("Tutorials")->AddComponent<OnboardingManager>()->OnboardingDataObj =
                std::make_shared<OnboardingData>();
        }
        return *OnboardingManager::Instance();
    }

    /// `bearing` is in degrees from centre field towards first base.
    void Launch(float speed, float elevation, float bearing, eHitType type) {
        RunUntil([&] { return Ball() && Ball()->IsPitched() && engine::Length(Ball()->GetXZPosition()) < 1.0f; },
                 "a pitch");
        _play = {};
        const float up = elevation * engine::kDegToRad;
        const float round = (45.0f - bearing) * engine::kDegToRad;
        Runner& batter = *_match.Model().CurrentBatter();
        Ball()->SetWasHit(true);
        Ball()->Hit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
                    engine::kZero, type, HitQuality::Good);
        batter.RunToNextBase();
    }

    Play AwaitEnd() {
        RunUntil(
            [&] {
                _lastBallPosition = Ball() ? Ball()->GetPosition() : engine::kZero;
                _play.hadBestCatcher |= _match.Model().BestCatcher() != nullptr;
                return _play.isOver || _match.IsOver();
            },
            "the end of the play");
        EXPECT_FALSE(_play.timedOut);
        return _play;
    }

    Play Hit(float speed, float elevation, float bearing, eHitType type) {
        Launch(speed, elevation, bearing, type);
        return AwaitEnd();
    }

    /// A fielder stands within a stride of second, third and home alike.
    bool AreBasesManned() const {
        const BallGameModel& model = _match.Model();
        for (const eBaseType base : {eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase, eBaseType::ke_HomePlate}) {
            bool manned = false;
            for (int position = 0; position < 9; ++position) {
                const Fielder* fielder = model.GetFielder(static_cast<eDefensePosition>(position));
                manned |= engine::Distance(fielder->GetXZPosition(), model.GetBasePosition(base)) < kBesideTheBag;
            }
            if (!manned) {
                return false;
            }
        }
        return true;
    }

    probe::BareMatch _match;
    Play _play;

private:
    probe::MatchRecord _record{_match.Model()};
    engine::Vec3 _lastBallPosition{0.0f};
};

/// A person pitches and fields at the keyboard.
class UserDefenceTest : public DefenceTest {
protected:
    UserDefenceTest() : DefenceTest(TeamSide::Home) { DeviceInputWriter::Instance().SetMatchHasFocus(true); }

    Fielder& Focused() const { return *_match.Model().FielderDispatcher()->FocusedFielder(); }

    void Pitch(eFielderControlType control) {
        Session::Current().MainUser()->Options()->SetFieldingControlType(control);
        RunUntil([&] { return _match.Model().DidIntroCutscenePlay(); }, "the play");
        RunSeconds(2.0f);
        Press(Key::Space);
    }

    /// A roller that stops by the first-base line, nearest to the pitcher, whom the person has to steer. Nobody
    /// moves him, and nobody takes the ball from him. It is struck hard enough to get past the catcher wherever in
    /// its last metre the pitch is met, whatever the pitcher's speed.
    Fielder& LeaveARollerToThePersonsMan() {
        Pitch(eFielderControlType::Manual);
        Launch(10.0f, -8.0f, 40.0f, eHitType::SlowGroundBall);
        RunUntil(
            [&] {
                return !Ball()->Owner() && engine::Length(Ball()->Velocity()) < 0.01f &&
                       _match.Model().BestCatcher().Get() == &Focused();
            },
            "the ball at rest with the person's man to field it");
        Fielder& chosen = Focused();
        EXPECT_EQ(chosen.DefensivePosition(), ke_Pitcher);
        const engine::Vec2 start = chosen.GetXZPosition();
        RunSeconds(4.0f);
        EXPECT_LT(engine::Distance(start, chosen.GetXZPosition()), 0.5f);
        EXPECT_TRUE(_play.holders.empty());
        return chosen;
    }

    /// A grounder through to left, and the person throws to first from there; returns the man who threw, a moment
    /// after the ball has left his hand.
    const Fielder& ThrowToFirstFromLeft() {
        Pitch(eFielderControlType::Manual);
        Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
        RunUntil([&] { return !_play.holders.empty(); }, "the ball in the left fielder's glove");
        const Fielder& thrower = Focused();
        RunSeconds(0.3f);
        Hold(Key::Right);
        Press(Key::Space);
        Hold(Key::Right, false);
        RunUntil([&] { return !_play.throws.empty(); }, "the throw");
        RunFrames(2);
        return thrower;
    }

    /// The throw to first ends there instead: it comes down and rests on the ground.
    void LayTheThrowToRest(engine::Vec2 rest) {
        const engine::Vec3 dropped{rest.x, 0.3f, rest.y};
        Ball()->Throw(dropped, engine::Vec3(0.0f, -0.5f, 0.0f), dropped,
                      SimulationManager::Instance()->CurrentPlayTime(), eThrowLocation::ke_FirstBase);
        RunUntil([&] { return engine::Length(Ball()->Velocity()) < 0.01f; }, "the ball at rest");
    }

    /// Every runner steals on the next pitch, and the person's catcher throws at once to the base that the key
    /// chooses; the play is followed from the pitch.
    void ThrowOnASteal(Key towards, const char* throwToBase) {
        _match.Model().SetAlwaysStealCheat(true);
        Pitch(eFielderControlType::Manual);
        RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the pitch");
        _play = {};
        _match.Model().SetAlwaysStealCheat(false);
        RunUntil([&] { return !_play.holders.empty(); }, "the pitch in the catcher's mitt");
        RunSeconds(0.3f);
        Hold(towards);
        Press(Key::Space);
        Hold(towards, false);
        RunUntil([&] { return _play.holders.size() >= 2; }, throwToBase);
    }

    /// Holds the keys that lead that way on the screen.
    void Steer(engine::Vec3 direction) {
        const engine::Node& camera =
            CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
        const engine::Vec3 right = camera.Right();
        const engine::Vec3 unit = engine::Normalized(direction * engine::Vec3(1.0f, 0.0f, 1.0f));
        const float x = engine::Dot(unit, right);
        const float y = engine::Dot(unit, engine::Cross(right, engine::kUp));
        Hold(Key::Right, x > 0.4f);
        Hold(Key::Left, x < -0.4f);
        Hold(Key::Up, y > 0.4f);
        Hold(Key::Down, y < -0.4f);
    }
};

TEST_F(DefenceTest, AGrounderToShortIsAForceAtFirst) {
    const Play play = Hit(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    EXPECT_EQ(play.holders, std::vector({ke_Shortstop, ke_FirstBase}));
    EXPECT_EQ(play.outs, std::vector({eOutType::ForceOut}));
}

TEST_F(DefenceTest, AThrowIsClassedByItsLengthPastTheCatchAndAPitchOutGoesAtThePitchersFastest) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    const Fielder& shortstop = *_match.Model().GetFielder(ke_Shortstop);
    const FielderConstants& tuning = shortstop.FielderConstants();
    using enum eThrowDistance;
    // A length equal to a class's limit is still of that class.
    for (const auto& [length, expected] :
         {std::pair{tuning.MaxUnderhandThrowDistance(), Underhand},
          std::pair{tuning.MaxUnderhandThrowDistance() + 0.01f, Short},
          std::pair{tuning.MaxShortThrowDistance(), Short}, std::pair{tuning.MaxShortThrowDistance() + 0.01f, Medium},
          std::pair{tuning.MaxMediumThrowDistance(), Medium},
          std::pair{tuning.MaxMediumThrowDistance() + 0.01f, Long}}) {
        EXPECT_EQ(shortstop.GetDistanceAnimType(length), expected) << length;
    }

    // The catch's reach is taken off first; what is left within a millimetre of the underhand release is no throw.
    const float reach = CatchTypeExt::GetSubdivisionRadius(tuning, eCatchType::General, 0);
    const float underhand = tuning.GetThrowReleaseDistance(Underhand);
    eThrowDistance kind = Long;
    EXPECT_EQ(shortstop.GetThrowDistance({0.0f, 0.0f}, {reach + underhand + 0.0005f, 0.0f}, kind), engine::kInfinity);
    EXPECT_EQ(kind, Underhand);
    const float across = reach + tuning.MaxMediumThrowDistance() + 5.0f;
    EXPECT_NEAR(shortstop.GetThrowDistance({0.0f, 0.0f}, {0.0f, across}, kind),
                across - reach - tuning.GetThrowReleaseDistance(Long), 1e-4f);
    EXPECT_EQ(kind, Long);

    Fielder& pitcher = *_match.Model().GetFielder(ke_Pitcher);
    const eThrowLocation intended = pitcher.ThrowLocation();
    pitcher.SetThrowLocation(eThrowLocation::ke_PitchOut);
    const float pitchOut = pitcher.GetCurrentThrowSpeed(eThrowType::PickOff);
    pitcher.SetThrowLocation(eThrowLocation::ke_FirstBase);
    const float toFirst = pitcher.GetCurrentThrowSpeed(eThrowType::PickOff);
    pitcher.SetThrowLocation(intended);
    EXPECT_EQ(pitchOut, PlayerDataManager::Instance()
                            ->GetPlayerPitchingAttributes(pitcher.PlayerData()->Id())
                            ->GetPitchAverageSpeed(PitchSpeedType::Fast));
    EXPECT_EQ(toFirst, pitcher.ThrowSpeed());
    EXPECT_NE(pitchOut, toFirst);
    EXPECT_EQ(pitcher.GetCurrentThrowSpeed(eThrowType::FakeThrow), 0.0f);
    EXPECT_EQ(pitcher.GetCurrentThrowSpeed(eThrowType::RunDownAttempt), pitcher.FastThrowSpeed());
}

// A fielder's outs are those of the runners still bound for a base, each timed at once. Going elsewhere than first
// while an out at first was to be had is a fielder's choice; going to first never is.
TEST_F(DefenceTest, AFieldersOutsAreOfTheRunnersBoundForABaseAndPassingUpAnOutAtFirstIsAFieldersChoice) {
    using enum eBaseType;
    using Out = OutOpportunity::eOutType;
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunFrames(2);
    BallGameModel& model = _match.Model();
    Fielder& shortstop = *model.GetFielder(ke_Shortstop);
    Runner& batter = *model.CurrentBatter();
    const OutOpportunities outs = shortstop.CreateOutOpportunities();
    ASSERT_EQ(outs.size(), 1U);
    EXPECT_EQ(outs.front()->TargetRunner().Get(), &batter);
    EXPECT_EQ(outs.front()->TargetBase()->BaseType(), ke_FirstBase);
    EXPECT_GT(outs.front()->TimeRunnerToBase(), 0.0f) << "timed as it is made";
    EXPECT_LT(outs.front()->TimeRunnerToBase(), engine::kInfinity);

    const auto at = [&](eBaseType base, Out type) {
        return std::make_shared<OutOpportunity>(batter, shortstop, base, type);
    };
    const struct {
        const char* name;
        OutOpportunities outs;
        eBaseType goingTo;
        bool isFieldersChoice;
    } cases[] = {
        {"to first with an out there", {at(ke_FirstBase, Out::ThrowToBase)}, ke_FirstBase, false},
        {"to second with an out at first",
         {at(ke_SecondBase, Out::ThrowToBase), at(ke_FirstBase, Out::RunToBase)},
         ke_SecondBase,
         true},
        {"home with an out at first", {at(ke_FirstBase, Out::TagRunner)}, ke_HomePlate, true},
        {"to second with none at first",
         {at(ke_FirstBase, Out::None), at(ke_ThirdBase, Out::ThrowToBase)},
         ke_SecondBase,
         false},
        {"to third with no outs", {}, ke_ThirdBase, false},
    };
    for (const auto& c : cases) {
        model.SetWasFieldersChoice(false);
        Fielder::CheckWasFieldersChoice(model, c.outs, c.goingTo);
        EXPECT_EQ(model.WasFieldersChoice(), c.isFieldersChoice) << c.name;
    }
    model.SetWasFieldersChoice(false);
    AwaitEnd();
}

TEST_F(DefenceTest, ARunDownAssignmentThatReachesPastTheRunnersOwnIsRefused) {
    using enum eBaseType;
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    Fielder& shortstop = *_match.Model().GetFielder(ke_Shortstop);
    Runner& runner = *_match.Model().CurrentBatter();
    const Fielder::RunDownCoverInfo chasing{.RunDownTarget = &runner};
    EXPECT_TRUE(Fielder::IsNewRundownForward(std::nullopt, ke_SecondBase, ke_ThirdBase));
    // A target who is in no run-down of his own leaves any new one free.
    EXPECT_TRUE(Fielder::IsNewRundownForward(chasing, ke_SecondBase, ke_ThirdBase));

    runner.runDownCoverInfo.emplace(ke_FirstBase, ke_SecondBase);
    EXPECT_TRUE(Fielder::IsNewRundownForward(chasing, ke_SecondBase, ke_FirstBase));
    EXPECT_FALSE(Fielder::IsNewRundownForward(chasing, ke_SecondBase, ke_ThirdBase));
    EXPECT_TRUE(shortstop.SetNewRundownInformation(ke_FirstBase, ke_SecondBase, runner));
    EXPECT_FALSE(shortstop.SetNewRundownInformation(ke_ThirdBase, ke_SecondBase, runner));
    ASSERT_TRUE(shortstop.IsCoveringRunDown());
    EXPECT_EQ(shortstop.runDownCoverInfo->RunDownTarget.Get(), &runner);
    EXPECT_FALSE(shortstop.IsChasingInRundown());

    shortstop.runDownCoverInfo.reset();
    runner.runDownCoverInfo.reset();
}

TEST_F(DefenceTest, TheRightFielderBacksUpAThrowFromTheInfieldToFirst) {
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    const Fielder& right = *_match.Model().GetFielder(ke_RightField);
    const engine::Vec2 first = _match.Model().GetBasePosition(eBaseType::ke_FirstBase);
    const float before = engine::Distance(right.GetXZPosition(), first);
    RunUntil([&] { return !_play.throws.empty(); }, "the throw to first");
    // He comes in towards the spot beyond the bag where a throw that gets by would roll.
    EXPECT_LT(engine::Distance(right.GetXZPosition(), first), before - 5.0f);
    EXPECT_EQ(AwaitEnd().outs, std::vector({eOutType::ForceOut}));
}

TEST_F(DefenceTest, AfterTheThirdOutTheOtherClubTakesTheFieldAndPlaysAsWell) {
    for (int out = 0; out < 3; ++out) {
        const Play play = Hit(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
        EXPECT_EQ(play.outs, std::vector({eOutType::ForceOut}));
    }
    const Play play = Hit(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    EXPECT_FALSE(_match.Model().IsHomeTeamPitching());
    EXPECT_EQ(_match.Model().GetFielder(ke_Shortstop)->TeamSide(), TeamSide::Away);
    EXPECT_EQ(play.holders, std::vector({ke_Shortstop, ke_FirstBase}));
    EXPECT_EQ(play.outs, std::vector({eOutType::ForceOut}));
}

// After the third out each man plays his walk-off clip, turning to his dugout, and sets off for it only once the clip
// is over and he faces it.
TEST_F(DefenceTest, AfterTheThirdOutEachFielderSetsOffForHisDugoutOnceHisWalkOffClipIsOverAndHeFacesIt) {
    BallGameModel& model = _match.Model();
    // The handler outlives this test's frame.
    const auto isBreak = std::make_shared<bool>(false);
    model.OnBetweenHalfInningStarted.Add(this, [isBreak] { *isBreak = true; });
    RunUntil([&] { return *isBreak; }, "three strike-outs");
    std::map<const Fielder*, bool> turning;
    std::map<const Fielder*, bool> setOff;
    RunUntil(
        [&] {
            for (int position = 1; position < 9; ++position) {
                const Fielder& fielder = *model.GetFielder(static_cast<eDefensePosition>(position));
                const bool isTurning = fielder.FielderRole()->GetCurrentAction() == "TurnTowardsDugout";
                if (turning[&fielder] && !isTurning && !setOff[&fielder]) {
                    setOff[&fielder] = true;
                    SCOPED_TRACE(engine::EnumName(fielder.DefensivePosition()));
                    EXPECT_FALSE(fielder.IsAnimPlaying(OffAnimHelper::FielderExitTagHash));
                    const engine::Vec3 toDugout = model.Dugouts(fielder.TeamSide()) - fielder.GetPosition();
                    EXPECT_LT(engine::Angle(Flat(fielder.GetTransform_Forward()), Flat(toDugout)), 1.0f);
                }
                turning[&fielder] = isTurning;
            }
            return std::ranges::count(setOff | std::views::values, true) == 8;
        },
        "every fielder but the pitcher on his way off", 60 * 20);
}

// On a pick-off each corner bag is its own baseman's; second goes to whichever of the middle men is nearer, the second
// baseman when they are as near; nobody is sent home or to a pitch-out.
TEST_F(DefenceTest, APickOffAtSecondIsTakenByTheNearerMiddleManAndTheSecondBasemanOnATie) {
    Launch(30.0f, 50.0f, 10.0f, eHitType::PopUp);
    BallGameModel& model = _match.Model();
    Fielder& secondBaseman = *model.GetFielder(ke_SecondBase);
    Fielder& shortstop = *model.GetFielder(ke_Shortstop);
    const FielderRoleBase& role = *secondBaseman.FielderRole();
    const engine::Vec2 bag = model.GetBasePosition(eBaseType::ke_SecondBase);
    struct Case {
        engine::Vec2 secondBaseman;
        engine::Vec2 shortstop;
        eDefensePosition covers;
    };
    for (const Case& c :
         {Case{{3.0f, 0.0f}, {0.0f, 4.0f}, ke_SecondBase}, Case{{5.0f, 0.0f}, {0.0f, 4.0f}, ke_Shortstop},
          Case{{2.0f, 2.0f}, {2.0f, 2.0f}, ke_SecondBase}}) {
        secondBaseman.SetPosition(OnGround(bag + c.secondBaseman));
        shortstop.SetPosition(OnGround(bag + c.shortstop));
        EXPECT_EQ(role.GetClosestFielderForPickoff(eThrowLocation::ke_SecondBase), c.covers)
            << engine::EnumName(c.covers);
    }
    EXPECT_EQ(role.GetClosestFielderForPickoff(eThrowLocation::ke_FirstBase), ke_FirstBase);
    EXPECT_EQ(role.GetClosestFielderForPickoff(eThrowLocation::ke_ThirdBase), ke_ThirdBase);
    EXPECT_EQ(role.GetClosestFielderForPickoff(eThrowLocation::ke_HomePlate), eDefensePosition::ke_None);
    EXPECT_EQ(role.GetClosestFielderForPickoff(eThrowLocation::ke_PitchOut), eDefensePosition::ke_None);
}

// An order to run to a base for an out is his own man's alone, and none for the bag he already has his foot on. A
// pick-off sends the catcher to the plate whatever base it goes to, and his catch of the pitch ends what he was doing.
TEST_F(DefenceTest, ARolesOrdersReachOnlyItsOwnManAndThePickOffAndTheCaughtPitchSteerTheCatcher) {
    BallGameModel& model = _match.Model();
    RunUntil([&] { return model.CurrentBatter() != nullptr; }, "the batter", 5 * probe::kFramesPerSecond);
    Fielder& firstBaseman = *model.GetFielder(ke_FirstBase);
    Fielder& shortstop = *model.GetFielder(ke_Shortstop);
    Fielder& catcher = *model.GetFielder(eDefensePosition::ke_Catcher);
    FielderRoleBase& role = *firstBaseman.FielderRole();
    role.Reset();
    ASSERT_EQ(role.GetCurrentAction(), "No Action");

    model.OnFielderTagBase.Raise(&shortstop, eThrowLocation::ke_SecondBase);
    EXPECT_EQ(role.CurrentAction(), nullptr) << "another man's order";
    firstBaseman.SetCurrentTouchingBase(eBaseType::ke_ThirdBase);
    model.OnFielderTagBase.Raise(&firstBaseman, eThrowLocation::ke_ThirdBase);
    EXPECT_EQ(role.CurrentAction(), nullptr) << "the bag under his foot";
    model.OnFielderTagBase.Raise(&firstBaseman, eThrowLocation::ke_SecondBase);
    ASSERT_NE(role.CurrentAction(), nullptr);
    EXPECT_EQ(role.CurrentAction()->TargetBase(), eBaseType::ke_SecondBase);

    FielderRoleBase& catchersRole = *catcher.FielderRole();
    for (const eThrowLocation pickOff : {eThrowLocation::ke_FirstBase, eThrowLocation::ke_ThirdBase}) {
        SCOPED_TRACE(engine::EnumName(pickOff));
        catchersRole.Reset();
        model.OnPickOffIntent.Raise(pickOff);
        ASSERT_NE(catchersRole.CurrentAction(), nullptr);
        EXPECT_EQ(catchersRole.CurrentAction()->TargetBase(), eBaseType::ke_HomePlate);
    }
    model.OnPitchCaught.Raise();
    EXPECT_EQ(catchersRole.GetCurrentAction(), "No Action");
}

TEST_F(DefenceTest, ASoftLinerAtThePitcherIsTakenAtTheFirstChance) {
    const Play play = Hit(14.0f, 8.0f, 24.0f, eHitType::LineDrive);
    ASSERT_FALSE(play.holders.empty());
    EXPECT_EQ(play.holders.front(), ke_Pitcher);
    EXPECT_TRUE(play.losses.empty());
}

TEST_F(DefenceTest, AHardBallThatGoesByThePitcherIsNoneOfHisToDiveFor) {
    // Hard and low, a stride or two wide of the mound on either side: out of the reach of his comebacker, he lets
    // the men behind him have it, wherever a dive might have got to it.
    struct Liner {
        float speed;
        float elevation;
        float bearing;
    };
    const float ownReach = CatchTypeExt::GetRadius(*_match.Model().FielderConstants(), eCatchType::Comebacker);
    const float diveReach =
        CatchSolver::GetCatchReachRange(*_match.Model().FielderConstants(), eCatchType::Diving, true, false).max;
    int goneBy = 0;
    // Soft enough for him to get a glove near, hard enough to be his comebacker's alone.
    for (const Liner& liner :
         {Liner{21.0f, 7.0f, -3.0f}, Liner{22.0f, 6.0f, 2.0f}, Liner{21.0f, 8.0f, 5.0f}, Liner{22.0f, 8.0f, -4.0f}}) {
        Launch(liner.speed, liner.elevation, liner.bearing, eHitType::LineDrive);
        const VozazeziTrajectory& path = *Ball()->Trajectory();
        Fielder& him = *_match.Model().GetFielder(ke_Pitcher);
        const ComebackerTunables& hardBalls = him.FielderConstants().Comebackers();
        const CatchList catches = CatchSolver::GetCatchesList(him, path, 0, false, true);
        const engine::Vec2 mound = him.GetXZPosition();
        for (int index = 0; index < path.LastTrajectoryIndex(); ++index) {
            const VozazeziSubTrajectory& segment = path.SubTrajectory()[index];
            const bool isHardAndLow =
                engine::Length(segment.Trajectory().HorizontalVelocity()) >= hardBalls.VelocityLowerLimit &&
                segment.GetMaxHeight() <= hardBalls.HeightUpperLimit;
            float nearest = engine::kInfinity;
            constexpr int kSteps = 200;
            for (int step = 0; step <= kSteps; ++step) {
                const float time = segment.StartTime() + segment.Duration() * static_cast<float>(step) / kSteps;
                const engine::Vec3 ball = segment.GetPosition(time);
                nearest = std::min(nearest, engine::Distance(engine::Vec2(ball.x, ball.z), mound));
            }
            if (!isHardAndLow || nearest <= ownReach + 0.05f || nearest >= diveReach) {
                continue;
            }
            ++goneBy;
            EXPECT_TRUE(
                std::ranges::none_of(catches, [&](const auto& option) { return option->TrajectoryIndex == index; }))
                << liner.bearing << " on hop " << index << ", " << nearest << " m from him";
        }
        AwaitEnd();
    }
    EXPECT_GT(goneBy, 0);
}

TEST_F(DefenceTest, NobodyGivesUpOnAFoulBall) {
    // High into foul ground down either line, some of them into the seats.
    for (const float bearing : {-48.0f, -52.0f, 50.0f}) {
        for (const float elevation : {26.0f, 40.0f}) {
            const Play play = Hit(36.0f, elevation, bearing, eHitType::FlyBall);
            EXPECT_EQ(play.failuresOnADeadBall, 0) << bearing << ' ' << elevation;
        }
    }
}

TEST_F(DefenceTest, ARoutineFlyIsOneOutInTheGloveOfEitherHand) {
    // The home club's centre fielder throws left-handed, so wears his glove on the right hand; the right fielder the
    // other way round.
    struct Fly {
        eDefensePosition to;
        bool isRightHanded;
        float speed;
        float bearing;
    };
    for (const Fly& fly : {Fly{ke_CenterField, false, 36.0f, 3.0f}, Fly{ke_RightField, true, 35.0f, 28.0f}}) {
        const Play play = Hit(fly.speed, 38.0f, fly.bearing, eHitType::FlyBall);
        EXPECT_EQ(_match.Model().GetFielder(fly.to)->RightHanded(), fly.isRightHanded);
        ASSERT_FALSE(play.holders.empty());
        EXPECT_EQ(play.holders.front(), fly.to);
        EXPECT_EQ(play.outs, std::vector({eOutType::FlyOut}));
        EXPECT_LT(play.firstCatchGap, 0.8f) << engine::EnumName(fly.to);
    }
}

TEST_F(DefenceTest, AGapHitWithARunnerOnComesBackThroughTheCutOffMan) {
    ASSERT_TRUE(Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive).outs.empty());
    const Play play = Hit(47.0f, 15.0f, -15.0f, eHitType::LineDrive);
    ASSERT_GE(play.holders.size(), 2U);
    EXPECT_EQ(play.holders[1], ke_Shortstop);
    ASSERT_GE(play.throws.size(), 1U);
    EXPECT_EQ(play.throws.front(), eThrowLocation::ke_Cutoff);
    // He took the throw on the line from the outfielder to the base ahead of the lead runner.
    const engine::Vec2 from = play.throwPlaces.front();
    const engine::Vec2 relay = play.catchPlaces[1];
    float offLine = engine::kInfinity;
    for (const eBaseType base : {eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase, eBaseType::ke_HomePlate}) {
        const engine::Vec2 to = _match.Model().GetBasePosition(base);
        offLine = std::min(
            offLine, engine::Distance(relay, utils::VectorTools::ClosestPointOnLineSegmentToPoint(from, to, relay)));
    }
    EXPECT_LT(offLine, 3.0f);
    EXPECT_GT(engine::Distance(from, relay), 15.0f);
    EXPECT_TRUE(play.basesManned.front());
    // And he relays it on to a team-mate on a base.
    ASSERT_GE(play.holders.size(), 3U);
    EXPECT_TRUE(ThrowLocationExtension::IsBase(play.throws.at(1)));
}

TEST_F(DefenceTest, AHitIsCalledOnlyOnceTheFlyHasComeDown) {
    // Up so long that the batter is on first before it comes down.
    const Play caught = Hit(34.0f, 68.0f, 7.0f, eHitType::PopUp);
    EXPECT_EQ(caught.outs, std::vector({eOutType::FlyOut}));
    EXPECT_TRUE(caught.calls.empty());

    _match.Model().SetAlwaysErrorCheat(true);
    const Play dropped = Hit(34.0f, 68.0f, 7.0f, eHitType::PopUp);
    _match.Model().SetAlwaysErrorCheat(false);
    ASSERT_TRUE(dropped.outs.empty());
    ASSERT_FALSE(dropped.calls.empty());
    EXPECT_EQ(dropped.calls.front(), std::pair(eOffenseEvent::Single, true));
}

TEST_F(DefenceTest, TheStaticHeightMarkStandsWhereTheBallWillBeTakenOrElseWhereItFirstLands) {
    ASSERT_EQ(Session::Current().MainUser()->Options()->BallHeightIndicator(), eBallHeightIndicator::Static);
    struct Shot {
        const char* name;
        float speed;
        float elevation;
        float bearing;
        eHitType type;
        bool isTakenOnTheFly;
    };
    engine::Vec2 takenAt{0.0f};
    bool isTaken = false;
    engine::Subscriptions subscriptions;
    subscriptions.Add(_match.Model().OnBallCaught, this, [&](Fielder*) {
        if (!std::exchange(isTaken, true)) {
            takenAt = Ball()->GetXZPosition();
        }
    });
    // The grounder lands in front of the plate, long before the shortstop reaches it; the liner would come down metres
    // beyond the first baseman, who takes it first.
    for (const auto& [name, speed, elevation, bearing, type, isTakenOnTheFly] :
         {Shot{"grounder to short", 32.0f, -4.0f, -17.0f, eHitType::FastGroundBall, false},
          Shot{"liner to first", 28.0f, 13.0f, 28.0f, eHitType::LineDrive, true}}) {
        SCOPED_TRACE(name);
        isTaken = false;
        Launch(speed, elevation, bearing, type);
        RunUntil([&] { return Ball()->Indicator()->IsActive(); }, "the height mark");
        const engine::Vec3 markPosition = Ball()->Indicator()->Position();
        const engine::Vec2 mark{markPosition.x, markPosition.z};
        const std::shared_ptr<const VozazeziTrajectory> path = Ball()->Trajectory();
        const engine::Vec3 landingPosition = path->GetPosition(path->FirstBounceTime());
        const engine::Vec2 landing{landingPosition.x, landingPosition.z};
        const Play play = AwaitEnd();
        ASSERT_FALSE(play.catchTimes.empty());
        EXPECT_EQ(play.catchTimes.front() < path->FirstBounceTime(), isTakenOnTheFly);
        if (isTakenOnTheFly) {
            EXPECT_LT(engine::Distance(mark, takenAt), 1.0f);
            EXPECT_GT(engine::Distance(mark, landing), 2.0f);
        } else {
            EXPECT_LT(engine::Distance(mark, landing), 0.01f);
        }
    }
}

// A high fly would be a speck against the sky at its true size; its shadow shows where it is over the ground.
TEST_F(DefenceTest, AHighFlyGrowsWithItsHeightWhileItsShadowFollowsItOnTheGround) {
    Launch(30.0f, 82.0f, 0.0f, eHitType::PopUp);
    // The shipped ball keeps its size and is drawn larger from afar instead; here it may grow tenfold.
    BallConstants& tuning = *Ball()->Constants();
    const struct Restore {
        BallConstants& tuning;
        float cap;
        ~Restore() { engine::Reflected::Of(tuning).FindField("_maxHeightScaleFactor").Set(cap); }
    } restore{tuning, tuning.MaxHeightScaleFactor()};
    engine::Reflected::Of(tuning).FindField("_maxHeightScaleFactor").Set(10.0f);
    const engine::Vec3 trueSize = Ball()->Mesh()->LocalScale();
    for (const float height : {tuning.HeightStartScale() - 1.0f, tuning.HeightStartScale() + 10.0f, 30.0f}) {
        SCOPED_TRACE(height);
        RunUntil([&] { return Ball()->GetPosition().y > height; }, "the ball climbing");
        const engine::Vec3 ball = Ball()->GetPosition();
        const float growth = 1.0f + std::max(0.0f, ball.y - tuning.HeightStartScale()) * tuning.ScalePerMeter();
        EXPECT_NEAR(Ball()->Mesh()->LocalScale().x, trueSize.x * growth, 1e-4f);
        ASSERT_TRUE(Ball()->Shadow()->IsActive());
        EXPECT_LT(engine::Distance(Ball()->Shadow()->Position(), engine::Vec3(ball.x, 0.07f, ball.z)), 1e-4f);
    }
    RunUntil([&] { return Ball()->Owner() != nullptr; }, "the catch");
    EXPECT_FALSE(Ball()->Shadow()->IsActive());
}

TEST_F(DefenceTest, TheSwitchForLinersAtThePitcherSendsEveryBattedBallToHim) {
    RunUntil([&] { return Ball() != nullptr; }, "the ball");
    Ball()->SetAlwaysHitPitcherLineDrive(true);
    // Fly balls to left, centre and right.
    for (const float bearing : {-30.0f, 0.0f, 30.0f}) {
        const Play play = Hit(36.0f, 38.0f, bearing, eHitType::FlyBall);
        ASSERT_FALSE(play.holders.empty()) << bearing;
        EXPECT_EQ(play.holders.front(), ke_Pitcher) << bearing;
    }
}

TEST_F(DefenceTest, TheCatchersThrowOnAStealTakesAsLongAsARealOne) {
    ASSERT_TRUE(Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive).outs.empty());
    _match.Model().SetAlwaysStealCheat(true);
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the pitch");
    _play = {};
    _match.Model().SetAlwaysStealCheat(false);
    const Play play = AwaitEnd();
    ASSERT_GE(play.holders.size(), 2U);
    EXPECT_EQ(play.holders[0], ke_Catcher);
    EXPECT_EQ(play.throws.front(), eThrowLocation::ke_SecondBase);
    // From the pitch in his mitt to the ball in the glove at second: a good catcher takes about two seconds.
    const float popTime = play.catchTimes[1] - play.catchTimes[0];
    EXPECT_GT(popTime, 1.8f);
    EXPECT_LT(popTime, 2.2f);
}

TEST_F(DefenceTest, ABatterWhoRoundsFirstAndGoesBackIsCalledForOneSingle) {
    Launch(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    RunUntil([&] { return !_play.calls.empty(); }, "the single");
    BaseRunnerController& batter = _match.Model().CurrentBatter()->RunnerController()->ActiveController();
    batter.RunToNextBase(false, false, false);
    RunSeconds(0.8f);
    batter.ReturnToPreviousBase(eThrowLocation::ke_FirstBase, false);
    int touches = 1;
    _match.Model().OnRunnerTouchedBase.Add(
        this, [&](Runner*, eBaseType base) { touches += base == eBaseType::ke_FirstBase; });
    const Play play = AwaitEnd();
    _match.Model().OnRunnerTouchedBase.RemoveAll(this);
    ASSERT_GE(touches, 2) << "he never came back to first";
    EXPECT_EQ(play.calls, (std::vector<std::pair<eOffenseEvent, bool>>{{eOffenseEvent::Single, true}}));
}

TEST_F(DefenceTest, ARunnerCaughtBetweenBasesIsRunDownAndTaggedOut) {
    ASSERT_TRUE(Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive).outs.empty());
    Runner& runner = *_match.Model().RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase);
    _match.Model().SetAlwaysStealCheat(true);
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "the pitch");
    _play = {};
    _match.Model().SetAlwaysStealCheat(false);
    // He stops short of second when the ball is there before him, and turns back.
    RunUntil([&] { return _play.holders.size() >= 2; }, "the throw to second");
    ASSERT_EQ(_play.holders[1], ke_SecondBase);
    runner.RunnerController()->ActiveController().ReturnToPreviousBase(eThrowLocation::ke_FirstBase, false);
    const Play play = AwaitEnd();
    EXPECT_EQ(play.runDowns, 1);
    EXPECT_EQ(play.outs, std::vector({eOutType::TagOut}));
}

TEST_F(DefenceTest, AFumbledBallIsRecovered) {
    int errorsCounted = 0;
    Analytics::OnAction().Add(this, [&](const std::string& action) { errorsCounted += action == "Fielder Error"; });
    _match.Model().SetAlwaysErrorCheat(true);
    _match.Model().OnCatchFailed.Add(this,
                                     [this](Fielder*, bool, bool, bool) { _match.Model().SetAlwaysErrorCheat(false); });
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunUntil([&] { return _play.fumbles > 0; }, "the fumble");
    const Fielder& fumbler = *_match.Model().GetFielder(ke_Shortstop);
    EXPECT_TRUE(fumbler.IsErrorIconShown());
    // The analytics hear of the error as its icon goes up over him.
    EXPECT_EQ(errorsCounted, 1);
    Analytics::OnAction().RemoveAll(this);
    const Play play = AwaitEnd();
    EXPECT_EQ(_match.Model().Score()->GetTotalErrors(TeamSide::Home), 1);
    EXPECT_EQ(play.fumbles, 1);
    EXPECT_FALSE(play.holders.empty());
}

TEST_F(DefenceTest, TheSurerAFielderIsTheFewerCatchesAreAtRisk) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    CatchErrorConstants& rates = *_match.Model().CatchErrorConstants();
    const float keptRates[] = {rates.CatchTypeStandingErrorRate(), rates._catchTypeDivingErrorRate,
                               rates.CatchTypeDivingMissRate()};
    rates.SetCatchTypeStandingErrorRate(100.0f);
    rates._catchTypeDivingErrorRate = 10.0f;
    rates.SetCatchTypeDivingMissRate(30.0f);
    constexpr int kRolls = 4000;
    constexpr float kSampling = 0.04f;
    for (int position = 0; position < 9; ++position) {
        const Fielder& fielder = *_match.Model().GetFielder(static_cast<eDefensePosition>(position));
        if (fielder.HasDefensePositionPenalty()) {
            continue;
        }
        // Only a draw at or above his ability reaches the roll, and a sure rate then always fails.
        const float atRisk = 1.0f - fielder.FieldingAbility() / 100.0f;
        int standing = 0;
        int fumbles = 0;
        int misses = 0;
        for (int roll = 0; roll < kRolls; ++roll) {
            CatchData stand;
            standing += CanCatchBall::ShouldFailCatch(fielder, stand);
            CatchData dive;
            dive.Type = eCatchType::Diving;
            const bool fails = CanCatchBall::ShouldFailCatch(fielder, dive);
            fumbles += fails && !dive.MissCatch;
            misses += fails && dive.MissCatch;
        }
        const auto share = [](int count) { return static_cast<float>(count) / kRolls; };
        EXPECT_NEAR(share(standing), atRisk, kSampling) << fielder.FieldingAbility();
        EXPECT_NEAR(share(fumbles), atRisk * 0.1f, kSampling) << fielder.FieldingAbility();
        EXPECT_NEAR(share(misses), atRisk * 0.2f, kSampling) << fielder.FieldingAbility();
    }
    rates.SetCatchTypeStandingErrorRate(keptRates[0]);
    rates._catchTypeDivingErrorRate = keptRates[1];
    rates.SetCatchTypeDivingMissRate(keptRates[2]);
}

// Each kind of catch is fumbled at its own rate and a catch at the wall at the wall's; a man of the line-up who never
// played the position he stands at fumbles more often by the penalty's share of the rate.
TEST_F(DefenceTest, EachKindOfCatchIsFumbledAtItsOwnRate) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    CatchErrorConstants& rates = *_match.Model().CatchErrorConstants();
    using Setter = void (CatchErrorConstants::*)(float);
    using Getter = float (CatchErrorConstants::*)() const;
    // A distinct rate for each, so that a catch read against the wrong one shows.
    const std::pair<Getter, Setter> everyRate[] = {
        {&CatchErrorConstants::CatchTypeStandingErrorRate, &CatchErrorConstants::SetCatchTypeStandingErrorRate},
        {&CatchErrorConstants::CatchTypeReachingErrorRate, &CatchErrorConstants::SetCatchTypeReachingErrorRate},
        {&CatchErrorConstants::CatchTypeJumpingErrorRate, &CatchErrorConstants::SetCatchTypeJumpingErrorRate},
        {&CatchErrorConstants::CatchTypeDivingErrorRate, &CatchErrorConstants::SetCatchTypeDivingErrorRate},
        {&CatchErrorConstants::CatchTypeDivingMissRate, &CatchErrorConstants::SetCatchTypeDivingMissRate},
        {&CatchErrorConstants::CatchTypeStandingWallErrorRate, &CatchErrorConstants::SetCatchTypeStandingWallErrorRate},
        {&CatchErrorConstants::CatchTypeGeneralStandingBarehandedErrorRate,
         &CatchErrorConstants::SetCatchTypeGeneralStandingBarehandedErrorRate},
        {&CatchErrorConstants::CatchTypeGeneralRunningBarehandedErrorRate,
         &CatchErrorConstants::SetCatchTypeGeneralRunningBarehandedErrorRate},
        {&CatchErrorConstants::CatchTypeReachingWallErrorRate, &CatchErrorConstants::SetCatchTypeReachingWallErrorRate},
        {&CatchErrorConstants::CatchTypeJumpingWallErrorRate, &CatchErrorConstants::SetCatchTypeJumpingWallErrorRate},
    };
    std::vector<float> kept;
    for (int i = 0; const auto& [get, set] : everyRate) {
        kept.push_back((rates.*get)());
        (rates.*set)(static_cast<float>(++i));
    }
    // In the order of the rates above, counted from 1.
    enum class Rate {
        None,
        Standing,
        Reaching,
        Jumping,
        Diving,
        DivingMiss,
        StandingWall,
        StandingBare,
        RunningBare,
        ReachingWall,
        JumpingWall,
    };
    struct Case {
        eCatchType type;
        bool isWall;
        bool running;
        bool bareHanded;
        Rate rate;
    };
    using enum eCatchType;
    const Case cases[] = {
        {General, false, false, false, Rate::Standing},     {General, false, true, false, Rate::Standing},
        {General, false, false, true, Rate::StandingBare},  {General, false, true, true, Rate::RunningBare},
        {General, true, true, true, Rate::StandingWall},    {Reaching, false, true, false, Rate::Reaching},
        {Reaching, true, false, false, Rate::ReachingWall}, {Diving, false, true, false, Rate::Diving},
        {Diving, true, false, false, Rate::Diving},         {Jumping, false, false, false, Rate::Jumping},
        {Jumping, true, false, false, Rate::JumpingWall},   {Chasing, false, true, false, Rate::None},
        {Comebacker, false, false, false, Rate::None},      {ForceOut, false, false, false, Rate::None},
        {FlyballGlide, false, false, false, Rate::None},    {Fake, false, false, false, Rate::None},
    };

    // The penalty shows on whichever men of the line-up stand out of their positions.
    const float penalty = _match.Model().FielderConstants()->ErrorRatePenalty();
    for (const Fielder* fielder : *_match.Model().FielderCollection()) {
        const bool outOfPosition = fielder->HasDefensePositionPenalty();
        for (const Case& test : cases) {
            const float rate =
                static_cast<float>(static_cast<int>(test.rate)) * (outOfPosition ? 1.0f + penalty : 1.0f);
            EXPECT_FLOAT_EQ(
                rates.GetCatchTypeErrorChance(*fielder, test.type, test.isWall, test.running, test.bareHanded),
                1.0f - rate / 100.0f)
                << engine::EnumName(test.type) << " wall " << test.isWall << " running " << test.running << " bare "
                << test.bareHanded << " out of position " << outOfPosition;
        }
    }
    for (std::size_t i = 0; i < kept.size(); ++i) {
        (rates.*everyRate[i].second)(kept[i]);
    }
}

TEST_F(DefenceTest, EachFielderWaitsForThePitchersLoadOnceHoweverOftenAPlayStarts) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    BallGameModel& model = _match.Model();
    const auto& loads = model.GetFielder(ke_Pitcher)->AnimationEventDispatcher()->OnLoadSwingAnimEvent;
    model.OnPlayStarted.Raise();
    const int once = loads.Count();
    model.OnPlayStarted.Raise();
    model.OnPlayStarted.Raise();
    EXPECT_EQ(loads.Count(), once);
    // The eight men behind the pitcher, and the batter.
    EXPECT_LE(once, 9);
    EXPECT_GE(once, 8);
}

TEST_F(DefenceTest, OfTwoEquallySureCatchesTheCallGoesByWhereAndWhoTheyAre) {
    Launch(30.0f, 50.0f, 10.0f, eHitType::PopUp);
    RunFrames(1);
    BallGameModel& model = _match.Model();
    const engine::Vec3 landing = Ball()->Trajectory()->SubTrajectory().front().EndPosition();
    const auto offer = [&](eDefensePosition position, engine::Vec2 from, float risk) {
        auto option = std::make_shared<CatchTypeRange>();
        option->CatchType = eCatchType::General;
        option->StartPosition = from;
        option->AddCatchDetails(model, {.Time = 1.0f, .Risk = risk});
        Fielder& fielder = *model.GetFielder(position);
        fielder.SetCatches({option});
        return &fielder;
    };
    const engine::Vec2 nearby(landing.x, landing.z);
    const engine::Vec2 farAway = nearby + engine::Vec2(40.0f, 40.0f);
    struct Call {
        eDefensePosition a;
        engine::Vec2 aFrom;
        eDefensePosition b;
        engine::Vec2 bFrom;
        bool aWins;
    };
    for (const Call& call : {
             // Far from where it comes down, the infield has an order of its own.
             Call{ke_Shortstop, farAway, ke_SecondBase, farAway, true},
             Call{ke_SecondBase, farAway, ke_ThirdBase, farAway, true},
             Call{ke_ThirdBase, farAway, ke_SecondBase, farAway, false},
             Call{ke_ThirdBase, farAway, ke_FirstBase, farAway, true},
             Call{ke_FirstBase, farAway, ke_Catcher, farAway, true},
             Call{ke_Catcher, farAway, ke_Pitcher, farAway, true},
             // An outfielder takes it from any infielder, the pitcher too.
             Call{ke_LeftField, farAway, ke_Shortstop, farAway, true},
             Call{ke_Pitcher, farAway, ke_CenterField, farAway, false},
             // Under it, the nearer man calls it, unless he is the pitcher.
             Call{ke_FirstBase, nearby, ke_Shortstop, farAway, true},
             Call{ke_Pitcher, nearby, ke_ThirdBase, farAway, false},
             Call{ke_ThirdBase, farAway, ke_Pitcher, nearby, true},
         }) {
        Fielder* a = offer(call.a, call.aFrom, 4200.0f);
        Fielder* b = offer(call.b, call.bFrom, 4200.0f);
        EXPECT_EQ(a->IsBetterCatcherThan(*b), call.aWins)
            << engine::EnumName(call.a) << " over " << engine::EnumName(call.b);
    }
    // A surer catch wins whoever makes it.
    Fielder* pitcher = offer(ke_Pitcher, farAway, 4210.0f);
    EXPECT_TRUE(pitcher->IsBetterCatcherThan(*offer(ke_CenterField, nearby, 4200.0f)));
    for (int position = 0; position < 9; ++position) {
        model.GetFielder(static_cast<eDefensePosition>(position))->ResetCatches();
    }
}

// A person's man is steered towards a catch at full stretch on a fly ball, the nearer heights counting for less, and
// nothing is weighed for him on a line drive; the options after the bounce keep their order behind those before it.
TEST_F(DefenceTest, APersonsFlyBallCatchesAreWeighedByHowNearTheyAreToFullStretch) {
    const auto offer = [&](const char* name, eCatchHeight height, float risk, int trajectory) {
        auto option = std::make_shared<CatchTypeRange>();
        option->AnimationStateId = name;
        option->CatchType = eCatchType::General;
        option->CatchHeight = height;
        option->TrajectoryIndex = trajectory;
        option->MinDetail = {.Time = 1.0f, .Risk = risk};
        option->MaxDetail = {.Time = 1.5f, .Risk = risk};
        return option;
    };
    const auto weigh = [&](eHitType type) {
        Launch(30.0f, type == eHitType::FlyBall ? 45.0f : 12.0f, -20.0f, type);
        // The right fielder has no part in a ball to the left side.
        Fielder& rightFielder = *_match.Model().GetFielder(ke_RightField);
        rightFielder.SetCatches(
            {offer("ground", eCatchHeight::Ground, 4200.0f, 0), offer("high", eCatchHeight::High, 4200.0f, 0),
             offer("after the bounce", eCatchHeight::Jump, 4300.0f, 1),
             offer("reaching", eCatchHeight::Reaching, 4200.0f, 0), offer("medium", eCatchHeight::Medium, 4200.0f, 0)});
        rightFielder.AdjustCatchesRiskHeightBased(1.0f, false);
        std::vector<std::pair<std::string, float>> weighed;
        for (const auto& option : rightFielder.Catches()) {
            weighed.emplace_back(option->AnimationStateId, option->GameplayRiskAdjustment);
        }
        rightFielder.ResetCatches();
        AwaitEnd();
        return weighed;
    };
    using Weighed = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(
        weigh(eHitType::LineDrive),
        (Weighed{{"ground", 0.0f}, {"high", 0.0f}, {"after the bounce", 0.0f}, {"reaching", 0.0f}, {"medium", 0.0f}}));
    EXPECT_EQ(
        weigh(eHitType::FlyBall),
        (Weighed{{"reaching", 16.0f}, {"high", 8.0f}, {"medium", 4.0f}, {"ground", 0.0f}, {"after the bounce", 8.0f}}));
}

// A throw clip whose hand-switch never comes is carried on by the fail-safe, once, and only by the last one set.
TEST_F(DefenceTest, TheSwitchHandsFailSafeFiresOnceForTheLastCallbackSetAndNotOnceCancelled) {
    Launch(30.0f, 50.0f, 10.0f, eHitType::PopUp);
    // A pop-up on the infield is none of the left fielder's to catch.
    Fielder& leftFielder = *_match.Model().GetFielder(ke_LeftField);
    const float wait = _match.Model().FielderConstants()->SwitchHandsThrowFailsafeTimerLength;
    int first = 0;
    int second = 0;
    leftFielder.EnableSwitchHandsThrowFailsafeTimer([&] { ++first; });
    RunSeconds(wait / 2.0f);
    leftFielder.EnableSwitchHandsThrowFailsafeTimer([&] { ++second; });
    RunSeconds(wait * 0.75f);
    EXPECT_EQ(first + second, 0) << "the second start waits the whole time again";
    RunSeconds(wait);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    leftFielder.EnableSwitchHandsThrowFailsafeTimer([&] { ++first; });
    leftFielder.CancelSwitchHandsThrowFailsafe();
    RunSeconds(wait * 1.5f);
    EXPECT_EQ(first, 0);
}

// A throw over the shoulder turns the same way for either hand; one to the side is mirrored for a left-hander, and
// the two sides are mirrored for each other.
TEST_F(DefenceTest, AThrowStraightBehindTurnsTheSameWayWhicheverSideItLeansTo) {
    Launch(30.0f, 50.0f, 10.0f, eHitType::PopUp);
    Fielder& shortstop = *_match.Model().GetFielder(ke_Shortstop);
    const engine::Vec2 from = shortstop.GetXZPosition();
    shortstop.FaceDirection_XZ(engine::Vec3(1.0f, 0.0f, 0.0f));
    const auto throwTowards = [&](engine::Vec2 offset) {
        int direction = 0;
        const ThrowManager::ThrowAnimData* sector = ThrowManager::GetThrowData(shortstop, from + offset, direction);
        EXPECT_NE(sector, nullptr);
        return std::pair(sector->Name, ThrowManager::GetThrowAngle(shortstop, direction, *sector));
    };
    for (const float side : {-0.2f, 0.2f}) {
        EXPECT_EQ(throwTowards({-20.0f, side}), std::pair(std::string_view("Throw_180"), -180)) << side;
    }
    const auto [leftClip, leftAngle] = throwTowards({0.0f, -20.0f});
    const auto [rightClip, rightAngle] = throwTowards({0.0f, 20.0f});
    EXPECT_EQ(leftClip, "Throw_90");
    EXPECT_EQ(rightClip, "Throw_90");
    EXPECT_EQ(std::abs(leftAngle), 90);
    EXPECT_EQ(leftAngle, -rightAngle);
    EXPECT_EQ(throwTowards({20.0f, 5.0f}).second, 0) << "a throw ahead needs no turn";
}

TEST_F(DefenceTest, AChestPlateIsWornOnTheCatchersOwnSkeleton) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    Fielder& catcher = *_match.Model().GetFielder(ke_Catcher);
    engine::Node* plate = engine::CreateNode("Chest plate");
    engine::Node* pelvis = engine::CreateNode("joint_Pelvis", plate);
    engine::Node* tail = engine::CreateNode("joint_NoSuchBone", plate);
    auto* skin = engine::CreateNode("Plate mesh", plate)->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetBones({pelvis, tail});
    ExpectError("Unable to find bone joint_NoSuchBone");
    catcher.SetChestPlate(plate);

    const engine::Node& model = catcher.PlayerReferences()->GetNode();
    ASSERT_EQ(skin->Bones().size(), 1U);
    EXPECT_NE(skin->Bones().front().Get(), pelvis);
    EXPECT_EQ(skin->Bones().front()->Name(), "joint_Pelvis");
    EXPECT_TRUE(skin->Bones().front()->IsInside(model));
    EXPECT_TRUE(plate->IsInside(model));

    // A new plate takes the place of the old one, which goes.
    const engine::Ref<engine::Node> old = plate;
    catcher.SetChestPlate(engine::CreateNode("Second plate"));
    RunFrames(1);
    EXPECT_FALSE(old);
}

TEST_F(DefenceTest, EveryFairBallIsHeldOrLeavesTheParkLong) {
    int lostPlays = 0;
    const engine::LogSink playbook([&](const engine::LogEntry& entry) {
        lostPlays += entry.text.find("Could not find") != std::string_view::npos;
    });
    for (const float elevation : {-10.0f, 8.0f, 25.0f, 60.0f}) {
        for (const float speed : {14.0f, 30.0f, 45.0f}) {
            for (const float bearing : {-40.0f, -12.0f, 2.0f, 24.0f, 40.0f}) {
                const eHitType type = elevation < 0.0f    ? eHitType::FastGroundBall
                                      : elevation < 20.0f ? eHitType::LineDrive
                                                          : eHitType::FlyBall;
                const Play play = Hit(speed, elevation, bearing, type);
                EXPECT_TRUE(!play.holders.empty() || play.isDead) << speed << ' ' << elevation << ' ' << bearing;
                EXPECT_TRUE(play.hadBestCatcher || play.deadBall == eDeadBallType::HomeRun)
                    << speed << ' ' << elevation << ' ' << bearing;
                // A man who cannot reach the ball is given up on once, not again on each of the next frames.
                for (std::size_t i = 1; i < play.losses.size(); ++i) {
                    EXPECT_FALSE(play.losses[i].first == play.losses[i - 1].first &&
                                 play.losses[i].second - play.losses[i - 1].second < kSameMoment)
                        << speed << ' ' << elevation << ' ' << bearing << ": "
                        << engine::EnumName(play.losses[i].first);
                }
            }
        }
    }
    EXPECT_EQ(lostPlays, 0);
}

TEST_F(UserDefenceTest, AssistedFieldingLeavesOnlyTheThrow) {
    Pitch(eFielderControlType::Assisted);
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunUntil([&] { return !_play.holders.empty(); }, "the catch");
    Press(Key::Space);
    const Play play = AwaitEnd();
    EXPECT_EQ(play.holders, std::vector({ke_Shortstop, ke_FirstBase}));
    EXPECT_EQ(play.outs, std::vector({eOutType::ForceOut}));
}

TEST_F(UserDefenceTest, ALooseBallThatThePersonsManIsToFieldWaitsForHimToRunToIt) {
    Fielder& chosen = LeaveARollerToThePersonsMan();
    RunUntil(
        [&] {
            Steer(Ball()->GetPosition() - chosen.GetPosition());
            return !_play.holders.empty();
        },
        "the ball in his hand");
    Steer(engine::kZero);
    EXPECT_EQ(_play.holders.front(), chosen.DefensivePosition());
    AwaitEnd();
}

TEST_F(UserDefenceTest, ALooseBallThatThePersonsManLeavesLyingIsFetchedForHimAndThenHisToThrow) {
    Fielder& chosen = LeaveARollerToThePersonsMan();
    // The keys stay untouched: after a few seconds more the computer runs him to it.
    RunUntil([&] { return !_play.holders.empty() || _play.isOver; }, "the ball in his hand");
    ASSERT_EQ(_play.holders, std::vector({chosen.DefensivePosition()}));
    EXPECT_FALSE(_play.timedOut);
    // With the ball in his hand he is the person's again, to throw or to hold.
    RunFrames(1);
    EXPECT_TRUE(chosen.IsFocused());
    EXPECT_FALSE(chosen.IsAIControlled());
    EXPECT_FALSE(AwaitEnd().timedOut);
}

TEST_F(UserDefenceTest, ALooseBallThatThePersonsManIsToFieldIsFetchedByAnotherOnceHeSwitches) {
    const Fielder& chosen = LeaveARollerToThePersonsMan();
    Press(Key::E);
    EXPECT_NE(&Focused(), &chosen);
    // The computer sends a man for it, and the person's new man waits for him.
    EXPECT_FALSE(AwaitEnd().holders.empty());
}

TEST_F(UserDefenceTest, ALooseBallIsFetchedByTheManSwitchedAwayFromWhateverDutyHeHadAtTheHit) {
    Fielder& chosen = LeaveARollerToThePersonsMan();
    // As after an overthrow: the ball came to him later, and the play still has him down to cover a base.
    chosen.FielderBT()->SetRole(eRole::MoveToBase);
    _match.Model().DispatchRunDownDefendBase(chosen.DefensivePosition(), eBaseType::ke_FirstBase);
    _match.Model().FielderDispatcher()->UpdateFielderSnapShots();
    chosen.FielderBT()->SetRole(eRole::None);
    Press(Key::E);
    ASSERT_NE(&Focused(), &chosen);
    const Play play = AwaitEnd();
    ASSERT_FALSE(play.holders.empty());
    EXPECT_EQ(play.holders.front(), chosen.DefensivePosition());
}

TEST_F(UserDefenceTest, AManThePersonOnlySwitchesThroughGoesBackToHisDuty) {
    // A grounder back through the box: the person's pitcher is to field it, and the switch passes through the
    // catcher on its way back to the pitcher.
    Pitch(eFielderControlType::Manual);
    Launch(22.0f, -4.0f, 3.0f, eHitType::FastGroundBall);
    RunFrames(2);
    const Fielder& toFieldIt = Focused();
    std::map<const Fielder*, eRole> duties;
    for (const Fielder* fielder : *_match.Model().FielderCollection()) {
        duties[fielder] = fielder->FielderBT()->GetRole();
    }
    Press(Key::E);
    RunFrames(2);
    const Fielder& passedThrough = Focused();
    ASSERT_NE(&passedThrough, &toFieldIt);
    const eRole duty = duties.at(&passedThrough);
    ASSERT_NE(duty, eRole::None) << "a man with a duty of his own at the hit";
    Press(Key::E);
    RunFrames(2);
    ASSERT_NE(&Focused(), &passedThrough);
    EXPECT_EQ(passedThrough.FielderBT()->GetRole(), duty);
    EXPECT_FALSE(passedThrough.IsChasingBall());
    AwaitEnd();
}

TEST_F(UserDefenceTest, ARollingBallIsFetchedByTheManThePersonSwitchedAwayFrom) {
    // A liner into the gap that the right fielder is to take; the person leaves him standing a second, then
    // switches to the centre fielder and leaves him standing too.
    Pitch(eFielderControlType::Manual);
    Launch(30.0f, 24.0f, 14.0f, eHitType::LineDrive);
    const Fielder& rightFielder = *_match.Model().GetFielder(ke_RightField);
    ASSERT_EQ(&Focused(), &rightFielder);
    RunSeconds(1.0f);
    Press(Key::E);
    ASSERT_EQ(Focused().DefensivePosition(), ke_CenterField);
    // Back under the computer, the right fielder runs the ball down from where he stood, not to the spot that he
    // had been given at the hit, which the ball passes before he gets there.
    const Play play = AwaitEnd();
    ASSERT_FALSE(play.holders.empty());
    EXPECT_EQ(play.holders.front(), ke_RightField);
}

TEST_F(UserDefenceTest, TheSwitchKeyGivesThePersonAnotherManOncePerPressAndOnlyOnceTheBallIsHit) {
    Session::Current().MainUser()->Options()->SetFieldingControlType(eFielderControlType::Manual);
    RunUntil([&] { return _match.Model().DidIntroCutscenePlay(); }, "the play");
    RunSeconds(2.0f);
    const Fielder* beforeThePitch = _match.Model().FielderDispatcher()->FocusedFielder();
    Press(Key::E);
    EXPECT_EQ(_match.Model().FielderDispatcher()->FocusedFielder(), beforeThePitch);
    Press(Key::Space);

    // A liner into the gap in right centre, which the right fielder is given first.
    Launch(30.0f, 24.0f, 14.0f, eHitType::LineDrive);
    const Fielder& rightFielder = *_match.Model().GetFielder(ke_RightField);
    ASSERT_EQ(&Focused(), &rightFielder);
    Hold(Key::E);
    RunFrames(2);
    const Fielder& switchedTo = Focused();
    EXPECT_NE(&switchedTo, &rightFielder);
    RunFrames(30);
    EXPECT_EQ(&Focused(), &switchedTo) << "the key held down switched again";
    Hold(Key::E, false);
    RunFrames(2);
    Press(Key::E);
    EXPECT_NE(&Focused(), &switchedTo);
    AwaitEnd();
}

TEST_F(UserDefenceTest, ThrowingTheBallRoundTheBasesIsNotABallLeftLoose) {
    // A single to centre; the batter stands on first while the person throws the ball round the bases. Each throw
    // is caught, so the ball is never loose for long, however long he keeps it up.
    Pitch(eFielderControlType::Assisted);
    Launch(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    RunUntil([&] { return !_play.holders.empty(); }, "the ball in the centre fielder's glove");
    const Key bases[] = {Key::Up, Key::Left, Key::Down, Key::Right};
    for (int i = 0; i < 60 && !_play.isOver; ++i) {
        RunSeconds(0.3f);
        const std::size_t held = _play.holders.size();
        const Key key = bases[i % 4];
        Hold(key);
        Press(Key::Space);
        Hold(key, false);
        RunUntil([&] { return _play.holders.size() > held || _play.isOver; }, "the throw to arrive");
    }
    EXPECT_FALSE(_play.timedOut);
}

TEST_F(UserDefenceTest, InARunDownThePersonsManWithTheBallGoesOnlyWhereHeIsSteered) {
    Pitch(eFielderControlType::Assisted);
    Launch(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
    ASSERT_TRUE(AwaitEnd().outs.empty());
    Runner& runner = *_match.Model().RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase);

    ThrowOnASteal(Key::Up, "the throw to second");
    runner.RunnerController()->ActiveController().ReturnToPreviousBase(eThrowLocation::ke_FirstBase, false);
    RunUntil([&] { return _play.runDowns > 0; }, "the run-down");

    // The man with the ball is the person's: he runs where the keys send him, and stands when they are let go,
    // whatever the run-down or a call to cover first would have him do.
    Fielder& chaser = *_match.Model().GetFielder(_play.holders.back());
    ASSERT_TRUE(chaser.IsFocused());
    ASSERT_TRUE(chaser.IsChasingInRundown());
    RunUntil([&] { return !chaser.IsCatching(); }, "the ball in his hand");
    _match.Model().DispatchRunDownDefendBase(chaser.DefensivePosition(), eBaseType::ke_FirstBase);
    const engine::Vec2 third = _match.Model().GetBasePosition(eBaseType::ke_ThirdBase);
    const float wasFromThird = engine::Distance(chaser.GetXZPosition(), third);
    const engine::Vec2 towardsThird = third - chaser.GetXZPosition();
    Steer(engine::Vec3(towardsThird.x, 0.0f, towardsThird.y));
    RunSeconds(1.5f);
    Steer(engine::kZero);
    EXPECT_GT(wasFromThird - engine::Distance(chaser.GetXZPosition(), third), 4.0f);
    RunSeconds(0.4f);
    const engine::Vec2 stop = chaser.GetXZPosition();
    RunSeconds(1.5f);
    EXPECT_LT(engine::Distance(stop, chaser.GetXZPosition()), 0.5f);
}

TEST_F(UserDefenceTest, ARunnerWhoCanReachNoBaseWithTheBallHeldAndNobodyComingEndsThePlayAfterAWhile) {
    // Two singles put men on first and second. On the next pitch both steal; the person's catcher throws to third
    // ahead of the lead runner, who turns back to second, where the man from first now stands. The person's third
    // baseman holds the ball where he took it, nobody comes for the lead runner, and he waits short of second for a
    // base that never comes free.
    ExpectError("runners have been idle");
    for (int single = 0; single < 2; ++single) {
        Pitch(eFielderControlType::Assisted);
        Launch(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
        ASSERT_TRUE(AwaitEnd().outs.empty());
    }
    RunnerCollection& runners = *_match.Model().RunnerCollection();
    const engine::Ref<Runner> lead = runners.GetRunnerAtBase(eBaseType::ke_SecondBase);
    const engine::Ref<Runner> trail = runners.GetRunnerAtBase(eBaseType::ke_FirstBase);
    ASSERT_TRUE(lead && trail);
    ThrowOnASteal(Key::Left, "the throw to third");
    lead->RunnerController()->ActiveController().ReturnToPreviousBase(eThrowLocation::ke_SecondBase, false);

    const Fielder& thirdBaseman = *_match.Model().GetFielder(ke_ThirdBase);
    float stoodFrom = 0.0f;
    float endedAt = 0.0f;
    engine::Vec2 leadPlace{0.0f};
    engine::Vec2 leadStoodAt = lead->GetXZPosition();
    RunUntil(
        [&] {
            const float now = engine::Time::Now();
            if (endedAt == 0.0f && (engine::Distance(lead->GetXZPosition(), leadStoodAt) > 0.01f ||
                                    Ball()->Owner().Get() != &thirdBaseman)) {
                stoodFrom = now;
                leadStoodAt = lead->GetXZPosition();
            }
            if (_play.timedOut && endedAt == 0.0f) {
                endedAt = now;
                leadPlace = lead->GetXZPosition();
            }
            return _play.isOver;
        },
        "the end of the play");
    ASSERT_TRUE(_play.timedOut);
    EXPECT_TRUE(_play.outs.empty());
    EXPECT_NEAR(endedAt - stoodFrom, 15.0f, 0.1f);
    for (const eBaseType base : {eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase}) {
        EXPECT_GT(engine::Distance(leadPlace, _match.Model().GetBasePosition(base)), 1.0f)
            << "he stood on a bag, where the play ends by the rules";
    }
    // Both stood on second at the end: the man from first goes back to first for the next pitch.
    RunFrames(5);
    EXPECT_EQ(runners.GetRunnerAtBase(eBaseType::ke_FirstBase), trail.Get());
    EXPECT_EQ(runners.GetRunnerAtBase(eBaseType::ke_SecondBase), lead.Get());
    EXPECT_EQ(runners.GetRunnerAtBase(eBaseType::ke_ThirdBase), nullptr);
}

// The stick's lean sets the running speed twice over, so that half a lean is already a full run.
TEST_F(UserDefenceTest, HalfALeanOfTheStickIsAFullRunAndAQuarterHalfOfOne) {
    Pitch(eFielderControlType::Manual);
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunSeconds(0.3f);
    Fielder& steered = Focused();
    const float full = steered.MaxMovingSpeed();
    ASSERT_GT(full, 0.0f);
    const struct {
        float lean;
        float share;
    } cases[] = {{0.5f, 1.0f}, {0.25f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        Tilt(engine::PadAxis::LeftX, c.lean);
        RunFrames(3);
        EXPECT_NEAR(steered.FielderController()->InputSpeed(), c.share * full, 0.001f) << c.lean;
    }
    Tilt(engine::PadAxis::LeftX, 0.0f);
}

// A throw button pressed within a moment of the stick's turning towards its base makes a quick throw; pressed later,
// an ordinary one.
TEST_F(UserDefenceTest, AFlickTowardsABaseJustBeforeItsButtonMakesTheThrowAQuickOne) {
    Session::Current().MainUser()->Options()->SetFieldingControlScheme(eFielderControlScheme::Modern);
    engine::Trackable listener;
    std::vector<eThrowType> kinds;
    _match.Model().OnBallThrown.Add(&listener, [&](eThrowLocation, eThrowType type) { kinds.push_back(type); });
    std::vector<eThrowType> firstThrows;
    for (const float wait : {0.05f, 0.2f}) {
        Pitch(eFielderControlType::Manual);
        _match.Model().FielderDispatcher()->ResetControlScheme();
        _play = {};
        kinds.clear();
        Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
        RunUntil([&] { return !_play.holders.empty(); }, "the ball in the left fielder's glove");
        RunSeconds(0.3f);
        Tilt(engine::PadAxis::LeftX, 1.0f);
        RunSeconds(wait);
        Hold(Key::Digit1);
        RunFrames(2);
        Hold(Key::Digit1, false);
        Tilt(engine::PadAxis::LeftX, 0.0f);
        RunUntil([&] { return !kinds.empty(); }, "the throw");
        firstThrows.push_back(kinds.front());
        AwaitEnd();
    }
    EXPECT_EQ(firstThrows, std::vector({eThrowType::FastOutAttempt, eThrowType::OutAttempt}));
}

// Under the modern buttons each base has its own; two pressed in the same frame throw to the earlier of first,
// second, third and home.
TEST_F(UserDefenceTest, TwoModernThrowButtonsPressedTogetherThrowToTheEarlierBase) {
    Session::Current().MainUser()->Options()->SetFieldingControlScheme(eFielderControlScheme::Modern);
    Pitch(eFielderControlType::Manual);
    _match.Model().FielderDispatcher()->ResetControlScheme();
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunUntil([&] { return !_play.holders.empty(); }, "the ball in the left fielder's glove");
    RunSeconds(0.3f);
    Hold(Key::Digit2);
    Hold(Key::Digit1);
    RunFrames(2);
    Hold(Key::Digit2, false);
    Hold(Key::Digit1, false);
    RunUntil([&] { return !_play.throws.empty(); }, "the throw");
    EXPECT_EQ(_play.throws.front(), eThrowLocation::ke_FirstBase);
}

TEST_F(UserDefenceTest, AManualFielderIsSwitchedRunToTheBallAndThrowsWhereHeIsAimed) {
    Pitch(eFielderControlType::Manual);
    Launch(24.0f, 24.0f, 0.0f, eHitType::LineDrive);
    RunSeconds(0.8f);
    const Fielder* first = &Focused();
    Press(Key::E);
    EXPECT_NE(&Focused(), first);
    EXPECT_TRUE(Focused().IsHaloShown());
    EXPECT_FALSE(first->IsHaloShown());
    const engine::Vec3 start = Focused().GetPosition();
    RunSeconds(1.0f);
    RunUntil(
        [&] {
            Steer(Ball()->GetPosition() - Focused().GetPosition());
            return !_play.holders.empty();
        },
        "the catch");
    Steer(engine::kZero);
    EXPECT_GT(engine::Distance(start, Focused().GetPosition()), 5.0f);

    // Round the diamond, each throw aimed by the key that points at its base.
    const std::pair<Key, eThrowLocation> throws[] = {{Key::Up, eThrowLocation::ke_SecondBase},
                                                     {Key::Left, eThrowLocation::ke_ThirdBase},
                                                     {Key::Down, eThrowLocation::ke_HomePlate},
                                                     {Key::Right, eThrowLocation::ke_FirstBase}};
    _match.Model().SetInfiniteFieldingCheat(true);
    for (const auto& [key, base] : throws) {
        const std::size_t held = _play.holders.size();
        RunSeconds(0.6f);
        Hold(key);
        RunFrames(3);
        const Fielder& holder = *_match.Model().GetFielder(_play.holders.back());
        EXPECT_TRUE(holder.IsHaloShown() && holder.IsHaloWedgeShown()) << engine::EnumName(base);
        Press(Key::Space);
        Hold(key, false);
        RunUntil([&] { return _play.holders.size() > held; }, "the throw to arrive");
        EXPECT_EQ(_play.throws.back(), base);
    }
}

// With the switch on, nothing but "End Play" ends a play: not the runners standing on their bases with the ball held
// in the infield, however long they stand there.
TEST_F(DefenceTest, WithInfiniteFieldingAHitIsPlayedOnUntilEndPlayIsPressed) {
    _match.Model().SetInfiniteFieldingCheat(true);
    Launch(30.0f, 10.0f, 0.0f, eHitType::LineDrive);
    RunSeconds(2.0f * BallGameModel::kRunningFailsafeTimeoutSeconds);
    EXPECT_FALSE(_play.isOver);
    EXPECT_FALSE(_play.timedOut);

    _match.Model().DebugMenuEndPlay();
    AwaitEnd();
}

TEST_F(DefenceTest, WithARunnerOnFirstThePitcherBacksUpThirdOnAFlyToTheOutfield) {
    ASSERT_TRUE(Hit(38.0f, 11.0f, 0.0f, eHitType::LineDrive).outs.empty());
    Launch(36.0f, 38.0f, -15.0f, eHitType::FlyBall);
    const Fielder& pitcher = *_match.Model().GetFielder(ke_Pitcher);
    const engine::Vec2 third = _match.Model().GetBasePosition(eBaseType::ke_ThirdBase);
    const float before = engine::Distance(pitcher.GetXZPosition(), third);
    RunUntil([&] { return !_play.holders.empty() || _play.isOver; }, "the catch");
    // He leaves the mound for the spot behind third base, off the line from the ball.
    EXPECT_LT(engine::Distance(pitcher.GetXZPosition(), third), before - 5.0f);
    AwaitEnd();
}

TEST_F(DefenceTest, FieldersWhoWatchedABallGoOutPlayOnWhenItComesBackIntoPlay) {
    // A long fly to left gives the infield time to watch it go.
    Launch(44.0f, 33.0f, -10.0f, eHitType::FlyBall);
    const auto watching = [&] {
        int count = 0;
        for (const eDefensePosition position : {ke_FirstBase, ke_SecondBase, ke_Shortstop, ke_ThirdBase}) {
            count += static_cast<int>(_match.Model().GetFielder(position)->homeRunReactionPlayed);
        }
        return count;
    };
    RunUntil([&] { return watching() == 4 || _play.isDead; }, "the infield to watch the ball go");
    ASSERT_EQ(watching(), 4);
    // It comes back off the top of the wall and skips in towards second base, far from the outfielders.
    const engine::Vec3 towardsSecond = engine::Normalized(
        Flat(OnGround(_match.Model().GetBasePosition(eBaseType::ke_SecondBase)) - Ball()->GetPosition()));
    Ball()->Hit(towardsSecond * 34.0f + engine::kUp * 2.0f, engine::kZero, eHitType::LineDrive, HitQuality::Good);
    RunFrames(1);
    EXPECT_EQ(watching(), 0);
    const Play play = AwaitEnd();
    ASSERT_FALSE(play.holders.empty());
    EXPECT_TRUE(_match.Model().GetFielder(play.holders.front())->IsInfielder())
        << engine::EnumName(play.holders.front());
}

// On a ball that plainly leaves the park each fielder watches it go only once it has come within a set distance of
// being as far from home as he is (and once he has taken in the hit), and he stops where he is as he starts to watch.
TEST_F(DefenceTest, OnANoDoubterEachFielderWatchesOnlyOnceTheBallIsNearlyAsFarOutAsHeIsAndStopsThere) {
    Launch(60.0f, 30.0f, 0.0f, eHitType::FlyBall);
    RunFrames(1);
    ASSERT_TRUE(_match.Model().IsNoDoubter());
    const float near = _match.Model().FielderConstants()->HRReactionNoDoubterDistance;
    // The ball's travel in one frame, by which the test's look may lag the fielder's.
    const float step = 60.0f * SimulationManager::Instance()->DeltaTimeAverage();
    std::vector<Fielder*> fielders;
    for (int position = 0; position < 9; ++position) {
        fielders.push_back(_match.Model().GetFielder(static_cast<eDefensePosition>(position)));
    }
    const auto gapOf = [&](const Fielder& fielder) {
        return engine::Length(fielder.GetXZPosition()) - engine::Length(Ball()->GetXZPosition());
    };
    std::vector<float> lastGaps(fielders.size());
    std::vector<bool> wasReady(fielders.size(), false);
    std::vector<bool> isReady(fielders.size(), false);
    std::vector<bool> watched(fielders.size(), false);
    int laterWatchers = 0;
    for (int frame = 0; frame < 600 && !_play.isDead; ++frame) {
        for (std::size_t i = 0; i < fielders.size(); ++i) {
            lastGaps[i] = gapOf(*fielders[i]);
            // Whether he looked in the frame before this one: he does once his delay has run out.
            wasReady[i] = isReady[i];
            isReady[i] = fielders[i]->FielderReactionDelay() <= 0.0f;
        }
        RunFrames(1);
        for (std::size_t i = 0; i < fielders.size(); ++i) {
            const Fielder& fielder = *fielders[i];
            if (watched[i] || !fielder.homeRunReactionPlayed) {
                continue;
            }
            watched[i] = true;
            const auto name = engine::EnumName(fielder.DefensivePosition());
            EXPECT_LT(gapOf(fielder), near + step) << name;
            if (wasReady[i]) {
                ++laterWatchers;
                EXPECT_GE(lastGaps[i], near - step) << name << " could have watched it before";
            }
            EXPECT_EQ(fielder.ActualMoveSpeed(), 0.0f) << name;
        }
    }
    EXPECT_EQ(std::ranges::count(watched, true), 9);
    EXPECT_GT(laterWatchers, 0) << "nobody waited for the ball to come near";
}

// On a ball that leaves the park, a catch spot past the fence as seen from where the ball set off (or behind that
// start) is brought back to half a metre inside the fence where the ball crosses it; any other spot stands.
TEST_F(DefenceTest, ACatchSpotPastTheFenceOfABallLeavingTheParkIsBroughtBackInsideWhereItCrosses) {
    Launch(60.0f, 30.0f, 0.0f, eHitType::FlyBall);
    RunFrames(1);
    const Fielder& centre = *_match.Model().GetFielder(eDefensePosition::ke_CenterField);
    const VozazeziTrajectory& path = *Ball()->Trajectory();
    ASSERT_TRUE(path.TerminateOutside());
    const FenceEvent& fence = *path.FirstFenceEvent();
    const engine::Vec3 start = path.GetStartPosition();
    const engine::Vec3 crossing = fence.BallPosition;
    const engine::Vec3 inside = Flat(path.GetPosition(fence.Time) + fence.Normal * 0.5f);
    const engine::Vec3 outward = engine::Normalized(Flat(crossing - start));
    const struct {
        const char* spot;
        engine::Vec3 point;
        bool isBroughtBack;
    } cases[] = {
        {"past the fence", Flat(crossing) + outward * 4.0f + engine::Vec3(0.0f, 2.0f, 0.0f), true},
        {"behind the start", Flat(start) - outward * 3.0f, true},
        {"short of the fence", Flat(0.5f * (start + crossing)), false},
    };
    for (const auto& c : cases) {
        const engine::Vec3 result = centre.CheckOutsideTrajPosition(c.point);
        const engine::Vec3 expected = c.isBroughtBack ? inside : c.point;
        EXPECT_NEAR(engine::Distance(result, expected), 0.0f, 1e-4f) << c.spot;
    }
    AwaitEnd();

    // A ball that stays in the park leaves every spot alone.
    Launch(32.0f, -4.0f, -17.0f, eHitType::FastGroundBall);
    RunFrames(1);
    ASSERT_FALSE(Ball()->Trajectory()->TerminateOutside());
    const engine::Vec3 far(0.0f, 0.0f, 200.0f);
    EXPECT_EQ(centre.CheckOutsideTrajPosition(far), far);
    AwaitEnd();
}

TEST_F(DefenceTest, ABallHitOutOfTheParkInAPracticeEndsThePlayThoughItIsNoHomeRun) {
    // The same long fly to left, first in the match and then with a practice begun while it flies.
    const auto longFly = [&] { Launch(50.0f, 32.0f, -10.0f, eHitType::FlyBall); };
    longFly();
    ASSERT_EQ(AwaitEnd().deadBall, eDeadBallType::HomeRun);
    longFly();
    RunSeconds(0.5f);
    Tutorials().SetCurrentOnboardingType(eOnboardingType::Pitching);
    const Play play = AwaitEnd();
    EXPECT_EQ(play.deadBall, eDeadBallType::None);
    EXPECT_TRUE(play.holders.empty());
    Tutorials().SetCurrentOnboardingType(eOnboardingType::None);
}

// A new batter starts the pitcher afresh, except during a practice, which keeps its pitcher as it has set him up.
TEST_F(DefenceTest, ANewBatterStartsThePitcherAfreshExceptDuringAPractice) {
    RunUntil([&] { return Ball() && Ball()->IsPitched(); }, "a pitch");
    Fielder& pitcher = *_match.Model().GetFielder(eDefensePosition::ke_Pitcher);
    // A reset clears the bag that he is sent to.
    pitcher.AssignedBase = eBaseType::ke_FirstBase;
    Tutorials().SetCurrentOnboardingType(eOnboardingType::Pitching);
    _match.Model().OnBatterSubstitution.Raise(false);
    EXPECT_EQ(pitcher.AssignedBase, eBaseType::ke_FirstBase);
    Tutorials().SetCurrentOnboardingType(eOnboardingType::None);
    _match.Model().OnBatterSubstitution.Raise(false);
    EXPECT_EQ(pitcher.AssignedBase, eBaseType::ke_None);
}

TEST_F(DefenceTest, ALongThrowIsCaughtByTheManWhoWaitsForIt) {
    // Each time a single to centre, and the centre fielder throws home from farther out than he took it.
    for (const float metres : {60.0f, 80.0f, 100.0f}) {
        Launch(38.0f, 11.0f, 0.0f, eHitType::LineDrive);
        RunUntil([&] { return !_play.holders.empty() || _play.isOver; }, "the catch");
        ASSERT_EQ(_play.holders, std::vector({ke_CenterField}));
        Fielder& centre = *_match.Model().GetFielder(ke_CenterField);
        const engine::Vec2 spot = engine::Normalized(engine::Vec2(1.0f, 1.0f)) * metres;
        centre.SetPosition({spot.x, 0.0f, spot.y});
        centre.RequestThrow(eThrowLocation::ke_HomePlate, eThrowType::FastOutAttempt);
        RunUntil([&] { return _play.holders.size() > 1 || _play.isOver; }, "the throw home");
        EXPECT_EQ(_play.holders, std::vector({ke_CenterField, ke_Catcher})) << metres;
        EXPECT_EQ(_play.fumbles, 0) << metres << " m: the catcher let it by";
        AwaitEnd();
    }
}

TEST_F(UserDefenceTest, AWildThrowThatDiesShortIsTheManNearestItsToPickUp) {
    const Fielder& thrower = ThrowToFirstFromLeft();
    // It dies on the way and comes to rest three metres short of the first baseman, who stands on his bag.
    Fielder& first = *_match.Model().GetFielder(ke_FirstBase);
    const engine::Vec2 bag = first.GetXZPosition();
    const engine::Vec2 rest = bag + engine::Normalized(Ball()->GetXZPosition() - bag) * 3.0f;
    LayTheThrowToRest(rest);
    ASSERT_EQ(&Focused(), &thrower);

    // The switch gives the person the man beside it, who picks it up where the keys take him.
    Press(Key::E);
    ASSERT_EQ(&Focused(), &first);
    RunUntil(
        [&] {
            Steer(Ball()->GetPosition() - first.GetPosition());
            return _play.holders.size() > 1;
        },
        "the ball in the first baseman's hand");
    Steer(engine::kZero);
    EXPECT_EQ(_play.holders.back(), ke_FirstBase);
    EXPECT_FALSE(AwaitEnd().timedOut);
}

TEST_F(UserDefenceTest, AThrowThatGetsByFirstIsFetchedWhenTheManToFieldItIsNotThePersons) {
    const Fielder& thrower = ThrowToFirstFromLeft();
    // It gets by the bag and comes to rest in foul ground far beyond it. The right fielder, standing, is the man
    // to field it, as the catch lists name him after such a throw; the person still has the thrower, and the keys
    // stay untouched.
    const engine::Vec2 bag = _match.Model().GetBasePosition(eBaseType::ke_FirstBase);
    const engine::Vec2 rest = bag + engine::Vec2(40.0f, -8.0f);
    LayTheThrowToRest(rest);
    ASSERT_EQ(&Focused(), &thrower);
    Fielder& right = *_match.Model().GetFielder(ke_RightField);
    _match.Model().SetBestCatcher(&right);
    const std::size_t held = _play.holders.size();

    const Play play = AwaitEnd();
    EXPECT_FALSE(play.timedOut) << "the ball lay there until the play was ended for want of anyone";
    ASSERT_GT(play.holders.size(), held) << "nobody picked it up";
    EXPECT_EQ(play.holders[held], ke_RightField);
}

TEST_F(UserDefenceTest, AThrowThatRollsOnLongAfterTheRunnersStoppedIsFetchedInTime) {
    ThrowToFirstFromLeft();
    // It sails over first and rolls on into right field for six seconds and more, while the batter holds at first.
    // The man to field it is the person's right fielder, well off, as after a computer man's failed catch the man to
    // field it becomes the person's; the keys stay untouched.
    const engine::Vec2 bag = _match.Model().GetBasePosition(eBaseType::ke_FirstBase);
    const engine::Vec2 start = bag + engine::Vec2(2.0f, -1.0f);
    const engine::Vec2 landing(40.0f, 8.0f);
    constexpr float kUpwards = 15.0f;
    const engine::Vec2 across = (landing - start) / (2.0f * kUpwards / 9.81f);
    const engine::Vec2 beyond = landing + (landing - start) * 3.0f;
    Ball()->Throw({start.x, 1.0f, start.y}, {across.x, kUpwards, across.y}, {beyond.x, 0.0f, beyond.y},
                  SimulationManager::Instance()->CurrentPlayTime(), eThrowLocation::ke_FirstBase);
    Fielder& right = *_match.Model().GetFielder(ke_RightField);
    right.SetPosition({60.0f, 0.0f, 25.0f});
    _match.Model().SetBestCatcher(&right);
    _match.Model().FielderDispatcher()->SetFocussedFielder(&right);
    Runner& batter = *_match.Model().ActiveRunners().front();
    const auto holdAtFirst = [&batter] {
        if (batter.CurrentBase() && batter.CurrentBase()->BaseType() == eBaseType::ke_FirstBase && !batter.IsIdle()) {
            batter.ForceIdle();
        }
    };
    RunUntil(
        [&] {
            holdAtFirst();
            return _play.isOver || _match.IsOver();
        },
        "the end of the play");
    EXPECT_FALSE(_play.timedOut) << "the ball lay there until the play was ended for want of anyone";
    EXPECT_EQ(_play.holders.back(), ke_RightField);
}

}  // namespace

}  // namespace game
