#pragma once

#include <any>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_transition/season_settings_models.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AttributesAndStatsPanelSegmentView;
class Franchise;
class ManageRosterStats;
class PlayerInfoPanelSidePanelVariables;
class PopupUIView;
class PromptManager;
class ReplacePlayersView;
class RosterRowInfo;
class UIButtonStepper;

/// The page of the screen that lists one of the franchise's pools of signable players.
using eReplacePlayersPage = eFreeAgentsType;

/// The rules and the writes of signing free agents and former players into the user club's reserves and releasing
/// them from there. Every confirmed change is written into the franchise and the club and saved at once.
class ReplacePlayersComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    /// Active and reserve players that a club may hold at most.
    static constexpr int kMaxPlayersPerTeam = 55;

    ReplacePlayersComponent();

    Device GetDevice() override;
    std::string GetContextDescription() const override { return {}; }

    void OnRemovePlayer(int playerId, eReplacePlayersPage playerSource);
    void OnAddPlayer(int playerId, eReplacePlayersPage playerSource);

    /// Writes of the franchise: false, and nothing written, when the change is not allowed.
    static bool AddPlayerToTeamReserves(Franchise& franchise, int playerId, eReplacePlayersPage playerSource);
    static bool ReleasePlayerFromTeam(Franchise& franchise, int playerId);
    /// The game progress, the franchise and its seasonal data (which holds the players' numbers).
    static void Save();
    /// What a confirmation popup is opened with: the device that answers it and the question it asks.
    static std::vector<std::any> CreateContextUserData(Device device, std::string promptString);

    void InitScreen();
    /// Ends the popup that the screen has open.
    void ClosePopUp();
    /// Back to the screen that opened this one.
    void OnBackToManageRoster();

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;

private:
    void DisplayPopup(ePopupTransition popupType, std::string promptString);
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device);
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnControllerLostDialogDisplayed(Device lostDevice, bool isShown);
    void NavigateBackward();
    void Listen(bool listen);

    int _playerPendingAddRemove = -1;
    eReplacePlayersPage _pagePendingAddRemove = eReplacePlayersPage::FreeAgents;
    engine::Ref<ReplacePlayersView> _view;
    bool _listening = false;
    bool _leaving = false;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

class ReplacePlayersContext : public MainMenuScreenContext {
public:
    /// The screen goes back the way it came, on the navigation stack, so the hub it was opened from is only noted.
    ReplacePlayersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName, UIScreenID uiScreenId,
                          eGameFlowContext previousContext);
};

class ReplacePlayersPrefabVariables;

/// The screen's second template script: it hands the BACK key of its element to the screen view and tells the
/// template's animation events on.
class ReplacePlayersVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eAnimationList, Idle, Intro, Outro);

    engine::Event<eAnimationList> OnAnimationFinished;

    engine::Animator* AnimationController() const { return _animationController.Get(); }
    void OnAnimationCallback(int animationId) override;
    void OnStart() override;

private:
    ENGINE_DESCRIBED(ReplacePlayersVariables);

    engine::Ref<engine::Animator> _animationController;
};

/// The screen view of the replace players screen.
class ReplacePlayersView : public UIScreenView {
public:
    engine::Event<int, eReplacePlayersPage> OnRemovePlayerEvent;
    engine::Event<int, eReplacePlayersPage> OnAddPlayerEvent;
    engine::Event<> OnBackToManageRoster;

    void Setup();
    void OnRemovePlayer(int playerId, eReplacePlayersPage source) { OnRemovePlayerEvent.Raise(playerId, source); }
    void OnAddPlayer(int playerId, eReplacePlayersPage source) { OnAddPlayerEvent.Raise(playerId, source); }
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    /// The same as a press of BACK, for a press told by its flag.
    bool OnBackInput(bool isDown, Device device);
    /// The end of the opening clip tells the screen's component that the screen is up.
    void OnAnimationFinished(ReplacePlayersVariables::eAnimationList clip);
    ReplacePlayersPrefabVariables* PrefabVariables() const { return _prefabVariables.Get(); }

    void Show() override;
    void Hide() override;
    void Init() override;
    void ResolveAssets() override;

private:
    ENGINE_DESCRIBED(ReplacePlayersView);

    engine::Ref<ReplacePlayersPrefabVariables> _prefabVariables;
};

/// The template script of the replace players screen: the club's reserves on the left, the players of one pool on the
/// right, filtered by position; a select asks to release or to sign the highlighted player.
class ReplacePlayersPrefabVariables : public MenuUIView {
public:
    ENGINE_NESTED_ENUM(eActiveSide, Left, Right);

    struct SideVariables {
        ENGINE_DESCRIBED(SideVariables);

        engine::Ref<RosterRowInfo> _rowTemplate;
        engine::Ref<engine::Node> _playerPanelAnchor;
        engine::Ref<engine::Node> _attributesAnchor;
        engine::Ref<ManageRosterStats> _header;
        engine::Ref<PlayerInfoPanelSidePanelVariables> _playerPanel;
        engine::Ref<AttributesAndStatsPanelSegmentView> _details;
        bool _attributesActive = true;
        std::vector<engine::Ref<RosterRowInfo>> _rowList;
        std::vector<std::shared_ptr<RostersPlayerData>> _players;
        engine::RoutineHandle _population;
    };

    /// Players listed by last name, then first name; injured players are left out.
    static std::vector<std::shared_ptr<RostersPlayerData>> GeneratePlayerList(const std::vector<int>& playerIds,
                                                                              bool bypassFilter);
    static bool IsTeamFull(eTeam team);

    void Populate();
    void DisableInput();
    void EnableInput();
    void ResetNav();
    void InitializeData();
    eReplacePlayersPage ActivePage() const { return _activePage; }
    eActiveSide HighlightedSide() const { return _highlightedSide; }
    int HighlightedRowIndex() const { return _highlightedRowIndex; }
    const SideVariables& Side(eActiveSide side) const {
        return side == eActiveSide::Left ? _leftSideVariables : _rightSideVariables;
    }
    bool InputDisabled() const { return _inputDisabled; }

    void OnRemovePlayerClicked();
    void OnAddPlayerClicked();
    void OpenAttributesPanelLeft();
    void OpenAttributesPanelRight();

    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(ReplacePlayersPrefabVariables);

    void PopulateReserves();
    void PopulateReplacements(eReplacePlayersPage page);
    void PopulateList(SideVariables& side);
    engine::Routine DoPopulateList(SideVariables* side);
    void ResetButtons();
    void ResetPrompts() const;
    void LockSelectPrompt(bool lock) const;
    void EnableButtonColliders(bool enabled) const;
    /// Every row back in its plain look.
    void ClearAllListButtonStates() const;
    void Highlight(eActiveSide side, int index);
    void UpdatePlayerInfoPanel(SideVariables& side, const RostersPlayerData& row, bool left) const;
    void ShowFirst(SideVariables& side, bool left) const;
    void UpdateControllerInput();
    /// The side and row on which the primary device's selection rests, with that row's player in the side's panels.
    void TrackHighlight();
    /// The key: shows a hidden card, and turns a shown one between ratings and statistics.
    void ToggleDetails(SideVariables& side) const;
    /// A side's button: shows its card when hidden, hides it when shown.
    void ShowOrHideDetails(SideVariables& side) const;
    void HandlePageStepperChanged(int value);
    void HandleTeamPositionStepperChanged(int value);
    void OnPopupCurrentViewChanged(PopupUIView* view);
    engine::Routine DeferredEnableInput();
    engine::Routine LateInitialUpdate();
    eReplacePlayersPage PageOfStepper() const;

    engine::Ref<engine::Node> _titleBarAnchor;
    engine::Ref<engine::Node> _songBarAnchor;
    SideVariables _leftSideVariables;
    SideVariables _rightSideVariables;
    engine::Ref<UIButtonStepper> _pageStepper;
    engine::Ref<UIButtonStepper> _positionStepper;
    engine::Ref<PromptManager> _promptManager;
    engine::Ref<ReplacePlayersView> View;
    Device _primaryDevice = Device::Invalid;
    bool _sidePanelToggleDebounce = false;
    bool _inputDisabled = false;
    bool _allSeasonsCompleted = false;
    eReplacePlayersPage _activePage = eReplacePlayersPage::FreeAgents;
    eTeam _userTeam = eTeam::None;
    eActiveSide _highlightedSide = eActiveSide::Left;
    int _highlightedRowIndex = -1;
    engine::RoutineHandle _deferredEnable;
};

}  // namespace game
