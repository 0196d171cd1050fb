#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ManageRosterStats;
class ManageRostersHubReservesView;

/// The script of the reserves editor's template: the rows of both lists, the row under the cursor, and the picks.
class ManageRostersHubReservesUIView : public SubstitutionBaseVariables {
public:
    using SubstitutionBaseVariables::Init;
    void Init(const Records& rosterData, const Records& reservesData);
    void ResetButtons();
    void EnableButtonColliders(bool enable, bool refocus);
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void FindHighlightedRow() override;
    void SaveButtonSelection(Device device) const;
    void ResetButtonSelection(Device device) override;
    void RequestSwap(RosterRowInfo* row) override;
    void OnStartLineupSwap() override;
    void OnFinishLineupSwap(RosterRowInfo* first, RosterRowInfo* second) override;
    bool CanStartSwap(RosterRowInfo* row) override;
    bool CanFinishSwap(RosterRowInfo* row) override;
    void MoveCursorForSwap() {}
    /// Opens or closes the ratings of both players shown.
    void ToggleDetails();
    /// A row at the foot of the reserves list, for a copy of the record at the player's natural position.
    void AddToReserves(const std::shared_ptr<RostersPlayerData>& data);
    /// The rows below the player's move up. A player who is not in the list changes nothing.
    void RemoveFromReserves(const RostersPlayerData& data);
    /// A postseason's rosters show the left bumper's prompt locked, as its lineups do.
    void UpdateScreen() const;

    engine::Label* TeamTitle() const { return _teamTitle; }
    engine::Label* RosterListTitle() const { return _rosterListTitle; }
    engine::Label* ReservesListTitle() const { return _reservesListTitle; }
    ManageRosterStats* RosterHeader() const { return _rosterHeader; }
    ManageRosterStats* ReservesHeader() const { return _reservesHeader; }
    const Rows& RosterRows() const { return _rosterRows; }
    const Rows& ReservesRows() const { return _reservesRows; }
    ManageRostersHubReservesView* View() const { return _view; }
    void SetView(ManageRostersHubReservesView* view) { _view = view; }
    bool ButtonCollidersEnabled() const { return _buttonCollidersEnabled; }
    void SetButtonCollidersEnabled(bool enabled) { EnableButtonColliders(enabled, false); }
    bool IsInitialized() const { return _initialized; }

    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubReservesUIView);

    void BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records);
    void ConnectRow(RosterRowInfo& row);
    RosterRowInfo* FindRow(const engine::Node* node) const;

    engine::Ref<engine::Label> _teamTitle;
    engine::Ref<engine::Label> _rosterListTitle;
    engine::Ref<engine::Label> _reservesListTitle;
    engine::Ref<ManageRosterStats> _rosterHeader;
    engine::Ref<ManageRosterStats> _reservesHeader;
    engine::Ref<RosterRowInfo> _rosterRowTemplate;
    engine::Ref<RosterRowInfo> _reservesRowTemplate;
    Rows _rosterRows;
    Rows _reservesRows;
    bool _initialized = false;
    bool _buildingRows = false;
    engine::Ref<ManageRostersHubReservesView> _view;
    bool _buttonCollidersEnabled = false;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The inputs of the reserves editor of the roster hub.
class ManageRostersHubReservesUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    virtual bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    virtual bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

protected:
    /// Whether the screen has been open long enough to take input.
    virtual bool IsReadyForInput() const { return ReadyForInput(); }

private:
    ENGINE_DESCRIBED(ManageRostersHubReservesUIController);

    bool HandleTrigger(Device device, UIInputState state, UIEventID event);

    engine::Ref<ManageRostersHubReservesUIView> _menu;
};

}  // namespace game
