#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"

namespace engine {

class AnimationClip;
class GraphPlayer;

/// Gives a figure's joint nodes their poses when they are asked for. A pose depends only on what the animator last
/// did, never on who asks or when: whatever changes it calls `Invalidate`.
class FigurePoser final : public PoseSource {
public:
    struct LookAt {
        Vec3 target{0.0f};  ///< In the world, seen from where the figure stood when the look-at was given.
        float weight = 0.0f;
        float body = 0.0f;
        float head = 1.0f;
        float eyes = 0.0f;
        float clamp = 0.5f;
    };

    struct LimbGoal {
        Vec3 position{0.0f};
        float weight = 0.0f;
    };

    /// What the inverse-kinematics pass asked for: the limbs' goals in the figure's own space.
    struct Goals {
        LookAt lookAt;
        std::array<LimbGoal, 5> limbs;  ///< By `BodyPart`.
    };

    ~FigurePoser();

    /// Takes over the joints below `root` that the player's graph animates.
    void Attach(Node& root, std::shared_ptr<const GraphPlayer> player);

    /// Lets go of the joints, which keep their pose.
    void Detach();

    /// False when the joints have yet to be found, or have been destroyed.
    bool IsAttachedTo(const GraphPlayer* player) const { return _player.get() == player && _firstJoint; }

    void Invalidate() { MoveOn(); }
    Goals& EditGoals();
    const Goals& CurrentGoals() const { return _goals; }
    /// The animator has stepped: the pose moves on, without the goals of the step before.
    void NextStep() {
        _goals = {};
        Invalidate();
    }
    /// The pose moves on only when the look-at differs from the one that it has, or the figure has moved since: the
    /// look-at is seen from where the figure stands now. The same for the goal of one hand or foot.
    void SetLookAt(const LookAt& lookAt, const Node& figure);
    void SetLimbGoal(BodyPart part, const LimbGoal& goal);

    void Hold(std::shared_ptr<const AnimationClip> clip, float phase, bool mirrored);
    bool IsHolding() const { return _heldClip != nullptr; }

    Node* JointNode(int joint) const;
    void PoseNode(Node& node) override;

private:
    struct Correction {
        int joint = Skeleton::kNoJoint;
        Quat rotation;
    };

    void FindJoints(Node& node);
    JointPose Sampled(int joint) const;
    /// The sample, taken once in a pose's version: the corrections read each joint of a line several times.
    JointPose Animated(int joint) const;
    JointPose Corrected(int joint) const;
    JointPose InFigure(int joint) const;
    bool MayBeCorrected(int joint) const;

    void ComputeCorrections();
    void Look();
    void Reach(int tip, const LimbGoal& goal);

    /// Turns a joint by a rotation given in the figure's space.
    void Turn(int joint, const Quat& turn);

    std::shared_ptr<const GraphPlayer> _player;
    const Skeleton* _skeleton = nullptr;
    std::vector<Ref<Node>> _nodes;
    std::vector<bool> _looks;  ///< By joint: whether the look-at turns it.
    /// The figure's forward in the head's own frame of the rest pose: the way the face points, which the look turns.
    Vec3 _headRestFacing{0.0f};
    Ref<Node> _firstJoint;

    std::shared_ptr<const AnimationClip> _heldClip;
    float _heldPhase = 0.0f;
    bool _heldMirrored = false;

    Goals _goals;
    /// The figure's world matrix when the look-at was given. The look-at's point is brought into the figure's space
    /// only when a pose needs it, which an undrawn figure mostly never does.
    Mat4 _lookAtFigure{1.0f};
    std::uint32_t _lookAtFigureVersion = 0;
    bool _hasLookAtFigure = false;
    std::vector<Correction> _corrections;
    std::uint32_t _correctedVersion = 0;
    /// By joint: the sample of the pose's version `_animatedVersions` gives, which 0 gives to none.
    mutable std::vector<JointPose> _animated;
    mutable std::vector<std::uint32_t> _animatedVersions;
};

}  // namespace engine
