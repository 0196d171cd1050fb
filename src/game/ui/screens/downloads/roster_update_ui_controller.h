#pragma once

#include "game/platform/downloads/roster_update_task.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

struct UIElementValue;

/// The one way in which a screen asks for a roster update. It puts the questions to the user and reports the result,
/// through the popups of whichever screen is listening to the session.
class RosterUpdateUIController : public UIController, public IRosterUpdateListener {
    ENGINE_DESCRIBED(RosterUpdateUIController);

public:
    using ResultHandler = std::function<void(eRosterUpdateResult, eRosterUpdateError, bool, int, int, bool)>;
    using PermissionHandler = std::function<void(eRosterUpdateReason, std::function<void(bool)>)>;

    /// The component's context is a MenuContext. Every callback may be empty; the last two then are the defaults.
    void Request(framework::GFContextComponent& component, bool requireUserPermission, bool forceRosterSelection,
                 std::function<void()> onStart = {}, std::function<void()> onComplete = {}, ResultHandler onResult = {},
                 PermissionHandler onAskPermission = {});

    static void HandleRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid,
                                         int deviceId, int rosterVersion, bool forceRosterSelection);
    void HandleAskPermission(eRosterUpdateReason reason, std::function<void(bool)> userResponseCallback);
    static void ResetErrorCodeVariables() { RosterUpdateErrorCodes::Current() = {}; }
    bool ShouldForceRosterSelection() const { return _shouldForceRosterSelection; }
    void SetShouldForceRosterSelection(bool force) { _shouldForceRosterSelection = force; }

    void AskPermission(eRosterUpdateReason reason, std::function<void(bool)> userResponseCallback) override;
    void OnRosterDownloadStart(DownloadFileTask& downloadTask) override;

protected:
    virtual void GenericPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);

private:
    void BeginUpdate();
    void EndUpdate();
    void OnRosterUpdateResult(eRosterUpdateResult result, eRosterUpdateError error, bool isRosterValid, int deviceId,
                              int rosterVersion, bool forceRosterSelection);
    void GoToRosterList(Device device) const;

    ResultHandler _onResultHandler;
    PermissionHandler _onAskPermissionHandler;
    std::function<void(bool)> rosterUpdateResponseCallback;
    bool _shouldForceRosterSelection = true;
    bool _initialRosterCheck = false;
};

/// Lets a button of a menu look for new rosters.
class RosterUpdateUIButtonElementController : public RosterUpdateUIController {
    ENGINE_DESCRIBED(RosterUpdateUIButtonElementController);

public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* screenView) override;

private:
    void OnButtonSelected(const UIElementValue* value);
};

}  // namespace game
