#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/sandbox.h"
#include "probe/harness/registered.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace engine {
class Json;
}  // namespace engine

namespace probe {

/// One declared argument, to which limits can be added.
class Argument {
public:
    explicit Argument(CLI::Option* option) : _option(option) {}

    Argument& Required();
    Argument& Between(int least, int most);
    Argument& OneOf(const std::vector<std::string>& choices);
    Argument& ExistingFile();
    /// A file or folder that the probe makes: the folder that it goes in must be there already.
    Argument& InExistingFolder();

private:
    CLI::Option* _option;
};

/// Where a command declares its arguments. A name without dashes is positional, and a bool is a flag.
class Arguments {
public:
    explicit Arguments(CLI::App& parser) : _parser(parser) {}

    Argument Add(const std::string& name, bool& value, const std::string& help);
    Argument Add(const std::string& name, int& value, const std::string& help);
    Argument Add(const std::string& name, std::string& value, const std::string& help);
    Argument Add(const std::string& name, engine::Path& value, const std::string& help);
    Argument Add(const std::string& name, std::vector<std::string>& values, const std::string& help);

private:
    CLI::App& _parser;
};

/// A command of the probe. Every one also takes --seed and --user-dir, which reach it in the RunOptions.
class Command {
public:
    virtual ~Command() = default;

    virtual void Declare(Arguments& arguments) {}
    /// Fails by throwing: a BadArgument gives status 2, anything else 1. End with Harness::Finish.
    virtual void Run(const RunOptions& options) = 0;
};

class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `const CommandEntry kMatch("match", "Plays a match", MakeCommand<MatchCommand>);`
struct CommandEntry : Registered<CommandEntry> {
    CommandEntry(std::string name, std::string description, std::unique_ptr<Command> (*factory)())
        : Registered(std::move(name)), help(std::move(description)), make(factory) {
        Register(this);
    }

    std::string help;
    std::unique_ptr<Command> (*make)();
};

template <class T>
std::unique_ptr<Command> MakeCommand() {
    return std::make_unique<T>();
}

/// Writes a command's report to the file, or to standard output when no file is named.
void PrintOrWrite(const engine::Json& report, const std::string& file);

/// Runs a command line, given without the program's name, and returns the exit status.
int RunProbe(std::vector<std::string> commandLine);

}  // namespace probe
