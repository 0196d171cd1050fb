#pragma once

#include <vector>

#include "game/save/options.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/steppers/tab_stepper_ui_view.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class UIButtonStepper;

/// The script of the controls screen's template: pages behind tabs, and a panel for each player's control scheme.
class ControlsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eUserControlPopupAnimationList, Hide, Init, Show);

    /// What belongs to one of the two local players.
    struct PlayerPanel {
        ENGINE_DESCRIBED(PlayerPanel);

        /// Its animator has the states "show" and "hide".
        engine::Ref<engine::Node> panel;
        engine::Ref<engine::Node> segmentAnchor;
        engine::Ref<engine::Node> prompt;
    };

    engine::Event<eUserControlPopupAnimationList> OnUserControlPopupAnimFinished;
    PlayerPanel controlsPlayer1;
    PlayerPanel controlsPlayer2;

    /// Only this device turns the pages and goes back.
    void SetVariableData(Device device);
    void ResetBreadcrumbs() const;

    void OnAnimationCallback(int id) override;
    void OnCreate() override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(ControlsVariables);

    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    engine::Ref<engine::Node> _titleBarAnchor;
    std::vector<engine::Ref<TabStepperUIView>> _tabSteppers;
    std::vector<engine::Ref<UIButtonStepper>> _pageSteppers;
    engine::Ref<engine::Node> LtPrompt;
    engine::Ref<engine::Node> RtPrompt;
    Device _drivingDevice = Device::Invalid;
};

class ControlsView : public UIScreenView {
public:
    ControlsVariables* Menu() const { return _menu; }

    void ResolveAssets() override { _menu = uiObject->GetComponent<ControlsVariables>(); }
    void Show() override;
    void Hide() override;

private:
    ENGINE_DESCRIBED(ControlsView);

    engine::Ref<ControlsVariables> _menu;
};

/// The stepper with which one player chooses his control scheme. It goes when its panel has closed.
class ControlsMenuUserControlPopupSegmentView : public SegmentUIView {
public:
    engine::Ref<UIButtonStepper> controlChangeStepper;
    bool PlayingCloseAnim = false;

    void Initialize(bool isPlayerOne);
    void OnPanelAnimationFinished(ControlsVariables::eUserControlPopupAnimationList clip);

private:
    ENGINE_DESCRIBED(ControlsMenuUserControlPopupSegmentView);

    engine::Ref<engine::Label> playerLabel;
    engine::Ref<engine::Label> playerNumberLabel;
};

class ControlsStepper : public TabStepperUIView {
    ENGINE_DESCRIBED(ControlsStepper);
};

/// Says which platform, activity and scheme a piece of a controls page is about.
class ControlInformation : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ePlatforms, PC, ConsoleB, ConsoleA, ConsoleC);
    ENGINE_NESTED_ENUM(eControlSchemes, Pitching, Batting, Fielding, Running);

    ePlatforms Platform = ePlatforms::PC;
    eControlSchemes Scheme = eControlSchemes::Pitching;
    eFielderControlScheme ControlType = eFielderControlScheme::Both;

    void Enable(bool on) const { GetNode().SetActive(on); }
    int GetIndex() const { return index; }

private:
    ENGINE_DESCRIBED(ControlInformation);

    /// Which page of controls this is.
    int index = 0;
};

/// Turns the four pages of the touch controls, each of which has a highlight.
class M_ControlsVariables : public engine::Component {
public:
    ENGINE_NESTED_ENUM(PageType, ePitching, eRunning, eBatting, eFielding);

    void ActivatePage(PageType page) const;
    void OnEnable() override { ActivatePage(PageType::ePitching); }

private:
    ENGINE_DESCRIBED(M_ControlsVariables);

    // In the order of `PageType`.
    std::vector<engine::Ref<engine::Node>> controlPages;
    std::vector<engine::Ref<engine::Node>> controlPageHighlights;
    engine::Ref<ControlsVariables> ResetBreadcrumbTrail;
};

}  // namespace game
