#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {

class Timeline;
class TimelineClip;
class TimelineTrack;
class TrackMixer;
class VirtualCamera;

/// What happens at the end: the last frame stays, the timeline starts over, or the player stops.
ENGINE_ENUM(TimelineWrap, Hold, Loop, None);

/// With `Manual`, time moves only by `SetTime`.
ENGINE_ENUM(TimelineClock, GameTime, RealTime, Manual);

/// Plays a timeline on the nodes that its tracks are bound to, just after the animators' step.
class TimelinePlayer : public Component {
    ENGINE_DESCRIBED(TimelinePlayer);

public:
    TimelineWrap wrap = TimelineWrap::None;
    TimelineClock clock = TimelineClock::GameTime;

    const std::shared_ptr<Timeline>& GetTimeline() const { return _timeline; }

    /// Stops, and forgets all bindings, mutes and shots.
    void SetTimeline(std::shared_ptr<Timeline> timeline);

    void SetBinding(const TimelineTrack& track, Node* node);
    Node* Binding(const TimelineTrack& track) const;

    /// Counts from the next run.
    void SetMuted(const TimelineTrack& track, bool muted);
    bool IsMuted(const TimelineTrack& track) const { return _muted.contains(&track); }

    /// The camera that a clip of a shot track shows.
    void SetShotCamera(const TimelineClip& shot, VirtualCamera* camera);
    VirtualCamera* ShotCamera(const TimelineClip& shot) const;

    /// Starts a run from the present time, at speed 1, or goes on with a paused one.
    void Play();
    void Pause() { _playing = false; }
    void Resume() { _playing = HasRun(); }

    /// Ends the run, lets go of everything, and rewinds.
    void Stop();

    /// Applies the present time at once, starting a paused run if there is none.
    void Evaluate();

    /// Whether a run exists, playing or paused.
    bool HasRun() const { return _run != nullptr; }
    bool IsPlaying() const { return _playing; }

    /// Reaches `Duration` exactly.
    float PlayTime() const { return _time; }
    void SetTime(float seconds);
    float Duration() const { return _duration; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// One step; the frame calls it.
    void Advance();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Run;

    void StartRun();

    std::shared_ptr<Timeline> _timeline;
    std::unordered_map<const TimelineTrack*, Ref<Node>> _bindings;
    std::unordered_set<const TimelineTrack*> _muted;
    std::unordered_map<const TimelineClip*, Ref<VirtualCamera>> _shotCameras;
    std::shared_ptr<Run> _run;
    float _duration = 0.0f;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _playing = false;
};

}  // namespace engine
