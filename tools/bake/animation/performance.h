#pragma once

#include <array>

#include "bake/animation/body_solver.h"
#include "bake/animation/ground_path.h"

namespace bake {

/// A motion made ready to play: gives the root and the posed skeleton at any moment.
class Performance {
public:
    Performance(Motion motion, const BodySolver& solver);

    const Motion& Description() const { return _motion; }
    /// Where the root is, from where it starts.
    GroundFrame RootAt(float time) const;
    /// The skeleton around the root.
    JointPoses JointsAt(float time) const;

private:
    /// A foot's keys, both on the ground that it stands on and in the frame that carries it.
    struct FootCurves {
        KeyCurve world;
        KeyCurve local;
    };

    void CloseLoop();
    FootCurves ResolveFoot(Channel channel) const;
    void ResolveHand(Channel channel, const char* holdingJoint);
    void ResolvePalm(Channel channel);
    engine::Vec3 FootAt(const FootCurves& foot, float time) const;
    BodyPose PoseAt(float time) const;

    Motion _motion;
    const BodySolver& _solver;
    GroundPath _path;
    std::array<KeyCurve, kChannelCount> _curves;
    FootCurves _leftFoot;
    FootCurves _rightFoot;
    /// Hands swing in arcs: their distance from the shoulder is eased apart from their direction.
    std::array<KeyCurve, 2> _armLengths;
};

}  // namespace bake
