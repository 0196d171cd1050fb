/*
 * Runs a two-peer session over PeerLink: it tracks the role, numbers and registers views, and
 * turns packets into remote calls, spawned nodes and stream reads. Deliver polls the link and
 * passes events to Handle, which decodes a received packet and dispatches on its type to another
 * Handle overload. Outgoing packets go through Send, which encodes them and does nothing without a
 * peer. _views finds a view by id, while _peerObjects separately holds what the peer made. Event
 * handlers and listeners may call back in, with Disconnect for instance, so roles and flags are
 * settled before events are raised.
 */
#include "engine/net/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network_view.h"
#include "engine/net/peer_link.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

// Calls beyond this many are dropped while they wait for a view id, so a view that never gets one
// cannot grow the queue without end.
constexpr std::size_t kMostHeldCalls = 256;
// A match spawns a few dozen objects on the other side; a peer that spawns more is not playing.
constexpr std::size_t kMostPeerObjects = 256;
// What the peer names goes into the log no longer than this.
constexpr std::size_t kLongestLoggedName = 64;
// A flooding peer must not be able to keep a frame from ending.
constexpr int kMostEventsPerFrame = 4096;

// Arrivals are handled in the Network phase and streams are written in the EndOfFrame phase, so a
// stream carries what the frame has made of the state.
const FrameStep kDeliverStep(FramePhase::Network, "network delivery", [] { Network::Get().Deliver(); });
const FrameStep kStreamStep(FramePhase::EndOfFrame, "network streams", [] { Network::Get().SendStreams(); });

// Guards the index into _silencedGroups: a negative group must be turned away before the cast to
// std::size_t would make it huge.
bool IsNetworkGroup(int group) {
    return group >= 0 && group < kNetworkGroupCount;
}

// The result points into the name it was given, so it must be used while that text lives. A
// shorter name comes back whole.
std::string_view Shortened(std::string_view name) {
    return name.substr(0, kLongestLoggedName);
}

}  // namespace

Network& Network::Get() {
    return Global<Network>();
}

std::vector<std::string> Network::LocalAddresses() {
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    // On failure there is no list to free, and the caller gets an empty result.
    if (getifaddrs(&interfaces) != 0) {
        return addresses;
    }
    for (const ifaddrs* each = interfaces; each != nullptr; each = each->ifa_next) {
        const bool isUp = (each->ifa_flags & IFF_UP) != 0 && (each->ifa_flags & IFF_LOOPBACK) == 0;
        // An interface can be listed without an address, so the null test has to come before the
        // family is read. Only IPv4 entries pass, which makes the cast to sockaddr_in below valid.
        if (!isUp || each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* address = reinterpret_cast<const sockaddr_in*>(each->ifa_addr);
        // The same address may turn up on more than one interface; it is listed once.
        if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr &&
            std::ranges::find(addresses, text.data()) == addresses.end()) {
            addresses.emplace_back(text.data());
        }
    }
    freeifaddrs(interfaces);
    return addresses;
}

Network::Network() = default;
Network::~Network() = default;

NetworkError Network::StartServer(int port) {
    // Closes whatever link is open first. If that was a live session, its end is still reported,
    // in the next Deliver and ahead of OnServerStarted.
    Disconnect();
    _link = std::make_unique<PeerLink>();
    _link->SetConditions(_linkConditions);
    const NetworkError error = _link->Listen(port);
    if (error == NetworkError::NoError) {
        _role = Role::Server;
        // The start is only noted here and raised by Deliver, so the caller can still subscribe
        // after this returns.
        _mustReportStart = true;
    }
    return error;
}

NetworkError Network::Connect(const std::string& host, int port) {
    // Unlike StartServer, this does not replace a session: a host, a guest or an attempt still
    // under way has to Disconnect first.
    if (_role != Role::None) {
        return NetworkError::AlreadyConnectedToAnotherServer;
    }
    _link = std::make_unique<PeerLink>();
    _link->SetConditions(_linkConditions);
    const NetworkError error = _link->Connect(host, port);
    if (error == NetworkError::NoError) {
        // The role becomes Client only when the link reports Connected. Until then IsClient is
        // false and Owns treats every id as ours.
        _role = Role::Connecting;
    }
    return error;
}

void Network::Disconnect() {
    // Must read the role before it is cleared below. The old flag is kept, so a second Disconnect
    // before the next Deliver does not lose the report. An attempt still in Connecting is given up
    // without one.
    _mustReportDisconnect = _mustReportDisconnect || IsServer() || IsClient();
    _mustReportStart = false;
    _role = Role::None;
    _link.reset();
    _heldCalls.clear();
    DestroyPeerObjects();
}

void Network::DestroyPeerObjects() {
    _refusedPeerObjects = 0;
    // The map is emptied before any listener runs, so a listener that calls Disconnect finds
    // nothing left to destroy a second time.
    for (auto& [id, node] : std::exchange(_peerObjects, {})) {
        DestroyPeerObject(node.Get());
    }
}

void Network::DestroyPeerObject(Node* node) {
    // The game may have destroyed the node itself; the Ref then gives null and there is nobody to
    // tell.
    if (node == nullptr) {
        return;
    }
    // Listeners on inactive nodes are included, and they hear of it while the node is still there.
    for (NetworkInstantiateListener* listener : node->GetComponentsInChildren<NetworkInstantiateListener>(true)) {
        listener->OnNetworkDestroy();
    }
    engine::Destroy(node);
}

int Network::PeerObjectCount() const {
    // Entries whose node is gone stay in the map until the next InstantiatePacket clears them out,
    // so they are skipped here and size() would count too many.
    return static_cast<int>(std::ranges::count_if(_peerObjects, [](const auto& entry) { return entry.second; }));
}

void Network::DropPeer() {
    // The role stays Server and the link stays open. Held calls go too, since they were meant for
    // the guest that is leaving.
    if (IsServer() && _link) {
        _link->DropPeer();
        _heldCalls.clear();
        DestroyPeerObjects();
    }
}

bool Network::HasPeer() const {
    return _link && _link->HasPeer();
}

int Network::Port() const {
    return _link ? _link->Port() : 0;
}

NetworkViewId Network::AllocateViewId() {
    ++_allocatedIds;
    // Parity keeps the two sides apart without asking each other: the first id is 2 on a guest and
    // 3 otherwise, then 4 and 5. The counter is not reset between sessions, so an id is not handed
    // out again.
    return {2 * _allocatedIds + (IsClient() ? 0 : 1)};
}

bool Network::Owns(NetworkViewId id) const {
    if (!IsServer() && !IsClient()) {
        return true;
    }
    const bool isHostId = id.value % 2 == 1;
    // Odd ids belong to the host, even ones to the guest. Id 3 is owned on the host, where true
    // equals IsServer(), and not on the guest. An unassigned id belongs to neither during a
    // session.
    return id.IsAssigned() && isHostId == IsServer();
}

void Network::SetSendingEnabled(int group, bool enabled) {
    if (IsNetworkGroup(group)) {
        // The bits are stored inverted, so that a zeroed bitset means every group is on.
        _silencedGroups[static_cast<std::size_t>(group)] = !enabled;
    }
}

bool Network::IsSendingEnabled(int group) const {
    // A group out of range counts as off, so its calls and streams are not sent.
    return IsNetworkGroup(group) && !_silencedGroups[static_cast<std::size_t>(group)];
}

Node* Network::Instantiate(const Template& original, const Vec3& position, const Quat& rotation, int group) {
    InstantiatePacket packet{original.Path(), position, rotation, group, {}};
    // One id for each view in the template, inactive ones included. Spawn hands them out by
    // position, so both peers must find the views in the same order.
    packet.views.resize(original.Root().GetComponentsInChildren<NetworkView>(true).size());
    std::ranges::generate(packet.views, [this] { return AllocateViewId(); });
    // Sent before Spawn, because listeners may make remote calls from OnNetworkInstantiate, and
    // those must reach the peer after the object they address.
    Send(packet);
    Node* node = Spawn(original, packet);
    // The peer may call what it spawned, and what the game opens to it; not the rest of what this side spawned.
    for (NetworkView* view : node->GetComponentsInChildren<NetworkView>(true)) {
        view->_isSpawnedHere = true;
    }
    return node;
}

Node* Network::Spawn(const Template& original, const InstantiatePacket& packet) {
    // The copy stays inactive until its views have their group and id, so that components do not
    // wake up on a view without an address.
    Node* node = InstantiateInactive(original.Root());
    node->SetPosition(packet.position);
    // A rotation from the peer has finite parts but need not have unit length.
    node->SetRotation(Normalized(packet.rotation));
    const std::vector<NetworkView*> views = node->GetComponentsInChildren<NetworkView>(true);
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]->SetGroup(packet.group);
        // Needs as many ids as there are views. Instantiate sizes the list that way, and the
        // InstantiatePacket handler checks it before it comes here.
        views[i]->SetViewId(packet.views[i]);
    }
    node->SetActive(original.Root().IsActive());
    for (NetworkInstantiateListener* listener : node->GetComponentsInChildren<NetworkInstantiateListener>(true)) {
        listener->OnNetworkInstantiate();
    }
    return node;
}

void Network::Destroy(Node& node) {
    const NetworkView* view = node.GetComponent<NetworkView>();
    // Without a session IsMine is true and Send does nothing, so the node is simply destroyed
    // here. The peer's own objects are destroyed here without telling it.
    if (view != nullptr && view->ViewId().IsAssigned() && view->IsMine()) {
        Send(DestroyPacket{view->ViewId()});
    }
    engine::Destroy(&node);
}

void Network::OnViewIdChanged(NetworkView& view) {
    // SetViewId has already stored the new id, so this also removes the entry under the view's old
    // one, along with entries of views that are gone.
    std::erase_if(_views, [](const auto& entry) { return !entry.second || entry.second->ViewId() != entry.first; });
    if (!view.ViewId().IsAssigned()) {
        return;
    }
    _views[view.ViewId()] = &view;
    // Held calls go out in the order they were made, and only once the view is registered. If the
    // peer has left meanwhile, Send drops them and they are still cleared below.
    for (HeldCall& held : _heldCalls) {
        if (held.view == &view) {
            held.packet.view = view.ViewId();
            Send(held.packet);
        }
    }
    std::erase_if(_heldCalls, [&view](const HeldCall& held) { return !held.view || held.view == &view; });
}

void Network::SendCall(NetworkView& view, std::string_view name, const RemoteArguments& arguments) {
    // Checked before anything is held, so calls made without a peer do not wait for a later one.
    if (!HasPeer() || !IsSendingEnabled(view.Group())) {
        return;
    }
    CallPacket packet{view.ViewId(), std::string(name), arguments};
    if (view.ViewId().IsAssigned()) {
        Send(packet);
    } else if (view.Group() == 0 && _heldCalls.size() < kMostHeldCalls) {
        // A guest hears that it is connected before the host has told it the id of the session's own view.
        _heldCalls.push_back({&view, std::move(packet)});
    }
}

void Network::Send(const Packet& packet, bool reliable) {
    if (HasPeer()) {
        _link->Send(EncodePacket(packet), reliable);
    }
}

NetworkView* Network::FindView(NetworkViewId id) const {
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second.Get();
}

void Network::Deliver() {
    // The flag is cleared before the event is raised, so a handler that ends or starts a session
    // sets it afresh for the next frame.
    if (std::exchange(_mustReportDisconnect, false)) {
        OnDisconnected.Raise(NetworkDisconnection::Disconnected);
    }
    if (std::exchange(_mustReportStart, false)) {
        OnServerStarted.Raise();
    }
    // The link is tested on each round because a handler may have called Disconnect. Events beyond
    // the limit stay for a later frame.
    for (int count = 0; _link && count < kMostEventsPerFrame; ++count) {
        const std::optional<LinkEvent> event = _link->Poll();
        if (!event) {
            break;
        }
        Handle(*event);
    }
}

void Network::SendStreams() {
    if (!HasPeer()) {
        return;
    }
    if (Time::Frame() % kFramesPerStreamTick == 0) {
        // Walks a copy, since WriteStream is game code and may change view ids, which edits
        // _views. A view destroyed on the way shows up as an empty Ref.
        for (const auto& [id, view] : std::map(_views)) {
            auto* streamer = view ? dynamic_cast<NetworkStreamer*>(view->Observed()) : nullptr;
            if (streamer == nullptr || view->Synchronization() == StreamMode::Off || !view->IsActiveAndEnabled() ||
                !Owns(id) || !IsSendingEnabled(view->Group())) {
                continue;
            }
            StreamPacket packet{id, {}};
            streamer->WriteStream(packet.bytes);
            Send(packet, view->Synchronization() == StreamMode::Reliable);
        }
    }
    // WriteStream may have closed the link. The flush runs every frame, not just on stream ticks,
    // so calls do not wait for the next tick.
    if (_link) {
        _link->Flush();
    }
}

void Network::Handle(const LinkEvent& event) {
    if (event.kind == LinkEvent::Kind::Received) {
        if (const std::optional<Packet> packet = DecodePacket(event.bytes)) {
            std::visit([this](const auto& body) { Handle(body); }, *packet);
        } else {
            LogWarning("Dropped a malformed packet of {} bytes", event.bytes.size());
        }
    } else if (event.kind != LinkEvent::Kind::Connected) {
        HandleLinkEnd(event);
    } else if (IsServer()) {
        OnPeerConnected.Raise();
    } else {
        // Set before the event, so that handlers already see IsClient and allocate even ids.
        _role = Role::Client;
        OnConnectedToServer.Raise();
    }
}

void Network::HandleLinkEnd(const LinkEvent& event) {
    using Kind = LinkEvent::Kind;
    _heldCalls.clear();
    // What the peer made leaves with him.
    DestroyPeerObjects();
    // The host keeps its role and link, ready for another guest.
    if (IsServer()) {
        OnPeerDisconnected.Raise();
        return;
    }
    // Cleared before the events below, so a handler may call Connect at once without being told
    // that it is already connected.
    _role = Role::None;
    _link.reset();
    if (event.kind == Kind::Refused || event.kind == Kind::NoAnswer) {
        OnFailedToConnect.Raise(event.kind == Kind::Refused ? NetworkError::TooManyConnectedPlayers
                                                            : NetworkError::ConnectionFailed);
    } else {
        OnDisconnected.Raise(event.kind == Kind::Lost ? NetworkDisconnection::LostConnection
                                                      : NetworkDisconnection::Disconnected);
    }
}

void Network::Handle(const CallPacket& packet) {
    NetworkView* view = FindView(packet.view);
    if (view == nullptr) {
        LogInfo("Dropped remote call {}: view {} is gone", Shortened(packet.name), packet.view.value);
    } else if (view->_isSpawnedHere && !view->AcceptsPeerCalls() && Owns(packet.view)) {
        LogWarning("Dropped remote call {}: view {} is not the peer's", Shortened(packet.name), packet.view.value);
    } else {
        view->Receive(packet.name, packet.arguments);
    }
}

void Network::Handle(const InstantiatePacket& packet) {
    std::shared_ptr<Template> original;
    try {
        // The path comes from the peer, so a template that fails to load costs a log line and not
        // the session.
        original = LoadAsset<Template>(packet.templatePath);
    } catch (const ContentError& error) {
        LogWarning("Dropped the peer's object: {}", Shortened(error.what()));
        return;
    }
    // Dead entries go first, so that only living objects count against the limit.
    std::erase_if(_peerObjects, [](const auto& entry) { return !entry.second; });
    if (_peerObjects.size() >= kMostPeerObjects) {
        // Said now and then, so that the peer cannot flood the log either.
        if (std::has_single_bit(++_refusedPeerObjects)) {
            LogWarning("Dropped the peer's object {}: it has made {} already ({} refused)",
                       Shortened(packet.templatePath), _peerObjects.size(), _refusedPeerObjects);
        }
        return;
    }
    // The peer may use only ids of its own parity that no live view here has, or it could take
    // over the address of an existing view.
    const auto isPeersNewId = [this](NetworkViewId id) { return id.IsAssigned() && !Owns(id) && !FindView(id); };
    // A view on the template and equal counts together mean that packet.views is not empty, which
    // front() below relies on.
    if (original->GetComponent<NetworkView>() == nullptr || !std::ranges::all_of(packet.views, isPeersNewId) ||
        original->Root().GetComponentsInChildren<NetworkView>(true).size() != packet.views.size()) {
        LogWarning("Dropped the peer's object {}: its views do not fit", Shortened(packet.templatePath));
        return;
    }
    // Keyed by the first view's id, which is the one a DestroyPacket must name.
    _peerObjects[packet.views.front()] = Spawn(*original, packet);
}

void Network::Handle(const DestroyPacket& packet) {
    // Looked up in _peerObjects and not in _views, so an id of anything else is ignored.
    if (const auto found = _peerObjects.find(packet.view); found != _peerObjects.end()) {
        DestroyPeerObject(found->second.Get());
        _peerObjects.erase(found);
    }
}

void Network::Handle(const StreamPacket& packet) {
    const NetworkView* view = FindView(packet.view);
    // Streams flow from owner to the other side only; one for a view that we own would overwrite
    // our own state.
    if (view == nullptr || Owns(packet.view)) {
        return;
    }
    if (auto* streamer = dynamic_cast<NetworkStreamer*>(view->Observed())) {
        streamer->ReadStream(packet.bytes);
    }
}

}  // namespace engine
