#pragma once

#include <functional>
#include <string>
#include <vector>

#include "probe/harness/harness.h"
#include "probe/harness/registered.h"

namespace probe {

/// What one check has found wrong.
class Findings {
public:
    void Add(std::string problem) { _problems.push_back(std::move(problem)); }
    void Require(bool holds, std::string problem);
    /// Notes an exception that leaves `work`, so that the check can go on to the next item.
    void Try(const std::function<void()>& work);

    const std::vector<std::string>& Problems() const { return _problems; }

private:
    std::vector<std::string> _problems;
};

/// A part of `zarvo-probe check`, declared as a constant in tools/probe/checks/. Each gets a run of its own that has
/// not booted; the errors which that run logs are findings too.
struct ContentCheck : Registered<ContentCheck> {
    ContentCheck(std::string name, void (*check)(Harness&, Findings&)) : Registered(std::move(name)), run(check) {
        Register(this);
    }

    void (*run)(Harness&, Findings&);
};

}  // namespace probe
