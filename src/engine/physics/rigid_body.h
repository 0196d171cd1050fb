#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Moves its node in the fixed step under gravity and impulses, and bounces it off solid colliders. A kinematic body
/// is moved only by the game; it is what makes its colliders give and get notices.
class RigidBody : public Component {
    ENGINE_DESCRIBED(RigidBody);

public:
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass; }
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; }  ///< Radians a second about world axes.
    void SetAngularVelocity(Vec3 velocity);

    /// Acts through the next fixed step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void AddVelocityChange(Vec3 change);
    void AddAngularImpulse(Vec3 impulse);

    /// Stops the body until something moves it again.
    void Sleep();
    bool IsSleeping() const { return _sleeping; }

    // For the physics world.
    bool IsSimulated() const;
    void Accelerate(float seconds);
    void Integrate(float seconds, Vec3 gravity);
    void ResolveContact(Vec3 point, Vec3 normal, float depth);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float MomentOfInertia() const;
    void Wake();

    float _mass = 1.0f;
    float _gyrationRadius = 0.25f;  ///< The body turns as if its mass lay this far from every axis.
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    float _bounciness = 0.2f;
    float _friction = 0.6f;
    bool _useGravity = true;
    bool _isKinematic = false;

    Vec3 _velocity{0.0f};
    Vec3 _angularVelocity{0.0f};
    Vec3 _force{0.0f};
    bool _sleeping = false;
    bool _touching = false;
    float _restingSeconds = 0.0f;
};

/// An upright capsule that the game walks about. Solid colliders on its contact layers stop it, unless they move too.
class CharacterBody : public CapsuleCollider {
    ENGINE_DESCRIBED(CharacterBody);

public:
    /// Moves the node, sliding along what is in the way; true if something was. A disabled body moves nothing.
    bool Move(Vec3 motion);
};

}  // namespace engine
