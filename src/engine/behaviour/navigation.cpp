/*
 * Moves agents over the ground in straight lines, with no search for a path. Areas and agents
 * enter themselves in two global lists while they are enabled; NearestPoint reads the one and
 * AvoidOthers the other. In each frame OnUpdate draws the velocity towards DesiredVelocity, then
 * either lands on the destination or takes a step and clamps it to the walkable ground. All of
 * this happens in the (x, z) plane, so a position that an agent sets has height 0.
 */
#include "engine/behaviour/navigation.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"

namespace engine {
namespace {

/// Root motion may carry a figure a little past the edge; it still counts as on the area.
constexpr float kOnAreaTolerance = 1.0f;
constexpr float kArrivedDistance = 1e-4f;
constexpr float kSlowestSpeedThatTurns = 0.05f;
/// How far ahead an avoiding agent looks for others, in multiples of the room that two agents need to pass.
constexpr float kAvoidanceLookAhead = 2.5f;

struct EnabledAreas {
    std::vector<Ref<NavigationArea>> areas;
};

struct EnabledAgents {
    std::vector<Ref<NavigationAgent>> agents;
};

Vec3 OnGround(Vec3 point) {
    return {point.x, 0.0f, point.z};
}

// With no area enabled NearestPoint gives the point itself, at distance 0, so the position is just
// put down to height 0.
Vec3 NearestWalkable(Vec3 position) {
    return NavigationArea::NearestPoint(position, kInfinity).value_or(OnGround(position));
}

}  // namespace

ENGINE_TYPE(NavigationArea, Component) {
    ENGINE_FIELD(_outline);
}

void NavigationArea::OnEnable() {
    Global<EnabledAreas>().areas.push_back(this);
}

void NavigationArea::OnDisable() {
    std::erase_if(Global<EnabledAreas>().areas, [this](const auto& area) { return area.Get() == this; });
}

std::optional<Vec3> NavigationArea::NearestPoint(Vec3 position, float maxDistance) {
    // The y of a Vec2 holds the world z here. Height is dropped, so it plays no part in
    // maxDistance either.
    const Vec2 point(position.x, position.z);
    std::optional<Vec2> nearest;
    for (const Ref<NavigationArea>& area : Global<EnabledAreas>().areas) {
        const Vec2 candidate = area->Clamp(point);
        // An area that contains the point returns it unchanged, at distance 0. On a tie the area
        // that was enabled first stays.
        if (!nearest || SqrLength(candidate - point) < SqrLength(*nearest - point)) {
            nearest = candidate;
        }
    }
    const Vec2 found = nearest.value_or(point);
    return Distance(found, point) <= maxDistance ? std::optional(Vec3(found.x, 0.0f, found.y)) : std::nullopt;
}

bool NavigationArea::Contains(Vec2 point) const {
    bool inside = false;
    // Starting from the last corner closes the outline. There must be one: Clamp rules out an
    // empty outline before it calls this.
    Vec2 from = _outline.back();
    for (const Vec2& to : _outline) {
        // Counts the edges that a ray towards +x crosses; an odd count means inside. In a square
        // from (0, 0) to (4, 4), the point (1, 1) crosses the edge at x = 4 but not the one at x =
        // 0. The first test also drops level edges, for which the division would be by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

Vec2 NavigationArea::Clamp(Vec2 point) const {
    if (_outline.empty() || Contains(point)) {
        return point;
    }
    Vec2 nearest = _outline.back();
    Vec2 from = _outline.back();
    for (const Vec2& to : _outline) {
        const float lengthSquared = SqrLength(to - from);
        // Two equal corners in a row make an edge of no length; its start is taken, which avoids a
        // division by zero.
        const Vec2 candidate =
            Lerp(from, to, lengthSquared > 0.0f ? Dot(point - from, to - from) / lengthSquared : 0.0f);
        if (SqrLength(candidate - point) < SqrLength(nearest - point)) {
            nearest = candidate;
        }
        from = to;
    }
    return nearest;
}

ENGINE_TYPE(NavigationAgent, Component) {
    ENGINE_FIELD(_speed);
    ENGINE_FIELD(_acceleration);
    ENGINE_FIELD(_angularSpeed);
    ENGINE_FIELD(_stoppingDistance);
    ENGINE_FIELD(_updateRotation);
    ENGINE_FIELD(_autoBraking);
    ENGINE_FIELD(_obstacleAvoidance);
    ENGINE_FIELD(_radius);
}

Vec3 NavigationAgent::Destination() const {
    return _destination ? *_destination : GetNode().Position();
}

bool NavigationAgent::SetDestination(Vec3 destination) {
    // A refusal leaves an earlier destination in place. A success does not lift SetStopped, so a
    // stopped agent takes the destination but stays where it is.
    if (!IsActiveAndEnabled() || !IsFinite(destination)) {
        return false;
    }
    _destination = NearestWalkable(destination);
    return true;
}

float NavigationAgent::RemainingDistance() const {
    return _destination ? Distance(*_destination, OnGround(GetNode().Position())) : 0.0f;
}

bool NavigationAgent::IsOnArea() const {
    return IsActiveAndEnabled() && NavigationArea::NearestPoint(GetNode().Position(), kOnAreaTolerance).has_value();
}

void NavigationAgent::Warp(Vec3 position) {
    GetNode().SetPosition(NearestWalkable(position));
    _destination.reset();
    _velocity = kZero;
}

void NavigationAgent::OnEnable() {
    Global<EnabledAgents>().agents.push_back(this);
}

void NavigationAgent::OnDisable() {
    std::erase_if(Global<EnabledAgents>().agents, [this](const auto& agent) { return agent.Get() == this; });
    _destination.reset();
    _velocity = kZero;
    _stopped = false;
}

Vec3 NavigationAgent::DesiredVelocity(float seconds) const {
    const float distance = RemainingDistance() - _stoppingDistance;
    if (!_destination || _stopped || distance <= kArrivedDistance) {
        return kZero;
    }
    // Capped so that one frame does not overshoot: 0.05 left in a frame of 0.025 s allows a speed
    // of 2.
    float speed = std::min(_speed, distance / seconds);
    if (_autoBraking) {
        // The fastest speed from which whole frames of braking end on the spot.
        const float halfStep = _acceleration * seconds / 2.0f;
        // Solves v * v / (2 * acceleration) + v * seconds / 2 = distance for v. With acceleration
        // 8, frames of 0.5 s and 6 to go, halfStep is 2 and v is sqrt(4 + 96) - 2 = 8. That frame
        // covers 4; the 2 that are left give v = 4, which covers them exactly.
        speed = std::min(speed, std::sqrt(halfStep * halfStep + 2.0f * _acceleration * distance) - halfStep);
    }
    return AvoidOthers(Normalized(*_destination - OnGround(GetNode().Position()))) * speed;
}

Vec3 NavigationAgent::AvoidOthers(Vec3 direction) const {
    if (_obstacleAvoidance <= 0) {
        return direction;
    }
    const Vec3 from = OnGround(GetNode().Position());
    const float remaining = RemainingDistance();
    Vec3 steer = direction;
    for (const Ref<NavigationAgent>& other : Global<EnabledAgents>().agents) {
        if (other.Get() == this || !other) {
            continue;
        }
        const Vec3 offset = OnGround(other->GetNode().Position()) - from;
        const float ahead = Dot(offset, direction);
        const float room = _radius + other->_radius;
        // One standing on the destination itself is met, not avoided.
        if (ahead <= 0.0f || ahead > room * kAvoidanceLookAhead || ahead >= remaining - room) {
            // Two radii of 0.4 make a room of 0.8, so others count up to 2.0 ahead.
            continue;
        }
        const Vec3 across = offset - direction * ahead;
        const float gap = Length(across);
        if (gap >= room) {
            continue;
        }
        // Step to the side away from him; dead ahead, pass him on the right.
        const Vec3 away = gap > kArrivedDistance ? -across / gap : Cross(kUp, direction);
        // The push grows as the other gets nearer, both sideways and ahead. With a room of 0.8, a
        // gap of 0.2 and 1.0 ahead it is 0.75 * 0.5 = 0.375.
        steer += away * (1.0f - gap / room) * (1.0f - ahead / (room * kAvoidanceLookAhead));
    }
    // Back to unit length, so that avoiding changes the heading and not the speed, which
    // DesiredVelocity multiplies in.
    return Normalized(steer);
}

void NavigationAgent::OnUpdate() {
    const float seconds = Time::Delta();
    // DesiredVelocity divides by this, so a frame in which no time passes must stop here.
    if (seconds <= 0.0f) {
        return;
    }
    // Stopping and arriving go through here too, so an agent that is told to stop still rolls on
    // while it slows.
    _velocity = MoveTowards(OnGround(_velocity), DesiredVelocity(seconds), _acceleration * seconds);
    if (_velocity == kZero) {
        return;
    }
    const Vec3 from = OnGround(GetNode().Position());
    // The step would reach or pass the destination, so the agent lands on it. The dot product
    // keeps one that is moving away from being pulled back. The destination stays set, so HasPath
    // remains true after arrival.
    if (_destination && !_stopped && Length(_velocity) * seconds >= Distance(from, *_destination) &&
        Dot(_velocity, *_destination - from) >= 0.0f) {
        GetNode().SetPosition(*_destination);
        _velocity = kZero;
        return;
    }
    const Vec3 wanted = from + _velocity * seconds;
    const Vec3 reached = NearestWalkable(wanted);
    if (reached != wanted) {
        // Takes out the part of the velocity that leads off the area and keeps the part along its
        // edge: (3, 0, 2) against an edge that blocks x becomes (0, 0, 2).
        _velocity = ProjectOnPlane(_velocity, Normalized(reached - wanted));
    }
    // The move leaves the node's rotation as it is, so the turn is worked out before it, from the frame that has just
    // been read: after the move that frame would be worked out again only for its rotation, and then turned.
    const std::optional<Quat> turned = TurnedTowardsVelocity(seconds);
    GetNode().SetPosition(reached);
    if (turned) {
        GetNode().SetRotation(*turned);
    }
}

std::optional<Quat> NavigationAgent::TurnedTowardsVelocity(float seconds) const {
    // A velocity near zero has no dependable direction to face. By now it has been projected, so
    // an agent sliding along an edge turns along that edge.
    if (_updateRotation && Length(_velocity) > kSlowestSpeedThatTurns) {
        return RotateTowards(GetNode().Rotation(), LookRotation(_velocity), _angularSpeed * seconds);
    }
    return std::nullopt;
}

}  // namespace engine
