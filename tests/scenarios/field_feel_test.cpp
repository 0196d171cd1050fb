#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using enum eBaseType;

/// A frame's answer is what a person expects; past this many, the game feels slow.
constexpr int kLongestAnswerFrames = 30;

/// Presses with any device (`hold` presses with true and lets go with false), then counts the frames until the match
/// answers; lets go once it has.
int FramesToAnswer(probe::Harness& harness, const std::function<void(bool)>& hold,
                   const std::function<bool()>& hasAnswered) {
    hold(true);
    int frames = 0;
    while (frames < kLongestAnswerFrames && !hasAnswered()) {
        harness.RunFrame();
        ++frames;
    }
    hold(false);
    harness.RunFrames(probe::Harness::kPressFrames);
    return frames;
}

/// Puts the pitch that is on its way in play. `bearing` is in degrees from centre field towards first base.
void PutInPlay(probe::Harness& harness, float speed, float elevation, float bearing, eHitType type) {
    BallGameModel& model = *BallGameModel::Instance();
    Vozazezi& ball = *model.Vozazezi();
    harness.RunUntil([&] { return ball.IsPitched() && engine::Length(ball.GetXZPosition()) < 1.0f; }, "a pitch");
    const float up = elevation * engine::kDegToRad;
    const float round = (45.0f - bearing) * engine::kDegToRad;
    Runner& batter = *model.CurrentBatter();
    ball.SetWasHit(true);
    ball.Hit(speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)),
             engine::kZero, type, HitQuality::Good);
    batter.RunToNextBase();
}

/// A person at the keys for one club, in the field or on the bases. Each test gives an order with the keys before a
/// frame and counts the frames until the match has taken it.
class FieldFeel : public ScenarioTest, public engine::Trackable {
protected:
    explicit FieldFeel(TeamSide person, eFielderControlType control = eFielderControlType::Assisted)
        : _match(*this, {.userSide = person}) {
        Session::Current().MainUser()->Options()->SetFieldingControlType(control);
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        Model().OnBallThrown.Add(this, [this](eThrowLocation to, eThrowType) { thrownTo = to; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
        AwaitNextPlay();
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }
    Runner& RunnerOn(eBaseType base) const { return *engine::Ref(Model().RunnerCollection()->GetRunnerAtBase(base)); }

    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play");
        RunFrames(5);
    }

    /// The batter takes four balls; the pitcher, the computer's or the person's, throws them.
    void Walk() {
        Model().SetAlwaysThrowBalls(true);
        Model().CurrentAtBat()->SetBalls(AtBat::kMaxBallCount - 1);
        if (Model().GetDefenseSide() == _match.Choice().userSide) {
            RunSeconds(1.5f);
            Press(Key::Space);
        }
        AwaitNextPlay();
        Model().SetAlwaysThrowBalls(false);
    }

    /// Puts the next pitch in play. `bearing` is in degrees from centre field towards first base.
    void Hit(float speed, float elevation, float bearing, eHitType type) {
        if (Model().GetDefenseSide() == _match.Choice().userSide) {
            RunSeconds(1.5f);
            Press(Key::Space);
        }
        PutInPlay(*this, speed, elevation, bearing, type);
    }

    /// Holds the keys down, then counts the frames until the match answers; lets go once it has.
    int FramesToAnswer(std::initializer_list<Key> keys, const std::function<bool()>& hasAnswered) {
        return FramesToAnswer(
            [&](bool down) {
                for (const Key key : keys) {
                    Hold(key, down);
                }
            },
            hasAnswered);
    }

    int FramesToAnswer(const std::function<void(bool)>& hold, const std::function<bool()>& hasAnswered) {
        return game::FramesToAnswer(*this, hold, hasAnswered);
    }

    std::optional<eThrowLocation> thrownTo;

private:
    probe::BareMatch _match;
    int _playsStarted = 0;
};

class PersonFields : public FieldFeel {
protected:
    PersonFields() : FieldFeel(TeamSide::Home) {}
};

// The grounder goes to the shortstop.
constexpr float kGrounderSpeed = 30.0f;
constexpr float kGrounderElevation = -4.0f;
constexpr float kGrounderBearing = -15.0f;

class PersonFieldsByHand : public FieldFeel {
protected:
    PersonFieldsByHand() : FieldFeel(TeamSide::Home, eFielderControlType::Manual) {}

    /// The grounder to short, followed until the man chosen to field it is the person's to move.
    engine::Ref<Fielder> GroundToTheChosenFielder() {
        Hit(kGrounderSpeed, kGrounderElevation, kGrounderBearing, eHitType::FastGroundBall);
        RunUntil(
            [&] {
                const Fielder* chosen = Model().BestCatcher().Get();
                return chosen != nullptr && !chosen->IsAIControlled() && chosen->FielderReactionDelay() <= 0.0f;
            },
            "the person's control of the chosen fielder");
        return Model().BestCatcher();
    }
};

class PersonRuns : public FieldFeel {
protected:
    PersonRuns() : FieldFeel(TeamSide::Away) {}
};

TEST_F(PersonFieldsByHand, TheChosenFielderSetsOffOnTheFrameAfterTheStickIsPushed) {
    const engine::Ref<Fielder> chosen = GroundToTheChosenFielder();
    const auto isRunning = [&] { return engine::Length(chosen->ActualVelocity()) > 0.0f; };
    // The keys first, then a controller's stick.
    const std::function<void(bool)> keys = [&](bool down) { Hold(Key::Left, down); };
    const std::function<void(bool)> stick = [&](bool down) { Tilt(engine::PadAxis::LeftX, down ? 1.0f : 0.0f); };
    for (const auto& push : {keys, stick}) {
        // Left alone, he stands where he is.
        RunUntil([&] { return !isRunning(); }, "the fielder to stand");
        RunFrames(10);
        ASSERT_FALSE(isRunning());
        EXPECT_EQ(FramesToAnswer(push, isRunning), 1);
    }
}

TEST_F(PersonFieldsByHand, HalfAControllersStickRunsTheChosenFielderAtFullSpeedAndAQuarterAtHalf) {
    const engine::Ref<Fielder> chosen = GroundToTheChosenFielder();
    struct Case {
        float travel;
        float speedShare;
        bool runs;
    };
    // Below the stick's dead zone of play he is given a speed but no direction, so he stays.
    for (const Case& push :
         {Case{0.25f, 0.5f, false}, Case{0.4f, 0.8f, true}, Case{0.5f, 1.0f, true}, Case{1.0f, 1.0f, true}}) {
        Tilt(engine::PadAxis::LeftX, push.travel);
        RunFrames(2);
        EXPECT_NEAR(chosen->FielderController()->InputSpeed() / chosen->MaxMovingSpeed(), push.speedShare, 0.01f)
            << push.travel;
        EXPECT_EQ(engine::Length(chosen->ActualVelocity()) > 0.0f, push.runs) << push.travel;
    }
}

TEST_F(PersonFields, TheThrowLeavesOnTheFrameAfterThePressForTheBaseThatTheStickChose) {
    Hit(kGrounderSpeed, kGrounderElevation, kGrounderBearing, eHitType::FastGroundBall);
    RunUntil([&] { return Model().BestCatcher() && Model().BestCatcher()->HasBall(); }, "the catch");
    const engine::Ref<Fielder> holder = Model().BestCatcher();
    // Once he has the ball he waits for the person, however long.
    RunSeconds(1.0f);
    ASSERT_FALSE(holder->IsThrowing());

    // Up chooses second base; with no direction the throw would go to first.
    EXPECT_EQ(FramesToAnswer({Key::Up, Key::Space}, [&] { return holder->IsThrowing(); }), 1);
    RunUntil([&] { return thrownTo.has_value(); }, "the release");
    EXPECT_EQ(thrownTo, eThrowLocation::ke_SecondBase);
}

// With the game's screens around the match, since the buttons to touch belong to them.
class PersonFieldsByTouch : public ScenarioTest, public engine::Trackable {
protected:
    std::optional<eThrowLocation> thrownTo;
};

TEST_F(PersonFieldsByTouch, ABaseButtonThrowsThereOnTheFrameAfterItIsTouched) {
    probe::BootToMainMenu(*this);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eExhibitionModeContext);
    // The person takes the home club, so that he fields first.
    Press(Key::Q);
    RunSeconds(1.0f);
    for (const auto screen :
         {eGameFlowContext::eExhibitionChoosePitcherContext, eGameFlowContext::eExhibitionModifyLineupContext}) {
        Press(Key::Enter);
        probe::WaitForScreen(*this, screen);
    }
    Press(Key::P);
    WaitFor("context", std::to_string(engine::ToInt(eGameFlowContext::eInGameContext)));
    MoveMouse({0.5f, 0.5f});
    RunUntil([] { return engine::FindNode("PanelPitching/Buttons/Pitch") != nullptr; }, "the pitch button",
             60 * probe::kFramesPerSecond);
    // The batter never swings; the test puts the ball in play for him.
    BallGameModel& model = *BallGameModel::Instance();
    model.SetBatterNoSwing(true);
    // The person clicks until the pitcher answers, as he would while the match gets going.
    const auto isPitched = [&] { return model.Vozazezi()->IsPitched(); };
    for (int clicks = 0; clicks < 20 && !isPitched(); ++clicks) {
        probe::ClickNode(*this, "PanelPitching/Buttons/Pitch");
        for (int frame = 0; frame < 90 && !isPitched(); ++frame) {
            RunFrame();
        }
    }
    PutInPlay(*this, kGrounderSpeed, kGrounderElevation, kGrounderBearing, eHitType::FastGroundBall);
    RunUntil([&] { return model.BestCatcher() && model.BestCatcher()->HasBall(); }, "the catch");
    const engine::Ref<Fielder> holder = model.BestCatcher();
    model.OnBallThrown.Add(this, [&](eThrowLocation to, eThrowType) { thrownTo = to; });
    RunUntil([] { return engine::FindNode("PanelThrowing/Second") != nullptr; }, "the base buttons");
    RunSeconds(1.0f);
    ASSERT_FALSE(holder->IsThrowing());

    const engine::Vec2 middle =
        engine::FindNode("PanelThrowing/Second")->GetComponent<engine::Widget>()->WorldRect().Center();
    const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({middle, 0.0f});
    MoveMouse({place.x, 1.0f - place.y});
    EXPECT_EQ(
        FramesToAnswer(
            *this, [&](bool down) { Hold(engine::MouseButton::Left, down); }, [&] { return holder->IsThrowing(); }),
        1);
    RunUntil([&] { return thrownTo.has_value(); }, "the release");
    EXPECT_EQ(thrownTo, eThrowLocation::ke_SecondBase);
}

/// Follows a runner's figure as it is drawn, frame by frame: how far it is from a base, and the most it has moved away
/// from that base in one frame.
class Closing {
public:
    Closing(const Runner& runner, eBaseType base) : _runner(runner), _base(base), _start(Now()), _last(_start) {}

    /// Takes this frame's place; true when the figure is nearer the base than on the frame before.
    bool Step() {
        const float now = Now();
        farthestAway = std::max(farthestAway, now - _last);
        const bool isCloser = now < _last;
        _last = now;
        return isCloser;
    }
    float Covered() const { return _start - _last; }

    float farthestAway = 0.0f;

private:
    float Now() const {
        return engine::Distance(Ground(_runner.AnimatorBridgeTransform()->Position()),
                                BallGameModel::Instance()->GetBasePosition(_base));
    }

    const Runner& _runner;
    eBaseType _base;
    float _start;
    float _last;
};

TEST_F(PersonRuns, ARunnerGoesAndComesBackOnTheFrameAfterEachOrder) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    // On a deep fly the computer keeps him halfway until the catch.
    Hit(42.0f, 38.0f, 2.0f, eHitType::FlyBall);
    RunUntil([&] { return runner.IsHalfwayRunning(); }, "his lead off first");
    RunSeconds(0.5f);

    // Sent on, he keeps going through the frame of the order.
    Closing toSecond(runner, ke_SecondBase);
    EXPECT_EQ(FramesToAnswer({Key::Up, Key::X},
                             [&] {
                                 return toSecond.Step() && runner.RunnerController()->IsUserControlled() &&
                                        !runner.IsHalfwayRunning();
                             }),
              1);
    EXPECT_EQ(runner.TargetBaseType(), ke_SecondBase);
    RunSeconds(0.5f);

    // Sent back, he turns round at once: the figure comes nearer first base from the first frame on, and never drifts
    // on toward second while he turns.
    Closing toFirst(runner, ke_FirstBase);
    EXPECT_EQ(
        FramesToAnswer({Key::Right, Key::Z}, [&] { return toFirst.Step() && runner.TargetBaseType() == ke_FirstBase; }),
        1);
    for (int frame = 0; frame < probe::kFramesPerSecond; ++frame) {
        RunFrame();
        toFirst.Step();
    }
    EXPECT_LT(toFirst.farthestAway, 0.001f);
    EXPECT_GT(toFirst.Covered(), 3.0f);
}

// The shots from afar draw a loose ball's shadow larger, so that a person can follow the ball; in a glove it is the
// size that it was at the plate.
TEST_F(PersonRuns, ALooseBallsShadowGrowsInTheFieldingShotsAndIsItsTrueSizeInAGlove) {
    Hit(32.0f, 40.0f, 0.0f, eHitType::FlyBall);
    const engine::Node& shadow = *Ball().Shadow();
    const float trueSize = shadow.LocalScale().x;
    RunUntil([] { return CameraManager::Instance()->CameraIsFielding(); }, "a shot of the field");
    EXPECT_GT(shadow.LocalScale().x, trueSize * 1.5f);
    RunUntil([&] { return Ball().Owner(); }, "the catch");
    EXPECT_FLOAT_EQ(shadow.LocalScale().x, trueSize);
}

TEST_F(PersonRuns, AStealStartsOnTheFrameAfterThePress) {
    Walk();
    Runner& runner = RunnerOn(ke_FirstBase);
    RunUntil([&] { return RunnerDispatcher::IsPitchUnderWay(Model()); }, "the delivery");
    EXPECT_EQ(FramesToAnswer({Key::Up, Key::X}, [&] { return runner.IsStealing(); }), 1);
    EXPECT_EQ(runner.TargetBaseType(), ke_SecondBase);
}

}  // namespace
}  // namespace game
