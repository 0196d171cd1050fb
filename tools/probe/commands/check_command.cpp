/*
 * Runs the named content checks, or all of them, and prints each one's result with its problems
 * beneath. The checks run one after another, and a failed one does not keep the next from running;
 * the command itself fails at the end if there was any problem.
 */
#include "probe/command.h"
#include "probe/content_check.h"

namespace probe {
namespace {

// Each check gets a harness of its own, so it does not start from what an earlier one loaded.
// Problems from the check and from Finish land in one list.
std::vector<std::string> RunCheck(const ContentCheck& check, const RunOptions& options) {
    Findings findings;
    Harness harness(options);
    findings.Try([&] { check.run(harness, findings); });
    findings.Try([&] { harness.Finish(); });
    return findings.Problems();
}

class CheckCommand : public Command {
public:
    void Declare(Arguments& arguments) override {
        arguments.Add("checks", _names, "The checks to run; all by default").OneOf(ContentCheck::Names());
    }

    void Run(const RunOptions& options) override {
        std::size_t total = 0;
        for (const std::string& name : _names.empty() ? ContentCheck::Names() : _names) {
            // Find's result is used without a test because OneOf has already refused names that
            // are not in ContentCheck::Names().
            const std::vector<std::string> problems = RunCheck(*ContentCheck::Find(name), options);
            fmt::print("{}: {}\n", name, problems.empty() ? "ok" : "FAILED");
            for (const std::string& problem : problems) {
                fmt::print("  {}\n", problem);
            }
            total += problems.size();
        }
        if (total > 0) {
            throw RunFailure(fmt::format("The content has {} problems.", total));
        }
    }

private:
    std::vector<std::string> _names;
};

const CommandEntry kCheckCommand("check", "Loads all content strictly and checks that it agrees with the code",
                                 MakeCommand<CheckCommand>);

}  // namespace
}  // namespace probe
