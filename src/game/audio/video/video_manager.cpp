/*
 * Shows a clip on its quad while a timer runs up to the clip's length. Play prepares the quad's
 * ClipScreen with the renderer off, and PrepareComplete turns on picture and sound together once
 * the screen raises OnPrepared. From then on ClipScreen advances the material's time, while
 * OnUpdate keeps its own count and raises OnVideoComplete. StopVideo resets the playing state,
 * hides the quads and raises nothing.
 */
#include "game/audio/video/video_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "engine/render/materials/material.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/renderer.h"
#include "engine/render/screen.h"
#include "game/audio/video/kelm_movie_player.h"
#include "game/camera/camera_manager.h"

namespace game {

ENGINE_TYPE(ClipScreen, engine::Component) {}

ENGINE_TYPE(VideoClip) {
    ENGINE_FIELD(clipName);
    ENGINE_FIELD(streamingClipName);
    ENGINE_FIELD(XB1videoPlayerQuad);
    ENGINE_FIELD(videoPlayerQuad);
    ENGINE_FIELD(UIOverlay);
    ENGINE_FIELD(audioClip);
    ENGINE_FIELD(endTime);
    ENGINE_FIELD(useCameraFadeIn);
}

ENGINE_TYPE(VideoManager, engine::Component) {
    ENGINE_FIELD(cameraVideo);
    ENGINE_FIELD(projectedTexture);
    ENGINE_FIELD(XB1Quad);
    ENGINE_FIELD(PS4Quad);
    ENGINE_FIELD(SwitchQuad);
    ENGINE_FIELD(PCVideoQuads);
    ENGINE_FIELD(RstickDebuggingEnabled);
    ENGINE_FIELD(debugLabel);
    ENGINE_FIELD(fader);
    ENGINE_FIELD(videoClips);
}

void ClipScreen::Prepare(const std::string& path) {
    GetComponent<engine::Renderer>()->SetOwnMaterial(engine::LoadAsset<engine::Material>(path));
    // Reads the material back from the renderer instead of keeping the loaded one, so that
    // OnUpdate sets the time on the one being drawn.
    _clip = GetComponent<engine::Renderer>()->OwnMaterial();
    _isPreparing = true;
    _time = 0.0f;
}

void ClipScreen::OnUpdate() {
    // The flag is cleared before the event goes out, so each Prepare is answered once, by the
    // first update after it.
    if (std::exchange(_isPreparing, false)) {
        OnPrepared.Raise(*this);
    }
    if (_clip) {
        _time += engine::Time::Delta();
        _clip->SetFloat("_ClipTime", _time);
    }
}

void VideoManager::Init() {
    cameraVideo->SetActive(false);
    HideConsoleQuads();
    HideQuads();
    for (const VideoClip& clip : videoClips) {
        if (clip.UIOverlay) {
            clip.UIOverlay->SetActive(false);
        }
    }
    if (debugLabel && !RstickDebuggingEnabled) {
        debugLabel->SetActive(false);
    }
    PCVideoQuads->SetActive(true);
}

void VideoManager::HideQuads() {
    for (const VideoClip& clip : videoClips) {
        // Each clip needs this quad; its overlay and its console quad may be missing and are
        // tested before use.
        clip.videoPlayerQuad->SetActive(false);
    }
}

void VideoManager::HideConsoleQuads() {
    for (const engine::Ref<engine::Node>& quad : {XB1Quad, PS4Quad, SwitchQuad}) {
        if (quad) {
            quad->SetActive(false);
        }
    }
}

void VideoManager::playVideo(clipName name) {
    // The enumerator's number is the index, so the list must keep the enum's order; at() throws
    // std::out_of_range when the list is too short.
    Instance()->Play(Instance()->videoClips.at(engine::ToInt(name)));
}

// Starts the clip within this call; what it adds to playVideo is that PlayStarted reads false
// afterwards.
void VideoManager::delayPlay(clipName name) {
    Instance()->SetPlayStarted(false);
    playVideo(name);
}

void VideoManager::Play(const VideoClip& clip) {
    if (!clip.audioClip.empty()) {
        _soundId = clip.audioClip;
    }
    engine::Node& quad = *clip.videoPlayerQuad;
    if (!IsTablet()) {
        const engine::Vec3 scale = quad.LocalScale();
        // The width comes from z and not from the old x, so playing a clip again does not widen it
        // further: with z 2 and an aspect of 1.5, x is 3 each time.
        quad.SetLocalScale({scale.z * engine::Global<engine::Screen>().Aspect(), scale.y, scale.z});
    }
    m_IsPlaying = true;
    quad.SetActive(true);
    // The node is active but its renderer stays off until PrepareComplete, so the clip is not
    // drawn before it is prepared.
    quad.GetComponent<engine::Renderer>()->SetEnabled(false);
    ClipScreen& screen = *quad.GetComponent<ClipScreen>();
    screen.Prepare("video/" + clip.streamingClipName);
    // Subscribing after Prepare misses nothing, since Prepare only sets a flag and the event comes
    // from the screen's later update.
    _prepared.Add(screen.OnPrepared, this, &VideoManager::PrepareComplete);
    time = 0.0f;
    videoLength = clip.endTime;
}

void VideoManager::SetAudioVolume(float volume) {
    _volume = volume;
    if (_sound) {
        _sound->SetVolume(volume);
    }
}

void VideoManager::PrepareComplete(ClipScreen& screen) {
    _prepared.End(screen.OnPrepared);
    screen.GetComponent<engine::Renderer>()->SetEnabled(true);
    // Each clip starts its sound afresh, cutting off whatever the last one left playing.
    if (_sound) {
        _sound->Stop(0.0f);
    }
    // Uses the stored level, so a SetAudioVolume made before the clip was ready still counts.
    _sound = engine::Global<engine::Audio>().Play(_soundId, _volume);
}

void VideoManager::OnUpdate() {
    if (videoLength <= 0.0f) {
        return;
    }
    // The end is seen on the update after the length is reached: with a length of 1.0 and steps of
    // 0.4, time goes 0.4, 0.8, 1.2, and the fourth update raises the event.
    if (time < videoLength) {
        time += engine::Time::Delta();
        return;
    }
    time = 0.0f;
    HideQuads();
    OnVideoComplete.Raise();
}

void VideoManager::OnApplicationPause(bool paused) {
    // Coming back from a pause counts the clip as complete at once, however much of it has run.
    // Hiding and silencing it is left to StopVideo.
    if (!paused && m_IsPlaying) {
        OnVideoComplete.Raise();
    }
}

void VideoManager::StopVideo() {
    VideoManager* manager = Instance();
    if (manager == nullptr) {
        return;
    }
    manager->m_IsPlaying = false;
    manager->_playStarted = false;
    // A length of zero makes OnUpdate return early, which ends the count.
    manager->videoLength = 0.0f;
    manager->_soundId.clear();
    if (engine::Voice* sound = std::exchange(manager->_sound, nullptr)) {
        sound->Stop();
    }
    manager->cameraVideo->SetActive(false);
    manager->HideConsoleQuads();
    manager->HideQuads();
    for (const VideoClip& clip : manager->videoClips) {
        if (clip.XB1videoPlayerQuad) {
            clip.XB1videoPlayerQuad->SetActive(false);
        }
    }
}

bool VideoManager::IsTablet() {
    constexpr float kLargestPhoneInches = 6.5f;
    const engine::Screen& screen = engine::Global<engine::Screen>();
    // Compares the screen's diagonal with the phone limit in pixels: at 300 dpi the limit is 1950,
    // so a screen of 1200 by 1600, with a diagonal of 2000, is a tablet.
    return engine::Length(screen.Size()) > kLargestPhoneInches * screen.dpi;
}

void VideoManager::SetDepth(float depth) {
    cameraVideo->GetComponent<engine::Camera>()->depth = depth;
}

void VideoManager::SetZPosition(float zPos, clipName name) {
    engine::Node& quad = *videoClips.at(engine::ToInt(name)).videoPlayerQuad;
    quad.SetLocalPosition({quad.LocalPosition().x, quad.LocalPosition().y, zPos});
}

void VideoManager::SetRenderTexture(bool on) {
    cameraVideo->GetComponent<engine::Camera>()->targetTexture = on ? projectedTexture : nullptr;
}

engine::Routine VideoManager::delayPlayForFade(clipName name) {
    co_await CameraManager::Instance()->WaitForScreenShot();
    // Set only after the wait, so the fader carries the finished screenshot before the clip
    // starts.
    fader->OwnMaterial()->SetMainTexture(CameraManager::Instance()->GetTexture());
    playVideo(name);
}

engine::Routine VideoManager::Fading() {
    fader->GetNode().SetActive(true);
    // Alpha falls by the time elapsed, so the fade's length does not depend on the frame rate. The
    // loop ends without drawing zero; hiding the node removes the last trace.
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= engine::Time::Delta()) {
        fader->OwnMaterial()->SetMainColor(engine::kWhite.WithAlpha(alpha));
        co_await engine::NextFrame();
    }
    fader->GetNode().SetActive(false);
    if (CameraManager::IsValid()) {
        // Comes after the fader is hidden, because delayPlayForFade gave the fader this manager's
        // texture.
        CameraManager::Instance()->DestroyTex();
    }
}

engine::Routine VideoManager::PlayMobileMovie(std::string videoPath) {
    KelmMoviePlayer::Instance().PlayMovie(videoPath, 1.0f);
    // Completion follows the end of the frame, not the movie player's own end event.
    co_await engine::EndOfFrame();
    OnVideoComplete.Raise();
}

}  // namespace game
