/*
 * Keeps two events in one global record and answers sign-in and language questions from the
 * services manager and the system locale. The accessors return references, so all callers share
 * the same events.
 */
#include "game/platform/core.h"

#include "engine/core/global.h"
#include "game/platform/game_platform_services_manager.h"

namespace game {
namespace {

struct PlatformEvents {
    engine::Event<> inviteAccepted;
    engine::Event<> storageDeviceListChanged;
};

}  // namespace

engine::Event<>& Core::OnInviteAccepted() {
    return engine::Global<PlatformEvents>().inviteAccepted;
}

engine::Event<>& Core::OnStorageDeviceListChanged() {
    return engine::Global<PlatformEvents>().storageDeviceListChanged;
}

// Either state is enough; neither argument affects the answer.
bool Core::IsUserSignedIn(unsigned /*user*/, bool /*online*/) {
    const GamePlatformServicesManager& services = GamePlatformServicesManager::Get();
    return services.IsLogged() || services.IsPlayerAuthenticated();
}

SystemLanguage Core::GetAccountLanguage() {
    return engine::Global<SystemLocale>().Language();
}

}  // namespace game
