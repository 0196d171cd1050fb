#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"

namespace engine {
class Material;
class RenderTexture;
class Renderer;
class Voice;
}  // namespace engine

namespace game {

/// Plays a clip on the renderer beside it. A clip is a material whose shader draws the moment "_ClipTime".
class ClipScreen : public engine::Component {
public:
    engine::Event<ClipScreen&> OnPrepared;

    /// Starts to play on the next frame.
    void Prepare(const std::string& path);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ClipScreen);

    std::shared_ptr<engine::Material> _clip;
    bool _isPreparing = false;
    float _time = 0.0f;
};

ENGINE_ENUM(VideoClipName, Homerun, Grandslam, Intro);

struct VideoClip {
    ENGINE_DESCRIBED(VideoClip);

    /// Which of the clips this is.
    VideoClipName clipName = VideoClipName::Homerun;
    /// A file of the resources' video folder.
    std::string streamingClipName;
    /// A console's screen for the clip, which is only ever hidden.
    engine::Ref<engine::Node> XB1videoPlayerQuad;
    engine::Ref<engine::Node> videoPlayerQuad;
    engine::Ref<engine::Node> UIOverlay;
    /// The id of its sound, if it has one.
    std::string audioClip;
    /// The clip's length: when it ends.
    float endTime = 0.0f;
    /// Kept with the clip for the scenes that set it; the manager does not read it.
    bool useCameraFadeIn = false;
};

/// Plays the intro, home-run and grand-slam clips over the whole screen, and says when their time is up.
class VideoManager : public framework::ManagerSingleton<VideoManager> {
public:
    using clipName = VideoClipName;
    using videoClip = VideoClip;

    engine::Event<> OnVideoComplete;

    static void playVideo(clipName name);
    static void delayPlay(clipName name);
    static void StopVideo();
    static bool IsTablet();

    void SetDepth(float depth);
    void SetZPosition(float zPos, clipName name);
    void SetRenderTexture(bool on);
    /// The level of the clips' sound, the one that plays now included.
    void SetAudioVolume(float volume);
    bool PlayStarted() const { return _playStarted; }
    void SetPlayStarted(bool started) { _playStarted = started; }
    engine::Routine delayPlayForFade(clipName name);
    engine::Routine Fading();
    engine::Routine PlayMobileMovie(std::string videoPath);

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(VideoManager);

    void Play(const VideoClip& clip);
    void PrepareComplete(ClipScreen& screen);
    void HideQuads();
    void HideConsoleQuads();

    engine::Ref<engine::Node> cameraVideo;
    std::shared_ptr<engine::RenderTexture> projectedTexture;
    /// The consoles' screens, which are only ever hidden.
    engine::Ref<engine::Node> XB1Quad;
    engine::Ref<engine::Node> PS4Quad;
    engine::Ref<engine::Node> SwitchQuad;
    engine::Ref<engine::Node> PCVideoQuads;
    /// Leaves the clips' debug label on show.
    bool RstickDebuggingEnabled = false;
    engine::Ref<engine::Node> debugLabel;
    engine::Ref<engine::Renderer> fader;
    /// In the order of `clipName`.
    std::vector<VideoClip> videoClips;
    bool m_IsPlaying = false;
    bool _playStarted = false;
    /// 0 while no end is awaited.
    float videoLength = 0.0f;
    float time = 0.0f;
    float _volume = 1.0f;
    std::string _soundId;
    engine::Ref<engine::Voice> _sound;
    /// Each clip's screen, until it is ready to show its picture.
    engine::Subscriptions _prepared;
};

}  // namespace game
