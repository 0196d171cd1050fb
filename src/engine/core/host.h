#pragma once

#include <string>
#include <vector>

namespace engine {

int ProcessId();

/// The IPv4 addresses that this machine's own name resolves to, as text. It blocks until the answer is there.
std::vector<std::string> OwnAddresses();

}  // namespace engine
