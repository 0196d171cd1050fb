/*
 * Opens and closes sessions on the one shared engine::Network. A Server listens and a Client
 * connects, and both store their settings through Connection::Init first. A failed start reaches
 * the caller differently: the server returns false, the client raises OnFailedToConnect.
 */
#include "game/online/connection.h"

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/net/network.h"

namespace game {

ENGINE_TYPE(QualityOfServiceManager, engine::Component) {}

namespace Networking {

// Only stores the settings; the derived classes start the traffic.
void Connection::Init(int enginePort, int proxyPort, bool ranked) {
    EnginePort = enginePort;
    ProxyPort = proxyPort;
    Ranked = ranked;
}

// Disconnects the shared network, whichever kind of connection is disposed.
void Connection::Dispose() {
    engine::Network::Get().Disconnect();
}

bool Server::Init(int enginePort, int proxyPort, unsigned /*userIndex*/, bool ranked, long /*sr*/, int /*gameVersion*/,
                  int /*rosterVersion*/) {
    // Qualified because Server::Init hides the base method. The settings stay stored even if the
    // start fails.
    Connection::Init(enginePort, proxyPort, ranked);
    const engine::NetworkError error = engine::Network::Get().StartServer(enginePort);
    if (error != engine::NetworkError::NoError) {
        engine::LogError("Network.InitializeServer failed. error = {}", error);
    }
    return error == engine::NetworkError::NoError;
}

void Client::Init(int enginePort, int proxyPort, unsigned userIndex, bool ranked, int gameVersion, int rosterVersion) {
    Init(PeerAddress{"127.0.0.1", enginePort}, proxyPort, userIndex, ranked, gameVersion, rosterVersion);
}

void Client::Init(const PeerAddress& host, int proxyPort, unsigned /*userIndex*/, bool ranked, int /*gameVersion*/,
                  int /*rosterVersion*/) {
    Connection::Init(host.port, proxyPort, ranked);
    engine::Network& network = engine::Network::Get();
    if (const engine::NetworkError error = network.Connect(host.host, host.port);
        error != engine::NetworkError::NoError) {
        // Init returns nothing, so whoever needs this error must subscribe before calling it.
        network.OnFailedToConnect.Raise(error);
    }
}

}  // namespace Networking

}  // namespace game
