// The screens as the multiplayer manager's session asks for them: the roster update, the loading icon, the primary
// device and the pause when the window loses the focus.

#include <utility>

#include "game/online/multiplayer_manager.h"
#include "game/online/session_screens.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"
#include "game/ui/screens/pause/pause_component.h"

namespace game {
namespace {

/// The screens' answers to the session.
class AppSessionScreens final : public SessionScreens {
public:
    void RequestRosterUpdate(framework::GFContextComponent& component,
                             std::function<void()> onComplete) const override {
        App::C().RosterUpdate()->Request(component, true, true, {}, std::move(onComplete));
    }

    void ShowLoadingIcon() const override {
        if (IndependantMenuView* overlay = App::V().IndependentMV()) {
            overlay->ShowLoadingIcon(MultiplayerManager::kLoadingIconId,
                                     IndependantMenuView::LoadingIconStatus::LOADING);
        }
    }

    void HideLoadingIcon() const override {
        if (IndependantMenuView* overlay = App::V().IndependentMV()) {
            overlay->HideLoadingIcon(MultiplayerManager::kLoadingIconId);
        }
    }

    framework::Device PrimaryDevice() const override { return App::M().Device().Primary(); }

    void PauseOnFocusLost() const override { PauseComponent::OnFocusPauseAttempt(); }
};

const AppSessionScreens g_appSessionScreens;
[[maybe_unused]] const bool kAppSessionScreensInstalled = (SessionScreens::Install(&g_appSessionScreens), true);

}  // namespace
}  // namespace game
