#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace support {

/// A program that a test has started. It is ended with the test.
class ChildProcess {
public:
    /// The program is looked for on the PATH. Throws when it cannot be started.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for the next line of its standard output or error. Empty once it has ended.
    std::string ReadLine();
    void AskToQuit();
    /// Ends it at once, as a crash or a pulled plug would, and waits for it.
    void Kill();
    /// Waits for it to end. Its exit code, or -1 if a signal killed it.
    int Wait();
    /// Whether it has ended, without waiting for it; once it has, `Wait` gives its exit code at once.
    bool HasEnded();

private:
    pid_t _id = 0;
    int _output = -1;
    std::optional<int> _exitCode;
};

/// An X server without a screen, which this process and its children use as their desktop for as long as it lives.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    /// Waits for the window with this title and acts on it with xdotool commands, as a player would.
    static bool ActOn(const std::string& title, const std::vector<std::string>& commands);

private:
    ChildProcess _server;
    std::optional<std::string> _formerDisplay;
};

}  // namespace support
