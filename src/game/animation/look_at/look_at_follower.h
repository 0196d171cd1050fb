#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

/// What the stand-alone characters share: a head that turns to a point which trails the target smoothly.
class LookAtFollower : public engine::Component {
    ENGINE_DESCRIBED(LookAtFollower);

public:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Node> lookAtTarget;
    float lookAtWeight = 0.0f;
    /// The change of the look's weight in a second.
    float lookSpeed = 1.65f;
    /// How far ahead the target must be.
    float lookThreshhold = 0.0f;
    /// The body's share of the look.
    float bodyWeight = 0.06f;
    /// The head's share.
    float headWeight = 0.75f;
    /// The eyes' share.
    float eyesWeight = 1.0f;
    /// How long the followed point takes to catch up with the target.
    float smoothTime = 0.15f;
    /// Set for good once the target has left the cone; the head then keeps to where it last saw it.
    bool isMaxHeightExceeded = false;

protected:
    virtual void OnAnimatorIK(int layerIndex) = 0;

    engine::Node& Neck() const;
    /// Turns the chest a quarter turn, and gives the degrees between its forward and the target.
    float TurnChestAndMeasureAngle();
    void LookAtFollowPoint(bool targetInCone);
    void LookAway();

    engine::Ref<engine::Animator> animator;

private:
    void RelayIkPass(int layerIndex) { OnAnimatorIK(layerIndex); }

    engine::Ref<engine::Node> followTargetObject;
    engine::Vec3 velocity{0.0f};
    engine::Vec3 prevLATPosition{0.0f};
};

/// Makes a character's head follow a target.
class LookAtManager : public LookAtFollower {
    ENGINE_DESCRIBED(LookAtManager);

protected:
    void OnAnimatorIK(int layerIndex) override;
};

}  // namespace game
