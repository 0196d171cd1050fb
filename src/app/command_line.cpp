/*
 * Checks the program's arguments in one pass from left to right and gathers them into a
 * CommandLine; the help text stands beside it. The first bad argument ends the reading with a
 * refusal, whatever was accepted before it. Join, debug and script arguments are only checked
 * here, because the caller hands the same list on to the game, which acts on them.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <string>

#include "app/start_game.h"
#include "engine/core/text/strings.h"
#include "game/boot/records/global_data.h"
#include "game/input/automation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"

namespace game {
namespace {

/// Holds the boot until a debugger has attached; the boot checks for it itself.
constexpr const char* kWaitForDebugger = "--WaitForDebuggerAttach";

}  // namespace

// An empty list means Play. A refusal is returned as a new CommandLine, so an action or headless
// flag read earlier is dropped with the rest.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
    CommandLine read;
    bool joins = false;
    std::string script;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string& argument = *next;
        if (argument == MultiplayerManager::kJoinArgument) {
            // The game itself reads the address once it reaches the main menu.
            if (next + 1 == arguments.end() || !PeerAddress::Parse(*(next + 1), PeerAddress::kDefaultPort)) {
                // The test for the end of the list has to come first, because parsing reads the
                // word after this one.
                return {CommandLine::Action::Refuse,
                        fmt::format("{} needs the address of a game to join, such as 192.168.1.20 or "
                                    "192.168.1.20:25000.",
                                    MultiplayerManager::kJoinArgument)};
            }
            // The game would join the first address and say nothing of the others.
            if (joins) {
                return {CommandLine::Action::Refuse,
                        fmt::format("{} takes the address of one game only.", MultiplayerManager::kJoinArgument)};
            }
            joins = true;
            // Steps over the address, which would otherwise be read as an argument of its own and
            // refused as unknown.
            ++next;
        } else if (argument == GlobalData::kDebugArgument) {
            // The game reads it itself when it starts.
        } else if (argument == "--help" || argument == "-h") {
            // Help wins over the version in either order: it overwrites ShowVersion here, while
            // the branch below replaces nothing but Play.
            read.action = CommandLine::Action::ShowHelp;
        } else if (argument == "--version") {
            if (read.action == CommandLine::Action::Play) {
                read.action = CommandLine::Action::ShowVersion;
            }
        } else if (argument == kHeadlessArgument) {
            read.headless = true;
        } else if (argument == AutomationManager::kSmokeTestArgument ||
                   argument == AutomationManager::kStadiumPassArgument) {
            // The game starts the script itself, and it plays one of them only.
            if (!script.empty() && script != argument) {
                return {CommandLine::Action::Refuse,
                        fmt::format("{} and {} cannot be given together.", script, argument)};
            }
            // An empty script means that none has been named yet. The same one given twice passes;
            // two different ones are refused.
            script = argument;
        } else if (!engine::EqualsIgnoreCase(argument, kWaitForDebugger)) {
            // The debugger argument is the only one compared without regard to case. It is
            // accepted with no effect here, and whatever is left is unknown.
            return {CommandLine::Action::Refuse,
                    fmt::format("{} does not know the argument \"{}\".", kGameTitle, argument)};
        }
    }
    return read;
}

std::string HelpText() {
    // The text is a format string, so a literal brace added to it must be doubled.
    return fmt::format(
        "Usage: zarvo [--help] [--version] [--join ADDRESS] [--smoke-test | --stadium-pass] [--headless] [--debug]\n"
        "Starts {0} in a window. Everything else is chosen in the game's own menus.\n"
        "\n"
        "  -h, --help      Shows this text.\n"
        "  --version       Shows the version of the game.\n"
        "  --join ADDRESS  Joins the friendly match that the game at ADDRESS (host or host:port) hosts.\n"
        "  --smoke-test    Plays itself into an exhibition match and out again, then quits: status 0 when\n"
        "                  all went well, 1 when not.\n"
        "  --stadium-pass  Plays itself into a match in every park in turn, writes a picture of each to the\n"
        "                  folder stadium_pass of the player's folder, then quits as --smoke-test does.\n"
        "  --headless      Runs with no window and no sound, as fast as the machine allows.\n"
        "  --debug         Offers the developers' debug menu: F1, or Back and Start together on a controller.\n"
        "\n"
        "The player's saves and settings are kept in $XDG_DATA_HOME/zarvo.\n",
        kGameTitle);
}

}  // namespace game
