#pragma once

#include <string>

#include "engine/camera/timeline.h"

namespace game {

/// A track whose clips start states of the bound node's own animator.
class AnimatorControllerTrack : public engine::TimelineTrack {
    ENGINE_DESCRIBED(AnimatorControllerTrack);

public:
    std::unique_ptr<engine::TrackMixer> CreateTrackMixer(engine::TimelinePlayer& player) const override;
};

/// Plays the state `animName` once, when the timeline reaches the clip.
class AnimatorControllerAsset : public engine::TimelineClip {
    ENGINE_DESCRIBED(AnimatorControllerAsset);

public:
    std::string animName;

    std::unique_ptr<engine::ClipBehaviour> CreatePlayable() const override;
};

/// Runs the cutscene's completion callback when the timeline reaches the clip, ahead of its end.
class ForceOnTimelineCompleteAsset : public engine::TimelineClip {
    ENGINE_DESCRIBED(ForceOnTimelineCompleteAsset);

public:
    /// The clip ends the cutscene on its first frame.
    bool startForce = true;

    std::unique_ptr<engine::ClipBehaviour> CreatePlayable() const override;
};

}  // namespace game
