#pragma once

#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/popups/popup_ui_view.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class MenuManager;
class SeasonHubView;
class UIButtonStepper;

/// The new franchise's settings: injuries, trades and the length of its seasons. Confirming and backing out both keep
/// what the steppers show.
class NewSeasonSettingsVariables : public PopupUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, open, close);

    /// Writes the injury and trade settings; without injuries, the franchise's injuries are cleared.
    static void SaveSteppers();
    void UpdateTeamColor(eTeam team);
    void DestroyThisObject();

    void OnStart() override;

private:
    ENGINE_DESCRIBED(NewSeasonSettingsVariables);
};

/// Closes the new-season settings on select or back, and moves its selection up and down.
class NewSeasonSettingsPopupUIController : public PopupUIController {
public:
    engine::Event<> OnSelectCB;
    engine::Event<> OnBackCB;

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(NewSeasonSettingsPopupUIController);

    bool _closed = false;
};

/// The panel of the hub's settings popup: the franchise's injuries and trades, each described below the steppers.
/// Back saves what changed and closes it.
class FranchiseSettingsVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eDisp, None, Injuries, Trades);
    ENGINE_NESTED_ENUM(eSaveState, Idle, Options, GameProgress, Done);
    ENGINE_NESTED_ENUM(eAnimationList, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;

    eDisp DescriptionState() const { return _descriptionState; }
    eSaveState SaveState() const { return _saveState; }
    bool Dirty() const { return _dirty; }

    void SetScreenTitle() const;
    /// A language chosen while the panel is open retitles it.
    void OnLocalize() { SetScreenTitle(); }
    void EnableInputs(bool enable);
    void OnResetPopupsClicked();
    void OnAnimationCallback(int animationId) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(FranchiseSettingsVariables);

    void InitUIElements();
    /// Binds the injuries or the trades stepper to its model; any other stepper keeps its own steps.
    void BindStepper(UIButtonStepper& stepper);
    void OnPopupCurrentViewChanged(PopupUIView* view);
    void ShowTradesDescription(int value);
    void ShowInjuriesDescription(int value);
    void OnStepperSelected(engine::Node* selected);
    void OnTradesSelect(bool selected);
    void OnInjuriesSelect(bool selected);

    void UpdateSeason();
    void UpdateSeasonInput();
    void SaveSettings();
    /// The game closed over the panel keeps what was changed on it, as closing the panel would.
    void OnGameClosing();
    /// So does a game sent to the background, which the system may close there without a word.
    void OnApplicationPaused(bool isPaused, Device primary);

    std::vector<engine::Ref<engine::Node>> SettingsUIElements;
    engine::Ref<engine::Label> ScreenTitle;
    engine::Ref<engine::Label> DescriptionLabel;
    engine::Ref<engine::Label> DescriptionLabel_Mobile;
    eDisp _descriptionState = eDisp::None;
    bool _dirty = false;
    eSaveState _saveState = eSaveState::Idle;
    bool NeedClose = false;
    bool InputsEnabled = false;
    engine::Ref<MenuManager> MenuMgr;
    engine::Ref<SeasonHubView> View;
    /// One single-entry list of each setting that is shown, in order.
    std::vector<std::vector<engine::Ref<engine::Node>>> SettingNav;
    engine::Ref<UIButtonStepper> InjuriesStepper;
    engine::Ref<UIButtonStepper> TradesStepper;
    /// The stepper that the selection rests on, if it rests on one.
    engine::Ref<engine::Node> _selected;
    Device _primaryDevice = Device::Invalid;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
