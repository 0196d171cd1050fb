#pragma once

#include <string>
#include <vector>

namespace game {

/// What the words after the program's name ask for.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };

    Action action = Action::Play;
    /// For Refuse: what was wrong, in a sentence.
    std::string problem;
    /// Runs with no window and no sound, each frame as soon as the last is done.
    bool headless = false;
};

/// Asks for a run with no window, for the scripts that play the game by themselves.
inline constexpr const char* kHeadlessArgument = "--headless";

/// Reads the arguments of `zarvo`, given without the program's name. Only the few that the game knows are accepted.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

/// The text that `zarvo --help` prints.
std::string HelpText();

}  // namespace game
