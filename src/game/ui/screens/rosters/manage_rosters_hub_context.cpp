#include "game/ui/screens/rosters/manage_rosters_hub_context.h"

#include "framework/context/gf_context_mgr.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_controller_mgr.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"
#include "game/ui/screens/rosters/manage_rosters_hub_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

const auto kHubEntry = GameFlowContextEntry::Of<ManageRostersHubContext>(
    eGameFlowContext::eManageGlobalRostersHubContext, UIScreenID::eManageRostersHub,
    framework::GFId(eGameFlowContext::eTileMainMenuContext), true);

ePopupTransition PopupOfResult(eRosterUpdateResult result) {
    switch (result) {
        case eRosterUpdateResult::RosterUpdated:
            return ePopupTransition::RosterUpdated;
        case eRosterUpdateResult::NoUpdateNeeded:
            // With no server to ask, nothing was looked at: the rosters are not known to be up to date.
            return RosterServerTypeExt::HasServer() ? ePopupTransition::NoRosterUpdateNeeded
                                                    : ePopupTransition::NoRosterServer;
        case eRosterUpdateResult::IncompatibleRoster:
        case eRosterUpdateResult::Error:
            return ePopupTransition::RosterUpdateFailed;
        case eRosterUpdateResult::DownloadCancelled:
            // The popup catalogue has no words for a cancelled download, and the player who cancelled it needs
            // none: asking for that popup would fail and leave the hub half locked.
            return ePopupTransition::None;
        default:
            return ePopupTransition::None;
    }
}

/// The answers that say nothing came down, which the hub shows only while it has the focus.
bool IsNothingToDownload(ePopupTransition popup) {
    return popup == ePopupTransition::NoRosterUpdateNeeded || popup == ePopupTransition::NoRosterServer;
}

}  // namespace

ManageRostersHubContext::ManageRostersHubContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                                 UIScreenID uiScreenId, framework::GFId prevContext,
                                                 bool globalRosterManagementEnabled)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ManageRostersHubComponent>(prevContext, globalRosterManagementEnabled);
}

ManageRostersHubComponent::ManageRostersHubComponent(framework::GFId prevContext, bool globalRosterManagement)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive),
      _globalRosterManagement(globalRosterManagement),
      _prevContext(prevContext) {}

Device ManageRostersHubComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : MainUserDevice();
}

framework::GFAsyncTaskPtr ManageRostersHubComponent::Enter(std::uint32_t actionTaskUid) {
    const auto& context = static_cast<const MenuContext&>(Context());
    _view = UIScreenFactory::Get<ManageRostersHubView>(context.MenuComponent().ScreenID());
    if (_view) {
        if (ManageRostersHubUIView* script = _view->UIView(); script != nullptr && script->Controller()) {
            script->Controller()->Init(script, this, _view);
        }
        _view->IsGlobalRosterEditionEnable = _globalRosterManagement;
        _view->Component = this;
        _view->Context = &Context();
        _subscriptions.Add(_view->OnUIScreenViewEvent, this, &ManageRostersHubComponent::OnUICallback);
        if (ManageRostersHubUIView* script = _view->UIView()) {
            if (auto* controller = dynamic_cast<MenuUIController*>(script->Controller())) {
                controller->SubscribeButtonPressedEvent(this, &ManageRostersHubComponent::OnUICallback);
            }
        }
    }
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this, &ManageRostersHubComponent::OnPopupFeedback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr ManageRostersHubComponent::Leave(std::uint32_t actionTaskUid) {
    if (_view) {
        if (ManageRostersHubUIView* script = _view->UIView()) {
            if (auto* controller = dynamic_cast<MenuUIController*>(script->Controller())) {
                controller->UnubscribeButtonPressedEvent(this, &ManageRostersHubComponent::OnUICallback);
            }
        }
        _subscriptions.Clear();
    }
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

void ManageRostersHubComponent::OnUICallback(UIEventID eventId, const std::any& /*payload*/) {
    const Device primary = App::M().Device().Primary();
    switch (eventId) {
        case UIEventID::eManageRostersRequestUpdate:
            GameSetup::Current().SetRosterDownloadCompletePoupupString(
                UILocalization::kRosterUpdateResultChooseActive());
            UIControllerMgr::Instance().RosterUpdate()->Request(
                *this, true, true, {}, {},
                engine::Bind(this, [this](eRosterUpdateResult result, eRosterUpdateError error, bool isValid,
                                          int deviceId, int version, bool force) {
                    HandleRosterUpdateResult(result, error, isValid, deviceId, version, force);
                }));
            break;
        case UIEventID::eManageRostersOpenLoadDeleteScreen:
            if (_view) {
                _subscriptions.End(_view->OnUIScreenViewEvent);
            }
            ContextMgr().RequestContextTransition(eGameFlowContext::eManageRosterListLoadDeleteContext, {}, primary);
            if (_view && _view->UIView()) {
                _view->UIView()->EnableButtonColliders(false);
            }
            break;
        case UIEventID::eNavBack:
            // Whatever the hub was opened from, back leads to the main menu.
            ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {}, primary);
            break;
        default:
            break;
    }
}

void ManageRostersHubComponent::HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError /*error*/,
                                                         bool /*isRosterValid*/, int /*deviceId*/,
                                                         int /*rosterVersion*/, bool /*forceRosterSelection*/) {
    const ePopupTransition popup = PopupOfResult(result);
    ManageRostersHubUIView* script = _view ? _view->UIView() : nullptr;
    // "No update needed" is only said to a hub that has the focus; unsaid, like a result with nothing to say, it
    // must still give the tiles their input back, or the hub would stay deaf after the download tile.
    const bool isUnsaid =
        popup == ePopupTransition::None || (IsNothingToDownload(popup) && (script == nullptr || !script->focused()));
    if (isUnsaid) {
        if (script != nullptr) {
            script->EnableButtonColliders(true);
            script->Input().Resume();
        }
        return;
    }
    if (IsNothingToDownload(popup)) {
        script->SetFocused(false);
    }
    DisplayPopUp(popup, GetDevice(), true, false);
    if (_view && _view->UIView()) {
        _view->UIView()->EnableButtonColliders(false);
    }
}

void ManageRostersHubComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button,
                                                Device /*device*/) {
    const bool isNegative = button != nullptr && button->Type == PopupButtonData::eButtonType::NegativeAnswer;
    ManageRostersHubUIView* script = _view ? _view->UIView() : nullptr;
    if (script == nullptr) {
        return;
    }
    if (!IsRosterUpdateQuestion(popup) || isNegative) {
        script->EnableButtonColliders(true);
    }
    // The download suspended the tiles: whatever it ended with, they take input again once it is answered.
    if (IsNothingToDownload(popup) || PopupOfResult(eRosterUpdateResult::Error) == popup ||
        popup == ePopupTransition::RosterUpdated || popup == ePopupTransition::CancelRosterDownload ||
        (IsRosterUpdateQuestion(popup) && isNegative)) {
        script->Input().Resume();
        script->SetFocused(true);
        // The popup took the tile selection with it, and the hub was not focused when the popup closed, so nothing
        // has selected a tile again: without one, the arrows and select would do nothing on the hub.
        script->ResetButtonSelection(GetDevice());
    }
}

}  // namespace game
