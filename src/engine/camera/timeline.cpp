/*
 * Holds a cutscene's data and turns it into running objects. A track makes a mixer for a run, the
 * mixer makes its clips' behaviours once, and evaluation hands them the seconds since their clip's
 * start. Behaviours are paired with clips by index, so a track's clips must stay as they are
 * during a run.
 */
#include "engine/camera/timeline.h"

#include <algorithm>

#include "engine/camera/timeline_player.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace engine {

ENGINE_TYPE(TimelineClip) {
    ENGINE_FIELD(start);
    ENGINE_FIELD(duration);
}

ENGINE_TYPE(TimelineTrack) {
    ENGINE_FIELD(name);
    ENGINE_FIELD(clips);
}

ENGINE_TYPE(Timeline, Asset) {
    ENGINE_FIELD(tracks);
}

TrackMixer::TrackMixer(TimelinePlayer& player, const TimelineTrack& track) : _player(player), _track(track) {
    for (const auto& clip : track.clips) {
        // A clip without a behaviour still takes a slot, as a null, to keep the indices in step.
        if (_behaviours.emplace_back(clip->CreatePlayable())) {
            _behaviours.back()->OnGraphStart();
        }
    }
}

void TrackMixer::Evaluate(float time) {
    for (std::size_t index = 0; index < _behaviours.size(); ++index) {
        const TimelineClip& clip = *_track.clips[index];
        if (_behaviours[index] && Covers(clip, time)) {
            _behaviours[index]->ProcessFrame(Bound(), time - clip.start);
        }
    }
}

Node* TrackMixer::Bound() const {
    return _player.Binding(_track);
}

bool TrackMixer::Covers(const TimelineClip& clip, float time) const {
    // With clips at 0 to 2 and 2 to 5, time 2 falls in the second alone, and time 5, the
    // timeline's end, still falls in it.
    return time >= clip.start && (time < clip.End() || clip.End() == _player.Duration());
}

const TimelineClip* TrackMixer::ClipAt(float time) const {
    const TimelineClip* found = nullptr;
    for (const auto& clip : _track.clips) {
        if (Covers(*clip, time)) {
            found = clip.get();
        }
    }
    return found;
}

std::unique_ptr<TrackMixer> TimelineTrack::CreateTrackMixer(TimelinePlayer& player) const {
    return std::make_unique<TrackMixer>(player, *this);
}

float Timeline::Duration() const {
    float duration = 0.0f;
    for (const auto& track : tracks) {
        for (const auto& clip : track->clips) {
            duration = std::max(duration, clip->End());
        }
    }
    return duration;
}

}  // namespace engine
