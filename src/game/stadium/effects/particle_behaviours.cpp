/*
 * Sets the emission of the particle system beside each component from the sky clock, or drives its
 * simulation by real time. The conditional types share one fade and differ only in the test they
 * supply through Holds. The others work afresh in each update and keep no state between frames.
 */
#include "game/stadium/effects/particle_behaviours.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "engine/render/effects/particle_system.h"

namespace game {

ENGINE_TYPE(ConditionalParticles, engine::Component) {
    ENGINE_FIELD(fadeTime);
}

ENGINE_TYPE(ParticleAtDay, ConditionalParticles) {}

ENGINE_TYPE(ParticleAtNight, ConditionalParticles) {}

ENGINE_TYPE(ParticleAtWeather, ConditionalParticles) {
    // In content, "type" already names the component.
    ENGINE_FIELD(_type);
}

ENGINE_TYPE(ParticleAtTime, engine::Component) {
    ENGINE_FIELD(Emission);
}

ENGINE_TYPE(ParticleFramerateAdjuster, engine::Component) {}

void ConditionalParticles::OnStart() {
    particleComponent = GetComponent<engine::ParticleSystem>();
    // The authored rate must be read before the next line overwrites it, since every later fade
    // scales this value.
    particleEmission = particleComponent->settings.emissionRate;
    particleComponent->settings.emissionRate = Holds(engine::Global<engine::SkyClock>()) ? particleEmission : 0.0f;
}

void ConditionalParticles::OnUpdate() {
    const float target = Holds(engine::Global<engine::SkyClock>()) ? 1.0f : 0.0f;
    // Moves by the share of the fade that this frame covers: with `fadeTime` 2 and a frame of 0.5
    // seconds, the step is 0.25. A fade time of zero jumps to the target and avoids the division.
    lerpTime = fadeTime > 0.0f ? engine::MoveTowards(lerpTime, target, engine::Time::Delta() / fadeTime) : target;
    particleComponent->settings.emissionRate = particleEmission * lerpTime;
}

ParticleAtTime::ParticleAtTime() {
    // Both ends of the day have rate 0, so the default curve does not jump at midnight.
    for (const auto& [hour, rate] : {std::pair(0.0f, 0.0f), std::pair(12.0f, 1.0f), std::pair(24.0f, 0.0f)}) {
        Emission.Add({.time = hour, .value = rate, .approach = engine::Keyframe::Approach::Tangents});
    }
}

void ParticleAtTime::OnUpdate() {
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        particles->settings.emissionRate = Emission.Evaluate(engine::Global<engine::SkyClock>().hour);
    }
}

void ParticleFramerateAdjuster::OnUpdate() {
    constexpr float kStandstillScale = 0.01f;
    auto* particles = engine::Time::Scale() < kStandstillScale ? GetComponent<engine::ParticleSystem>() : nullptr;
    if (particles != nullptr) {
        particles->Simulate(engine::Time::RealDelta());
    }
}

}  // namespace game
