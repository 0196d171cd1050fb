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
    }

    void Run(const RunOptions& given) override {
        RunOptions options = given;
        if (!_join.empty()) {
            options.arguments.insert(options.arguments.end(), {"--join", _join});
        }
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
    std::string _join;
};

const CommandEntry kPlayCommand("play", "Boots the game and follows a script", MakeCommand<PlayCommand>);

}  // namespace
}  // namespace probe
