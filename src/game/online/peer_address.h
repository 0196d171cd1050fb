#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Where the other game of an online match listens: a name or numbers, and a port.
struct PeerAddress {
    static constexpr int kDefaultPort = 25000;
    /// The settings that change the port on which a game hosts, and the peer with whom a ranked match is played.
    static constexpr const char* kPortSetting = "OnlinePort";
    static constexpr const char* kRankedPeerSetting = "RankedPeerAddress";
    static constexpr const char* kLastJoinedSetting = "LastJoinedAddress";

    std::string host;
    int port = kDefaultPort;

    /// "host" or "host:port", blanks around it ignored. Nothing for an empty host, a character that no host name or
    /// address holds, or a port outside 1 to 65535.
    static std::optional<PeerAddress> Parse(std::string_view text, int defaultPort);
    /// The port of the settings, or the default one when the setting holds no port.
    static int ConfiguredPort();

    std::string ToString() const;
    bool operator==(const PeerAddress&) const = default;
};

}  // namespace game
