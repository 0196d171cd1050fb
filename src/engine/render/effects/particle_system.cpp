/*
 * Emits, moves and draws short-lived particles held in world space. Begin only arms a round; Step
 * then moves and ages the living, drops the expired and lets EmitOverTime work out how many Emit
 * should add. AddBatches turns what is left into one batch of quads, facing the camera, lying flat
 * or stretched along their flight. Playing, stopping, clearing and simulating reach the systems of
 * child nodes too.
 */
#include "engine/render/effects/particle_system.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"

namespace engine {
namespace {

constexpr float kParticleGravity = 9.81f;
constexpr int kSoftDotPixels = 32;

/// The look of a particle without a material.
struct SoftDot {
    SoftDot() {
        Image image(kSoftDotPixels, kSoftDotPixels);
        for (int y = 0; y < kSoftDotPixels; ++y) {
            for (int x = 0; x < kSoftDotPixels; ++x) {
                // Maps pixel centres to -1 to 1, so pixel 0 lies at about -0.97. Alpha is full out
                // to a radius of about 0.29 and reaches zero at 1, which leaves the corners of the
                // quad clear.
                const float radius = Length((Vec2(x, y) + 0.5f) * (2.0f / kSoftDotPixels) - 1.0f);
                image.SetPixel(x, y, kWhite.WithAlpha(SmoothStep(0.0f, 1.0f, (1.0f - radius) * 1.4f)));
            }
        }
        texture = std::make_shared<Texture>(std::move(image));
    }

    std::shared_ptr<Texture> texture;
};

/// Particles have a stream of their own, so that they disturb no other.
RandomStream& ParticleRandom() {
    return NamedRandom("particles");
}

float PickBetween(RandomStream& random, const Vec2& range) {
    return random.Range(range.x, range.y);
}

// A unit vector around local z, at most `degrees` from it: 90 covers half a sphere and 180 all of
// it. Equal slices of height on a sphere have equal areas, so an even pick of `forward` spreads
// directions evenly instead of crowding them at the axis. The maximum guards the root against
// rounding below zero.
Vec3 PickInCone(RandomStream& random, float degrees) {
    const float forward = random.Range(std::cos(degrees * kDegToRad), 1.0f);
    const float around = random.Range(0.0f, 2.0f * kPi);
    const float outward = std::sqrt(std::max(1.0f - forward * forward, 0.0f));
    return {outward * std::cos(around), outward * std::sin(around), forward};
}

// A fade share of 0 means no fade and avoids the division. With 0.2, a share of 0.05 gives 0.25.
float FadeOver(float share, float fadeShare) {
    return fadeShare > 0.0f ? Clamp01(share / fadeShare) : 1.0f;
}

}  // namespace

ENGINE_TYPE(ParticleSettings) {
    ENGINE_FIELD(playOnEnable);
    ENGINE_FIELD(loop);
    ENGINE_FIELD(duration);
    ENGINE_FIELD(emissionRate);
    ENGINE_FIELD(burst);
    ENGINE_FIELD(maxParticles);
    ENGINE_FIELD(radius);
    ENGINE_FIELD(spreadDegrees);
    ENGINE_FIELD(lifetime);
    ENGINE_FIELD(speed);
    ENGINE_FIELD(size);
    ENGINE_FIELD(spinDegreesPerSecond);
    ENGINE_FIELD(colors);
    ENGINE_FIELD(gravity);
    ENGINE_FIELD(drag);
    ENGINE_FIELD(growth);
    ENGINE_FIELD(fadeIn);
    ENGINE_FIELD(fadeOut);
    ENGINE_FIELD(facing);
    ENGINE_FIELD(streakSeconds);
}

ENGINE_TYPE(ParticleSystem, Renderer) {
    ENGINE_FIELD(settings);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

// Ends emission only; particles already in flight live out their time.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

// Makes one step, however long, and new particles are born at the end of it: 2 seconds at a rate
// of 10 gives 20 of age 0. For particles of mixed ages, call it repeatedly with short times.
void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        system->Step(seconds);
    }
}

void ParticleSystem::Emit(int count) {
    // The stream is found by its name once for the whole burst, not for each draw.
    RandomStream& random = ParticleRandom();
    // Particles above the limit are dropped, not owed to a later step.
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
        Particle particle{};
        // A world position, so a particle does not follow the node after its birth.
        particle.position = GetNode().Position() + random.InsideUnitSphere() * settings.radius;
        particle.velocity = GetNode().TransformDirection(PickInCone(random, settings.spreadDegrees));
        particle.velocity *= PickBetween(random, settings.speed);
        particle.color = settings.colors.empty() ? kWhite : random.Pick(settings.colors);
        particle.size = PickBetween(random, settings.size);
        particle.spin = PickBetween(random, settings.spinDegreesPerSecond) * kDegToRad;
        // Particles that do not spin stay upright; the others start at a random angle so that they
        // do not turn in unison.
        particle.angle = particle.spin == 0.0f ? 0.0f : random.Range(0.0f, 2.0f * kPi);
        // At least one frame long, which also keeps age divided by lifetime finite when drawing.
        particle.lifetime = std::max(PickBetween(random, settings.lifetime), kFrameSeconds);
        _particles.push_back(particle);
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{_particles.empty() ? GetNode().Position() : _particles.front().position, kZero};
    for (const Particle& particle : _particles) {
        bounds.Include(particle.position);
    }
    // Allows the full largest size although a quad reaches only half of it each way, which leaves
    // room for its corners when turned. Growth below 1 is ignored, since particles start at full
    // size.
    bounds.extents += settings.size.y * std::max(settings.growth, 1.0f) + settings.speed.y * settings.streakSeconds;
    return bounds;
}

void ParticleSystem::AddBatches(const Camera& camera, BatchList& batches) const {
    if (_particles.empty()) {
        return;
    }
    Batch& batch = batches.emplace_back();
    batch.material = SharedMaterial();
    // A material brings its own textures, so the soft dot is only for systems without one.
    batch.texture = batch.material ? nullptr : Global<SoftDot>().texture;

    const bool lying = settings.facing == ParticleFacing::Up;
    const Vec3 across = lying ? kRight : camera.GetNode().Right();
    const Vec3 upward = lying ? kForward : camera.GetNode().Up();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float radius = 0.5f * particle.size * Lerp(1.0f, settings.growth, life);
        Vec3 right = (across * std::cos(particle.angle) + upward * std::sin(particle.angle)) * radius;
        Vec3 up = (upward * std::cos(particle.angle) - across * std::sin(particle.angle)) * radius;
        const Vec2 flight(Dot(particle.velocity, across), Dot(particle.velocity, upward));
        // A particle flying straight along the line of sight has no direction within the quad's
        // plane, so it keeps the plain quad from above.
        if (settings.facing == ParticleFacing::Velocity && flight != Vec2(0.0f)) {
            const Vec2 along = Normalized(flight);
            right = (across * along.y - upward * along.x) * radius;
            // Half the streak goes on each end, so the quad grows by the distance flown in
            // `streakSeconds`: at speed 10 and 0.1 seconds, 0.5 at either end.
            up = (across * along.x + upward * along.y) * (radius + 0.5f * Length(flight) * settings.streakSeconds);
        }

        Color color = particle.color;
        color.a *= FadeOver(life, settings.fadeIn) * FadeOver(1.0f - life, settings.fadeOut);
        const Vec3& at = particle.position;
        batch.AddQuad({at - right - up, {0, 0}, color}, {at - right + up, {0, 1}, color},
                      {at + right + up, {1, 1}, color}, {at + right - up, {1, 0}, color});
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (IsPlaying()) {
        Step(Time::Delta());
    }
}

// Living particles and the owed fraction are kept. The burst waits for the next step.
void ParticleSystem::Begin() {
    _emitting = true;
    _burstDue = true;
    _roundTime = 0.0f;
}

void ParticleSystem::Step(float seconds) {
    // Exponential decay makes the drag itself independent of how time is cut up: two half steps
    // keep the same share of speed as one whole step.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    // The same for every particle; worked out once, as the particles being written may not be told from the settings.
    const Vec3 fall = kDown * (settings.gravity * kParticleGravity * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Dropping the expired before emitting makes room under the particle limit, and new particles
    // are not moved or aged until the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) {
        EmitOverTime(seconds);
    }
}

void ParticleSystem::EmitOverTime(float seconds) {
    _owedParticles += settings.emissionRate * seconds;
    const int due = FloorToInt(_owedParticles);
    // The fraction is carried over, so low rates still come out right: 10 a second in steps of
    // 0.25 owes 2.5, which emits 2, then 3.
    _owedParticles -= due;
    Emit(due + (std::exchange(_burstDue, false) ? settings.burst : 0));

    _roundTime += seconds;
    if (_roundTime >= settings.duration) {
        // Begin sets `_emitting`, so `loop` must be applied after it. Time past the end of the
        // round is not carried over: a duration of 1 in steps of 0.3 ends at 1.2, and the next
        // round starts from 0.
        Begin();
        _emitting = settings.loop;
    }
}

}  // namespace engine
