/*
 * Turns a command line into a run of one registered command. RunProbe makes a command from each
 * registered entry, gives it a subcommand with the shared options, lets it declare its own
 * arguments and ties its Run to a callback. CLI11 fills the bound variables first and then calls
 * the callback from within parse, so whatever a command throws comes out of parse and becomes the
 * exit status there. Argument and Arguments are thin wrappers over CLI11's options.
 */
#include "probe/command.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/data/json.h"
#include "engine/core/file.h"
#include "game/boot/records/global_data.h"

namespace probe {
namespace {

constexpr int kBadArgumentStatus = 2;

/// Empty when the text is a whole number that fits a seed; CLI11 alone would clamp one that is too large.
std::string CheckSeed(const std::string& text) {
    // A validator returns an empty string to accept. from_chars takes no sign, space or prefix for
    // an unsigned number: "-1" is an error, "12x" stops before the end, and 18446744073709551616
    // is out of range by one.
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) {
        return fmt::format("{} is not a whole number from 0 to {}", text, std::numeric_limits<std::uint64_t>::max());
    }
    return {};
}

std::string CheckFolderExists(const std::string& text) {
    // The path is made absolute first because a bare "report.json" has an empty parent; this way
    // its parent is the working folder.
    const engine::Path folder = std::filesystem::absolute(engine::Path(text)).parent_path();
    std::error_code ignored;
    // The overload with an error code returns false for a path that cannot be examined, where the
    // other one would throw.
    return std::filesystem::is_directory(folder, ignored)
               ? std::string()
               : fmt::format("the folder {} does not exist", folder.string());
}

}  // namespace

Argument& Argument::Required() {
    _option->required();
    return *this;
}

Argument& Argument::Between(int least, int most) {
    // Both ends are allowed.
    _option->check(CLI::Range(least, most));
    return *this;
}

Argument& Argument::OneOf(const std::vector<std::string>& choices) {
    // On an argument that takes several values, each one is checked by itself.
    _option->check(CLI::IsMember(choices));
    return *this;
}

Argument& Argument::ExistingFile() {
    _option->check(CLI::ExistingFile);
    return *this;
}

Argument& Argument::InExistingFolder() {
    _option->check(CLI::Validator(CheckFolderExists, "PATH"));
    return *this;
}

Argument Arguments::Add(const std::string& name, bool& value, const std::string& help) {
    // As in the other overloads, the parser keeps a reference to the value and writes to it while
    // parsing, so the variable must live until then.
    return Argument(_parser.add_flag(name, value, help));
}

Argument Arguments::Add(const std::string& name, int& value, const std::string& help) {
    // The default shown in the help is read from the variable now, so it must hold its default
    // before it is declared.
    return Argument(_parser.add_option(name, value, help)->capture_default_str());
}

Argument Arguments::Add(const std::string& name, std::string& value, const std::string& help) {
    return Argument(_parser.add_option(name, value, help));
}

Argument Arguments::Add(const std::string& name, engine::Path& value, const std::string& help) {
    return Argument(_parser.add_option(name, value, help));
}

Argument Arguments::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    return Argument(_parser.add_option(name, values, help));
}

void PrintOrWrite(const engine::Json& report, const std::string& file) {
    if (file.empty()) {
        fmt::print("{}\n", report.Dump(true));
    } else {
        engine::WriteTextFile(file, report.Dump(true));
    }
}

int RunProbe(std::vector<std::string> commandLine) {
    CLI::App parser("Runs Zarvo Baseball without a person.", "zarvo-probe");
    // Exactly one subcommand is needed. Without this an empty command line would parse, run
    // nothing and return success.
    parser.require_subcommand(1);
    RunOptions options;
    for (const CommandEntry* entry : CommandEntry::All()) {
        const std::shared_ptr<Command> command = entry->make();
        CLI::App& subcommand = *parser.add_subcommand(entry->Name(), entry->help);
        subcommand.add_option("--seed", options.seed, "Seeds everything random")
            ->check(CLI::Validator(CheckSeed, "UINT64"));
        // The game's own flag does double duty: it is the option's name here and, when given, is
        // passed on among the game's arguments.
        subcommand.add_flag_callback(
            game::GlobalData::kDebugArgument,
            [&options] { options.arguments.emplace_back(game::GlobalData::kDebugArgument); },
            "Starts the game with its debug flag, which offers the developers' debug menu");
        Arguments arguments(subcommand);
        arguments.Add("--user-dir", options.userFolder, "The player's folder; a temporary one by default")
            .InExistingFolder();
        // The shared options are already on the subcommand, so a command must not declare --seed
        // or --user-dir again: CLI11 throws on a name that is taken.
        command->Declare(arguments);
        // The shared pointer is captured by value to keep the command alive past this loop turn,
        // since the parser still has to write into its fields. The options are captured by
        // reference so that Run sees what parsing put there.
        subcommand.callback([command, &options] { command->Run(options); });
    }

    try {
        // The parser takes its words from the back.
        std::ranges::reverse(commandLine);
        parser.parse(commandLine);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. exit prints the help or
        // the message, and CLI11's other codes are folded into one status.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kBadArgumentStatus;
    } catch (const BadArgument& error) {
        // This handler must stand before the one for std::exception, from which BadArgument
        // derives; behind it, a bad argument would end with status 1.
        fmt::print(stderr, "{}\n", error.what());
        return kBadArgumentStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace probe
