#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/network_error.h"

namespace engine {

struct LinkEvent {
    enum class Kind { Connected, Received, Closed, Lost, Refused, NoAnswer };

    Kind kind = Kind::Received;
    std::vector<std::uint8_t> bytes;
};

/// What a slow and lossy network would do to a link, for trying the game over one: each packet that this end sends
/// waits `delayMs` of the wall clock, and each datagram that arrives is lost at the rate given. Reliable packets are
/// sent again, as over a real network.
struct LinkConditions {
    int delayMs = 0;
    double lossShare = 0.0;
    std::uint32_t seed = 1;
};

/// The UDP link to one peer, from either end. It knows nothing of views or scenes, and never blocks.
class PeerLink {
public:
    PeerLink();
    ~PeerLink();

    /// Port 0 picks a free one; `Port` tells which.
    NetworkError Listen(int port);
    NetworkError Connect(const std::string& host, int port);
    /// Says goodbye to the peer, after whatever is still queued for it. A listening link goes on listening.
    void DropPeer();
    void Close();

    int Port() const;
    bool HasPeer() const;
    /// A reliable packet for the peer is still queued, or sent and not yet acknowledged. A goodbye said now could
    /// overtake it: the peer drops what has come with the goodbye and is not yet read.
    bool IsDelivering() const;
    /// What the link has sent and received since it began listening or connecting, headers included.
    std::uint32_t BytesSent() const;
    std::uint32_t BytesReceived() const;
    /// Reliable packets arrive once and in order; an unreliable one may be lost but never arrives after a later one.
    void Send(std::span<const std::uint8_t> bytes, bool reliable);
    /// From the next listen or connect on.
    void SetConditions(const LinkConditions& conditions);
    void Flush();
    std::optional<LinkEvent> Poll();

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace engine
