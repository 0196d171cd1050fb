// The figure's footprint spawner, declared with the figures' parts, which hold it; it reads the runner that it is on
// and the stadium's container of footprints. The container's cleanup and the particles' cap beside it.

#include "game/characters/parts/footprint_spawn_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/stadium/field/footprint_cleanup.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

constexpr int kLeftFootEvent = 1;
constexpr int kRightFootEvent = 2;
constexpr int kSlideEvent = 4;
constexpr float kGroundProbeLength = 2.0f;
constexpr int kInningsBetweenCleanups = 3;
constexpr int kMostParticlesOfAnEffect = 500;
constexpr std::string_view kContainerTag = "StadiumFootprintContainer";

/// The container that the figures share. It is made only when none is found, so there is one at a time, and a figure
/// that comes on asks for it again without searching the whole scene.
struct SharedContainer {
    engine::Ref<engine::Node> node;
};

engine::Node* FindContainer() {
    engine::Ref<engine::Node>& known = engine::Global<SharedContainer>().node;
    if (!known || !known->IsActiveInHierarchy() || known->Tag() != kContainerTag) {
        known = engine::FindWithTag(kContainerTag);
    }
    return known;
}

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

ENGINE_TYPE(FootprintCleanup, engine::Component) {
    ENGINE_FIELD(_maxPrints);
}

ENGINE_TYPE(FixParticles, engine::Component) {}

void FootprintSpawnManager::OnStart() {
    footprintContainer = FindContainer();
    if (!footprintContainer && footprintContainerTemplate) {
        footprintContainer = engine::Instantiate(*footprintContainerTemplate);
        engine::Global<SharedContainer>().node = footprintContainer;
    }
    if (auto* cleanup = footprintContainer ? footprintContainer->GetComponent<FootprintCleanup>() : nullptr) {
        cleanup->SetEnabled(true);
    }
    _isRunner = GetNode().Parent() != nullptr && GetNode().Parent()->GetComponent<Runner>() != nullptr;
    // A runner sunk out of sight under a scoreboard kicks up nothing more.
    if (BallGameModel* match = BallGameModel::Instance(); match != nullptr && _isRunner) {
        _matchEvents.Add(match->OnFiguresLowered, this, [this] { SetEnabled(false); });
    }
    footprintDustEmitter = MakeEmitter(footprintDustEmitterTemplate);
    footprintPebblesEmitter = MakeEmitter(footprintPebblesEmitterTemplate);
    footprintGrassEmitter = MakeEmitter(footprintGrassEmitterTemplate);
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

void FootprintCleanup::AddFootprint(engine::Node* footprint) {
    if (!decalPool.empty() && std::ssize(decalPool) >= _maxPrints) {
        engine::Destroy(decalPool.front());
        decalPool.pop_front();
    }
    decalPool.emplace_back(footprint);
}

void FootprintCleanup::OnEnable() {
    if (BallGameModel* match = BallGameModel::Instance()) {
        _subscriptions.Add(match->OnHalfInningChanged, this, &FootprintCleanup::OnHalfInningChanged);
    }
}

void FootprintCleanup::OnDisable() {
    _subscriptions.Clear();
}

void FootprintCleanup::OnHalfInningChanged() {
    const BallGameModel& match = *BallGameModel::Instance();
    const int inning = match.Inning() + 1;
    if (match.InningSide() != eInningSide::Top || inning % kInningsBetweenCleanups != 0) {
        return;
    }
    framework::Log::Info("Cleaning footprints for inning {0} {1}", inning, engine::EnumName(match.InningSide()));
    for (engine::Node* footprint : GetNode().Children()) {
        engine::Destroy(footprint);
    }
}

void FixParticles::OnStart() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->settings.maxParticles = kMostParticlesOfAnEffect;
    }
}

}  // namespace game
