#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace engine {

/// A position and a rotation. Joints have no scale.
struct JointPose {
    ENGINE_DESCRIBED(JointPose);

    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    Vec3 Transform(Vec3 point) const { return position + rotation * point; }
    JointPose operator*(const JointPose& child) const { return {Transform(child.position), rotation * child.rotation}; }
    JointPose Inverse() const;

    /// The reflection in the plane x = 0.
    JointPose Mirrored() const {
        return {{-position.x, position.y, position.z}, Quat(rotation.w, rotation.x, -rotation.y, -rotation.z)};
    }
};

/// A point of a figure that target matching or inverse kinematics can steer.
enum class BodyPart { Root, LeftFoot, RightFoot, LeftHand, RightHand };

/// The joints of a figure that faces +z. Mirroring gives each joint the reflected local pose of its `mirror`, so the
/// rest pose must be symmetric about x = 0, axes included (identity rest rotations are).
class Skeleton : public Asset {
public:
    ENGINE_DESCRIBED(Skeleton);

    static constexpr int kNoJoint = -1;

    struct Joint {
        ENGINE_DESCRIBED(Joint);

        std::string name;
        int parent = kNoJoint;  ///< Parents come before their children.
        JointPose rest;         ///< Relative to the parent.
        int mirror = kNoJoint;  ///< The same joint on the other side; none for a joint on the centre line.
    };

    /// The joints that the animator's own passes move. Each looks along the figure's +z in the rest pose.
    struct Roles {
        ENGINE_DESCRIBED(Roles);

        std::vector<int> spine;  ///< Shares the look-at's body weight.
        std::vector<int> neck;   ///< Shares the look-at's head weight with the head.
        int head = kNoJoint;
        std::vector<int> eyes;
        int leftFoot = kNoJoint;
        int rightFoot = kNoJoint;
        int leftHand = kNoJoint;
        int rightHand = kNoJoint;
    };

    std::vector<Joint> joints;
    Roles roles;

    void OnLoaded() override;

    /// A JSON asset of type "Skeleton".
    Json ToJson() const;

    int JointCount() const { return static_cast<int>(joints.size()); }
    int Find(std::string_view name) const;
    int JointOf(BodyPart part) const;
    int MirrorOf(int joint) const { return joints[joint].mirror == kNoJoint ? joint : joints[joint].mirror; }
    bool IsWithin(int joint, int ancestor) const;

    /// A joint's rest pose relative to the figure.
    JointPose RestInFigure(int joint) const;
};

}  // namespace engine
