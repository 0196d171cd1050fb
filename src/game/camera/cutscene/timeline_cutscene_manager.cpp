/*
 * Plays a cutscene on the match's own director and afterwards undoes what it changed. Play chooses
 * a variant, binds its tracks to the actors, ball and cameras of the match, and starts the
 * WaitForTimeline routine, while OnUpdate watches for pauses, skips and the end of the game. The
 * natural end, a skip and Stop meet in the same helpers for tearing down. SetMatch has to come
 * before Play, because the director and the bound objects are reached through the match.
 */
#include "game/camera/cutscene/timeline_cutscene_manager.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/timeline_player.h"
#include "engine/camera/timeline_tracks.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/render/lighting/render_settings.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/ball/vozazezi.h"
#include "game/characters/parts/player_references.h"
#include "game/fielding/fielder.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner.h"

namespace game {
namespace {

constexpr float kCutsceneLodBias = 2.0f;
constexpr float kPlayLodBias = 1.0f;

/// A cutscene that stops at its end leaves out its last second.
constexpr float kEarlyStopSeconds = 1.0f;
constexpr int kLocalControllerCount = 4;

/// Tracks come in pairs, of which the left-hander's has "Mirrored" in its name.
bool IsForOtherHand(const engine::TimelineTrack& track, bool rightHanded) {
    // For a right-hander a track named "Swing Mirrored" gives true == true and is muted, while
    // "Swing" gives false == true and plays. A left-hander gets the reverse.
    return (track.name.find("Mirrored") != std::string::npos) == rightHanded;
}

bool IsActorRightHanded(const engine::Node& animated) {
    if (const Runner* runner = animated.GetComponentInParent<Runner>()) {
        return runner->BattingRightHanded();
    }
    const Fielder* fielder = animated.GetComponentInParent<Fielder>();
    return fielder == nullptr || fielder->RightHanded();
}

template <class Track>
bool IsTrackOfKind(const engine::TimelineTrack& track) {
    return dynamic_cast<const Track*>(&track) != nullptr;
}

}  // namespace

ENGINE_TYPE(TimelineCutsceneManager, engine::Component) {
    ENGINE_FIELD(m_Tracks);
    ENGINE_FIELD(m_VozazeziOBJ);
    ENGINE_FIELD(m_Brain);
}

void TimelineCutsceneManager::SetMatch(BallGameModel& match) {
    _match = &match;
}

engine::TimelinePlayer& TimelineCutsceneManager::Director() const {
    return *_match->PlayableDirector();
}

// Relies on the order of the enum: the values from MainCamera to VirtualCamera, both included, are
// the ones without root motion. A new binding for an actor must be placed outside that span.
bool TimelineCutsceneManager::shouldHaveRootMotion(TimelineBindings binding) {
    return binding < TimelineBindings::MainCamera || binding > TimelineBindings::VirtualCamera;
}

std::vector<const TimelineTracks*> TimelineCutsceneManager::VariantsOf(CutsceneType type) const {
    std::vector<const TimelineTracks*> variants;
    for (const TimelineTracks& variant : m_Tracks) {
        if (variant.m_Type == type) {
            variants.push_back(&variant);
        }
    }
    return variants;
}

int TimelineCutsceneManager::GetRandomTrackByType(CutsceneType type) const {
    // The variants differ in length, and so in when play goes on.
    return engine::NamedRandom("cutscenes").Range(0, static_cast<int>(VariantsOf(type).size()));
}

// The variant is checked before the running cutscene is cleaned up, so asking for one that does
// not exist leaves the current cutscene alone. A valid request replaces it, and CleanUp drops the
// replaced one's callback without running it.
void TimelineCutsceneManager::Play(CutsceneType type, bool stopAtEnd, std::function<void()> onTimelineComplete,
                                   int track) {
    const std::vector<const TimelineTracks*> variants = VariantsOf(type);
    track = track < 0 ? GetRandomTrackByType(type) : track;
    if (track >= std::ssize(variants)) {
        framework::Log::Warning("There is no variant {0} of the cutscene {1}.", track, type);
        return;
    }
    if (_hasCutscene) {
        CleanUp();
    }
    _hasCutscene = true;
    m_IsPlaying = true;
    m_StopAtEnd = stopAtEnd;
    engine::Global<engine::RenderQuality>().lodBias = kCutsceneLodBias;

    Director().SetTimeline(variants[track]->m_TimelineAsset);
    BindTracks(*variants[track]);
    Director().Play();
    OnTimelineCompleted = std::move(onTimelineComplete);
    m_WaitForTimeline = StartRoutine(WaitForTimeline());
}

// Track and clip info belong together by index; with 5 tracks and 4 infos the fifth track gets no
// binding here.
void TimelineCutsceneManager::BindTracks(const TimelineTracks& variant) {
    const auto& tracks = variant.m_TimelineAsset->tracks;
    CameraList cameras;
    for (std::size_t index = 0; index < std::min(tracks.size(), variant.m_TimelineClipInfos.size()); ++index) {
        const TimelineClipInfo& entry = variant.m_TimelineClipInfos[index];
        const engine::TimelineTrack& track = *tracks[index];
        if (entry.m_Binding == TimelineBindings::Vozazezi) {
            PrepareBall(track);
        }
        // PrepareActor reads this binding back from the director, and BindVirtualCamera replaces
        // it with the camera's instance.
        Director().SetBinding(track, entry.GetObject(*_match, track));
        if (entry.m_Binding == TimelineBindings::VirtualCamera) {
            BindVirtualCamera(entry, track, cameras);
        } else if (shouldHaveRootMotion(entry.m_Binding)) {
            PrepareActor(entry, track);
        }
    }
    // Shots are matched by position, so this waits until the first loop has collected the cameras.
    // With 3 shots and 2 cameras the third shot is left as it was.
    for (const auto& track : tracks) {
        const std::size_t shots = IsTrackOfKind<engine::ShotTrack>(*track) ? track->clips.size() : 0;
        for (std::size_t shot = 0; shot < std::min(shots, cameras.size()); ++shot) {
            Director().SetShotCamera(*track->clips[shot], cameras[shot]);
        }
    }
}

void TimelineCutsceneManager::PrepareBall(const engine::TimelineTrack& track) {
    const Player* pitcher = PitcherOrRunnerOfFocus(*_match, eFocus::Pitcher);
    if (pitcher == nullptr) {
        return;
    }
    if (!m_VozazeziSpawn) {
        engine::Node* glove = pitcher->PlayerReferences()->GetJointTransform(
            pitcher->RightHanded() ? eJointType::joint_WeaponLT : eJointType::joint_WeaponRT);
        m_VozazeziSpawn = engine::Instantiate(*m_VozazeziOBJ, glove);
        m_VozazeziSpawn->SetName("VozazeziSpawn");
        m_VozazeziSpawn->SetLocalPosition(engine::kZero);
    }
    Director().SetMuted(track, IsForOtherHand(track, pitcher->RightHanded()));
}

// Several tracks can drive one camera. The first activation track makes the instance and records
// it; a later track with the same template finds it by name and binds to it instead of making a
// copy. Templates therefore need distinct names.
void TimelineCutsceneManager::BindVirtualCamera(const TimelineClipInfo& entry, const engine::TimelineTrack& track,
                                                CameraList& cameras) {
    const std::string name = entry.m_VirtualCamera->Name() + "(Clone)";
    const auto made =
        std::ranges::find_if(m_VirtualCameraObjects, [&](const auto& node) { return node->Name() == name; });
    engine::Node* instance = made != m_VirtualCameraObjects.end() ? made->Get() : nullptr;
    if (instance == nullptr) {
        instance = engine::Instantiate(*entry.m_VirtualCamera, &_match->GetNode());
        instance->SetName(name);
        auto* camera = instance->GetComponent<engine::VirtualCamera>();
        if (camera != nullptr && IsTrackOfKind<engine::ActivationTrack>(track)) {
            m_VirtualCameraObjects.push_back(instance);
            camera->follow = entry.GetFollowObject(*_match);
            camera->lookAt = entry.GetLookAtObject(*_match);
            cameras.push_back(camera);
        }
    }
    Director().SetBinding(track, IsTrackOfKind<engine::AnimationTrack>(track) ? AnimatedNodeOf(instance) : instance);
}

// The animator is remembered so that CleanUp can switch root motion off again. Of a pair of
// animation tracks one is muted, and only the one that plays gets an offset clip for
// WaitForTimeline to follow.
void TimelineCutsceneManager::PrepareActor(const TimelineClipInfo& entry, const engine::TimelineTrack& track) {
    const engine::Node* animated = Director().Binding(track);
    if (animated == nullptr) {
        return;
    }
    m_RootMotionAnimators.push_back(animated->GetComponent<engine::Animator>());
    m_RootMotionAnimators.back()->SetApplyRootMotion(true);
    if (IsTrackOfKind<engine::AnimationTrack>(track)) {
        Director().SetMuted(track, IsForOtherHand(track, IsActorRightHanded(*animated)));
        if (!Director().IsMuted(track)) {
            m_AnimationOffsetClips.emplace_back(entry.m_Binding, track);
        }
    }
}

// With m_StopAtEnd an 8-second timeline is left at 7 seconds, and Stop then jumps to the last
// frame. Without it the wait lasts the full 8 seconds, and the cutscene's other changes stay in
// place until Stop or the next Play.
engine::Routine TimelineCutsceneManager::WaitForTimeline() {
    const float endTime = Director().Duration() - (m_StopAtEnd ? kEarlyStopSeconds : 0.0f);
    Director().wrap = engine::TimelineWrap::Hold;
    while (Director().HasRun() && Director().PlayTime() < endTime) {
        if (!SimulationManager::Instance()->IsPausedFromUser()) {
            for (AnimationOffsetClip& actor : m_AnimationOffsetClips) {
                actor.Follow(*_match, Director().PlayTime());
            }
            if (Director().clock == engine::TimelineClock::Manual) {
                Director().Evaluate();
            }
        }
        co_await engine::NextFrame();
    }

    Director().wrap = engine::TimelineWrap::None;
    // Taken out before Stop, which clears the member and would lose it. It is called last, when
    // the cameras are already destroyed.
    const std::function<void()> callback = std::exchange(OnTimelineCompleted, nullptr);
    if (m_StopAtEnd) {
        Stop();
    }
    DestroyVirtualCameras();
    if (callback) {
        callback();
    }
}

void TimelineCutsceneManager::Stop() {
    OnTimelineCompleted = nullptr;
    // Evaluating at the full duration applies the last frame before CleanUp stops the director,
    // even when the cutscene is cut short.
    if (Director().HasRun()) {
        Director().SetTime(Director().Duration());
        Director().Evaluate();
    }
    CleanUp();
    const engine::Ref<Vozazezi>& ball = _match->Vozazezi();
    if (ball && !ball->Mesh()->IsActive()) {
        ball->Mesh()->SetActive(true);
    }
}

// Leaves out the jump to the last frame that Stop makes. Each list is swapped for an empty one or
// cleared, so a second call finds nothing left to undo there.
void TimelineCutsceneManager::CleanUp() {
    m_WaitForTimeline.Stop();
    m_WaitForTimeline = {};
    Director().Stop();
    m_Brain->SetEnabled(true);
    _hasCutscene = m_IsPlaying = m_PauseByNoStopAtEnd = false;
    OnTimelineCompleted = nullptr;

    DestroyVirtualCameras();
    engine::Destroy(std::exchange(m_VozazeziSpawn, nullptr).Get());
    for (const engine::Ref<engine::Animator>& animator : std::exchange(m_RootMotionAnimators, {})) {
        if (animator) {
            animator->SetApplyRootMotion(false);
        }
    }
    m_AnimationOffsetClips.clear();
    engine::Global<engine::RenderQuality>().lodBias = kPlayLodBias;
}

void TimelineCutsceneManager::DestroyVirtualCameras() {
    for (const engine::Ref<engine::Node>& camera : std::exchange(m_VirtualCameraObjects, {})) {
        engine::Destroy(camera.Get());
    }
}

void TimelineCutsceneManager::DoDestroy() {
    if (_hasCutscene) {
        engine::Global<engine::RenderQuality>().lodBias = kPlayLodBias;
    }
}

void TimelineCutsceneManager::SkipCutscene() {
    // The peer's skip may cross this device's, or come after the end.
    if (!m_WaitForTimeline.IsRunning()) {
        return;
    }
    // From here on this mirrors the end of WaitForTimeline. When it freezes instead of stopping,
    // _hasCutscene stays true, so Stop is still needed.
    m_WaitForTimeline.Stop();
    const std::function<void()> callback = std::exchange(OnTimelineCompleted, nullptr);
    if (m_StopAtEnd) {
        Stop();
    } else {
        m_PauseByNoStopAtEnd = true;
        SetRunning(false);
    }
    DestroyVirtualCameras();
    if (callback) {
        callback();
    }
}

void TimelineCutsceneManager::ForceOnTimelineComplete() {
    // Emptying the member before the call is what keeps the callback to one run: an end or a skip
    // that follows finds nothing to call.
    if (const std::function<void()> callback = std::exchange(OnTimelineCompleted, nullptr)) {
        callback();
    }
}

bool TimelineCutsceneManager::IsSkipRequested() {
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    for (int controller = 0; controller < kLocalControllerCount; ++controller) {
        if (input.GetButtonDown(InputUtils::GetInputName(InputUtils::eInput::UI_Select, controller))) {
            return true;
        }
    }
    return input.singleTouch();
}

void TimelineCutsceneManager::OnUpdate() {
    if (!_hasCutscene || !_match) {
        return;
    }
    if (_match->IsGameOver()) {
        CleanUp();
        return;
    }
    const bool paused = SimulationManager::Instance()->IsPausedFromUser();
    // Pausing matters only while the wait runs. Without this test a cutscene frozen by a skip
    // would be set running again on the next frame.
    const bool waiting = m_WaitForTimeline.IsRunning();
    if (m_IsPlaying && !paused && IsSkipRequested()) {
        SkipCutscene();
        m_IsPlaying = m_WaitForTimeline.IsRunning();
        MultiplayerManager::SendRPC("RPC_SkipCutscene");
    } else if (waiting && m_IsPlaying == paused) {
        // Reached only when the two disagree: playing while paused gives SetRunning(false), and
        // halted while not paused gives SetRunning(true).
        SetRunning(!paused);
    }
}

// The brain is switched along with the director, so both halt together. Updating m_IsPlaying keeps
// OnUpdate from repeating the call each frame.
void TimelineCutsceneManager::SetRunning(bool running) {
    if (Director().HasRun()) {
        Director().SetSpeed(running ? 1.0f : 0.0f);
    } else {
        framework::Log::Warning("The timeline's graph is not valid; the director is {0} instead.",
                                running ? "resumed" : "paused");
        running ? Director().Resume() : Director().Pause();
    }
    m_Brain->SetEnabled(running);
    m_IsPlaying = running;
}

}  // namespace game
