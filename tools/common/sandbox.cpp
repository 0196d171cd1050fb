/*
 * Hosts an engine runtime for automated runs: it fills in missing folders, steps frames on request
 * and gathers logged errors for the caller to judge. The constructor starts the runtime, and
 * Restart replaces it with a new one on the same folders and seed. Errors and expectations belong
 * to the sandbox and not to the runtime, so they add up across restarts.
 */
#include "common/sandbox.h"

#include <algorithm>
#include <cmath>

#include "common/project_paths.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/date_time.h"

namespace probe {

Sandbox::Sandbox(RunOptions options)
    : _options(std::move(options)),
      _sink([this](const engine::LogEntry& entry) { Record(entry); }, engine::LogLevel::Error) {
    if (_options.userFolder.empty()) {
        // The folder is held in a member, so a restarted runtime finds the same one.
        _options.userFolder = _temporaryFolder.emplace().Location();
    }
    if (_options.dataFolder.empty()) {
        _options.dataFolder = project::BuildFolder() / "data";
    }
    Start();
}

Sandbox::~Sandbox() {
    Stop();
}

void Sandbox::Record(const engine::LogEntry& entry) {
    _errors.emplace_back(entry.text);
}

void Sandbox::Start() {
    _runtime = std::make_unique<engine::Runtime>(
        engine::Environment{_options.dataFolder.string(), _options.userFolder.string(), _options.arguments},
        _options.seed);

    // The game takes some seeds from the clock's milliseconds, so those follow the run's seed.
    const int millisecond = static_cast<int>(_options.seed % 1000);
    engine::Global<engine::Calendar>().start = engine::DateTime(2026, 4, 1, 12, 0, 0, millisecond);
}

void Sandbox::Stop() {
    if (_runtime) {
        // The old runtime is torn down while this sandbox is current, even if another was made
        // current since.
        MakeCurrent();
    }
    _runtime.reset();
}

void Sandbox::Restart() {
    Stop();
    Start();
}

void Sandbox::RunFrame() {
    _runtime->RunFrame();
}

void Sandbox::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void Sandbox::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

int Sandbox::RunUntil(const std::function<bool()>& isDone, const std::string& goal, int frameLimit) {
    MakeCurrent();
    int frames = 0;
    // The condition is asked before the first frame, so a goal already met returns 0, and once
    // more after the last allowed frame before giving up.
    for (; !isDone(); ++frames) {
        if (frames >= frameLimit) {
            throw RunFailure(fmt::format("Waited {} frames in vain for {}.{}", frames, goal, DescribeState()));
        }
        RunFrame();
    }
    return frames;
}

void Sandbox::ExpectError(std::string part) {
    _expectedErrors.push_back(std::move(part));
}

std::vector<std::string> Sandbox::UnexpectedErrors() const {
    std::vector<std::string> unexpected;
    for (const std::string& error : _errors) {
        // One expected part excuses all errors that contain it, however often they occur.
        if (std::ranges::none_of(_expectedErrors, [&](const auto& part) { return engine::Contains(error, part); })) {
            unexpected.push_back(error);
        }
    }
    return unexpected;
}

std::vector<std::string> Sandbox::Problems() const {
    std::vector<std::string> problems = UnexpectedErrors();
    // The reverse check: an expected error that did not occur is a problem too.
    for (const std::string& part : _expectedErrors) {
        if (std::ranges::none_of(_errors, [&](const auto& error) { return engine::Contains(error, part); })) {
            problems.push_back(fmt::format("No error holding \"{}\" was logged.", part));
        }
    }
    return problems;
}

}  // namespace probe
