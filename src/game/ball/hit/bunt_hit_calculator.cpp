/*
 * Turns a bunt contact into a launch velocity. The place of contact along the bat gives a quality,
 * and that quality selects the spread of three bell-curve draws: speed, climb and sideways turn.
 * Each draw takes two numbers from the shared match generator, so the order and number of draws
 * are part of the behaviour and must stay the same wherever a match has to replay identically.
 */
#include "game/ball/hit/bunt_hit_calculator.h"

#include <cmath>

#include "engine/behaviour/navigation.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "framework/core/vector_ext.h"
#include "game/ball/hit/batting_simulation.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/swing_constants.h"
#include "game/match/simulation/simulation_random.h"
#include "game/match/types/match_enums.h"
#include "utils/math/math_utils.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;
using utils::ConversionUtils::kMilesPerHourToMetersPerSecond;

namespace {

float SpreadOf(const BuntHitProperty& property, HitQuality quality) {
    return property.ContactQualityFactors().at(engine::ToInt(quality));
}

float WithinTwoDeviations(float value, float mean, float spread) {
    // A mean of 60 with a spread of 5 keeps the value within 50 to 70, cutting off the long tails
    // of the bell curve.
    return engine::Clamp(value, mean - 2.0f * spread, mean + 2.0f * spread);
}

}  // namespace

BuntHitCalculator::BuntHitCalculator(const BuntConstants& constants, engine::Vec3 forward, SimulationRandom& random)
    : _constants(constants), _forward(forward), _random(random) {}

BuntHitCalculator::BatPart BuntHitCalculator::GetHitBatPart(engine::Vec2 contactPoint, BatSegment bat) const {
    // The ratio is 0 at the start of the bat and 1 at its end. The thresholds are tested from the
    // tip inwards, so they must rise from handle to tip or a part becomes unreachable.
    const float ratio = engine::Distance(contactPoint, bat.begin) / engine::Length(bat.Vector());
    if (ratio >= _constants._tipBeginRatio) {
        return BatPart::Tip;
    }
    if (ratio >= _constants._barrelOuterEdgeBeginRatio) {
        return BatPart::BarrelOuterEdge;
    }
    if (ratio >= _constants._barrelBeginRatio) {
        return BatPart::Barrel;
    }
    return ratio >= _constants._barrelInnerEdgeBeginRatio ? BatPart::BarrelInnerEdge : BatPart::Handle;
}

HitQuality BuntHitCalculator::GetHitQuality(engine::Vec2 contactPoint, BatSegment bat) const {
    switch (GetHitBatPart(contactPoint, bat)) {
        case BatPart::Barrel:
            return HitQuality::Good;
        case BatPart::BarrelInnerEdge:
        case BatPart::BarrelOuterEdge:
            return HitQuality::Okay;
        default:
            return HitQuality::Bad;
    }
}

float BuntHitCalculator::Draw(float mean, float spread) const {
    // The two numbers go into named locals because C++ leaves the evaluation order of function
    // arguments open; drawn inside the call, they could swap between compilers.
    const float first = _random.NextGlobalFloat();
    const float second = _random.NextGlobalFloat();
    return WithinTwoDeviations(utils::MathUtils::BoxMuller(first, second, mean, spread), mean, spread);
}

float BuntHitCalculator::GetSpeedOfTheBat(HitQuality quality) const {
    return Draw(_constants._speedOfTheBat.OptimalValue(), SpreadOf(_constants._speedOfTheBat, quality));
}

float BuntHitCalculator::GetHitVerticalAngle(HitQuality quality) const {
    const float mean = _constants._verticalAngle.OptimalValue() * engine::kDegToRad;
    const float spread = SpreadOf(_constants._verticalAngle, quality) * engine::kDegToRad;
    // The step away from vertical can push an angle just outside the band that Draw kept to, so
    // the limits are applied again.
    return WithinTwoDeviations(BattingSimulation::AvoidCompletelyVerticalAngle(Draw(mean, spread)), mean, spread);
}

float BuntHitCalculator::GetHitHorizontalAngle(HitQuality quality, HitDirection direction) const {
    const BuntHitProperty* aim = nullptr;
    switch (direction) {
        case HitDirection::Left:
            aim = &_constants._horizontalAngleAimedLeft;
            break;
        case HitDirection::Middle:
            aim = &_constants._horizontalAngleAimedMiddle;
            break;
        case HitDirection::Right:
            aim = &_constants._horizontalAngleAimedRight;
            break;
    }
    if (aim == nullptr) {
        // An aim that names no side goes straight ahead; it still takes its two draws, so that the match's sequence
        // stays in step with the other device.
        return Draw(0.0f, 0.0f);
    }
    // The tuning counts towards first base; angles on the ground turn towards third.
    return Draw(-aim->OptimalValue() * engine::kDegToRad, SpreadOf(*aim, quality) * engine::kDegToRad);
}

engine::Vec3 BuntHitCalculator::GetHitVelocity(HitQuality hitQuality, HitDirection aimedDirection,
                                               BatHitInfo& info) const {
    // The draws run speed, climb, turn. Reordering these lines would hand each quantity different
    // random numbers.
    const float speed = GetSpeedOfTheBat(hitQuality) * kMilesPerHourToMetersPerSecond;
    const float climb = GetHitVerticalAngle(hitQuality);
    const float turn = GetHitHorizontalAngle(hitQuality, aimedDirection);

    // By now the speed is in metres per second, while the angles are stored in degrees.
    info.SpeedOffBat = speed;
    info.VerticalLaunchAngle = climb * engine::kRadToDeg;
    info.HorizontalLaunchAngle = turn * engine::kRadToDeg;
    if (auto* bunt = dynamic_cast<BuntHitInfo*>(&info)) {
        bunt->HorizontalAiming = aimedDirection;
    }

    const engine::Vec3 heading =
        ToVector3XZ(engine::Normalized(framework::Vector2Ext::RotateRadians(ToVector2XZ(_forward), turn)));
    // Cosine and sine split a unit direction into ground and height parts, so the result's length
    // is the speed. The absolute value keeps the heading when the climb passes 90 degrees: at 100
    // degrees the cosine is -0.17, which would otherwise send the ball backwards.
    return WithY(heading * std::abs(std::cos(climb)), std::sin(climb)) * speed;
}

}  // namespace game
