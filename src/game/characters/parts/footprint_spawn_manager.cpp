/*
 * Turns animation events into bursts of particles at a runner's feet or body. OnStart finds or
 * makes the shared container, settles whether this figure is a runner and, only then, makes the
 * emitters. After that placeFootprint merely notes an event, and OnLateUpdate passes it to
 * placeDecal, which picks the joint, probes the ground and moves the right emitter there. Figures
 * that are not runners go through the same steps but stop before the probe.
 */
#include "game/characters/parts/footprint_spawn_manager.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/characters/parts/footprint_cleanup.h"
#include "game/match/ball_game_model.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

constexpr int kLeftFootEvent = 1;
constexpr int kRightFootEvent = 2;
constexpr int kSlideEvent = 4;
constexpr float kGroundProbeLength = 2.0f;
constexpr std::string_view kContainerTag = "StadiumFootprintContainer";

// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const FootprintSpawnManager::Runners* g_runners = nullptr;

/// The container that the figures share. It is made only when none is found, so there is one at a time, and a figure
/// that comes on asks for it again without searching the whole scene.
struct SharedContainer {
    engine::Ref<engine::Node> node;
};

// The remembered node is used again only while it exists, is active in the hierarchy and still
// bears the tag. Otherwise the scene is searched, and the result, even null, replaces it.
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

// Only the pointer is kept, so the object must outlive the spawners that ask it.
void FootprintSpawnManager::Install(const Runners* runners) {
    g_runners = runners;
}

const FootprintSpawnManager::Runners* FootprintSpawnManager::Installed() {
    return g_runners;
}

void FootprintSpawnManager::OnStart() {
    if (g_runners == nullptr) [[unlikely]] {
        throw std::logic_error("A footprint spawner starts, and the running has not installed who is a runner.");
    }
    footprintContainer = FindContainer();
    if (!footprintContainer && footprintContainerTemplate) {
        footprintContainer = engine::Instantiate(*footprintContainerTemplate);
        // Remembered at once, so that the next figure to start gets this container and does not
        // make a second.
        engine::Global<SharedContainer>().node = footprintContainer;
    }
    if (auto* cleanup = footprintContainer ? footprintContainer->GetComponent<FootprintCleanup>() : nullptr) {
        cleanup->SetEnabled(true);
    }
    // The parent is asked about, not this node, so a spawner without a parent never counts as a
    // runner.
    const engine::Node* parent = GetNode().Parent();
    _isRunner = parent != nullptr && g_runners->IsRunner(*parent);
    // A runner sunk out of sight under a scoreboard kicks up nothing more.
    if (BallGameModel* match = BallGameModel::Instance(); match != nullptr && _isRunner) {
        _matchEvents.Add(match->OnFiguresLowered, this, [this] { SetEnabled(false); });
    }
    footprintDustEmitter = MakeEmitter(footprintDustEmitterTemplate);
    footprintPebblesEmitter = MakeEmitter(footprintPebblesEmitterTemplate);
    footprintGrassEmitter = MakeEmitter(footprintGrassEmitterTemplate);
}

// Made as a child of this node, which MoveToGroundUnderTarget relies on when it sets a local
// position. A missing template gives null, and placeDecal checks for that.
engine::Node* FootprintSpawnManager::MakeEmitter(const engine::Node* original) {
    // Nobody else ever emits.
    return _isRunner && original != nullptr ? engine::Instantiate(*original, &GetNode()) : nullptr;
}

// An event at normalized time 0 is ignored. If several come before the next late update, the last
// one replaces the others and there is a single burst.
void FootprintSpawnManager::placeFootprint(const engine::AnimationEvent& animEvent) {
    if (ValidForEventTime(animEvent)) {
        currentFrameCount = engine::Time::Frame();
        currentAnimationEvent = animEvent;
    }
}

void FootprintSpawnManager::OnLateUpdate() {
    // Taking the value and resetting it to -1 in one step makes each noted event count once. The
    // frame number itself is not used, only whether it differs from -1.
    if (std::exchange(currentFrameCount, -1) != -1) {
        placeDecal();
    }
}

void FootprintSpawnManager::placeDecal() {
    const int event = currentAnimationEvent.intParameter;
    // Events 1 to 4 map to indices 0 to 3, so 3 picks index 2, the dive joint. The array must keep
    // the order of the event numbers. Any other number leaves the previous target in place.
    if (event >= kLeftFootEvent && event <= kSlideEvent) {
        decalTarget = std::array{runnersLeftFoot, runnersRightFoot, runnersDiveJoint, runnersSlideJoint}[event - 1];
    }
    if (!_isRunner || !decalTarget) {
        return;
    }
    // Against the ground only: the runner's own colliders are nearer.
    const auto ground = engine::physics::Raycast(decalTarget->Position(), engine::kDown, kGroundProbeLength,
                                                 1u << utils::Layers::Field);
    // Grass answers to feet, dives and slides alike. If the probe hits nothing, hits something
    // with another tag, or there is no grass emitter, the code goes on to the dust below.
    if (ground && ground->collider->GetNode().Tag() == "FieldGrass" && footprintGrassEmitter) {
        MoveToGroundUnderTarget(*footprintGrassEmitter);
        Burst(*footprintGrassEmitter);
        return;
    }
    // Off the grass only the two foot events go on, and both emitters must exist, so dust never
    // comes without pebbles.
    if ((event != kLeftFootEvent && event != kRightFootEvent) || !footprintDustEmitter || !footprintPebblesEmitter) {
        return;
    }
    MoveToGroundUnderTarget(*footprintDustEmitter);
    footprintDustEmitter->SetLocalEulerAngles({90.0f, decalTarget->LocalEulerAngles().y, 0.0f});
    Burst(*footprintDustEmitter);
    // The pebbles start at the joint's first child, or at the joint itself when it has none, and
    // take its rotation as well.
    const engine::Node& toe = decalTarget->ChildCount() > 0 ? decalTarget->Child(0) : *decalTarget;
    footprintPebblesEmitter->SetPosition(toe.Position());
    footprintPebblesEmitter->SetRotation(toe.Rotation());
    Burst(*footprintPebblesEmitter);
}

// Keeps the target's x and z in this node's space but fixes the height: a target at local (0.2,
// 0.1, 0.5) with a YOffset of 0 puts the emitter at (0.2, 0, 0.5). The height found by the probe
// plays no part.
void FootprintSpawnManager::MoveToGroundUnderTarget(engine::Node& emitter) const {
    engine::Vec3 local = GetNode().InverseTransformPoint(decalTarget->Position());
    local.y = YOffset;
    emitter.SetLocalPosition(local);
}

}  // namespace game
