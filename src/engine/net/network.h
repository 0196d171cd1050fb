#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/net/network_error.h"
#include "engine/net/packet.h"
#include "engine/net/peer_link.h"

namespace engine {

class NetworkView;
class Node;
class PeerLink;
class Template;
struct LinkEvent;

/// The connection between one host and one guest. Everything that arrives, and every event, is delivered at the start
/// of a frame. It opens no socket until it is asked to host or to connect.
class Network {
public:
    static constexpr int kFramesPerStreamTick = 2;

    static Network& Get();
    /// This machine's own addresses on the networks it is on, the loopback left out: what a friend types to join a
    /// game that it hosts. Empty when it is on none.
    static std::vector<std::string> LocalAddresses();

    Network();
    ~Network();

    // On the host.
    Event<> OnServerStarted;
    Event<> OnPeerConnected;
    Event<> OnPeerDisconnected;
    // On the guest.
    Event<> OnConnectedToServer;
    Event<NetworkError> OnFailedToConnect;
    /// On the guest when the link ends, and on either side after its own `Disconnect`.
    Event<NetworkDisconnection> OnDisconnected;

    /// Port 0 picks a free one.
    NetworkError StartServer(int port);
    /// An error here is immediate; one that takes time comes through `OnFailedToConnect`.
    NetworkError Connect(const std::string& host, int port);
    void Disconnect();
    /// On the host: lets the guest go and goes on listening for another. Nothing is reported.
    void DropPeer();

    /// For trying the game over a slow and lossy network; the next link that opens has them.
    void SetLinkConditions(const LinkConditions& conditions) { _linkConditions = conditions; }

    bool IsServer() const { return _role == Role::Server; }
    /// Only once the host has accepted the connection.
    bool IsClient() const { return _role == Role::Client; }
    bool HasPeer() const;
    /// What has been sent to the peer is not all in his hands yet.
    bool IsDelivering() const { return _link && _link->IsDelivering(); }
    int Port() const;
    /// The traffic of the current link; 0 without one.
    std::uint32_t BytesSent() const { return _link ? _link->BytesSent() : 0; }
    std::uint32_t BytesReceived() const { return _link ? _link->BytesReceived() : 0; }

    /// Unique across both peers. Whoever allocates an id owns the view that gets it.
    NetworkViewId AllocateViewId();
    bool Owns(NetworkViewId id) const;

    /// What a view sends while its group is off is dropped. All groups start on.
    void SetSendingEnabled(int group, bool enabled);
    bool IsSendingEnabled(int group) const;

    /// Makes a copy on both peers, owned by this one, and puts its views in the group. The template is a file of its
    /// own with a `NetworkView` on its root. `NetworkInstantiateListener`s in the copy hear of it before this returns.
    Node* Instantiate(const Template& original, const Vec3& position, const Quat& rotation, int group);
    /// Destroys the node on both peers. Only its owner can.
    void Destroy(Node& node);
    /// What the peer has made here and that still lives. It is bounded, and it goes when the peer does.
    int PeerObjectCount() const;

    // For the frame loop.
    void Deliver();
    void SendStreams();

private:
    friend class NetworkView;

    enum class Role { None, Server, Connecting, Client };

    struct HeldCall {
        Ref<NetworkView> view;
        CallPacket packet;
    };

    void OnViewIdChanged(NetworkView& view);
    void SendCall(NetworkView& view, std::string_view name, const RemoteArguments& arguments);
    void Send(const Packet& packet, bool reliable = true);
    NetworkView* FindView(NetworkViewId id) const;
    Node* Spawn(const Template& original, const InstantiatePacket& packet);
    void DestroyPeerObjects();
    void DestroyPeerObject(Node* node);

    void Handle(const LinkEvent& event);
    void HandleLinkEnd(const LinkEvent& event);
    void Handle(const CallPacket& packet);
    void Handle(const InstantiatePacket& packet);
    void Handle(const DestroyPacket& packet);
    void Handle(const StreamPacket& packet);

    std::unique_ptr<PeerLink> _link;
    LinkConditions _linkConditions;
    Role _role = Role::None;
    std::uint32_t _allocatedIds = 0;
    std::bitset<kNetworkGroupCount> _silencedGroups;
    std::map<NetworkViewId, Ref<NetworkView>> _views;
    /// What the peer has instantiated here, which is all that it may destroy.
    std::map<NetworkViewId, Ref<Node>> _peerObjects;
    unsigned _refusedPeerObjects = 0;
    std::vector<HeldCall> _heldCalls;
    bool _mustReportStart = false;
    bool _mustReportDisconnect = false;
};

}  // namespace engine
