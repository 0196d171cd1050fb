#pragma once

#include <memory>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "game/camera/camera_focus.h"

namespace engine {
class Node;
class Timeline;
class TimelineClip;
class TimelineTrack;
}  // namespace engine

namespace game {

class BallGameModel;

ENGINE_ENUM(CutsceneType, Intro, HRSequence, GSSequence);

/// What a track of a cutscene acts on. For a player that is the node of his animator.
ENGINE_ENUM(TimelineBindings, Batter, Pitcher, FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner, MainCamera, Vozazezi,
            Gameobject, VirtualCamera, FirstBaseFielder, SecondBaseFielder, ThirdBaseFielder, ShortStop, Catcher,
            LeftField, CenterField, RightField);

/// How one track of a cutscene is bound to the running match.
struct TimelineClipInfo {
    ENGINE_DESCRIBED(TimelineClipInfo);

    /// Whom the track is bound to.
    TimelineBindings m_Binding = TimelineBindings::Batter;
    engine::Ref<engine::Node> m_ActivateGO;
    engine::Ref<engine::Node> m_VirtualCamera;  ///< A template.
    /// Whom the track's virtual camera follows.
    eFocus m_Follow = eFocus::None;
    /// Whom it looks at.
    eFocus m_LookAt = eFocus::None;

    /// Null for an actor who is not there. The actors are those of the match that the cutscene is played in.
    engine::Node* GetObject(const BallGameModel& match, const engine::TimelineTrack& track) const;
    engine::Node* GetFollowObject(const BallGameModel& match) const;
    engine::Node* GetLookAtObject(const BallGameModel& match) const;
};

/// One variant of a cutscene.
struct TimelineTracks {
    ENGINE_DESCRIBED(TimelineTracks);

    /// The cutscene that this variant plays.
    CutsceneType m_Type = CutsceneType::Intro;
    std::shared_ptr<engine::Timeline> m_TimelineAsset;
    std::vector<TimelineClipInfo> m_TimelineClipInfos;  ///< In the order of the timeline's tracks.
};

/// Walks through one actor's clips, and puts him where each of them starts. The actor is the one of the match that the
/// cutscene is played in.
class AnimationOffsetClip {
public:
    AnimationOffsetClip(TimelineBindings binding, const engine::TimelineTrack& track);

    engine::Node* GetAnimObject(const BallGameModel& match) const;
    void OffsetRootObject(const BallGameModel& match) const;
    const engine::TimelineClip* GetCurrentClip() const;
    void GoToNextClip() { ++m_ClipIndex; }

    /// Catches up with the timeline's time.
    void Follow(const BallGameModel& match, float time);

private:
    TimelineBindings m_Binding;
    std::vector<const engine::TimelineClip*> m_Clips;
    std::size_t m_ClipIndex = 0;
    bool m_IsClipPlaying = false;
};

/// The node of the first animator at or below this one, or null.
engine::Node* AnimatedNodeOf(const engine::Node* node);

}  // namespace game
