#include "game/platform/core.h"

#include <algorithm>
#include <deque>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "game/platform/game_platform_services_manager.h"

namespace game {
namespace {

struct PlatformEvents {
    engine::Event<> inviteAccepted;
    engine::Event<> storageDeviceListChanged;
};

struct UnseenMessages : std::deque<Core::Message> {};

}  // namespace

engine::Event<>& Core::OnInviteAccepted() {
    return engine::Global<PlatformEvents>().inviteAccepted;
}

engine::Event<>& Core::OnStorageDeviceListChanged() {
    return engine::Global<PlatformEvents>().storageDeviceListChanged;
}

bool Core::IsUserSignedIn(unsigned /*user*/, bool /*online*/) {
    const GamePlatformServicesManager& services = GamePlatformServicesManager::Get();
    return services.IsLogged() || services.IsPlayerAuthenticated();
}

SystemLanguage Core::GetAccountLanguage() {
    return engine::Global<SystemLocale>().Language();
}

void Core::MessageBox(const std::string& title, const std::string& message) {
    engine::LogInfo("{}", message);
    auto& unseen = engine::Global<UnseenMessages>();
    if (const Message entry{title, message}; std::ranges::count(unseen, entry) == 0) {
        unseen.push_back(entry);
    }
}

std::optional<Core::Message> Core::TakeMessage() {
    auto& unseen = engine::Global<UnseenMessages>();
    if (unseen.empty()) {
        return std::nullopt;
    }
    Message oldest = std::move(unseen.front());
    unseen.pop_front();
    return oldest;
}

}  // namespace game
