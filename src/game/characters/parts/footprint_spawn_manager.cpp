#include "game/characters/parts/footprint_spawn_manager.h"

#include <array>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

constexpr int kLeftFootEvent = 1;
constexpr int kRightFootEvent = 2;
constexpr int kSlideEvent = 4;
constexpr float kGroundProbeLength = 2.0f;

void Burst(const engine::Node& emitter) {
    constexpr int kParticles = 10;
    if (auto* particles = emitter.GetComponent<engine::ParticleSystem>()) {
        particles->Emit(kParticles);
    }
}

}  // namespace

ENGINE_TYPE(FootprintSpawnManager, engine::Component) {
    ENGINE_FIELD(runnersLeftFoot);
    ENGINE_FIELD(runnersRightFoot);
    ENGINE_FIELD(runnersDiveJoint);
    ENGINE_FIELD(runnersSlideJoint);
    ENGINE_FIELD(YOffset);
    ENGINE_FIELD(footprintContainerTemplate);
    ENGINE_FIELD(footprintDustEmitterTemplate);
    ENGINE_FIELD(footprintPebblesEmitterTemplate);
    ENGINE_FIELD(footprintGrassEmitterTemplate);
    type.Method("placeFootprint", &FootprintSpawnManager::placeFootprint);
}

engine::Node* FootprintSpawnManager::MakeEmitter(const engine::Node* original) {
    // Nobody else ever emits.
    return _isRunner && original != nullptr ? engine::Instantiate(*original, &GetNode()) : nullptr;
}

void FootprintSpawnManager::placeFootprint(const engine::AnimationEvent& animEvent) {
    if (ValidForEventTime(animEvent)) {
        currentFrameCount = engine::Time::Frame();
        currentAnimationEvent = animEvent;
    }
}

void FootprintSpawnManager::OnLateUpdate() {
    if (std::exchange(currentFrameCount, -1) != -1) {
        placeDecal();
    }
}

void FootprintSpawnManager::placeDecal() {
    const int event = currentAnimationEvent.intParameter;
    if (event >= kLeftFootEvent && event <= kSlideEvent) {
        decalTarget = std::array{runnersLeftFoot, runnersRightFoot, runnersDiveJoint, runnersSlideJoint}[event - 1];
    }
    if (!_isRunner || !decalTarget) {
        return;
    }
    // Against the ground only: the runner's own colliders are nearer.
    const auto ground = engine::physics::Raycast(decalTarget->Position(), engine::kDown, kGroundProbeLength,
                                                 1u << utils::Layers::Field);
    if (ground && ground->collider->GetNode().Tag() == "FieldGrass" && footprintGrassEmitter) {
        MoveToGroundUnderTarget(*footprintGrassEmitter);
        Burst(*footprintGrassEmitter);
        return;
    }
    if ((event != kLeftFootEvent && event != kRightFootEvent) || !footprintDustEmitter || !footprintPebblesEmitter) {
        return;
    }
    MoveToGroundUnderTarget(*footprintDustEmitter);
    footprintDustEmitter->SetLocalEulerAngles({90.0f, decalTarget->LocalEulerAngles().y, 0.0f});
    Burst(*footprintDustEmitter);
    const engine::Node& toe = decalTarget->ChildCount() > 0 ? decalTarget->Child(0) : *decalTarget;
    footprintPebblesEmitter->SetPosition(toe.Position());
    footprintPebblesEmitter->SetRotation(toe.Rotation());
    Burst(*footprintPebblesEmitter);
}

void FootprintSpawnManager::MoveToGroundUnderTarget(engine::Node& emitter) const {
    engine::Vec3 local = GetNode().InverseTransformPoint(decalTarget->Position());
    local.y = YOffset;
    emitter.SetLocalPosition(local);
}

}  // namespace game
