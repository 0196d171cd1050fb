/*
 * Runs the screen on which the user releases reserves and signs free agents or alumni. A click or
 * select press in ReplacePlayersPrefabVariables hands a player id to the view;
 * ReplacePlayersComponent asks for confirmation in a popup, and a positive answer changes the
 * club's reserves and the franchise's pools, refills the lists and saves. Each side keeps _players
 * and _rowList in the same order, so one highlighted side and index address both. Input goes off
 * when a popup opens and returns shortly after it closes.
 */
#include "game/ui/screens/season_transition/replace_players_screen.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "framework/io/profile_collection.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/position_history_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/zarvo_team.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/lists/scrolling.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/season_hub/leaders/team_position_model.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

const auto kReplacePlayersEntry = GameFlowContextEntry::Of<ReplacePlayersContext>(
    eGameFlowContext::eReplacePlayersContext, UIScreenID::eReplacePlayers, eGameFlowContext::eSeasonHubContext);

constexpr float kReplaceRowPitch = 54.0f;
// Building rows in portions spreads the cost of a long list: 7 players take three frames, with 3,
// 3 and 1 rows.
constexpr int kReplaceRowsPerFrame = 3;
constexpr float kReplaceEnableDelaySeconds = 0.5f;
constexpr float kReplaceLateUpdateSeconds = 0.3f;
constexpr int kReplaceRosterSize = 25;
// The smallest number of reserves from which one may be released: with 2 the release goes through
// and leaves 1, with 1 it is refused.
constexpr int kReplaceMinimumReserves = 2;
constexpr PromptManager::ButtonHint kReplaceSelectHint = PromptManager::ButtonHint::button_1;

// Needs a main user to be present, as the pointer is dereferenced directly. The lookups of the
// franchise and the club and the saving all start here.
User& ReplaceUser() {
    return *UISession::MainUser();
}

// Callers treat a null result as having no franchise and test it before use.
std::shared_ptr<Franchise> ReplaceFranchise() {
    return ReplaceUser().GameProgress()->Franchise();
}

std::shared_ptr<ZarvoTeam> ReplaceClubRecord(eTeam team) {
    return SimulationDataManager::Instance()->GetZarvoTeam(team, ReplaceUser().Options()->RosterType());
}

bool IsReplaceAlumnus(const PlayerData& player) {
    return player.PlayerType() == ePlayerDataType::AlumniLegend || player.PlayerType() == ePlayerDataType::AlumniModern;
}

// Decides whether a player belongs under the position chosen in the stepper. Count stands for no
// filter. A filter on one kind of pitcher accepts a player whose natural position is another kind,
// so pitchers are not told apart here.
bool PassesReplaceFilter(const PlayerData& player, eZarvoTeamPosition filter) {
    if (filter == eZarvoTeamPosition::Count) {
        return true;
    }
    const eZarvoTeamPosition natural = player.NaturalPosition();
    if (ZarvoTeamPositionExt::IsPitcher(filter)) {
        return ZarvoTeamPositionExt::IsPitcher(natural);
    }
    if (natural == filter) {
        return true;
    }
    // A fielder also passes when the wanted spot is one of his secondary positions. A filter that
    // has no fielding spot yields ke_None and so matches by natural position alone.
    const eDefensePosition fielding = ZarvoTeamPositionExt::GetDefensivePosition(filter);
    return player.PositionHistoryData() && fielding != eDefensePosition::ke_None &&
           player.PositionHistoryData()->IsSecondaryPosition(fielding);
}

}  // namespace

ReplacePlayersContext::ReplacePlayersContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                             UIScreenID uiScreenId, eGameFlowContext /*previousContext*/)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ReplacePlayersComponent>();
}

ENGINE_TYPE(ReplacePlayersView, UIScreenView) {}

ENGINE_TYPE(ReplacePlayersVariables, MenuUIView) {
    ENGINE_FIELD(_animationController);
}

ENGINE_TYPE(ReplacePlayersPrefabVariables::SideVariables) {
    ENGINE_FIELD(_rowTemplate);
    ENGINE_FIELD(_playerPanelAnchor);
    ENGINE_FIELD(_attributesAnchor);
    ENGINE_FIELD(_header);
}

ENGINE_TYPE(ReplacePlayersPrefabVariables, MenuUIView) {
    using V = ReplacePlayersPrefabVariables;
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_leftSideVariables);
    ENGINE_FIELD(_rightSideVariables);
    ENGINE_FIELD(_pageStepper);
    ENGINE_FIELD(_positionStepper);
    ENGINE_FIELD(_promptManager);
    // These methods are registered by name next to the fields. The remove and add handlers are
    // also called from HandleSelectInput, so their guards have to hold for both ways in.
    type.Method("OnRemovePlayerClicked", &V::OnRemovePlayerClicked);
    type.Method("OnAddPlayerClicked", &V::OnAddPlayerClicked);
    type.Method("OpenAttributesPanelLeft", &V::OpenAttributesPanelLeft);
    type.Method("OpenAttributesPanelRight", &V::OpenAttributesPanelRight);
}

// The component: the rules and the writes.

ReplacePlayersComponent::ReplacePlayersComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

// Falls back to the app's primary device while no view has been set, so it can be called before
// Enter.
Device ReplacePlayersComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

// Keeps at most one subscription to the view's events: _listening holds the current state, and a
// call that would not change it returns early. DisplayPopup switches it off and OnPopupFeedback on
// again, so a back event does not leave the screen while a question is open.
void ReplacePlayersComponent::Listen(bool listen) {
    if (!_view || listen == _listening) {
        return;
    }
    _listening = listen;
    if (listen) {
        _view->OnUIScreenViewEvent.Add(this, &ReplacePlayersComponent::OnUICallback);
    } else {
        _view->OnUIScreenViewEvent.Remove(this, &ReplacePlayersComponent::OnUICallback);
    }
}

framework::GFAsyncTaskPtr ReplacePlayersComponent::Enter(std::uint32_t actionTaskUid) {
    // Arms NavigateBackward again for this stay; the flag was left true if the screen was last
    // left by going back.
    _leaving = false;
    _view = UIScreenFactory::ReplacePlayersViewInstance();
    _view->IsInitialized = false;
    if (const Device* device = Context().UserDataAs<Device>()) {
        _view->SetPrimaryDevice(*device);
    }
    if (framework::BaseProfileCollection* profiles = UISession::Profiles()) {
        _subscriptions.Add(profiles->OnControllerLostDialogDisplayed, this,
                           &ReplacePlayersComponent::OnControllerLostDialogDisplayed);
    }
    // Listen compares its argument with this flag, so a true left from before would make the next
    // call return without subscribing.
    _listening = false;
    Listen(true);
    _subscriptions.Add(_view->OnRemovePlayerEvent, this, &ReplacePlayersComponent::OnRemovePlayer);
    _subscriptions.Add(_view->OnAddPlayerEvent, this, &ReplacePlayersComponent::OnAddPlayer);
    _subscriptions.Add(_view->OnBackToManageRoster, this, &ReplacePlayersComponent::OnBackToManageRoster);
    _subscriptions.Add(dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted, this,
                       &ReplacePlayersComponent::OnPopupFeedback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    InitScreen();
    return DoneTask();
}

// Undoes Enter: the view's general event is dropped through Listen, and the handlers gathered in
// _subscriptions go together. Without this, events raised later would still reach a component that
// is no longer entered.
framework::GFAsyncTaskPtr ReplacePlayersComponent::Leave(std::uint32_t actionTaskUid) {
    Listen(false);
    _subscriptions.Clear();
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

// When the dialog closes, the callback is removed and added again, so it is registered once
// however the dialog left things. While a question has turned listening off nothing happens, or
// back would start working under the popup.
void ReplacePlayersComponent::OnControllerLostDialogDisplayed(Device, bool isShown) {
    if (!isShown && _listening && _view) {
        _view->OnUIScreenViewEvent.Remove(this, &ReplacePlayersComponent::OnUICallback);
        _view->OnUIScreenViewEvent.Add(this, &ReplacePlayersComponent::OnUICallback);
    }
}

void ReplacePlayersComponent::OnUICallback(UIEventID eventId, const std::any&) {
    if (eventId == UIEventID::eNavBack) {
        NavigateBackward();
    }
}

void ReplacePlayersComponent::NavigateBackward() {
    // The exchange returns the old value, so the first request passes and later ones stop here
    // until Enter resets the flag. Back can come from the view's event as well as from
    // OnBackToManageRoster.
    if (std::exchange(_leaving, true)) {
        return;
    }
    // The template's own delayed steps die with it; the database object's other work (a save) goes on.
    const Device* device = Context().UserDataAs<Device>();
    ContextMgr().RequestContextBackTransition({}, {}, device != nullptr ? *device : GetDevice());
}

void ReplacePlayersComponent::InitScreen() {
    if (_view) {
        _view->Setup();
    }
}

void ReplacePlayersComponent::OnBackToManageRoster() {
    NavigateBackward();
}

void ReplacePlayersComponent::ClosePopUp() {
    ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextEnd();
}

// The order matters to whoever reads the list: the device comes first, the prompt second.
std::vector<std::any> ReplacePlayersComponent::CreateContextUserData(Device device, std::string promptString) {
    return {device, std::move(promptString)};
}

// Only notes the player and asks; the lists change in OnPopupFeedback, once the answer is in. An
// alumnus gets his own wording, and an id without player data falls back to the free agent text.
void ReplacePlayersComponent::OnRemovePlayer(int playerId, eReplacePlayersPage playerSource) {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    _playerPendingAddRemove = playerId;
    _pagePendingAddRemove = playerSource;
    DisplayPopup(
        ePopupTransition::ConfirmReleasePlayer,
        engine::Localize(player && IsReplaceAlumnus(*player) ? "ReleaseLegendConfirm" : "ReleaseFreeAgentConfirm"));
}

// Remembers the page as well, because AddPlayerToTeamReserves needs it to know which pool the
// player leaves.
void ReplacePlayersComponent::OnAddPlayer(int playerId, eReplacePlayersPage playerSource) {
    _playerPendingAddRemove = playerId;
    _pagePendingAddRemove = playerSource;
    DisplayPopup(ePopupTransition::ConfirmAddPlayer, engine::Localize("AddPlayerConfirm"));
}

// Turns off the back event and the template's input before the popup is requested, so no second
// press can replace the pending player while the popup is on its way. The answer returns through
// the feedback component, to which Enter has subscribed OnPopupFeedback.
void ReplacePlayersComponent::DisplayPopup(ePopupTransition popupType, std::string promptString) {
    Listen(false);
    if (_view && _view->PrefabVariables()) {
        _view->PrefabVariables()->DisableInput();
    }
    const Device* device = Context().UserDataAs<Device>();
    const std::any userData = CreateContextUserData(device != nullptr ? *device : GetDevice(), std::move(promptString));
    PopupFlowContextMgr& popups = ContextSystem().GetContextMgr<PopupFlowContextMgr>();
    dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().RunTransition(
        popups.RequestGenericPopupTransition(popupType, userData), popupType);
}

// Runs for a refusal as well as for a consent, since listening and navigation have to be restored
// either way. A change needs a positive answer, a franchise and one of the two known questions;
// the pending id and page say whom it concerns.
void ReplacePlayersComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device) {
    const bool confirmed =
        popupData != nullptr && popupData->Type == PopupButtonData::eButtonType::PositiveAnswer && ReplaceFranchise();
    bool changed = false;
    if (confirmed && transitionId == ePopupTransition::ConfirmAddPlayer) {
        changed = AddPlayerToTeamReserves(*ReplaceFranchise(), _playerPendingAddRemove, _pagePendingAddRemove);
    } else if (confirmed && transitionId == ePopupTransition::ConfirmReleasePlayer) {
        changed = ReleasePlayerFromTeam(*ReplaceFranchise(), _playerPendingAddRemove);
    }
    if (changed) {
        // The lists are refilled only after a real change; a refused release or a missing club
        // leaves the rows and the save data alone.
        if (_view && _view->PrefabVariables()) {
            _view->PrefabVariables()->Populate();
        }
        Save();
    }
    Listen(true);
    if (_view && _view->PrefabVariables()) {
        // Follows Populate, which may have replaced the rows, so the remembered highlight has to
        // be matched against the new list.
        _view->PrefabVariables()->ResetNav();
    }
}

// Moves the id from one of the franchise's pools to the front of the club's reserves and returns
// false, with nothing changed, if the club or the player cannot be found. Whether there is room is
// tested earlier, in OnAddPlayerClicked.
bool ReplacePlayersComponent::AddPlayerToTeamReserves(Franchise& franchise, int playerId,
                                                      eReplacePlayersPage playerSource) {
    const auto club = ReplaceClubRecord(franchise.UserTeam());
    const auto player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (club == nullptr || player == nullptr) {
        return false;
    }
    // Both alumni pages draw from one pool, so any page but the free agents' leads to it. The
    // reference matters: erasing from a copy would leave the player signable while he is already
    // on the club.
    std::vector<int>& pool =
        playerSource == eReplacePlayersPage::FreeAgents ? franchise.FreeAgentPlayers() : franchise.AlumniPlayers();
    std::erase(pool, playerId);
    club->ReservePlayers().insert(club->ReservePlayers().begin(), playerId);
    franchise.PlayerTrades()->AddTradeInfo(playerId, franchise.UserTeam());
    // Done once the player is among the reserves, with the club given to compare numbers against.
    Franchise::SanitizeUniquePlayerNumber(*player, club.get());
    return true;
}

// The reverse of adding: the id goes from the reserves to the front of a pool. The minimum is
// tested again on the full reserve list, which may be longer than the one on screen because
// injured players are not shown there.
bool ReplacePlayersComponent::ReleasePlayerFromTeam(Franchise& franchise, int playerId) {
    const auto club = ReplaceClubRecord(franchise.UserTeam());
    const auto player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (club == nullptr || player == nullptr || std::ssize(club->ReservePlayers()) < kReplaceMinimumReserves) {
        return false;
    }
    std::erase(club->ReservePlayers(), playerId);
    // The pool follows from the type of the player and not from the page shown on the right, so a
    // legend released while free agents are listed still returns to the alumni.
    std::vector<int>& pool = IsReplaceAlumnus(*player) ? franchise.AlumniPlayers() : franchise.FreeAgentPlayers();
    pool.insert(pool.begin(), playerId);
    // A player who has left must not stay among the club's newly healed, so his entry goes too.
    // The search skips null entries, and at most one entry is removed.
    if (const auto season = franchise.CurrentSeason()) {
        auto& healed = season->GetNewlyHealedList();
        const auto found = std::ranges::find_if(
            healed, [playerId](const auto& injury) { return injury != nullptr && injury->Id() == playerId; });
        if (found != healed.end()) {
            healed.erase(found);
        }
    }
    // The club None marks the move as a release; adding records the user's club instead.
    franchise.PlayerTrades()->AddTradeInfo(playerId, eTeam::None);
    return true;
}

void ReplacePlayersComponent::Save() {
    // A new teammate's number lives in the seasonal file; without it the number would be lost on a quit.
    User& user = ReplaceUser();
    user.SaveGameProgressData();
    user.SaveFranchiseCoreData();
    user.SaveFranchiseSeasonalData();
}

// The view.

void ReplacePlayersView::Setup() {
    if (_prefabVariables) {
        _prefabVariables->InitializeData();
    }
    // Enter clears this flag just before it calls InitScreen, so it turns true again once the
    // template has been prepared. The event goes out even if no template was found.
    IsInitialized = true;
    DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(this));
}

void ReplacePlayersView::ResolveAssets() {
    _prefabVariables = uiObject->GetComponent<ReplacePlayersPrefabVariables>();
}

void ReplacePlayersView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

void ReplacePlayersView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void ReplacePlayersView::Init() {
    UIScreenView::Init();
    Reset();
}

bool ReplacePlayersView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    return OnBackInput(state == UIInputState::DOWN, device);
}

// Acts on the press and not on the release, and only for a primary device. The result tells the
// caller whether the input was used.
bool ReplacePlayersView::OnBackInput(bool isDown, Device device) {
    if (!isDown || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    OnBackSelected({}, true);
    return true;
}

void ReplacePlayersView::OnAnimationFinished(ReplacePlayersVariables::eAnimationList clip) {
    // Other clips end without an event; the end of the intro reports the screen as entered, as
    // Setup does.
    if (clip == ReplacePlayersVariables::eAnimationList::Intro) {
        DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(this));
    }
}

void ReplacePlayersVariables::OnStart() {
    MenuUIView::OnStart();
    if (ReplacePlayersView* view = UIScreenFactory::ReplacePlayersViewInstance()) {
        Input().AddEventReceiver(UIInputType::BACK, view, &ReplacePlayersView::HandleBackInput);
    }
}

void ReplacePlayersVariables::OnAnimationCallback(int animationId) {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

// The template.

std::vector<std::shared_ptr<RostersPlayerData>> ReplacePlayersPrefabVariables::GeneratePlayerList(
    const std::vector<int>& playerIds, bool bypassFilter) {
    // Reserves are listed whatever position the stepper shows, so their caller bypasses the
    // filter; the right list follows the stepper.
    const eZarvoTeamPosition filter =
        bypassFilter ? eZarvoTeamPosition::Count : App::M().TeamPosition().CurrentZarvoTeamPosition();
    const PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<std::pair<std::string, std::shared_ptr<RostersPlayerData>>> sorted;
    for (const int id : playerIds) {
        const auto player = players.GetPlayerData(id);
        // Ids without data, players outside the filter and injured players are left out. The
        // injury test also applies when the filter is bypassed, so the left list can hold fewer
        // players than the club has reserves.
        if (player == nullptr || !PassesReplaceFilter(*player, filter) || players.GetPlayerInjury(id) != nullptr) {
            continue;
        }
        auto row = RostersPlayerData::ForPlayer(id, player->NaturalPosition());
        const std::string& first = player->FirstName();
        row->PlayerName = InitialAndLastName(*player);
        row->ShowPForPitcher = true;
        row->PitcherRotation = -1;
        // The key puts the surname first, so "Lee, Adam" and "Lee, Zack" are ordered by first
        // name. It is kept beside the row because PlayerName holds a shortened form.
        sorted.emplace_back(player->LastName() + ", " + first, std::move(row));
    }
    // As a dictionary orders them: "Núñez" stands beside "Nunez", not after "Zapata".
    std::ranges::stable_sort(sorted, engine::TextLess(),
                             &std::pair<std::string, std::shared_ptr<RostersPlayerData>>::first);
    std::vector<std::shared_ptr<RostersPlayerData>> list;
    for (auto& [key, row] : sorted) {
        list.push_back(std::move(row));
    }
    return list;
}

// Counts the reserves through the complete roster data and compares them with the component's
// limit; reaching the limit already counts as full. A missing club is reported as full too, which
// blocks adding.
bool ReplacePlayersPrefabVariables::IsTeamFull(eTeam team) {
    const auto club = ReplaceClubRecord(team);
    return club == nullptr || club->GetCompleteRosterData(kReplaceRosterSize)->Query.ReserveCount() >=
                                  ReplacePlayersComponent::kMaxPlayersPerTeam;
}

void ReplacePlayersPrefabVariables::OnCreate() {
    MenuUIView::OnCreate();
    ScreenParts::AddTitleBar(_titleBarAnchor, "AddFreeAgentsTitle", true);
    ScreenParts::AddSongBar(_songBarAnchor);
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    // Pairs each side with its own header element so that one loop can build both. The sides are
    // held as pointers because the created panels must end up in the members themselves.
    for (auto [side, header] : {std::pair{&_leftSideVariables, eElementID::HeaderSelectedLeft},
                                std::pair{&_rightSideVariables, eElementID::HeaderSelectedRight}}) {
        side->_playerPanel = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(header, side->_playerPanelAnchor);
        if (side->_playerPanel) {
            side->_playerPanel->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
        }
        side->_details = segments.Instantiate<AttributesAndStatsPanelSegmentView>(
            eElementID::SegmentAttributesAndStatsPanel, side->_attributesAnchor);
        if (side->_details) {
            side->_details->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
        }
    }
}

void ReplacePlayersPrefabVariables::InitializeData() {
    if (auto* widget = GetNode().GetComponent<engine::Widget>()) {
        widget->SetAlpha(1.0f);
    }
}

void ReplacePlayersPrefabVariables::OnStart() {
    MenuUIView::OnStart();
    App::M().Popup().Data().View().OnValueChanged.Add(this, &ReplacePlayersPrefabVariables::OnPopupCurrentViewChanged);
    Input().AddEventReceiver(UIInputType::BACK, this, &ReplacePlayersPrefabVariables::HandleBackInput);
    Input().AddEventReceiver(UIInputType::SELECT, this, &ReplacePlayersPrefabVariables::HandleSelectInput);
    for (const UIInputType input : {UIInputType::ANALOG_HORIZONTAL, UIInputType::ANALOG_VERTICAL,
                                    UIInputType::DPAD_HORIZONTAL, UIInputType::DPAD_VERTICAL}) {
        Input().AddEventReceiver(input, this, &ReplacePlayersPrefabVariables::HandleDirectionalInput);
    }
    // The view is fetched before the steppers are set up below, since their Init takes it, and
    // later clicks are passed to it.
    View = UIScreenFactory::ReplacePlayersViewInstance();
    if (View) {
        Input().AddEventReceiver(UIInputType::BACK, View.Get(), &ReplacePlayersView::HandleBackInput);
    }
    // The device and the club have to be known before Populate: the row template is tied to the
    // device, and the reserves are looked up by club.
    _primaryDevice = ReplaceUser().Device();
    const auto franchise = ReplaceFranchise();
    _userTeam = franchise ? franchise->UserTeam() : eTeam::None;
    _activePage = eReplacePlayersPage::FreeAgents;
    for (const SideVariables* side : {&_leftSideVariables, &_rightSideVariables}) {
        if (side->_attributesAnchor) {
            side->_attributesAnchor->SetActive(false);
        }
    }
    Populate();
    // Starts on the reserves if there are any, otherwise on the right list. Highlight stores side
    // and index even when the row does not exist yet, so the choice is kept while the rows are
    // still being built.
    if (!_leftSideVariables._players.empty()) {
        Highlight(eActiveSide::Left, 0);
    } else if (!_rightSideVariables._players.empty()) {
        Highlight(eActiveSide::Right, 0);
    }

    // Both the stepper and the list begin on the free agents, whatever page the model was left on.
    FreeAgentsModel& pages = App::M().FreeAgents();
    pages.SetValue(eFreeAgentsType::FreeAgents);
    TeamPositionModel& positions = App::M().TeamPosition();
    for (auto [stepper, model] : {std::pair<UIButtonStepper*, Model*>{_pageStepper.Get(), &pages},
                                  std::pair<UIButtonStepper*, Model*>{_positionStepper.Get(), &positions}}) {
        if (stepper == nullptr) {
            continue;
        }
        stepper->SetData(model->GetCommonDataArray());
        stepper->Init(View.Get());
        // The starting values are set before the change handlers are attached below, so opening
        // the screen neither plays the stepper sound nor fills the right list a second time.
        stepper->SetValue(model == &pages ? pages.GetValueIndex() : positions.GetValueIndex(), false);
        stepper->handleAnyInput = true;
    }
    if (_pageStepper) {
        // The model takes the step first-hand through OnStepperEvent, while the value handler
        // reads the new index back from the model instead of from its argument.
        _pageStepper->OnStepperEvent.Add(&pages, &FreeAgentsModel::HandleStepperEvent);
        _pageStepper->OnValueChanged.Add(
            this, [this](const UIElementValue*) { HandlePageStepperChanged(App::M().FreeAgents().GetValueIndex()); });
    }
    if (_positionStepper) {
        _positionStepper->OnStepperEvent.Add(&positions, &TeamPositionModel::HandleStepperEvent);
        _positionStepper->OnValueChanged.Add(this, [this](const UIElementValue*) {
            HandleTeamPositionStepperChanged(App::M().TeamPosition().GetValueIndex());
        });
    }
    _allSeasonsCompleted = franchise && franchise->AllSeasonsCompleted();
    // The routine is started on the data manager and not on this component, so it may still be
    // waiting when the template is destroyed.
    SimulationDataManager::Instance()->StartRoutine(LateInitialUpdate());
}

engine::Routine ReplacePlayersPrefabVariables::LateInitialUpdate() {
    // The reference is checked after the wait because the component can be gone by then; a plain
    // this would dangle.
    engine::Ref<ReplacePlayersPrefabVariables> self(this);
    co_await engine::RealSeconds(kReplaceLateUpdateSeconds);
    if (self) {
        self->ResetPrompts();
    }
}

eReplacePlayersPage ReplacePlayersPrefabVariables::PageOfStepper() const {
    return App::M().FreeAgents().GetValue();
}

// Refills both lists, for the first showing and after each confirmed change. With the highlight on
// the left and at most one reserve shown, nobody may be released, so the select prompt is locked
// at once instead of when the rows are finished.
void ReplacePlayersPrefabVariables::Populate() {
    PopulateReserves();
    PopulateReplacements(_activePage);
    if (!_allSeasonsCompleted && _highlightedSide == eActiveSide::Left && _leftSideVariables._players.size() <= 1) {
        LockSelectPrompt(true);
    }
}

void ReplacePlayersPrefabVariables::PopulateReserves() {
    // A routine still adding rows from the previous list has to stop before the players are
    // replaced, or old and new rows would mix.
    _leftSideVariables._population.Stop();
    const auto franchise = ReplaceFranchise();
    const eRosterType rosterType = franchise ? franchise->CurrentSeason()->RosterType() : eRosterType::Original;
    const auto club = SimulationDataManager::Instance()->GetZarvoTeam(_userTeam, rosterType);
    _leftSideVariables._players =
        club ? GeneratePlayerList(club->ReservePlayers(), true) : std::vector<std::shared_ptr<RostersPlayerData>>{};
    PopulateList(_leftSideVariables);
    if (!_leftSideVariables._players.empty()) {
        ShowFirst(_leftSideVariables, true);
        if (_highlightedSide == eActiveSide::Left) {
            Highlight(eActiveSide::Left, 0);
        }
    }
    // On the right side the select button means adding, so its prompt is locked as long as the
    // club is full. After a release has made room, the same call unlocks it.
    if (!_allSeasonsCompleted && _highlightedSide == eActiveSide::Right) {
        LockSelectPrompt(IsTeamFull(_userTeam));
    }
}

// Rebuilds the right list for a page, taken as an argument because HandlePageStepperChanged calls
// this before it updates _activePage. Without a franchise the pool stays empty and the side is
// shown as empty.
void ReplacePlayersPrefabVariables::PopulateReplacements(eReplacePlayersPage page) {
    _rightSideVariables._population.Stop();
    const auto franchise = ReplaceFranchise();
    std::vector<int> pool;
    if (franchise) {
        if (page == eReplacePlayersPage::FreeAgents) {
            pool = franchise->FreeAgentPlayers();
        } else {
            const ePlayerDataType wanted = page == eReplacePlayersPage::AlumniLegends ? ePlayerDataType::AlumniLegend
                                                                                      : ePlayerDataType::AlumniModern;
            // Legends and modern alumni share one pool, so the page's players are picked out by
            // type; ids without player data are passed over.
            for (const int id : franchise->AlumniPlayers()) {
                const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
                if (player && player->PlayerType() == wanted) {
                    pool.push_back(id);
                }
            }
        }
    }
    _rightSideVariables._players = GeneratePlayerList(pool, false);
    PopulateList(_rightSideVariables);
    const bool empty = _rightSideVariables._players.empty();
    if (_rightSideVariables._playerPanelAnchor) {
        _rightSideVariables._playerPanelAnchor->SetActive(!empty);
    }
    // With nobody to show, the details close along with the player panel. They are not opened
    // again when the list fills later, whereas the player panel is.
    if (empty) {
        if (_rightSideVariables._attributesAnchor) {
            _rightSideVariables._attributesAnchor->SetActive(false);
        }
        return;
    }
    ShowFirst(_rightSideVariables, false);
    if (_highlightedSide == eActiveSide::Right) {
        Highlight(eActiveSide::Right, 0);
    }
}

void ReplacePlayersPrefabVariables::ShowFirst(SideVariables& side, bool left) const {
    UpdatePlayerInfoPanel(side, *side._players.front(), left);
}

// Replaces a side's rows: the old ones are destroyed here and the new ones are made by a routine
// over several frames. A side without a row template is left untouched, and an empty list starts
// no routine.
void ReplacePlayersPrefabVariables::PopulateList(SideVariables& side) {
    if (!side._rowTemplate) {
        return;
    }
    // The template serves as a pattern and is not a row itself, so it stays hidden; DoPopulateList
    // activates each copy once it has been placed and named.
    side._rowTemplate->GetNode().SetActive(false);
    // Its copies are for the main user's device, and none of them takes the selection by itself.
    if (auto* navigation = side._rowTemplate->GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(engine::ToInt(_primaryDevice));
        navigation->SetStartsSelected(false);
    }
    for (const auto& row : side._rowList) {
        if (row) {
            engine::Destroy(&row->GetNode());
        }
    }
    side._rowList.clear();
    // Has to come after the clearing, since it rebuilds buttons from the row lists; otherwise
    // buttons would keep nodes that have just been destroyed.
    ResetButtons();
    if (!side._players.empty()) {
        side._population = StartRoutine(DoPopulateList(&side));
    }
}

engine::Routine ReplacePlayersPrefabVariables::DoPopulateList(SideVariables* side) {
    RosterRowInfo& rowTemplate = *side->_rowTemplate;
    // A new list starts at its top, wherever the last one had been scrolled to.
    if (engine::Node* parent = rowTemplate.GetNode().Parent()) {
        if (auto* centre = parent->GetComponent<CenterListOnHover>()) {
            centre->Reset();
        } else if (auto* scroll = parent->GetComponent<engine::ScrollView>()) {
            scroll->ResetPosition();
        }
    }
    const engine::Vec3 origin = rowTemplate.GetNode().LocalPosition();
    // A copy keeps the players fixed while the routine waits between frames, whatever happens to
    // the side's own list.
    const std::vector<std::shared_ptr<RostersPlayerData>> players = side->_players;
    for (std::size_t i = 0; i < players.size(); ++i) {
        RosterRowInfo* row = engine::Instantiate(rowTemplate, rowTemplate.GetNode().Parent());
        // Rows hang downwards from the template's place: row 0 covers it and row 2 lies 108 units
        // lower. The index also gives the alternating look in SetData.
        row->GetNode().SetLocalPosition(origin - engine::Vec3(0.0f, kReplaceRowPitch * static_cast<float>(i), 0.0f));
        row->GetNode().SetName((side == &_leftSideVariables ? "ReserveRow" : "SignableRow") + std::to_string(i));
        row->GetNode().SetActive(true);
        row->SetData(players[i], i % 2 == 0, false);
        side->_rowList.emplace_back(row);
        buttons.emplace_back(&row->GetNode());
        // Pauses after rows 2, 5, 8 and so on, but not after the last row. With 6 players there is
        // one pause, after row 2, and the closing steps run in the same frame as row 5.
        if (i % kReplaceRowsPerFrame == kReplaceRowsPerFrame - 1 && i + 1 < players.size()) {
            co_await engine::NextFrame();
        }
    }
    // Prompts and the button order are settled once the rows are complete; until then each row has
    // merely been appended to buttons as it was made.
    ResetPrompts();
    ResetButtons();
}

// Rebuilds the shared list from both sides, right before left, so the order does not depend on
// which routine finished first.
void ReplacePlayersPrefabVariables::ResetButtons() {
    buttons.clear();
    for (const SideVariables* side : {&_rightSideVariables, &_leftSideVariables}) {
        for (const auto& row : side->_rowList) {
            if (row) {
                buttons.emplace_back(&row->GetNode());
            }
        }
    }
}

void ReplacePlayersPrefabVariables::LockSelectPrompt(bool lock) const {
    if (_promptManager) {
        _promptManager->LockPrompt(kReplaceSelectHint, lock);
    }
}

// After the last season neither adding nor releasing is possible, so the prompt stays locked. On
// the left it follows the number of reserves shown; on the right it is left as it is, because
// PopulateReserves decides it there.
void ReplacePlayersPrefabVariables::ResetPrompts() const {
    if (_allSeasonsCompleted) {
        LockSelectPrompt(true);
    } else if (_highlightedSide == eActiveSide::Left) {
        LockSelectPrompt(_leftSideVariables._players.size() < kReplaceMinimumReserves);
    }
}

// Stores the wanted highlight first and moves the actual selection only if that row exists. The
// stored values therefore survive a call made before the rows are built. The info panel is not
// redrawn here.
void ReplacePlayersPrefabVariables::Highlight(eActiveSide side, int index) {
    const SideVariables& variables = Side(side);
    _highlightedSide = side;
    _highlightedRowIndex = index;
    if (index < 0 || index >= std::ssize(variables._rowList) || !variables._rowList[index]) {
        return;
    }
    if (UICameraController* selection = UIKitExtensions::GetController(_primaryDevice)) {
        selection->SetCurrentSelection(&variables._rowList[index]->GetNode());
    }
}

// Brings the header, the details and the player panel of one side to the same player. A player on
// the left is shown with the user's club, one on the right with None, as he belongs to no club
// yet. An id without data leaves the panels as they were.
void ReplacePlayersPrefabVariables::UpdatePlayerInfoPanel(SideVariables& side, const RostersPlayerData& row,
                                                          bool left) const {
    const auto player = PlayerDataManager::Instance()->GetPlayerData(row.PlayerId);
    if (player == nullptr) {
        return;
    }
    const eTeam team = left ? _userTeam : eTeam::None;
    if (side._playerPanel) {
        side._playerPanel->UpdateAndRedraw(player.get(), left ? eListSide::Left : eListSide::Right, eStatType::Natural,
                                           eTeam::NormalTeamCount, eZarvoTeamPosition::None, false, -1);
    }
    if (side._details) {
        side._details->ShowPlayer(player.get(), team, -1);
    }
    if (side._header) {
        side._header->SetPitcherOrBatterMode(ZarvoTeamPositionExt::IsPitcher(player->NaturalPosition()));
    }
}

// The first press opens a closed panel; further presses switch its content between attributes and
// the other view and never close it. A closed panel on a side without players stays closed.
void ReplacePlayersPrefabVariables::ToggleDetails(SideVariables& side) const {
    if (!side._attributesAnchor) {
        return;
    }
    if (!side._attributesAnchor->IsActive() && !side._players.empty()) {
        side._attributesAnchor->SetActive(true);
    } else if (side._details) {
        side._attributesActive = !side._attributesActive;
        side._details->SetAttributesActive(side._attributesActive);
    }
}

void ReplacePlayersPrefabVariables::UpdateControllerInput() {
    if (_inputDisabled) {
        return;
    }
    const bool held = InputManagerAbstractionLayer::Instance()->GetButton(
        InputUtils::GetInputName(InputUtils::eInput::UI_Action1, _primaryDevice));
    // Compares with the previous frame, so holding the button for 30 frames toggles once. The
    // button has to be seen released before it can toggle again.
    if (held && !_sidePanelToggleDebounce) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
        ToggleDetails(_highlightedSide == eActiveSide::Left ? _leftSideVariables : _rightSideVariables);
    }
    _sidePanelToggleDebounce = held;
}

void ReplacePlayersPrefabVariables::OnUpdate() {
    MenuUIView::OnUpdate();
    UpdateControllerInput();
    // When the highlighted side has lost its rows, for instance after a filter that matches
    // nobody, the highlight moves to the first row of the other side. If both are empty it stays
    // where it is.
    if (_highlightedSide == eActiveSide::Left && _leftSideVariables._rowList.empty() &&
        !_rightSideVariables._rowList.empty()) {
        Highlight(eActiveSide::Right, 0);
    } else if (_highlightedSide == eActiveSide::Right && _rightSideVariables._rowList.empty() &&
               !_leftSideVariables._rowList.empty()) {
        Highlight(eActiveSide::Left, 0);
    }
    // While a question is open or input is off, the selection may lie outside the lists, so the
    // highlight is not updated from it.
    if (App::M().Popup().open() || _inputDisabled) {
        return;
    }
    TrackHighlight();
}

// Brings the stored highlight in line with the row that is really selected and redraws the side's
// panel on a change. It runs each frame from OnUpdate and again just before a click is handled.
void ReplacePlayersPrefabVariables::TrackHighlight() {
    const UICameraController* selection = UIKitExtensions::GetController(_primaryDevice);
    const engine::Node* selected = selection != nullptr ? selection->CurrentSelection() : nullptr;
    eActiveSide side = _highlightedSide;
    int index = _highlightedRowIndex;
    // Gives the row's index within a side, or -1 if the selected node is none of its rows. A
    // selected stepper is found on neither side, so the last highlight is kept.
    const auto find = [selected](const SideVariables& variables) {
        const auto found = std::ranges::find_if(
            variables._rowList, [selected](const auto& row) { return row && &row->GetNode() == selected; });
        return found == variables._rowList.end() ? -1 : static_cast<int>(found - variables._rowList.begin());
    };
    // With nothing selected at all, the first reserve counts as highlighted, or the first player
    // on the right if there are no reserves.
    if (selected == nullptr) {
        if (!_leftSideVariables._rowList.empty()) {
            side = eActiveSide::Left;
            index = 0;
        } else if (!_rightSideVariables._rowList.empty()) {
            side = eActiveSide::Right;
            index = 0;
        }
    } else if (const int left = find(_leftSideVariables); left >= 0) {
        side = eActiveSide::Left;
        index = left;
    } else if (const int right = find(_rightSideVariables); right >= 0) {
        side = eActiveSide::Right;
        index = right;
    }
    if (side == _highlightedSide && index == _highlightedRowIndex) {
        return;
    }
    _highlightedSide = side;
    _highlightedRowIndex = index;
    SideVariables& variables = side == eActiveSide::Left ? _leftSideVariables : _rightSideVariables;
    // The index comes from the rows but is used on the players, which works because DoPopulateList
    // creates the rows in the order of the players. The bounds are still checked, as the two lists
    // are not replaced at the same moment.
    if (index >= 0 && index < std::ssize(variables._players)) {
        UpdatePlayerInfoPanel(variables, *variables._players[index], side == eActiveSide::Left);
    }
}

bool ReplacePlayersPrefabVariables::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    // The side decides below between releasing and adding, so it has to be up to date before the
    // branch. The handlers test the input and popup conditions again themselves.
    if (!_inputDisabled && !App::M().Popup().open()) {
        TrackHighlight();
    }
    if (_highlightedSide == eActiveSide::Left) {
        OnRemovePlayerClicked();
    } else {
        OnAddPlayerClicked();
    }
    return true;
}

void ReplacePlayersPrefabVariables::OnRemovePlayerClicked() {
    if (_inputDisabled || App::M().Popup().open()) {
        return;
    }
    // A click asks for the row that it has just put the highlight on, before the frame's tracking has seen it.
    TrackHighlight();
    // Checked after the tracking, which may just have moved the highlight to the other side; a
    // remove request then ends here instead of taking a player from the wrong list.
    if (_allSeasonsCompleted || _highlightedSide != eActiveSide::Left || !View) {
        return;
    }
    const auto& players = _leftSideVariables._players;
    // One shown reserve cannot be released. This test counts the players on screen, while
    // ReleasePlayerFromTeam repeats it with the whole reserve list.
    if (_highlightedRowIndex < 0 || _highlightedRowIndex >= std::ssize(players) || players.size() < 2) {
        return;
    }
    View->OnRemovePlayer(players[_highlightedRowIndex]->PlayerId, _activePage);
}

void ReplacePlayersPrefabVariables::OnAddPlayerClicked() {
    if (_inputDisabled || App::M().Popup().open()) {
        return;
    }
    TrackHighlight();
    if (_allSeasonsCompleted || _highlightedSide != eActiveSide::Right || !View) {
        return;
    }
    const auto& players = _rightSideVariables._players;
    // The room is tested here, before the question is asked, so the user is not asked to confirm
    // an addition that cannot be made.
    if (_highlightedRowIndex < 0 || _highlightedRowIndex >= std::ssize(players) || IsTeamFull(_userTeam)) {
        return;
    }
    View->OnAddPlayer(players[_highlightedRowIndex]->PlayerId, _activePage);
}

// Opens or closes the details, unlike ToggleDetails, which opens them and then switches their
// content.
void ReplacePlayersPrefabVariables::ShowOrHideDetails(SideVariables& side) const {
    if (!side._attributesAnchor) {
        return;
    }
    // A side without players has nobody to show.
    side._attributesAnchor->SetActive(!side._attributesAnchor->IsActive() && !side._players.empty());
}

void ReplacePlayersPrefabVariables::OpenAttributesPanelLeft() {
    ShowOrHideDetails(_leftSideVariables);
}

void ReplacePlayersPrefabVariables::OpenAttributesPanelRight() {
    ShowOrHideDetails(_rightSideVariables);
}

bool ReplacePlayersPrefabVariables::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || _inputDisabled) {
        return false;
    }
    // The screen is on its way out, so its input is suspended and further presses do not reach the
    // lists. With input off, the press is reported as unused before this point.
    Input().Suspend();
    return true;
}

// Moves the selection itself: the controller is asked for the neighbour in the given direction,
// and without one the selection stays. The input counts as used in both cases.
bool ReplacePlayersPrefabVariables::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (device != App::M().Device().Primary() || state == UIInputState::NONE || _inputDisabled) {
        return false;
    }
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        if (engine::Node* next = selection->GetSelection(state)) {
            selection->SetCurrentSelection(next);
        }
    }
    return true;
}

void ReplacePlayersPrefabVariables::HandlePageStepperChanged(int value) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
    // The stepper's index is used directly as the page, so the order of the model's values has to
    // match eReplacePlayersPage.
    const auto page = static_cast<eReplacePlayersPage>(value);
    PopulateReplacements(page);
    _activePage = page;
    // A highlight on the left is not disturbed by the new page. One on the right points into a
    // list that no longer exists, so it returns to the top, or moves to the left if the page is
    // empty.
    if (_highlightedSide != eActiveSide::Right) {
        return;
    }
    if (!_rightSideVariables._players.empty()) {
        Highlight(eActiveSide::Right, 0);
    } else if (!_leftSideVariables._players.empty()) {
        Highlight(eActiveSide::Left, 0);
    }
}

void ReplacePlayersPrefabVariables::HandleTeamPositionStepperChanged(int) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eIncrease);
    // The position affects the right list alone, as the reserves are generated without the filter.
    // The page stays the same.
    PopulateReplacements(_activePage);
    if (_highlightedSide != eActiveSide::Right) {
        return;
    }
    if (!_rightSideVariables._players.empty()) {
        Highlight(eActiveSide::Right, 0);
    } else if (!_leftSideVariables._players.empty()) {
        Highlight(eActiveSide::Left, 0);
    }
}

// Reacts to each change of the current popup. An open one switches input off at once; when none is
// open, input returns after a delay, and a restart of the routine makes that delay count from the
// latest change.
void ReplacePlayersPrefabVariables::OnPopupCurrentViewChanged(PopupUIView*) {
    if (App::M().Popup().open()) {
        DisableInput();
        return;
    }
    _deferredEnable.Stop();
    _deferredEnable = StartRoutine(DeferredEnableInput());
}

engine::Routine ReplacePlayersPrefabVariables::DeferredEnableInput() {
    // For this half second the lists still ignore select, back and directions, so a press meant
    // for the popup does not act on the row beneath it.
    co_await engine::RealSeconds(kReplaceEnableDelaySeconds);
    EnableInput();
}

void ReplacePlayersPrefabVariables::EnableButtonColliders(bool enabled) const {
    for (const SideVariables* side : {&_leftSideVariables, &_rightSideVariables}) {
        for (const auto& row : side->_rowList) {
            if (row) {
                row->SetSelectable(enabled);
            }
        }
    }
}

// A row that was hovered or pressed when input went off would otherwise keep that look, so all
// rows on both sides return to normal.
void ReplacePlayersPrefabVariables::ClearAllListButtonStates() const {
    for (const SideVariables* side : {&_leftSideVariables, &_rightSideVariables}) {
        for (const auto& row : side->_rowList) {
            if (row) {
                MenuUtils::SetAllButtonsForObject(&row->GetNode(), engine::ButtonLook::Normal);
            }
        }
    }
}

// Turns off all ways in: the flag stops the handlers, the rows stop being selectable, and the
// steppers are disabled. Rows built while input is off are not covered by this call.
void ReplacePlayersPrefabVariables::DisableInput() {
    // A question opened in the pause after the last answer keeps the input off until it is answered too.
    _deferredEnable.Stop();
    _inputDisabled = true;
    EnableButtonColliders(false);
    ClearAllListButtonStates();
    for (UIButtonStepper* stepper : {_pageStepper.Get(), _positionStepper.Get()}) {
        if (stepper != nullptr) {
            stepper->SetEnabled(false);
        }
    }
}

// Reached through DeferredEnableInput, so input returns after the delay and not at the moment the
// answer arrives.
void ReplacePlayersPrefabVariables::EnableInput() {
    _inputDisabled = false;
    EnableButtonColliders(true);
    for (UIButtonStepper* stepper : {_pageStepper.Get(), _positionStepper.Get()}) {
        if (stepper != nullptr) {
            stepper->SetEnabled(true);
        }
    }
}

// Puts the selection back after a question. The old place is kept if the list still has a row
// there, so after a release the highlight can land on the next player; failing that, the first row
// of a side that has any is used.
void ReplacePlayersPrefabVariables::ResetNav() {
    ClearAllListButtonStates();
    const SideVariables& side = Side(_highlightedSide);
    if (_highlightedRowIndex >= 0 && _highlightedRowIndex < std::ssize(side._rowList)) {
        Highlight(_highlightedSide, _highlightedRowIndex);
    } else if (!_leftSideVariables._rowList.empty()) {
        Highlight(eActiveSide::Left, 0);
    } else if (!_rightSideVariables._rowList.empty()) {
        Highlight(eActiveSide::Right, 0);
    }
}

// The popup, page and position models belong to the app and live on after this template, so its
// handlers are taken off them and the steppers. The season hub's roster tile is refreshed here
// because the reserves may have changed.
void ReplacePlayersPrefabVariables::OnDestroy() {
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    if (const auto* hub = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
        hub != nullptr && hub->MenuVariables() != nullptr) {
        hub->MenuVariables()->UpdateRosterTile();
    }
    for (UIButtonStepper* stepper : {_pageStepper.Get(), _positionStepper.Get()}) {
        if (stepper != nullptr) {
            // Each stepper is linked to one of the two models, but both are removed from both,
            // which saves telling the steppers apart.
            stepper->OnStepperEvent.RemoveAll(&App::M().FreeAgents());
            stepper->OnStepperEvent.RemoveAll(&App::M().TeamPosition());
            stepper->OnValueChanged.RemoveAll(this);
        }
    }
    MenuUIView::OnDestroy();
}

}  // namespace game
