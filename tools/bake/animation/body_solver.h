#pragma once

#include <array>
#include <vector>

#include "bake/animation/motion.h"
#include "bake/animation/rig.h"

namespace bake {

/// Every channel's value at one moment. The palms' channels hold wrist angles here: see `BodySolver::WristFacing`.
struct BodyPose {
    std::array<engine::Vec3, kChannelCount> values{};
    bool gloved = false;

    engine::Vec3& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
    engine::Vec3 operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }
};

/// The joints of a posed skeleton, in the figure's frame.
struct JointPoses {
    std::vector<engine::Vec3> positions;
    std::vector<engine::Quat> rotations;
};

/// Turns channel values into joint poses: bends the spine, and reaches feet and hands to their places.
class BodySolver {
public:
    static constexpr float kArmReach = 0.546f;

    explicit BodySolver(const Rig& rig);

    JointPoses Solve(const BodyPose& pose) const;
    /// The wrist angles that make a palm of this pose face a direction, whose length is its weight.
    engine::Vec3 WristFacing(BodyPose pose, Channel palm, engine::Vec3 facing) const;
    /// The joints whose rotation a pose can change.
    std::vector<int> PosedJoints() const;
    const Rig& GetRig() const { return _rig; }

private:
    struct Side {
        float sign;
        int hip, knee, foot, ball, clavicle, shoulder, elbow, hand, weapon;
        std::vector<int> knuckles;
        std::vector<int> thumb;
    };
    struct BatPose {
        engine::Vec3 grip;
        engine::Vec3 direction;
    };

    Side FindSide(float sign, const std::string& suffix) const;
    void Place(JointPoses& joints, int joint, engine::Quat rotation) const;
    engine::Vec3 PelvisPosition(const BodyPose& pose, engine::Quat pelvis) const;
    engine::Vec3 AnklePosition(const BodyPose& pose, const Side& side, float heel) const;
    void SolveTrunk(JointPoses& joints, const BodyPose& pose) const;
    void SolveLeg(JointPoses& joints, const BodyPose& pose, const Side& side) const;
    BatPose BatWithinReach(const JointPoses& joints, const BodyPose& pose) const;
    void BendArm(JointPoses& joints, const Side& side, engine::Vec3 wrist, float elbowLift) const;
    void SolveArm(JointPoses& joints, const BodyPose& pose, const Side& side, const BatPose& bat) const;
    void PoseHand(JointPoses& joints, const Side& side, engine::Quat hand, float curl) const;

    const Rig& _rig;
    int _pelvis, _hipMaster, _waist, _chest, _neck, _upperNeck, _head;
    Side _left;
    Side _right;
};

}  // namespace bake
