#include "game/audio/video/kelm_movie_player.h"

#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "support/engine_test.h"

namespace game {
namespace {

using MoviePlayer = ContentTest;

// A request made while a movie plays is dropped, but the player that made it still hears the running movie's end.
TEST_F(MoviePlayer, AMovieOfTheGameIsCopiedOutOnceAndEachRequestHearsAnEnd) {
    WriteResource("movies/logo.mp4", "first cut");
    ZarvoVideoPlayer player;
    int ends = 0;
    player.OnPlayCompleted.Add(&player, [&] { ++ends; });

    player.Play("movies/logo.mp4");
    player.Play("movies/logo.mp4");
    EXPECT_EQ(ends, 0);
    RunFrame();
    EXPECT_EQ(ends, 2);
    const std::string copy = KelmMoviePlayer::CacheFolder() + "movies/logo.mp4";
    EXPECT_EQ(engine::ReadTextFile(copy), "first cut");

    WriteResource("movies/logo.mp4", "second cut");
    player.Play("jar:movies/jar:logo.mp4");
    RunFrame();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(engine::ReadTextFile(copy), "first cut");
}

TEST_F(MoviePlayer, AMovieThatCannotBeFoundStillEnds) {
    KelmMoviePlayer& movies = KelmMoviePlayer::Instance();
    int ends = 0;
    movies.OnMovieDidFinished.Add(&movies, [&] { ++ends; });

    movies.PlayMovie((UserFolder() / "nowhere.mp4").string(), 1.0f);
    EXPECT_EQ(ends, 1);

    // The data's copy could not be made: the bare name is played, and it ends as any movie does.
    movies.PlayMovie("jar:movies/missing.mp4", 1.0f);
    RunFrame();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(engine::FileExists(KelmMoviePlayer::CacheFolder() + "movies/missing.mp4"));

    // A name that climbs out of the data is neither read nor written beside the cache, and a file that lies where it
    // leads is not taken for its copy either: only the bare name is played.
    engine::WriteTextFile(DataFolder() / "outside.mp4", "not a movie of the game");
    movies.PlayMovie("jar:../outside.mp4", 1.0f);
    RunFrame();
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(engine::FileExists(UserFolder() / "outside.mp4"));

    engine::WriteTextFile(UserFolder() / "beside.mp4", "a file of the player's");
    engine::WriteTextFile(KelmMoviePlayer::CacheFolder() + "earlier.mp4", "a movie copied before");
    std::vector<std::string> unpacked;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (entry.text.starts_with("Unpacked :: file ")) {
            unpacked.emplace_back(entry.text);
        }
    });
    movies.PlayMovie("jar:../beside.mp4", 1.0f);
    RunFrame();
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(unpacked, std::vector<std::string>{"Unpacked :: file ../beside.mp4 exist now ? false"});
}

TEST_F(MoviePlayer, AMovieOutsideTheGameIsPlayedFromItsCopyAndWaitsOutAPause) {
    const engine::Path outside = UserFolder() / "downloads" / "trailer.mp4";
    engine::WriteTextFile(outside, "trailer");
    KelmMoviePlayer& movies = KelmMoviePlayer::Instance();
    int ends = 0;
    movies.OnMovieDidFinished.Add(&movies, [&] { ++ends; });

    movies.PlayMovie(outside.string(), 1.0f);
    engine::NotifyApplicationPause(true);
    RunFrames(3);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(engine::ReadTextFile(KelmMoviePlayer::CacheFolder() + "trailer.mp4"), "trailer");

    engine::NotifyApplicationPause(false);
    RunFrame();
    EXPECT_EQ(ends, 1);
}

// The boot plays the first list of the platform that the game runs on, and nothing where it has none.
TEST_F(MoviePlayer, TheBootMoviesAreTheFirstListOfTheRunningPlatform) {
    using Lists = std::vector<PlatformVideoCollection>;
    const struct {
        const char* name;
        Lists lists;
        std::vector<std::string> movies;
    } cases[] = {
        {"no list at all", {}, {}},
        {"only another platform's", {{BuildPlatform::Windows, {"other.mp4"}}}, {}},
        {"the first of this platform's",
         {{BuildPlatform::Windows, {"other.mp4"}},
          {BuildPlatform::Linux, {"logo.mp4", "studio.mp4"}},
          {BuildPlatform::Linux, {"later.mp4"}}},
         {"logo.mp4", "studio.mp4"}},
        {"an empty one of this platform's", {{BuildPlatform::Linux, {}}, {BuildPlatform::Linux, {"later.mp4"}}}, {}},
    };
    for (const auto& test : cases) {
        BootVideos videos;
        engine::Reflected::Of(videos).FindField("_platformVideos").Set(test.lists);
        EXPECT_EQ(videos.Get(), test.movies) << test.name;
    }
}

}  // namespace
}  // namespace game
