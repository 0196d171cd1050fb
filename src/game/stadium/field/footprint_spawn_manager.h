#pragma once

#include <deque>

#include "engine/animation/animator_state_info.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game {

/// On a figure: kicks up grass or dust where a runner's foot lands or his body hits the ground.
class FootprintSpawnManager : public engine::Component {
public:
    /// The clips' event. Its integer is 1 or 2 for the left or right foot, 3 for a dive and 4 for a slide.
    void placeFootprint(const engine::AnimationEvent& animEvent);
    static bool ValidForEventTime(const engine::AnimationEvent& animEvent) {
        return animEvent.state.normalizedTime > 0;
    }
    void placeDecal();
    void AttachColliderToGrass() {}

    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Node> runnersLeftFoot;
    engine::Ref<engine::Node> runnersRightFoot;
    engine::Ref<engine::Node> runnersDiveJoint;
    engine::Ref<engine::Node> runnersSlideJoint;

private:
    ENGINE_DESCRIBED(FootprintSpawnManager);

    engine::Node* MakeEmitter(const engine::Node* original);
    void MoveToGroundUnderTarget(engine::Node& emitter) const;

    engine::Ref<engine::Node> decalTarget;
    float YOffset = 0.0f;
    engine::Ref<engine::Node> footprintContainerTemplate;
    engine::Ref<engine::Node> footprintContainer;
    engine::Ref<engine::Node> footprintDustEmitterTemplate;
    engine::Ref<engine::Node> footprintPebblesEmitterTemplate;
    engine::Ref<engine::Node> footprintGrassEmitterTemplate;
    engine::Ref<engine::Node> footprintDustEmitter;
    engine::Ref<engine::Node> footprintPebblesEmitter;
    engine::Ref<engine::Node> footprintGrassEmitter;
    bool _isRunner = false;
    /// -1 when no event waits.
    int currentFrameCount = -1;
    engine::AnimationEvent currentAnimationEvent;
};

/// On the stadium's container of footprints: clears it every third inning.
class FootprintCleanup : public engine::Component {
public:
    void AddFootprint(engine::Node* footprint);

    void OnEnable() override;
    void OnDisable() override;

private:
    ENGINE_DESCRIBED(FootprintCleanup);

    void OnHalfInningChanged();

    int _maxPrints = 200;
    std::deque<engine::Ref<engine::Node>> decalPool;
    /// The handlers from OnEnable to OnDisable.
    engine::Subscriptions _subscriptions;
};

/// Caps the particles of the effects on and below its node.
class FixParticles : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(FixParticles);
};

}  // namespace game
