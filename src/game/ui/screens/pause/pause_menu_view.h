/*
 * Declares the pause menu in three parts: a screen with its open and close states, a view holding
 * the template's nodes and labels, and a controller that takes select, back and popup input. The
 * screen's state is static, so it is shared rather than kept per screen object; others read it
 * through State() or follow it through OnPauseMenuStateChange(). The controller keeps references
 * to both the view and the PauseMenuComponent whose methods it can run.
 */
#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/pause/pause_menu_context.h"

namespace engine {
class Label;
class Node;
class Picture;
class Sprite;
}  // namespace engine

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

class MatchTeamColor;
class NavbarManager;
class PopupUIView;
class UIElement;

/// The pause menu's screen. Only the pauser's copy has buttons; his online opponent's waits.
class PauseMenuView : public UIScreenView {
public:
    enum class PauseMenuState { UKNOWN, OPENING, OPEN, CLOSING, CLOSED };

    /// This device's user asked for the pause.
    static bool& IsPauser();
    // Returned by value, so a caller can't alter the state through it, whereas IsPauser() hands
    // out a reference that can be assigned to.
    static PauseMenuState State();
    static engine::Event<PauseMenuState>& OnPauseMenuStateChange();

    void Init() override;
    void Show() override;
    void Hide() override;

    void SetForfeitPromptEnable(bool enabled);

    bool IsForfeitAllowed() const { return _isForfeitAllowed; }

    // Both conditions must hold: with forfeits allowed, the device that asked for the pause still
    // gets false here, though IsForfeitAllowed() gives it true.
    bool IsAbleToForfeit() const { return _isForfeitAllowed && !IsPauser(); }

private:
    ENGINE_DESCRIBED(PauseMenuView);

    static void SetState(PauseMenuState state);

    // Belongs to one screen object, unlike the static state, and starts false, so both forfeit
    // queries answer no until it is set.
    bool _isForfeitAllowed = false;
};

/// The script of the pause menu's template.
class PauseMenuUIView : public MenuUIView {
public:
    void ShowMatch(Device user) const;
    void UpdateTeamColor(eTeam team) const;
    void OnPressedButton(eElementID button);
    /// A held menu keeps its selection where it is whatever direction is pressed; a press still clicks it.
    void HoldNavigation(bool isHeld) const;

    engine::Ref<engine::Node> ButtonSubstitutions;
    engine::Ref<engine::Node> otherPlayerPaused;
    engine::Ref<engine::Label> gamerTag;
    engine::Ref<engine::Label> normalInningNum;
    engine::Ref<engine::Label> normalInningSup;
    engine::Ref<engine::Label> score;
    engine::Ref<engine::Label> otherPlayerPausedLabel;
    engine::Ref<engine::Picture> homeTeamLogo;
    engine::Ref<engine::Picture> awayTeamLogo;
    engine::Ref<engine::Sprite> normalInningDir;
    engine::Ref<NavbarManager> promptBar;
    engine::Ref<MatchTeamColor> RefColor;

private:
    ENGINE_DESCRIBED(PauseMenuUIView);
};

class PauseMenuUIController : public MenuUIController {
public:
    static constexpr const char* kOtherPlayerPauseMenuText = "Friendly_GamePaused";

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void HandlePopupViewControllingDeviceChanged(PopupUIView* popup, Device device) override;
    void OnPressedButton(eElementID button);

private:
    ENGINE_DESCRIBED(PauseMenuUIController);

    void DisableMenu();
    void OnMenuStateChange(PauseMenuView::PauseMenuState state);
    // The action is a pointer to a PauseMenuComponent method that takes just the device and
    // returns nothing; a method of another shape can't be passed.
    void Confirm(ePopupTransition question, void (PauseMenuComponent::*action)(Device), Device device);
    void HandleQuit(Device device);

    engine::Ref<PauseMenuComponent> _pauseMenuComponent;
    engine::Ref<PauseMenuUIView> _pauseMenuView;
    bool _isDisabled = false;
};

}  // namespace game
