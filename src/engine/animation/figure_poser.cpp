/*
 * Supplies the local pose of a figure's joints to its nodes, one node at a time. `Attach` matches
 * nodes to joints by name and registers this object as their pose source; `PoseNode` then samples
 * a joint from the held clip or, without one, from the graph player. Look-at and limb goals are
 * solved for the whole figure once per pose version, into a list of extra rotations that
 * `Corrected` lays over the samples. Changes to goals go through `EditGoals`, so that the solved
 * list is not reused for them.
 */
#include "engine/animation/figure_poser.h"

#include <cstring>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "engine/animation/graph_player.h"

namespace engine {
namespace {

constexpr float kHalfTurnDegrees = 180.0f;
// Limbs shorter than this are left alone, as `CornerAngle` divides by the lengths of both sides.
constexpr float kShortestLimb = 1e-3f;

/// Goals are told apart by their bits, so that a goal kept is exactly the goal given.
template <class T>
bool IsSameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// The angle, in degrees, between two sides of a triangle.
float CornerAngle(float first, float second, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 0, a right angle. Where no such
    // triangle exists the clamp decides: 1 and 1 with 3 opposite give -3.5, held at -1, so 180
    // degrees and a straight limb.
    const float cosine = (first * first + second * second - opposite * opposite) / (2.0f * first * second);
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

FigurePoser::~FigurePoser() {
    for (const Ref<Node>& node : _nodes) {
        // Another source may have taken the node over since, and must then stay.
        if (node && node->GetPoseSource() == this) {
            node->SetPoseSource(nullptr);
        }
    }
}

void FigurePoser::Attach(Node& root, std::shared_ptr<const GraphPlayer> player) {
    Detach();
    _player = std::move(player);
    // A bare pointer into the player's graph, so it is good only as long as `_player` is held.
    _skeleton = _player->Graph().skeleton.get();
    _nodes.assign(_skeleton->joints.size(), nullptr);
    _looks.assign(_skeleton->joints.size(), false);
    _animated.assign(_skeleton->joints.size(), JointPose());
    _animatedVersions.assign(_skeleton->joints.size(), 0);
    const Skeleton::Roles& roles = _skeleton->roles;
    if (roles.head != Skeleton::kNoJoint) {
        // The forward direction in the head joint's own frame. Turned by the head's present
        // rotation it tells where the face points, whatever way the joint's axes lie.
        _headRestFacing = glm::conjugate(_skeleton->RestInFigure(roles.head).rotation) * kForward;
        _looks[roles.head] = true;
        for (const std::vector<int>* group : {&roles.spine, &roles.neck, &roles.eyes}) {
            for (const int joint : *group) {
                _looks[joint] = true;
            }
        }
    }
    // Must follow the filling of `_looks`, which decides which nodes get this as their source.
    FindJoints(root);
    const auto first = std::ranges::find_if(_nodes, [](const Ref<Node>& joint) { return joint.Get() != nullptr; });
    _firstJoint = first == _nodes.end() ? nullptr : *first;
    Invalidate();
}

void FigurePoser::FindJoints(Node& node) {
    const std::unordered_map<std::string_view, int>& byName = _player->Graph().jointByName;
    for (Node* child : node.Children()) {
        const auto found = byName.find(child->Name());
        const int joint = found == byName.end() ? Skeleton::kNoJoint : found->second;
        // Of two bodies, the later is the one that replaces the other.
        if (joint != Skeleton::kNoJoint) {
            if (_nodes[joint]) {
                _nodes[joint]->SetPoseSource(nullptr);
            }
            _nodes[joint] = child;
            const CompiledGraph::JointUse use = _player->Graph().jointUses[joint];
            if (use.rotates || use.moves || _looks[joint]) {
                child->SetPoseSource(this, joint);
            }
        }
        FindJoints(*child);
    }
}

void FigurePoser::Detach() {
    for (const Ref<Node>& node : _nodes) {
        if (node && node->GetPoseSource() == this) {
            // Called for its effect, not its result: a node with a pose outstanding takes it while
            // the player is still there to give it.
            node->LocalPosition();
            node->SetPoseSource(nullptr);
        }
    }
    _nodes.clear();
    _firstJoint = nullptr;
    _player.reset();
    _goals = {};
    _hasLookAtFigure = false;
}

// Invalidates before the caller writes, so the reference is for immediate use and not for keeping.
FigurePoser::Goals& FigurePoser::EditGoals() {
    Invalidate();
    return _goals;
}

void FigurePoser::SetLookAt(const LookAt& lookAt, const Node& figure) {
    // Floats alone leave no padding, whose undefined bytes would make equal goals look different
    // in `IsSameBits`.
    static_assert(sizeof(LookAt) == 8 * sizeof(float) && sizeof(LimbGoal) == 4 * sizeof(float),
                  "goals are floats alone");
    // A world version that stands is a matrix that stands: then only the look-at itself may have changed.
    const std::uint32_t version = figure.WorldVersion();
    const bool figureStands = _hasLookAtFigure && version == _lookAtFigureVersion;
    if (figureStands && IsSameBits(lookAt, _goals.lookAt)) {
        return;
    }
    EditGoals().lookAt = lookAt;
    if (!figureStands) {
        std::memcpy(&_lookAtFigure, &figure.WorldMatrix(), sizeof(Mat4));
        _lookAtFigureVersion = version;
        _hasLookAtFigure = true;
    }
}

void FigurePoser::SetLimbGoal(BodyPart part, const LimbGoal& goal) {
    const auto index = static_cast<std::size_t>(part);
    if (!IsSameBits(goal, _goals.limbs[index])) {
        EditGoals().limbs[index] = goal;
    }
}

// A null clip hands the pose back to the player. Either way all goals are cleared, and `EditGoals`
// invalidates the pose.
void FigurePoser::Hold(std::shared_ptr<const AnimationClip> clip, float phase, bool mirrored) {
    _heldClip = std::move(clip);
    _heldPhase = phase;
    _heldMirrored = mirrored;
    EditGoals() = {};
}

Node* FigurePoser::JointNode(int joint) const {
    return joint >= 0 && joint < std::ssize(_nodes) ? _nodes[joint].Get() : nullptr;
}

void FigurePoser::PoseNode(Node& node) {
    const int joint = node.PoseIndex();
    const bool corrected = MayBeCorrected(joint);
    if (corrected && _correctedVersion != PoseVersion()) {
        ComputeCorrections();
    }
    // A joint that nothing corrects is sampled only here, once in each version of the pose.
    const JointPose pose = corrected ? Corrected(joint) : Sampled(joint);
    node.SetLocalRotation(pose.rotation);
    if (_player->Graph().jointUses[joint].moves) {
        node.SetLocalPosition(pose.position);
    }
}

// Any limb goal with weight counts for every joint, as the joints of the limb are not looked up
// here.
bool FigurePoser::MayBeCorrected(int joint) const {
    return (_looks[joint] && _goals.lookAt.weight > 0.0f) ||
           std::ranges::any_of(_goals.limbs, [](const LimbGoal& goal) { return goal.weight > 0.0f; });
}

JointPose FigurePoser::Sampled(int joint) const {
    return _heldClip ? _heldClip->SampleJoint(*_skeleton, joint, _heldPhase, _heldMirrored)
                     : _player->SampleJoint(joint);
}

JointPose FigurePoser::Animated(int joint) const {
    if (const std::uint32_t version = PoseVersion(); _animatedVersions[joint] != version) {
        _animated[joint] = Sampled(joint);
        _animatedVersions[joint] = version;
    }
    return _animated[joint];
}

// The order of the list matters: each rotation is applied in the joint's frame as the ones before
// it left it.
JointPose FigurePoser::Corrected(int joint) const {
    JointPose pose = Animated(joint);
    for (const Correction& correction : _corrections) {
        if (correction.joint == joint) {
            pose.rotation = pose.rotation * correction.rotation;
        }
    }
    return pose;
}

// Multiplies local poses from the root down to the joint. It includes the corrections listed so
// far, so a later step of the solving sees the turns of the earlier ones.
JointPose FigurePoser::InFigure(int joint) const {
    return joint == Skeleton::kNoJoint ? JointPose() : InFigure(_skeleton->joints[joint].parent) * Corrected(joint);
}

void FigurePoser::ComputeCorrections() {
    _correctedVersion = PoseVersion();
    // Cleared first, since the solving itself reads poses through this list. Looking comes before
    // reaching: turning the spine carries the arms along, and the limbs must then reach from where
    // they end up.
    _corrections.clear();
    if (_goals.lookAt.weight > 0.0f && _skeleton->roles.head != Skeleton::kNoJoint) {
        Look();
    }
    for (int part = 0; part < std::ssize(_goals.limbs); ++part) {
        const int tip = _skeleton->JointOf(static_cast<BodyPart>(part));
        if (_goals.limbs[part].weight > 0.0f && tip != Skeleton::kNoJoint) {
            Reach(tip, _goals.limbs[part]);
        }
    }
}

// `turn` is given in the figure's space. Put between the frame and its inverse it becomes a local
// rotation: frame * (frame⁻¹ * turn * frame) = turn * frame.
void FigurePoser::Turn(int joint, const Quat& turn) {
    const Quat frame = InFigure(joint).rotation;
    _corrections.push_back({joint, glm::conjugate(frame) * turn * frame});
}

void FigurePoser::Look() {
    const Skeleton::Roles& roles = _skeleton->roles;
    const LookAt& look = _goals.lookAt;
    const JointPose head = InFigure(roles.head);
    const Vec3 facing = head.rotation * _headRestFacing;
    // As the figure's node would give it from that matrix: its inverse applied to the way from the figure's place.
    const Vec3 target = TransformVector(Inverse(_lookAtFigure), look.target - Vec3(_lookAtFigure[3]));
    const Vec3 wanted = target - head.position;
    const Vec3 axis = Normalized(Cross(facing, wanted));
    // Facing and target lie on one line, or the target is at the head itself, so no axis is
    // defined.
    if (axis == kZero) {
        return;
    }
    // All turns share one axis, so each joint's frame can be taken from the pose before any of them.
    const float degrees = look.weight * std::min(Angle(facing, wanted), kHalfTurnDegrees * (1.0f - look.clamp));
    // Each part takes its share of what the parts before it left over: of 90 degrees, body 0.2
    // takes 18, head 0.5 takes 36 of the remaining 72, and eyes 1 take the last 36.
    const float bodyDegrees = roles.spine.empty() ? 0.0f : degrees * look.body;
    const float headDegrees = (degrees - bodyDegrees) * look.head;
    const float eyeDegrees = (degrees - bodyDegrees - headDegrees) * look.eyes;

    const auto turnFor = [&](int joint) {
        const auto among = [joint](const std::vector<int>& group) { return std::ranges::count(group, joint) > 0; };
        if (among(roles.spine)) {
            return bodyDegrees / static_cast<float>(roles.spine.size());
        }
        // Neck joints and head form a chain whose turns add up, so they divide their share: 36
        // degrees over two neck joints and the head is 12 each. Eyes sit side by side, and each
        // turns by the full amount.
        return among(roles.eyes) ? eyeDegrees : headDegrees / static_cast<float>(roles.neck.size() + 1);
    };
    Quat frame = head.rotation;
    for (const int eye : roles.eyes) {
        // Takes the head to be the parent of each eye. The walk below goes from the head upwards
        // and does not meet them.
        const Quat eyeFrame = head.rotation * Animated(eye).rotation;
        _corrections.push_back({eye, AngleAxis(turnFor(eye), glm::conjugate(eyeFrame) * axis)});
    }
    for (int joint = roles.head; joint != Skeleton::kNoJoint; joint = _skeleton->joints[joint].parent) {
        if (_looks[joint]) {
            _corrections.push_back({joint, AngleAxis(turnFor(joint), glm::conjugate(frame) * axis)});
        }
        // Undoing the joint's own rotation leaves its parent's frame. `InFigure` would not do
        // here, as it would include the corrections just added.
        frame = frame * glm::conjugate(Animated(joint).rotation);
    }
}

// Bends a limb of three joints so that its tip comes to the goal; a tip without two joints above
// it is left alone.
void FigurePoser::Reach(int tip, const LimbGoal& goal) {
    const int middle = _skeleton->joints[tip].parent;
    const int top = middle == Skeleton::kNoJoint ? middle : _skeleton->joints[middle].parent;
    if (top == Skeleton::kNoJoint) {
        return;
    }
    const Vec3 topAt = InFigure(top).position;
    const Vec3 middleAt = InFigure(middle).position;
    const JointPose tipBefore = InFigure(tip);
    const Vec3 target = Lerp(tipBefore.position, goal.position, goal.weight);
    const float upper = Distance(topAt, middleAt);
    const float lower = Distance(middleAt, tipBefore.position);
    if (upper < kShortestLimb || lower < kShortestLimb) {
        return;
    }
    // The normal of the plane in which the limb is bent. A straight limb has none, and `kLeft`
    // stands in below.
    const Vec3 hinge = Normalized(Cross(topAt - middleAt, tipBefore.position - middleAt));
    // How far the middle joint must open to bring the tip to the right distance from the top. With
    // both bones 1 long, a target 1.414 away needs 90 degrees; a limb now at 120 gets -30 and
    // closes.
    const float opening =
        CornerAngle(upper, lower, Distance(topAt, target)) - Angle(topAt - middleAt, tipBefore.position - middleAt);
    // The order matters: the middle sets the length, then the top swings the tip, read again after
    // that bend, onto the target. Last, the tip gets back the rotation it had in the figure before
    // both turns.
    Turn(middle, AngleAxis(opening, hinge == kZero ? kLeft : hinge));
    Turn(top, FromToRotation(InFigure(tip).position - topAt, target - topAt));
    Turn(tip, tipBefore.rotation * glm::conjugate(InFigure(tip).rotation));
}

}  // namespace engine
