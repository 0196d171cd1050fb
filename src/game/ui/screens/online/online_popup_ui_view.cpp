/*
 * Runs the popup behind the main menu's Online entry and filters the input that reaches it. The
 * controller first turns away devices that may not act, then swallows selects once a choice is
 * under way. Choose carries out one choice by handing over to the main menu's component or by
 * replacing the popup with the join screen. While enabled, the view also watches for a connected
 * host and a lost sign-in, and on disabling it gives the main menu its buttons back.
 */
#include "game/ui/screens/online/online_popup_ui_view.h"

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/core.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

constexpr const char* kJoinPopupTemplate = "JoinPopupPrefab";

TileMainMenuVariables* OnlinePopupsTileMenu() {
    const TileMainMenuView* view = UIScreenFactory::TileMainMenuViewInstance();
    return view != nullptr ? view->Menu() : nullptr;
}

// Walks from view to menu to controller to component, and a null at any step gives null. Choose
// then does nothing.
TileMainMenuComponent* OnlinePopupsMainMenu() {
    TileMainMenuVariables* menu = OnlinePopupsTileMenu();
    const auto* controller = menu != nullptr ? menu->GetComponent<TileMainMenuUIController>() : nullptr;
    return controller != nullptr ? controller->Component() : nullptr;
}

// Without a main user no device qualifies, not even the primary one.
bool IsOnlinePopupsUserDevice(Device device) {
    const User* user = Session::Current().MainUser();
    return user != nullptr && (device == user->Device() || device == App::M().Device().Primary());
}

}  // namespace

// Choose is registered under this string, so the name must stay in step with whatever looks it up.
ENGINE_TYPE(OnlinePopupUIView, PopupUIView) {
    type.Method("Choose", &OnlinePopupUIView::Choose);
}

ENGINE_TYPE(OnlinePopupUIController, PopupUIController) {}

void OnlinePopupUIView::OnStart() {
    PopupUIView::OnStart();
    SetControllerIndex(App::M().Device().Primary());
}

void OnlinePopupUIView::OnEnable() {
    PopupUIView::OnEnable();
    _subscriptions.Add(MultiplayerManager::Get().onHostConnected, this, &OnlinePopupUIView::OnHostConnected);
}

// Undoes what may be left from the popup's time on screen: the main menu's colliders come back on
// and the loading icon goes. Both are tested for null, since either may be absent by now.
void OnlinePopupUIView::OnDisable() {
    _subscriptions.Clear();
    if (TileMainMenuVariables* menu = OnlinePopupsTileMenu()) {
        menu->EnableButtonColliders(true);
    }
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ForceHideLoadingIcon();
    }
    PopupUIView::OnDisable();
}

void OnlinePopupUIView::OnUpdate() {
    // GlobalData is tested first, so the session is not asked for its user when the global data
    // does not exist.
    const User* user = GlobalData::IsValid() ? Session::Current().MainUser() : nullptr;
    if (user != nullptr && !Core::IsUserSignedIn(user->Device(), true)) {
        if (const TileMainMenuView* view = UIScreenFactory::TileMainMenuViewInstance()) {
            view->HandleInternetDisconnectionOnOnlineSubmenu();
        }
    }
}

// A ranked game leaves the popup open; for other games the connected host ends it.
void OnlinePopupUIView::OnHostConnected() {
    if (!MultiplayerManager::IsRankedGame() && PopupController() != nullptr) {
        PopupController()->Close();
    }
}

// _isChoosing is set before the work starts and nothing in this class clears it, so a second click
// during the transition is ignored. An element that is not one of the three buttons changes
// nothing.
void OnlinePopupUIView::Choose(eElementID element) {
    TileMainMenuComponent* mainMenu = OnlinePopupsMainMenu();
    if (_isChoosing || mainMenu == nullptr) {
        return;
    }
    // Falls back to the default device while no primary one has been set.
    const Device device =
        App::M().Device().Primary() == Device::Invalid ? App::M().Device().Default() : App::M().Device().Primary();
    switch (element) {
        case eElementID::OnlinePopup_Friendly:
            _isChoosing = true;
            Input().Suspend();
            mainMenu->TransitionToFriendlyMode(device);
            return;
        case eElementID::OnlinePopup_Join:
            _isChoosing = true;
            Input().Suspend();
            OpenJoinScreen();
            return;
        case eElementID::OnlinePopup_Ranked:
            // Returns before _isChoosing is set and input is suspended, so the other buttons still
            // work after this refusal.
            if (GameSetup::Current().GameMode() == eGameMode::Friendly) {
                return;
            }
            _isChoosing = true;
            Input().Suspend();
            mainMenu->ShowRankedHubLeaderboards(device);
            return;
        default:
            return;
    }
}

void OnlinePopupUIView::OpenJoinScreen() {
    // The join screen takes this one's place, so that Back from it leads to the main menu.
    const engine::Node* prototype = UIScreenFactory::LoadPrefab(kJoinPopupTemplate);
    if (PopupController() != nullptr) {
        PopupController()->Close();
    }
    if (prototype == nullptr) {
        return;
    }
    engine::Node* copy = engine::Instantiate(*prototype, engine::FindWithTag(UITags::kPopupLayer));
    if (auto* popup = copy->GetComponent<PopupUIView>()) {
        // The device is set before Init, so that it is already in place when Init runs.
        popup->SetControllerIndex(App::M().Device().Primary());
        popup->Init();
    }
}

// An invalid device stands for the primary one and is replaced before the check, which would
// otherwise judge the invalid value itself. False means the input was not taken; true during a
// choice means it was taken and dropped. A null element passes the cast as null and goes on to the
// base.
bool OnlinePopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                UIInputState state) {
    if (device == Device::Invalid) {
        device = App::M().Device().Primary();
    }
    if (!IsOnlinePopupsUserDevice(device) || App::M().Popup().IsTrc()) {
        return false;
    }
    const auto* view = dynamic_cast<const OnlinePopupUIView*>(element);
    if (view != nullptr && view->IsChoosing()) {
        return true;
    }
    return PopupUIController::HandleSelectInput(element, device, type, state);
}

// Stricter than select: the main user's own device is not enough if it differs from the primary
// one, and an invalid device is not replaced.
bool OnlinePopupUIController::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (device != App::M().Device().Primary() || App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    return PopupUIController::HandleBackInput(element, device, type, state);
}

}  // namespace game
