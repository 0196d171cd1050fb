/*
 * Samples motions into clips, keeps them by name and answers questions about them for the code
 * that builds controllers. Record does the work once per name and hands the name back, so graphs
 * and overrides can refer to a clip by it. Sampling runs the motion's performance through the body
 * solver and turns the figure-space poses into tracks relative to each joint's parent. EventTime
 * and JointAt read finished clips, so the clip must have been recorded first.
 */
#include "bake/animation/clip_studio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "bake/animation/performance.h"

namespace bake {

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kActionSamplesPerSecond = 60.0f;
constexpr float kIdleSamplesPerSecond = 15.0f;
/// Events that the figure itself answers: dust and grass kicked up by feet and slides.
constexpr std::string_view kFigureMethodEvents[] = {"placeFootprint"};

/// Leaves one sample of a track that never changes.
template <class Sample>
void CollapseIfConstant(std::vector<Sample>& samples) {
    // Samples are compared with the first one and not with their neighbour, so a slow drift still
    // counts as movement.
    constexpr float kTolerance = 2e-4f;
    if (std::ranges::all_of(samples,
                            [&](const Sample& sample) { return glm::length(sample - samples[0]) < kTolerance; })) {
        samples.resize(1);
    }
}

/// One joint's samples while they are taken.
struct SampledJoint {
    std::vector<Quat> rotations;
    std::vector<Vec3> positions;
};

void AppendJoint(SampledJoint& track, const JointPoses& poses, int joint, int parent) {
    const Quat toParent = glm::inverse(poses.rotations[parent]);
    Quat rotation = glm::normalize(toParent * poses.rotations[joint]);
    // A quaternion and its negative are the same rotation, but blending between them component by
    // component would pass through wrong poses. Keeping each sample on the side of the one before
    // also lets CollapseIfConstant compare them by plain difference.
    if (!track.rotations.empty() && glm::dot(rotation, track.rotations.back()) < 0.0f) {
        rotation = -rotation;
    }
    track.rotations.push_back(rotation);
    track.positions.push_back(toParent * (poses.positions[joint] - poses.positions[parent]));
}

}  // namespace

ClipStudio::ClipStudio(const Rig& rig, const MotionLibrary& library)
    : _rig(rig), _library(library), _solver(rig), _skeleton(rig.ToSkeleton()) {}

std::shared_ptr<engine::AnimationClip> ClipStudio::Sample(const Motion& motion) const {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = motion.name;
    clip->length = motion.duration;
    clip->loop = motion.loops;
    clip->joints.resize(_rig.Joints().size());

    const Performance performance(motion, _solver);
    const std::vector<int> posed = _solver.PosedJoints();
    // A loop without strides is taken as an idle and sampled more thinly: two seconds give 30
    // steps instead of 120.
    const bool idles = motion.loops && motion.strides.empty();
    const int steps = engine::CeilToInt(motion.duration * (idles ? kIdleSamplesPerSecond : kActionSamplesPerSecond));
    std::vector<SampledJoint> sampled(_rig.Joints().size());
    // Both ends are sampled, so there is one more sample than steps. Time is worked out from the
    // step each round, which keeps rounding errors from adding up.
    for (int step = 0; step <= steps; ++step) {
        const float time = motion.duration * static_cast<float>(step) / static_cast<float>(steps);
        const JointPoses poses = performance.JointsAt(time);
        for (const int joint : posed) {
            AppendJoint(sampled[joint], poses, joint, _rig.Joints()[joint].parent);
        }
        // The travel over the ground is kept in its own track, apart from the joints. That lets
        // RecordInPlace remove it without touching the pose.
        const GroundFrame root = performance.RootAt(time);
        clip->root.positions.push_back(root.position);
        clip->root.yaws.push_back(root.bearing);
    }
    for (const int joint : posed) {
        SampledJoint& track = sampled[joint];
        CollapseIfConstant(track.rotations);
        CollapseIfConstant(track.positions);
        // A bone that just rotates keeps the rig's own offset, so its position track is dropped. A
        // constant position that differs from the rig by 1 mm or more stays as a single sample.
        if (track.positions.size() == 1 && glm::distance(track.positions[0], _rig.Joints()[joint].offset) < 1e-3f) {
            track.positions.clear();
        }
        clip->joints[joint] = {std::move(track.rotations), std::move(track.positions)};
    }

    for (const MotionEvent& event : performance.Description().events) {
        // Looks, not play: such an event calls the figure's own method of that name and stays out of gameplay's list.
        if (std::ranges::find(kFigureMethodEvents, event.name) != std::end(kFigureMethodEvents)) {
            clip->events.push_back({event.time, "", event.intValue, event.floatValue, event.name});
        } else {
            clip->events.push_back({event.time, event.name, event.intValue, event.floatValue});
        }
    }
    // Events at the same time keep the order in which the motion lists them.
    std::ranges::stable_sort(clip->events, {}, &engine::ClipEvent::time);
    return clip;
}

// The name alone decides whether a clip exists. A changed motion under a name already recorded is
// not sampled, and the earlier clip stays, so a variation needs a name of its own.
std::string ClipStudio::Record(const Motion& motion) {
    if (!_clips.Find(motion.name)) {
        _clips.clips.push_back(Sample(motion));
    }
    return motion.name;
}

std::string ClipStudio::Record(const std::string& motionName) {
    return Record(_library.Get(motionName));
}

// The motion is taken by value and renamed, so the clip that travels keeps its root track under
// the plain name.
std::string ClipStudio::RecordInPlace(Motion motion) {
    motion.name += "_InPlace";
    _clips.Find(Record(motion))->root = {};
    return motion.name;
}

std::string ClipStudio::RecordExpression(const std::string& name, const std::map<std::string, Vec3>& joints) {
    if (!_clips.Find(name)) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        clip->loop = true;
        clip->joints.resize(_rig.Joints().size());
        for (const auto& [joint, degrees] : joints) {
            // One rotation sample holds the joint still for the whole clip. Joints that aren't
            // listed keep empty tracks.
            clip->joints[_rig.IndexOf(joint)].rotations = {engine::FromEuler(degrees)};
        }
        _clips.clips.push_back(std::move(clip));
    }
    return name;
}

// The clip is held through a shared pointer, so the reference stays good when later recordings
// make the list grow.
const engine::AnimationClip& ClipStudio::Clip(const std::string& name) const {
    const std::shared_ptr<engine::AnimationClip> clip = _clips.Find(name);
    if (!clip) {
        throw std::runtime_error("The clip " + name + " has not been recorded");
    }
    return *clip;
}

// Events are sorted by time, so the earliest of several with this name is found. Events that call
// the figure's own methods have an empty string parameter and can't be found by their name here.
float ClipStudio::EventTime(const std::string& clip, const std::string& eventName) const {
    const std::vector<engine::ClipEvent>& events = Clip(clip).events;
    const auto event = std::ranges::find(events, eventName, &engine::ClipEvent::stringParameter);
    if (event == events.end()) {
        throw std::runtime_error("The clip " + clip + " has no event " + eventName);
    }
    return event->time;
}

Vec3 ClipStudio::JointAt(const std::string& clip, const std::string& joint, float time) const {
    // Sampling takes a share of the clip's length, not seconds: 0.5 seconds into a clip of 2
    // seconds is 0.25.
    return Clip(clip).SampleInFigure(_skeleton, _rig.IndexOf(joint), time / Clip(clip).length).position;
}

}  // namespace bake
