/*
 * Carries a rigid body through a physics step and walks a character against still scenery. For a
 * simulated body, `PhysicsWorld` calls `Accelerate` once per step, then `Integrate` in each
 * substep, with `ResolveContact` for each contact found after it. `ResolveContact` sets
 * `_touching`, which the next step's `Accelerate` reads to choose the spin drag and judge rest,
 * then clears. `CharacterBody::Move` uses no velocity: it shifts the node and asks the world for
 * contacts as it goes.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 0.15f;
constexpr float kSecondsBeforeSleep = 0.4f;
constexpr float kSlowestBounceSpeed = 1.0f;
constexpr float kRollingDrag = 4.0f;
constexpr float kFastestSpin = 20.0f;

constexpr int kMaxPushesPerStride = 3;
constexpr int kMaxStrides = 32;

/// A surface that faces up or down more than this is floor or roof, which a walker's height is left to the game for.
constexpr float kSteepestFloorNormal = 0.7f;

}  // namespace

ENGINE_TYPE(RigidBody, Component) {
    ENGINE_FIELD(_mass);
    ENGINE_FIELD(_gyrationRadius);
    ENGINE_FIELD(_drag);
    ENGINE_FIELD(_angularDrag);
    ENGINE_FIELD(_bounciness);
    ENGINE_FIELD(_friction);
    ENGINE_FIELD(_useGravity);
    ENGINE_FIELD(_isKinematic);
}

void RigidBody::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (useGravity) {
        Wake();
    }
}

void RigidBody::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    _angularVelocity = ClampLength(velocity, kFastestSpin);
    Wake();
}

// Forces add up until the next `Accelerate` spends them, so a lasting force must be added anew for
// each step.
void RigidBody::AddForce(Vec3 force) {
    _force += force;
    Wake();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    AddVelocityChange(impulse / _mass);
}

void RigidBody::AddVelocityChange(Vec3 change) {
    SetVelocity(_velocity + change);
}

// Goes through `SetAngularVelocity`, so the resulting spin is capped and the body woken.
void RigidBody::AddAngularImpulse(Vec3 impulse) {
    SetAngularVelocity(_angularVelocity + impulse / MomentOfInertia());
}

void RigidBody::Sleep() {
    _sleeping = true;
    _velocity = _angularVelocity = _force = kZero;
}

void RigidBody::Wake() {
    _sleeping = false;
    _restingSeconds = 0.0f;
}

// The same about every axis: mass 2 with a gyration radius of 0.5 gives 0.5.
float RigidBody::MomentOfInertia() const {
    return _mass * _gyrationRadius * _gyrationRadius;
}

bool RigidBody::IsSimulated() const {
    return !_isKinematic && !_sleeping &&
           (_useGravity || _velocity != kZero || _angularVelocity != kZero || _force != kZero);
}

void RigidBody::Accelerate(float seconds) {
    _velocity += std::exchange(_force, kZero) * (seconds / _mass);
    // Dividing slows the body without ever reversing it, however long the step: a drag of 4 over
    // 0.02 s divides by 1.08.
    _velocity /= 1.0f + _drag * seconds;
    _angularVelocity /= 1.0f + (_touching ? kRollingDrag : _angularDrag) * seconds;
    // Spin times the gyration radius is a speed, so it can be added to the linear one. Rest must
    // last unbroken: one faster or contactless step starts the count again.
    const bool resting = _touching && Length(_velocity) + Length(_angularVelocity) * _gyrationRadius < kRestingSpeed;
    _restingSeconds = resting ? _restingSeconds + seconds : 0.0f;
    _touching = false;
    if (_restingSeconds > kSecondsBeforeSleep) {
        Sleep();
    }
}

void RigidBody::Integrate(float seconds, Vec3 gravity) {
    // `Accelerate` may have put the body to sleep in this very step, and the substeps still
    // follow.
    if (_sleeping) {
        return;
    }
    if (_useGravity) {
        _velocity += gravity * seconds;
    }
    Node& node = GetNode();
    node.SetPosition(node.Position() + _velocity * seconds);
    if (_angularVelocity != kZero) {
        const Quat turn = AngleAxis(Length(_angularVelocity) * seconds * kRadToDeg, _angularVelocity);
        node.SetRotation(Normalized(turn * node.Rotation()));
    }
}

void RigidBody::ResolveContact(Vec3 point, Vec3 normal, float depth) {
    _touching = true;
    Node& node = GetNode();
    // Taken before the node is shifted, since the point was found with the body where it stood.
    const Vec3 arm = point - node.Position();
    node.SetPosition(node.Position() + normal * depth);

    const Vec3 pointVelocity = _velocity + Cross(_angularVelocity, arm);
    const float approach = -Dot(pointVelocity, normal);
    // Already parting: the overlap is undone, but an impulse would pull the body back.
    if (approach <= 0.0f) {
        return;
    }
    // The speed that the point gains along a direction from a unit impulse along it.
    const auto give = [&](Vec3 direction) {
        return 1.0f / _mass + SqrLength(Cross(arm, direction)) / MomentOfInertia();
    };
    // With a bounciness of 0.5, an approach of 3 leaves at 1.5, while one of 0.8 is merely
    // stopped, so a resting body does not keep hopping.
    const float push = approach * (approach > kSlowestBounceSpeed ? 1.0f + _bounciness : 1.0f) / give(normal);
    const Vec3 slip = pointVelocity + normal * approach;
    // Friction stops the slip at most, and is limited by the push: with a push of 4 and a friction
    // of 0.5, a slip that needs 1.5 ends, and one that needs 3 is only slowed by 2.
    const float grip = std::min(Length(slip) / give(Normalized(slip)), push * _friction);
    const Vec3 impulse = normal * push - Normalized(slip) * grip;
    _velocity += impulse / _mass;
    _angularVelocity += Cross(arm, impulse) / MomentOfInertia();
}

ENGINE_TYPE(CharacterBody, CapsuleCollider) {}

// Returns whether any wall pushed back. With a radius of 0.5, a motion of 1 takes four strides of
// 0.25; the cap on strides keeps them to half the radius for motions of up to 16 radii.
bool CharacterBody::Move(Vec3 motion) {
    if (!IsActiveAndEnabled() || !IsFinite(motion)) {
        return false;
    }
    // Strides shorter than the radius cannot step through a wall.
    const int strides = Clamp(CeilToInt(Length(motion) / (Radius() / 2.0f)), 1, kMaxStrides);
    Node& node = GetNode();
    bool blocked = false;
    for (int stride = 0; stride < strides; ++stride) {
        node.SetPosition(node.Position() + motion / static_cast<float>(strides));
        for (int push = 0; push < kMaxPushesPerStride; ++push) {
            // Sought anew after each push, which may have cleared other contacts or made new ones.
            auto contacts = Global<PhysicsWorld>().ContactsWithScenery(*this);
            std::erase_if(contacts,
                          [](const auto& contact) { return std::abs(contact.normal.y) > kSteepestFloorNormal; });
            const auto deepest = std::ranges::max_element(contacts, {}, &CollisionShape::Contact::depth);
            if (deepest == contacts.end()) {
                break;
            }
            // Pushes sideways only, by the full depth. For a normal of (0.8, 0.6, 0) and a depth
            // of 0.1 that clears 0.08 along the normal, and the next push takes up the rest.
            node.SetPosition(node.Position() + Normalized(ProjectOnPlane(deepest->normal, kUp)) * deepest->depth);
            blocked = true;
        }
    }
    return blocked;
}

}  // namespace engine
