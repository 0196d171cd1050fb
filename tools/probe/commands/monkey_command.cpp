#include <limits>

#include "probe/command.h"
#include "probe/harness/harness.h"
#include "probe/harness/monkey.h"
#include "probe/progress.h"

namespace probe {
namespace {

class MonkeyCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("--frames", _frames, "How long to press").Between(1, std::numeric_limits<int>::max());
    }

    void Run(const RunOptions& options) override {
        Harness harness(options);
        harness.Boot();
        Monkey monkey(harness, options.seed);
        Progress progress;
        for (int frame = 0; frame < _frames; ++frame) {
            monkey.RunFrame();
            // Finding the way out is no reason to stop.
            if (engine::IsQuitRequested() && engine::RequestedExitCode() == 0) {
                harness.Restart();
                harness.Boot();
            }
            progress.Report(fmt::format("frame {} of {}", frame, _frames));
        }
        harness.Finish();
    }

private:
    int _frames = 5 * 60 * kFramesPerSecond;
};

const CommandEntry kMonkeyCommand("monkey", "Boots the game and presses at random", MakeCommand<MonkeyCommand>);

}  // namespace
}  // namespace probe
