#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/bat_constants.h"

namespace engine {
class RandomStream;
}

namespace game {

class BallGameModel;
class Fielder;
class HitConstants;
class Runner;
class Vozazezi;

/// The bat of one swing or one bunt. The batter steps it every millisecond until it meets the ball or the swing ends.
/// Declared with the ball, whose hit calculators share its geometry (defined here); the swing itself, which reads the
/// batter and the pitcher, is defined with the batting (batting/batting_simulation_swing.cpp).
class BattingSimulation {
public:
    BattingSimulation(BallGameModel& match, Vozazezi& baseball, Runner& runner, BatConstants::SwingType swingType,
                      BattingDifficulty difficulty);

    void InitializeSwing();
    /// Brings the bat of a swing up to the play clock.
    void UpdateSwingTime();
    /// `buntInput` is the stick along the strike zone's right axis.
    void SetBuntAiming(float buntInput);
    /// Tests for contact and, if there is one, hits the ball.
    SwingErrorMarginInfo UpdateSimulation(bool rightHanded, BatHitInfo& debugInfo, bool& ballHit);

    HitDirection AimedHitDirection() const { return _aimedHitDirection; }
    /// The pitched ball and the batter on the ground plane.
    engine::Vec2 VozazeziPosition() const;
    engine::Vec2 RunnerPosition() const;

    static float AvoidCompletelyVerticalAngle(float radianVerticalAngle);
    /// The factor by which a tired pitcher widens the batter's timing window.
    static float GetLowStaminaBonus(const Fielder& pitcher, const HitConstants& hitConstants);
    static float GetCurrentPitcherStaminaPenaltyCeiling(const Fielder& pitcher);
    static engine::Vec2 GetBallTrajectoryStartPosition(engine::Vec2 ballPosition, engine::Vec2 velocity,
                                                       BatSegment bat);
    /// The part of the wedge swept from `previousBat` to `bat` that lies around the ball, by how the ball met it:
    /// the two bat positions that bound it, the one the bat passed first first.
    static std::pair<BatSegment, BatSegment> GetRange(BallBatContact contact, engine::Vec2 ballPosition,
                                                      engine::Vec2 ballLastPosition, BatSegment bat,
                                                      BatSegment previousBat);
    /// `segment` turned about the point where its line meets `other`'s until it points at `point`; it keeps its
    /// length and its distance from that point. Parallel lines leave it as it is.
    static BatSegment GetSegmentFromPoint(BatSegment segment, BatSegment other, engine::Vec2 point);
    /// A segment that lies between the two at a random fraction of the way, with a random length between theirs.
    static BatSegment GetRandomSegment(BatSegment first, BatSegment second, engine::RandomStream& random);

private:
    struct BallSegment {
        engine::Vec2 begin;
        engine::Vec2 end;
    };

    bool IsBunt() const { return _swingType == BatConstants::SwingType::Bunt; }
    bool IsAcceptableSwingTime() const;
    float SwingTime() const;
    engine::Vec2 SideVector() const;
    BatSegment GetBatSegment(float swingTime) const;
    BatSegment GetBuntSegment() const;
    BallSegment GetBallSegmentWithGraceFactor() const;
    bool IsForwardGraceFactorEnabled() const;
    void PublishSwingInfo(float swingTime) const;

    bool TryToHit(bool rightHanded, BatHitInfo& debugInfo, SwingErrorMarginInfo& swingError);
    void ResolveBunt(BallSegment ball, BatHitInfo& debugInfo);
    void ResolveSwing(const PossibleHitInfo& contact, bool rightHanded);
    void Launch(const DerbyHitInfoData& hit, std::optional<engine::Vec2> releasePoint);

    engine::Ref<BallGameModel> _match;
    engine::Ref<Vozazezi> _vozazezi;
    engine::Ref<Runner> _runner;
    BatConstants::SwingType _swingType;
    BattingDifficulty _difficulty;
    HitDirection _aimedHitDirection = HitDirection::Middle;
    BatSegment _segment;
    BatSegment _previousSegment;
    // The bat slices and ball points that every contact search of this swing went through.
    std::vector<engine::Vec2> _startSwing;
    std::vector<engine::Vec2> _endSwing;
    std::vector<engine::Vec2> _ballPoints;
    engine::Vec2 _initalBatSegment{0.0f};
    engine::Vec2 _lastBallPosition{0.0f};
    float _swingStartTime = 0.0f;
    float _angularVelocity = 0.0f;  // radians a second
};

}  // namespace game
