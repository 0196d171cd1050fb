/*
 * Timeline clips that trigger something once instead of animating over time. The asset classes
 * hold the described data, and CreatePlayable copies it into a fresh behaviour, which ProcessFrame
 * then drives. Each behaviour carries its own one-shot flag, so firing never alters the asset, and
 * a newly created playable can fire again.
 */
#include "game/camera/cutscene/cutscene_tracks.h"

#include "engine/animation/animator.h"
#include "engine/camera/timeline_player.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"

namespace game {
namespace {

class AnimatorControllerPlayable : public engine::ClipBehaviour {
public:
    explicit AnimatorControllerPlayable(std::string stateName) : animName(std::move(stateName)) {}

    void ProcessFrame(engine::Node* bound, float) override {
        // Reads and sets the flag in one step, so the state starts on the first processed frame
        // and isn't restarted on later ones. The flag is set even when there is no animator, so
        // the error is logged once rather than every frame.
        if (std::exchange(isPlaying, true)) {
            return;
        }
        if (auto* animator = bound != nullptr ? bound->GetComponent<engine::Animator>() : nullptr) {
            animator->Play(animName);
        } else {
            engine::LogError("Animator does not exist");
        }
    }

private:
    std::string animName;
    bool isPlaying = false;
};

class ForceOnTimelineCompletePlayable : public engine::ClipBehaviour {
public:
    explicit ForceOnTimelineCompletePlayable(bool armed) : startForce(armed) {}

    void ProcessFrame(engine::Node*, float) override {
        // Disarmed before the call, so the callback can't fire twice even if it leads back here. A
        // clip created with `startForce` false does nothing.
        if (std::exchange(startForce, false)) {
            TimelineCutsceneManager::Instance()->ForceOnTimelineComplete();
        }
    }

private:
    bool startForce;
};

}  // namespace

ENGINE_TYPE(AnimatorControllerTrack, engine::TimelineTrack) {}

std::unique_ptr<engine::TrackMixer> AnimatorControllerTrack::CreateTrackMixer(engine::TimelinePlayer& player) const {
    engine::LogInfo("Director: {}", player.GetNode().Name());
    return TimelineTrack::CreateTrackMixer(player);
}

ENGINE_TYPE(AnimatorControllerAsset, engine::TimelineClip) {
    ENGINE_FIELD(animName);
}

std::unique_ptr<engine::ClipBehaviour> AnimatorControllerAsset::CreatePlayable() const {
    return std::make_unique<AnimatorControllerPlayable>(animName);
}

ENGINE_TYPE(ForceOnTimelineCompleteAsset, engine::TimelineClip) {
    ENGINE_FIELD(startForce);
}

std::unique_ptr<engine::ClipBehaviour> ForceOnTimelineCompleteAsset::CreatePlayable() const {
    return std::make_unique<ForceOnTimelineCompletePlayable>(startForce);
}

}  // namespace game
