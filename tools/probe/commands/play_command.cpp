/*
 * Plays one scripted session from start to end: it builds a harness from the run's options,
 * arranges pacing and the renderer before Boot, follows the script and finishes. An error in the
 * script's text leaves as a bad argument that names the file. A failure of the run leaves
 * unchanged, after a last picture where pictures were asked for; in both cases Finish is not
 * reached.
 */
#include <chrono>
#include <thread>

#include "engine/core/lifetime/trackable.h"
#include "probe/command.h"
#include "probe/harness/script.h"

namespace probe {
namespace {

class PlayCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("script", _script, "A text file of presses, waits and expectations").Required().ExistingFile();
        arguments.Add("--shots", _shotsFolder, "Where the script's screenshots go; none are taken without it")
            .InExistingFolder();
        arguments.Add("--join", _join,
                      "The address of a game that hosts, which the game joins as given on its own "
                      "command line");
        arguments.Add("--paced", _isPaced,
                      "Runs the frames in step with the wall clock, sixty a second, as the game does: for two "
                      "games that play each other");
    }

    void Run(const RunOptions& given) override {
        RunOptions options = given;
        if (!_join.empty()) {
            options.arguments.insert(options.arguments.end(), {"--join", _join});
        }
        Harness harness(options);
        // A frame that took less than a sixtieth of a second waits for the rest of it.
        engine::Trackable pacing;
        auto due = std::chrono::steady_clock::now();
        if (_isPaced) {
            harness.OnFrameRun.Add(&pacing, [&due](double) {
                // Frames fall due 16.667 ms apart. One that ends 5 ms after the last due time
                // sleeps about 11.7 ms; one that ends 40 ms after it moves the due time to now, so
                // lost time is not made up by a burst of short frames.
                due = std::max(due + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
                std::this_thread::sleep_until(due);
            });
        }
        if (!_shotsFolder.empty()) {
            harness.OpenRenderer();
        }
        harness.Boot();
        try {
            RunScript(harness, engine::ReadTextFile(_script), _shotsFolder);
        } catch (const ScriptError& error) {
            throw BadArgument(_script.string() + ": " + error.what());
        } catch (const RunFailure&) {
            // A picture needs the renderer, which was opened only under this same condition.
            if (!_shotsFolder.empty()) {
                harness.SaveScreenshot(_shotsFolder / "failure.png");
            }
            throw;
        }
        harness.Finish();
    }

private:
    engine::Path _script;
    engine::Path _shotsFolder;
    std::string _join;
    bool _isPaced = false;
};

const CommandEntry kPlayCommand("play", "Boots the game and follows a script", MakeCommand<PlayCommand>);

}  // namespace
}  // namespace probe
