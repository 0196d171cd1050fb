#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/ref.h"

namespace engine {

class Node;
class TimelinePlayer;
class TimelineTrack;

/// What one clip does in one run of a timeline.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnGraphStart() {}

    /// In each frame that falls inside the clip. `bound` is the node that the track is bound to, or null.
    virtual void ProcessFrame(Node* bound, float secondsIntoClip) = 0;
};

/// A stretch of a track.
class TimelineClip {
    ENGINE_DESCRIBED(TimelineClip);

public:
    virtual ~TimelineClip() = default;

    float start = 0.0f;
    float duration = 0.0f;

    float End() const { return start + duration; }

    /// Null for a clip that its track's mixer interprets.
    virtual std::unique_ptr<ClipBehaviour> CreatePlayable() const { return nullptr; }
};

/// What one track does in one run of a timeline. This one runs the behaviours of its clips.
class TrackMixer {
public:
    TrackMixer(TimelinePlayer& player, const TimelineTrack& track);
    virtual ~TrackMixer() = default;

    virtual void Evaluate(float time);

    /// The run is over: lets go of whatever it controlled.
    virtual void Release() {}

protected:
    Node* Bound() const;

    /// The clip that `time` falls in, the later of two; the timeline's last instant belongs to clips that end there.
    const TimelineClip* ClipAt(float time) const;
    bool Covers(const TimelineClip& clip, float time) const;

    TimelinePlayer& _player;
    const TimelineTrack& _track;

private:
    std::vector<std::unique_ptr<ClipBehaviour>> _behaviours;  ///< By clip.
};

/// One output of a timeline: clips that act on the node which the player binds it to.
class TimelineTrack {
    ENGINE_DESCRIBED(TimelineTrack);

public:
    virtual ~TimelineTrack() = default;

    std::string name;
    std::vector<std::unique_ptr<TimelineClip>> clips;

    virtual std::unique_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player) const;
};

/// A cutscene: `{"type": "Timeline", "tracks": [{"type": "ActivationTrack", "name": ..., "clips": [...]}, ...]}`.
/// timeline_tracks.h has the engine's own kinds of track.
class Timeline : public Asset {
    ENGINE_DESCRIBED(Timeline);

public:
    std::vector<std::unique_ptr<TimelineTrack>> tracks;

    /// The end of the last clip.
    float Duration() const;
};

}  // namespace engine
