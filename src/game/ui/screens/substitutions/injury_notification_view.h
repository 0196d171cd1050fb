#pragma once

#include "engine/core/data/described.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/data/players/positions.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace engine {
class Label;
class Node;
class Picture;
}  // namespace engine

namespace game {

struct SubstitutionRequest;

/// The script of the injury notice's template.
class INGAME_InjuryInfoVariables : public MenuUIView {
public:
    /// True when the proposal is rejected.
    engine::Event<bool> OnButtonPress;

    void OnAcceptButtonPress() { OnButtonPress.Raise(false); }

    void OnRejectButtonPress() { OnButtonPress.Raise(true); }

    /// Raised with the controller that closed the dialog about a lost one: it answers the notice from now on.
    engine::Event<Device> OnControllerReturned;
    engine::Event<> OnControllerLost;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

    engine::Ref<engine::Label> description;
    engine::Ref<engine::Label> injuredName;
    engine::Ref<engine::Label> subName;
    engine::Ref<engine::Picture> injuredPortrait;
    engine::Ref<engine::Picture> injuredTeamLogo;
    engine::Ref<engine::Picture> subPortrait;
    engine::Ref<engine::Picture> subTeamLogo;
    engine::Ref<engine::Node> buttonsContainer;
    /// Says the key that answers, to the user who answers; shown with the buttons.
    engine::Ref<engine::Node> promptBar;

private:
    ENGINE_DESCRIBED(INGAME_InjuryInfoVariables);
};

/// The notice reports acceptance as `eNavContinue`, and a refusal as `eNavBack`.
class InGameInjuryNotificationView : public UIScreenView {
public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;

    void SetPlayerSelectionMenu(const SubstitutionRequest& injury, eTeam team, eZarvoTeamPosition injuredPosition);
    /// The online opponent has answered.
    void CloseInjuryNotification();
    /// The notice is complete: once both peers have it in front of them, its buttons answer.
    void CompleteCreation();
    /// Both peers have the notice in front of them: a local user answers it once his buttons are released.
    bool IsReadyForInput() const { return _isReadyForInput; }

private:
    ENGINE_DESCRIBED(InGameInjuryNotificationView);

    /// The press that opened the notice, or closed a dialog over it, must not answer it.
    engine::Routine EnableInputOnceReleased();
    void DisableInput();
    void TakeOverBy(Device device);
    void PressBarFor(Device device) const;

    void OnButtonPress(bool isRejected) {
        DispatchEvent(isRejected ? UIEventID::eNavBack : UIEventID::eNavContinue, DrivingDevice);
    }

    engine::Ref<INGAME_InjuryInfoVariables> Variables;
    Device DrivingDevice = Device::Ai;
    engine::RoutineHandle _enableInput;
    /// Online, the notice that this device opened on its own has nobody to meet.
    bool _skipMultiplayerBarriers = false;
    /// Both peers have met before the answer: a local user may answer once his buttons are released.
    bool _isReadyForInput = false;
};

}  // namespace game
