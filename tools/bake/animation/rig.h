#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/core/math.h"

namespace bake {

class Context;

/// One joint of the bind pose. Every joint's bind rotation is the identity, so its axes are the model's.
struct RigJoint {
    std::string name;
    int parent = -1;
    /// In model space.
    engine::Vec3 position{0.0f};
    /// From the parent joint.
    engine::Vec3 offset{0.0f};
};

/// The skeleton that all figures share, in its bind pose: 1.729 m tall, facing +z, the left side at -x, the legs
/// straight and the arms straight at 45 degrees below the shoulders, palms to the thighs and thumbs forward.
/// Parents come before their children. Roll joints, `joint_HipMaster` and the weapon joints carry no skin.
class Rig {
public:
    static constexpr float kHeight = 1.729f;

    /// Reads content/animation/skeleton.json.
    static Rig Load(Context& context);

    const std::vector<RigJoint>& Joints() const { return _joints; }
    /// Throws for a name that is no joint.
    int IndexOf(std::string_view name) const;
    engine::Vec3 PositionOf(std::string_view name) const;

    /// As the animator wants it; the baker writes it to animation/skeleton.json.
    engine::Skeleton ToSkeleton() const;

    /// `side` is -1 for the left hand and +1 for the right. In the bind pose, the direction of the fingers.
    static engine::Vec3 FingerDirection(float side);
    /// In the bind pose, the direction that the palm faces.
    static engine::Vec3 PalmDirection(float side);
    /// Where a glove holds the ball, from the hand joint. A bare hand holds it at the weapon joint's bind offset.
    static engine::Vec3 GlovePocket(float side);

private:
    std::vector<RigJoint> _joints;
};

}  // namespace bake
