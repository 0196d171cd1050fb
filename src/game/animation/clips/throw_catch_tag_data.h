#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/animation/clips/animation_condition.h"
#include "game/animation/clips/transition_conditions.h"

namespace game {

/// `Throw` includes pitches.
ENGINE_ENUM(eAnimationGroups, None, Catch, Throw, Tag, CatcherGetUp, Count);
ENGINE_ENUM(eCatchCondition, isCatch, catchSide, catchType, catchHeight, iRunningSpeed, iComebacker, iWallHeight,
            iWallDistance, iWallCatchSide, isWallCatch, isBarehand, isForceCatch, isFlyballGlideCatch,
            flyballCatchAngle, inFlyballMotion);

/// The bearings of the ball, in degrees from the fielder's forward, between which a gliding catch fits.
struct FlyballCatchAngles {
    float MinAngle = 0.0f;
    float MaxAngle = 0.0f;
};

/// The animator state that plays a clip.
struct AnimationStateData {
    ENGINE_DESCRIBED(AnimationStateData);

public:
    std::string ToString() const;

    std::string StateName;
    /// The factor on the state's playing speed.
    float Speed = 1.0f;
    /// The clip's name.
    std::string Motion;
    std::string StateTag;
};

/// A way into the state that plays a clip.
struct AnimationTransition {
    ENGINE_DESCRIBED(AnimationTransition);

public:
    std::string ToString() const;

    std::string DestStateName;
    /// The blend's length.
    float Duration = 0.0f;
    /// When the state that is left may end, as its clip's normalised time.
    float ExitTime = 0.0f;
    /// Where in its clip the new state starts, as normalised time.
    float Offset = 0.0f;
};

/// What gameplay must know of a catch, throw, pitch or tag before it plays: when the animator would choose it, when its
/// event comes and where the hand is then. Times count from entering the state; geometry is that of a right-hander
/// who faces +z.
struct ThrowCatchTagData {
    ENGINE_DESCRIBED(ThrowCatchTagData);

public:
    bool ValidateConditions(const ConditionsList& values) const;
    bool ContainsCatchCondition(eCatchCondition condition) const;
    /// The first condition on a parameter, or null.
    const AnimationCondition* FindCondition(std::string_view parameter) const;
    std::optional<FlyballCatchAngles> GetTransitionFlyballCatchAngles() const;

    bool operator==(const ThrowCatchTagData& other) const;
    int GetHashCode() const;
    std::string ToString() const;
    std::string CompleteToString() const;

    /// The state's short name.
    std::string Id;
    /// The owner of a signature clip.
    int PlayerId = 0;
    std::vector<AnimationTransition> transitionList;
    std::vector<AnimationStateData> stateList;
    /// The kind of pitch that the clip throws.
    int pitchType = 0;
    /// The family that the clip belongs to.
    eAnimationGroups Group = eAnimationGroups::None;
    /// The factor on the state's playing speed; the pitcher's throw takes it as its time scale.
    float StateSpeed = 1.0f;
    /// Shown in the clip's text and compared by its equality; not otherwise read.
    float OffsetDuration = 0.0f;
    /// When the clip's state is left.
    float ExitTime = 0.0f;
    /// When the ball is caught or released, or the tag made.
    float EventTime = 0.0f;
    /// The clip's length; compared by its equality, not otherwise read.
    float ClipDuration = 0.0f;
    /// Carried with the clip; not read.
    float Duration = 0.0f;
    /// A unit vector along the ground, from the root to the ball at the event.
    engine::Vec3 FielderToBallDirection{0.0f};
    /// The distance along the ground from the root to the ball at the event.
    float AnimationRadiusXZ = 0.0f;
    /// The same distance in space.
    float AnimationRadius3D = 0.0f;
    /// The height of the hand above the ground at the event.
    float JointHeight = 0.0f;
    engine::Quat ForwardRotation = engine::kNoRotation;
    /// Shown in the clip's text; not otherwise read.
    float RootMotionDisplacement = 0.0f;
    /// The earliest time at which the fielder may leave the clip.
    float AllowedTransitionTime = 0.0f;
    /// From the root to the hand, at the event.
    engine::Vec3 FielderToJointTranslationAfterAnimation{0.0f};
    std::vector<AnimationCondition> conditionsList;
};

}  // namespace game
