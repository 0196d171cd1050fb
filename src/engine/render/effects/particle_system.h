#pragma once

#include <vector>

#include "engine/render/meshes/renderer.h"

namespace engine {

/// What a particle is turned towards: the camera, the camera while stretched along its flight, or the sky.
ENGINE_ENUM(ParticleFacing, Camera, Velocity, Up);

/// How particles are born and how they age. A Vec2 holds the least and the most, with a random value between.
struct ParticleSettings {
    ENGINE_DESCRIBED(ParticleSettings);

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1.0f;
    /// Particles a second while it plays.
    float emissionRate = 0.0f;
    /// Particles at the start of each round.
    int burst = 0;
    int maxParticles = 1000;

    /// They start within this radius, and fly within this angle of the node's forward axis: 180 is all round.
    float radius = 0.0f;
    float spreadDegrees = 25.0f;
    Vec2 lifetime{1.0f, 1.0f};
    Vec2 speed{1.0f, 1.0f};
    Vec2 size{0.1f, 0.1f};
    Vec2 spinDegreesPerSecond{0.0f, 0.0f};
    /// Each particle takes one of these.
    std::vector<Color> colors;

    /// In multiples of the earth's.
    float gravity = 0.0f;
    /// How quickly speed is lost, per second.
    float drag = 0.0f;
    /// The size at the end of life, in multiples of the first.
    float growth = 1.0f;
    /// The shares of its life over which a particle appears and vanishes.
    float fadeIn = 0.0f;
    float fadeOut = 0.5f;

    ParticleFacing facing = ParticleFacing::Camera;
    /// With Velocity, a particle is drawn as long as the way it flies in this time.
    float streakSeconds = 0.05f;
};

/// Emits, moves and draws particles, which live in the world and do not follow the node. Without a material they are
/// soft round dots.
class ParticleSystem : public Renderer {
public:
    ENGINE_DESCRIBED(ParticleSystem);

    ParticleSettings settings;

    /// These four also act on the systems of the node's descendants.
    void Play();
    /// Stops emitting; living particles fly on.
    void Stop();
    void Clear();
    /// Moves the particles on by hand, as when the game's time stands still.
    void Simulate(float seconds);

    void Emit(int count);
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    void AddBatches(const Camera& camera, BatchList& batches) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    void Begin();
    void Step(float seconds);
    void EmitOverTime(float seconds);

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _roundTime = 0.0f;
    float _owedParticles = 0.0f;
};

}  // namespace engine
