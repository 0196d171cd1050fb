#pragma once

#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/menu_base_view.h"
#include "game/ui/screens/preparation/roster_variables.h"

namespace game {

class ChoosePitcherSideVariables;

/// The script of the screen of starting pitchers: it hands each device's input to that device's side.
class ChoosePitcherMenuUIView : public RosterVariables {
public:
    ChoosePitcherSideVariables& LeftVariables() const { return *_leftVariables; }
    ChoosePitcherSideVariables& RightVariables() const { return *_rightVariables; }
    /// Null for a device that has none.
    ChoosePitcherSideVariables* GetSide(Device device) const;
    bool ReadyToAdvance() const;
    bool IsBuilt() const { return _isBuilt; }

    /// Once, when the screen is displayed.
    void BuildSides();
    void StartRankedTimer();
    void ForceSideReady() override;
    void EnableButtonColliders(bool isEnabled) const;
    void AskToQuit(Device device);

    void OnEnable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ChoosePitcherMenuUIView);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void ContinueIfReady() const;

    engine::Ref<ChoosePitcherSideVariables> _leftVariables;
    engine::Ref<ChoosePitcherSideVariables> _rightVariables;
    bool _isBuilt = false;
};

/// Back takes a side's choice back; then it leaves the screen or, online, asks whether to quit the match.
class ChoosePitcherMenuUIController : public MenuUIController {
public:
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override {
        return false;
    }
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(ChoosePitcherMenuUIController);
};

/// The screen on which each side chooses its starting pitcher.
class ChoosePitcherView : public MenuBaseView {
public:
    ChoosePitcherMenuUIView& MenuVariables() const { return *_menuVariables; }

    void ResolveAssets() override;
    void Display();
    /// Leaving then first closes the blades over the screen. Cleared on every display.
    bool GoingIntoGame() const { return _goingIntoGame; }
    void SetGoingIntoGame(bool goingIntoGame) { _goingIntoGame = goingIntoGame; }
    void Hide() override;
    /// Raises the continue event if both sides are ready, at most once.
    void ContinueIfReady();
    void OnRankedTimerElapsed();

    // What the online opponent does.
    void SetRankedTimerValue(int secondsRemaining) const;
    void OnRankedTimerFinished();
    void OnlineOpponentItemSelected(int highlightIndex, bool useBullpen);
    /// The opponent's choice may come before this side's screen is up, when his machine is a moment ahead: it is kept
    /// until the screen shows, or each side would wait for the other for good. A club selection starts with none.
    static void KeepOpponentChoice(int highlightIndex, bool useBullpen);
    static void ForgetOpponentChoice();
    /// Up, and taking the opponent's calls.
    bool IsUp() const { return _menuVariables && _menuVariables->IsBuilt(); }
    void OpponentRostersInited();
    void UpdateOpponentRosterData(const std::string& positions, const std::string& playerIds);
    void DisplayPopupSessionTerminated();

    /// Lets the continue event be raised again, after the flow has refused it.
    void AllowContinue() { _hasContinued = false; }

private:
    ENGINE_DESCRIBED(ChoosePitcherView);

    void Report(UIEventID eventId) { DispatchEvent(eventId, static_cast<UIScreenView*>(this)); }

    engine::Ref<ChoosePitcherMenuUIView> _menuVariables;
    bool _goingIntoGame = false;
    bool _hasContinued = false;
};

}  // namespace game
