/*
 * Runs a timeline's mixers against a clock, in the animation phase of the frame. Enabled players
 * join a set that the frame step walks; a playing one moves its time and then evaluates its
 * mixers. A run begins with the first play or evaluation and ends with `Stop`, which releases the
 * mixers and rewinds, while a pause keeps it. Bindings, mutes and shot cameras are keyed by the
 * addresses of tracks and clips, so they make sense for one timeline only.
 */
#include "engine/camera/timeline_player.h"

#include "engine/camera/timeline.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/enabled_set.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

constexpr int kAfterAnimators = 10;

const FrameStep kTimelineStep(
    FramePhase::Animation, "timelines",
    [] { EnabledSet<TimelinePlayer>::ForEach([](TimelinePlayer& player) { player.Advance(); }); }, kAfterAnimators);

}  // namespace

// Shares ownership of the timeline because the mixers hold plain references to its tracks;
// declared first, it is also let go last.
struct TimelinePlayer::Run {
    std::shared_ptr<Timeline> timeline;
    std::vector<std::unique_ptr<TrackMixer>> mixers;
};

ENGINE_TYPE(TimelinePlayer, Component) {
    ENGINE_FIELD(wrap);
    ENGINE_FIELD(clock);
}

void TimelinePlayer::OnEnable() {
    EnabledSet<TimelinePlayer>::Join(this);
}

void TimelinePlayer::OnDisable() {
    EnabledSet<TimelinePlayer>::Leave(this);
    Stop();
}

void TimelinePlayer::SetTimeline(std::shared_ptr<Timeline> timeline) {
    Stop();
    _timeline = std::move(timeline);
    _duration = _timeline ? _timeline->Duration() : 0.0f;
    _bindings.clear();
    _muted.clear();
    _shotCameras.clear();
}

void TimelinePlayer::SetBinding(const TimelineTrack& track, Node* node) {
    _bindings[&track] = node;
}

Node* TimelinePlayer::Binding(const TimelineTrack& track) const {
    const auto found = _bindings.find(&track);
    return found == _bindings.end() ? nullptr : found->second.Get();
}

void TimelinePlayer::SetMuted(const TimelineTrack& track, bool muted) {
    if (muted) {
        _muted.insert(&track);
    } else {
        _muted.erase(&track);
    }
}

void TimelinePlayer::SetShotCamera(const TimelineClip& shot, VirtualCamera* camera) {
    _shotCameras[&shot] = camera;
}

VirtualCamera* TimelinePlayer::ShotCamera(const TimelineClip& shot) const {
    const auto found = _shotCameras.find(&shot);
    return found == _shotCameras.end() ? nullptr : found->second.Get();
}

// Does nothing while a run exists. Mutes are read here and not during the run, and a speed set
// before the start goes back to 1.
void TimelinePlayer::StartRun() {
    if (_run || !_timeline) {
        return;
    }
    _speed = 1.0f;
    _run = std::make_shared<Run>();
    _run->timeline = _timeline;
    for (const auto& track : _timeline->tracks) {
        if (!IsMuted(*track)) {
            _run->mixers.push_back(track->CreateTrackMixer(*this));
        }
    }
}

void TimelinePlayer::Play() {
    StartRun();
    Resume();
}

void TimelinePlayer::Stop() {
    _playing = false;
    _time = 0.0f;
    // The run leaves the member first, so a mixer that calls `Stop` while it releases finds
    // nothing more to end.
    if (const std::shared_ptr<Run> run = std::exchange(_run, nullptr)) {
        for (const auto& mixer : run->mixers) {
            mixer->Release();
        }
    }
}

void TimelinePlayer::SetTime(float seconds) {
    _time = Clamp(seconds, 0.0f, _duration);
}

void TimelinePlayer::Evaluate() {
    StartRun();
    // A clip may stop the run that it belongs to.
    const std::shared_ptr<Run> run = _run;
    // The local pointer keeps the mixers alive if one of them ends the run, and the comparison
    // then leaves the loop before the next mixer.
    for (std::size_t index = 0; run && run == _run && index < run->mixers.size(); ++index) {
        run->mixers[index]->Evaluate(_time);
    }
}

void TimelinePlayer::Advance() {
    if (!_playing || clock == TimelineClock::Manual) {
        return;
    }
    // The end is tested before time moves, so the last instant gets a frame of its own: from 1.9
    // of 2 seconds, a step of 0.2 is clamped to 2 and evaluated, and the next step stops.
    if (_time >= _duration && wrap == TimelineWrap::None) {
        Stop();
        return;
    }
    const float time = _time + _speed * (clock == TimelineClock::RealTime ? Time::RealDelta() : Time::Delta());
    SetTime(wrap == TimelineWrap::Loop ? Repeat(time, _duration) : time);
    Evaluate();
}

}  // namespace engine
