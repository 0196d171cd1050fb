#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/boot/records/build_platform.h"

namespace game {

/// Hands a movie file to the system's full-screen movie player, which reports back by name when the movie has ended.
/// A movie among the game's data is copied into the cache folder first, once, and played from there.
class KelmMoviePlayer : public engine::Component {
public:
    engine::Event<> OnMovieDidFinished;

    /// Made on first use.
    static KelmMoviePlayer& Instance();
    static bool IsValid();
    /// Where movies are copied to be played, ending in "/". They stay there, so a movie is copied only once.
    static std::string CacheFolder();

    /// A path that begins with "jar:" names a file among the game's data. Dropped while another movie plays.
    void PlayMovie(const std::string& path, float desiredVolume);
    /// The movie player's report that playback has ended, however it ended.
    void OnKelmMoviePlayBackDidFinished(std::string message);

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    ENGINE_DESCRIBED(KelmMoviePlayer);

    void Init(float desiredVolume);
    /// The folder that the copy of the data's file `name` went to; empty when the file could not be read.
    static std::string UnZipJarFile(const std::string& name);
    /// The copy's path; empty when there is no file at `path`.
    static std::string MoveToTempDir(const std::string& path);

    bool _videoIsPlaying = false;
    bool _initialised = false;
};

class IVideoPlayer : public engine::Trackable {
public:
    engine::Event<> OnPlayCompleted;

    virtual void Stop() = 0;
    virtual void Play(const std::string& path) = 0;
    virtual void Execute(float deltaTime) = 0;
};

class ZarvoVideoPlayer : public IVideoPlayer {
public:
    void Stop() override {}
    void Play(const std::string& path) override;
    void Execute(float) override {}

private:
    void OnMovieFinished();

    /// The end of the movie being played, until it ends.
    engine::Subscriptions _movieEnd;
};

struct VideoPlayerFactory {
    static std::unique_ptr<IVideoPlayer> CreateVideoPlayer() { return std::make_unique<ZarvoVideoPlayer>(); }
};

struct PlatformVideoCollection {
    ENGINE_DESCRIBED(PlatformVideoCollection);

    /// The platform whose boot videos these are.
    BuildPlatform _platform = BuildPlatform::Linux;
    std::vector<std::string> _bootVideos;
};

/// The movies that each platform shows at boot.
class BootVideos : public engine::Asset {
public:
    /// The id of a sound.
    const std::string& ZarvoClassicMusic() const { return _zarvoClassic; }
    std::vector<std::string> Get() const;

private:
    ENGINE_DESCRIBED(BootVideos);

    std::string _zarvoClassic;
    std::vector<PlatformVideoCollection> _platformVideos;
};

/// Tells one console's player when the camera on its node is about to draw.
class ConsoleAVideoPlayerHelper : public engine::Component {
public:
    engine::Event<> onPreRender;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(ConsoleAVideoPlayerHelper);
};

/// Marks where another console's player goes.
class ConsoleBVideoPlayer : public engine::Component {
    ENGINE_DESCRIBED(ConsoleBVideoPlayer);
};

}  // namespace game
