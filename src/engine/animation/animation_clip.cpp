/*
 * Reads animation clips from JSON, writes them back, and samples joint poses and root motion from
 * them. Reading turns keys of several numbers into one curve per channel and works out a missing
 * clip length. Sampling takes a phase, the share of the clip that has passed, and mixes the two
 * evenly spaced samples around it. Root motion is the difference between two phases, joined lap by
 * lap when the clip loops.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace engine {
namespace {

Vec3 MixSamples(const Vec3& from, const Vec3& to, float share) {
    return from + (to - from) * share;
}

float MixSamples(float from, float to, float share) {
    return from + (to - from) * share;
}

// A quaternion and its negative are the same rotation, so a negative dot product flips the sign of
// the second to turn the short way. The sum is no longer of unit length and is normalized.
Quat MixSamples(const Quat& from, const Quat& to, float share) {
    return glm::normalize(from * (1.0f - share) + to * (glm::dot(from, to) < 0.0f ? -share : share));
}

template <class T>
T SampleEvenly(std::span<const T> samples, float phase, const T& fallback) {
    // No samples give the fallback, and a single one holds for the whole clip.
    if (samples.size() < 2) {
        return samples.empty() ? fallback : samples.front();
    }
    const int last = static_cast<int>(samples.size()) - 1;
    const float place = Clamp01(phase) * static_cast<float>(last);
    // With five samples, phase 0.6 gives place 2.4, so samples 2 and 3 mix at 0.4. At phase 1 the
    // cap gives index 3 and share 1, which keeps index + 1 inside the list.
    const int index = std::min(static_cast<int>(place), last - 1);
    return MixSamples(samples[index], samples[index + 1], place - static_cast<float>(index));
}

// Both phases must lie within 0 to 1, as sampling clamps them. The travel is turned back by the
// starting yaw, so it is relative to the way the figure faces at the start.
RootMotion RootMotionWithinLap(const RootTrack& root, float from, float to) {
    const float startYaw = SampleEvenly<float>(root.yaws, from, 0.0f);
    const Vec3 travel = SampleEvenly<Vec3>(root.positions, to, kZero) - SampleEvenly<Vec3>(root.positions, from, kZero);
    return {startYaw == 0.0f ? travel : AngleAxis(-startYaw, kUp) * travel,
            SampleEvenly<float>(root.yaws, to, 0.0f) - startYaw};
}

/// The numbers of a key's value, which may be one, a list or a colour.
std::vector<Json> ChannelValues(const Json& value, ReadContext& context) {
    if (value.IsString()) {
        Color color;
        ReadValue(color, value, context);
        return {color.r, color.g, color.b, color.a};
    }
    return value.IsArray() ? value.Items() : std::vector<Json>{value};
}

// Splits keys by channel: [0, [1, 2]] and [1, [3, 4]] become [0, 1], [1, 3] for the first curve
// and [0, 2], [1, 4] for the second.
std::vector<Curve> ReadChannelCurves(const Json& keys, ReadContext& context) {
    std::vector<Json> keysByChannel;
    for (const Json& key : detail::ReadItems(keys, std::nullopt, context)) {
        if (!key.IsArray() || key.Size() < 2) {
            context.Fail("a key is at least [time, value]");
        }
        const std::vector<Json> values = ChannelValues(key.At(1), context);
        if (!keysByChannel.empty() && keysByChannel.size() != values.size()) {
            context.Fail("the keys differ in their number of channels");
        }
        keysByChannel.resize(values.size());
        for (std::size_t channel = 0; channel < values.size(); ++channel) {
            // Copies the whole key and replaces only its value, so anything after the value
            // reaches every channel.
            Json single = key;
            single.Items()[1] = values[channel];
            keysByChannel[channel].Add(std::move(single));
        }
    }
    std::vector<Curve> curves(keysByChannel.size());
    for (std::size_t channel = 0; channel < curves.size(); ++channel) {
        curves[channel].ReadJson(keysByChannel[channel], context);
    }
    return curves;
}

}  // namespace

ENGINE_TYPE(ClipEvent) {
    ENGINE_FIELD(time);
    type.Field("string", &ClipEvent::stringParameter);
    type.Field("int", &ClipEvent::intParameter);
    type.Field("float", &ClipEvent::floatParameter);
    ENGINE_FIELD(method);
}

ENGINE_TYPE(ParameterTrack) {
    ENGINE_FIELD(parameter);
    type.Field("keys", &ParameterTrack::curve);
}

ENGINE_TYPE(AnimationClip, Asset) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(length);
    ENGINE_FIELD(loop);
    ENGINE_FIELD(events);
    type.Field("tracks", &AnimationClip::fields);
    ENGINE_FIELD(parameters);
}

// The next motion is relative to the facing at the end of this one, so its travel is turned by
// this yaw before it is added. Yaws add up without wrapping.
RootMotion RootMotion::Then(const RootMotion& next) const {
    return {translation + (yaw == 0.0f ? next.translation : AngleAxis(yaw, kUp) * next.translation), yaw + next.yaw};
}

JointPose RootMotion::Pose() const {
    return {translation, AngleAxis(yaw, kUp)};
}

void FieldTrack::ReadJson(const Json& json, ReadContext& context) {
    context.AllowOnly(json, {"node", "component", "field", "channel", "keys", "curves"});
    ReadMember(node, json, "node", context);
    ReadMember(component, json, "component", context);
    ReadMember(field, json, "field", context);
    ReadMember(firstChannel, json, "channel", context);
    ReadMember(curves, json, "curves", context);
    if (const Json* keys = json.Find("keys")) {
        curves = ReadChannelCurves(*keys, context);
    }

    constexpr std::string_view kChannelLetters = "xyzwrgba";
    constexpr int kChannelCount = 4;
    // A suffix names the first channel: "color.g" finds g at 5, and 5 % 4 gives channel 1 of
    // "color".
    if (field.size() > 2 && field[field.size() - 2] == '.' && kChannelLetters.find(field.back()) != std::string::npos) {
        firstChannel = static_cast<int>(kChannelLetters.find(field.back())) % kChannelCount;
        field.resize(field.size() - 2);
    } else if (component.empty() && field == "scale" && curves.size() == 1 && json.Has("keys")) {
        // One number for scale sets all three axes. This holds only for keys, so a track for
        // "scale.x" that ToJson wrote as a single curve is not widened when read back.
        curves = {curves.front(), curves.front(), curves.front()};
    }
    // The channels must fit into four: starting at 3 leaves room for one curve.
    if (field.empty() || curves.empty() || firstChannel < 0 || firstChannel + std::ssize(curves) > kChannelCount) {
        context.Fail("a track needs a field, and keys of one to four channels");
    }
}

Json FieldTrack::ToJson() const {
    return Json::Object({{"node", node},
                         {"component", component},
                         {"field", field},
                         {"channel", firstChannel},
                         {"curves", WriteValue(curves)}});
}

void AnimationClip::Read(const Json& json, ReadContext& context) {
    Asset::Read(json, context);
    // Events at the same time keep their order from the file. The length below relies on the last
    // event being the latest.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    if (name.empty()) {
        name = Name();
    }
    // A length in the file is kept, even if events or curves run past it.
    if (json.Has("length")) {
        return;
    }
    length = events.empty() ? 0.0f : events.back().time;
    for (const FieldTrack& track : fields) {
        for (const Curve& curve : track.curves) {
            length = std::max(length, curve.EndTime());
        }
    }
}

Json AnimationClip::ToJson() const {
    return WriteObject(*this);
}

// A mirrored pose is the opposite joint's pose, reflected. A joint without a track or without
// samples keeps its rest value.
JointPose AnimationClip::SampleJoint(const Skeleton& skeleton, int joint, float phase, bool mirrored) const {
    const int source = mirrored ? skeleton.MirrorOf(joint) : joint;
    JointPose pose = skeleton.joints[source].rest;
    if (source < std::ssize(joints)) {
        pose.position = SampleEvenly(joints[source].positions.Span(), phase, pose.position);
        pose.rotation = SampleEvenly(joints[source].rotations.Span(), phase, pose.rotation);
    }
    return mirrored ? pose.Mirrored() : pose;
}

JointPose AnimationClip::SampleInFigure(const Skeleton& skeleton, int joint, float phase, bool mirrored) const {
    JointPose pose;
    for (; joint != Skeleton::kNoJoint; joint = skeleton.joints[joint].parent) {
        // Going up from the joint, each parent is multiplied on the left, which places the pose in
        // the figure's space.
        pose = SampleJoint(skeleton, joint, phase, mirrored) * pose;
    }
    return pose;
}

RootMotion AnimationClip::RootMotionBetween(float from, float to) const {
    RootMotion motion;
    if (root.positions.empty() && root.yaws.empty()) {
        return motion;
    }
    if (loop) {
        const float laps = std::floor(from);
        // From 2.75 to 4.25 becomes 0.75 to 2.25: the loop adds 0.75 to 1 and one full lap, and
        // the last call adds 0 to 0.25. An end of exactly 1 is left to that call.
        for (from -= laps, to -= laps; to > 1.0f; from = 0.0f, to -= 1.0f) {
            motion = motion.Then(RootMotionWithinLap(root, from, 1.0f));
        }
    }
    return motion.Then(RootMotionWithinLap(root, from, to));
}

}  // namespace engine
