#pragma once

#include <functional>
#include <vector>

#include "framework/core/singleton.h"
#include "game/camera/cutscene/timeline_clip_info.h"

namespace engine {
class Animator;
class CameraBrain;
class TimelinePlayer;
class VirtualCamera;
}  // namespace engine

namespace game {

class BallGameModel;

/// Plays the intro, home-run and grand-slam cutscenes with the players of the running match. A touch or the select
/// button skips one. The completion callback runs once: at the marker, the end or the skip, whichever comes first.
class TimelineCutsceneManager : public framework::ManagerSingleton<TimelineCutsceneManager> {
    ENGINE_DESCRIBED(TimelineCutsceneManager);

public:
    /// `track` counts among the variants of `type`; a negative one is drawn. A variant that does not exist is ignored.
    /// Without `stopAtEnd` the caller ends the cutscene, with `Stop`.
    void Play(CutsceneType type, bool stopAtEnd, std::function<void()> onTimelineComplete, int track);
    int GetRandomTrackByType(CutsceneType type) const;

    /// Jumps to the last frame and undoes what the cutscene changed. No callback runs.
    void Stop();

    /// A cutscene that does not stop at its end freezes where it is.
    void SkipCutscene();
    void ForceOnTimelineComplete();

    /// The camera manager that makes the rig hands it the match of the park, before anything is played.
    void SetMatch(BallGameModel& match);

    bool IsPlaying() const { return m_IsPlaying; }
    const engine::Ref<engine::Node>& VozazeziSpawn() const { return m_VozazeziSpawn; }
    static bool shouldHaveRootMotion(TimelineBindings binding);

    void OnUpdate() override;

protected:
    void DoDestroy() override;

private:
    using CameraList = std::vector<engine::VirtualCamera*>;

    /// The match's director, which plays the cutscene's timeline.
    engine::TimelinePlayer& Director() const;
    std::vector<const TimelineTracks*> VariantsOf(CutsceneType type) const;
    void BindTracks(const TimelineTracks& variant);
    void PrepareBall(const engine::TimelineTrack& track);
    void BindVirtualCamera(const TimelineClipInfo& entry, const engine::TimelineTrack& track, CameraList& cameras);
    void PrepareActor(const TimelineClipInfo& entry, const engine::TimelineTrack& track);

    engine::Routine WaitForTimeline();
    static bool IsSkipRequested();
    void SetRunning(bool running);
    void DestroyVirtualCameras();
    void CleanUp();

    engine::Ref<BallGameModel> _match;
    std::vector<TimelineTracks> m_Tracks;
    engine::Ref<engine::Node> m_VozazeziOBJ;
    engine::Ref<engine::CameraBrain> m_Brain;

    engine::Ref<engine::Node> m_VozazeziSpawn;
    std::function<void()> OnTimelineCompleted;
    engine::RoutineHandle m_WaitForTimeline;
    std::vector<engine::Ref<engine::Node>> m_VirtualCameraObjects;
    bool m_IsPlaying = false;
    bool m_PauseByNoStopAtEnd = false;
    bool m_StopAtEnd = true;
    std::vector<engine::Ref<engine::Animator>> m_RootMotionAnimators;
    std::vector<AnimationOffsetClip> m_AnimationOffsetClips;

    /// From `Play` until its changes are undone.
    bool _hasCutscene = false;
};

}  // namespace game
