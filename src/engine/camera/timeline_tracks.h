#pragma once

#include "engine/camera/timeline.h"
#include "engine/core/math.h"

namespace engine {

class AnimationClip;

/// Keeps its node active inside its clips and inactive outside them. It leaves the node as it is when the run ends.
class ActivationTrack : public TimelineTrack {
    ENGINE_DESCRIBED(ActivationTrack);

public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override;
};

/// A clip of an `AnimationTrack`: a movement from the graph of the bound figure, or curves on the fields below the
/// bound node.
class AnimationSpan : public TimelineClip {
    ENGINE_DESCRIBED(AnimationSpan);

public:
    std::string movement;
    std::shared_ptr<AnimationClip> fields;
    float clipIn = 0.0f;  ///< Seconds into the movement at which the span starts.
    float speed = 1.0f;
    bool mirror = false;

    /// Metres a second straight ahead, for a movement that runs on the spot.
    float travelSpeed = 0.0f;

    /// Where in the world the span is meant to start. Whoever plays the timeline puts the figure there.
    Vec3 position{0.0f};
    Quat rotation = kNoRotation;
};

/// Shows its spans in place of whatever the bound node's animator plays; between them the last pose holds. Root motion
/// moves the node if the animator applies it.
class AnimationTrack : public TimelineTrack {
    ENGINE_DESCRIBED(AnimationTrack);

public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override;
};

/// A clip of a `ShotTrack`. The player says which virtual camera it shows.
class CameraShot : public TimelineClip {
    ENGINE_DESCRIBED(CameraShot);

public:
    float blendIn = 0.0f;  ///< Seconds; 0 is a cut.
};

/// Makes the `CameraBrain` of its node show one virtual camera after another.
class ShotTrack : public TimelineTrack {
    ENGINE_DESCRIBED(ShotTrack);

public:
    std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const override;
};

}  // namespace engine
