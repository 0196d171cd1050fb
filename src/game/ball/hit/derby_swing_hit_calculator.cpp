/*
 * Decides whether a swung bat meets the pitched ball during a frame, and turns the contact into a
 * launched hit. IsHit does a cheap reach test and then steps bat and ball through slices of the
 * frame; PerformHit takes the contact it found, grades it by place on the bat and by timing, draws
 * a hit type, and then draws angle and speed from that type's tuned ranges. Most draws come from
 * the match's generator, so their order matters. Speeds stay in miles per hour until the final
 * velocity is built, and angles here are mostly in degrees.
 */
#include "game/ball/hit/derby_swing_hit_calculator.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/behaviour/navigation.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "framework/core/debug_ext.h"
#include "framework/core/vector_ext.h"
#include "game/ball/hit/batting_simulation.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/bat_constants.h"
#include "game/ball/types/batting_input_context.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/swing_constants.h"
#include "game/ball/types/swing_context.h"
#include "game/ball/vozazezi.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/simulation/simulation_random.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "utils/math/line_segment.h"
#include "utils/math/vector_tools.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;
using utils::ConversionUtils::kMilesPerHourToMetersPerSecond;

namespace {

using Calculator = DerbySwingHitCalculator;

// GetSwingErrorMargin turns ground offsets by this much about the vertical before it reads their x
// and z separately.
constexpr float kFieldYawDegrees = 45.0f;
/// Bat and ball are only tested closely within this many squared bat lengths of the handle.
constexpr float kCoarseReachSquared = 1.5f;
/// The sweet spot lies this much nearer the tip than its tuned ratio says.
constexpr float kSweetSpotShift = 0.8f;
// Absorbs float rounding, so that a roll close to 1 still lands on the last type when the
// probabilities add up to 1.
constexpr float kHitTypeRollTolerance = 0.001f;
constexpr float kSwingDebugSeconds = 5.0f;

SimulationRandom& MatchRandom() {
    return SimulationManager::Instance()->RandomGenerator();
}

float BatterRating(const SwingConditions& swing, eAttributes attribute) {
    return PlayerDataManager::Instance()->GetPlayerBattingAttributes(swing.playerData.Id())->GetAttribute(attribute);
}

float ContactQualityOf(const BallGameModel& match, const SwingConditions& swing) {
    return match.AttributeContext()->ConvertFromContactAttribute(BatterRating(swing, eAttributes::Contact));
}

/// Where the bat points when it is square to the pitch.
engine::Vec2 SquareBatDirection(bool battingRightHanded) {
    // A left-handed batter's bat is the mirror image, so the same axis is taken the other way
    // round.
    return ToVector2XZ(Calculator::BatterBoxRight) * (battingRightHanded ? 1.0f : -1.0f);
}

void DrawSwingLine(engine::Vec2 from, engine::Vec2 to, engine::Color color) {
    framework::DebugExt::DrawLine(WithY(ToVector3XZ(from), 1.0f), WithY(ToVector3XZ(to), 1.0f), color,
                                  kSwingDebugSeconds);
}

bool IsNearHandle(BatSegment bat, engine::Vec2 ballFrom, engine::Vec2 ballTo) {
    // Only the point of the ball's path nearest the handle counts. The limit of 1.5 squared
    // lengths is about 1.22 bat lengths, which leaves some room beyond the tip; comparing squares
    // avoids two roots.
    const engine::Vec2 nearest = utils::LineSegment(ballFrom, ballTo).ClosestPoint(bat.begin, 0.0f);
    return engine::SqrLength(nearest - bat.begin) <= kCoarseReachSquared * engine::SqrLength(bat.Vector());
}

HitComponentQuality GetDistanceQuality(const BallGameModel& match, const SwingConditions& swing,
                                       const SwingConstants& constants, engine::Vec2 contactPoint, BatSegment bat) {
    // This vector is a full bat long, so ratios multiplied by it are shares of the bat. With a
    // tuned ratio of 0.25 the sweet spot lies 0.25 * 0.8 = 0.2 of the bat in from the tip.
    const engine::Vec2 towardsHandle = -bat.Vector();
    const engine::Vec2 sweetSpot =
        bat.end + towardsHandle * (constants.DistanceQualityMiddlePositionRatio() * kSweetSpotShift);

    // The tolerance is the full width of the good zone in bat lengths, widened or narrowed by the
    // batter's contact rating.
    float tolerance = constants.DistanceQualityToleranceRatio() *
                      Calculator::ConvertContactQualityToDistMod(match, ContactQualityOf(match, swing));
    if (swing.handednessAndStaminaMatter) {
        tolerance *= match.GeteGlobalAiBattingSweetspotModifier(eAiDifficulty::Medium);
    }
    // Kept as a side effect in a static that each call overwrites. It holds the tolerance before
    // the cap of 1 that the test below applies.
    Calculator::_sweetSpotDistance = tolerance;
    // Half the width lies on each side of the sweet spot: a tolerance of 0.4 accepts contacts up
    // to 0.2 bat lengths away, and a tolerance above 1 accepts no more than 0.5.
    if (engine::Distance(contactPoint, sweetSpot) / engine::Length(towardsHandle) <= std::min(1.0f, tolerance) * 0.5f) {
        return HitComponentQuality::Middle;
    }
    // Measured from the sweet spot, so that one tuned past the handle still calls the handle's side far.
    return engine::Dot(contactPoint - sweetSpot, bat.begin - sweetSpot) >= 0.0f ? HitComponentQuality::Far
                                                                                : HitComponentQuality::Near;
}

/// The degrees to either side of the ideal bat angle that still count as on time.
float GetTimingWindow(const BallGameModel& match, const SwingConditions& swing, const HitConstants& hitConstants) {
    // The contact rating is the full window, so each side gets half. A rating of 40 gives 20
    // degrees; with a stamina bonus of 1.1 and a difficulty factor of 1 that becomes 22, and an
    // opposite-handed bonus of 0.1 makes it 24.2.
    const float halfWindow = ContactQualityOf(match, swing) * 0.5f;
    if (!swing.handednessAndStaminaMatter) {
        return halfWindow * match.GeteGlobalAiSwingGoodHitWindowTiming(eAiDifficulty::Medium);
    }

    const float window = halfWindow * swing.pitcherLowStaminaBonus *
                         match.GetAiDifficultyValue(eDifficultyConstantType::eSwingGoodHitWindowTiming);
    if (swing.sameHandedness) {
        return window;
    }
    return window * (1.0f + hitConstants.OpppositeHandedContactQualityBonus());
}

HitComponentQuality GetTimingQuality(const BallGameModel& match, const SwingConditions& swing,
                                     const HitConstants& hitConstants, engine::Vec2 contactPoint, BatSegment bat) {
    // The ideal bat angle depends on where along the bat the ball was met, and the sign mirrors
    // the shift for a left-handed batter.
    const float deviation = Calculator::ComputeTimingWindowDeviation(match, contactPoint, bat.end, hitConstants) *
                            (swing.battingRightHanded ? 1.0f : -1.0f);
    const engine::Vec2 idealDirection =
        framework::Vector2Ext::Rotate(SquareBatDirection(swing.battingRightHanded), deviation);
    // The angle is unsigned, so the window reaches equally far to both sides of the ideal
    // direction. Which side a mistimed bat is on is settled separately below.
    if (engine::Angle(bat.Vector(), idealDirection) <= GetTimingWindow(match, swing, hitConstants)) {
        return HitComponentQuality::Middle;
    }
    // The forward axis gets the same turn as the ideal direction, so the split between Near and
    // Far moves along with it. A bat exactly at right angles to that axis counts as Far.
    const bool pointsIntoTheField =
        engine::Dot(framework::Vector2Ext::Rotate(ToVector2XZ(Calculator::BatterBoxForward), deviation), bat.Vector()) >
        0.0f;
    return pointsIntoTheField ? HitComponentQuality::Near : HitComponentQuality::Far;
}

eHitType GetRandomHitType(const HitConstants& hitConstants, HitQuality quality) {
    // The roll is used up by one type's share after another. With shares of 0.5, 0.3 and 0.2, a
    // roll of 0.6 leaves 0.1 after the first type and drops below zero at the second, which is
    // returned. Shares that add up to less than the roll end in None.
    float roll = MatchRandom().NextGlobalFloat();
    for (int index = 0; index < engine::ToInt(eHitType::Count); ++index) {
        const auto type = static_cast<eHitType>(index);
        roll -= hitConstants.BattingHitProbabilities[index] +
                hitConstants.GetHitTypeConstants(type)->GetProbabilityModifier(quality);
        if (roll <= kHitTypeRollTolerance) {
            return type;
        }
    }
    return eHitType::None;
}

/// The types from `from` on towards the pop-up or the slow ground ball.
std::vector<eHitType> WalkHitTypes(eHitType from, bool upwards) {
    std::vector<eHitType> walk;
    // The walk includes `from` itself as its first entry, so the base type can win again. It runs
    // up to the pop-up or down to index 0; an upward walk from beyond the pop-up is empty, which
    // GetHitType answers with its base type.
    for (int type = engine::ToInt(from); upwards ? type <= engine::ToInt(eHitType::PopUp) : type >= 0;
         type += upwards ? 1 : -1) {
        walk.push_back(static_cast<eHitType>(type));
    }
    return walk;
}

/// The pitch, mirrored in the bat.
engine::Vec3 GetHitHorizontalComponent(const BallGameModel& match, const SwingConditions& swing, BatSegment bat) {
    constexpr float kStraightAwayDegrees = 90.0f;

    // The pitch is flattened to the ground first; its fall must not tilt the reflection. Taking
    // away twice the part along the bat's normal reverses that part and keeps the part along the
    // bat.
    const engine::Vec3 incoming = WithY(engine::Normalized(swing.pitchVelocity), 0.0f);
    const engine::Vec3 batNormal = engine::Cross(engine::kUp, ToVector3XZ(bat.Vector()));
    engine::Vec2 mirrored = ToVector2XZ(engine::Normalized(incoming - 2.0f * engine::Project(incoming, batNormal)));

    // The angle from square is unsigned, and 90 degrees is straight away. With a correction of 5,
    // a ball at 100 degrees is turned by -5 and one at 80 by +5, while anything from 85 to 95 is
    // left alone.
    const float correction = match.SwingContext()->LaunchCorrectionAngle();
    const float fromSquare = engine::Angle(SquareBatDirection(swing.battingRightHanded), mirrored);
    if (fromSquare > kStraightAwayDegrees + correction) {
        mirrored = framework::Vector2Ext::Rotate(mirrored, -correction);
    } else if (fromSquare < kStraightAwayDegrees - correction) {
        mirrored = framework::Vector2Ext::Rotate(mirrored, correction);
    }
    return ToVector3XZ(mirrored);
}

DerbyHitInfoData GetHitDirection(const BallGameModel& match, const SwingConditions& swing, BatSegment bat,
                                 const HitRange& range) {
    const float degrees =
        engine::Lerp(range.VerticalAngleLowerBound(), range.VerticalAngleUpperBound(), MatchRandom().NextGlobalFloat());
    const float climb = BattingSimulation::AvoidCompletelyVerticalAngle(degrees * engine::kDegToRad);
    // Scaling the ground part by the cosine and setting the height to the sine gives a direction
    // of length 1. The absolute value stops a climb beyond 90 degrees from reversing the heading.
    const engine::Vec3 horizontal = GetHitHorizontalComponent(match, swing, bat) * std::abs(std::cos(climb));

    DerbyHitInfoData hit;
    hit.backspin = range.Backspin();
    hit.verticalLaunchAngle = climb * engine::kRadToDeg;
    // Not a pure angle: the cross product shrinks it for a ball up the middle and for a steep one.
    hit.horizontalLaunchAngle =
        engine::Angle(Calculator::BatterBoxForward, horizontal) *
        framework::Vector2Ext::Cross(ToVector2XZ(Calculator::BatterBoxForward), ToVector2XZ(horizontal));
    hit.hitDirection = WithY(horizontal, std::sin(climb));
    return hit;
}

/// Only good contact draws on the batter's power.
float DrawPowerFactor(const BallGameModel& match, const SwingConditions& swing, const HitConstants& hitConstants,
                      float horizontalAngle) {
    const AttributeEditorContext& mapping = *match.AttributeContext();
    const float power =
        BatterRating(swing, Calculator::GetPowerAttribute(match, horizontalAngle, swing.battingRightHanded));
    // The draw runs from a share of the power up to the power itself, but never below the lowest
    // mapped attribute. Power 80 with a factor of 0.75 and a lowest value of 40 draws from 60 to
    // 80. Power 30 would put the lower end above the upper one, so both become 40.
    const float least =
        std::max(power * hitConstants.GoodContactPowerRangeMinFactorOfMax(), mapping.BattingPowerLowestAttribute());
    return mapping.ConvertFromHitPowerAttribute(engine::PlayRandom().Range(least, std::max(power, least)));
}

/// Turns the hit towards the bat's normal, and keeps its speed.
engine::Vec3 BlendTowardsBatNormal(engine::Vec3 velocity, BatSegment bat, bool battingRightHanded, float share) {
    const engine::Vec3 normal =
        engine::Cross(engine::kUp, ToVector3XZ(engine::Normalized(bat.Vector()))) * (battingRightHanded ? -1.0f : 1.0f);
    // The target has the same ground speed and the same rise as the hit, and differs only in its
    // heading.
    const engine::Vec3 target = WithY(normal * engine::Length(ToVector2XZ(velocity)), velocity.y);
    // A mix of two headings is shorter than either: halfway between two at right angles with
    // length 10 it is about 7.1. Normalising and scaling by the old length restores the speed. A
    // share of 0 leaves the hit as it was and 1 sends it along the normal.
    return engine::Normalized(engine::LerpUnclamped(velocity, target, share)) * engine::Length(velocity);
}

void ShowOnMatchBall(const BallGameModel& match, const DerbyHitInfoData& hit, float verticalAngle) {
    // The caller has already checked that the match has a ball. The exit velocity is converted
    // back to miles per hour here.
    Vozazezi& ball = *match.Vozazezi();
    ball.contactTiming = hit.timingQuality;
    ball.contactLocation = hit.distanceQuality;
    ball.hitVerticalLaunchAngle = verticalAngle;
    ball.hitExitVelocity = engine::Length(hit.hitVelocity) / kMilesPerHourToMetersPerSecond;
}

}  // namespace

SwingErrorMarginInfo DerbySwingHitCalculator::GetSwingErrorMargin(BatSegment bat, engine::Vec2 ballPosition,
                                                                  engine::Vec3 batterPosition,
                                                                  const HitConstants& constants) {
    constexpr float kAcrossBatLengths = 0.5f;
    constexpr float kAlongBatLengths = 1.5f;

    // The point on the line from mound to backstop nearest the batter stands for the place where
    // the pitch passes him.
    engine::Vec3 besideBatter(0.0f);
    utils::VectorTools::ClosestVector3OnLineSegmentToVector3(batterPosition, constants.PointBetweenMoundAndPlate,
                                                             constants.PointBetweenPlateAndBackstop, besideBatter);
    const engine::Vec2 toMound = ToVector2XZ(constants.PointBetweenMoundAndPlate - besideBatter);
    SwingErrorMarginInfo error;
    // A bat that does not yet point towards the mound at all gives no verdict, and the default
    // error is returned.
    if (engine::Dot(bat.Vector(), toMound) <= 0.0f) {
        return error;
    }

    const engine::Vec3 fromBat =
        engine::AngleAxis(kFieldYawDegrees, engine::kUp) * ToVector3XZ(ballPosition - (bat.begin + bat.end) / 2.0f);
    const float batLength = engine::Length(bat.Vector());
    // Offsets are measured from the middle of the bat. For a bat of length 1, a ball 0.7 across
    // and 1.0 along is a miss of place; at 0.3 across, or 2 along, it is judged as a miss of time.
    if (std::abs(fromBat.z) > kAcrossBatLengths * batLength && std::abs(fromBat.x) < kAlongBatLengths * batLength) {
        // The comparison flips the verdict with the side of the line the batter stands on, because
        // inside for one batter is outside for the other.
        error.swingWasInside = (fromBat.z < 0.0f) != (besideBatter.x > batterPosition.x);
    } else {
        // A ball still nearer the mound than the point beside the batter has not arrived yet, so
        // the swing was early.
        error.swingWasEarly = engine::Dot(ToVector2XZ(besideBatter) - ballPosition, toMound) < 0.0f;
    }
    return error;
}

PossibleHitInfo DerbySwingHitCalculator::IsHit(BatSegment previousBat, BatSegment bat,
                                               engine::Vec2 previousBallPosition, engine::Vec2 currentBallPosition,
                                               float hitCalculatorInterpolatedFPS, bool drawDebug,
                                               std::vector<engine::Vec2>& startPoints,
                                               std::vector<engine::Vec2>& endPoints,
                                               std::vector<engine::Vec2>& ballPoints) {
    // Both ends of the bat's movement are tested, since the bat may swing into or out of reach
    // within the frame. When both are too far away, the three point lists are left untouched.
    if (!IsNearHandle(previousBat, previousBallPosition, currentBallPosition) &&
        !IsNearHandle(bat, previousBallPosition, currentBallPosition)) {
        return {};
    }
    // The rate is in slices per second, which makes the spacing of the slices roughly independent
    // of the frame rate. A frame of 0.02 seconds at 240 gives 4.8, rounded up to 5.
    const int sliceCount = engine::CeilToInt(engine::Time::Delta() * hitCalculatorInterpolatedFPS);
    return GetContactPoint(previousBat, bat, previousBallPosition, currentBallPosition, sliceCount, drawDebug,
                           startPoints, endPoints, ballPoints);
}

PossibleHitInfo DerbySwingHitCalculator::GetContactPoint(BatSegment previousBat, BatSegment bat,
                                                         engine::Vec2 ballStartPos, engine::Vec2 ballEndPos,
                                                         int sliceCount, bool drawDebug,
                                                         std::vector<engine::Vec2>& batSliceStartPoints,
                                                         std::vector<engine::Vec2>& batSliceEndPoints,
                                                         std::vector<engine::Vec2>& ballPoints) {
    engine::Vec2 pivot(0.0f);
    float alongBat = 0.0f;
    float alongPreviousBat = 0.0f;
    // The rays run from each tip back through the handle, so the pivot lies on the batter's side
    // of the bat. Without a common pivot there is no arc to follow, and no contact is reported.
    if (!utils::VectorTools::RaysIntersect(bat.end, -bat.Vector(), previousBat.end, -previousBat.Vector(), pivot,
                                           alongBat, alongPreviousBat)) {
        return {};
    }

    // Between the two frames the bat turns about the pivot, and its reach changes evenly.
    const float turn = engine::Angle(previousBat.end - pivot, bat.end - pivot) *
                       engine::Sign(framework::Vector2Ext::Cross(previousBat.end - pivot, bat.end - pivot));
    // Turns a point about the pivot and adds the same share of whatever the turn alone leaves
    // over. A share of 0 gives `from`, and at 1 the rotated terms cancel and leave `to`, so the
    // slices begin and end on the real bat positions.
    const auto sweep = [&](engine::Vec2 from, engine::Vec2 to, float share) {
        const engine::Vec2 reachChange = (to - pivot) - framework::Vector2Ext::Rotate(from - pivot, turn);
        return pivot + framework::Vector2Ext::Rotate(from - pivot, turn * share) + reachChange * share;
    };

    for (int k = 0; k <= sliceCount; ++k) {
        // The case for the first slice also prevents 0 / 0 when the slice count is 0.
        const float share = k == 0 ? 0.0f : static_cast<float>(k) / static_cast<float>(sliceCount);
        const BatSegment slice{sweep(previousBat.begin, bat.begin, share), sweep(previousBat.end, bat.end, share)};
        // There is one more slice than `sliceCount`, so the ball's path is split into `sliceCount
        // + 1` steps. With a count of 4, five slices see the ball at 1/5, 2/5 and so on, and the
        // last one sees it at its end position.
        const auto ballPointAt = [&](int index) {
            return engine::Lerp(ballStartPos, ballEndPos,
                                static_cast<float>(index) / static_cast<float>(sliceCount + 1));
        };
        const engine::Vec2 ballSoFar = ballPointAt(k + 1);
        // Each slice adds one entry to each of the three lists, including the slice that hits, so
        // equal indices belong together. Nothing is cleared here; the entries of earlier calls
        // stay.
        batSliceStartPoints.push_back(slice.begin);
        batSliceEndPoints.push_back(slice.end);
        ballPoints.push_back(k == 0 ? ballStartPos : ballPointAt(k));
        if (drawDebug) {
            DrawSwingLine(slice.begin, slice.end, engine::kGreen);
            DrawSwingLine(ballStartPos, ballSoFar, engine::kYellow);
        }

        engine::Vec2 contact(0.0f);
        // The ball's path is tested from its start for the frame, not just its latest step, so a
        // bat that passes over the ball between two slices still registers. The earliest slice
        // that crosses wins.
        if (utils::VectorTools::LineSegmentsIntersect(ballStartPos, ballSoFar, slice.begin, slice.end, contact)) {
            const float fromHandle = engine::Distance(contact, slice.begin) / engine::Length(slice.Vector());
            // The bat as it was at contact is returned for grading. The fourth value is the same
            // share of the way along the bat's position at the end of the frame: a contact 0.7
            // along the slice maps to 0.7 along `bat`.
            return {contact, slice.begin, slice.end, bat.begin + bat.Vector() * fromHandle, true};
        }
    }
    return {};
}

DerbyHitInfoData DerbySwingHitCalculator::PerformHit(const BallGameModel& match, const PossibleHitInfo& contact,
                                                     const SwingConditions& swing, engine::Node& ball,
                                                     const PerformHitConstants& performHitConstants,
                                                     const HitConstants& hitConstants) {
    // Only the ground position changes; the ball keeps its own height.
    ball.SetPosition(WithY(ToVector3XZ(contact.vozazeziPositionOffset), ball.Position().y));

    const BatSegment bat{contact.batStartAtContact, contact.batEndAtContact};
    HitComponentQuality location{};
    HitComponentQuality timing{};
    // An argument to value_or is evaluated even when a forced value exists. The grading therefore
    // still fills in location and timing, and GetHitType below still takes its random draws.
    const HitQuality quality = swing.forcedHitQuality.value_or(
        GetHitQuality(match, swing, hitConstants, contact.contactPoint, bat, location, timing));
    const eHitType type =
        swing.forcedHitType.value_or(GetHitType(match, hitConstants, quality, swing.batterMoveDirection));

    float horizontalAngle = 0.0f;
    float verticalAngle = 0.0f;
    bool backspin = false;
    // This returns a fresh record, so the fields below must be set after it. A strike leaves the
    // angles at 0 and backspin off.
    DerbyHitInfoData hit = GetHitVelocity(match, performHitConstants, hitConstants, swing, bat, quality, type,
                                          horizontalAngle, verticalAngle, backspin);
    const float batLengthsFromHome = engine::Length(contact.contactPoint) / engine::Length(bat.Vector());
    // Measured in bat lengths from the origin of the ground plane and mirrored for the other hand:
    // 0.3 becomes 0.7.
    hit.contactPoint = swing.rightHanded ? batLengthsFromHome : 1.0f - batLengthsFromHome;
    hit.pitcherLowStaminaBonus = swing.pitcherLowStaminaBonus;
    hit.timingQuality = timing;
    hit.distanceQuality = location;
    hit.hitType = type;
    hit.hitQuality = quality;
    hit.vozazeziObject = &ball;

    // A forced velocity replaces the blended one completely. The spin offset after it reads the
    // final velocity, so these two steps cannot be swapped.
    hit.hitVelocity = swing.forcedHitVelocity.value_or(BlendTowardsBatNormal(
        hit.hitVelocity, bat, swing.battingRightHanded, performHitConstants.hitReflectionVsPerpendicularSlider));
    hit.offsetVelocity = GetOffsetVelocity(match, hit.hitVelocity, horizontalAngle, type, swing.ballLateralSpeed,
                                           performHitConstants.magnusEffectMultipliers, backspin);

    if (GameSetup::Current().GameMode() != eGameMode::Derby && match.Vozazezi()) {
        ShowOnMatchBall(match, hit, verticalAngle);
    }
    if (hitConstants.DerbyBattingDrawDebug()) {
        framework::DebugExt::DrawLine(ball.Position(), ball.Position() + engine::Normalized(hit.hitVelocity) * 2.0f,
                                      engine::kRed, kSwingDebugSeconds);
    }
    return hit;
}

HitQuality DerbySwingHitCalculator::GetHitQuality(const BallGameModel& match, const SwingConditions& swing,
                                                  const HitConstants& hitConstants, engine::Vec2 contactPoint,
                                                  BatSegment bat, HitComponentQuality& distanceQuality,
                                                  HitComponentQuality& timingQuality) {
    // Both parts are graded before they are combined, because the caller records each of them
    // whatever the overall quality turns out to be.
    distanceQuality = GetDistanceQuality(match, swing, hitConstants.SwingConstants(), contactPoint, bat);
    timingQuality = GetTimingQuality(match, swing, hitConstants, contactPoint, bat);

    const bool isOnTheBarrel = distanceQuality == HitComponentQuality::Middle;
    const bool isOnTime = timingQuality == HitComponentQuality::Middle;
    if (isOnTheBarrel && isOnTime) {
        return HitQuality::Good;
    }
    return isOnTheBarrel || isOnTime ? HitQuality::Okay : HitQuality::Bad;
}

float DerbySwingHitCalculator::ConvertContactQualityToDistMod(const BallGameModel& match, float contactQuality) {
    const AttributeEditorContext& mapping = *match.AttributeContext();
    // The middle of the contact range maps to 1, the top to 1 plus the bonus percentage and the
    // bottom to 1 minus the penalty percentage. For a range of 20 to 60 with a bonus of 30, a
    // quality of 50 is 10 above the middle, giving 0.3 * 10 / 20 + 1 = 1.15. The highest value
    // must differ from the lowest, as half their difference is a divisor.
    const float halfRange = (mapping.BattingContactHighestGameValue() - mapping.BattingContactLowestGameValue()) * 0.5f;
    const float aboveAverage = contactQuality - (mapping.BattingContactLowestGameValue() + halfRange);
    const float percent =
        aboveAverage > 0.0f ? mapping.BattingContactBonusModification() : mapping.BattingContactPenaltyModification();
    return percent / 100.0f * aboveAverage / halfRange + 1.0f;
}

float DerbySwingHitCalculator::ComputeTimingWindowDeviation(const BallGameModel& match, engine::Vec2 contactPoint,
                                                            engine::Vec2 batBegin, const HitConstants& hitConstants) {
    const BatConstants& bat = *match.BatConstants();
    const SwingConstants& bounds = hitConstants.SwingConstants();
    const float middleFromBatter = bat.BatHandleLength() + bat.BatLength() * 0.5f;
    // Zero at the middle of the bat and positive within half a bat length of the given end. With a
    // bat length of 0.8, a handle length of 0.3 and an inner bound at 0.3, a distance of 0.2 gives
    // 0.2 / (0.7 - 0.3) = 0.5, so half the inner deviation. The ratio is held within -1 to 1, so
    // contacts past a bound get its full deviation.
    const float fromMiddle = bat.BatLength() * 0.5f - engine::Distance(contactPoint, batBegin);
    if (fromMiddle > 0.0f) {
        return std::min(fromMiddle / (middleFromBatter - bounds.InnerBoundsDistanceFromBatter()), 1.0f) *
               bounds.InnerBoundsDeviationFromMiddle();
    }
    return std::max(fromMiddle / (bounds.OuterBoundsDistanceFromBatter() - middleFromBatter), -1.0f) *
           bounds.OuterBoundsDeviationFromMiddle();
}

eHitType DerbySwingHitCalculator::GetHitType(const BallGameModel& match, const HitConstants& hitConstants,
                                             HitQuality hitQuality, engine::Vec2 battingInput) {
    const eHitType baseType = GetRandomHitType(hitConstants, hitQuality);
    // A stick inside its dead zone ends here, so the second random number is drawn only when the
    // batter really aims up or down.
    if (std::abs(battingInput.y) <= match.BatConstants()->ValidAnalogInputThreshold()) {
        return baseType;
    }

    // Drawn before the table is consulted, so an empty or missing row uses up as many random
    // numbers as a full one.
    const float draw = MatchRandom().NextFloat();
    // A quality that the table has no row for (only a forced one can be) bends nothing.
    const auto& rows = match.BattingInputContexts()->BattingInputProbabilities();
    const int row = engine::ToInt(hitQuality);
    const std::span<const HitTypeBonusProbabilityPair> pairs = row >= 0 && row < std::ssize(rows)
                                                                   ? std::span(rows[row].HitTypeBonusProbabilityPairs())
                                                                   : std::span<const HitTypeBonusProbabilityPair>();
    const auto weightOf = [&pairs](eHitType type) {
        // A type the row does not list weighs nothing and cannot be picked.
        const auto found = std::ranges::find(pairs, type, &HitTypeBonusProbabilityPair::HitType);
        return found == pairs.end() ? 0.0f : found->HitTypeProbability();
    };

    // Pulling the stick back lifts the ball; pushing it forward keeps it down.
    const std::vector<eHitType> walk = WalkHitTypes(baseType, battingInput.y < 0.0f);
    float sum = 0.0f;
    for (const eHitType type : walk) {
        sum += weightOf(type);
    }
    if (sum <= 0.0f) {
        return baseType;
    }
    // Scaling by the sum means the weights need not add up to 1. With weights of 0.2 and 0.3 along
    // the walk, a draw of 0.6 becomes 0.3; the first total of 0.2 falls short, so the second type
    // is chosen.
    const float roll = draw * sum;
    float total = 0.0f;
    for (const eHitType type : walk) {
        total += weightOf(type);
        // Requiring a positive total stops a roll of exactly 0 from choosing a leading type of
        // zero weight.
        if (total > 0.0f && roll <= total) {
            return type;
        }
    }
    return baseType;
}

const HitRange* DerbySwingHitCalculator::GetRandomHitRange(std::span<const HitRange> ranges, float totalWeight) {
    float roll = MatchRandom().NextGlobalFloat() * totalWeight;
    const HitRange* chosen = nullptr;
    for (const HitRange& range : ranges) {
        if (range.Probability() <= 0.0f) {
            continue;
        }
        // Remembered before the roll is checked, so if rounding leaves a little of the roll over,
        // the last range with a positive probability is still returned. The result is null only
        // when no range has one.
        chosen = &range;
        roll -= range.Probability();
        if (roll <= 0.0f) {
            break;
        }
    }
    return chosen;
}

float DerbySwingHitCalculator::GetRandomHitSpeed(const HitRange& hitRange) {
    return SimulationManager::Instance()->RandomBetweenLimits(hitRange.SpeedLowerBound(), hitRange.SpeedUpperBound());
}

eAttributes DerbySwingHitCalculator::GetPowerAttribute(const BallGameModel& match, float horizontalAngle,
                                                       bool battingRightHanded) {
    // Flipping the sign for left-handed batters makes positive mean the pull side for both. With a
    // threshold of 15, an angle of -20 is opposite field for a right-handed batter and pulled for
    // a left-handed one.
    const float pulled = battingRightHanded ? horizontalAngle : -horizontalAngle;
    const float threshold = match.SwingContext()->CenterHitAngleThreshold();
    if (pulled < -threshold) {
        return eAttributes::Pwr_Opp;
    }
    return std::abs(pulled) < threshold ? eAttributes::Pwr_Center : eAttributes::Pwr_Pull;
}

float DerbySwingHitCalculator::FinishHitSpeed(const BallGameModel& match, float speed, HitQuality hitQuality,
                                              const PerformHitConstants& constants) {
    if (hitQuality == HitQuality::Good) {
        // The boost fades as the speed nears the maximum, so weak hits gain most. With a modifier
        // of 1.2 and a maximum of 120, a speed of 60 is multiplied by 1.1 and becomes 66.
        speed *= engine::Lerp(constants.goodHitBoostModifier, 1.0f, speed / constants.maxHitSpeedMPH);
    } else if (hitQuality == HitQuality::Okay) {
        speed *= constants.okayHitBoostModifier;
    }
    // The difficulty factor comes before the clamp, so no combination of boosts can exceed the
    // maximum.
    return engine::Clamp(speed * match.GeteGlobalAiSpeedOffBatFactor(constants.aiDifficulty), 0.0f,
                         constants.maxHitSpeedMPH);
}

DerbyHitInfoData DerbySwingHitCalculator::GetHitVelocity(const BallGameModel& match,
                                                         const PerformHitConstants& performHitConstants,
                                                         const HitConstants& hitConstants, const SwingConditions& swing,
                                                         BatSegment bat, HitQuality hitQuality, eHitType hitType,
                                                         float& horizontalAngle, float& verticalAngle, bool& backspin) {
    // Returned as a strike when the type has no constants, when none of its ranges has a positive
    // probability, or when the quality is not one of the three below.
    DerbyHitInfoData miss;
    miss.hitResult = HitResult::Strike;
    const HitTypeConstants* type = hitConstants.GetHitTypeConstants(hitType);
    const HitRange* range = type != nullptr ? GetRandomHitRange(type->HitRanges(), type->TotalWeight()) : nullptr;
    if (range == nullptr) {
        return miss;
    }

    // The random draws run range, climb, power, speed. The power draw depends on the horizontal
    // angle, so the direction has to be settled first.
    DerbyHitInfoData hit = GetHitDirection(match, swing, bat, *range);
    horizontalAngle = hit.horizontalLaunchAngle;
    verticalAngle = hit.verticalLaunchAngle;
    backspin = hit.backspin;
    float factor = hitConstants.SpeedTweakFactor();
    switch (hitQuality) {
        case HitQuality::Good:
            factor *= hitConstants.ContactQualityFactorGood();
            if (range->UseBatterPower()) {
                factor *= DrawPowerFactor(match, swing, hitConstants, hit.horizontalLaunchAngle);
            }
            break;
        case HitQuality::Okay:
            factor *= hitConstants.ContactQualityFactorOkay();
            break;
        case HitQuality::Bad:
            factor *= hitConstants.ContactQualityFactorBad();
            break;
        default:
            return miss;
    }

    const float speed = FinishHitSpeed(match, factor * GetRandomHitSpeed(*range), hitQuality, performHitConstants);
    // The limits in FinishHitSpeed are in miles per hour, so the conversion to metres per second
    // waits until here.
    hit.hitVelocity = engine::Normalized(hit.hitDirection) * (speed * kMilesPerHourToMetersPerSecond);
    return hit;
}

engine::Vec3 DerbySwingHitCalculator::GetOffsetVelocity(const BallGameModel& match, engine::Vec3 hitVelocity,
                                                        float horizAngle, eHitType hitType, float ballLateralSpeed,
                                                        const MagnusEffectHitTypeMultipliers& magnusEffectMultipliers,
                                                        bool backspin) {
    const auto [horizontal, vertical] = magnusEffectMultipliers.Get(hitType);
    // Both ground axes share the horizontal multiplier, so it scales the sideways drift without
    // turning it; height has its own.
    return match.BallPhysicsContext()->GetSpinOffset(hitVelocity, horizAngle, ballLateralSpeed, backspin) *
           engine::Vec3(horizontal, vertical, horizontal);
}

}  // namespace game
