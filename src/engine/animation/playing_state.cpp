/*
 * Flattens a state's tree of motions and blends into a list of weighted clips, and answers for
 * pose, root motion and timing from it. Refresh walks the tree through Collect, which hands blends
 * to CollectLine or CollectPlane; these call Collect again for their children. SampleJoint and
 * RootMotionBetween then mix the listed clips by weight. The list, speed and length stand as the
 * last Refresh left them, so it must run again once a parameter changes.
 */
#include "engine/animation/playing_state.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A state without a clip, or with an instant one, still has a time that exit times can wait for.
constexpr float kEmptyMotionSeconds = 1.0f;
constexpr float kShortestMotionSeconds = 1.0f / 1000.0f;
constexpr float kNegligibleWeight = 1e-4f;

/// Gradient bands: a child's influence falls to nothing on the way to each of the others.
float PlaneInfluence(const CompiledGraph::Motion& blend, const CompiledGraph::Motion& child, Vec2 point) {
    float influence = 1.0f;
    for (const CompiledGraph::Motion& other : blend.children) {
        const Vec2 span = other.position - child.position;
        const float spanSquared = glm::dot(span, span);
        // The child itself, or another at the same position, has no span to fall off along and
        // would divide by zero.
        if (spanSquared > 0.0f) {
            // With the child at (0, 0), the other at (2, 0) and the point at (0.5, 0), this gives
            // 1 - 1 / 4 = 0.75.
            influence = std::min(influence, 1.0f - glm::dot(point - child.position, span) / spanSquared);
        }
    }
    return std::max(influence, 0.0f);
}

}  // namespace

JointPose BlendPoses(const JointPose& from, const JointPose& to, float share) {
    // A quaternion and its negative are the same rotation, so when the dot is negative one sign is
    // flipped to turn the shorter way round.
    const float toShare = glm::dot(from.rotation, to.rotation) < 0.0f ? -share : share;
    return {from.position + (to.position - from.position) * share,
            glm::normalize(from.rotation * (1.0f - share) + to.rotation * toShare)};
}

void PlayingState::Refresh(std::span<const float> parameters) {
    const bool flipped = state->mirrorParameter != CompiledGraph::kNone && parameters[state->mirrorParameter] != 0.0f;
    // The parameter inverts the state's own setting: a mirrored state with a non-zero parameter
    // plays unmirrored.
    _mirrored = state->mirror != flipped;
    _speed = state->speed * (state->speedParameter == CompiledGraph::kNone ? 1.0f : parameters[state->speedParameter]);
    _speed = std::max(_speed, 0.0f);
    _clips.clear();
    const float seconds = std::max(Collect(state->motion, 1.0f, _mirrored, parameters), kShortestMotionSeconds);
    // A 2 second motion at speed 0.5 has a rate of 0.25 and a length of 4 seconds. At speed 0 the
    // rate is 0 and the length stays undivided.
    _rate = _speed / seconds;
    _length = _speed > 0.0f ? seconds / _speed : seconds;
    const auto heaviest = std::ranges::max_element(_clips, {}, &WeightedClip::weight);
    _mainClip = heaviest == _clips.end() ? -1 : static_cast<int>(heaviest - _clips.begin());
    _mainClipHasEvents = heaviest != _clips.end() && !heaviest->clip->events.empty();
    _mainClipDrivesParameters = heaviest != _clips.end() && !heaviest->clip->parameters.empty();
}

float PlayingState::Collect(const CompiledGraph::Motion& motion, float weight, bool mirrored,
                            std::span<const float> parameters) {
    // Mirroring toggles on the way down, so a mirrored motion inside a mirrored blend plays
    // unmirrored.
    mirrored = mirrored != motion.mirror;
    float seconds = kEmptyMotionSeconds;
    if (motion.clip) {
        _clips.push_back({motion.clip, weight, mirrored});
        seconds = motion.clip->length;
    } else if (motion.parameterY != CompiledGraph::kNone && !motion.children.empty()) {
        seconds = CollectPlane(motion, weight, mirrored, parameters);
    } else if (!motion.children.empty()) {
        seconds = CollectLine(motion, weight, mirrored, parameters);
    }
    return motion.speed > 0.0f ? seconds / motion.speed : seconds;
}

float PlayingState::CollectLine(const CompiledGraph::Motion& blend, float weight, bool mirrored,
                                std::span<const float> parameters) {
    const float value = parameters[blend.parameterX];
    // Relies on children in ascending x. Outside their range the child at that end plays alone.
    const auto upper =
        std::ranges::find_if(blend.children, [&](const auto& child) { return child.position.x > value; });
    if (upper == blend.children.begin()) {
        return Collect(*upper, weight, mirrored, parameters);
    }
    const auto lower = std::prev(upper);
    if (upper == blend.children.end() || value == lower->position.x) {
        return Collect(*lower, weight, mirrored, parameters);
    }
    // Children at 0 and 2 with a value of 0.5 give a share of 0.25; lengths of 1 and 2 seconds
    // then blend to 1.25.
    const float share = (value - lower->position.x) / (upper->position.x - lower->position.x);
    // Collected in its own statement, since arguments are evaluated in no fixed order: the lower
    // child's clips must come first in `_clips` for ties and blending to be repeatable.
    const float lowerSeconds = Collect(*lower, weight * (1.0f - share), mirrored, parameters);
    return std::lerp(lowerSeconds, Collect(*upper, weight * share, mirrored, parameters), share);
}

float PlayingState::CollectPlane(const CompiledGraph::Motion& blend, float weight, bool mirrored,
                                 std::span<const float> parameters) {
    const Vec2 point(parameters[blend.parameterX], parameters[blend.parameterY]);
    float total = 0.0f;
    for (const CompiledGraph::Motion& child : blend.children) {
        total += PlaneInfluence(blend, child, point);
    }
    float seconds = 0.0f;
    for (const CompiledGraph::Motion& child : blend.children) {
        // The child nearest the point keeps an influence of at least 0.5, so the total is not
        // zero.
        const float share = PlaneInfluence(blend, child, point) / total;
        if (share > kNegligibleWeight) {
            seconds += share * Collect(child, weight * share, mirrored, parameters);
        }
    }
    return seconds;
}

AnimatorStateInfo PlayingState::Info() const {
    return {state->fullPathHash, state->shortNameHash, state->tagHash, time, _length, _speed, state->loop};
}

JointPose PlayingState::SampleJoint(const Skeleton& skeleton, int joint, float normalizedTime) const {
    if (_clips.empty()) {
        return skeleton.joints[joint].rest;
    }
    const float phase = Phase(normalizedTime);
    JointPose pose = _clips.front().clip->SampleJoint(skeleton, joint, phase, _clips.front().mirrored);
    float weight = _clips.front().weight;
    for (const WeightedClip& part : Clips().subspan(1)) {
        weight += part.weight;
        // Dividing by the weight so far makes a running mean: weights 0.5, 0.3 and 0.2 blend with
        // shares 0.375 and then 0.2.
        pose = BlendPoses(pose, part.clip->SampleJoint(skeleton, joint, phase, part.mirrored), part.weight / weight);
    }
    return pose;
}

RootMotion PlayingState::RootMotionBetween(float from, float to) const {
    RootMotion total;
    for (const WeightedClip& part : _clips) {
        RootMotion motion = part.clip->RootMotionBetween(from, to);
        if (part.mirrored) {
            motion = motion.Mirrored();
        }
        total.translation += motion.translation * part.weight;
        total.yaw += motion.yaw * part.weight;
    }
    return total;
}

}  // namespace engine
