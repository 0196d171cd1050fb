/*
 * Answers questions about the machine and the process through POSIX and Linux calls, and passes
 * web addresses to SDL. The functions share no state and need no order of calls; the lookups that
 * can fail give a plain answer, such as true or an empty list, instead of an error.
 */
#include "engine/core/host.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <array>
#include <csignal>
#include <fstream>
#include <memory>

namespace engine {

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Where the system will not say, the request itself finds out.
        return true;
    }
    bool isUp = false;
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        isUp = isUp || (each->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return isUp;
}

bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The kernel writes the tracing process's id after this label, and 0 when nothing traces.
        if (word == "TracerPid:") {
            return status >> word && word != "0";
        }
    }
    return false;
}

void BreakIntoDebugger() {
    std::raise(SIGTRAP);
}

void OpenWebPage(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) {
        SDL_OpenURL(address.c_str());
    }
}

int ProcessId() {
    return getpid();
}

std::vector<std::string> OwnAddresses() {
    std::array<char, NI_MAXHOST> text{};
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    // Naming one socket type keeps getaddrinfo from listing an address once per type.
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // The last byte stays zero, so a name cut short by the buffer still ends.
    if (gethostname(text.data(), text.size() - 1) != 0 || getaddrinfo(text.data(), nullptr, &wanted, &found) != 0) {
        return {};
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next) {
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
            addresses.emplace_back(text.data());
        }
    }
    return addresses;
}

}  // namespace engine
