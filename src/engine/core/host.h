#pragma once

#include <string>
#include <vector>

namespace engine {

int ProcessId();

/// Whether any network interface is up. The machine's own counts, since a server may run on it.
bool IsNetworkReachable();

bool IsDebuggerAttached();
void BreakIntoDebugger();

/// Hands an address to the user's browser. Anything but an http or https address is ignored.
void OpenWebPage(const std::string& address);

/// The IPv4 addresses that this machine's own name resolves to, as text. It blocks until the answer is there.
std::vector<std::string> OwnAddresses();

}  // namespace engine
