/*
 * Resolves the bindings of a cutscene's tracks to nodes of the running match, and keeps animated
 * actors in place from clip to clip. TimelineClipInfo answers three questions per track: what it
 * acts on, what its camera follows and what that camera looks at. Players are found through the
 * fielder and runner tables or through the batter fallback, and mostly end up as the node of their
 * animator. AnimationOffsetClip is stateful: Follow expects to be called repeatedly with advancing
 * time.
 */
#include "game/camera/cutscene/timeline_clip_info.h"

#include "engine/animation/animator.h"
#include "engine/camera/timeline_tracks.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {
namespace {

constexpr std::pair<TimelineBindings, eDefensePosition> kFielderBindings[] = {
    {TimelineBindings::Pitcher, eDefensePosition::ke_Pitcher},
    {TimelineBindings::FirstBaseFielder, eDefensePosition::ke_FirstBase},
    {TimelineBindings::SecondBaseFielder, eDefensePosition::ke_SecondBase},
    {TimelineBindings::ThirdBaseFielder, eDefensePosition::ke_ThirdBase},
    {TimelineBindings::ShortStop, eDefensePosition::ke_Shortstop},
    {TimelineBindings::Catcher, eDefensePosition::ke_Catcher},
    {TimelineBindings::LeftField, eDefensePosition::ke_LeftField},
    {TimelineBindings::CenterField, eDefensePosition::ke_CenterField},
    {TimelineBindings::RightField, eDefensePosition::ke_RightField}};

constexpr std::pair<TimelineBindings, eFocus> kRunnerBindings[] = {
    {TimelineBindings::FirstBaseRunner, eFocus::FirstBaseRunner},
    {TimelineBindings::SecondBaseRunner, eFocus::SecondBaseRunner},
    {TimelineBindings::ThirdBaseRunner, eFocus::ThirdBaseRunner}};

/// After a home run there is no current batter: he is the last man to have scored.
Player* CutsceneBatter(const BallGameModel& match) {
    // Tried in order: the current batter, the last runner batted in, then a Runner found in the
    // scene. The result can still be null.
    if (Runner* batter = match.CurrentBatter()) {
        return batter;
    }
    Runner* scored = match.RunnerCollection() ? match.RunnerCollection()->BattedInRunners().Last() : nullptr;
    return scored != nullptr ? scored : engine::FindComponent<Runner>();
}

Player* CutscenePlayerOf(const BallGameModel& match, eFocus focus) {
    return focus == eFocus::Batter ? CutsceneBatter(match) : PitcherOrRunnerOfFocus(match, focus);
}

/// Null for a binding that is neither a player nor the ball.
engine::Node* ActorNodeOf(const BallGameModel& match, TimelineBindings binding) {
    if (binding == TimelineBindings::Vozazezi) {
        // A track moves the spawn node that the cutscene manager provides, whereas GetFollowObject
        // and GetLookAtObject use the node of the match's own ball.
        return TimelineCutsceneManager::Instance()->VozazeziSpawn();
    }
    // A binding is the batter or stands in at most one of the two tables, so the loops never
    // overwrite a player found earlier. If nothing matches, `player` stays null and so does the
    // result.
    const Player* player = binding == TimelineBindings::Batter ? CutsceneBatter(match) : nullptr;
    for (const auto& [fielderBinding, position] : kFielderBindings) {
        if (fielderBinding == binding) {
            player = match.GetFielder(position).Get();
        }
    }
    for (const auto& [runnerBinding, focus] : kRunnerBindings) {
        if (runnerBinding == binding) {
            player = PitcherOrRunnerOfFocus(match, focus);
        }
    }
    return AnimatedNodeOf(NodeOf(player));
}

}  // namespace

engine::Node* AnimatedNodeOf(const engine::Node* node) {
    return node != nullptr ? NodeOf(node->GetComponentInChildren<engine::Animator>()) : nullptr;
}

ENGINE_TYPE(TimelineClipInfo) {
    ENGINE_FIELD(m_Binding);
    ENGINE_FIELD(m_ActivateGO);
    ENGINE_FIELD(m_VirtualCamera);
    ENGINE_FIELD(m_Follow);
    ENGINE_FIELD(m_LookAt);
}

ENGINE_TYPE(TimelineTracks) {
    ENGINE_FIELD(m_Type);
    ENGINE_FIELD(m_TimelineAsset);
    ENGINE_FIELD(m_TimelineClipInfos);
}

engine::Node* TimelineClipInfo::GetObject(const BallGameModel& match, const engine::TimelineTrack& track) const {
    switch (m_Binding) {
        case TimelineBindings::MainCamera:
            return NodeOf(CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main).Get());
        case TimelineBindings::Gameobject:
            return m_ActivateGO;
        case TimelineBindings::VirtualCamera:
            // An animation track needs the node that carries the animator, which may lie below the
            // template's root. Other kinds of track get the root itself.
            return dynamic_cast<const engine::AnimationTrack*>(&track) != nullptr ? AnimatedNodeOf(m_VirtualCamera)
                                                                                  : m_VirtualCamera.Get();
        default:
            return ActorNodeOf(match, m_Binding);
    }
}

engine::Node* TimelineClipInfo::GetFollowObject(const BallGameModel& match) const {
    if (m_Follow == eFocus::Vozazezi) {
        return NodeOf(match.Vozazezi().Get());
    }
    return AnimatedNodeOf(NodeOf(CutscenePlayerOf(match, m_Follow)));
}

// Aims at the player's focus point, while GetFollowObject takes the node of his animator.
engine::Node* TimelineClipInfo::GetLookAtObject(const BallGameModel& match) const {
    if (m_LookAt == eFocus::Vozazezi) {
        return NodeOf(match.Vozazezi().Get());
    }
    Player* player = CutscenePlayerOf(match, m_LookAt);
    return player != nullptr ? player->GetFocusPoint() : nullptr;
}

// Keeps bare pointers to clips that the track owns, so the track has to outlive this object.
AnimationOffsetClip::AnimationOffsetClip(TimelineBindings binding, const engine::TimelineTrack& track)
    : m_Binding(binding) {
    for (const auto& clip : track.clips) {
        m_Clips.push_back(clip.get());
    }
}

engine::Node* AnimationOffsetClip::GetAnimObject(const BallGameModel& match) const {
    return ActorNodeOf(match, m_Binding);
}

// Null once the index has passed the last clip, which is how Follow comes to rest.
const engine::TimelineClip* AnimationOffsetClip::GetCurrentClip() const {
    return m_ClipIndex < m_Clips.size() ? m_Clips[m_ClipIndex] : nullptr;
}

// Moves the parent, because the animated node's own local transform holds the travel within a
// clip. Does nothing if the current clip isn't an AnimationSpan, or if the actor or his parent is
// absent.
void AnimationOffsetClip::OffsetRootObject(const BallGameModel& match) const {
    const auto* span = dynamic_cast<const engine::AnimationSpan*>(GetCurrentClip());
    const engine::Node* animated = GetAnimObject(match);
    if (span != nullptr && animated != nullptr && animated->Parent() != nullptr) {
        animated->Parent()->SetPosition(span->position);
        animated->Parent()->SetRotation(span->rotation);
    }
}

// Ends at most one clip and starts at most one per call. With clips at 0–2 and 2–5, a call at time
// 2 closes the first, advances the index and starts the second at once. After a jump in time over
// several clips, it takes one call for each to catch up.
void AnimationOffsetClip::Follow(const BallGameModel& match, float time) {
    // The flag is set only while a clip is current and cleared before the index moves on, so
    // GetCurrentClip isn't null here. Calling GoToNextClip from outside in the middle of a clip
    // would break that.
    if (m_IsClipPlaying && time >= GetCurrentClip()->End()) {
        m_IsClipPlaying = false;
        GoToNextClip();
        OffsetRootObject(match);
    }
    // In the same step, so that a cut never shows the actor with the last clip's travel added to his new place.
    if (!m_IsClipPlaying && GetCurrentClip() != nullptr && time >= GetCurrentClip()->start) {
        m_IsClipPlaying = true;
        OffsetRootObject(match);
        if (engine::Node* animated = GetAnimObject(match)) {
            // Clears the travel left by the previous clip, so that the actor stands exactly where
            // OffsetRootObject has put his parent.
            animated->SetLocalPosition(engine::kZero);
            animated->SetLocalRotation(engine::kNoRotation);
        }
    }
}

}  // namespace game
