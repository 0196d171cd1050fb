#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "game/online/i_state_synced_object.h"
#include "game/online/input_stream_record.h"
#include "game/save/options.h"

namespace game {

/// Streams the observing user's controller to the device that simulates, and keeps there what has come in.
class NetworkInput : public engine::Component, public IStateSyncedObject {
    ENGINE_DESCRIBED(NetworkInput);

public:
    static constexpr std::size_t kAxisCount = InputStreamRecord::kAxisCount;
    static constexpr std::size_t kButtonCount = InputStreamRecord::kButtonCount;

    /// Sampling starts once the peer has named his device. One that is no local device is ignored.
    void SetInputNamesForNetworkUser(int deviceId);

    // By the name of an input of the network's device, or of the device that the remote user holds.
    float GetAxis(std::string_view axisName) const;
    bool GetButton(std::string_view buttonName) const;
    bool GetButtonDown(std::string_view /*buttonName*/) const { return false; }
    bool GetButtonUp(std::string_view /*buttonName*/) const { return false; }

    eFielderControlScheme FielderControlScheme() const { return _remote.scheme; }
    /// On the device that simulates: the peer's held buttons and pushed axes go into this frame's inputs under the
    /// network device's names, where the network's controllers read them. A button held in any record that has come
    /// in since the last frame is written as held, though a later record lets it go.
    void WriteRemoteInputs();
    bool IsNetworkObserver() const;
    void RPC_InformOfPause(bool pause);
    /// Reads one record and keeps nothing.
    static void FlushStreamData(BinaryReader& reader);

    void SerializeNetworkView(BinaryWriter& writer) override;
    void DeserializeNetworkView(BinaryReader& reader, int number) override;
    bool StateSyncRequired() const override { return true; }
    eStateSyncedObjectType StateSyncedObjectType() const override { return eStateSyncedObjectType::Input; }
    int StateSyncedObjectNumber() const override { return 0; }
    int StateSyncSkipPerUpdate() const override { return 0; }

    void OnStart() override;
    void OnUpdate() override;

private:
    InputStreamRecord _local;
    InputStreamRecord _remote;
    /// The buttons held in the records that came in since the inputs were last written: a frame may receive several
    /// records, and a tap that only one of them carries must not be lost under the next.
    std::array<bool, kButtonCount> _unwrittenPresses{};
    bool _isSynced = false;
};

}  // namespace game
