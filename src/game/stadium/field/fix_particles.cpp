/*
 * Sets the particle limit of each effect found at start to 500, replacing its own, so a limit of
 * 100 rises as well.
 */
#include "game/stadium/field/fix_particles.h"

#include "engine/core/data/registry.h"
#include "engine/render/effects/particle_system.h"

namespace game {
namespace {

constexpr int kMostParticlesOfAnEffect = 500;

}  // namespace

ENGINE_TYPE(FixParticles, engine::Component) {}

void FixParticles::OnStart() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        particles->settings.maxParticles = kMostParticlesOfAnEffect;
    }
}

}  // namespace game
