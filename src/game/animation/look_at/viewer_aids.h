#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"

/// Small aids for scenes in which animations are looked at.
namespace game {

/// Keeps its node at a fixed offset from a character's hips, turned towards them.
class LookAtPlayer : public engine::Component {
    ENGINE_DESCRIBED(LookAtPlayer);

public:
    void OnStart() override;
    void OnLateUpdate() override;
    void smoothFollow();

    /// Is kept under the hips, and looked at.
    engine::Ref<engine::Node> follow;
    engine::Ref<engine::Node> hipTransform;
    /// Share of the way that it catches up in a second.
    float smooth = 0.0f;

private:
    engine::Vec3 offset{0.0f};
    engine::Vec3 targetPos{0.0f};
    engine::Ref<engine::Node> followTargetObject;
    /// How long the followed point takes to catch up with the target.
    float smoothTime = 0.15f;
    engine::Vec3 velocity{0.0f};
};

/// Puts the animated node back at the origin, a step further along x, each time its state is entered.
class LoopResetTransform : public engine::StateBehaviour {
    ENGINE_DESCRIBED(LoopResetTransform);

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    /// How far along x the object moves each time the state is entered.
    float offset = 0.25f;
    float xValue = 0.0f;
};

/// Marks a node that shows debug text about an animator.
class AnimationDebugText : public engine::Component {
    ENGINE_DESCRIBED(AnimationDebugText);
};

}  // namespace game
