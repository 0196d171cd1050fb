/*
 * Keeps the list of signed-in profiles and raises the events for signing in, signing out and
 * becoming ready. The first RetrieveProfiles adds the local player before the collection is ready,
 * so listeners learn of that player through OnReady, not OnSignIn.
 */
#include "framework/io/profile_collection.h"

#include <algorithm>

#include "framework/core/game_hooks.h"

namespace framework {

ProfilePtr BaseProfileCollection::FindProfile(Device device) const {
    // The first match wins if several profiles share a device.
    const auto found = std::ranges::find(_profiles, device, &Profile::Device);
    return found == _profiles.end() ? nullptr : *found;
}

bool BaseProfileCollection::IsMainUserProfileChangeAllowed() const {
    return !GameHooks::Get().isGameModeActive();
}

void BaseProfileCollection::SetDisplayNoCtrl(bool display) {
    if (!display || !GameHooks::Get().isAlertOpen()) {
        _displayNoCtrl = display;
    }
}

void BaseProfileCollection::SignIn(ProfilePtr profile) {
    AddProfile(profile);
    if (_isReady) {
        DispatchSignIn(std::move(profile));
    }
}

void BaseProfileCollection::SignOut(ProfilePtr profile) {
    // Compares pointers, so another object for the same person stays.
    std::erase(_profiles, profile);
    if (_isReady) {
        DispatchSignOut(std::move(profile));
    }
}

void BaseProfileCollection::SetIsReady(bool ready) {
    // The flag changes before the event, so handlers already see the collection as ready.
    // Repeating true raises nothing.
    const bool wasReady = std::exchange(_isReady, ready);
    if (ready && !wasReady) {
        OnReady.Raise();
    }
}

void ProfileCollection::RetrieveProfiles(Device /*mainDevice*/, bool saveAllowed) {
    const std::string name = GameHooks::Get().localizedText("id_login_guest");
    SignIn(std::make_shared<Profile>(name, Device::LocalPadDevice1, false, saveAllowed));
    SetIsReady(true);
}

std::unique_ptr<BaseProfileCollection> ProfileCollectionFactory::Create(const std::string& /*gameIdentifier*/,
                                                                        int /*saveGameSize*/) {
    return std::make_unique<ProfileCollection>();
}

}  // namespace framework
