#include <cstdio>
#include <limits>
#include <map>
#include <memory>

#include "engine/core/data/registry.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/game_context_system.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "probe/command.h"
#include "probe/harness/harness.h"
#include "probe/harness/monkey.h"
#include "probe/progress.h"

namespace probe {
namespace {

/// Random presses leave every screen and move every match on well within this time; past it the game has left the
/// player stuck.
constexpr int kDeadEndFrames = 10 * 60 * kFramesPerSecond;

/// Once the online manager is there, has it host a match on a port that the system picks rather than the game's own:
/// monkeys run side by side, or beside a game of this machine, and would otherwise find that port taken. Says whether
/// it is done.
bool HostOnAnyPort() {
    if (!game::MultiplayerManager::IsValid()) {
        return false;
    }
    engine::Reflected::Of(*game::MultiplayerManager::Instance()).FindField("_enginePort").Set(0);
    return true;
}

/// The name of the main flow's screen or mode, with the pause menu's over it, or of the popup in front of both.
std::string WhereTheGameIs(Harness& harness) {
    if (const std::string popup = harness.Observe("popup"); !popup.empty()) {
        return "popup " + popup;
    }
    const game::GameFlowContextMgr* flow = game::BootManager::GameFlow();
    if (flow == nullptr || flow->CurrentContext() == nullptr) {
        return "scene " + harness.Observe("scene");
    }
    std::string place(engine::EnumName(flow->Current()));
    const game::PauseMenuFlowContextMgr& pause =
        game::BootManager::Instance()->GameContextSystem().PauseMenuFlowContextMgr();
    if (pause.CurrentContext() != nullptr) {
        place += fmt::format(", {}", engine::EnumName(static_cast<game::PauseMenuFlowContextMgr::ContextUid>(
                                         pause.CurrentContextUid().Value())));
    }
    return place;
}

/// What changes while the game goes on: the place, the state of the match being played, or how far a derby has gone.
std::string WhatMovesOn(Harness& harness, const std::string& place) {
    const std::string derby = harness.Observe("derby");
    if (!game::BallGameModel::IsValid()) {
        return fmt::format("{} {}", place, derby);
    }
    const game::BallGameModel& match = *game::BallGameModel::Instance();
    return fmt::format("{} {} {} {} {}", place, match.State(), match.Inning(), match.Outs(), derby);
}

class MonkeyCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("--frames", _frames, "How long to press").Between(1, std::numeric_limits<int>::max());
        arguments.Add("--log", _logFile, "Where to write a line each time the screen changes").InExistingFolder();
        arguments.Add("--shots", _shotsFolder, "Where to put pictures").InExistingFolder();
        arguments.Add("--shot-every", _framesBetweenShots, "The frames between pictures")
            .Between(1, std::numeric_limits<int>::max());
        arguments.Add("--shots-from", _firstShotFrame, "The frame of the first picture")
            .Between(0, std::numeric_limits<int>::max());
    }

    void Run(const RunOptions& options) override {
        // The log is written as it goes, so that it still tells the way to a crash.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(nullptr, &std::fclose);
        if (!_logFile.empty()) {
            log.reset(std::fopen(_logFile.c_str(), "w"));
            if (log == nullptr) {
                throw BadArgument(fmt::format("{} cannot be written.", _logFile));
            }
        }

        Harness harness(options);
        OpenRendererIfPictured(harness);
        harness.Boot();
        Monkey monkey(harness, options.seed);
        Progress progress;
        std::map<std::string, int> framesByPlace;
        std::string lastPlace;
        std::string lastMove;
        int lastMoveFrame = 0;
        bool hostsOnAnyPort = false;
        for (int frame = 0; frame < _frames; ++frame) {
            try {
                monkey.RunFrame();
            } catch (const RunFailure& failure) {
                // The game's own frame count starts again with each boot; the run's does not.
                throw RunFailure(fmt::format("At frame {} of the run, in {}: {}", frame, lastPlace, failure.what()));
            }
            hostsOnAnyPort = hostsOnAnyPort || HostOnAnyPort();
            const std::string place = WhereTheGameIs(harness);
            ++framesByPlace[place];
            if (log != nullptr && place != lastPlace) {
                fmt::print(log.get(), "{:07} {}\n", frame, place);
                std::fflush(log.get());
            }
            lastPlace = place;
            if (std::string move = WhatMovesOn(harness, place); move != lastMove) {
                lastMove = std::move(move);
                lastMoveFrame = frame;
            } else if (frame - lastMoveFrame > kDeadEndFrames) {
                throw RunFailure(
                    fmt::format("At frame {} of the run the game has been stuck in {} since frame {}; the "
                                "screen, the match's state, inning and outs and the derby stand at: {}",
                                frame, place, lastMoveFrame, lastMove));
            }
            // Finding the way out is no reason to stop.
            if (engine::IsQuitRequested() && engine::RequestedExitCode() == 0) {
                harness.Restart();
                OpenRendererIfPictured(harness);
                harness.Boot();
                hostsOnAnyPort = false;
            }
            if (!_shotsFolder.empty() && frame >= _firstShotFrame &&
                (frame - _firstShotFrame) % _framesBetweenShots == 0) {
                harness.SaveScreenshot(engine::Path(_shotsFolder) / fmt::format("{:07}.png", frame));
            }
            progress.Report(fmt::format("frame {} of {}, in {}", frame, _frames, place));
        }
        harness.Finish();
        for (const auto& [place, frames] : framesByPlace) {
            fmt::print(stderr, "{:>9} frames in {}\n", frames, place);
        }
    }

private:
    void OpenRendererIfPictured(Harness& harness) const {
        if (!_shotsFolder.empty()) {
            harness.OpenRenderer();
        }
    }

    int _frames = 5 * 60 * kFramesPerSecond;
    std::string _logFile;
    std::string _shotsFolder;
    int _framesBetweenShots = 10 * kFramesPerSecond;
    int _firstShotFrame = 0;
};

const CommandEntry kMonkeyCommand("monkey", "Boots the game and presses at random", MakeCommand<MonkeyCommand>);

}  // namespace
}  // namespace probe
