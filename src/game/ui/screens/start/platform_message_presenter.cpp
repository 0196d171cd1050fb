/*
 * Moves messages that wait in the platform core into popups, at most one per update. OnUpdate
 * first asks whether the menus are idle and takes a message only after that, so one that cannot be
 * shown yet stays where it is. Once the popup's view is set in the popup model, an open popup
 * holds back the next message.
 */
#include "game/ui/screens/start/platform_message_presenter.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"

#include "engine/core/data/registry.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"
#include "game/platform/core.h"
#include "game/save/session.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"

namespace game {

ENGINE_TYPE(PlatformMessagePresenter, engine::Component) {}

bool PlatformMessagePresenter::IsMenuAtRest() {
    // The flow is tested for null first because a later term calls into it.
    const framework::GFContextMgr* flow = MainFlow::Get();
    return flow != nullptr && GlobalData::Instance()->GamePhase == eGamePhase::IN_MENUS &&
           flow->PendingContextTransitionCount() == 0 && Session::Current().IsReady() && !App::M().Popup().open();
}

void PlatformMessagePresenter::OnUpdate() {
    if (!IsMenuAtRest()) {
        return;
    }
    if (const std::optional<Core::Message> message = Core::TakeMessage()) {
        GenericPopupUIView& popup =
            App::V().Popup().Ask(message->title, message->text,
                                 {{PopupButtonData::eButtonType::PositiveAnswer, engine::Localize("PromptOK"), {}}});
        // Published now, so that the next message waits for this one.
        App::M().Popup().SetView(&popup);
    }
}

}  // namespace game
