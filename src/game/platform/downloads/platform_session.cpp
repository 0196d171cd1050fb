// The platform's services as the multiplayer manager's session asks for them, with the version of the rosters that
// the downloads keep.

#include "game/online/session_platform.h"
#include "game/platform/core.h"
#include "game/platform/downloads/roster_info.h"

namespace game {
namespace {

/// The platform's answers to the session.
class PlatformSession final : public SessionPlatform {
public:
    engine::Event<>& OnInviteAccepted() const override { return Core::OnInviteAccepted(); }
    void Initialize() const override { Core::Initialize(); }
    void Update() const override { Core::Update(); }
    void Destroy() const override { Core::Destroy(); }
    void NotifyMultiplayerInUse() const override { Core::NotifyMultiplayerInUse(); }
    bool IsUserSignedIn(unsigned user, bool online) const override { return Core::IsUserSignedIn(user, online); }

    bool IsRestrictedByParentalControl(int minimalAgeRequirement) const override {
        return Core::IsRestrictedByParentalControl(minimalAgeRequirement);
    }

    bool IsMultiplayerAllowed(framework::Device device) const override { return Core::IsMultiplayerAllowed(device); }
    bool IsVersionUpdated() const override { return Core::IsVersionUpdated(); }
    int RosterVersion() const override { return GameContentAcessibilityManager::Instance().RosterVersion(); }
};

const PlatformSession g_platformSession;
[[maybe_unused]] const bool kPlatformSessionInstalled = (SessionPlatform::Install(&g_platformSession), true);

}  // namespace
}  // namespace game
