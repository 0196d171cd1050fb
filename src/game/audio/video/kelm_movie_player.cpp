#include "game/audio/video/kelm_movie_player.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

struct MoviePlayerSlot {
    engine::Ref<KelmMoviePlayer> instance;
};

}  // namespace

ENGINE_TYPE(KelmMoviePlayer, engine::Component) {
    type.Method("OnKelmMoviePlayBackDidFinished", &KelmMoviePlayer::OnKelmMoviePlayBackDidFinished);
}

ENGINE_TYPE(PlatformVideoCollection) {
    ENGINE_FIELD(_platform);
    ENGINE_FIELD(_bootVideos);
}

ENGINE_TYPE(BootVideos, engine::Asset) {
    ENGINE_FIELD(_zarvoClassic);
    ENGINE_FIELD(_platformVideos);
}

ENGINE_TYPE(ConsoleAVideoPlayerHelper, engine::Component) {}

ENGINE_TYPE(ConsoleBVideoPlayer, engine::Component) {}

KelmMoviePlayer& KelmMoviePlayer::Instance() {
    engine::Ref<KelmMoviePlayer>& instance = engine::Global<MoviePlayerSlot>().instance;
    if (!instance) {
        engine::LogInfo("Creating KelmMoviePlayer....");
        instance = engine::CreateNode("KelmMoviePlayer")->AddComponent<KelmMoviePlayer>();
    }
    return *instance;
}

bool KelmMoviePlayer::IsValid() {
    return engine::Global<MoviePlayerSlot>().instance;
}

void KelmMoviePlayer::PlayMovie(const std::string& path, float) {
    if (_videoIsPlaying) {
        engine::LogInfo("An video request for [ {}] has been done while there was already one running", path);
        return;
    }
    if (!path.starts_with("jar:") && !engine::FileExists(path)) {
        engine::LogInfo("KelmMoviePlayer.MoveToTempDir - File not found: '{}'", path);
        OnKelmMoviePlayBackDidFinished();
        return;
    }
    _videoIsPlaying = true;
}

void KelmMoviePlayer::OnUpdate() {
    if (_videoIsPlaying) {
        OnKelmMoviePlayBackDidFinished();
    }
}

void KelmMoviePlayer::OnKelmMoviePlayBackDidFinished() {
    engine::LogInfo("Playback finished!");
    _videoIsPlaying = false;
    OnMovieDidFinished.Raise();
}

void ZarvoVideoPlayer::Play(const std::string& path) {
    _movieEnd.Add(KelmMoviePlayer::Instance().OnMovieDidFinished, this, &ZarvoVideoPlayer::OnMovieFinished);
    KelmMoviePlayer::Instance().PlayMovie("jar:" + path, 1.0f);
}

void ZarvoVideoPlayer::OnMovieFinished() {
    _movieEnd.End(KelmMoviePlayer::Instance().OnMovieDidFinished);
    OnPlayCompleted.Raise();
}

std::vector<std::string> BootVideos::Get() const {
    const auto found = std::ranges::find(_platformVideos, BuildPlatform::Linux, &PlatformVideoCollection::_platform);
    return found == _platformVideos.end() ? std::vector<std::string>() : found->_bootVideos;
}

void ConsoleAVideoPlayerHelper::OnCreate() {
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->OnPreRender.Add(this, [this] { onPreRender.Raise(); });
    }
}

}  // namespace game
