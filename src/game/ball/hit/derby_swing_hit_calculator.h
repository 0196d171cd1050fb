#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/player_attributes.h"
#include "game/match/types/match_enums.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class BallGameModel;
class HitConstants;
class HitRange;
class PlayerData;

/// Who swings, and what helps or hinders him.
struct SwingConditions {
    const PlayerData& playerData;
    /// The side of the plate that he stands on, which for a switch hitter depends on the pitcher.
    bool battingRightHanded = true;
    bool rightHanded = true;
    engine::Vec3 pitchVelocity{0.0f};
    float ballLateralSpeed = 0.0f;
    engine::Vec2 batterMoveDirection{0.0f};
    float pitcherLowStaminaBonus = 1.0f;
    bool sameHandedness = true;
    bool handednessAndStaminaMatter = false;
    std::optional<HitQuality> forcedHitQuality = std::nullopt;
    std::optional<eHitType> forcedHitType = std::nullopt;
    std::optional<engine::Vec3> forcedHitVelocity = std::nullopt;
};

/// The swing model of every match and of the derby: whether the bat meets the ball, how well, and where it goes. What
/// grades and launches the hit reads the tuning of the match that the caller hands in: the match of a match, or the one
/// of the park that the derby is played in. Where the bat meets the ball, and the draws of a range and a speed, read
/// none.
struct DerbySwingHitCalculator {
    static constexpr engine::Vec3 BatterBoxRight = SimMathConstants::LeftOfHomePlate;
    static constexpr engine::Vec3 BatterBoxForward = SimMathConstants::InFrontOfHomePlate;
    /// The tolerance of the last contact whose place on the bat was graded, as a share of the bat's length; kept for
    /// a look from the debugger.
    static inline float _sweetSpotDistance = 0.0f;

    static SwingErrorMarginInfo GetSwingErrorMargin(BatSegment bat, engine::Vec2 ballPosition,
                                                    engine::Vec3 batterPosition, const HitConstants& constants);

    /// Whether the bat, turning from `previousBat` to `bat` during this frame, met the ball on its way. The bat slices
    /// and ball points that the search went through are added to the three lists, in order.
    static PossibleHitInfo IsHit(BatSegment previousBat, BatSegment bat, engine::Vec2 previousBallPosition,
                                 engine::Vec2 currentBallPosition, float hitCalculatorInterpolatedFPS, bool drawDebug,
                                 std::vector<engine::Vec2>& startPoints, std::vector<engine::Vec2>& endPoints,
                                 std::vector<engine::Vec2>& ballPoints);
    static PossibleHitInfo GetContactPoint(BatSegment previousBat, BatSegment bat, engine::Vec2 ballStartPos,
                                           engine::Vec2 ballEndPos, int sliceCount, bool drawDebug,
                                           std::vector<engine::Vec2>& batSliceStartPoints,
                                           std::vector<engine::Vec2>& batSliceEndPoints,
                                           std::vector<engine::Vec2>& ballPoints);

    /// Grades the contact, draws the launch and puts `ball` on the bat. Outside a derby the match's own ball is told
    /// how the contact went.
    static DerbyHitInfoData PerformHit(const BallGameModel& match, const PossibleHitInfo& contact,
                                       const SwingConditions& swing, engine::Node& ball,
                                       const PerformHitConstants& performHitConstants,
                                       const HitConstants& hitConstants);

    static HitQuality GetHitQuality(const BallGameModel& match, const SwingConditions& swing,
                                    const HitConstants& hitConstants, engine::Vec2 contactPoint, BatSegment bat,
                                    HitComponentQuality& distanceQuality, HitComponentQuality& timingQuality);
    static eHitType GetHitType(const BallGameModel& match, const HitConstants& hitConstants, HitQuality hitQuality,
                               engine::Vec2 battingInput);
    /// The launch direction's values come out even when the quality is none of the three grades and the record is a
    /// plain strike.
    static DerbyHitInfoData GetHitVelocity(const BallGameModel& match, const PerformHitConstants& performHitConstants,
                                           const HitConstants& hitConstants, const SwingConditions& swing,
                                           BatSegment bat, HitQuality hitQuality, eHitType hitType,
                                           float& horizontalAngle, float& verticalAngle, bool& backspin);
    static engine::Vec3 GetOffsetVelocity(const BallGameModel& match, engine::Vec3 hitVelocity, float horizAngle,
                                          eHitType hitType, float ballLateralSpeed,
                                          const MagnusEffectHitTypeMultipliers& magnusEffectMultipliers, bool backspin);

    /// The degrees by which the ideal bat angle moves with the place of contact.
    static float ComputeTimingWindowDeviation(const BallGameModel& match, engine::Vec2 contactPoint,
                                              engine::Vec2 batBegin, const HitConstants& hitConstants);
    static float ConvertContactQualityToDistMod(const BallGameModel& match, float contactQuality);
    /// Null when no range has a positive probability.
    static const HitRange* GetRandomHitRange(std::span<const HitRange> ranges, float totalWeight);
    static float GetRandomHitSpeed(const HitRange& hitRange);

    /// The power rating that counts for a ball hit in this direction.
    static eAttributes GetPowerAttribute(const BallGameModel& match, float horizontalAngle, bool battingRightHanded);
    /// Applies the boost of the hit's quality and the difficulty to a speed in miles an hour.
    static float FinishHitSpeed(const BallGameModel& match, float speed, HitQuality hitQuality,
                                const PerformHitConstants& constants);
};

}  // namespace game
