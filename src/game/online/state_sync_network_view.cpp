/*
 * Packs the state of the registered objects into one packet of fixed size and hands a received
 * packet back to the matching objects. A packet starts with the number of records; each record is
 * a header byte followed by whatever its object writes. Both devices must therefore agree on
 * headers and payload sizes, since a record doesn't carry its length. Each arrival also feeds the
 * history behind AverageLatency.
 */
#include "game/online/state_sync_network_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/log.h"
#include "game/online/binary_stream.h"
#include "game/online/delta_time_history.h"
#include "game/online/multiplayer_manager.h"

namespace game {

namespace {

constexpr int kLatencyWindow = 10;
constexpr int kNumbersPerType = 16;
constexpr int kCatcherNumber = 1;
/// By eStateSyncedObjectType.
constexpr std::array kPayloadSizes = {4, 1, 33, 20, 20, 0, 11};

struct PacketIntervals {
    DeltaTimeHistory history{kLatencyWindow};
};

/// Throws for a type that does not exist.
void SkipPayload(BinaryReader& reader, int type, int number) {
    // The fielder with the catcher's number takes one byte more than the table gives. A wrong size
    // here would make the next payload byte pass for a header.
    const bool isCatcher = type == engine::ToInt(eStateSyncedObjectType::Fielder) && number == kCatcherNumber;
    for (int left = kPayloadSizes.at(static_cast<std::size_t>(type)) + (isCatcher ? 1 : 0); left > 0; --left) {
        reader.ReadByte();
    }
}

int RecordHeader(const IStateSyncedObject& object) {
    // Type 2 with number 3 gives 35, and ReadRecord gets them back as 35 / 16 and 35 % 16. This
    // holds only while the number stays below 16.
    return engine::ToInt(object.StateSyncedObjectType()) * kNumbersPerType + object.StateSyncedObjectNumber();
}

}  // namespace

ENGINE_TYPE(StateSyncNetworkView, engine::Component) {}

ENGINE_TYPE(CreateNetworkView, engine::Component) {
    ENGINE_FIELD(targetObject);
    ENGINE_FIELD(observed);
    ENGINE_FIELD(stateSynchronization);
}

float StateSyncNetworkView::AverageLatency() {
    // The average is of the time between packets received, not of a round trip.
    return engine::Global<PacketIntervals>().history.Average();
}

void StateSyncNetworkView::AddStateSyncedObject(IStateSyncedObject& object) {
    std::erase_if(_stateSyncedObjects, [](const Entry& entry) { return !entry.object; });
    _stateSyncedObjects.push_back({&object});
}

void StateSyncNetworkView::RemoveStateSyncedObject(IStateSyncedObject& object) {
    std::erase_if(_stateSyncedObjects, [&](const Entry& entry) { return entry.object.Get() == &object; });
}

void StateSyncNetworkView::SetNetworkViewID(engine::NetworkViewId viewId, BarrierId barrier) {
    _networkView->SetViewId(viewId);
    // The view takes its id at once, but sending for its group is switched on only by the callback
    // handed to the barrier.
    MultiplayerManager::NewBarrier(
        barrier, engine::Bind(this, [this] { engine::Network::Get().SetSendingEnabled(_networkView->Group(), true); }));
}

std::vector<IStateSyncedObject*> StateSyncNetworkView::TakeObjectsToWrite() {
    std::vector<IStateSyncedObject*> taken;
    for (Entry& entry : _stateSyncedObjects) {
        if (!entry.object || !entry.object->StateSyncRequired()) {
            // Clearing the count lets an object be written at the first update in which it needs
            // syncing again.
            entry.skipRemaining = 0;
        } else if (entry.skipRemaining < 1) {
            taken.push_back(entry.object);
            // A skip of 2 leaves the object out of the next two packets, so it goes into every
            // third.
            entry.skipRemaining = entry.object->StateSyncSkipPerUpdate();
        } else {
            --entry.skipRemaining;
        }
    }
    return taken;
}

void StateSyncNetworkView::WriteStream(std::vector<std::uint8_t>& bytes) {
    const std::vector<IStateSyncedObject*> objects = TakeObjectsToWrite();
    BinaryWriter writer;
    writer.WriteByte(static_cast<std::uint8_t>(objects.size()));
    for (IStateSyncedObject* object : objects) {
        writer.WriteByte(static_cast<std::uint8_t>(RecordHeader(*object)));
        object->SerializeNetworkView(writer);
    }
    bytes = writer.Bytes();
    // The zeros that pad a short packet are not read as records, because the reader stops at the
    // count in the first byte.
    bytes.resize(_kWorkBufferByteSize);
}

void StateSyncNetworkView::ReadStream(std::span<const std::uint8_t> bytes) {
    const float now = engine::Time::Now();
    engine::Global<PacketIntervals>().history.Enqueue(now - std::exchange(_lastRecievedTimeStamp, now));
    // Records read before an error keep their effect. The rest can't be recovered, as the start of
    // a record is known only by reading the one before it.
    try {
        BinaryReader reader(bytes);
        for (int left = reader.ReadByte(); left > 0; --left) {
            ReadRecord(reader);
        }
    } catch (const std::exception& error) {
        framework::Log::Network("The rest of a state packet is dropped: {0}", error.what());
    }
}

void StateSyncNetworkView::ReadRecord(BinaryReader& reader) const {
    const int header = reader.ReadByte();
    const auto entry = std::ranges::find_if(
        _stateSyncedObjects, [&](const Entry& each) { return each.object && RecordHeader(*each.object) == header; });
    if (entry != _stateSyncedObjects.end()) {
        entry->object->DeserializeNetworkView(reader, header % kNumbersPerType);
    } else {
        // An object may be registered on the sender alone; its bytes must still be consumed to
        // reach the next header.
        SkipPayload(reader, header / kNumbersPerType, header % kNumbersPerType);
    }
}

void CreateNetworkView::OnCreate() {
    // The view goes on the target object if one is set, otherwise on this component's own node.
    auto* view = (targetObject ? *targetObject : GetNode()).AddComponent<engine::NetworkView>();
    view->SetObserved(observed);
    view->SetSynchronization(stateSynchronization);
    if (auto* stream = observed.As<StateSyncNetworkView>()) {
        stream->SetView(view);
    }
}

}  // namespace game
