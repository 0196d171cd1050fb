#include "probe/command.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/data/json.h"
#include "engine/core/file.h"

namespace probe {
namespace {

constexpr int kBadArgumentStatus = 2;

}  // namespace

Argument& Argument::Required() {
    _option->required();
    return *this;
}

Argument& Argument::Between(int least, int most) {
    _option->check(CLI::Range(least, most));
    return *this;
}

Argument& Argument::OneOf(const std::vector<std::string>& choices) {
    _option->check(CLI::IsMember(choices));
    return *this;
}

Argument& Argument::ExistingFile() {
    _option->check(CLI::ExistingFile);
    return *this;
}

Argument Arguments::Add(const std::string& name, bool& value, const std::string& help) {
    return Argument(_parser.add_flag(name, value, help));
}

Argument Arguments::Add(const std::string& name, int& value, const std::string& help) {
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
    parser.require_subcommand(1);
    RunOptions options;
    for (const CommandEntry* entry : CommandEntry::All()) {
        const std::shared_ptr<Command> command = entry->make();
        CLI::App& subcommand = *parser.add_subcommand(entry->Name(), entry->help);
        subcommand.add_option("--seed", options.seed, "Seeds everything random")->check(CLI::NonNegativeNumber);
        subcommand.add_option("--user-dir", options.userFolder, "The player's folder; a temporary one by default");
        Arguments arguments(subcommand);
        command->Declare(arguments);
        subcommand.callback([command, &options] { command->Run(options); });
    }

    try {
        // The parser takes its words from the back.
        std::ranges::reverse(commandLine);
        parser.parse(commandLine);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : kBadArgumentStatus;
    } catch (const BadArgument& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kBadArgumentStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "FAILED: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace probe
