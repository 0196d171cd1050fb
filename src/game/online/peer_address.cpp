/*
 * Turns text into a host and a port for an online match, and such a pair back into text. Parse
 * trims the blanks, splits at the first colon and checks both halves, giving an empty optional
 * when either is refused. ConfiguredPort takes its number from the settings at each call and falls
 * back to the default when it is out of range.
 */
#include "game/online/peer_address.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/core/global.h"
#include "engine/core/settings.h"

namespace game {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::size_t kLongestHostName = 253;

bool IsHostCharacter(char character) {
    const bool isLetterOrDigit = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                 (character >= '0' && character <= '9');
    return isLetterOrDigit || character == '.' || character == '-';
}

std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is no digit, so "80x" parses as 80 and only the
    // comparison of end refuses it.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port < 1 || port > kHighestPort) {
        return std::nullopt;
    }
    return port;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<PeerAddress> PeerAddress::Parse(std::string_view text, int defaultPort) {
    text = Trimmed(text);
    std::string_view host = text;
    int port = defaultPort;
    // A colon demands a port: "host:" is refused rather than given the default, and "a:1:2" fails
    // because "1:2" is no number.
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        host = text.substr(0, colon);
        const std::optional<int> given = ParsePort(text.substr(colon + 1));
        if (!given) {
            return std::nullopt;
        }
        port = *given;
    }
    // The port is checked here too, since defaultPort comes from the caller and has not passed
    // ParsePort.
    if (host.empty() || host.size() > kLongestHostName || !std::ranges::all_of(host, IsHostCharacter) || port < 1 ||
        port > kHighestPort) {
        return std::nullopt;
    }
    return PeerAddress{std::string(host), port};
}

int PeerAddress::ConfiguredPort() {
    const int port = engine::Global<engine::Settings>().GetInt(kPortSetting, kDefaultPort);
    return port >= 1 && port <= kHighestPort ? port : kDefaultPort;
}

std::string PeerAddress::ToString() const {
    return fmt::format("{}:{}", host, port);
}

}  // namespace game
