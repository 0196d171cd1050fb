#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace probe {

inline constexpr int kFramesPerSecond = 60;

/// A run did not get where it should. The message says why.
class RunFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RunOptions {
    std::uint64_t seed = 0;
    /// Empty for a temporary one.
    engine::Path userFolder;
    /// Empty for this build's baked content.
    engine::Path dataFolder;
    /// The game's own command line.
    std::vector<std::string> arguments;
};

/// A repeatable run of the engine for a test or a tool: a Runtime with a player's folder and a calendar of its own,
/// and a record of the errors and exceptions that it logs. Of two that live at once, each hears the other's too.
class Sandbox {
public:
    explicit Sandbox(RunOptions options = {});
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    virtual ~Sandbox();

    engine::Runtime& GetRuntime() { return *_runtime; }
    const engine::Path& UserFolder() const { return _options.userFolder; }
    const engine::Path& DataFolder() const { return _options.dataFolder; }
    /// For a test that steps two runs in turn.
    void MakeCurrent() { _runtime->MakeCurrent(); }

    virtual void RunFrame();
    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Runs frames until `isDone`, and returns how many. Past the limit it throws a RunFailure that names `goal`.
    int RunUntil(const std::function<bool()>& isDone, const std::string& goal, int frameLimit = 60 * kFramesPerSecond);

    /// Allows, and demands, at least one error whose text holds `part`. It may have been logged already.
    void ExpectError(std::string part);
    /// The errors that nobody expected, in order.
    std::vector<std::string> UnexpectedErrors() const;
    /// Those, and a line for each expected error that never came.
    std::vector<std::string> Problems() const;

    /// Ends the run as quitting does. What it logs meanwhile is still recorded.
    void Stop();
    /// Stops, and starts a new run over the same player's folder.
    void Restart();

protected:
    /// What a failed wait reports besides its goal.
    virtual std::string DescribeState() const { return {}; }

private:
    void Record(const engine::LogEntry& entry);
    void Start();

    RunOptions _options;
    std::optional<engine::TemporaryFolder> _temporaryFolder;
    std::vector<std::string> _errors;
    std::vector<std::string> _expectedErrors;
    engine::LogSink _sink;
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace probe
