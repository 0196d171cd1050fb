#pragma once

#include <string>

#include "probe/harness/registered.h"

namespace probe {

/// Something about the running game that reads as a short text. Scripts wait for it and expect it by name, and a wait
/// that fails reports them all. It must be safe to read at any time, and is empty when it does not apply.
///
///     const Observation kOuts("outs", [] { return std::to_string(...); });
struct Observation : Registered<Observation> {
    Observation(std::string name, std::string (*reader)()) : Registered(std::move(name)), read(reader) {
        Register(this);
    }

    std::string (*read)();
};

}  // namespace probe
