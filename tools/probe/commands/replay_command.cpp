/*
 * Plays a replay file again and holds the marks of this run against the marks in the file. Parse
 * turns the text into a Replay, Play gives the new marks, and these either replace the stored ones
 * or are compared with them, where a difference ends the command with an exception.
 */
#include <fmt/format.h>

#include "engine/core/file.h"
#include "probe/command.h"
#include "probe/harness/replay.h"

namespace probe {
namespace {

class ReplayCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("replay", _file, "A recorded replay, as kept in tests/replays").Required().ExistingFile();
        arguments.Add("--record", _isRecording,
                      "Writes this run's marks into the file, for a change of play that is "
                      "meant");
    }

    // The run's options are ignored here; the replay is played from its file alone.
    void Run(const RunOptions&) override {
        Replay replay;
        try {
            replay = Replay::Parse(engine::ReadTextFile(_file));
        } catch (const std::invalid_argument& error) {
            throw BadArgument(_file.string() + ": " + error.what());
        }
        const std::vector<ReplayMark> played = replay.Play();
        if (_isRecording) {
            replay.marks = played;
            // Writing comes after Play has returned, so a run that throws leaves the recorded file
            // as it was.
            engine::WriteTextFile(_file, replay.Text());
            fmt::print("{}: {} marks recorded\n", _file.string(), played.size());
            return;
        }
        if (const std::string difference = FirstDifference(replay.marks, played); !difference.empty()) {
            throw std::runtime_error(_file.string() + ": " + difference);
        }
        fmt::print("{}: all {} marks agree\n", _file.string(), played.size());
    }

private:
    engine::Path _file;
    bool _isRecording = false;
};

const CommandEntry kReplayCommand("replay", "Plays a recorded replay again and compares it, or records it anew",
                                  MakeCommand<ReplayCommand>);

}  // namespace
}  // namespace probe
