/*
 * Turns a chosen tile of the main menu into a new screen, a warning popup, a web page or a match
 * made ready to play. Select input and pressed buttons both arrive at ChooseTile, which refuses a
 * tile that is missing or locked and then calls the method for that tile. Most of those methods
 * set the game mode, prepare the saved data and end in GoTo, which stops the menu from listening
 * before it asks for the next context. The game mode is shared state: the warnings leave it set,
 * and StartOver later uses the mode to pick what it clears.
 */
#include "game/ui/screens/main_menu/tile_main_menu_ui_controller.h"

#include "engine/core/data/registry.h"
#include "engine/core/host.h"
#include "engine/core/settings.h"
#include "engine/ui/input/ui_input.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/platform/core.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/postseason/postseason.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/lists/scrolling.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/downloads/roster_update_ui_controller.h"
#include "game/ui/screens/main_menu/tile_main_menu_context.h"
#include "game/ui/screens/main_menu/tile_main_menu_view.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {

namespace {

// The tutorial opponent is the first of these, unless that is also the user's favorite club; then
// the second stands in, so a club never meets itself.
constexpr eTeam kTutorialOpponent = static_cast<eTeam>(4);
constexpr eTeam kSecondTutorialOpponent = static_cast<eTeam>(25);

// Neither the main user nor the progress is tested for null, so a main user must exist before this
// is called.
GameProgress& MainUserProgress() {
    return *Session::Current().MainUser()->GameProgress();
}

// Read from the settings at each call, so the lock on the tile and the page that is opened both
// follow the current value.
std::string ProgramVideoAddress() {
    return engine::Global<engine::Settings>().GetString(TileMainMenuUIController::kProgramVideoSetting);
}

// Whatever is neither batting nor baserunning counts as pitching. PrepareTutorial is called with
// just these three tiles, so the fallback stands for the pitching tile.
eOnboardingType TutorialOfTile(eElementID tile) {
    if (tile == eElementID::MainMenu_Batting) {
        return eOnboardingType::Batting;
    }
    return tile == eElementID::MainMenu_Baserunning ? eOnboardingType::Baserunning : eOnboardingType::Pitching;
}

/// A new franchise or postseason starts from the list of roster files, where the game has one, else straight from the
/// choice of a club with the roster in use.
eGameFlowContext NewSeasonContext(eGameMode mode) {
    // Every mode other than Franchise is taken as postseason. IsLocked and the methods that start
    // a season both ask here, so the context tested for the lock is the one the tile then opens.
    const bool franchise = mode == eGameMode::Franchise;
    const eGameFlowContext rosterList = franchise ? eGameFlowContext::eManageRosterlistNewFranchiseModeContext
                                                  : eGameFlowContext::eManageRosterListPostSeasonRosterSelectContext;
    if (GameFlowContextEntry::Exists(rosterList)) {
        return rosterList;
    }
    // The fallback is returned without a test that it exists; IsLocked makes that test on the
    // result.
    return franchise ? eGameFlowContext::eNewFranchiseContext : eGameFlowContext::eStandAlonePostSeasonModeContext;
}

}  // namespace

// The starter is looked up before the roster is requested, because the roster depends on his
// throwing hand as well as on whether the club uses the designated hitter. pitcherIndex counts
// from 0 in the club's full pitcher list and must lie within it; the tutorials pass 0, the first
// pitcher listed.
void SetUpClubWithStarter(TeamSide side, eTeam team, eRosterType rosterType, int pitcherIndex) {
    GameSetup& setup = GameSetup::Current();
    const std::shared_ptr<ZarvoTeam> club = SimulationDataManager::Instance()->GetZarvoTeam(team, rosterType);
    const int pitcherId = club->FullPitcherList().at(pitcherIndex).PlayerId;
    const eHandedness hand = PlayerDataManager::Instance()->GetPlayerData(pitcherId)->ThrowSide();
    const bool usesDH = SimulationDataManager::Instance()->GetVexaTeamInfo(team)->UsesDH();

    setup.SetTeam(side, team, rosterType, usesDH, false);
    std::shared_ptr<TeamRoster> roster = club->GetRosterData(usesDH, hand, GlobalData::Instance()->RosterSize());
    // As for every other match: an edited roster can seat a pitcher on the bench, and the lineup card and the
    // match's statistics must agree on where he belongs.
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    // The roster is handed over by move in either branch, so corrections to it belong above this
    // point; afterwards the local pointer is empty. A side other than Home is filled in as the
    // away side.
    if (side == TeamSide::Home) {
        setup.SetHomeTeamPitcherId(pitcherId);
        setup.SetHomeTeamPitcherHandedness(hand);
        setup.SetHomeTeamRosterData(std::move(roster));
    } else {
        setup.SetAwayTeamPitcherId(pitcherId);
        setup.SetAwayTeamPitcherHandedness(hand);
        setup.SetAwayTeamRosterData(std::move(roster));
    }
}

ENGINE_TYPE(TileMainMenuUIController, MenuUIController) {}

// The view asks this to draw the locks and ChooseTile asks it again on a press, so the look of a
// tile and its answer rest on the same rule. The result is not stored: a franchise that has since
// been started unlocks its tile at the next call.
bool TileMainMenuUIController::IsLocked(eElementID tile) {
    using enum eElementID;
    const auto lacks = [](eGameFlowContext context) { return !GameFlowContextEntry::Exists(context); };
    switch (tile) {
        case MainMenu_Franchise:
            // Continuing needs both the hub screen and a season already begun. The screen is
            // tested first, so the saved progress is not read when there is no hub to go to.
            return lacks(eGameFlowContext::eSeasonHubContext) || !MainUserProgress().Franchise()->Initialized();
        case MainMenu_PostSeason:
            return lacks(eGameFlowContext::eSeasonHubContext) ||
                   !MainUserProgress().StandalonePostseason()->Initialized();
        case MainMenu_NewFranchise:
            // A franchise in progress does not lock this tile. The question of overwriting it
            // comes later, in RequestNewFranchise.
            return lacks(NewSeasonContext(eGameMode::Franchise));
        case MainMenu_NewPostSeason:
            return lacks(NewSeasonContext(eGameMode::Postseason));
        case MainMenu_ManageRosters:
            return lacks(eGameFlowContext::eManageGlobalRostersHubContext);
        case MainMenu_HomeRunDerby:
        case MainMenu_HomeRunDerby_Switch:
            return lacks(eGameFlowContext::eDerbyLeaderboardContext);
        case MainMenu_DerbyQuicklaunch:
            return lacks(eGameFlowContext::eHomeRunDerbyModeContext);
        case MainMenu_OnlineMultiplayer:
            // The default device is asked here, which need not be the one that pressed the tile;
            // OpenOnlineMenu checks the pressing device's own access afterwards.
            return !Core::IsMultiplayerAllowed(App::M().Device().Default());
        case MainMenu_SetFavoriteTeam:
            return lacks(eGameFlowContext::eSetFavoriteTeamContext);
        case MainMenu_YouthProgram:
            return ProgramVideoAddress().empty();
        // Exhibition, settings, controls and the tutorials end up here and stay open.
        default:
            return false;
    }
}

// The base class is set up first. The element has to be a TileMainMenuVariables, since the cast
// gives null for another type and View is used straight away to register the back input.
void TileMainMenuUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    // A row of tiles wider than the screen follows the selection of the device that now works the menu.
    if (auto* centering = GetComponent<CenterButtonsOnHover>()) {
        centering->UpdateButtonControllerIndex();
    }
    View = dynamic_cast<TileMainMenuVariables*>(element);
    Component_Legacy = dynamic_cast<TileMainMenuComponent*>(component);
    View->Input().AddEventReceiver(UIInputType::BACK, this, &TileMainMenuUIController::HandleBackInput);
    // Controllers are listened to again from here on, whatever the setting was before the menu
    // opened.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
}

// Acts on the press and not on the release, so one push of the button chooses one tile. It returns
// false even after choosing, unlike HandleBackInput, which returns true for an input it has used.
bool TileMainMenuUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state == UIInputState::DOWN) {
        ChooseTile(UIElementID::Of(UIKitExtensions::GetSelectedObject(device)), device);
    }
    return false;
}

// Back counts only from the device that works this menu; a press from another device returns false
// and changes nothing.
bool TileMainMenuUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || device != UserDevice()) {
        return false;
    }
    ExecuteButtonPressedEvent(UIEventID::eNavBack, device);
    return true;
}

// The common gate for every tile, whether it comes from select input or from a pressed button.
// Nothing happens while the tile has no button on this menu, the session is not ready or a network
// error is being dealt with. The session test comes before the lock test, which reads the main
// user's progress.
void TileMainMenuUIController::ChooseTile(eElementID tile, Device device) {
    using enum eElementID;
    if (GetButton(tile) == nullptr || !Session::Current().IsReady() ||
        InputManagerAbstractionLayer::Instance()->IsProcessingNetworkError()) {
        return;
    }
    // Remembered before the lock is tested, so a locked tile is recorded as well. The view reads
    // this value when the dialog for a lost controller appears or goes.
    App::M().Menu().SetButtonHit(View->id(), tile);
    if (IsLocked(tile)) {
        UISound::Play(UISound::SoundType::eError);
        return;
    }
    switch (tile) {
        case MainMenu_Exhibition:
        case MainMenu_ExhibitionLarge:
            return StartExhibition(device);
        case MainMenu_ManageRosters:
            return GoTo(eGameFlowContext::eManageGlobalRostersHubContext, eGameMode::None, device);
        case MainMenu_Franchise:
            return ContinueFranchise(device);
        case MainMenu_PostSeason:
            if (!MainUserProgress().StandalonePostseason()->Initialized()) {
                return View->EnableButtonColliders(true);
            }
            // Autosave is switched on before the hub opens, as it is for the exhibition and the
            // franchise.
            MainUserProgress().StandalonePostseason()->EnableAutosave();
            return GoTo(eGameFlowContext::eSeasonHubContext, eGameMode::Postseason, device);
        case MainMenu_NewFranchise:
            return RequestNewFranchise(device);
        case MainMenu_NewPostSeason:
            return RequestNewPostSeason(device);
        case MainMenu_HomeRunDerby:
        case MainMenu_HomeRunDerby_Switch:
            return GoTo(eGameFlowContext::eDerbyLeaderboardContext, eGameMode::Derby, device);
        case MainMenu_OnlineMultiplayer:
            return OpenOnlineMenu(device);
        case MainMenu_SetFavoriteTeam:
            return GoTo(eGameFlowContext::eSetFavoriteTeamContext, eGameMode::None, device);
        case MainMenu_YouthProgram:
            // The menu is not left for the web page: there is no GoTo here, so the tiles go on
            // listening.
            engine::OpenWebPage(ProgramVideoAddress());
            return AnalyticsEvents::PlayBallWatched();
        case MainMenu_Settings:
            return GoTo(eGameFlowContext::eSettingsContext, eGameMode::None, device);
        case MainMenu_Controls:
            return GoTo(eGameFlowContext::eControlsContext, eGameMode::None, device);
        case MainMenu_DerbyQuicklaunch:
            return QuickLaunchDerby();
        case MainMenu_Batting:
        case MainMenu_Baserunning:
        case MainMenu_Pitching:
            return PrepareTutorial(tile, device);
        // A tile that has a button but no case does nothing beyond being remembered as the last
        // one hit.
        default:
            return;
    }
}

// This start goes out as an event carrying the derby's data, not as a context transition through
// GoTo, so the method has to stop the menu's listening itself.
void TileMainMenuUIController::QuickLaunchDerby() {
    // A short derby of drawn batters, straight to its park.
    Component_Legacy->StopListening();
    DerbyGame::Events().DerbyContextStart.Raise(std::make_shared<DerbyData>(DerbyGame::ConstantsForANewDerby(),
                                                                            DerbyConstants::DebugNumberOfRounds,
                                                                            DerbyConstants::DebugRoundLength, nullptr));
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(0.0f, BladeScreenWipe::eWipeState::Closed);
}

// The one place in this class that requests a context transition. Listening stops first, so that a
// second press during the change cannot ask for another screen. The game mode is left alone;
// callers that need one set it beforehand or use the overload below.
void TileMainMenuUIController::GoTo(eGameFlowContext context, Device device) {
    Component_Legacy->StopListening();
    Component_Legacy->ContextMgr().RequestContextTransition(context, {}, device);
}

// The mode is stored before the request, so the next screen finds it already in place. Screens
// that belong to no mode, such as the settings, pass None.
void TileMainMenuUIController::GoTo(eGameFlowContext context, eGameMode mode, Device device) {
    GameSetup::Current().SetGameMode(mode);
    GoTo(context, device);
}

// Shows the popup without stopping the menu or resetting the game mode, so the choice that led to
// the warning can still be carried out after the answer.
void TileMainMenuUIController::Warn(ePopupTransition popup, Device device) const {
    Component_Legacy->PopupFeedback().RunGenericTransition(popup, device);
}

// Three outcomes are possible. Without an autosave the way leads straight to a new exhibition.
// With one, the file is loaded first: a game in progress brings up the question whether to
// continue, and a file without such a game is treated like no autosave at all.
void TileMainMenuUIController::StartExhibition(Device device) {
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    GameProgress& progress = MainUserProgress();
    progress.Exhibition()->EnableAutosave();
    if (!progress.Exhibition()->HasAutoSave()) {
        AbandonExhibition(device);
        return;
    }
    // The loading routine is started on GlobalData and not on this controller, while its result
    // comes back to a function bound to this controller.
    engine::StartRoutine(*GlobalData::Instance(),
                         progress.LoadInProgressGameAsync(eGameMode::Exhibition,
                                                          engine::Bind(this, [this, device](AutosaveGameType& game) {
                                                              if (game.HasGameInProgress()) {
                                                                  DisplayContinueGameInProgressPopup();
                                                              } else {
                                                                  AbandonExhibition(device);
                                                              }
                                                          })));
}

// Continue and abandon each lead to their own method. Cancel has an empty handler, so the saved
// match stays as it is and can be offered again.
void TileMainMenuUIController::DisplayContinueGameInProgressPopup() {
    using enum PopupButtonData::eButtonType;
    App::V().Popup().Ask(UILocalization::kContinueGameInProgressPopupTitle(),
                         MainUserProgress().GetGameInfoString(eGameMode::Exhibition),
                         {{PositiveAnswer, UILocalization::kContinueGameInProgressButtonLabel(),
                           engine::Bind(this, &TileMainMenuUIController::ContinueExhibition)},
                          {NegativeAnswer, UILocalization::kAbandonGameLabel(),
                           engine::Bind(this, &TileMainMenuUIController::AbandonExhibition)},
                          {Cancel, UILocalization::kPromptCancel(), {}}});
}

// The mode comes from the saved match itself. GoingIntoGame has to be set before GoTo, because the
// view reads it on hiding and then keeps the menu up until the screen wipe has closed.
void TileMainMenuUIController::ContinueExhibition(Device device) {
    Exhibition& game = *MainUserProgress().Exhibition();
    GameSetup::Current().SetGameMode(game.GameMode());
    UIScreenFactory::TileMainMenuViewInstance()->GoingIntoGame = true;
    game.PrepareGame(true);
    GoTo(eGameFlowContext::eInGameSetupContext, device);
}

// Also the ordinary way to a new exhibition, since StartExhibition comes here when there is no
// match to continue. The mode it set is kept.
void TileMainMenuUIController::AbandonExhibition(Device device) {
    // A match given up is over in its file too, or the next start would offer it again.
    MainUserProgress().Exhibition()->AbandonUnfinishedMatch();
    GoTo(eGameFlowContext::eExhibitionModeContext, device);
}

void TileMainMenuUIController::ContinueFranchise(Device device) {
    AnalyticsEvents::Franchise(MainUserProgress().Franchise()->CurrentSeason()->RosterSize());
    GameProgress& progress = MainUserProgress();
    Franchise& franchise = *progress.Franchise();
    if (!franchise.Initialized()) {
        View->EnableButtonColliders(true);
        return;
    }
    // A franchise begun on a downloaded roster cannot go on with the shipped one.
    if (progress.GetStandardLocalRosterVersion() == GameProgress::kInvalidLocalRosterVersion &&
        franchise.ActiveRosterVersion != GameProgress::kInvalidLocalRosterVersion) {
        // Example: with no valid local roster version and a franchise that stores version 7, the
        // warning appears. If both are invalid, the franchise was begun on the shipped roster and
        // goes on.
        Warn(ePopupTransition::MustDownloadRosters, device);
        return;
    }
    // Reached only after both tests, so a refused franchise does not get its autosave switched on
    // here.
    franchise.EnableAutosave();
    GoTo(eGameFlowContext::eSeasonHubContext, eGameMode::Franchise, device);
}

// The mode is set before the warning because StartOver decides by it which season to replace. Up
// to that answer the existing franchise is left untouched.
void TileMainMenuUIController::RequestNewFranchise(Device device) {
    GameSetup::Current().SetGameMode(eGameMode::Franchise);
    if (MainUserProgress().Franchise()->Initialized()) {
        Warn(ePopupTransition::NewSeasonOverwriteWarning, device);
        return;
    }
    MainUserProgress().Franchise()->ResetGameInProgress();
    GoTo(NewSeasonContext(eGameMode::Franchise), device);
}

// The postseason twin of RequestNewFranchise. It is public and makes none of ChooseTile's tests,
// so a direct caller gets no check of the lock, the session or network errors.
void TileMainMenuUIController::RequestNewPostSeason(Device device) {
    GameSetup::Current().SetGameMode(eGameMode::Postseason);
    if (MainUserProgress().StandalonePostseason()->Initialized()) {
        Warn(ePopupTransition::NewPostseasonOverwriteWarning, device);
        return;
    }
    MainUserProgress().StandalonePostseason()->ResetGameInProgress();
    GoTo(NewSeasonContext(eGameMode::Postseason), device);
}

// Every mode other than Franchise clears the postseason, so the mode must be right before this is
// called. The cleared data is saved before the next screen is requested; otherwise the old season
// could come back from its file.
void TileMainMenuUIController::StartOver(Device device) {
    game::User& user = *Session::Current().MainUser();
    if (UISession::GameMode() == eGameMode::Franchise) {
        user.FranchiseCoreData()->ResetGameInProgress();
        user.FranchiseCoreData()->Clear();
        user.FranchiseSeasonalData()->Clear();
        // A franchise is kept in two parts, core and seasonal. Both were cleared, so both are
        // saved, or the files would no longer match each other.
        user.SaveFranchiseCoreData();
        user.SaveFranchiseSeasonalData();
        GoTo(NewSeasonContext(eGameMode::Franchise), device);
    } else {
        user.PostseasonData()->ResetGameInProgress();
        user.PostseasonData()->Clear();
        user.SavePostseasonData();
        GoTo(NewSeasonContext(eGameMode::Postseason), device);
    }
}

// Without online access for this device nothing is changed. Otherwise the hit areas and the input
// are both shut off before the roster update is requested, so no other tile can be chosen while it
// runs. The result goes to the component's HandleRosterUpdateResult; this method does not switch
// either of them on again.
void TileMainMenuUIController::OpenOnlineMenu(Device device) {
    if (!TileMainMenuComponent::CheckProfileOnlineAccess(device)) {
        return;
    }
    GameSetup::Current().SetRosterDownloadCompletePoupupString(UILocalization::kRosterUpdateResultChooseActive());
    View->EnableButtonColliders(false);
    View->Input().Suspend();
    App::C().RosterUpdate()->Request(
        *Component_Legacy, true, true, {}, {},
        engine::Bind(Component_Legacy.Get(), &TileMainMenuComponent::HandleRosterUpdateResult));
}

// Builds a whole match without the usual set-up screens: mode, users, clubs, starters and lineup,
// in that order. The lineup comes after both calls of SetUpClubWithStarter, which supply the
// rosters.
void TileMainMenuUIController::PrepareTutorial(eElementID tile, Device fromDevice) {
    GameSetup& setup = GameSetup::Current();
    game::User& user = *Session::Current().MainUser();
    const eTeam favorite = user.Options()->FavoriteTeam();
    // The away side bats first in baseball, so a pitching pupil plays at home and takes the mound
    // at once, while a batting or baserunning pupil plays away.
    const bool isUserHome = tile == eElementID::MainMenu_Pitching;
    const TeamSide userSide = isUserHome ? TeamSide::Home : TeamSide::Away;
    const TeamSide computerSide = isUserHome ? TeamSide::Away : TeamSide::Home;

    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetIsTutorialMatch(true);
    setup.SetUser(userSide, game::PlayingUser::Player1, user.shared_from_this());
    setup.SetUser(computerSide, game::PlayingUser::Player2,
                  Session::Current().FindUser(Device::Ai)->shared_from_this());
    const eRosterType rosterType = user.Options()->RosterType();
    SetUpClubWithStarter(userSide, favorite, rosterType, 0);
    // Example: a favorite club with value 4 meets 25, and any other favorite meets 4.
    SetUpClubWithStarter(computerSide, favorite == kTutorialOpponent ? kSecondTutorialOpponent : kTutorialOpponent,
                         rosterType, 0);
    setup.InitLineup();
    user.SaveGameProgressData();

    // The lesson and GoingIntoGame are both stored before the transition, since GoTo already
    // starts the way out of the menu.
    OnboardingManager::Instance()->settingsMenuOnboardingType = TutorialOfTile(tile);
    UIScreenFactory::TileMainMenuViewInstance()->GoingIntoGame = true;
    GoTo(eGameFlowContext::eInGameSetupContext, fromDevice);
}

}  // namespace game
