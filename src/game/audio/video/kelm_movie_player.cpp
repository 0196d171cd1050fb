/*
 * Copies a requested movie into the cache folder, hands the path to a platform player that draws
 * nothing, and reports the end through an event. PlayMovie starts a movie, and OnUpdate drives the
 * platform player, which calls OnKelmMoviePlayBackDidFinished by name on the receiver node in a
 * later frame. That handler resets the flags and raises OnMovieDidFinished, which ZarvoVideoPlayer
 * passes on as OnPlayCompleted. The component, the platform player and the pointer to it share one
 * global slot.
 */
#include "game/audio/video/kelm_movie_player.h"

#include <algorithm>
#include <any>
#include <chrono>
#include <optional>
#include <span>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// Names both the node that Instance creates and the receiver given to the platform player. The two
// must agree, since Finish looks the node up by this name.
constexpr const char* kReceiverName = "KelmMoviePlayer";
constexpr const char* kPackageScheme = "jar:";

/// The full-screen movie player of this platform, which the game reaches as it would a handheld's. The desktop shows
/// no movie: one that starts ends at the start of the next frame, or when it is stopped, and the player then tells the
/// object that it was given, by name, as the handheld's does.
class MoviePlayerForEngine {
public:
    // Only the receiver's name is kept; the flags and the volume have no effect here.
    void Init(std::string receiver, bool, bool, bool, bool, float) { _receiver = std::move(receiver); }
    void PlayMovie(const std::string& path) {
        _playing = path;
        // Update compares against this frame, so a movie started in frame 10 ends in frame 11 at
        // the earliest, even if Update still runs in frame 10.
        _startFrame = engine::Time::Frame();
    }
    void StopMovie() { Finish(); }
    void PauseMovie(bool paused) { _paused = paused; }

    /// Once a frame.
    void Update() {
        // A pause holds back this end only; StopMovie finishes the movie whether paused or not.
        if (!_paused && engine::Time::Frame() > _startFrame) {
            Finish();
        }
    }

private:
    void Finish() {
        if (!_playing) {
            return;
        }
        // The path is taken out before the receiver is called, so a movie that the receiver starts
        // from its handler is not lost, and a second Finish for the same movie returns early.
        const std::any message = *std::exchange(_playing, std::nullopt);
        if (engine::Node* receiver = engine::FindNode(_receiver)) {
            engine::CallByName(*receiver, "OnKelmMoviePlayBackDidFinished", std::span(&message, 1));
        }
    }

    std::string _receiver;
    std::optional<std::string> _playing;
    int _startFrame = 0;
    bool _paused = false;
};

struct MoviePlayerSlot {
    engine::Ref<KelmMoviePlayer> instance;
    /// The platform's one movie player.
    MoviePlayerForEngine platformPlayer;
    /// None before the first initialisation.
    MoviePlayerForEngine* bridge = nullptr;
};

MoviePlayerSlot& Slot() {
    return engine::Global<MoviePlayerSlot>();
}

}  // namespace

ENGINE_TYPE(KelmMoviePlayer, engine::Component) {
    // The text must match the one in Finish, because the handler is reached by name.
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
    engine::Ref<KelmMoviePlayer>& instance = Slot().instance;
    if (!instance) {
        engine::LogInfo("Creating KelmMoviePlayer....");
        instance = engine::CreateNode(kReceiverName)->AddComponent<KelmMoviePlayer>();
    }
    return *instance;
}

bool KelmMoviePlayer::IsValid() {
    return Slot().instance;
}

std::string KelmMoviePlayer::CacheFolder() {
    return (engine::UserFolder() / "cache").string() + "/";
}

void KelmMoviePlayer::Init(float desiredVolume) {
    _initialised = true;
    // The pointer stays set from here on, whereas _initialised drops at the end of each movie, so
    // the next PlayMovie runs Init again.
    Slot().bridge = &Slot().platformPlayer;
    Slot().bridge->Init(kReceiverName, true, true, false, false, desiredVolume);
}

void KelmMoviePlayer::PlayMovie(const std::string& path, float desiredVolume) {
    if (!_initialised) {
        Init(desiredVolume);
    }
    // A dropped request raises no event of its own; listeners hear only the end of the movie
    // already running.
    if (_videoIsPlaying) {
        engine::LogInfo("An video request for [ {}] has been done while there was already one running", path);
        return;
    }
    std::string pathToPlay;
    try {
        if (path.starts_with(kPackageScheme)) {
            const std::string name = engine::Replace(path, kPackageScheme, "");
            // The function returns the folder alone, so the name is added again: once the copy is
            // there, "jar:a/b.mp4" plays "a/b.mp4" inside the cache folder.
            pathToPlay = UnZipJarFile(name) + name;
        } else {
            const auto start = std::chrono::steady_clock::now();
            pathToPlay = MoveToTempDir(path);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            engine::LogInfo("KelmMoviePlayer.PlayMovie - Time to copy = {} s.", took.count());
        }
    } catch (const std::exception& error) {
        // A copy that fails ends the movie at once, so that whoever waits for its end is not left waiting.
        engine::LogWarning("KelmMoviePlayer.PlayMovie - {}", error.what());
        pathToPlay.clear();
    }
    if (pathToPlay.empty()) {
        // Called directly, so OnMovieDidFinished is raised before PlayMovie returns. Whoever waits
        // for the end must have subscribed before asking for the movie.
        OnKelmMoviePlayBackDidFinished("");
        return;
    }
    Slot().bridge->PlayMovie(pathToPlay);
    _videoIsPlaying = true;
}

std::string KelmMoviePlayer::UnZipJarFile(const std::string& name) {
    std::string result = CacheFolder();
    // The name comes from the data: it may lead neither out of the game's folder nor out of the cache, not even to a
    // file that is there already.
    const bool isSafe = engine::IsSafeRelativePath(name);
    // A rejected name enters this branch too, reads no bytes and leaves with an empty folder. An
    // accepted name that is already in the cache skips both the read and the write.
    if (!isSafe || !engine::FileExists(result + name)) {
        const engine::Path packaged = engine::DataFolder() / "resources" / name;
        std::optional<engine::Bytes> bytes = isSafe ? engine::TryReadFile(packaged) : std::nullopt;
        if (!bytes) {
            engine::LogWarning("Error unpacking '{}'", packaged.string());
            result.clear();
        } else {
            engine::WriteFile(result + name, *bytes);
        }
    }
    engine::LogInfo("Unpacked :: file {}{} exist now ? {}", result, name, engine::FileExists(result + name));
    return result;
}

std::string KelmMoviePlayer::MoveToTempDir(const std::string& path) {
    engine::LogInfo("KelmMoviePlayer.MoveToTempDir - path='{}'", path);
    const std::string folder = CacheFolder();
    const size_t slash = path.rfind('/');
    // Keeps what follows the last slash: "clips/a.mp4" gives "a.mp4". A path without a slash is
    // used whole, and one that ends in a slash gives an empty name, which counts as not found
    // below.
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    engine::LogInfo("KelmMoviePlayer.MoveToTempDir - file='{}'", file);
    if (file.empty() || !engine::FileExists(path)) {
        engine::LogInfo("KelmMoviePlayer.MoveToTempDir - File not found: '{}'", path);
        return {};
    }
    if (!engine::FileExists(folder + file)) {
        engine::WriteFile(folder + file, engine::ReadFile(path));
    }
    engine::LogInfo("KelmMoviePlayer.MoveToTempDir - return '{}{}'", folder, file);
    return folder + file;
}

void KelmMoviePlayer::OnUpdate() {
    MoviePlayerForEngine* bridge = Slot().bridge;
    if (bridge == nullptr) {
        return;
    }
    if (_initialised && engine::Global<engine::Devices>().WasReleased(engine::Key::Escape)) {
        // Finishes the movie at once. Update then finds nothing playing, or a movie that a
        // listener has just started, which it leaves alone until the next frame.
        bridge->StopMovie();
    }
    bridge->Update();
}

void KelmMoviePlayer::OnApplicationPause(bool paused) {
    if (MoviePlayerForEngine* bridge = Slot().bridge) {
        bridge->PauseMovie(paused);
    }
}

void KelmMoviePlayer::OnKelmMoviePlayBackDidFinished(std::string) {
    engine::LogInfo("Playback finished!");
    // Both flags are cleared ahead of the event, so a listener can start the next movie from
    // inside it.
    _videoIsPlaying = false;
    _initialised = false;
    OnMovieDidFinished.Raise();
}

void ZarvoVideoPlayer::Play(const std::string& path) {
    // Subscribes first, because a copy that fails raises the end inside PlayMovie.
    _movieEnd.Add(KelmMoviePlayer::Instance().OnMovieDidFinished, this, &ZarvoVideoPlayer::OnMovieFinished);
    KelmMoviePlayer::Instance().PlayMovie("jar:" + path, 1.0f);
}

void ZarvoVideoPlayer::OnMovieFinished() {
    // Ends the subscription before passing the news on, so that a Play from an OnPlayCompleted
    // listener keeps the new subscription it makes.
    _movieEnd.End(KelmMoviePlayer::Instance().OnMovieDidFinished);
    OnPlayCompleted.Raise();
}

// Takes the first collection marked Linux and ignores later ones; without one the list is empty.
std::vector<std::string> BootVideos::Get() const {
    const auto found = std::ranges::find(_platformVideos, BuildPlatform::Linux, &PlatformVideoCollection::_platform);
    return found == _platformVideos.end() ? std::vector<std::string>() : found->_bootVideos;
}

void ConsoleAVideoPlayerHelper::OnCreate() {
    // Without a camera on the node nothing is subscribed, and onPreRender is not raised from here.
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->OnPreRender.Add(this, [this] { onPreRender.Raise(); });
    }
}

}  // namespace game
