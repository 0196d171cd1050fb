#pragma once

#include <vector>

#include "bake/animation/key_curve.h"
#include "bake/animation/motion.h"

namespace bake {

/// A turn about the vertical, in degrees to the right.
engine::Quat BearingRotation(float degrees);

/// A place and a bearing on the ground.
struct GroundFrame {
    engine::Vec3 position{0.0f};
    float bearing = 0.0f;

    engine::Vec3 ToWorld(engine::Vec3 local) const { return position + BearingRotation(bearing) * local; }
    engine::Vec3 ToLocal(engine::Vec3 world) const { return BearingRotation(-bearing) * (world - position); }
};

/// Where a motion's frame is at each moment. Before the start and after the end it keeps its velocity.
class GroundPath {
public:
    explicit GroundPath(const Motion& motion);

    GroundFrame At(float time) const;
    float SpeedAt(float time) const;

private:
    void BendThrough(const std::vector<Waypoint>& waypoints);

    std::vector<engine::Vec3> _positions;
    KeyCurve _turn;
};

/// The keys of one channel as they are written.
KeyCurve CurveOf(const Motion& motion, Channel channel);

}  // namespace bake
