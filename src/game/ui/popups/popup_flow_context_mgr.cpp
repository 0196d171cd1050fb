/*
 * Creates the contexts that open on the popup layer and runs the generic one from showing to
 * answer. GenericPopupComponent builds the popup's content through PopupTransitionMap when it
 * enters, fills the view and listens for a button press. A press stores the answer under the
 * popup's id and requests the end of the context, after which whoever waits for the leave task can
 * fetch it.
 */
#include "game/ui/popups/popup_flow_context_mgr.h"

#include "framework/core/log.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/controls/controls_context.h"
#include "game/ui/screens/home_run/home_run_sequence_context.h"
#include "game/ui/screens/preparation/teams/game_options_context.h"
#include "game/ui/screens/settings/settings_context.h"

namespace game {

PopupFlowContextMgr::PopupFlowContextMgr(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFContextMgr(asyncTaskMgr) {
    // Registering from the enum itself means that a new ContextUid needs no line here, but it does
    // need its own case in CreateContext.
    for (const ContextUid uid : engine::EnumValues<ContextUid>()) {
        RegisterContextUid(uid);
    }
}

std::unique_ptr<framework::GFContext> PopupFlowContextMgr::CreateContext(framework::GFId uid) {
    switch (static_cast<ContextUid>(uid)) {
        case ContextUid::eGenericPopupContext:
            return std::make_unique<GenericPopupContext>(AsyncTaskMgr(), UITags::kPopupLayer,
                                                         UIScreenID::eGenericPopup);
        case ContextUid::eGameOptionsPopupContext:
            return std::make_unique<GameOptionsContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eGameOptions);
        case ContextUid::ePauseSettingsPopupContext:
            return std::make_unique<SettingsContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eSettings,
                                                     SettingsType::PauseMenuSettings);
        case ContextUid::ePauseControlsPopupContext:
            return std::make_unique<ControlsContext>(AsyncTaskMgr(), UITags::kPopupLayer, UIScreenID::eControls);
        case ContextUid::eHomeRunSequencePopupContext:
            return std::make_unique<HomeRunSequenceContext>(AsyncTaskMgr(), UITags::kPopupLayer,
                                                            UIScreenID::eHomeRunSequence);
    }
    // Reached for a uid that matches none of the cases; the result is then null.
    framework::Log::Error("Invalid context Uid: {0}", uid.Value());
    return nullptr;
}

GenericPopupContext::GenericPopupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                         UIScreenID uiScreenId)
    : MenuContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    GenericPopupComponent& popup = AddContextComponent<GenericPopupComponent>();
    // InitScreen looks up the view while the popup component enters and gives up if there is none,
    // so entering is ordered against the menu component. Leaving names the two the other way
    // round.
    AddContextComponentDependency(framework::GFContextAction::eEnter, MenuComponent(), popup);
    AddContextComponentDependency(framework::GFContextAction::eLeave, popup, MenuComponent());
}

std::string GenericPopupComponent::GetContextDescription() const {
    return fmt::format("transId: {}/{}", engine::ToInt(_popupTransitionId), _popupTransitionId);
}

framework::GFAsyncTaskPtr GenericPopupComponent::Enter(std::uint32_t actionTaskUid) {
    // The context's transition id is the popup's id. It must be set before InitScreen, which looks
    // the content up by it.
    _popupTransitionId = static_cast<ePopupTransition>(Context().TransitionId());
    InitScreen();
    return DoneTask();
}

void GenericPopupComponent::InitScreen() {
    // The user data has one type at most, so at least one of these is null. With a list, or with
    // no data, the primary device counts as the asker. A list needs two elements or more, as at(1)
    // throws on a shorter one.
    const Device* asker = Context().UserDataAs<Device>();
    const auto* list = Context().UserDataAs<std::vector<std::any>>();
    const Device device = asker != nullptr ? *asker : ModelMgr::Instance().Device().Primary();
    const std::optional<PopupData> data =
        PopupTransitionMap::CreatePopupData(_popupTransitionId, device, list != nullptr ? list->at(1) : std::any());

    GenericPopupView* view = UIScreenFactory::GenericPopupViewInstance();
    if (view == nullptr || !data) {
        // Nobody could answer it.
        framework::Log::Error("The popup {0} cannot be shown", _popupTransitionId);
        // No answer has been stored, so a waiting PopupFeedbackComponent ends its wait without
        // raising onTransitionCompleted.
        ContextMgr().RequestContextEnd();
        return;
    }
    view->MenuVariables()->PopupId = _popupTransitionId;
    _subscriptions.Add(view->OnUIScreenViewEvent, this, &GenericPopupComponent::OnUICallback);
    view->SetPopupWindow(*data, device);
    view->SetPopupFocus(data->DefaultFocus);
}

framework::GFAsyncTaskPtr GenericPopupComponent::Leave(std::uint32_t actionTaskUid) {
    StopListening();
    return DoneTask();
}

void GenericPopupComponent::StopListening() {
    _subscriptions.Clear();
}

void GenericPopupComponent::OnUICallback(UIEventID eventId, const std::any& obj) {
    if (eventId != UIEventID::eItemSelection) {
        return;
    }
    // Listening ends with the first selection, so a second press cannot replace the answer or
    // request the end again.
    StopListening();
    if (const EventData::ItemSelectionData* answer = EventData::ItemSelectionData::From(obj)) {
        PopupTransitionMap::SetPopupFeedback(_popupTransitionId, *answer);
    }
    // The answer has to be stored by now, because it is fetched once the context has left. A
    // selection without usable data still closes the popup, but leaves no answer.
    ContextMgr().RequestContextEnd();
}

}  // namespace game
