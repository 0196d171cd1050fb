/*
 * Keeps the rows of a substitution screen in four lists and hands them out by reference, so a
 * caller edits the same rows that the screen draws. Init takes one record list for each of the
 * four and the device that opened the screen. The view then reads the highlighted and the selected
 * row through the inherited base, and hears of finished clips through OnAnimationFinished. The
 * overrides let this screen decide which rows may start or finish a swap.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

class FullSubstitutionsView;
class NavbarManager;
class PopupUIView;

/// The script of the full substitution screen's template: the lineup, bench, bullpen and mound rows, the cursor that
/// moves over them, and which of them may take part in the swap under way.
class FullSubstitutionsVariables : public SubstitutionBaseVariables {
public:
    // The view turns a finished clip into an integer and compares it with Intro and Outro; it does
    // nothing on the other clips.
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro, RevealRightPlayer, HideRightPlayer);

    static constexpr int kNumberOfVisibleItems = 9;
    static constexpr int kNumberOfVisibleOnTheMound = 1;

    // The view subscribes with itself as the key and removes its earlier handler first, so a
    // repeated Init there does not make it answer a clip twice.
    engine::Event<eAnimationList> OnAnimationFinished;

    using SubstitutionBaseVariables::Init;
    // The using declaration above keeps the base overloads of Init callable, since this one would
    // otherwise hide them. The view calls it on each repopulation, with the enabled bench and
    // bullpen records placed first.
    void Init(const Records& lineup, const Records& bench, const Records& bullpen, const Records& onTheMound,
              Device fromDevice);
    void AddToBench(const std::shared_ptr<RostersPlayerData>& data);
    void AddToBullpen(const std::shared_ptr<RostersPlayerData>& data);
    void RemoveFromBench(const RostersPlayerData& data);
    void RemoveFromBullpen(const RostersPlayerData& data);
    void SetMoundPitcher(const std::shared_ptr<RostersPlayerData>& data);
    void RemoveMoundPitcher();
    // The view calls this instead of SelectRow when the user's own team is shown, is in the field
    // and has a pitcher on the mound.
    void SelectMoundPitcher() const;
    void StartPositionSwap();
    void FinishPositionSwap();
    void EnableButtonColliders(bool enabled) const;
    void EnableButtonCollidersLineupSwap(bool enabled) const;
    void RefocusMenu() {}
    // The view calls this after the lists have been refilled for the side, both when it first
    // works out the user's team and after each team change.
    void ActiveTeamChanged(TeamSide side);
    /// Puts the cursor on a row, for the device of the lists.
    void SelectRow(const RosterRowInfo& row);
    void SetListsSelectable(bool lineup, bool mound, bool bench, bool bullpen) const;

    Rows& LineupRows() { return _lineupRows; }
    Rows& BenchRows() { return _benchRows; }
    Rows& BullpenRows() { return _bullpenRows; }
    Rows& OnTheMoundRows() { return _onTheMoundRows; }
    // The bullpen shares the bench's label and the mound shares the lineup's, so text set through
    // one of these getters shows for both lists of the pair.
    engine::Label* BullpenListTitle() const { return _benchListTitle; }
    engine::Label* OnTheMoundListTitle() const { return _lineupListTitle; }
    bool IsInitialized() const { return _initialized; }
    static bool IsRowOf(const Rows& rows, const RosterRowInfo* row);
    /// Its player may be picked now: he is still in the game and his list is open to the pick under way.
    static bool IsPickable(const RosterRowInfo& row);

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void OnStartLineupSwap() override;
    // Both rows may be null: the view passes two nulls to end a swap in which nothing changed
    // places.
    void OnFinishLineupSwap(RosterRowInfo* swap1, RosterRowInfo* swap2) override;
    bool CanStartSwap(RosterRowInfo* row) override;
    bool CanFinishSwap(RosterRowInfo* row) override;
    void FindHighlightedRow() override;
    void ResetButtonSelection(Device device) override;
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) override;

    void ToggleLineupMoundMobile();
    void ToggleBenchBullpenMobile();
    void OnAnimationCallback(int animationId) override;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::Label> _lineupListTitle;
    engine::Ref<engine::Label> _benchListTitle;
    // May be null; the view tests it before it locks or unlocks prompts.
    engine::Ref<NavbarManager> navBar;

private:
    ENGINE_DESCRIBED(FullSubstitutionsVariables);

    void BuildList(RosterRowInfo& rowTemplate, Rows& rows, const Records& records, int maxRows);
    void AddToList(const std::shared_ptr<RostersPlayerData>& data, RosterRowInfo& rowTemplate, Rows& rows);
    void LinkBullpenNavigation() const;
    void ConnectRows();
    void ConnectRow(RosterRowInfo& row);
    void OnRowClicked(RosterRowInfo& row);
    void HandleCurrentSelectionChanged(engine::Node* selection);
    void OnPopupCurrentViewChanged(PopupUIView* popup);
    void ShuffleDisabledPlayerToBottom(Rows& rows, const RosterRowInfo* row) const;
    RosterRowInfo* FindRow(const engine::Node* node) const;
    void SaveButtonSelection(int playerId) const;
    void SubscribeToCursor();
    void UnsubscribeFromCursor();

    engine::Ref<engine::Label> _teamName;
    engine::Ref<RosterRowInfo> _lineupRowTemplate;
    engine::Ref<RosterRowInfo> _benchRowTemplate;
    engine::Ref<RosterRowInfo> _bullpenRowTemplate;
    engine::Ref<RosterRowInfo> _onTheMoundRowTemplate;
    engine::Ref<engine::Node> _lineupRootMobile;
    engine::Ref<engine::Node> _moundRootMobile;
    engine::Ref<engine::Node> _benchRootMobile;
    engine::Ref<engine::Node> _bullpenRootMobile;
    engine::Ref<engine::Node> _animationController;

    // The order is the batting order: the view gives the row at index 0 lineup number 1, the next
    // one 2, and so on.
    Rows _lineupRows;
    Rows _benchRows;
    Rows _bullpenRows;
    Rows _onTheMoundRows;
    engine::Vec3 offscreenTargetLeft{};
    engine::Vec3 offscreenTargetRight{};
    engine::Vec3 onScreenTargetLeft{};
    engine::Vec3 onScreenTargetRight{};
    bool _isMoundShown = false;
    bool _isBullpenShown = false;
    bool _initialized = false;
    bool _buildingRows = false;
    std::string _nameBeforePopup;
    /// A pitcher who bats stands in two rows: the cursor goes back to the one it was on.
    engine::Ref<RosterRowInfo> _rowBeforePopup;
    engine::Ref<RosterRowInfo> _rememberedRow;
    engine::Ref<FullSubstitutionsView> View;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
