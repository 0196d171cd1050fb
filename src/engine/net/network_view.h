#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/net/remote_argument.h"
#include "engine/scene/component.h"

namespace engine {

/// `All` also runs the call on the sender, at once, connected or not.
enum class RemoteCallMode { Others = 1, All = 2 };

ENGINE_ENUM(StreamMode, Off, Reliable, Unreliable);

/// The second base of a component that a network view streams.
class NetworkStreamer {
public:
    virtual ~NetworkStreamer() = default;

    /// On the view's owner, at each send tick. At most 1,024 bytes.
    virtual void WriteStream(std::vector<std::uint8_t>& bytes) = 0;
    /// On the other peer. The bytes are untrusted and of any length up to 1,024.
    virtual void ReadStream(std::span<const std::uint8_t> bytes) = 0;
};

/// The second base of a component that wants to know that `Network::Instantiate` made its object, on either peer.
class NetworkInstantiateListener {
public:
    virtual ~NetworkInstantiateListener() = default;

    virtual void OnNetworkInstantiate() = 0;
    /// The peer that made the object has destroyed it, or left: the copy goes at the end of this frame.
    virtual void OnNetworkDestroy() {}
};

/// The address of a node on the network. A remote call runs the described method of its name on the node's components:
///
///     type.Method("RPC_SetScore", &Match::RPC_SetScore);
///     view->Call("RPC_SetScore", RemoteCallMode::Others, runs, eSide::Home);
///
/// The peer can reach only names that begin with "RPC_" or were given to `AllowCall`. A parameter may be any
/// `RemoteArgument` type or a named enumeration; a call whose arguments do not fit is logged and dropped.
class NetworkView : public Component {
public:
    NetworkViewId ViewId() const { return _viewId; }
    /// May be done again on a live view; packets for the old id are then dropped.
    void SetViewId(NetworkViewId id);
    /// The peer that allocated the id owns the view. Without a connection every view is mine.
    bool IsMine() const;

    int Group() const { return _group; }
    void SetGroup(int group) { _group = group; }

    /// A component that is also a `NetworkStreamer`.
    Component* Observed() const { return _observed; }
    void SetObserved(Component* observed) { _observed = observed; }
    StreamMode Synchronization() const { return _synchronization; }
    void SetSynchronization(StreamMode mode) { _synchronization = mode; }

    void AllowCall(std::string name) { _allowedCalls.push_back(std::move(name)); }
    /// A view that this side made with `Network::Instantiate` takes calls from the peer only once it says so.
    bool AcceptsPeerCalls() const { return _acceptsPeerCalls; }
    void SetAcceptsPeerCalls(bool accepts) { _acceptsPeerCalls = accepts; }

    /// Reliable and in order. Nothing is sent without a peer or while the view's group is off; while the view has no
    /// id yet, its calls wait for one.
    void Send(std::string_view name, RemoteCallMode mode, RemoteArguments arguments);

    template <class... Args>
    void Call(std::string_view name, RemoteCallMode mode, const Args&... args) {
        Send(name, mode, MakeRemoteArguments(args...));
    }

    /// Runs a call on this machine.
    void Receive(std::string_view name, const RemoteArguments& arguments);

private:
    ENGINE_DESCRIBED(NetworkView);
    friend class Network;

    NetworkViewId _viewId;
    int _group = 0;
    Ref<Component> _observed;
    StreamMode _synchronization = StreamMode::Off;
    std::vector<std::string> _allowedCalls;
    bool _acceptsPeerCalls = false;
    bool _isSpawnedHere = false;
};

}  // namespace engine
