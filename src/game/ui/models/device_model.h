#pragma once

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/models/model.h"

namespace framework {
class BaseProfileCollection;
}  // namespace framework

namespace game {

/// The devices of the two local users. They follow the session's profiles once the session is ready. When the
/// controller of the primary user goes away, the keyboard, the mouse and the first controller become his, so that the
/// menus do not wait for good for a device that is no longer there.
class DeviceModelData : public ModelData {
public:
    DeviceModelData();

    Property<Device>& Primary() { return _primary; }
    Property<Device>& Secondary() { return _secondary; }
    /// The device that was primary until its controller went away; `Invalid` while none has.
    Device LostPrimary() const { return _lostPrimary; }
    void ForgetLostPrimary() { _lostPrimary = Device::Invalid; }

private:
    void HandleGlobalDataReady();
    engine::Routine WaitForSession();
    void HandleSessionReady();
    void Initialize();
    void TakeDevices(framework::BaseProfileCollection& profiles);
    void HandleSessionEnded();
    void HandlePadConnectionChanged(int slot, bool connected);

    Property<Device> _primary{Device::Invalid};
    Property<Device> _secondary{Device::Invalid};
    /// The session's and the profiles' events, each from the step that waits for it until it is heard.
    engine::Subscriptions _sessionEvents;
    Device _lostPrimary = Device::Invalid;
};

/// Which input device belongs to the primary and which to the secondary user of the menus.
class DeviceModel : public Model {
public:
    DeviceModelData& Data() { return _data; }

    Device Primary() { return _data.Primary().Value(); }
    void SetPrimary(Device device) {
        _data.ForgetLostPrimary();
        _data.Primary().SetValue(device);
    }
    Device LostPrimary() const { return _data.LostPrimary(); }
    Device Secondary() { return _data.Secondary().Value(); }
    void SetSecondary(Device device) { _data.Secondary().SetValue(device); }
    /// The primary device, or the first pad while there is none.
    Device Default() { return Primary() == Device::Invalid ? Device::LocalPadDevice1 : Primary(); }
    /// The primary device, or the main user's where that is the network.
    Device Local();

private:
    DeviceModelData _data;
};

}  // namespace game
