/*
 * Runs three steps of the start: loading a required bundle, initializing the bootstrap scene and
 * playing the intro. Each task is polled through DoExecute and answers with its status, which the
 * scene and intro tasks change from an event handler. Those two wait, with the status unchanged,
 * until the object they depend on exists, then subscribe once and start the work.
 */
#include "game/boot/opening/opening_tasks.h"

#include "game/audio/video/video_manager.h"
#include "game/boot/boot_manager.h"
#include "game/boot/initialization_task.h"
#include "game/boot/levels/scene_initialization.h"
#include "game/boot/records/global_data.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/stadium/quality_manager.h"

namespace game {

namespace {

constexpr float kIntroVolume = 0.18f;
constexpr float kIntroDepthWhilePlaying = -1000.0f;
constexpr float kIntroDepthAtRest = -1.0f;

bool IsIntroSkipped() {
    const InputManagerAbstractionLayer& input = *InputManagerAbstractionLayer::Instance();
    for (const int controller : {0, 1}) {
        for (const auto button : {InputUtils::eInput::UI_Select, InputUtils::eInput::UI_Back}) {
            if (input.GetButtonUp(InputUtils::GetInputName(button, controller))) {
                return true;
            }
        }
    }
    return input.singleTouch();
}

}  // namespace

framework::Task::Status BootBundleTask::DoExecute(float /*deltaTime*/) {
    if (status == Status::Failed) {
        BootManager::Abort("the bundle " + bundleContainer.BundleRelativePath() + " could not be loaded");
    }
    return status;
}

framework::Task::Status BootstrapInitializationTask::DoExecute(float /*deltaTime*/) {
    if (_isTriggered) {
        return status;
    }
    // No scene yet means another look at the next poll; _isTriggered keeps a found scene from
    // being initialized twice.
    if (SceneInitialization* scene = SceneInitialization::FindWithTag(SceneTags::kBootstrapInitialization)) {
        _isTriggered = true;
        // The subscription comes before InitializeLevel, so a level that finishes within that call
        // is still heard.
        _initialized.Add(scene->Initialized, this, &BootstrapInitializationTask::OnInitialized);
        scene->InitializeLevel();
    }
    return status;
}

void BootstrapInitializationTask::OnInitialized(IAsyncInitialization* caller) {
    _initialized.End(caller->Initialized);
    status = Status::Succeeded;
}

void IntroVideoTask::Begin() {
    _hasBegun = true;
    VideoManager& videos = *VideoManager::Instance();
    // Subscribed even when the intro will be skipped, since Complete ends the subscription on both
    // ways out.
    _videoComplete.Add(videos.OnVideoComplete, this, &IntroVideoTask::Complete);
    videos.SetAudioVolume(kIntroVolume);
    skipVideo = GlobalData::Instance()->CheckConfigShouldSkipIntro() || QualityManager::IsMobileLowQuality();
    if (!skipVideo) {
        videos.SetZPosition(kIntroDepthWhilePlaying, VideoClipName::Intro);
        VideoManager::playVideo(VideoClipName::Intro);
    }
}

framework::Task::Status IntroVideoTask::DoExecute(float /*deltaTime*/) {
    if (!_hasBegun) {
        if (!VideoManager::IsValid()) {
            return status;
        }
        Begin();
    }
    // The status check keeps Complete from running again once the video's own end has succeeded
    // the task.
    if (status == Status::Running && (skipVideo || IsIntroSkipped())) {
        Complete();
    }
    return status;
}

void IntroVideoTask::Complete() {
    VideoManager& videos = *VideoManager::Instance();
    // Unsubscribed before StopVideo, so an end-of-video event raised by the stop cannot call
    // Complete again.
    _videoComplete.End(videos.OnVideoComplete);
    videos.SetZPosition(kIntroDepthAtRest, VideoClipName::Intro);
    VideoManager::StopVideo();
    status = Status::Succeeded;
}

}  // namespace game
