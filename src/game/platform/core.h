#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "framework/core/device.h"
#include "game/localization/system_language.h"

namespace game {

/// The platform's services to the game.
class Core {
public:
    struct Message {
        std::string title;
        std::string text;

        bool operator==(const Message&) const = default;
    };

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

    /// Logs the message and keeps it until the menus can show it. The caller goes on at once.
    static void MessageBox(const std::string& title, const std::string& message);
    /// The oldest message that the player has not seen yet.
    static std::optional<Message> TakeMessage();
};

}  // namespace game
