#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The ground on which agents may walk: a simple polygon of world (x, z) corners at height 0. While no area is
/// enabled, all ground is open.
class NavigationArea : public Component {
    ENGINE_DESCRIBED(NavigationArea);

public:
    const std::vector<Vec2>& Outline() const { return _outline; }
    void SetOutline(std::vector<Vec2> outline) { _outline = std::move(outline); }

    /// The nearest walkable point, unless that is farther than `maxDistance`.
    static std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Contains(Vec2 point) const;
    Vec2 Clamp(Vec2 point) const;

    std::vector<Vec2> _outline;
};

/// Runs its node to a destination by itself, once a frame: straight there, sliding along the edge of the area, and
/// braking so as to stop on the spot. Disabling it forgets the destination.
class NavigationAgent : public Component {
    ENGINE_DESCRIBED(NavigationAgent);

public:
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    float AngularSpeed() const { return _angularSpeed; }  ///< Degrees a second.
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    bool UpdatesRotation() const { return _updateRotation; }
    void SetUpdatesRotation(bool update) { _updateRotation = update; }
    void SetAutoBraking(bool brake) { _autoBraking = brake; }
    /// 0 takes no notice of other agents; any higher level steps round those in its way.
    int ObstacleAvoidance() const { return _obstacleAvoidance; }
    void SetObstacleAvoidance(int level) { _obstacleAvoidance = level; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    /// The walkable point nearest to the one asked for; the agent's own position while it has none.
    Vec3 Destination() const;

    /// False while the agent is disabled.
    bool SetDestination(Vec3 destination);
    bool HasPath() const { return _destination.has_value(); }

    /// Right as soon as a destination is set, so a path is never pending; 0 without one.
    float RemainingDistance() const;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    /// A stopped agent slows to a halt and keeps its destination.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    /// Whether it is enabled and on or right beside walkable ground.
    bool IsOnArea() const;

    /// Puts the agent, at rest and without a destination, on the walkable point nearest to `position`.
    void Warp(Vec3 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Vec3 DesiredVelocity(float seconds) const;
    Vec3 AvoidOthers(Vec3 direction) const;
    /// The rotation that turns the node towards its velocity by one step, when it turns at all.
    std::optional<Quat> TurnedTowardsVelocity(float seconds) const;

    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    bool _updateRotation = true;
    bool _autoBraking = true;
    int _obstacleAvoidance = 0;
    float _radius = 0.4f;

    std::optional<Vec3> _destination;
    Vec3 _velocity{0.0f};
    bool _stopped = false;
};

}  // namespace engine
