#pragma once

#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/preparation/roster_variables.h"

namespace game {

class ModifyLineupSideVariables;

/// The script of the screen of lineups: it hands each device's input to that device's side, and moves on when both
/// sides are ready.
class ModifyLineupVariables : public RosterVariables {
public:
    ModifyLineupSideVariables& LeftVariables() const { return *_leftVariables; }
    ModifyLineupSideVariables& RightVariables() const { return *_rightVariables; }
    bool ReadyToAdvance() const;

    /// Once, when the screen is shown.
    void BuildSides();
    void StartRankedTimer();
    void ForceSideReady() override;
    void EnableButtonColliders(bool enabled) const;
    void AskToQuit(Device device);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ModifyLineupVariables);

    ModifyLineupSideVariables* SideOf(Device device) const;
    bool HandleInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    engine::Ref<ModifyLineupSideVariables> _leftVariables;
    engine::Ref<ModifyLineupSideVariables> _rightVariables;
};

/// Online, back asks whether to quit the match.
class ModifyLineupUIController : public MenuUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override {
        return false;
    }
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(ModifyLineupUIController);
};

/// The last screen before a match, on which both sides arrange their lineups.
class ModifyLineupView : public UIScreenView {
public:
    ModifyLineupVariables& MenuVariables() const { return *_menuVariables; }

    void ResolveAssets() override;
    void Show() override;
    /// Into a match, its way out begins only once the wipe has closed.
    void Hide() override;

    void Advance();
    void SaveLineupsForGame() const;
    void OnRankedTimerElapsed();

    // What the online opponent does, beyond what reaches his panel.
    void SetSideReadyForOnlineOpponent();
    void SetRankedTimerValue(int secondsRemaining) const;
    void OnRankedTimerFinished();
    void DisplayPopupSessionTerminated();

private:
    ENGINE_DESCRIBED(ModifyLineupView);

    void AdvanceTogetherIfReady();
    /// The screen plays its way out, whether it goes back or on into the match.
    engine::Routine FinishOutro();

    engine::Ref<ModifyLineupVariables> _menuVariables;
    bool _goingIntoGame = false;
};

}  // namespace game
