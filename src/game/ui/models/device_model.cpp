/*
 * Follows the session in a chain: global data, the session, its profiles, and only then the two
 * devices. Steps that wait on the session or its profiles do so through `_sessionEvents` and drop
 * the subscription that led to them. The session's end closes the circle by waiting for it to be
 * ready again. Outside this chain, a lost pad can move the primary user to the first device at
 * once.
 */
#include "game/ui/models/device_model.h"

#include "engine/core/global.h"
#include "engine/input/devices.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {

DeviceModelData::DeviceModelData() {
    UIManager::OnGlobalDataReady().Add(this, &DeviceModelData::HandleGlobalDataReady);
    engine::Global<engine::Devices>().OnPadConnectionChanged.Add(this, &DeviceModelData::HandlePadConnectionChanged);
}

void DeviceModelData::HandleGlobalDataReady() {
    engine::StartRoutine(*this, WaitForSession());
}

engine::Routine DeviceModelData::WaitForSession() {
    co_await engine::Until([] { return UISession::Current() != nullptr && UISession::Current()->IsReady(); });
    HandleSessionReady();
}

void DeviceModelData::HandleSessionReady() {
    // On the first pass the polling led here; after a session has ended, the subscription made in
    // `HandleSessionEnded` did, and it must not stay beside the next one.
    _sessionEvents.End(UISession::Current()->OnReady);
    framework::BaseProfileCollection* profiles = UISession::Profiles();
    if (profiles->IsReady()) {
        Initialize();
    } else {
        _sessionEvents.Add(profiles->OnReady, this, &DeviceModelData::Initialize);
    }
}

void DeviceModelData::Initialize() {
    framework::BaseProfileCollection& profiles = *UISession::Profiles();
    _sessionEvents.End(profiles.OnReady);
    // Called once directly, so that the devices are taken without waiting for the collection to
    // change.
    TakeDevices(profiles);
    _sessionEvents.Add(profiles.OnProfileCollectionChanged, this, &DeviceModelData::TakeDevices);
    _sessionEvents.Add(UISession::Current()->OnSessionEnded, this, &DeviceModelData::HandleSessionEnded);
}

void DeviceModelData::TakeDevices(framework::BaseProfileCollection& profiles) {
    const User* mainUser = UISession::MainUser();
    if (mainUser != nullptr && profiles.MainDevice() != mainUser->Device()) {
        _primary.SetValue(mainUser->Device());
    }
    const User* secondaryUser = UISession::Current()->SecondaryUser();
    if (secondaryUser != nullptr && profiles.SecondaryDevice() != secondaryUser->Device()) {
        _secondary.SetValue(secondaryUser->Device());
    }
}

void DeviceModelData::HandleSessionEnded() {
    if (framework::BaseProfileCollection* profiles = UISession::Profiles()) {
        _sessionEvents.End(profiles->OnProfileCollectionChanged);
    }
    _sessionEvents.End(UISession::Current()->OnSessionEnded);
    _sessionEvents.Add(UISession::Current()->OnReady, this, &DeviceModelData::HandleSessionReady);
}

void DeviceModelData::HandlePadConnectionChanged(int slot, bool connected) {
    // The first slot shares its device with the keyboard and the mouse, which never go away.
    const auto lost = static_cast<Device>(slot);
    // Only the loss of the primary user's own pad counts. A secondary user who holds the first
    // device keeps it, so that this step never gives both users the same one.
    if (connected || lost == Device::LocalPadDevice1 || _primary.Value() != lost ||
        _secondary.Value() == Device::LocalPadDevice1) {
        return;
    }
    // The session's user moves too; otherwise a later `TakeDevices` could bring the lost device
    // back.
    if (Session* session = UISession::Current();
        session != nullptr && session->MainUser() != nullptr && session->MainUser()->Device() == lost) {
        session->BindMainUser(Device::LocalPadDevice1);
    }
    // Stored first, as `SetValue` raises its event at once and a subscriber may ask for
    // `LostPrimary`.
    _lostPrimary = lost;
    _primary.SetValue(Device::LocalPadDevice1);
}

Device DeviceModel::Local() {
    const User* mainUser = UISession::MainUser();
    return Primary() == Device::NetworkDevice && mainUser != nullptr ? mainUser->Device() : Primary();
}

}  // namespace game
