#include "engine/net/peer_link.h"

#include <enet/enet.h>
#include <linux/errqueue.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <random>

#include "engine/net/packet.h"

namespace engine {
namespace {

// One channel keeps streams in order with the calls that give their views new ids.
constexpr std::size_t kLinkChannels = 1;
// Spare slots let a second guest be told that the game is full, rather than be ignored.
constexpr std::size_t kLinkSlots = 4;
constexpr enet_uint32 kProtocolTag = 0x5A420001;
constexpr enet_uint32 kGoodbyeTag = 1;
constexpr enet_uint32 kFullTag = 2;
constexpr enet_uint32 kAnswerTimeoutMs = 5'000;
// Generous, because a peer that loads a stadium on a slow disk does not service its link.
constexpr enet_uint32 kSilenceTimeoutMs = 30'000;

using Clock = std::chrono::steady_clock;

/// The losses of each host that has any; the link's callback gets only the host.
std::map<const ENetHost*, std::pair<double, std::mt19937>>& Losses() {
    static std::map<const ENetHost*, std::pair<double, std::mt19937>> losses;
    return losses;
}

int ENET_CALLBACK LoseSome(ENetHost* host, ENetEvent* /*event*/) {
    auto& [share, random] = Losses().at(host);
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < share ? 1 : 0;
}

bool IsPort(int port) {
    return port >= 0 && port <= std::numeric_limits<enet_uint16>::max();
}

}  // namespace

struct PeerLink::State {
    struct Held {
        Clock::time_point due;
        ENetPacket* packet = nullptr;
    };

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool listening = false;
    bool connected = false;
    /// The system has said that nothing listens any more where the peer was.
    bool isPeerPortClosed = false;
    LinkConditions conditions;
    /// Sent, but still on their way.
    std::deque<Held> held;

    bool Open(const ENetAddress* address) {
        host = enet_host_create(address, kLinkSlots, kLinkChannels, 0, 0);
        if (host != nullptr) {
            host->maximumPacketSize = kMaxPacketBytes;
            // The system's word that nothing listens where the peer was: a game that died, or closed without goodbye.
            const int isOn = 1;
            setsockopt(host->socket, IPPROTO_IP, IP_RECVERR, &isOn, sizeof(isOn));
            if (conditions.lossShare > 0.0) {
                Losses()[host] = {conditions.lossShare, std::mt19937(conditions.seed)};
                host->intercept = &LoseSome;
            }
        }
        return host != nullptr;
    }

    void Send(ENetPacket* packet) {
        if (peer == nullptr || enet_peer_send(peer, 0, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    /// What has waited long enough goes out, in the order in which it was sent.
    void SendWhatIsDue() {
        const Clock::time_point now = Clock::now();
        while (!held.empty() && held.front().due <= now) {
            Send(held.front().packet);
            held.pop_front();
        }
    }

    void DropHeld() {
        for (const Held& each : held) {
            enet_packet_destroy(each.packet);
        }
        held.clear();
    }

    std::optional<LinkEvent> OnConnect(const ENetEvent& event) {
        if (listening && (peer != nullptr || event.data != kProtocolTag)) {
            enet_peer_disconnect(event.peer, kFullTag);
            return std::nullopt;
        }
        peer = event.peer;
        isPeerPortClosed = false;
        enet_peer_timeout(peer, 0, kSilenceTimeoutMs, kSilenceTimeoutMs);
        if (!listening) {
            // The guest is connected only once the host has welcomed it.
            return std::nullopt;
        }
        connected = true;
        enet_peer_send(peer, 0, enet_packet_create(&kProtocolTag, sizeof(kProtocolTag), ENET_PACKET_FLAG_RELIABLE));
        return LinkEvent{LinkEvent::Kind::Connected, {}};
    }

    std::optional<LinkEvent> OnReceive(const ENetEvent& event) {
        std::vector<std::uint8_t> bytes(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        if (event.peer != peer) {
            return std::nullopt;
        }
        if (!connected) {
            connected = true;
            return LinkEvent{LinkEvent::Kind::Connected, {}};
        }
        return LinkEvent{LinkEvent::Kind::Received, std::move(bytes)};
    }

    /// Reads what the system has said of the datagrams sent: whether one came back from the peer's address because
    /// no socket is open there any more. Reading also clears the socket's error, which the library would otherwise
    /// take for one of its own.
    bool IsPeerPortClosed() {
        bool isClosed = false;
        for (;;) {
            sockaddr_in offender{};
            alignas(cmsghdr) std::array<char, 512> control{};
            msghdr message{};
            message.msg_name = &offender;
            message.msg_namelen = sizeof(offender);
            message.msg_control = control.data();
            message.msg_controllen = control.size();
            if (recvmsg(host->socket, &message, MSG_ERRQUEUE | MSG_DONTWAIT) < 0) {
                return isClosed;
            }
            for (cmsghdr* part = CMSG_FIRSTHDR(&message); part != nullptr; part = CMSG_NXTHDR(&message, part)) {
                if (part->cmsg_level != IPPROTO_IP || part->cmsg_type != IP_RECVERR) {
                    continue;
                }
                sock_extended_err error{};
                std::memcpy(&error, CMSG_DATA(part), sizeof(error));
                const bool isPeer = peer != nullptr && offender.sin_addr.s_addr == peer->address.host &&
                                    ntohs(offender.sin_port) == peer->address.port;
                isClosed =
                    isClosed || (isPeer && error.ee_origin == SO_EE_ORIGIN_ICMP && error.ee_errno == ECONNREFUSED);
            }
        }
    }

    /// Sends what is waiting, and notes whether the system has since said that the peer's port has closed.
    void NotePeerPort() {
        if (host == nullptr || peer == nullptr) {
            return;
        }
        enet_host_flush(host);
        isPeerPortClosed = IsPeerPortClosed() || isPeerPortClosed;
    }

    /// A peer whose port has closed is gone once what it sent before has been handed over: nothing more is sent to
    /// it, and it is not waited for.
    std::optional<LinkEvent> TakePeerGone() {
        if (!isPeerPortClosed || host == nullptr || peer == nullptr) {
            return std::nullopt;
        }
        const bool wasConnected = connected;
        enet_peer_reset(peer);
        DropHeld();
        peer = nullptr;
        connected = false;
        isPeerPortClosed = false;
        return LinkEvent{wasConnected ? LinkEvent::Kind::Lost : LinkEvent::Kind::NoAnswer, {}};
    }

    std::optional<LinkEvent> OnDisconnect(const ENetEvent& event) {
        if (event.peer != peer) {
            return std::nullopt;
        }
        const bool wasConnected = connected;
        DropHeld();
        peer = nullptr;
        connected = false;
        isPeerPortClosed = false;
        if (wasConnected) {
            return LinkEvent{event.data == kGoodbyeTag ? LinkEvent::Kind::Closed : LinkEvent::Kind::Lost, {}};
        }
        return LinkEvent{event.data == kFullTag ? LinkEvent::Kind::Refused : LinkEvent::Kind::NoAnswer, {}};
    }
};

PeerLink::PeerLink() : _state(std::make_unique<State>()) {
    enet_initialize();
}

PeerLink::~PeerLink() {
    Close();
    enet_deinitialize();
}

NetworkError PeerLink::Listen(int port) {
    if (!IsPort(port)) {
        return NetworkError::IncorrectParameters;
    }
    Close();
    const ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (!_state->Open(&address)) {
        return NetworkError::CreateSocketOrThreadFailure;
    }
    _state->listening = true;
    return NetworkError::NoError;
}

NetworkError PeerLink::Connect(const std::string& host, int port) {
    if (host.empty()) {
        return NetworkError::EmptyConnectTarget;
    }
    ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (!IsPort(port) || enet_address_set_host(&address, host.c_str()) != 0) {
        return NetworkError::IncorrectParameters;
    }
    Close();
    if (!_state->Open(nullptr)) {
        return NetworkError::CreateSocketOrThreadFailure;
    }
    _state->peer = enet_host_connect(_state->host, &address, kLinkChannels, kProtocolTag);
    if (_state->peer == nullptr) {
        Close();
        return NetworkError::InternalDirectConnectFailed;
    }
    enet_peer_timeout(_state->peer, 0, kAnswerTimeoutMs, kAnswerTimeoutMs);
    return NetworkError::NoError;
}

void PeerLink::DropPeer() {
    if (_state->peer != nullptr) {
        Flush();
        enet_peer_disconnect_now(_state->peer, kGoodbyeTag);
    }
    _state->DropHeld();
    _state->peer = nullptr;
    _state->connected = false;
    _state->isPeerPortClosed = false;
}

void PeerLink::Close() {
    DropPeer();
    _state->DropHeld();
    if (_state->host != nullptr) {
        Losses().erase(_state->host);
        enet_host_destroy(_state->host);
    }
    const LinkConditions conditions = _state->conditions;
    *_state = {};
    _state->conditions = conditions;
}

void PeerLink::SetConditions(const LinkConditions& conditions) {
    _state->conditions = conditions;
}

int PeerLink::Port() const {
    return _state->host != nullptr ? _state->host->address.port : 0;
}

bool PeerLink::HasPeer() const {
    return _state->connected;
}

bool PeerLink::IsDelivering() const {
    const ENetPeer* peer = _state->peer;
    if (!_state->connected || peer == nullptr) {
        return false;
    }
    return !_state->held.empty() || !enet_list_empty(&peer->outgoingCommands) ||
           !enet_list_empty(&peer->sentReliableCommands);
}

std::uint32_t PeerLink::BytesSent() const {
    return _state->host != nullptr ? _state->host->totalSentData : 0;
}

std::uint32_t PeerLink::BytesReceived() const {
    return _state->host != nullptr ? _state->host->totalReceivedData : 0;
}

void PeerLink::Send(std::span<const std::uint8_t> bytes, bool reliable) {
    if (!HasPeer()) {
        return;
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (_state->conditions.delayMs > 0) {
        _state->held.push_back({Clock::now() + std::chrono::milliseconds(_state->conditions.delayMs), packet});
        return;
    }
    _state->Send(packet);
}

void PeerLink::Flush() {
    _state->SendWhatIsDue();
    if (_state->host != nullptr) {
        enet_host_flush(_state->host);
    }
}

std::optional<LinkEvent> PeerLink::Poll() {
    _state->SendWhatIsDue();
    _state->NotePeerPort();
    ENetEvent event{};
    while (_state->host != nullptr && enet_host_service(_state->host, &event, 0) > 0) {
        std::optional<LinkEvent> result;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            result = _state->OnConnect(event);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            result = _state->OnReceive(event);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            result = _state->OnDisconnect(event);
        }
        if (result) {
            return result;
        }
    }
    // What arrived before the peer's port closed, its goodbye among it, has been taken by now.
    return _state->TakePeerGone();
}

}  // namespace engine
