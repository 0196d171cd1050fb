#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/vector_ext.h"
#include "game/ball/hit/derby_swing_hit_calculator.h"
#include "game/ball/hit/hit_debug.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/bat_constants.h"
#include "game/ball/types/batting_input_context.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/player_attributes.h"
#include "game/debug/hit_debug_popup.h"
#include "game/fielding/shortcuts.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/simulation/simulation_random.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Calculator = DerbySwingHitCalculator;

/// The grading of a swing under the shipped tuning of a match.
class SwingGrading : public ScenarioTest {
protected:
    SwingGrading() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return Model().Vozazezi() != nullptr; }, "the match", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    static const HitConstants& Hits() { return *HitQualityCalculator::Instance()->HitConstants(); }

    /// Hit tuning of the test's own: every kind of hit launches from one range, at 80 mph and 10 degrees up with
    /// backspin, the quality of contact changes no chance, and the spin of a line drive is taken whole. `more` adds
    /// fields of its own.
    static std::shared_ptr<HitConstants> OwnHits(const std::string& more = "", bool useBatterPower = false) {
        std::string types;
        for (int place = 0; place < 5; ++place) {
            types += fmt::format(R"({}{{"_hitRanges": [{{"_speedLowerBound": 80, "_speedUpperBound": 80,
                "_verticalAngleLowerBound": 10, "_verticalAngleUpperBound": 10, "_backspin": true,
                "_useBatterPower": {}, "_probability": 1}}], "_totalWeight": 1}})",
                                 place == 0 ? "" : ",", useBatterPower);
        }
        auto hits = std::make_shared<HitConstants>();
        engine::ReadContext context("swing tuning");
        hits->Read(engine::Json::Parse(fmt::format(
                       R"({{"type": "HitConstants", "_hitTypeConstants": [{}],
                            "BattingLineDriveMagnus": {{"HorizontalMultiplier": 1, "VerticalMultiplier": 1}}{}}})",
                       types, more.empty() ? "" : ", " + more)),
                   context);
        return hits;
    }

    /// A swing of the batter at the plate, with nothing forced.
    SwingConditions Swing() const {
        return {.playerData = *Model().GetCurrentBatter(), .pitchVelocity = {-25.0f, -1.0f, -25.0f}};
    }

    PossibleHitInfo ContactAlongX(float fromHandle) const {
        const engine::Vec2 contact(fromHandle, 0.0f);
        return {contact, {0.0f, 0.0f}, {1.0f, 0.0f}, contact, true};
    }

    /// The two grades of a contact, location first.
    std::pair<HitComponentQuality, HitComponentQuality> Grades(const SwingConditions& swing, const HitConstants& hits,
                                                               engine::Vec2 contact, BatSegment bat) const {
        HitComponentQuality location{};
        HitComponentQuality timing{};
        Calculator::GetHitQuality(Model(), swing, hits, contact, bat, location, timing);
        return {location, timing};
    }

    DerbyHitInfoData Hit(const SwingConditions& swing, const PossibleHitInfo& contact, const HitConstants& hits) const {
        return Calculator::PerformHit(Model(), contact, swing, Model().Vozazezi()->GetNode(), PerformHitConstants(hits),
                                      hits);
    }

private:
    probe::BareMatch _match;
};

// A ball hit to his own side of the field takes the batter's pull power, one up the middle his centre power and one
// to the far side his opposite-field power; the boundary on the far side still counts as pulled.
TEST_F(SwingGrading, TheDirectionOfAHitChoosesThePowerThatCounts) {
    const float threshold = Model().SwingContext()->CenterHitAngleThreshold();
    ASSERT_GT(threshold, 0.0f);
    struct Case {
        float horizontal;
        bool battingRightHanded;
        eAttributes power;
    };
    const Case cases[] = {
        {threshold + 1.0f, true, eAttributes::Pwr_Pull},     {threshold, true, eAttributes::Pwr_Pull},
        {threshold * 0.5f, true, eAttributes::Pwr_Center},   {0.0f, true, eAttributes::Pwr_Center},
        {-threshold * 0.5f, true, eAttributes::Pwr_Center},  {-threshold, true, eAttributes::Pwr_Pull},
        {-threshold - 1.0f, true, eAttributes::Pwr_Opp},     {threshold + 1.0f, false, eAttributes::Pwr_Opp},
        {threshold, false, eAttributes::Pwr_Pull},           {-threshold - 1.0f, false, eAttributes::Pwr_Pull},
        {-threshold * 0.5f, false, eAttributes::Pwr_Center},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Calculator::GetPowerAttribute(Model(), test.horizontal, test.battingRightHanded), test.power)
            << test.horizontal << (test.battingRightHanded ? " right" : " left");
    }
}

// The boost of good contact fades out towards the fastest launch, okay contact has its own, bad contact none; the
// difficulty's factor comes last and the fastest launch caps it all.
TEST_F(SwingGrading, TheBoostOfGoodContactFadesOutAtTheFastestLaunch) {
    PerformHitConstants constants(Hits());
    constants.goodHitBoostModifier = 1.5f;
    constants.okayHitBoostModifier = 1.2f;
    constants.maxHitSpeedMPH = 100.0f;
    constants.aiDifficulty = eAiDifficulty::Medium;
    const float difficulty = Model().GeteGlobalAiSpeedOffBatFactor(eAiDifficulty::Medium);
    struct Case {
        float speed;
        HitQuality quality;
        float boosted;
    };
    const Case cases[] = {
        {100.0f, HitQuality::Good, 100.0f}, {50.0f, HitQuality::Good, 62.5f}, {0.0f, HitQuality::Good, 0.0f},
        {120.0f, HitQuality::Good, 120.0f}, {50.0f, HitQuality::Okay, 60.0f}, {50.0f, HitQuality::Bad, 50.0f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(Calculator::FinishHitSpeed(Model(), test.speed, test.quality, constants),
                    std::clamp(test.boosted * difficulty, 0.0f, 100.0f), 1e-3f)
            << test.speed << " mph, " << engine::EnumName(test.quality);
    }
}

// A bat that has not yet come round square to the pitching line says nothing. Beside the bat the ball was inside or
// outside, by the batter's side of the plate; ahead or behind it the swing was early or late.
TEST_F(SwingGrading, AMissIsEarlyOrLateAlongThePitchingLineAndInsideOrOutsideAcrossIt) {
    const engine::Vec2 right = Ground(Calculator::BatterBoxRight);
    const engine::Vec2 forward = Ground(Calculator::BatterBoxForward);
    const BatSegment squared{{-0.2f, 0.2f}, {0.5f, 0.9f}};
    const BatSegment behind{squared.end, squared.begin};
    const engine::Vec2 middle = (squared.begin + squared.end) / 2.0f;
    // A right-handed batter stands on the third-base side of the plate, a left-handed one on the first-base side.
    const engine::Vec3 rightHander(-0.64f, 0.0f, 0.64f);
    const engine::Vec3 leftHander(0.64f, 0.0f, -0.64f);
    struct Case {
        const char* what;
        BatSegment bat;
        engine::Vec2 ball;
        engine::Vec3 batter;
        std::optional<bool> early;
        std::optional<bool> inside;
    };
    const Case cases[] = {
        {"not yet square", behind, middle + forward * 3.0f, rightHander, std::nullopt, std::nullopt},
        {"ball on the batter's side", squared, middle - right * 0.8f, rightHander, std::nullopt, true},
        {"ball on the far side", squared, middle + right * 0.8f, rightHander, std::nullopt, false},
        {"left-hander, ball on his side", squared, middle + right * 0.8f, leftHander, std::nullopt, true},
        {"left-hander, ball on the far side", squared, middle - right * 0.8f, leftHander, std::nullopt, false},
        {"ball still coming", squared, middle + forward * 3.0f, rightHander, true, std::nullopt},
        {"ball gone by", squared, middle - forward * 3.0f, rightHander, false, std::nullopt},
    };
    for (const Case& test : cases) {
        const SwingErrorMarginInfo error = Calculator::GetSwingErrorMargin(test.bat, test.ball, test.batter, Hits());
        EXPECT_EQ(error.swingWasEarly, test.early) << test.what;
        EXPECT_EQ(error.swingWasInside, test.inside) << test.what;
    }
}

// The stick bends the rolled kind of hit: held back it walks up from the roll towards the pop-up, pushed forward down
// towards the slow grounder, and it lands on a kind of the walk by the weights that the contact's row of the input
// table gives them. A stick in its dead zone keeps the roll and draws nothing; so does a walk without weight on it.
TEST_F(SwingGrading, TheStickBendsTheRolledKindOfHitAlongItsWalk) {
    const float deadZone = Model().BatConstants()->ValidAnalogInputThreshold();
    using Weights = std::vector<std::pair<eHitType, float>>;
    struct Case {
        const char* what;
        eHitType rolled;
        float stick;
        Weights weights;
        eHitType expected;
    };
    const Case cases[] = {
        {"stick in its dead zone", eHitType::LineDrive, -deadZone, {{eHitType::PopUp, 1.0f}}, eHitType::LineDrive},
        {"held back", eHitType::LineDrive, -1.0f, {{eHitType::PopUp, 1.0f}}, eHitType::PopUp},
        {"held back, weight below the roll",
         eHitType::LineDrive,
         -1.0f,
         {{eHitType::SlowGroundBall, 1.0f}},
         eHitType::LineDrive},
        {"pushed forward", eHitType::LineDrive, 1.0f, {{eHitType::SlowGroundBall, 1.0f}}, eHitType::SlowGroundBall},
        {"pushed forward, weight above the roll",
         eHitType::LineDrive,
         1.0f,
         {{eHitType::PopUp, 1.0f}},
         eHitType::LineDrive},
        {"weights that cancel out",
         eHitType::LineDrive,
         -1.0f,
         {{eHitType::FlyBall, 1.0f}, {eHitType::PopUp, -2.0f}},
         eHitType::LineDrive},
        {"a bunt held back", eHitType::Bunt, -1.0f, {{eHitType::PopUp, 1.0f}}, eHitType::Bunt},
        {"a bunt pushed forward", eHitType::Bunt, 1.0f, {{eHitType::FastGroundBall, 1.0f}}, eHitType::FastGroundBall},
        {"no kind pushed forward", eHitType::None, 1.0f, {{eHitType::SlowGroundBall, 1.0f}}, eHitType::None},
        {"no kind held back", eHitType::None, -1.0f, {{eHitType::FlyBall, 1.0f}}, eHitType::FlyBall},
    };
    const std::shared_ptr<HitConstants> hits = OwnHits();
    for (const Case& test : cases) {
        // A roll that always ends on the case's kind, or on none.
        hits->BattingHitProbabilities.fill(-1.0f);
        if (test.rolled != eHitType::None) {
            hits->BattingHitProbabilities[engine::ToInt(test.rolled)] = 6.0f;
        }
        // The other grades' rows favour a kind that no case expects.
        std::vector<BattingInputProbability> rows(3);
        for (const HitQuality quality : {HitQuality::Bad, HitQuality::Okay, HitQuality::Good}) {
            std::vector<HitTypeBonusProbabilityPair> pairs;
            for (const auto& [type, weight] :
                 quality == HitQuality::Okay ? test.weights : Weights{{eHitType::FastGroundBall, 1.0f}}) {
                pairs.emplace_back().SetHitType(type);
                pairs.back().SetHitTypeProbability(weight);
            }
            rows[engine::ToInt(quality)].SetHitQuality(quality);
            rows[engine::ToInt(quality)].SetHitTypeBonusProbabilityPairs(std::move(pairs));
        }
        Model().BattingInputContexts()->SetBattingInputProbabilities(std::move(rows));

        const std::uint64_t before = engine::PlayRandom().State();
        EXPECT_EQ(Calculator::GetHitType(Model(), *hits, HitQuality::Okay, {0.0f, test.stick}), test.expected)
            << test.what;
        EXPECT_EQ(engine::PlayRandom().State() != before, std::abs(test.stick) > deadZone) << test.what;
    }
}

// The sweet spot lies along the bat from the tip, at its tuned share of the bat shifted a fifth towards the tip, and a
// contact is on it within half its tolerance of bat lengths; a tolerance of one or more gives half a bat either way.
// Off it, the handle's side of the sweet spot is far and the tip's near, and so is the line square to the bat through
// it.
TEST_F(SwingGrading, TheSweetSpotLiesTowardsTheTipAndItsSidesAreNearAndFar) {
    using enum HitComponentQuality;
    struct Case {
        const char* what;
        float middle;
        float tolerance;
        engine::Vec2 contact;
        HitComponentQuality expected;
    };
    // The bat runs from its handle at the origin to its tip one metre along x. A tuned middle of five eighths puts
    // the sweet spot half way along it.
    const Case cases[] = {
        {"on the sweet spot", 0.625f, 0.0f, {0.5f, 0.0f}, Middle},
        {"off it towards the tip", 0.625f, 0.0f, {0.6f, 0.0f}, Near},
        {"off it towards the handle", 0.625f, 0.0f, {0.4f, 0.0f}, Far},
        {"square to the bat", 0.625f, 0.0f, {0.5f, 0.2f}, Far},
        {"the tip with any tolerance", 0.625f, 100.0f, {1.0f, 0.0f}, Middle},
        {"the handle with any tolerance", 0.625f, 100.0f, {0.0f, 0.0f}, Middle},
        {"past the tip", 0.625f, 100.0f, {1.01f, 0.0f}, Near},
        {"past the handle", 0.625f, 100.0f, {-0.01f, 0.0f}, Far},
        {"half a bat from the shifted middle", 0.5f, 100.0f, {0.11f, 0.0f}, Middle},
        {"beyond half a bat from it", 0.5f, 100.0f, {0.09f, 0.0f}, Far},
        {"the handle, with a sweet spot past it", 2.0f, 0.0f, {0.0f, 0.0f}, Far},
        {"beyond a sweet spot past the handle", 2.0f, 0.0f, {-1.0f, 0.0f}, Near},
    };
    const BatSegment bat{{0.0f, 0.0f}, {1.0f, 0.0f}};
    for (const Case& test : cases) {
        const std::shared_ptr<HitConstants> hits = OwnHits(fmt::format(
            R"("_swingConstants": {{"_distanceQualityMiddlePositionRatio": {}, "_distanceQualityToleranceRatio": {}}})",
            test.middle, test.tolerance));
        EXPECT_EQ(Grades(Swing(), *hits, test.contact, bat).first, test.expected) << test.what;
    }
}

// Between the middle of the bat and each bound of the timing window the ideal bat angle turns evenly, up to the
// bound's deviation: forwards for a contact towards the tip, backwards towards the handle.
TEST_F(SwingGrading, TheIdealBatAngleTurnsWithThePlaceOfContact) {
    const BatConstants& batConstants = *Model().BatConstants();
    const float length = batConstants.BatLength();
    const float middleFromBatter = batConstants.BatHandleLength() + length * 0.5f;
    // Each bound lies a quarter of the bat beyond the middle.
    const std::shared_ptr<HitConstants> hits = OwnHits(fmt::format(
        R"("_swingConstants": {{"_innerBoundsDistanceFromBatter": {}, "_innerBoundsDeviationFromMiddle": 10,
                                "_outerBoundsDistanceFromBatter": {}, "_outerBoundsDeviationFromMiddle": 20}})",
        middleFromBatter - length * 0.25f, middleFromBatter + length * 0.25f));
    struct Case {
        float fromTip;  // bat lengths
        float degrees;
    };
    const Case cases[] = {{0.0f, 10.0f},    {0.125f, 10.0f},  {0.375f, 5.0f}, {0.5f, 0.0f},
                          {0.625f, -10.0f}, {0.875f, -20.0f}, {1.0f, -20.0f}};
    const engine::Vec2 tip(0.3f, 0.4f);
    for (const Case& test : cases) {
        const engine::Vec2 contact = tip + engine::Vec2(0.0f, length * test.fromTip);
        EXPECT_NEAR(Calculator::ComputeTimingWindowDeviation(Model(), contact, tip, *hits), test.degrees, 1e-3f)
            << test.fromTip;
    }
}

// A bat square to the pitch on the batter's side meets a ball off the middle of the bat on time; one already turned
// into the field is early and one still behind late. Off the middle the square angle moves, by the batter's side of
// the plate. A tired pitcher widens the window, where the pitcher counts.
TEST_F(SwingGrading, TheBatsAngleAtContactGradesTheTiming) {
    using enum HitComponentQuality;
    constexpr float kOff = 80.0f;  // degrees, wider than any window of the tuning
    // A contact at the tip turns the square angle by all of the inner bound's deviation, one in the middle not at all.
    const BatConstants& batConstants = *Model().BatConstants();
    const float middleFromBatter = batConstants.BatHandleLength() + batConstants.BatLength() * 0.5f;
    const std::shared_ptr<HitConstants> hits = OwnHits(fmt::format(
        R"("_swingConstants": {{"_innerBoundsDistanceFromBatter": {}, "_innerBoundsDeviationFromMiddle": 80,
                                "_outerBoundsDistanceFromBatter": 100, "_outerBoundsDeviationFromMiddle": 80}})",
        middleFromBatter - 0.01f));
    struct Case {
        const char* what;
        bool rightHanded;
        float turned;     // degrees from square, counter-clockwise
        float contactAt;  // share of the bat from the handle
        float staminaBonus;
        bool pitcherCounts;
        HitComponentQuality expected;
    };
    const Case cases[] = {
        {"square", true, 0.0f, 0.5f, 1.0f, false, Middle},
        {"turned into the field", true, kOff, 0.5f, 1.0f, false, Near},
        {"still behind", true, -kOff, 0.5f, 1.0f, false, Far},
        {"left-handed, square", false, 0.0f, 0.5f, 1.0f, false, Middle},
        {"left-handed, turned into the field", false, -kOff, 0.5f, 1.0f, false, Near},
        {"left-handed, still behind", false, kOff, 0.5f, 1.0f, false, Far},
        {"square, met at the tip", true, 0.0f, 1.0f, 1.0f, false, Far},
        {"turned further, met at the tip", true, kOff, 1.0f, 1.0f, false, Middle},
        {"left-handed, turned further, met at the tip", false, -kOff, 1.0f, 1.0f, false, Middle},
        {"a tired pitcher", true, kOff, 0.5f, 100.0f, true, Middle},
        {"a tired pitcher in the derby", true, kOff, 0.5f, 100.0f, false, Near},
    };
    for (const Case& test : cases) {
        const engine::Vec2 square = Ground(Calculator::BatterBoxRight) * (test.rightHanded ? 1.0f : -1.0f);
        const BatSegment bat{{0.0f, 0.0f}, framework::Vector2Ext::Rotate(square, test.turned)};
        SwingConditions swing = Swing();
        swing.battingRightHanded = test.rightHanded;
        swing.pitcherLowStaminaBonus = test.staminaBonus;
        swing.handednessAndStaminaMatter = test.pitcherCounts;
        EXPECT_EQ(Grades(swing, *hits, bat.end * test.contactAt, bat).second, test.expected) << test.what;
    }
}

// A middling contact rating leaves the sweet spot as tuned; towards the best rating it grows by the bonus, towards the
// worst it shrinks by the penalty, both in per cent at the ends of the range.
TEST_F(SwingGrading, TheContactRatingGrowsOrShrinksTheSweetSpot) {
    const engine::Reflected mapping = engine::Reflected::Of(*Model().AttributeContext());
    mapping.FindField("_battingContactLowestGameValue").Set(40.0f);
    mapping.FindField("_battingContactHighestGameValue").Set(72.0f);
    mapping.FindField("_battingContactBonusModification").Set(25.0f);
    mapping.FindField("_battingContactPenaltyModification").Set(30.0f);
    struct Case {
        float contact;
        float factor;
    };
    const Case cases[] = {{56.0f, 1.0f}, {72.0f, 1.25f}, {64.0f, 1.125f}, {40.0f, 0.7f}, {48.0f, 0.85f}};
    for (const Case& test : cases) {
        EXPECT_NEAR(Calculator::ConvertContactQualityToDistMod(Model(), test.contact), test.factor, 1e-5f)
            << test.contact;
    }
}

// The ball leaves as the pitch mirrored in the bat's line. Outside a band of the correction angle either side of
// square, the launch is turned by that angle, the same way round for both sides of the plate.
TEST_F(SwingGrading, TheLaunchMirrorsThePitchInTheBatAndTheCorrectionTurnsItOutsideTheBand) {
    constexpr float kCentreDegrees = 45.0f;
    const std::shared_ptr<HitConstants> hits = OwnHits(R"("_derbyBattingHitReflectionVsPerpendicularSlider": 0)");
    struct Case {
        const char* what;
        bool rightHanded;
        float turned;  // degrees of the bat from square, counter-clockwise
        float correction;
        float launch;  // degrees from first base towards third
    };
    const Case cases[] = {
        {"square", true, 0.0f, 10.0f, kCentreDegrees},
        {"turned early, no correction", true, 20.0f, 0.0f, 85.0f},
        {"turned early", true, 20.0f, 10.0f, 75.0f},
        {"turned late", true, -20.0f, 10.0f, 15.0f},
        {"inside the band", true, 4.0f, 10.0f, 53.0f},
        {"left-handed, square", false, 0.0f, 10.0f, kCentreDegrees},
        {"left-handed, turned early", false, -20.0f, 10.0f, -5.0f},
        {"left-handed, turned late", false, 20.0f, 10.0f, 95.0f},
    };
    for (const Case& test : cases) {
        Model().SwingContext()->SetLaunchCorrectionAngle(test.correction);
        const engine::Vec2 square = Ground(Calculator::BatterBoxRight) * (test.rightHanded ? 1.0f : -1.0f);
        const engine::Vec2 tip = framework::Vector2Ext::Rotate(square, test.turned);
        SwingConditions swing = Swing();
        swing.battingRightHanded = test.rightHanded;
        swing.rightHanded = test.rightHanded;
        const DerbyHitInfoData hit = Hit(swing, {tip * 0.5f, {0.0f, 0.0f}, tip, tip * 0.5f, true}, *hits);

        const engine::Vec2 launch = engine::Normalized(Ground(hit.hitVelocity));
        const engine::Vec2 expected = framework::Vector2Ext::Rotate({1.0f, 0.0f}, test.launch);
        EXPECT_NEAR(launch.x, expected.x, 1e-4f) << test.what;
        EXPECT_NEAR(launch.y, expected.y, 1e-4f) << test.what;
        // Positive towards third base.
        EXPECT_EQ(hit.horizontalLaunchAngle > 1e-3f, test.launch > kCentreDegrees) << test.what;
    }
}

// The slider turns the launch towards the bat's normal on the field's side and keeps its climb and its speed.
TEST_F(SwingGrading, TheSliderTurnsTheLaunchTowardsTheBatsNormal) {
    for (const bool rightHanded : {true, false}) {
        const engine::Vec2 square = Ground(Calculator::BatterBoxRight) * (rightHanded ? 1.0f : -1.0f);
        const engine::Vec2 tip = framework::Vector2Ext::Rotate(square, rightHanded ? 20.0f : -20.0f);
        SwingConditions swing = Swing();
        swing.battingRightHanded = rightHanded;
        swing.rightHanded = rightHanded;
        const PossibleHitInfo contact{tip * 0.5f, {0.0f, 0.0f}, tip, tip * 0.5f, true};
        const DerbyHitInfoData mirrored =
            Hit(swing, contact, *OwnHits(R"("_derbyBattingHitReflectionVsPerpendicularSlider": 0)"));
        const DerbyHitInfoData blended =
            Hit(swing, contact, *OwnHits(R"("_derbyBattingHitReflectionVsPerpendicularSlider": 1)"));

        const engine::Vec2 normal = framework::Vector2Ext::Rotate(tip, rightHanded ? 90.0f : -90.0f);
        const engine::Vec2 launch = engine::Normalized(Ground(blended.hitVelocity));
        EXPECT_NEAR(launch.x, normal.x, 1e-4f) << rightHanded;
        EXPECT_NEAR(launch.y, normal.y, 1e-4f) << rightHanded;
        EXPECT_NEAR(engine::Length(blended.hitVelocity), engine::Length(mirrored.hitVelocity), 1e-3f);
        EXPECT_NEAR(blended.hitVelocity.y, mirrored.hitVelocity.y, 1e-3f);
    }
}

// The record holds the contact's share of a bat length from home plate, counted from the other end for a left-handed
// batter. Forced values replace the quality, the kind and the velocity but not the grades, and the spin is that of the
// forced velocity. The match ball tells how the contact went, except in the derby.
TEST_F(SwingGrading, AHitRecordsWhereTheBatMetTheBallAndWhatWasForced) {
    const std::shared_ptr<HitConstants> hits = OwnHits(R"("_swingConstants": {"_distanceQualityToleranceRatio": 0})");
    for (const bool rightHanded : {true, false}) {
        SwingConditions swing = Swing();
        swing.rightHanded = rightHanded;
        EXPECT_NEAR(Hit(swing, ContactAlongX(0.3f), *hits).contactPoint, rightHanded ? 0.3f : 0.7f, 1e-5f);
    }

    // At the tip of a bat that lags far behind square: neither on the sweet spot nor on time.
    const engine::Vec2 tip = framework::Vector2Ext::Rotate(Ground(Calculator::BatterBoxRight), -80.0f);
    const PossibleHitInfo atTheTip{tip, {0.0f, 0.0f}, tip, tip, true};
    SwingConditions forced = Swing();
    forced.ballLateralSpeed = 5.0f;
    forced.forcedHitQuality = HitQuality::Good;
    forced.forcedHitType = eHitType::LineDrive;
    forced.forcedHitVelocity = engine::Vec3(10.0f, 12.0f, 30.0f);
    const DerbyHitInfoData hit = Hit(forced, atTheTip, *hits);
    EXPECT_EQ(hit.hitQuality, HitQuality::Good);
    EXPECT_EQ(hit.distanceQuality, HitComponentQuality::Near);
    EXPECT_EQ(hit.timingQuality, HitComponentQuality::Far);
    EXPECT_EQ(hit.hitType, eHitType::LineDrive);
    EXPECT_EQ(hit.hitVelocity, *forced.forcedHitVelocity);
    ASSERT_GT(engine::Length(Ground(hit.offsetVelocity)), 1e-3f);
    EXPECT_NEAR(engine::Dot(Ground(hit.offsetVelocity), Ground(hit.hitVelocity)), 0.0f, 1e-4f);

    Vozazezi& ball = *Model().Vozazezi();
    EXPECT_NEAR(ball.hitExitVelocity, engine::Length(hit.hitVelocity) / 0.44704f, 1e-3f);
    EXPECT_EQ(ball.contactLocation, HitComponentQuality::Near);
    EXPECT_EQ(ball.contactTiming, HitComponentQuality::Far);

    const eGameMode mode = GameSetup::Current().GameMode();
    GameSetup::Current().SetGameMode(eGameMode::Derby);
    ball.hitExitVelocity = -1.0f;
    ball.hitVerticalLaunchAngle = -1.0f;
    Hit(Swing(), ContactAlongX(0.5f), *hits);
    GameSetup::Current().SetGameMode(mode);
    EXPECT_EQ(ball.hitExitVelocity, -1.0f);
    EXPECT_EQ(ball.hitVerticalLaunchAngle, -1.0f);
}

// Only good contact off a range that uses the batter's power draws on his power; okay and bad contact never do.
TEST_F(SwingGrading, OnlyGoodContactDrawsOnTheBattersPower) {
    struct Case {
        HitQuality quality;
        bool useBatterPower;
        bool draws;
    };
    const Case cases[] = {
        {HitQuality::Good, true, true},
        {HitQuality::Good, false, false},
        {HitQuality::Okay, true, false},
        {HitQuality::Bad, true, false},
    };
    for (const Case& test : cases) {
        SwingConditions swing = Swing();
        swing.forcedHitQuality = test.quality;
        const std::uint64_t before = engine::PlayRandom().State();
        Hit(swing, ContactAlongX(0.5f), *OwnHits("", test.useBatterPower));
        EXPECT_EQ(engine::PlayRandom().State() != before, test.draws)
            << engine::EnumName(test.quality) << (test.useBatterPower ? " with power" : "");
    }
}

// The analysis of a batted ball makes the two draws that the hit itself made, with nobody watching: every later choice
// of the match counts on them.
TEST_F(SwingGrading, TheAnalysisOfAHitDrawsTwiceFromThePlayWithNoWindowKeepingIt) {
    ASSERT_FALSE(HitDebugPopup::IsRecording());
    for (const bool useBatterPower : {false, true}) {
        const std::shared_ptr<HitConstants> hits = OwnHits("", useBatterPower);
        SwingConditions swing = Swing();
        swing.forcedHitQuality = HitQuality::Good;
        const PossibleHitInfo contact = ContactAlongX(0.5f);
        const DerbyHitInfoData hit = Hit(swing, contact, *hits);
        SimulationRandom& random = SimulationManager::Instance()->RandomGenerator();
        SimulationRandom replay = random;
        HitDebug::DebugHit(Model(), *hits, hit, swing, contact, PerformHitConstants(*hits));
        replay.NextGlobalFloat();
        replay.NextGlobalFloat();
        const std::vector<float> next{random.NextGlobalFloat(), random.NextGlobalFloat(), random.NextGlobalFloat()};
        EXPECT_EQ(next, (std::vector{replay.NextGlobalFloat(), replay.NextGlobalFloat(), replay.NextGlobalFloat()}))
            << (useBatterPower ? "with power" : "without power");
    }
}

// A quality that is none of the three grades can only be forced. The stick bends nothing for it, it makes a plain
// strike record, and the ball's read-out and the spin still take the launch that was drawn.
TEST_F(SwingGrading, AForcedQualityOutsideTheGradesMakesAStrikeAndKeepsTheDrawnLaunch) {
    const std::shared_ptr<HitConstants> hits = OwnHits();
    SwingConditions swing = Swing();
    swing.batterMoveDirection = {0.0f, -1.0f};
    swing.forcedHitQuality = HitQuality::Count;
    swing.forcedHitType = eHitType::LineDrive;

    const DerbyHitInfoData hit = Hit(swing, ContactAlongX(0.5f), *hits);
    EXPECT_EQ(hit.hitResult, HitResult::Strike);
    EXPECT_EQ(hit.hitQuality, HitQuality::Count);
    EXPECT_EQ(hit.hitType, eHitType::LineDrive);
    EXPECT_EQ(hit.hitVelocity, engine::Vec3(0.0f));
    EXPECT_NEAR(Model().Vozazezi()->hitVerticalLaunchAngle, 10.0f, 1e-3f);
    // The range's backspin lifts the ball.
    EXPECT_GT(hit.offsetVelocity.y, 0.0f);
}

}  // namespace
}  // namespace game
