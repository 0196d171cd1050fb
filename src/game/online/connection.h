#pragma once

#include <optional>

#include "framework/core/singleton.h"
#include "game/online/peer_address.h"

namespace game {

namespace Networking {

/// One side of a session, as the transport sees it. Nothing here takes time, so it is always idle.
class Connection {
public:
    virtual ~Connection() = default;

    void Init(int enginePort, int proxyPort, bool ranked);
    virtual void Dispose();
    virtual void Update() {}
    virtual void Start() {}
    virtual void End() {}
    virtual bool IsIdle() const { return true; }

    int EnginePort = 0;
    int ProxyPort = 0;
    bool Ranked = false;
};

class Server : public Connection {
public:
    /// Starts to listen for one guest. False, after logging why, when it cannot.
    bool Init(int enginePort, int proxyPort, unsigned userIndex, bool ranked, long sr, int gameVersion,
              int rosterVersion);

    /// Later guests are refused.
    bool IsTerminating = false;
};

class Client : public Connection {
public:
    /// Connects to this machine's own port.
    void Init(int enginePort, int proxyPort, unsigned userIndex, bool ranked, int gameVersion, int rosterVersion);
    /// Connects to the game that hosts at this address.
    void Init(const PeerAddress& host, int proxyPort, unsigned userIndex, bool ranked, int gameVersion,
              int rosterVersion);

    static void HandleDelayedConnection() {}
};

/// The search for a ranked opponent.
class Matching : public Connection {
public:
    Matching(unsigned /*userIndex*/, unsigned /*minSr*/, unsigned /*maxSr*/, int /*gameVersion*/,
             int /*rosterVersion*/) {}

    /// The opponent whom the search tries first, until it finds him not hosting.
    const std::optional<PeerAddress>& Peer() const { return _peer; }
    void SetPeer(std::optional<PeerAddress> peer) { _peer = std::move(peer); }

private:
    std::optional<PeerAddress> _peer;
};

}  // namespace Networking

/// Where a platform would drop a link that is too poor to play on.
class QualityOfServiceManager : public framework::ManagerSingleton<QualityOfServiceManager> {
    ENGINE_DESCRIBED(QualityOfServiceManager);

public:
    void ProcessDisconnection() {}
};

}  // namespace game
