#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/trackable.h"
#include "framework/core/device.h"

namespace framework {

/// A signed-in person as the platform sees them.
class Profile {
public:
    Profile(std::string name, framework::Device device, bool isGuest, bool isSaveEnabled)
        : _name(std::move(name)), _device(device), _isGuest(isGuest), _isSaveEnabled(isSaveEnabled) {}

    const std::string& Name() const { return _name; }
    framework::Device Device() const { return _device; }
    void SetDevice(framework::Device device) { _device = device; }
    bool IsGuest() const { return _isGuest; }
    bool IsLocalProfile() const { return !_isGuest && DeviceExt::IsLocalUser(_device); }
    bool IsSaveEnabled() const { return _isSaveEnabled; }
    void SetIsSaveEnabled(bool enabled) { _isSaveEnabled = enabled; }
    bool CanUnlockTrophies() const { return _canUnlockTrophies; }
    void SetCanUnlockTrophies(bool can) { _canUnlockTrophies = can; }

private:
    std::string _name;
    framework::Device _device;
    bool _isGuest;
    bool _isSaveEnabled;
    bool _canUnlockTrophies = true;
};

using IProfile = Profile;
using ProfilePtr = std::shared_ptr<Profile>;

ENGINE_ENUM(eProfileUpdate, SIGNIN, SIGNIN_MAINUSER, SIGNOUT, SIGNOUT_MAINUSER, SWITCH, SWITCH_MAINUSER);

using ProfileUpdates = std::vector<std::pair<ProfilePtr, eProfileUpdate>>;

/// The signed-in profiles of the session, in the order in which they signed in.
class BaseProfileCollection : public engine::Trackable {
public:
    engine::Event<> OnReady;
    engine::Event<const ProfileUpdates&> OnRefresh;
    engine::Event<ProfilePtr> OnSignIn;
    engine::Event<ProfilePtr> OnSignOut;
    engine::Event<> OnStorageSelectionFailure;
    engine::Event<ProfilePtr> OnMainUserChanged;
    engine::Event<BaseProfileCollection&> OnProfileCollectionChanged;
    engine::Event<ProfilePtr> OnSecondaryUserChanged;
    /// The device whose controller was lost, and whether the notice is now shown.
    engine::Event<Device, bool> OnControllerLostDialogDisplayed;

    virtual ~BaseProfileCollection() = default;

    const ProfilePtr& operator[](int index) const { return _profiles.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(_profiles.size()); }
    auto begin() const { return _profiles.begin(); }
    auto end() const { return _profiles.end(); }
    ProfilePtr FindProfile(Device device) const;

    bool IsReady() const { return _isReady; }
    bool PendingDestruction() const { return _pendingDestruction; }
    void SetPendingDestruction(bool pending) { _pendingDestruction = pending; }
    virtual bool IsMainUserProfileChangeAllowed() const;
    Device MainDevice() const { return _mainDevice; }
    Device SecondaryDevice() const { return _secondaryDevice; }
    void SetSecondaryDevice(Device device) { _secondaryDevice = device; }
    Device LostCtrlDevice() const { return _lostCtrlDevice; }
    bool DisplayNoCtrl() const { return _displayNoCtrl; }
    /// Asking for the notice is ignored while the disconnect alert is open.
    void SetDisplayNoCtrl(bool display);

    virtual void RetrieveProfiles(Device mainDevice, bool saveAllowed) = 0;
    virtual void Execute() {}
    virtual void DebugShowDisconnectPopup() {}
    virtual void Dispose() { _isReady = false; }

    void AddProfile(ProfilePtr profile) { _profiles.push_back(std::move(profile)); }
    /// These two raise their event only once the collection is ready.
    virtual void SignIn(ProfilePtr profile);
    virtual void SignOut(ProfilePtr profile);
    virtual void DispatchSignIn(ProfilePtr profile) { OnSignIn.Raise(profile); }
    virtual void DispatchSignOut(ProfilePtr profile) { OnSignOut.Raise(profile); }
    void StorageSelectionFailure() { OnStorageSelectionFailure.Raise(); }
    void DispatchOnMainUserChanged(ProfilePtr profile) { OnMainUserChanged.Raise(profile); }
    void DispatchOnSecondaryUserChanged(ProfilePtr profile) { OnSecondaryUserChanged.Raise(profile); }
    void DispatchOnProfileCollectionChanged() { OnProfileCollectionChanged.Raise(*this); }
    void DispatchOnRefresh(const ProfileUpdates& updates) { OnRefresh.Raise(updates); }

protected:
    void SetIsReady(bool ready);

    Device _mainDevice = Device::Invalid;
    Device _lostCtrlDevice = Device::Invalid;

private:
    Device _secondaryDevice = Device::Invalid;
    bool _displayNoCtrl = false;
    bool _isReady = false;
    bool _pendingDestruction = false;
    std::vector<ProfilePtr> _profiles;
};

using IProfileCollection = BaseProfileCollection;

/// The collection of this platform: one local player, on the first device.
class ProfileCollection : public BaseProfileCollection {
public:
    void RetrieveProfiles(Device mainDevice, bool saveAllowed) override;
};

/// The base of a collection whose profiles share one set of save data.
class SharedProfileCollection : public BaseProfileCollection {
public:
    void RetrieveProfiles(Device /*mainDevice*/, bool /*saveAllowed*/) override {}
};

namespace ProfileCollectionFactory {

/// The arguments are for platforms whose save system needs them.
std::unique_ptr<BaseProfileCollection> Create(const std::string& gameIdentifier, int saveGameSize);

}  // namespace ProfileCollectionFactory

}  // namespace framework
