/*
 * Runs the program from its arguments to its exit status. The command line is read first, so help,
 * version and refusals are answered before a Runtime or window exists. Otherwise the Runtime is
 * made, graphics are opened, the first scene is loaded, and one of two loops runs frames until the
 * game asks to quit.
 */
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "app/start_game.h"
#include "engine/audio/audio.h"
#include "engine/core/file.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void RunUntilQuit(engine::Runtime& runtime) {
    game::FramePacer pacer;
    Clock::time_point counted = Clock::now();
    // Adds the time since the last count and moves the mark to now, so each stretch of time is
    // counted exactly once.
    const auto countTime = [&] {
        const Clock::time_point now = Clock::now();
        pacer.AddTime(Seconds(now - counted).count());
        counted = now;
    };

    while (!engine::IsQuitRequested()) {
        // Counting before the rest takes the time spent on the last frames off the sleep.
        countTime();
        std::this_thread::sleep_for(Seconds(pacer.SecondsToRest(engine::Global<engine::Screen>().targetFrameRate)));
        // A sleep can last longer than asked, so the time that really passed is counted.
        countTime();
        // Only the last frame due is drawn: with three due, the first two run undrawn. A quit
        // request ends the batch early.
        for (int left = pacer.TakeFrames(); left > 0 && !engine::IsQuitRequested(); --left) {
            runtime.RunFrame(/*draw=*/left == 1);
        }
    }
}

/// Every frame as soon as the last one is done, none of them drawn.
void RunHeadlessUntilQuit(engine::Runtime& runtime) {
    while (!engine::IsQuitRequested()) {
        runtime.RunFrame();
    }
}

int Play(std::vector<std::string> arguments, bool headless) {
    const engine::Path dataFolder = engine::DefaultDataFolder();
    if (!std::filesystem::is_directory(dataFolder / "resources")) {
        throw engine::FileError("The game's content is not in " + dataFolder.string() + ". Start it with ./play.sh.");
    }
    engine::Runtime runtime({dataFolder.string(), engine::DefaultUserFolder().string(), std::move(arguments)},
                            std::random_device()());
    if (headless) {
        // Off screen, so that what the game draws into textures is there when a script takes a picture.
        engine::Global<engine::Graphics>().Open(engine::GraphicsMode::OffScreen);
        game::StartGame();
        RunHeadlessUntilQuit(runtime);
        return engine::RequestedExitCode();
    }
    engine::Global<engine::Graphics>().Open(engine::GraphicsMode::Window, game::kGameTitle);
    // A missing sound device is reported but does not stop the game.
    if (!engine::Global<engine::Audio>().OpenDevice()) {
        fmt::print(stderr, "No sound device was found, so the game is silent.\n");
    }
    game::StartGame();
    RunUntilQuit(runtime);
    return engine::RequestedExitCode();
}

}  // namespace

/// Status of a command line that the game does not understand.
constexpr int kBadArgumentStatus = 2;

int main(int argc, char** argv) {
    // The program's name is left out, as ReadCommandLine would refuse it as an unknown argument.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const game::CommandLine commandLine = game::ReadCommandLine(arguments);
    switch (commandLine.action) {
        case game::CommandLine::Action::ShowHelp:
            fmt::print("{}", game::HelpText());
            return EXIT_SUCCESS;
        case game::CommandLine::Action::ShowVersion:
            fmt::print("{} {}\n", game::kGameTitle, game::kGameVersion);
            return EXIT_SUCCESS;
        case game::CommandLine::Action::Refuse:
            fmt::print(stderr, "{}\nTry \"zarvo --help\".\n", commandLine.problem);
            return kBadArgumentStatus;
        case game::CommandLine::Action::Play:
            break;
    }
    try {
        return Play(arguments, commandLine.headless);
    } catch (const std::exception& error) {
        // A standard exception from the setup or from a running frame ends here as a message and a
        // failure status, distinct from the 2 for bad arguments.
        fmt::print(stderr, "{} cannot run: {}\n", game::kGameTitle, error.what());
        return EXIT_FAILURE;
    }
}
