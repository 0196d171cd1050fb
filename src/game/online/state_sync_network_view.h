#pragma once

#include <vector>

#include "engine/net/network_view.h"
#include "game/online/barrier_id.h"
#include "game/online/i_state_synced_object.h"

namespace game {

/// One of the two periodic streams of an online match. The view's owner packs every registered object into one packet
/// of a fixed size at each tick, and the other device unpacks it into its own objects.
class StateSyncNetworkView : public engine::Component, public engine::NetworkStreamer {
    ENGINE_DESCRIBED(StateSyncNetworkView);

public:
    static constexpr std::size_t _kWorkBufferByteSize = 1024;
    /// The part of the time between two packets in which the observer's ball and figures cover the way from one
    /// streamed position to the next: below 1, so that they are still moving when a packet comes a little late.
    static constexpr float kLatencyDelayFactor = 0.94f;

    /// The mean time between the last packets that came in.
    static float AverageLatency();

    /// The object is a Trackable too.
    void AddStateSyncedObject(IStateSyncedObject& object);
    void RemoveStateSyncedObject(IStateSyncedObject& object);

    engine::NetworkView* View() const { return _networkView; }
    void SetView(engine::NetworkView* view) { _networkView = view; }
    void SetGroup(int group) const { _networkView->SetGroup(group); }
    /// The view's group starts to send when both devices have passed the barrier.
    void SetNetworkViewID(engine::NetworkViewId viewId, BarrierId barrier);
    void ClearNetworkView() const { _networkView->SetViewId({}); }

    void WriteStream(std::vector<std::uint8_t>& bytes) override;
    void ReadStream(std::span<const std::uint8_t> bytes) override;

private:
    struct Entry {
        engine::Ref<IStateSyncedObject> object;
        int skipRemaining = 0;
    };

    std::vector<IStateSyncedObject*> TakeObjectsToWrite();
    void ReadRecord(BinaryReader& reader) const;

    engine::Ref<engine::NetworkView> _networkView;
    std::vector<Entry> _stateSyncedObjects;
    float _lastRecievedTimeStamp = 0.0f;
};

/// Adds the network view that streams a component.
class CreateNetworkView : public engine::Component {
    ENGINE_DESCRIBED(CreateNetworkView);

public:
    void OnCreate() override;

private:
    /// This node, if none is set.
    engine::Ref<engine::Node> targetObject;
    engine::Ref<engine::Component> observed;
    /// How the observed component's state is streamed to the peer.
    engine::StreamMode stateSynchronization = engine::StreamMode::Off;
};

}  // namespace game
