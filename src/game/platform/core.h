#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"
#include "game/boot/records/system_messages.h"
#include "game/localization/system_language.h"

namespace game {

/// The platform's services to the game, its message box among them (`SystemMessages`).
class Core : public SystemMessages {
public:
    static engine::Event<>& OnInviteAccepted();
    static engine::Event<>& OnStorageDeviceListChanged();

    static bool IsUserSignedIn(unsigned user, bool online);
    static bool IsUserSignedIn(framework::Device device, bool online) {
        return IsUserSignedIn(static_cast<unsigned>(device), online);
    }
    /// This platform has no parental controls.
    static bool IsRestrictedByParentalControl(int /*minimalAgeRequirement*/) { return false; }
    /// Anyone may play online here: a match between two copies of the game needs no account.
    static bool IsMultiplayerAllowed(framework::Device /*device*/) { return true; }
    /// Whether this is the version that the platform's online service asks for. There is no such service: the two
    /// games compare their versions when they connect.
    static bool IsVersionUpdated() { return true; }
    static SystemLanguage GetAccountLanguage();

    // This platform has nothing to do for these.
    static void Initialize() {}
    static void Update() {}
    static void Destroy() {}
    static void NotifyMultiplayerInUse() {}
    static void RequestSignIn(bool /*online*/) {}
    static void MessageBoxYesNo(const std::string& /*title*/, const std::string& /*message*/,
                                const std::function<void(bool)>& /*callback*/) {}
};

}  // namespace game
