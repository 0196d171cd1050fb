#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ManageRosterStats;
class ManageRostersHubLineupsView;
class UIButtonStepper;

/// The script of the lineups editor's template: the rows of the page's two lists, the page stepper, and the picks of
/// player and position swaps.
class ManageRostersHubLineupsUIView : public SubstitutionBaseVariables {
public:
    using SubstitutionBaseVariables::Init;
    void Init(const Records& lineup, const Records& bench);
    void ResetButtons();
    void EnableButtonColliders(bool isEnabled, bool refocus);
    void ShowPage(const std::string& title, bool isRotation) const;
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void FindHighlightedRow() override;
    void SaveButtonSelection(Device device) const;
    void ResetButtonSelection(Device device) override;
    void RequestSwap(RosterRowInfo* row) override;
    void OnStartLineupSwap() override;
    void OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) override;
    bool CanStartSwap(RosterRowInfo* row) override;
    bool CanFinishSwap(RosterRowInfo* row) override;
    /// One press of the position swap: starts it, finishes it on another starter, or cancels it on the same one.
    void SwitchPosition();
    void StartPositionSwap();
    void FinishPositionSwap();
    /// Closed, the ratings of the players shown, their statistics, closed again.
    void ToggleDetails();
    void CloseRightCard();
    /// The left bumper's prompt, which imports a newer roster into a franchise, shows only while there is one.
    void ShowImportHint(bool isShown) const;
    /// After each rebuild of the lists: in a postseason the import's prompt is dimmed.
    void UpdateScreen() const;
    /// Closes the page; one that is only set aside for a while is hidden instead, once.
    void DestroyThisObject();
    /// A row at the foot of the lower list, showing the player at his natural position.
    void AddToBench(const std::shared_ptr<RostersPlayerData>& data);
    void RemoveFromBench(const RostersPlayerData& data);
    bool DeactivatesOnClose() const { return DeactivateOnClose; }
    void SetDeactivateOnClose(bool deactivate) { DeactivateOnClose = deactivate; }

    const Rows& LineupRows() const { return _lineupRows; }
    const Rows& BenchRows() const { return _benchRows; }
    ManageRostersHubLineupsView* View() const { return _view; }
    UIButtonStepper* RightStickStepper() const { return _rightStickStepper; }
    void SetView(ManageRostersHubLineupsView* view) { _view = view; }
    bool ButtonCollidersEnabled() const { return _buttonCollidersEnabled; }
    bool IsInitialized() const { return _initialized; }
    bool IsUpperRow(const RosterRowInfo* row) const;

    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Label> _teamTitle;
    engine::Ref<engine::Label> _lineupListTitle;
    engine::Ref<engine::Label> _benchListTitle;
    engine::Ref<ManageRosterStats> _lineupHeader;
    engine::Ref<ManageRosterStats> _benchHeader;

private:
    ENGINE_DESCRIBED(ManageRostersHubLineupsUIView);

    void BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records, int maxRows);
    void ConnectRow(RosterRowInfo& row);
    RosterRowInfo* FindRow(const engine::Node* node) const;
    void OnPageStep(StepperEvent event);

    engine::Ref<engine::Label> _pageTitle;
    engine::Ref<RosterRowInfo> _lineupRowTemplate;
    engine::Ref<RosterRowInfo> _benchRowTemplate;
    engine::Ref<UIButtonStepper> _rightStickStepper;
    Rows _lineupRows;
    Rows _benchRows;
    bool _initialized = false;
    bool _buildingRows = false;
    /// The template is hidden when the screen closes.
    bool DeactivateOnClose = false;
    engine::Ref<ManageRostersHubLineupsView> _view;
    bool _buttonCollidersEnabled = false;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The inputs of the lineups editor.
class ManageRostersHubLineupsUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleActionTwoInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBumperLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

private:
    ENGINE_DESCRIBED(ManageRostersHubLineupsUIController);

    /// Pressed, by the primary device, with nothing animating.
    bool IsPlainPress(Device device, UIInputState state) const;
    bool HasSpecialRow() const;
    bool HandleTrigger(Device device, UIInputState state, UIEventID event);

    engine::Ref<ManageRostersHubLineupsUIView> UIView;
};

}  // namespace game
