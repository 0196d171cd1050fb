#pragma once

#include <map>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/core/data/enum.h"
#include "game/animation/average_float_value.h"
#include "game/animation/look_at/look_at_follower.h"

namespace engine {
class Camera;
}

namespace game {

/// Drives a stand-alone character straight from the stick: feeds its animator, plants its feet on bases and turns its
/// head. The match's figures do not use it.
class CharachterController : public LookAtFollower {
    ENGINE_DESCRIBED(CharachterController);

public:
    ENGINE_NESTED_ENUM(Comparison, lessThan, greaterThan);

    /// Normalised.
    struct MatchTargetTimes {
        float startTime = 0.0f;
        float endTime = 0.0f;
    };

    /// Rescales the stick's travel outside its dead zone to 0..1.
    static engine::Vec2 ApplyDeadZone(engine::Vec2 stick);

    static constexpr int LocomotionStateHash = engine::AnimatorHash("Base Layer.Locomotion");
    static constexpr int FlyballMotionStateHash = engine::AnimatorHash("Base Layer.FlyballMotion");
    static constexpr int BackPedalMotionStateHash = engine::AnimatorHash("Base Layer.BackPedalMotion");
    static constexpr int TagUpHash = engine::AnimatorHash("TagUp");

    bool IsAnimPlaying(int hash) const;
    bool IsTaggedAnimPlaying(int hash) const;
    /// Compares how fast the stick turns, in degrees a second.
    bool CompareAnglePSVeclocity(float velocityThreshold, Comparison than) const;
    engine::Vec3 DetermineFootPosition(const engine::Node& foot) const;

    void OnStart() override;
    void OnUpdate() override;

    /// Set while the foot touches something.
    bool positionLeftFoot = false;
    bool positionRightFoot = false;

protected:
    void OnAnimatorIK(int layerIndex) override;

private:
    static constexpr int kRememberedFrames = 10;

    void ApproachBase();
    void ReadStick();
    void Steer();
    void UpdatePivot(float turnAngle);
    void ReadButtons();

    float xValue = 0.0f;
    float yValue = 0.0f;
    /// Degrees from the chest's forward within which the target is followed.
    float maxAngle = 80.0f;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Node> leftFoot;
    engine::Ref<engine::Node> rightFoot;
    /// The feet's goals and weights in the last pass of inverse kinematics.
    engine::Vec3 leftFootPos{0.0f};
    engine::Vec3 rightFootPos{0.0f};
    float leftFootWeight = 0.0f;
    float rightFootWeight = 0.0f;
    std::vector<engine::Ref<engine::Node>> basesTransforms;
    std::map<int, MatchTargetTimes> matchTargetTimesForRunSpeeds;
    /// Its y lifts a planted foot above the base.
    engine::Vec3 offset{0.0f, 0.0843f, 0.0f};
    AverageFloatValue afvXaxis{kRememberedFrames};
    AverageFloatValue afvYaxis{kRememberedFrames};
    AverageFloatValue afvSqrMagnitude{kRememberedFrames};
    bool isNotPivoting = true;
    bool willPivot = false;
};

}  // namespace game
