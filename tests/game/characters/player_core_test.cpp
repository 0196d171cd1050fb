/*
 * Checks how a figure on the field behaves: which play position it is given, how a timed slide
 * moves it, what its animator receives and when its shape blocks flares. The position test calls
 * static functions and needs no match. The others share a fixture that plays a computer match up
 * to a pitch, then act on the shortstop or the batter and read the result back from the figure.
 */
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/off_anim_helper.h"
#include "game/ball/vozazezi.h"
#include "game/characters/parts/player_references.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/presentation.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

TEST(PlayPositions, AreTheDefencePositionsAndBasesOfTheFigureAndNothingElse) {
    struct Case {
        eDefensePosition defence;
        ePlayPosition expected;
    };
    // Both ends of the enumeration, ke_None and ke_Count, are included because they name no
    // position and must give Unknown.
    for (const Case c : {Case{eDefensePosition::ke_None, ePlayPosition::Unknown},
                         Case{eDefensePosition::ke_Pitcher, ePlayPosition::Pitcher},
                         Case{eDefensePosition::ke_Catcher, ePlayPosition::Catcher},
                         Case{eDefensePosition::ke_FirstBase, ePlayPosition::FirstBaseman},
                         Case{eDefensePosition::ke_SecondBase, ePlayPosition::SecondBaseman},
                         Case{eDefensePosition::ke_ThirdBase, ePlayPosition::ThirdBaseman},
                         Case{eDefensePosition::ke_Shortstop, ePlayPosition::Shortstop},
                         Case{eDefensePosition::ke_LeftField, ePlayPosition::LeftFielder},
                         Case{eDefensePosition::ke_CenterField, ePlayPosition::CenterFielder},
                         Case{eDefensePosition::ke_RightField, ePlayPosition::RightFielder},
                         Case{eDefensePosition::ke_Count, ePlayPosition::Unknown}}) {
        EXPECT_EQ(Player::DeterminePlayPosition(c.defence), c.expected) << engine::EnumName(c.defence);
    }

    struct BaseCase {
        eBaseType base;
        ePlayPosition expected;
    };
    // The base overload yields runners, except that home plate gives the Batter. A defender at
    // first is FirstBaseman, while a figure that belongs to the base is FirstBaseRunner.
    for (const BaseCase c : {BaseCase{eBaseType::ke_None, ePlayPosition::Unknown},
                             BaseCase{eBaseType::ke_FirstBase, ePlayPosition::FirstBaseRunner},
                             BaseCase{eBaseType::ke_SecondBase, ePlayPosition::SecondBaseRunner},
                             BaseCase{eBaseType::ke_ThirdBase, ePlayPosition::ThirdBaseRunner},
                             BaseCase{eBaseType::ke_HomePlate, ePlayPosition::Batter},
                             BaseCase{eBaseType::ke_Count, ePlayPosition::Unknown}}) {
        EXPECT_EQ(Player::DeterminePlayPosition(c.base), c.expected) << engine::EnumName(c.base);
    }
}

/// A computer match at its first pitch, where nobody in the field moves until the ball is hit.
class PlayerFigures : public ScenarioTest {
protected:
    // The match must be started before its model is configured. The batter is kept from swinging
    // and the pitch is straight, so the ball is not hit and the fielders keep their places during
    // a test.
    PlayerFigures() : _match(*this, {}) {
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        // The ball is checked for null first, as there may be none yet while the wait is running.
        // The wait gives up at a limit of 1800.
        RunUntil([&] { return Model().Vozazezi() && Model().Vozazezi()->IsPitched(); }, "a pitch", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    // Dereferences without a check, so it relies on the constructor having brought the match to
    // the point where the fielders exist.
    Fielder& Shortstop() const { return *Model().FielderCollection()->Get(eDefensePosition::ke_Shortstop); }

private:
    probe::BareMatch _match;
};

// An offset is spread over its time by the frame's own length, and a time shorter than a frame is used up at once.
TEST_F(PlayerFigures, ATimedSlideSpreadsItsOffsetOverItsTimeAndEndsWhereItWasSent) {
    Fielder& shortstop = Shortstop();
    const engine::Vec3 post = shortstop.GetPosition();
    // Durations below are multiples of the real frame length, so the expected steps hold whatever
    // frame rate the test runs at.
    const float frame = engine::Time::Delta();
    // Thirty frames for an offset of (1, -0.5) make a first step of about 0.033 in x and -0.017 in
    // z. The second part of the Vec2 moves the figure along z, and its height stays as it was.
    shortstop.TranslateOverTime(engine::Vec2(1.0f, -0.5f), 30.0f * frame);
    RunFrames(1);
    EXPECT_NEAR(shortstop.GetPosition().x - post.x, 1.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(shortstop.GetPosition().z - post.z, -0.5f / 30.0f, 1e-4f);
    EXPECT_NEAR(shortstop.GetPosition().y, post.y, 1e-5f);
    RunFrames(29);
    const engine::Vec3 sent = post + engine::Vec3(1.0f, 0.0f, -0.5f);
    EXPECT_LT(engine::Distance(shortstop.GetPosition(), sent), 1e-4f);
    RunFrames(5);
    EXPECT_LT(engine::Distance(shortstop.GetPosition(), sent), 1e-4f) << "the slide ends with its time";

    // A quarter of a frame is the overshoot case: scaling by frame over duration without a limit
    // would move him four times the offset, to -4 in x instead of -1. The exact offset brings him
    // back to his post.
    shortstop.TranslateOverTime(engine::Vec2(-1.0f, 0.5f), frame / 4.0f);
    RunFrames(1);
    EXPECT_LT(engine::Distance(shortstop.GetPosition(), post), 1e-4f) << "a slide shorter than a frame";

    shortstop.TranslateOverTime(engine::Vec2(2.0f, 0.0f), 1.0f);
    // Reset comes before any frame has run, so the slide must be dropped whole; if it lived on,
    // three frames would already carry him off his post.
    shortstop.Reset();
    RunFrames(3);
    EXPECT_LT(engine::Distance(shortstop.GetPosition(), post), 1e-4f) << "a reset slide";
}

TEST_F(PlayerFigures, ASignatureStanceIsSentAsNinetyNineAndTheOthersAsTheirOwnValue) {
    Player& batter = *Model().CurrentBatterFigure();
    // Squared and Closed arrive as 1 and 0, so they show that 99 is a special case for Signature
    // and not an offset added to every stance.
    for (const auto [stance, sent] : {std::pair{eBattingStance::Signature, 99}, std::pair{eBattingStance::Squared, 1},
                                      std::pair{eBattingStance::Closed, 0}}) {
        batter.SetBattingParams(eBattingHeight::Low, stance, 0);
        EXPECT_EQ(batter.AnimatorBridge()->GetInt(OffAnimHelper::BattingStanceHash), sent) << engine::EnumName(stance);
        EXPECT_EQ(batter.AnimatorBridge()->GetInt(OffAnimHelper::BattingHeightHash),
                  engine::ToInt(eBattingHeight::Low));
    }
    // Both hands are set in turn, so at least one of the calls changes the value, whichever side
    // the batter started on.
    batter.SetBattingHandednessAnim(false);
    EXPECT_FALSE(batter.WasBattingRight());
    batter.SetBattingHandednessAnim(true);
    EXPECT_TRUE(batter.WasBattingRight());
}

// Only the shots that look into the floodlights past a figure let his shape block their flares.
TEST_F(PlayerFigures, TheFiguresBlockTheFlaresOnlyInTheShotsThatLookIntoTheLights) {
    engine::Event<CameraMode>* shots = Presentation::ShotChanges();
    ASSERT_NE(shots, nullptr);
    // The shortstop stands for the figures here; his shape is the one read after every shot.
    const PlayerReferences& model = *Shortstop().PlayerReferences();
    ASSERT_TRUE(model.FlareBlockingCollider()) << "the figure has a shape against the flares";
    // Blocking and other shots are mixed so that the shape has to switch on and off repeatedly,
    // and the two blocking shots in a row check that it stays on.
    for (const auto [mode, blocks] :
         {std::pair{CameraMode::IntroCutScene, true}, std::pair{CameraMode::Bat, false},
          std::pair{CameraMode::NoDoubter, true}, std::pair{CameraMode::Fielding, false},
          std::pair{CameraMode::NoDoubterCutCam, true}, std::pair{CameraMode::HomeRunSequence, true},
          std::pair{CameraMode::Scoreboard, false}}) {
        // No frame runs between raising the shot and reading the shape, so the change has to
        // happen while the event is being raised.
        shots->Raise(mode);
        EXPECT_EQ(model.FlareBlockingCollider()->IsActive(), blocks) << engine::EnumName(mode);
    }
}

}  // namespace
}  // namespace game
