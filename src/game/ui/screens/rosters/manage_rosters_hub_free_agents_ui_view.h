#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ManageRosterStats;
class ManageRostersHubFreeAgentsView;
class UIButtonStepper;

/// The script of the free agents screen's template: the reserves rows and the free-agent rows, the row under the
/// cursor, and the two steppers of the right list (which pool, which position).
class ManageRostersHubFreeAgentsUIView : public SubstitutionBaseVariables {
public:
    void InitReserves(const Records& rows);
    void InitFreeAgents(const Records& rows);
    void ResetButtons();
    void EnableButtonColliders(bool enable, bool refocus);
    /// Puts the cursor on the first row of a list, or of the other one when that list is empty.
    void SelectDefaultListItem(eListSide side);
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void FindHighlightedRow() override;
    void SaveButtonSelection(Device device) const;
    void ResetButtonSelection(Device device) override;
    /// Select and a click both come here: a reserve is offered for release, a free agent for signing.
    void RequestSwap(RosterRowInfo* row) override;
    void ShowSteppers();
    void FocusTypeStepper(bool focused) const;
    void ShowCounts(int reserves, int freeAgents) const;

    const Rows& ReservesRows() const { return _reservesRows; }
    const Rows& FreeAgentsRows() const { return _freeAgentsRows; }
    ManageRostersHubFreeAgentsView* View() const { return _view; }
    void SetView(ManageRostersHubFreeAgentsView* view) { _view = view; }
    bool ButtonCollidersEnabled() const { return _buttonCollidersEnabled; }

    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Label> _teamTitle;
    engine::Ref<ManageRosterStats> _reservesHeader;
    engine::Ref<ManageRosterStats> _freeAgentsHeader;
    engine::Ref<UIButtonStepper> _positionStepper;
    engine::Ref<UIButtonStepper> _freeAgentStepper;

private:
    ENGINE_DESCRIBED(ManageRostersHubFreeAgentsUIView);

    void FillList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records);
    engine::Routine FillRows(bool isReserves, Records records);
    RosterRowInfo* FindRow(const engine::Node* node) const;
    void HandlePositionStep(StepperEvent event);
    void HandleFreeAgentStep(StepperEvent event);
    bool StepsAllowed();
    engine::Routine SyncSteppers();

    engine::Ref<engine::Label> _reservesListTitle;
    engine::Ref<engine::Label> _freeAgentsListTitle;
    engine::Ref<RosterRowInfo> _reservesRowTemplate;
    engine::Ref<RosterRowInfo> _freeAgentsRowTemplate;
    Rows _reservesRows;
    Rows _freeAgentsRows;
    bool _reservesInitialized = false;
    bool _freeAgentsInitialized = false;
    bool _buildingRows = false;
    /// The routines that are still making the rows of each list.
    engine::RoutineHandle _reservesFill;
    engine::RoutineHandle _freeAgentsFill;
    engine::Ref<ManageRostersHubFreeAgentsView> _view;
    bool _buttonCollidersEnabled = false;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The inputs of the free agents screen.
class ManageRostersHubFreeAgentsUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

private:
    ENGINE_DESCRIBED(ManageRostersHubFreeAgentsUIController);

    bool HandleTrigger(Device device, UIInputState state, UIEventID event);

    engine::Ref<ManageRostersHubFreeAgentsUIView> _menu;
};

}  // namespace game
