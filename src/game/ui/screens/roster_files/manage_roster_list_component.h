#pragma once

#include <memory>

#include "framework/io/global_storage.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/roster_files/roster_data.h"

namespace game {

class PopupFeedbackComponent;
struct PopupButtonData;

/// Drives the roster file list in one of its modes: finds out whether a downloaded roster is there, answers the list's
/// choices and popups, and goes on to the context that follows the mode.
class ManageRosterListComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    ManageRosterListComponent(eGameFlowContext nextContext, eRosterListMode viewMode);

    Device GetDevice() override;
    /// The view switches these with its input.
    void Listen();
    void StopListening();

    void DisplayPopup(ePopupTransition transition);
    void TransitionToNextContext();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    void OnSearchComplete(const framework::GlobalStorage::FindResult& result);
    void OnUICallback(UIEventID eventId, const std::any& obj);
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);
    void RosterSavedCallback();
    void EndRosterSaveTask();
    static bool UserSessionIsValid();

    Device _currentDevice = Device::Invalid;
    std::unique_ptr<framework::GlobalStorage::Finder> finder;
    bool _searchDone = false;
    eRosterListMode _viewMode;
    eGameFlowContext _nextContext;
    engine::Ref<PopupFeedbackComponent> FeedbackComponent;
};

class ManageRosterListContext : public MainMenuScreenContext {
public:
    ManageRosterListContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                            UIScreenID uiScreenId, eGameFlowContext nextContext, eRosterListMode mode);
};

}  // namespace game
