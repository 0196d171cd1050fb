#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/math.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// How a runner reaches a base.
ENGINE_ENUM(eApproachType, None = -1, SlowUp, StretchStep, Dive, Slide, Overrun, Count);
/// How a runner gets back on a pick-off.
ENGINE_ENUM(ePickoffApproachType, None = -1, Walk, Dive, Count);

/// The part of a clip that leaves the batter's box in which it is steered onto the base line.
struct SwingToRunConstants {
    ENGINE_DESCRIBED(SwingToRunConstants);

public:
    /// Where in the clip, as normalised time, the steering begins.
    float normalizedStartTime = 0.0f;
    /// Where it ends.
    float normalizedEndTime = 0.0f;
    /// The point that the steering brings the batter to.
    engine::Vec3 endPosition{0.0f};
    /// How far the clip's own motion carries the batter.
    float swingToRunRootMotionDistance = 4.65f;
};

struct TrotDistanceValue {
    ENGINE_DESCRIBED(TrotDistanceValue);

public:
    /// The kind of trot.
    int trotValue = 0;
    /// How far from the plate its celebration starts.
    float distance = 0.0f;
};

/// How far from the plate a celebration starts, by the kind of trot.
struct DistanceCase {
    ENGINE_DESCRIBED(DistanceCase);

public:
    std::vector<TrotDistanceValue> trotDistanceValues;
    /// The same for a kind of trot not listed.
    float genericDistance = 0.0f;
};

/// When and where an approach clip must touch its base, going on to it or coming back.
struct BaseApproachMatchTargetData {
    ENGINE_DESCRIBED(BaseApproachMatchTargetData);

public:
    /// The approach that these targets are for.
    eApproachType ApproachType = eApproachType::SlowUp;
    /// When, as the clip's normalised time, it touches the base going on to it.
    float TargetNormalizedTimeAdvance = 1.0f;
    /// Where the runner's body must be then, from the base.
    engine::Vec3 TargetPositionAdvance{0.0f};
    /// The same coming back.
    float TargetNormalizedTimeReturn = 1.0f;
    /// Where the runner's body must be then, coming back.
    engine::Vec3 TargetPositionReturn{0.0f};
};

struct BaseApproachPickoffMatchTargetData {
    ENGINE_DESCRIBED(BaseApproachPickoffMatchTargetData);

public:
    /// The way back that these targets are for.
    ePickoffApproachType PickoffApproachType = ePickoffApproachType::Walk;
    /// When, as the clip's normalised time, it touches the base.
    float TargetNormalizedTime = 1.0f;
    /// Where the runner's body must be then.
    engine::Vec3 TargetPosition{0.0f};
};

struct BaseApproachTypeData {
    ENGINE_DESCRIBED(BaseApproachTypeData);

public:
    /// The base that these approaches are for.
    eBaseType BaseType{};
    std::vector<BaseApproachMatchTargetData> MatchTargetData;
    std::vector<BaseApproachPickoffMatchTargetData> PickoffMatchTargetData;
};

struct BaseApproachTunables {
    ENGINE_DESCRIBED(BaseApproachTunables);

public:
    std::vector<BaseApproachTypeData> BaseApproachData;
};

/// The distances and times at which gameplay and the clips must agree.
class AnimationConstants : public engine::Asset {
    ENGINE_DESCRIBED(AnimationConstants);

public:
    float RunnerTagColliderRadius() const { return runnerTagColliderRadius; }
    float FielderTagColliderRadius() const { return fielderTagColliderRadius; }
    float RunSpeedWalkMax() const { return _runSpeedWalkMax; }
    float RunSpeedJogMax() const { return _runSpeedJogMax; }
    float ApproachBaseLowDistance() const { return _approachBaseLowDistance; }
    float ApproachBaseMedDistance() const { return _approachBaseMedDistance; }
    float ApproachBaseDistanceDelta() const { return _approachBaseDistanceDelta; }
    float SlideDistance() const { return _slideDistance; }
    float SlideDistanceDelta() const { return _slideDistanceDelta; }
    float SlideToBaseEventTime() const { return _slideToBaseEventTime; }
    float HighUrgencyDistance() const { return _highUrgencyDistance; }
    float MedUrgencyDistance() const { return _medUrgencyDistance; }
    float AbsorbTagMinAngle() const { return _absorbTagMinAngle; }
    const BaseApproachTunables& ApproachBaseTunables() const { return _approachBaseTunables; }

    /// Null when there is no such record.
    const BaseApproachMatchTargetData* GetApproachDataForBase(eBaseType baseType, eApproachType approachType) const;
    const BaseApproachPickoffMatchTargetData* GetPickoffApproachDataForBase(
        eBaseType baseType, ePickoffApproachType pickoffApproachType) const;

    /// A variant for a random `value` in 0..1; -1 when there are none.
    int GetHRVeerValue(float value) const { return PickVariant(HomerunVeerPercentages, value); }
    int GetHRTrotValue(float value) const { return PickVariant(HomerunTrotPercentages, value); }
    int GetHRApproachBaseValue(float value) const { return PickVariant(HomerunApproachBasePercentages, value); }
    float GetHRApproachBaseDistance(int index, int trotValue) const;

    /// The weights of the home-run trot's veers.
    std::vector<float> HomerunVeerPercentages;
    /// The weights of its trots.
    std::vector<float> HomerunTrotPercentages;
    /// The weights of its approaches to a base.
    std::vector<float> HomerunApproachBasePercentages;
    std::vector<DistanceCase> HomerunApproachBaseDistances;
    SwingToRunConstants swingToRunLeft;
    SwingToRunConstants swingToRunRight;
    SwingToRunConstants buntLeft;
    SwingToRunConstants buntRight;
    SwingToRunConstants noDoubterLeft;
    SwingToRunConstants noDoubterRight;
    SwingToRunConstants noDoubterRightExtra1;
    SwingToRunConstants noDoubterRightExtra2;
    SwingToRunConstants noDoubterRightExtra3;
    SwingToRunConstants walkLeft;
    SwingToRunConstants walkRight;

private:
    static int PickVariant(std::span<const float> weights, float value);

    // Each value is read through the property of its name; the asset's data sets them, these defaults stand for what it
    // leaves out.

    /// Metres: the radius of the collider on a runner that tags touch.
    float runnerTagColliderRadius = 0.3f;
    /// Metres: the radius of the collider that a tagging fielder makes.
    float fielderTagColliderRadius = 0.4f;
    /// Move speeds above 0 and up to this are a walk; a walk also moves at this speed.
    float _runSpeedWalkMax = 0.2f;
    /// Move speeds above a walk and up to this are a jog; faster is a run.
    float _runSpeedJogMax = 0.5f;
    /// Metres from the base at which an unhurried runner starts his approach.
    float _approachBaseLowDistance = 3.0f;
    /// The same for a runner in some hurry.
    float _approachBaseMedDistance = 3.0f;
    /// Metres of margin added to those two distances.
    float _approachBaseDistanceDelta = 0.25f;
    /// Metres from the base at which a runner in a hurry starts his slide.
    float _slideDistance = 4.748f;
    /// Metres of margin added to it.
    float _slideDistanceDelta = 0.25f;
    /// Seconds from the start of a slide until it touches the base.
    float _slideToBaseEventTime = 0.5432f;
    /// Metres between the ball and the runner's base under which his approach is in a hurry.
    float _highUrgencyDistance = 30.0f;
    /// The same for some hurry.
    float _medUrgencyDistance = 40.0f;
    /// Degrees: a tag is absorbed when the way from fielder to runner and the runner's own way differ by at least this.
    float _absorbTagMinAngle = 170.0f;
    /// Where the approach clips must touch each base.
    BaseApproachTunables _approachBaseTunables;
};

}  // namespace game
