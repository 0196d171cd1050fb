/*
 * Starts programs with their output and errors joined in one pipe, and runs an X server that way
 * as the test's desktop. Whichever wait finds a program ended stores its exit code, and after that
 * it is neither signalled nor waited for again. The desktop reads its display number from the pipe
 * and sets DISPLAY, which programs started later inherit.
 */
#include "support/desktop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace support {

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    int ends[2] = {};
    // Close-on-exec keeps both pipe ends out of the program; the copies made by dup2 below lose
    // that flag and stay open.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for " + command.front());
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, reading would never meet the end of the output.
    close(ends[1]);
    _output = ends[0];
    if (error != 0) {
        // A constructor that throws gets no destructor call, so the pipe is closed here.
        close(_output);
        throw std::runtime_error("cannot start " + command.front());
    }
}

ChildProcess::~ChildProcess() {
    AskToQuit();
    Wait();
    close(_output);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // A blank line still holds its newline, so an empty result means the output has ended.
    for (char letter = 0; !line.ends_with('\n') && read(_output, &letter, 1) == 1;) {
        line += letter;
    }
    return line;
}

void ChildProcess::AskToQuit() {
    // Once waited for, the id may belong to another process.
    if (!_exitCode) {
        kill(_id, SIGTERM);
    }
}

void ChildProcess::Kill() {
    if (!_exitCode) {
        kill(_id, SIGKILL);
    }
    Wait();
}

int ChildProcess::Wait() {
    if (!_exitCode) {
        // Reading on keeps a talkative program from blocking on a full pipe.
        while (!ReadLine().empty()) {
        }
        int status = 0;
        waitpid(_id, &status, 0);
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_exitCode;
}

bool ChildProcess::HasEnded() {
    if (!_exitCode) {
        int status = 0;
        if (waitpid(_id, &status, WNOHANG) != _id) {
            return false;
        }
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return true;
}

VirtualDesktop::VirtualDesktop() : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-noreset"}) {
    // The server picks a free display, and writes its number when it is ready.
    std::string line = _server.ReadLine();
    // Errors share the pipe, so lines that don't begin with a digit are skipped.
    while (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front())) == 0) {
        line = _server.ReadLine();
    }
    if (line.empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    if (const char* display = std::getenv("DISPLAY")) {
        _formerDisplay = display;
    }
    // "99\n" becomes ":99", as stoi stops at the newline.
    setenv("DISPLAY", (":" + std::to_string(std::stoi(line))).c_str(), 1);
}

VirtualDesktop::~VirtualDesktop() {
    // Runs before the server member is destroyed and its program ended.
    if (_formerDisplay) {
        setenv("DISPLAY", _formerDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

bool VirtualDesktop::ActOn(const std::string& title, const std::vector<std::string>& commands) {
    std::vector<std::string> words{"timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", title};
    words.insert(words.end(), commands.begin(), commands.end());
    // On running out of time, timeout exits with 124, which gives false.
    return ChildProcess(words).Wait() == 0;
}

}  // namespace support
