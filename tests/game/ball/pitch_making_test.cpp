#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/pitch/vozazezi_wobble.h"
#include "game/ball/vozazezi.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/player_attributes.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/simulation/simulation_random.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "probe/harness/bare_match.h"
#include "support/game/first_pitch_test.h"
#include "support/game/scenario_test.h"
#include "utils/math/math_utils.h"

namespace game {
namespace {

constexpr float kMetresASecondPerMph = 0.44704f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kFullStamina = 80.0f;

/// A pitcher whose every rating is `rating`.
PitchingAttributes PitcherRated(float rating, bool knuckleballer) {
    return {7, false, knuckleballer, kFullStamina, rating, rating, 0.0f, rating, rating, rating, {0.2f}, {0.2f}, 0.5f};
}

/// A match whose attribute mapping the test may change; the shipped mapping is put back afterwards.
class MakingAPitch : public ScenarioTest {
protected:
    MakingAPitch() : _match(*this, {.innings = 1}), _shipped(*Mapping()) {
        // No penalty list: a pitcher is never tired here.
        Mapping()->SetStaminaThresholds(std::vector<StaminaListWrapper>(5));
    }
    ~MakingAPitch() override {
        *Mapping() = _shipped;
        *PitchCalculator::Instance()->PitchConstants() = _shippedPitches;
    }

    const BallGameModel& Model() const { return _match.Model(); }
    const std::shared_ptr<AttributeEditorContext>& Mapping() const { return _match.Model().AttributeContext(); }

    PitchData Make(PitchSpeedType type, const PitchingAttributes& pitcher, const PitchConstants& constants) const {
        return {Model(), type, true, kFullStamina, pitcher, constants};
    }

    probe::BareMatch _match;
    AttributeEditorContext _shipped;
    PitchConstants _shippedPitches = *PitchCalculator::Instance()->PitchConstants();
};

// With a fixed speed and no spread the draw leaves the speed alone: each type leaves the hand at its share of it, and
// a fixed curve is taken as it stands.
TEST_F(MakingAPitch, AFixedSpeedLeavesTheHandAtTheShareOfItsTypeAndAFixedCurveStandsAsItIs) {
    Mapping()->SetPitchSpeedOverride(true);
    Mapping()->SetPitchSpeedUseAttribute(false);
    Mapping()->SetPitchSpeedValue(30.0f);
    Mapping()->SetPitchCurveOverride(true);
    Mapping()->SetPitchCurveUseAttribute(false);
    Mapping()->SetPitchCurveValue(2.5f);
    PitchConstants constants;
    constants._standardDeviationSlow = constants._standardDeviationMedium = constants._standardDeviationFast = 0.0f;

    struct Case {
        PitchSpeedType type;
        float share;
    };
    for (const Case c :
         {Case{PitchSpeedType::Slow, 0.6f}, Case{PitchSpeedType::Medium, 0.8f}, Case{PitchSpeedType::Fast, 1.0f}}) {
        SCOPED_TRACE(engine::ToInt(c.type));
        const PitchData pitch = Make(c.type, PitcherRated(60.0f, false), constants);
        EXPECT_EQ(pitch.Type, c.type);
        EXPECT_TRUE(pitch.PitcherRightHanded);
        EXPECT_FLOAT_EQ(pitch.Speed, 30.0f * c.share);
        EXPECT_FLOAT_EQ(pitch.HUDSpeed, Mapping()->ConvertFromHudSpeedAttribute(Model(), 30.0f));
        EXPECT_EQ(pitch.LateralAcceleration, 2.5f);
        EXPECT_EQ(pitch.BaseAvgSpeed, 0.0f);
    }
}

// A mean too low for its spread is raised to two spreads and five before the draw, which takes two numbers of the
// match's own sequence.
TEST_F(MakingAPitch, AMeanTooLowForItsSpreadIsRaisedBeforeTheDraw) {
    Mapping()->SetPitchSpeedOverride(true);
    Mapping()->SetPitchSpeedUseAttribute(false);
    Mapping()->SetPitchSpeedValue(3.0f);
    const PitchConstants constants;
    const float spread = 10.0f * kMetresASecondPerMph;

    SimulationRandom ahead = SimulationManager::Instance()->RandomGenerator();
    const float first = ahead.NextGlobalFloat();
    const float second = ahead.NextGlobalFloat();
    const float expected = std::max(utils::MathUtils::BoxMuller(first, second, 2.0f * spread + 5.0f, spread), 5.0f);

    const PitchData pitch = Make(PitchSpeedType::Fast, PitcherRated(60.0f, false), constants);
    EXPECT_NEAR(pitch.Speed, expected, 1e-4f);
    const float next = SimulationManager::Instance()->RandomGenerator().NextGlobalFloat();
    EXPECT_EQ(next, ahead.NextGlobalFloat()) << "exactly two numbers drawn";
}

// Only a slow pitch can drop; a sure sinker's slow pitch always does.
TEST_F(MakingAPitch, OnlyASlowPitchDrops) {
    Mapping()->SetPitchSinkRoll(0.01f);
    const PitchConstants constants;
    const PitchingAttributes sinker = PitcherRated(90.0f, false);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(Make(PitchSpeedType::Slow, sinker, constants).DropBall);
        EXPECT_FALSE(Make(PitchSpeedType::Medium, sinker, constants).DropBall);
        EXPECT_FALSE(Make(PitchSpeedType::Fast, sinker, constants).DropBall);
    }
}

// A knuckleballer flutters his slow and medium pitches, an ordinary pitcher only his slow one, and nobody his fast
// one; the flutter's frequency is the pitch's speed over its wavelength, and nothing without a wavelength.
TEST_F(MakingAPitch, TheWobbleComesFromThePitcherAndTheTypeAndItsFrequencyFromTheSpeed) {
    PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
    tuning._slowPitchWobble = PitchWobble(0.01f, 0.0f);
    tuning._slowKnuckleballWobble = PitchWobble(0.06f, 5.0f);
    tuning._mediumKnuckleballWobble = PitchWobble(0.04f, 6.0f);
    struct Case {
        PitchSpeedType type;
        bool knuckleballer;
        float amplitude, wavelength;
    };
    const Case cases[] = {
        {PitchSpeedType::Slow, true, 0.06f, 5.0f},   {PitchSpeedType::Medium, true, 0.04f, 6.0f},
        {PitchSpeedType::Fast, true, 0.0f, 0.0f},    {PitchSpeedType::Slow, false, 0.01f, 0.0f},
        {PitchSpeedType::Medium, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::ToInt(c.type) << (c.knuckleballer ? " knuckleballer" : ""));
        const PitchData pitch = Make(c.type, PitcherRated(60.0f, c.knuckleballer), tuning);
        EXPECT_EQ(pitch.WobbleAmplitude, c.amplitude);
        EXPECT_FLOAT_EQ(pitch.WobbleFrequency, c.wavelength > 0.0f ? pitch.Speed / c.wavelength : 0.0f);
    }
}

// Curving away from the glove side loses half the curve by default; curving back to the line that the pitch started
// on takes the return factor on top.
TEST(PitchCurve, AwayFromTheGloveSideItLosesItsPenaltyAndBackToItsLineItTakesTheReturnFactor) {
    PitchConstants constants;
    constants._returnToCenterLateralAccelerationFactor = 0.5f;
    PitchData pitch;
    pitch.LateralAcceleration = 8.0f;
    struct Case {
        bool towardGloveSide, towardOriginalAxis;
        float expected;
    };
    for (const Case c :
         {Case{true, false, 8.0f}, Case{false, false, 4.0f}, Case{true, true, 4.0f}, Case{false, true, 2.0f}}) {
        EXPECT_EQ(pitch.GetLateralAcceleration(c.towardGloveSide, c.towardOriginalAxis, constants), c.expected)
            << c.towardGloveSide << c.towardOriginalAxis;
    }
}

// The smallest roster pays the classic cost of a pitch, any other the full one, and a batting practice that ignores
// stamina pays nothing.
TEST_F(MakingAPitch, APitchCostsItsClassicStaminaWithTheSmallestRosterAndNothingInAPracticeThatIgnoresIt) {
    PitchConstants constants;
    constants._staminaCostFastClassic = 2.0f;
    constants._staminaCostFastFull = 3.0f;
    constants._staminaCostSlowClassic = 4.0f;
    GlobalData& global = *GlobalData::Instance();
    const int roster = global.RosterSize();
    GameSetup& setup = GameSetup::Current();

    global.SetRosterSize(GlobalData::kClassicRosterSize);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::Fast), 2.0f);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::Slow), 4.0f);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::None), 0.0f);
    global.SetRosterSize(GlobalData::kFullRosterSize);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::Fast), 3.0f);

    setup.SetBattingPractice(true);
    setup.SetBattingPracticeForceIgnorePitchStaminaCost(true);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::Fast), 0.0f);
    setup.SetBattingPracticeForceIgnorePitchStaminaCost(false);
    EXPECT_EQ(constants.GetStaminaCost(PitchSpeedType::Fast), 3.0f);
    setup.SetBattingPractice(false);
    global.SetRosterSize(roster);
}

// A level drop pitch starts to dive so that it falls from its height to the ground over the last stretch before its
// target distance, which is read in feet.
TEST_F(MakingAPitch, ALevelDropPitchDivesSoAsToLandAtItsTargetDistance) {
    PitchConstants& tuning = *PitchCalculator::Instance()->PitchConstants();
    tuning._dropPitchTargetRangeMin = tuning._dropPitchTargetRangeMax = 55.0f;
    constexpr float kHeight = 1.5f;
    constexpr float kSpeed = 30.0f;
    EXPECT_NEAR(PitchCalculator::Instance()->CalculateDropPitchStartTime({0.0f, kHeight, 0.0f}, {kSpeed, 0.0f, 0.0f}),
                (55.0f * kMetresPerFoot - kHeight) / kSpeed, 1e-5f);
}

// The ball's picture flutters across its line, a whole swing at a quarter cycle and none at half; a second start
// keeps the place it rests at, and the stop puts it back there.
class WobblingBall : public FirstPitchTest {};

TEST_F(WobblingBall, SwingsThePictureOfTheBallAndTheStopPutsItBackWhereItRested) {
    Vozazezi& ball = Ball();
    engine::Node& picture = *ball.VisualTransform();
    const engine::Vec3 rest = picture.LocalPosition();
    VozazeziWobble& wobble = ball.WobbleEffect();
    constexpr float kAmplitude = 0.1f;

    wobble.Start({1.0f, 0.0f, 0.0f}, kAmplitude, 2.0f, 10.0f);
    wobble.Execute(10.125f);
    EXPECT_NEAR(engine::Length(picture.LocalPosition() - rest) * picture.WorldScale().x, kAmplitude, 1e-4f);
    wobble.Start({0.0f, 0.0f, 1.0f}, kAmplitude, 2.0f, 10.0f);
    wobble.Execute(10.25f);
    EXPECT_NEAR(engine::Length(picture.LocalPosition() - rest), 0.0f, 1e-4f);
    wobble.Execute(10.375f);
    EXPECT_GT(engine::Length(picture.LocalPosition() - rest), 0.0f);

    wobble.Stop();
    EXPECT_EQ(picture.LocalPosition(), rest);
    wobble.Execute(10.5f);
    EXPECT_EQ(picture.LocalPosition(), rest);
}

}  // namespace
}  // namespace game
