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
    }

    void Run(const RunOptions& options) override {
        Harness harness(options);
        if (!_shotsFolder.empty()) {
            harness.OpenRenderer();
        }
        harness.Boot();
        try {
            RunScript(harness, engine::ReadTextFile(_script), _shotsFolder);
        } catch (const ScriptError& error) {
            throw BadArgument(_script.string() + ": " + error.what());
        } catch (const RunFailure&) {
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
};

const CommandEntry kPlayCommand("play", "Boots the game and follows a script", MakeCommand<PlayCommand>);

}  // namespace
}  // namespace probe
