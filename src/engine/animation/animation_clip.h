#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// A moment in a clip that the game wants to hear of.
struct ClipEvent {
    ENGINE_DESCRIBED(ClipEvent);

    float time = 0.0f;  ///< Seconds of clip time.
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;

    /// A described method to call on the components of the animated node. It may take nothing, an int, a float or a
    /// string. Without one, the event only reaches `Animator::OnClipEvent`.
    std::string method;
};

/// A list of samples that never changes once made, so that tracks with the same samples may share it: a clip set
/// keeps each list of its file once, however many clips move a joint alike.
template <class T>
class TrackSamples {
public:
    TrackSamples() = default;
    TrackSamples(std::vector<T> samples)
        : _samples(samples.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(samples))) {}
    TrackSamples(std::initializer_list<T> samples) : TrackSamples(std::vector<T>(samples)) {}

    bool empty() const { return _samples == nullptr; }
    std::size_t size() const { return _samples ? _samples->size() : 0; }
    const T& operator[](std::size_t index) const { return (*_samples)[index]; }
    const T& front() const { return _samples->front(); }
    const T& back() const { return _samples->back(); }
    std::span<const T> Span() const { return _samples ? std::span<const T>(*_samples) : std::span<const T>(); }
    auto begin() const { return Span().begin(); }
    auto end() const { return Span().end(); }
    /// Whether both read the very same list.
    bool Shares(const TrackSamples& other) const { return _samples != nullptr && _samples == other._samples; }

private:
    std::shared_ptr<const std::vector<T>> _samples;
};

/// One joint's local pose through a clip. Each list holds samples spaced evenly from time 0 to the clip's length, both
/// included; one sample is a constant and none is the rest pose.
struct JointTrack {
    TrackSamples<Quat> rotations;
    TrackSamples<Vec3> positions;
};

/// Where a clip carries its figure, sampled as a `JointTrack` is, relative to where the figure stood at time 0.
struct RootTrack {
    std::vector<Vec3> positions;
    std::vector<float> yaws;  ///< Degrees about +y; not wrapped.
};

/// A movement over the ground, in the frame of the figure at its start.
struct RootMotion {
    Vec3 translation{0.0f};
    float yaw = 0.0f;  ///< Degrees.

    RootMotion Then(const RootMotion& next) const;
    RootMotion Mirrored() const { return {{-translation.x, translation.y, translation.z}, -yaw}; }
    JointPose Pose() const;
};

/// A curve on a field of a node or of one of its components.
struct FieldTrack {
    std::string node;           ///< Path from the animated node, or "#Name"; empty for that node.
    std::string component;      ///< Type name; empty for "position", "rotation" (degrees), "scale" and "active".
    std::string field;          ///< A described number, flag, vector or colour, or "enabled".
    int firstChannel = 0;       ///< The channel that `curves[0]` drives: 3 for "color.a".
    std::vector<Curve> curves;  ///< One for each channel driven.

    void ReadJson(const Json& json, ReadContext& context);
    Json ToJson() const;
};

/// Drives a float parameter of the animator while the clip plays.
struct ParameterTrack {
    ENGINE_DESCRIBED(ParameterTrack);

    std::string parameter;
    Curve curve;
};

/// A stretch of animation: joint poses and root motion for a figure, curves on fields for anything else, and events.
///
/// Clips of fields are written by hand, as a JSON asset of type "AnimationClip" or inside a graph or timeline:
///
///     { "length": 0.25, "loop": false,
///       "tracks": [ {"node": "Panel", "field": "position.y", "keys": [[0, -40], [0.25, 0, "EaseOutCubic"]]},
///                   {"component": "Sprite", "field": "color", "keys": [[0, [1, 1, 1, 0]], [0.2, [1, 1, 1, 1]]]},
///                   {"node": "Glow", "field": "active", "keys": [[0, false], [0.1, true]]} ],
///       "events": [ {"time": 0.25, "method": "OnClosed", "int": 2} ] }
///
/// `length` defaults to the last key or event. One number for "scale" scales evenly.
class AnimationClip : public Asset {
    ENGINE_DESCRIBED(AnimationClip);

public:
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<JointTrack> joints;  ///< By the skeleton's joint index; may be shorter than the skeleton.
    RootTrack root;
    std::vector<ClipEvent> events;  ///< Ordered by time.
    std::vector<FieldTrack> fields;
    std::vector<ParameterTrack> parameters;

    void Read(const Json& json, ReadContext& context) override;

    /// Everything but the joint and root samples.
    Json ToJson() const;

    /// `phase` runs from 0 to 1 over the clip.
    JointPose SampleJoint(const Skeleton& skeleton, int joint, float phase, bool mirrored = false) const;

    /// The joint's pose relative to the figure, root motion left out.
    JointPose SampleInFigure(const Skeleton& skeleton, int joint, float phase, bool mirrored = false) const;

    /// The root motion between two normalised times, `from` <= `to`; a looping clip goes on past 1.
    RootMotion RootMotionBetween(float from, float to) const;
};

/// A library of figure clips for one skeleton: a ".clips" file, which holds the clips' JSON followed by their samples.
class ClipSet : public Asset {
public:
    std::vector<std::shared_ptr<AnimationClip>> clips;

    static std::shared_ptr<ClipSet> FromBytes(std::string_view bytes, ReadContext& context);
    std::string ToBytes() const;

    std::shared_ptr<AnimationClip> Find(std::string_view clipName) const;
    std::shared_ptr<Asset> FindPart(std::string_view name, const ClassFilter& filter) override;
};

}  // namespace engine
