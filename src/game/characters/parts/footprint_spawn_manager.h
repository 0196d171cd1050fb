#pragma once

#include "engine/animation/animator_state_info.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace game {

/// On a figure: kicks up grass or dust where a runner's foot lands or his body hits the ground. The figure's references
/// hold it; as it starts it finds or makes the container of footprints that the figures share, and asks whether it sits
/// under a base runner.
class FootprintSpawnManager : public engine::Component {
public:
    /// Tells a base runner's object, for the running, which includes the figures. The running installs it as the
    /// program starts (running/runner_footprints.cpp); a spawner that starts while none is installed throws.
    class Runners {
    public:
        virtual ~Runners() = default;
        virtual bool IsRunner(const engine::Node& node) const = 0;
    };

    static void Install(const Runners* runners);
    /// Null while none is installed.
    static const Runners* Installed();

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
    /// The height at which a footprint is made, in the spawner's own space.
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
    /// For as long as it lives.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
