/*
 * Turns the clubs picked on the team selection screen into the match's setup and sends the flow on
 * to the choice of pitchers. The context that led here decides the mode on entry, and the setup,
 * the online steps and the exits branch on that mode. The view reports by events: item selections
 * fill one slot of PlayersDataReady per playing user, and once both sides are ready the slots are
 * written to GameSetup under home and away. A season game takes its clubs from the season instead
 * of the slots. Offline the exit follows at once, while an online match first waits for the view
 * to report that the rosters are synced.
 */
#include "game/ui/screens/preparation/teams/team_select_component.h"

#include <optional>
#include <utility>

#include "engine/ui/text/text_table.h"
#include "framework/core/log.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/roster/roster_utils.h"
#include "game/data/simulation_data_manager.h"
#include "game/debug/records/debug_pages.h"
#include "game/match/setup/game_setup.h"
#include "game/online/connection.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/presence.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/theming/match_team_background.h"

namespace game {

namespace {

/// The developers' page over the multiplayer manager, while the ranked team selection is shown.
std::shared_ptr<debug::Page>& NetworkRankedPage() {
    static std::shared_ptr<debug::Page> page;
    return page;
}

}  // namespace

namespace {

// The context goes in twice: once for the entry itself, and once more as the last constructor
// argument, which reaches the component as _prevContext and decides the mode.
GameFlowContextEntry TeamSelectEntry(eGameFlowContext context) {
    return GameFlowContextEntry::Of<TeamSelectContext>(context, UIScreenID::eTeamSelection, context);
}

const GameFlowContextEntry kTeamSelectEntries[] = {
    TeamSelectEntry(eGameFlowContext::eExhibitionModeContext),
    TeamSelectEntry(eGameFlowContext::eSeasonModeContext),
    TeamSelectEntry(eGameFlowContext::eRankedModeContext),
    TeamSelectEntry(eGameFlowContext::eFriendlyModeContext),
    TeamSelectEntry(eGameFlowContext::eFranchiseTeamSelectDisplayContext),
    TeamSelectEntry(eGameFlowContext::eStandAlonePostSeasonSelectDisplayContext),
};

std::shared_ptr<User> SessionUserOf(Device device) {
    // The session gives a raw pointer, so ownership is joined through shared_from_this. Wrapping
    // the pointer in a new shared_ptr would make a second owner that deletes the user again. The
    // result is null when no user of the session holds the device.
    User* user = Session::Current().FindUser(device);
    return user != nullptr ? user->shared_from_this() : nullptr;
}

void SwitchToDownloadedRoster(User& user) {
    SimulationDataManager::Instance()->SetUpdatedTeamList();
    SimulationDataManager::Instance()->UpdateUpdatedTeamList();
    // LoadCurrentRoster takes no name, so the active name has to be set before it. The option
    // moves to Current last, once the roster that it refers to is loaded.
    user.SetActiveRosterName(std::string(RosterUtils::kDownloadedRosterName));
    user.LoadCurrentRoster();
    user.Options()->SetRosterType(eRosterType::Current);
}

/// The main user's roster choice from before the online match that has him on the shipped rosters. A further online
/// match joined from that one (an invitation taken up) keeps the first choice.
std::optional<eRosterType>& OwnRosterChoice() {
    // Static because it must outlive the component: the choice is stored on this screen and given
    // back through a static method after the match. Empty means that there is nothing to give
    // back.
    static std::optional<eRosterType> choice;
    return choice;
}

}  // namespace

void TeamSelectComponent::GiveBackOwnRosterChoice(User& user) {
    // The exchange empties the holder as it reads it, so a second call does nothing. With Current
    // held and the option at Original, the option returns to Current and is saved; with Current on
    // both sides nothing is written.
    const std::optional<eRosterType> own = std::exchange(OwnRosterChoice(), std::nullopt);
    if (own && user.Options()->RosterType() != *own) {
        user.Options()->SetRosterType(*own);
        // The options may have been saved while the match played: the file must not keep the shipped rosters.
        user.SaveOptionsData();
    }
}

TeamSelectContext::TeamSelectContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                     UIScreenID uiScreenId, eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<TeamSelectComponent>(prevContext);
}

TeamSelectComponent::TeamSelectComponent(eGameFlowContext prevContext)
    : PreparationComponent(prevContext, framework::GFContextRunScope::eRunWhenEntered) {}

std::shared_ptr<TeamData> TeamSelectComponent::CreateTeamDataEntry(int index, eTeam team) {
    const std::shared_ptr<VexaTeamInfo> info = SimulationDataManager::Instance()->GetVexaTeamInfo(team);
    // An abbreviation of ABC gives the logo name Logo_ABC_small. The team needs an entry in the
    // simulation data, since the abbreviation is read from it.
    return std::make_shared<TeamData>(index, team, info, "Logo_" + info->Abbreviation() + "_small",
                                      eTeamExtension::GetUniformMenuData(team));
}

Device TeamSelectComponent::GetDevice() {
    // Before the first Enter there is no view yet, so the application's primary device stands in.
    return View ? View->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr TeamSelectComponent::Enter(std::uint32_t actionTaskUid) {
    // The flags are cleared here as well as set during a visit, so a component that is entered
    // again does not act on the last visit's disconnection or invitation.
    _leaving = _disconnected = false;
    _hasClientConnected = _shouldLeaveDueToError = _acceptedInviteWhileOnRanked = _disconnectPopupSeen = false;
    MultiplayerManager::Get().SetSkipBarrier(false);
    MultiplayerManager::DisableInputForLoading(false);
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    UIManager::SetOnTeamSelectScreen(true);

    View = UIScreenFactory::TeamSelectionViewInstance();
    // Stays false until the last line of InitScreen, after the devices, the home user and both
    // uniform controllers are in place.
    View->IsInitialized = false;
    TeamSelectionPrefabVariables* script = View->PrefabVariables();
    script->Controller()->Init(script, this, View);
    Utils::SetPresenceMenus(App::M().Device().Primary());
    Utils::SetPresenceIdle(App::M().Device().Secondary());

    // The mode has to come first: Subscribe adds the multiplayer handlers only for a ranked game,
    // and InitScreen chooses the second device and the home user by mode.
    EnterMode();
    Subscribe();
    PreparationComponent::Enter(actionTaskUid);
    InitScreen();
    return DoneTask();
}

void TeamSelectComponent::EnterMode() {
    GameSetup& setup = GameSetup::Current();
    switch (_prevContext) {
        case eGameFlowContext::eExhibitionModeContext:
            _teamSelectMode = TeamSelectMode::Exhibition;
            setup.SetGameMode(eGameMode::Exhibition);
            break;
        case eGameFlowContext::eRankedModeContext:
            _teamSelectMode = TeamSelectMode::OnlineRanked;
            setup.SetGameMode(eGameMode::Ranked);
            Networking::Client::HandleDelayedConnection();
            // The holder is shared by all visits, so a page left from an earlier one is removed
            // before the new one takes its place.
            debug::RemovePage(NetworkRankedPage());
            NetworkRankedPage() = debug::AddPageWhileAlive("Network Ranked", MultiplayerManager::Get());
            break;
        case eGameFlowContext::eFriendlyModeContext:
            // An invitation taken up on a season's screen comes here without the main menu: a friend's match is
            // played with the user's clubs and the league's own players, as one begun from the menus.
            SimulationDataManager::Instance()->LeaveSeasonTeamList();
            PlayerDataManager::Instance()->SetDataSource(eDataSource::Default);
            _teamSelectMode = TeamSelectMode::OnlineFriendly;
            setup.SetGameMode(eGameMode::Friendly);
            BackgroundEvent::Ask(MatchTeamBackground::BGSkin::Generic, false, 0.0f);
            break;
        // Both season contexts share one mode. _prevContext still tells them apart in
        // EnterNextContext, where each has its own pitcher screen. The game mode in GameSetup is
        // left as it was.
        case eGameFlowContext::eFranchiseTeamSelectDisplayContext:
        case eGameFlowContext::eStandAlonePostSeasonSelectDisplayContext:
            _teamSelectMode = TeamSelectMode::SeasonPreGame;
            break;
        default:
            break;
    }
}

void TeamSelectComponent::Subscribe() {
    // Two handlers share this event because they end at different times. DisplayPopup removes only
    // OnUICallback, so selections and the roster sync are still heard under a popup, while
    // BeginExit and Leave remove both. The handlers held in _subscriptions last until Leave.
    View->OnUIScreenViewEvent.Add(this, &TeamSelectComponent::OnUICallback);
    View->OnUIScreenViewEvent.Add(this, &TeamSelectComponent::OnNetworkUICallback);
    _subscriptions.Add(View->OnBothPlayersReady, this, &TeamSelectComponent::OnBothPlayersReady);
    _subscriptions.Add(View->OnPlayerReadyForRankedSearch, this, &TeamSelectComponent::OnPlayerReadyRanked);
    _subscriptions.Add(View->OnPlayerBackOutForRankedSearch, this, &TeamSelectComponent::StopRankedMatchProcess);
    _subscriptions.Add(View->OnBackToMainMenu, this, &TeamSelectComponent::OnBackToMainMenu);
    _subscriptions.Add(PopupFeedback().onTransitionCompleted, this, &TeamSelectComponent::OnPopupFeedback);
    if (IsRanked()) {
        _subscriptions.Add(MultiplayerManager::Get().onPlayerConnected, this, &TeamSelectComponent::OnPlayerConnected);
        _subscriptions.Add(MultiplayerManager::Get().onConnectedToServer, this,
                           &TeamSelectComponent::OnConnectedToServer);
        _subscriptions.Add(MultiplayerManager::Get().onHostFailed, this, &TeamSelectComponent::OnRankedHostFailed);
    }
}

void TeamSelectComponent::StopListeningToScreen() {
    View->OnUIScreenViewEvent.RemoveAll(this);
}

framework::GFAsyncTaskPtr TeamSelectComponent::Leave(std::uint32_t actionTaskUid) {
    // Set before anything is taken down, so that Run no longer watches the connection of a screen
    // that is on its way out.
    _leaving = true;
    _disconnectPopupSeen = false;
    if (View) {
        StopListeningToScreen();
        _subscriptions.Clear();
        View->BothPlayersReady = true;
    }
    if (NetworkRankedPage()) {
        debug::RemovePage(NetworkRankedPage());
        debug::HideMenu();
    }
    PreparationComponent::Leave(actionTaskUid);
    engine::StopAllRoutines(*this);
    UIManager::SetOnTeamSelectScreen(false);
    // Empties both slots, so the next visit starts with neither side ready. What an exhibition
    // restores comes from the view's blackboard data, which is kept apart from the component.
    PlayersDataReady = {};
    return DoneTask();
}

void TeamSelectComponent::Run(float deltaTime) {
    // The connection is watched only between the end of the view's setup and the start of Leave.
    // The base class runs every frame regardless.
    if (!_leaving && View && View->SetupFinished()) {
        WatchConnection();
    }
    PreparationComponent::Run(deltaTime);
}

void TeamSelectComponent::InitScreen() {
    const Device* given = Context().UserDataAs<Device>();
    // Holds for a guest of a friendly match whose game counts as online although the connection is
    // gone. The three logged values are constants because this condition has already fixed them.
    // Only the flag is set here, and the screen's setup goes on.
    if (IsFriendly() && MultiplayerManager::IsOnlineGame() && !MultiplayerManager::IsConnected() &&
        !MultiplayerManager::IsHost()) {
        framework::Log::Warning(
            "TeamSelectComponent.InitScreen() _shouldLeaveDueToError! IsConnected {0} IsOnlineGame: {1} "
            "MultiplayerManager.IsHost:{2}",
            false, true, false);
        _shouldLeaveDueToError = true;
    }
    // A user back from the pitchers finds the match as he left it, its options and park with the clubs; a new
    // exhibition starts from the default options. Before the handshake, which tells the peer of these.
    GameSetup& setup = GameSetup::Current();
    // ShouldUse is set by RememberChoices when an exhibition or online match is set up, and
    // cleared on the way back to the main menu. The mode is tested too, so choices remembered by
    // an online match do not count as a return there.
    const bool isComingBack =
        _teamSelectMode == TeamSelectMode::Exhibition && TeamSelectionView::BlackboardData().ShouldUse;
    // Read before View->Setup and written back after it, so the chosen park survives whatever the
    // setup does to the override.
    const eTeam park = setup.StadiumOverrideTeam();
    if (!isComingBack) {
        TeamSelectBaseVariables::SetDefaultTeamSelectGameOptions();
    }
    // The device comes from the context's user data when it holds one, otherwise from GetDevice.
    // Offline the second side starts with no valid device.
    View->Setup(_prevContext, given != nullptr ? *given : GetDevice(),
                IsOnlineMode() ? Device::NetworkDevice : Device::Invalid);
    if (isComingBack) {
        setup.SetStadiumOverrideTeam(park);
    }
    View->NeedToQuit = false;
    View->SetHomeUser(FirstHomeUser());

    TeamSelectionPrefabVariables& script = *View->PrefabVariables();
    // Each uniform controller asks the view which side its player is on, so the home user must
    // have been set before this loop.
    for (const auto* side : {&script.player1, &script.player2}) {
        side->Uniforms().TakeSide(View->SideOf(side->player));
        side->Uniforms().Init(&side->Stepper(), this, View);
    }
    View->IsInitialized = true;
}

// Player1 is the left side. He is at home only in a remembered exhibition where he was, or in a
// season game whose home club is his own; a new exhibition and both online modes start with
// Player2 at home.
PlayingUser TeamSelectComponent::FirstHomeUser() const {
    bool isLeftSideHome = false;
    if (_teamSelectMode == TeamSelectMode::Exhibition) {
        const TeamSelectBlackboardData& remembered = TeamSelectionView::BlackboardData();
        isLeftSideHome = remembered.ShouldUse && remembered.IsLeftSideHome;
    } else if (_teamSelectMode == TeamSelectMode::SeasonPreGame) {
        const std::shared_ptr<ISeason> season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
        isLeftSideHome = season->CurrentUserTeam() == season->HomeTeam();
    }
    return isLeftSideHome ? PlayingUser::Player1 : PlayingUser::Player2;
}

void TeamSelectComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    // Each payload must hold exactly the type that its case casts to, since std::any_cast throws
    // on any other. A new sender of one of these events has to keep to that type.
    switch (eventId) {
        case UIEventID::ePlayerJoined:
            Utils::SetPresenceMenus(View->GetPlayingUserDevice(PlayingUser::Player2));
            break;
        case UIEventID::eTeamSideUpdated: {
            const auto [user, side] = std::any_cast<std::pair<PlayingUser, TeamSide>>(payload);
            View->SetTeamSidePlayingUser(side, user);
            break;
        }
        case UIEventID::ePlayerUnready:
            OnPlayerUnready(std::any_cast<PlayingUser>(payload));
            break;
        case UIEventID::eLeaderboardRequest:
            GoTo(eGameFlowContext::eLeaderboardContext, std::any_cast<Device>(payload));
            break;
        case UIEventID::eOnlineWarningPopup:
            DisplayPopup(std::any_cast<ePopupTransition>(payload));
            break;
        case UIEventID::eMobileTeamSelectNextPressed:
            OnMobilePlayersReady();
            break;
        default:
            break;
    }
}

void TeamSelectComponent::OnNetworkUICallback(UIEventID eventId, const std::any& payload) {
    if (eventId == UIEventID::eOnlineRostersSynced) {
        // This is the second half of an online exit. OnBothPlayersReady has already written the
        // setup and started the sync, so only the outro and the change of context remain.
        BeginExit();
        engine::StartRoutine(*this, EnterNextContextAfterOutro());
        return;
    }
    // The payload is read as a selection only for eItemSelection, because other events carry other
    // types. A selection whose object is not a TeamSelectionData leaves the slots alone.
    const auto* selection =
        eventId == UIEventID::eItemSelection ? EventData::ItemSelectionData::From(payload) : nullptr;
    if (const auto* choice = selection != nullptr ? selection->ObjectAs<TeamSelectionData>() : nullptr) {
        ReadyData(choice->PlayingUser) = *choice;
        if (choice->PlayingUser == PlayingUser::Player1) {
            GlobalData::Instance()->userTeam = choice->Team();
        }
    }
}

void TeamSelectComponent::OnPlayerUnready(PlayingUser user) {
    // The park override belongs to the match, not to one side, so either player's stepping back
    // drops it. Only that player's slot is emptied below.
    GameSetup::Current().SetStadiumOverrideTeam(eTeam::None);
    if (Session::Current().MainUser() != nullptr) {
        Utils::SetPresenceMenus(App::M().Device().Primary());
        Utils::SetPresenceMenus(App::M().Device().Secondary());
    }
    ReadyData(user).reset();
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready, true);
    // A ranked search rests on the choice just withdrawn, so it ends too, unless an invitation was
    // accepted meanwhile.
    if (IsRanked() && !_acceptedInviteWhileOnRanked) {
        StopRankedMatchProcess();
    }
}

void TeamSelectComponent::DisplayPopup(ePopupTransition popup) {
    View->PrefabVariables()->SetFocused(false);
    View->OnUIScreenViewEvent.Remove(this, &TeamSelectComponent::OnUICallback);
    RunPopup(popup, Context().UserData());
}

void TeamSelectComponent::OnBothPlayersReady(const TeamSelectionData& p1Data, const TeamSelectionData& p2Data) {
    // Stored before anything else, because RememberChoices and WriteMatchSetup read the slots and
    // not these parameters.
    PlayersDataReady = {p1Data, p2Data};
    if (_teamSelectMode == TeamSelectMode::SeasonPreGame) {
        AssignPreGameSides();
    } else if (!p1Data.TeamData || !p2Data.TeamData) {
        // A side without a club yet: nothing to set up, the screen stays.
        return;
    } else {
        RememberChoices();
        // ChooseRoster runs first, as the argument, and may change the user's roster option.
        // WriteMatchSetup then reads that option again for the player data, so the two calls
        // cannot be swapped.
        WriteMatchSetup(ChooseRoster());
        GameSetup::Current().SetGameMode(IsRanked()     ? eGameMode::Ranked
                                         : IsFriendly() ? eGameMode::Friendly
                                                        : eGameMode::Exhibition);
    }
    // Online the screen stays up after this call, and eOnlineRostersSynced ends it. Offline it is
    // left at once, without the outro.
    if (IsOnlineMode()) {
        ClosePopUp();
        View->DoOnlineSync();
    } else {
        BeginExit();
        EnterNextContext();
    }
}

// Here the slots come from the item selections alone. If either is empty the error sound plays and
// the screen stays; a season game needs no slots, and the online modes ignore the button.
void TeamSelectComponent::OnMobilePlayersReady() {
    if (_teamSelectMode == TeamSelectMode::SeasonPreGame) {
        AssignPreGameSides();
    } else if (_teamSelectMode != TeamSelectMode::Exhibition) {
        return;
    } else if (ReadyData(PlayingUser::Player1) && ReadyData(PlayingUser::Player2)) {
        RememberChoices();
        WriteMatchSetup(Session::Current().MainUser()->Options()->RosterType());
        GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    } else {
        UISound::Play(UISound::SoundType::eError, UISound::SoundEvent::eGeneric, true);
        return;
    }
    BeginExit();
    engine::StartRoutine(*this, EnterNextContextAfterOutro());
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eReady, true);
}

void TeamSelectComponent::RememberChoices() {
    // Both slots must be filled, as they are dereferenced without a test; both callers see to
    // that. Index 0 of the remembered arrays is the left side and index 1 the right.
    const TeamSelectionData& left = *ReadyData(PlayingUser::Player1);
    const TeamSelectionData& right = *ReadyData(PlayingUser::Player2);
    GameSetup::Current().TeamSelectLeftTeam = left.Team();
    GameSetup::Current().TeamSelectRightTeam = right.Team();
    TeamSelectionView::BlackboardData() = {.Teams = {left.Team(), right.Team()},
                                           .UniformIndices = {left.UniformSelectedIndex, right.UniformSelectedIndex},
                                           .IsLeftSideHome = View->HomeTeam() == PlayingUser::Player1,
                                           .ShouldUse = true};
}

eRosterType TeamSelectComponent::ChooseRoster() const {
    User& user = *Session::Current().MainUser();
    if (IsOnlineMode()) {
        // Stored only when the holder is empty. Say the user has Current: the first match holds
        // Current and sets the option to Original. A second match joined from it would read
        // Original, and storing that would lose his real choice.
        if (!OwnRosterChoice()) {
            OwnRosterChoice() = user.Options()->RosterType();
        }
        user.Options()->SetRosterType(eRosterType::Original);
        if (RosterUtils::HasDownloadableRoster()) {
            // The downloaded roster becomes his active roster for good, and the option follows it.
            SwitchToDownloadedRoster(user);
            OwnRosterChoice().reset();
        }
        return user.Options()->RosterType();
    }
    const eRosterType chosen = user.Options()->RosterType();
    if (RosterUtils::IsDownloadedRosterName(user.GameProgress()->ActiveRosterName())) {
        SwitchToDownloadedRoster(user);
    }
    return chosen;
}

void TeamSelectComponent::WriteMatchSetup(eRosterType rosterType) {
    GameSetup& setup = GameSetup::Current();
    PlayerDataManager::Instance()->SetRosterType(Session::Current().MainUser()->Options()->RosterType());
    // The home club's rule holds for both teams: if the home club uses the DH and the visitors do
    // not, both are still set up with true.
    const bool useDH = ReadyData(View->HomeTeam())->TeamData->TeamInfo()->UsesDH();
    for (const TeamSide side : kBothSides) {
        // Choices are kept by playing user but the setup by side, so the view translates. With
        // Player2 at home, the home side takes the second slot.
        const TeamSelectionData& choice = *ReadyData(View->GetPlayingUserForTeamSide(side));
        setup.SetUser(side, choice.PlayingUser, SessionUserOf(choice.Device));
        // The last argument is false only for a side on the Ai device, so an opponent over the
        // network counts as a person.
        setup.SetTeam(side, choice.Team(), rosterType, useDH, choice.Device != Device::Ai);
        setup.SetUniform(side, UniformFor(side, choice));
    }
}

eUniform TeamSelectComponent::UniformFor(TeamSide side, const TeamSelectionData& choice) const {
    if (IsRanked()) {
        // A ranked match ignores the picked index and takes the club's entry for the side, so the
        // list needs one for each; at() throws if it is too short. A friendly match uses the
        // picked index, and an exhibition the uniform model.
        return choice.TeamData->UniformsData().at(static_cast<std::size_t>(side)).Uniform;
    }
    return IsFriendly() ? eUniformExtension::GetUniform(choice.Team(), choice.UniformSelectedIndex)
                        : App::M().Uniform().GetUniform(side);
}

void TeamSelectComponent::AssignPreGameSides() const {
    View->BothPlayersReady = true;
    GameSetup& setup = GameSetup::Current();
    const User& user = *Session::Current().MainUser();
    const std::shared_ptr<ISeason> season = user.GameProgress()->ActiveSeason();
    const bool useDH = SimulationDataManager::Instance()->GetVexaTeamInfo(season->HomeTeam())->UsesDH();
    // The user is Player1 on whichever side his club plays. If it is away, the home side gets
    // Player2 on the Ai device, with the home club's standard uniform for that side.
    const TeamSide userSide = season->CurrentUserTeam() == season->HomeTeam() ? TeamSide::Home : TeamSide::Away;

    for (const TeamSide side : kBothSides) {
        const bool isUser = side == userSide;
        const eTeam team = side == TeamSide::Home ? season->HomeTeam() : season->AwayTeam();
        setup.SetUser(side, isUser ? PlayingUser::Player1 : PlayingUser::Player2,
                      SessionUserOf(isUser ? user.Device() : Device::Ai));
        setup.SetUniform(side, isUser ? App::M().Uniform().GetUniform(side)
                                      : eUniformExtension::GetUniform(team, UniformModelData::StandardType(side)));
        setup.SetTeam(side, team, user.Options()->RosterType(), useDH, isUser);
    }
}

// Stops every routine running on this component, so an exit routine has to be started after this
// call; started before, it would be stopped with the rest.
void TeamSelectComponent::BeginExit() {
    StopListeningToScreen();
    engine::StopAllRoutines(*this);
}

engine::Routine TeamSelectComponent::EnterNextContextAfterOutro() {
    // Input is blocked before the first wait, so no choice can change after the setup has been
    // written. If Leave comes during a wait it stops the routine, and the next context is not
    // entered from here.
    View->BlockAllInput();
    co_await View->PlayLogoLightAnimations();
    co_await engine::NextFrame();
    EnterNextContext();
}

void TeamSelectComponent::EnterNextContext() {
    using enum eGameFlowContext;
    const Device device = View->GetPlayingUserDevice(PlayingUser::Player1);
    if (_teamSelectMode == TeamSelectMode::SeasonPreGame) {
        GoTo(_prevContext == eFranchiseTeamSelectDisplayContext ? eFranchiseChoosePitcherContext
                                                                : eStandAlonePostSeasonChoosePitcherContext,
             device);
        return;
    }
    GlobalData::Instance()->ModifiedRoster = true;
    if (_teamSelectMode == TeamSelectMode::Exhibition) {
        // Read while the slot is still filled, as Leave empties it. The exhibition is set up again
        // with its own roster size, so only the club and the roster type change.
        const TeamSelectionData& choice = *ReadyData(PlayingUser::Player1);
        const User& user = *Session::Current().MainUser();
        user.Exhibition()->Setup(choice.Team(), user.Options()->RosterType(), user.Exhibition()->RosterSize());
        user.Exhibition()->SetUserPlaysHome(View->HomeTeam() == PlayingUser::Player1);
        GoTo(eExhibitionChoosePitcherContext, choice.Device);
    } else if (IsOnlineMode()) {
        GoTo(IsRanked() ? eRankedChoosePitcherContext : eFriendlyChoosePitcherContext, device);
    }
}

void TeamSelectComponent::OnBackToMainMenu() {
    // A friendly match has a peer, so leaving it goes through a popup: the lobby's creator is
    // asked about closing the session, a guest about quitting it. The other modes leave directly.
    if (!IsFriendly()) {
        ReturnToPreviousContext();
    } else if (GameSetup::Current().IsFriendlyLobbyCreator()) {
        DisplayPopup(ePopupTransition::HostCloseFriendlySession);
    } else {
        DisplayPopup(ePopupTransition::GuestQuitFriendlySession);
    }
}

void TeamSelectComponent::MarkQuitting() const {
    View->BothPlayersReady = true;
    View->NeedToQuit = true;
}

void TeamSelectComponent::ReturnToPreviousContext() {
    MarkQuitting();
    const Device device = App::M().Device().Primary();
    if (IsRanked()) {
        ContextMgr().RequestContextBackTransition({}, {}, device);
    } else if (_teamSelectMode == TeamSelectMode::SeasonPreGame) {
        GoTo(eGameFlowContext::eSeasonHubContext, device);
    } else {
        // Forgets the remembered clubs, so the next exhibition opened from the menu starts from
        // the default options. Going on to the pitchers leaves the flag set, which is what lets a
        // return from there restore the match.
        TeamSelectionView::BlackboardData().ShouldUse = false;
        GoTo(eGameFlowContext::eTileMainMenuContext, device);
    }
}

}  // namespace game
