// The start of the figure's footprint spawner, declared with the figures' parts, which hold it: it reads the runner
// that it is on and the stadium's container of footprints. The container's cleanup and the particles' cap beside it.

#include "game/characters/parts/footprint_spawn_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/stadium/field/footprint_cleanup.h"

namespace game {
namespace {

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

}  // namespace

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
