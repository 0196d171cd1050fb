#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/animation/compiled_graph.h"

namespace engine {

/// One run of one state: its time, how far it has faded in, and the clips that its motion comes to just now.
class PlayingState {
public:
    struct WeightedClip {
        const AnimationClip* clip = nullptr;
        float weight = 0.0f;
        bool mirrored = false;
    };

    const CompiledGraph::State* state = nullptr;
    int id = 0;  ///< Tells this run from any other of the same state.
    float time = 0.0f;
    float fadeSeconds = 0.0f;
    float fadeElapsed = 0.0f;
    bool interruptible = true;
    bool justStarted = true;  ///< Events at its very first instant have yet to fire.
    bool enteredThisStep = true;
    bool left = false;  ///< It only lingers to keep an interrupted fade smooth.
    /// The player's count of parameter changes when the clips were last worked out; 0 before the first time.
    std::uint64_t refreshedAt = 0;

    /// Works out clips, weights, length and mirroring from the parameters.
    void Refresh(std::span<const float> parameters);

    std::span<const WeightedClip> Clips() const { return _clips; }
    /// The clip of most weight, the first of equals; null for none.
    const WeightedClip* MainClip() const { return _mainClip < 0 ? nullptr : &_clips[_mainClip]; }
    /// Whether the main clip has events, and whether it has tracks that drive parameters; asked in every step.
    bool MainClipHasEvents() const { return _mainClipHasEvents; }
    bool MainClipDrivesParameters() const { return _mainClipDrivesParameters; }
    bool Mirrored() const { return _mirrored; }

    /// Normalised time gained in a second.
    float Rate() const { return _rate; }

    /// Its weight over everything that played before it.
    float Fade() const { return fadeElapsed < fadeSeconds ? fadeElapsed / fadeSeconds : 1.0f; }

    // The two below are asked of every state in every step and for every joint posed: defined here, to be inlined.

    /// Where in its clips a normalised time falls, from 0 to 1.
    float Phase(float normalizedTime) const {
        return state->loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0f, 1.0f);
    }

    AnimatorStateInfo Info() const;
    JointPose SampleJoint(const Skeleton& skeleton, int joint, float normalizedTime) const;
    RootMotion RootMotionBetween(float from, float to) const;

    /// Whether any of its clips has a track for the joint.
    bool Animates(const Skeleton& skeleton, int joint) const {
        return std::ranges::any_of(_clips, [&](const WeightedClip& part) {
            const int source = part.mirrored ? skeleton.MirrorOf(joint) : joint;
            return source < std::ssize(part.clip->joints) &&
                   !(part.clip->joints[source].rotations.empty() && part.clip->joints[source].positions.empty());
        });
    }

    /// Gives up the room that its clips took, for a later run to fill: runs begin and end many times a second.
    std::vector<WeightedClip> TakeClipRoom() {
        _clips.clear();
        return std::move(_clips);
    }
    /// Takes room given up by another run, before its first refresh.
    void GiveClipRoom(std::vector<WeightedClip> room) {
        room.clear();
        _clips = std::move(room);
    }

private:
    /// Returns the motion's length in seconds.
    float Collect(const CompiledGraph::Motion& motion, float weight, bool mirrored, std::span<const float> parameters);
    float CollectLine(const CompiledGraph::Motion& blend, float weight, bool mirrored,
                      std::span<const float> parameters);
    float CollectPlane(const CompiledGraph::Motion& blend, float weight, bool mirrored,
                       std::span<const float> parameters);

    std::vector<WeightedClip> _clips;
    /// Where the main clip stands in `_clips`, found at each refresh; -1 for none.
    int _mainClip = -1;
    bool _mainClipHasEvents = false;
    bool _mainClipDrivesParameters = false;
    float _speed = 1.0f;
    float _length = 1.0f;
    float _rate = 1.0f;
    bool _mirrored = false;
};

/// The pose `share` of the way from one to another.
JointPose BlendPoses(const JointPose& from, const JointPose& to, float share);

}  // namespace engine
