#pragma once

// Components that steer the particle system on their node.

#include "engine/animation/curve.h"
#include "engine/render/lighting/sky_clock.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

/// Fades the emission in while a condition holds, and out while it does not.
class ConditionalParticles : public engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual bool Holds(const engine::SkyClock& sky) const = 0;

private:
    ENGINE_DESCRIBED(ConditionalParticles);

    /// How long the particles take to fade in or out when the condition changes.
    float fadeTime = 1.0f;
    float lerpTime = 0.0f;
    float particleEmission = 0.0f;
    engine::Ref<engine::ParticleSystem> particleComponent;
};

class ParticleAtDay : public ConditionalParticles {
    ENGINE_DESCRIBED(ParticleAtDay);

    bool Holds(const engine::SkyClock& sky) const override { return sky.IsDay(); }
};

class ParticleAtNight : public ConditionalParticles {
    ENGINE_DESCRIBED(ParticleAtNight);

    bool Holds(const engine::SkyClock& sky) const override { return sky.IsNight(); }
};

class ParticleAtWeather : public ConditionalParticles {
    ENGINE_DESCRIBED(ParticleAtWeather);

    bool Holds(const engine::SkyClock& sky) const override { return sky.weather == _type; }

    /// The sky's weather in which the particles play.
    engine::Weather _type = engine::Weather::Custom;
};

/// Takes the emission rate from a curve over the hours of the day.
class ParticleAtTime : public engine::Component {
public:
    ParticleAtTime();

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ParticleAtTime);

    engine::Curve Emission;
};

/// Keeps the particles moving while the game's time stands still.
class ParticleFramerateAdjuster : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ParticleFramerateAdjuster);
};

}  // namespace game
