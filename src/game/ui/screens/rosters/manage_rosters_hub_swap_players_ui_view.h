/*
 * Declares the template side of a screen that shows two clubs, and the controller that takes its
 * input. The view hands records in through InitLeftTeam and InitRightTeam, then reads back the
 * rows, the highlighted row and the labels it has to fill. Club changes travel the other way: a
 * stepper raises an event and does not change the club itself. The view passes itself in through
 * SetView as soon as it has found the template.
 */
#pragma once

#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class ManageRosterStats;
class ManageRostersHubSwapPlayersView;

/// The script of the swap players editor's template: the rows of both clubs, the highlight, and the picks.
class ManageRostersHubSwapPlayersUIView : public SubstitutionBaseVariables {
public:
    void InitLeftTeam(const Records& data);
    void InitRightTeam(const Records& data);
    void ResetButtons();
    // The view's EnableInput passes refocus as true whether it switches the colliders on or off.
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
    void ToggleDetails();
    void SetClubLogos(eTeam left, eTeam right) const;

    // The clickable club steppers.
    void IncrementLeftTeam() const { RaiseStep(UIEventID::eManageRostersLeftTeamIncreased); }
    void DecrementLeftTeam() const { RaiseStep(UIEventID::eManageRostersLeftTeamDecreased); }
    void IncrementRightTeam() const { RaiseStep(UIEventID::eManageRostersRightTeamIncreased); }
    void DecrementRightTeam() const { RaiseStep(UIEventID::eManageRostersRightTeamDecreased); }

    engine::Label* LeftTeamTitle() const { return _leftTeamTitle; }
    engine::Label* RightTeamTitle() const { return _rightTeamTitle; }
    // The view switches this header between pitcher and batter titles, and accepts a null one.
    ManageRosterStats* LeftHeader() const { return _leftHeader; }
    ManageRosterStats* RightHeader() const { return _rightHeader; }
    // The view looks a row up in this list to tell which club it belongs to, so a row must not be
    // in both lists.
    const Rows& LeftRows() const { return _leftRows; }
    const Rows& RightRows() const { return _rightRows; }
    // The view shows these prompts either for one side at a time or for both sides together.
    const std::vector<engine::Ref<engine::Node>>& LeftTeamStepperPrompts() const { return _leftTeamStepperPrompts; }
    const std::vector<engine::Ref<engine::Node>>& RightTeamStepperPrompts() const { return _rightTeamStepperPrompts; }
    ManageRostersHubSwapPlayersView* View() const { return _view; }
    // Called from the view's ResolveAssets; until then View() gives null.
    void SetView(ManageRostersHubSwapPlayersView* view) { _view = view; }
    bool ButtonCollidersEnabled() const { return _buttonCollidersEnabled; }

    void OnStart() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubSwapPlayersUIView);

    // The row template and the target list are parameters, so that one routine can serve either
    // club.
    void InitializeList(const Records& data, RosterRowInfo& rowTemplate, Rows& rows);
    void ConnectRow(RosterRowInfo& row);
    RosterRowInfo* FindRow(const engine::Node* node) const;
    // The event names both the side and the direction, which lets the four steppers share this one
    // path.
    void RaiseStep(UIEventID event) const;

    engine::Ref<engine::Label> _leftTeamTitle;
    engine::Ref<engine::Label> _rightTeamTitle;
    engine::Ref<ManageRosterStats> _leftHeader;
    engine::Ref<ManageRosterStats> _rightHeader;
    engine::Ref<RosterRowInfo> _leftRowTemplate;
    engine::Ref<RosterRowInfo> _rightRowTemplate;
    engine::Ref<MatchTeamLogo> _rightTeamLogo;
    Rows _leftRows;
    Rows _rightRows;
    bool _initialized = false;
    bool _buildingRows = false;
    std::vector<engine::Ref<engine::Node>> _leftTeamStepperPrompts;
    std::vector<engine::Ref<engine::Node>> _rightTeamStepperPrompts;
    engine::Ref<ManageRostersHubSwapPlayersView> _view;
    bool _buttonCollidersEnabled = false;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// The inputs of the swap players editor.
class ManageRostersHubSwapPlayersUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleActionOneInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerLeftInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleTriggerRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

private:
    ENGINE_DESCRIBED(ManageRostersHubSwapPlayersUIController);

    bool HandleTrigger(Device device, UIInputState state, bool isNext);

    engine::Ref<ManageRostersHubSwapPlayersUIView> UIView;
};

}  // namespace game
