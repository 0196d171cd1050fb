#pragma once

#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/screens/roster_files/roster_data.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

namespace game {

class ManageRosterListView;
class NavbarManager;
class PopupUIView;
class TitleBarView;

ENGINE_ENUM(eManageRostersListTransitions, Intro, Outro);

/// The script of the roster file list's template: it copies its pattern row for each entry, keeps the highlight on
/// the roster remembered by name, and tells the list screen which row was touched last.
class ManageRosterListMenuUIView : public MenuUIView {
public:
    engine::Event<eManageRostersListTransitions> OnAnimationFinished;
    /// The row pressed or highlighted last; the list screen acts on it.
    engine::Ref<RosterDataRenderer> mobileSelectedRoster;

    engine::Animator* AnimatorController() const { return _animatorController; }
    RosterDataRenderer* DataLine() const { return _dataLine; }
    const std::vector<engine::Ref<RosterDataRenderer>>& RosterDataList() const { return _rosterDataRows; }
    RosterDataRenderer* DefaultSelection() const { return _defaultSelection; }

    /// The title and the prompts of the list screen's mode.
    void ApplyScreenMode() const;
    using MenuUIView::Init;
    /// Shows as many rows as there are entries, at most the given number.
    void Init(const std::vector<RosterData>& rosterData, int numVisibleItems);
    void EnableButtonColliders(bool isEnabled) const;
    /// Where the template's rows send their clicks.
    void OnButtonPressed(RosterDataRenderer* selected);
    /// The row above or below the given one, or null at either end.
    RosterDataRenderer* NeighbourOf(const engine::Node* row, int step) const;

    void SaveButtonSelection(Device device) const;
    void ResetButtonSelection(Device device) override;
    /// The first row, remembered as the one last touched.
    void SelectFirstRow(Device device);
    /// The primary device's selection when it is one of the rows.
    RosterDataRenderer* FindHighlightedRow();

    void OnAnimationCallback(int animationId) override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(ManageRosterListMenuUIView);

    void SetTitle() const;
    void ShowNavBars() const;
    void InstantiateRows(const std::vector<RosterData>& dataList, int maxVisibleRows);
    RosterDataRenderer* InstantiateRow(const RosterDataRenderer& pattern, float yOffset) const;
    void SetDataForRows(const std::vector<RosterData>& dataList);
    void HandlePopupViewChanged(PopupUIView* popup);
    void HandleSelectionChanged(engine::Node* selection);
    ManageRosterListView* ListView() const;

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<TitleBarView> ScreenTitle;
    /// The distance between neighbouring rows, in interface units.
    float rowOffset = 55.0f;
    engine::Ref<RosterDataRenderer> _dataLine;
    std::vector<engine::Ref<RosterDataRenderer>> _rosterDataRows;
    engine::Ref<engine::Animator> _animatorController;
    engine::Ref<NavbarManager> _mobileNavBarLoadDelete;
    engine::Ref<NavbarManager> _mobileNavBarSelect;
    engine::Ref<RosterDataRenderer> _defaultSelection;
    engine::Ref<engine::Node> _mobileReadyButton;
    /// What the mode is for, beside the list.
    engine::Ref<engine::Label> _hint;
    engine::Ref<engine::Sprite> _hintIcon;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

/// Moves the highlight of the roster file list up and down its rows.
class ManageRosterListMenuUIController : public MenuUIController {
public:
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

private:
    ENGINE_DESCRIBED(ManageRosterListMenuUIController);
};

}  // namespace game
