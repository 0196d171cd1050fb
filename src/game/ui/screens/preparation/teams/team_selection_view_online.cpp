/*
 * Keeps two devices' team selection in step by RPC. The local user is Player1 with `_leftState`
 * and the remote one Player2 with `_rightState`, so what one device sends about its own half the
 * other applies to its opponent's half. In a friendly lobby FriendSyncing sets
 * `_playersAreSynced`; until then hovers, selections and unready calls change local state at most
 * and send nothing. During that handshake only the lobby's creator sends the sides and the game
 * options. A ranked opponent arrives in a single call instead, and is set up from a barrier's
 * callback.
 */
#include "framework/context/gf_context_system.h"
#include "framework/core/log.h"
#include "game/boot/records/main_flow.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/selection/selection_mirror.h"

namespace game {

namespace {

constexpr float kUniformReplySeconds = 2.0f;

// Any number other than 1 counts as Player2: 0 and 2 give the same user.
PlayingUser UserOfFigure(int figure) {
    return figure == 1 ? PlayingUser::Player1 : PlayingUser::Player2;
}

}  // namespace

void TeamSelectionView::DoOnlineSync() const {
    MultiplayerManager::SendRPC("RPC_TeamSelection_OnlineSynced");
}

// Does not ask IsMirroring, so this message need not wait for the friendly handshake.
void TeamSelectionView::OnlineUpdateHead(int player, TeamSide side, eTeam team) const {
    MultiplayerManager::SendRPC("RPC_UpdateHead", player, side, team);
}

void TeamSelectionView::OnlineUpdateUniformType(int player, eTeam team, eUniform uniform, TeamSide teamSide) const {
    MultiplayerManager::SendRPC("RPC_UpdateUniformType", player, team, uniform, teamSide);
}

void TeamSelectionView::OnlineUpdatePlayerVisibility(bool enabled) const {
    MultiplayerManager::SendRPC("RPC_UpdatePlayerVisibility", enabled);
}

// The flag records that the handshake took place and the connection is asked afresh each time, so
// a dropped connection stops the mirroring even while the flag is still set.
bool TeamSelectionView::IsMirroring() const {
    return _playersAreSynced && MultiplayerManager::IsConnected();
}

void TeamSelectionView::OnTeamHoverInFriendlyMode(eTeam hoveredTeam) const {
    if (IsMirroring()) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentTeamFocus", hoveredTeam);
    }
}

// The state changes whether or not the devices are synced. A selection made before the handshake
// is not lost, because FriendSyncing sends the state and the team of a ready player later.
void TeamSelectionView::OnTeamSelectInFriendlyMode(eTeam selectedTeam) {
    _leftState = PlayerState::eReady;
    if (IsMirroring()) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentTeamSelection", selectedTeam);
    }
}

void TeamSelectionView::OnUnreadyInFriendlyMode() {
    _leftState = PlayerState::eTeamNav;
    if (IsMirroring()) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentState", _leftState, false);
    }
}

// Outside a friendly lobby this sends neither the acknowledgement nor any state.
void TeamSelectionView::ReceiveReadyToSync() {
    if (_screenState != eGameFlowContext::eFriendlyModeContext) {
        framework::Log::Warning("_ReadyToSyncRemote failed. Not eFriendlyModeContext, instead: {0}", _screenState);
        return;
    }
    MultiplayerManager::SendRPC("RPC_TeamSelection_ReadyToSync_Ack");
    FriendSyncing();
}

// Sends the present state in full rather than changes to it, so choices made before the handshake
// reach the other device and a second run merely repeats them.
void TeamSelectionView::FriendSyncing() {
    GameSetup& setup = GameSetup::Current();
    framework::Log::Info("TeamSelectionView.FriendSyncing IsConnected: {0} IsFriendlyLobbyCreator: {1}",
                         MultiplayerManager::IsConnected(), setup.IsFriendlyLobbyCreator());
    if (!MultiplayerManager::IsConnected()) {
        framework::Log::Warning("TeamSelectionView.FriendSyncing logic skipped!");
        return;
    }
    // When both devices arrive together this runs twice, and by then the creator's stadium may have been stored.
    HoldSelectionMirror(false);
    // The exchange must stay first in the condition. It sets the flag for the creator too, whereas
    // the short circuit would skip it if the creator check came before it, and IsMirroring would
    // then stay false. The first run sees the old value false and resets a guest's data; a second
    // run sees true and leaves the data alone.
    if (!std::exchange(_playersAreSynced, true) && !setup.IsFriendlyLobbyCreator()) {
        setup.ResetTeamSelectionData();
    }

    const eTeam team = _prefabVariables->GetSelectedTeamP1();
    MultiplayerManager::SendRPC("RPC_TeamSelection_InitFriendOpponentTeamSide", team);
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentGamerTag", MenuComponent::GetMainUserName());
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentUniformSelection",
                                UniformTypeOf(PlayingUser::Player1));
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentState", _leftState, false);
    MultiplayerManager::SyncControllerInput(PrimaryDevice());
    // ReceiveOpponentSelection marks the sender as ready, so a team that is merely focused must
    // not be sent as a selection.
    if (_leftState == PlayerState::eReady) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentTeamSelection", team);
    }
    // The first argument is written for the receiver: this device's Player1 is the friend over
    // there, so "my Player1 is home" arrives as `isFriendHome`.
    if (setup.IsFriendlyLobbyCreator()) {
        MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentTeamSideChange",
                                    _homeTeam == PlayingUser::Player1, true);
        MultiplayerManager::SendRPC("RPC_TeamSelection_UpdateGameOptions", GlobalData::Instance()->RosterSize(),
                                    setup.NbInnings(), setup.GetMercyRule(), setup.GetDayTime(),
                                    setup.StadiumOverrideTeam());
    }
    // If no user is found for the primary device, the settings are left out and the rest of the
    // handshake still stands.
    if (const User* user = Session::Current().FindUser(PrimaryDevice())) {
        const Options& options = *user->Options();
        MultiplayerManager::SendRPC("RPC_UpdateSettings", options.FieldingControlType(), options.BallHeightIndicator(),
                                    options.CpuDifficulty());
    }
}

void TeamSelectionView::ReceiveOpponentArrival(eTeam team) {
    GameSetup::Current().TeamSelectRightTeam = team;
    _prefabVariables->OnReceivedOnlineFriend();
    // Started on GlobalData and not on the view, the routine does not depend on this screen
    // staying open.
    GlobalData::Instance()->StartRoutine(ReplyWithUniform());
}

engine::Routine TeamSelectionView::ReplyWithUniform() {
    co_await engine::Seconds(kUniformReplySeconds);
    // The view is looked up after the wait because the screen can close during it, in which case
    // no reply is sent. The uniform is read late as well, so a change made while waiting is
    // included.
    const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
    if (view == nullptr) {
        co_return;
    }
    const eUniform uniform = App::M().Uniform().GetUniform(view->SideOf(PlayingUser::Player1));
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentUniformSelection",
                                eUniformTypeExtension::GetTypeFromUniform(uniform));
}

// UniformSelectedIndex takes the uniform type itself, not a position in a list of choices.
void TeamSelectionView::ReceiveOpponentUniform(eUniformType uniformType) {
    Choice(PlayingUser::Player2).UniformSelectedIndex = uniformType;
    _prefabVariables->OnFriendUniformChanged(uniformType);
}

// Undoing a selection needs the former state as well as the new one. Going from eReady to eTeamNav
// makes Player2 unready, while a repeated eTeamNav, such as a second handshake sends, has nothing
// to undo.
void TeamSelectionView::ReceiveOpponentState(PlayerState newState) {
    const PlayerState previous = std::exchange(_rightState, newState);
    if (newState == PlayerState::eReady) {
        _prefabVariables->OnFriendReady(true);
    } else if (newState == PlayerState::eTeamNav && previous == PlayerState::eReady) {
        SetPlayerUnready(PlayingUser::Player2);
        _prefabVariables->OnFriendReady(false);
    }
}

void TeamSelectionView::ReceiveOpponentSelection(eTeam team) {
    _rightState = PlayerState::eReady;
    _prefabVariables->OnFriendOpponentMadeSelection(team);
}

void TeamSelectionView::ReceiveOpponentFocus(eTeam team) const {
    _prefabVariables->OnFriendOpponentFocusChanged(team);
}

// States which side the friend has rather than asking for a swap, so a repeated message does no
// harm. With `isFriendHome` true and Player1 at home the sides swap; when the same message comes
// again Player2 is at home and nothing moves. Once the sides are locked in, the whole message is
// dropped, the initial uniform included.
void TeamSelectionView::ReceiveSideChange(bool isFriendHome, bool isInitialCall) {
    if (_sideSelectionIsLockedIn) {
        return;
    }
    if ((isFriendHome ? _homeTeam : _awayTeam) == PlayingUser::Player1) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome, true);
        std::swap(_homeTeam, _awayTeam);
        _prefabVariables->OnlineOpponentToggledSides();
    }
    // Runs even when no swap was needed, so that the local uniform fits the side: a friend at home
    // leaves Away for Player1.
    if (isInitialCall) {
        Choice(PlayingUser::Player1).UniformSelectedIndex = isFriendHome ? eUniformType::Away : eUniformType::Home;
    }
}

// The parameters follow the order in which FriendSyncing sends them, so a change to one list must
// be made in the other.
void TeamSelectionView::ReceiveGameOptions(int rosterSize, int numInnings, bool useMercyRule, bool isDayGame,
                                           eTeam stadium) const {
    GameSetup& setup = GameSetup::Current();
    // Only the creator of a friendly lobby sets the rules.
    if (_screenState != eGameFlowContext::eFriendlyModeContext || setup.IsFriendlyLobbyCreator()) {
        return;
    }
    GlobalData::Instance()->SetRosterSize(rosterSize);
    setup.SetNbInnings(numInnings);
    setup.SetMercyRule(useMercyRule);
    setup.SetDayTimeForRemoteHost(isDayGame);
    setup.SetStadiumOverrideTeam(stadium);
}

// The event is raised from the barrier's callback, not as soon as the message comes in.
void TeamSelectionView::ReceiveOnlineSynced() {
    MultiplayerManager::NewBarrier(BarrierId::TeamSelectSyncRoster, engine::Bind(this, [this] {
                                       DispatchEvent(UIEventID::eOnlineRostersSynced, static_cast<UIScreenView*>(this));
                                   }));
}

void TeamSelectionView::ReceiveRankedOpponent(eTeam team, const std::string& name, eUniformType uniformType) {
    if (_screenState != eGameFlowContext::eRankedModeContext) {
        return;
    }
    _prefabVariables->DisposePlayers();
    GameSetup::Current().OpponentGamerTag = name;
    // The lambda copies the team, the name and the type. `name` is a reference whose string may be
    // gone by the time the callback runs.
    MultiplayerManager::NewBarrier(BarrierId::Setup,
                                   engine::Bind(this, [=, this] { MeetRankedOpponent(team, name, uniformType); }));
}

// Fills Player2's choice as though it had been made on a network device, then passes it through
// OnItemSelected. Day time and the settings sent are fixed here, whereas FriendSyncing takes them
// from the setup and the user's options.
void TeamSelectionView::MeetRankedOpponent(eTeam team, const std::string& name, eUniformType uniformType) {
    GameSetup& setup = GameSetup::Current();
    SetOpponentGamerTag(name);
    setup.TeamSelectRightTeam = team;

    // A reference to the stored choice, so the three assignments below change the selection itself
    // and must be complete before OnItemSelected gets it.
    TeamSelectionData& choice = Choice(PlayingUser::Player2);
    choice.Device = Device::NetworkDevice;
    choice.UniformSelectedIndex = uniformType;
    choice.TeamData = TeamSelectComponent::CreateTeamDataEntry(-1, team);

    setup.SetDayTime(true);
    MultiplayerManager::SyncControllerInput(PrimaryDevice());
    MultiplayerManager::SendRPC("RPC_TeamSelection_UpdateDayGame", true);
    MultiplayerManager::SendRPC("RPC_UpdateSettings", eFielderControlType::Manual, eBallHeightIndicator::Static,
                                eAiDifficulty::Medium);
    OnItemSelected(choice, Device::NetworkDevice);
    // Without a team for Player1 the opponent is still entered, but nobody is made ready here.
    if (Choice(PlayingUser::Player1).TeamData) {
        SetBothPlayersReady(Choice(PlayingUser::Player1), choice);
    }
}

// If a generic popup is already open, the end of the session is only noted in the two members, and
// neither the warning event nor the disconnection follows from here.
void TeamSelectionView::ReceiveSessionTerminated(bool terminatedByHost) {
    const PopupFlowContextMgr& popups = MainFlow::System().GetContextMgr<PopupFlowContextMgr>();
    TerminatedByHost = terminatedByHost;
    ShowFriendlySessionTerminatedPopup =
        popups.CurrentContextUid() == PopupFlowContextMgr::ContextUid::eGenericPopupContext;
    if (ShowFriendlySessionTerminatedPopup) {
        return;
    }
    DispatchEvent(UIEventID::eOnlineWarningPopup, terminatedByHost ? ePopupTransition::FriendlySessionClosedByHost
                                                                   : ePopupTransition::FriendlySessionQuittedByGuest);
    PreparationComponent::StopFriendlyConnection(GlobalData::eDisconnectionStatus::RequestedByHost);
}

// A figure that does not exist makes this do nothing.
void TeamSelectionView::ReceiveHead(int figure, TeamSide side, eTeam team) const {
    if (TeamSelectUniformModel* model = _prefabVariables->FigureOf(UserOfFigure(figure))) {
        model->UpdateHead(side, team);
    }
}

void TeamSelectionView::ReceiveUniform(int figure, eTeam team, eUniform uniform, TeamSide teamSide) const {
    TeamSelectUniformModel* model = _prefabVariables->FigureOf(UserOfFigure(figure));
    if (model == nullptr) {
        return;
    }
    // The opponent's recorded uniform changes only if the message concerns the club Player2 has
    // selected. A uniform of another club still dresses the figure below but leaves that record
    // alone.
    if (UserOfFigure(figure) == PlayingUser::Player2 && team == _prefabVariables->GetSelectedTeamP2()) {
        _prefabVariables->OnFriendUniformChanged(eUniformTypeExtension::GetTypeFromUniform(uniform));
    }
    model->UpdateModel(team, uniform, teamSide);
}

void TeamSelectionView::ReceiveVisibility(bool enabled) const {
    if (TeamSelectUniformModel* model = _prefabVariables->FigureOf(PlayingUser::Player2)) {
        model->TogglePlayerVisibility(enabled);
    }
}

}  // namespace game
