/*
 * Runs the set-up screen before a franchise or postseason game, where the user picks a uniform and
 * the computer's is drawn by chance. The template turns input into a `TeamSelectionData`, the view
 * passes it on as an event, and the component writes the match set-up and requests the pitcher
 * screen. Both kinds of game share this code and differ through a `GameSetupScreenKind`. The
 * component's `Setup` call has to come before the template's `OnStart`, which reads the device and
 * clubs stored there. A static record keeps the chosen uniform for a return from the pitcher
 * screen.
 */
#include "game/ui/screens/game_setup/game_setup_screen.h"

#include <algorithm>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/input/hit_area.h"
#include "framework/context/gf_context_system.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/team_uniform_times_worn_data.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/data/i_season.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/presence.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/season.h"
#include "game/ui/framework/assets/ui_texture_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/options/lighting_segment.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/preparation/uniforms/team_selection_uniform_model_segment.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

constexpr float kSetupFirstUpdateSeconds = 0.1f;

// The context's own id is given a second time as its previous context, and `OnPlayerReady` goes on
// only when `_prevContext` equals `_kind.self`.
const auto kFranchiseEntry = GameFlowContextEntry::Of<FranchiseGameSetupContext>(
    eGameFlowContext::eFranchiseGameSetupContext, UIScreenID::eFranchiseGameSetup,
    eGameFlowContext::eFranchiseGameSetupContext);
const auto kPostseasonEntry = GameFlowContextEntry::Of<PostSeasonGameSetupContext>(
    eGameFlowContext::eStandAlonePostSeasonGameSetupContext, UIScreenID::ePostSeasonGameSetup,
    eGameFlowContext::eStandAlonePostSeasonGameSetupContext);

// The callers here use the result without a test, so the screen needs a main user with an active
// season.
std::shared_ptr<ISeason> SetupSeason() {
    return UISession::MainUser()->GameProgress()->ActiveSeason();
}

// Gives null when no user is on the device. `shared_from_this` shares ownership with the session's
// own pointer; a new `shared_ptr` made from the raw one would delete the user twice.
std::shared_ptr<User> SetupUserOf(Device device) {
    User* user = Session::Current().FindUser(device);
    return user != nullptr ? user->shared_from_this() : nullptr;
}

}  // namespace

// `followsSchedule` takes day or night from the next game, makes the first stats page silent and
// lets any device open the options. `autoAdvances` allows the screen to go on without a press, and
// `hintsUnderPopups` keeps the prompt bar visible below a popup.
const GameSetupScreenKind FranchiseGameSetupView::kKind{
    .self = eGameFlowContext::eFranchiseGameSetupContext,
    .choosePitcher = eGameFlowContext::eFranchiseChoosePitcherContext,
    .screen = UIScreenID::eFranchiseGameSetup,
    .titleKey = "SeasonHubTitle",
    .contextName = "FranchiseGameSetupContext",
    .followsSchedule = true,
    .autoAdvances = true,
    .hintsUnderPopups = true};

// With `followsSchedule` false the time of day is left alone, the uniforms come from
// `ChosenUserTeam`, and the bundle of worn counts is unloaded after the draw. The prompt bar is
// hidden whenever a popup is open.
const GameSetupScreenKind PostSeasonGameSetupView::kKind{
    .self = eGameFlowContext::eStandAlonePostSeasonGameSetupContext,
    .choosePitcher = eGameFlowContext::eStandAlonePostSeasonChoosePitcherContext,
    .screen = UIScreenID::ePostSeasonGameSetup,
    .titleKey = "TitlebarPostseasonTodaysGame",
    .contextName = "PostSeasonGameSetupContext",
    .followsSchedule = false,
    .autoAdvances = false,
    .hintsUnderPopups = false};

ENGINE_TYPE(GameSetupScreenView, UIScreenView) {}
ENGINE_TYPE(FranchiseGameSetupView, GameSetupScreenView) {}
ENGINE_TYPE(PostSeasonGameSetupView, GameSetupScreenView) {}

ENGINE_TYPE(FranchiseGameSetupVariables::playerTeam, TeamSelectBaseVariables::singleTeam) {
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(homeAwayIndicator);
    ENGINE_FIELD(modelAnchor);
    ENGINE_FIELD(captionReady);
    ENGINE_FIELD(rightStickCallout);
    ENGINE_FIELD(selectorAnimator);
}

ENGINE_TYPE(FranchiseGameSetupVariables, TeamSelectBaseVariables) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_lightingAnchor);
    ENGINE_FIELD(promptBar);
    ENGINE_FIELD(player1);
    ENGINE_FIELD(player2);
}

FranchiseGameSetupContext::FranchiseGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                     std::string_view uiLayerName, UIScreenID uiScreenId,
                                                     eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<FranchiseGameSetupComponent>(FranchiseGameSetupView::kKind, prevContext);
}

// Adds no component, so that the postseason context can add its own; going through the other
// constructor would leave two components running one screen.
FranchiseGameSetupContext::FranchiseGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                     std::string_view uiLayerName, UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {}

PostSeasonGameSetupContext::PostSeasonGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                       std::string_view uiLayerName, UIScreenID uiScreenId,
                                                       eGameFlowContext prevContext)
    : FranchiseGameSetupContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<PostSeasonGameSetupComponent>(prevContext);
}

PostSeasonGameSetupComponent::PostSeasonGameSetupComponent(eGameFlowContext prevContext)
    : FranchiseGameSetupComponent(PostSeasonGameSetupView::kKind, prevContext) {}

// The component.

FranchiseGameSetupComponent::FranchiseGameSetupComponent(const GameSetupScreenKind& kind, eGameFlowContext prevContext)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered),
      _kind(kind),
      _prevContext(prevContext) {}

// Until `Enter` has fetched the view, the app's primary device stands in.
Device FranchiseGameSetupComponent::GetDevice() {
    return _view ? _view->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr FranchiseGameSetupComponent::Enter(std::uint32_t actionTaskUid) {
    // Reset on every entry, because the previous way out left it true and both exits would be
    // refused.
    _leaving = false;
    _view = UIScreenFactory::Get<GameSetupScreenView>(_kind.screen);
    // A load or the way out of a match may still hold the controls and the link to a peer's game; this screen is
    // played alone.
    MultiplayerManager::Get().SetSkipBarrier(false);
    Utils::HasEnteredMainMenuLoadingFlow() = false;
    // A value left from an earlier visit must not count; `Setup` sets it again once `LoadScreen`
    // runs.
    _view->IsInitialized = false;
    MultiplayerManager::DisableInputForLoading(false);
    if (framework::BaseProfileCollection* profiles = UISession::Profiles()) {
        _subscriptions.Add(profiles->OnControllerLostDialogDisplayed, this,
                           &FranchiseGameSetupComponent::OnControllerLostDialogDisplayed);
    }
    // The listeners are in place before `LoadScreen` calls `Setup`, which already dispatches an
    // event.
    _subscriptions.Add(_view->OnUIScreenViewEvent, this, &FranchiseGameSetupComponent::OnUICallback);
    _subscriptions.Add(_view->OnPlayerReady, this, &FranchiseGameSetupComponent::OnPlayerReady);
    _subscriptions.Add(_view->OnBackToMainMenu, this, &FranchiseGameSetupComponent::OnBackToMainMenu);
    _subscriptions.Add(dynamic_cast<MenuContext&>(Context()).PopupUserFeedbackComponent().onTransitionCompleted, this,
                       &FranchiseGameSetupComponent::OnPopupFeedback);
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    // The routine runs on the database object, so leaving this screen does not end it by itself.
    // The handle in `_load` is what lets `StopOwnRoutines` stop it alone.
    _load = SimulationDataManager::Instance()->StartRoutine(LoadScreen());
    return DoneTask();
}

framework::GFAsyncTaskPtr FranchiseGameSetupComponent::Leave(std::uint32_t actionTaskUid) {
    _subscriptions.Clear();
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    StopOwnRoutines();
    PlayersDataReady.reset();
    return DoneTask();
}

engine::Routine FranchiseGameSetupComponent::LoadScreen() {
    InitScreen();
    co_await engine::While([this] { return !UITextureManager::Instance()->AssetsLoaded() || !_view->IsInitialized; });
}

void FranchiseGameSetupComponent::InitScreen() {
    // The context's user data holds the device that opened the screen. When none was passed, the
    // pointer is null and the primary device is used.
    const Device* device = Context().UserDataAs<Device>();
    _view->Setup(this, device != nullptr ? *device : App::M().Device().Primary());
}

void FranchiseGameSetupComponent::StopOwnRoutines() {
    // The database object also runs the season's simulations and saves; only this screen's own work stops here.
    _load.Stop();
}

void FranchiseGameSetupComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eNavBack:
            OnBackToMainMenu();
            break;
        case UIEventID::ePlayerJoined:
            if (_view) {
                Utils::SetPresenceMenus(_view->GetPlayingUserDevice(PlayingUser::Player1));
            }
            break;
        case UIEventID::eOpenGameOptions:
            DisplayGameOptions(payload);
            break;
        default:
            break;
    }
}

void FranchiseGameSetupComponent::DisplayGameOptions(const std::any& device) {
    ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextTransition(
        PopupFlowContextMgr::ContextUid::eGameOptionsPopupContext, {}, device);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
}

void FranchiseGameSetupComponent::OnPopupFeedback(ePopupTransition, const PopupButtonData*, Device) {}

// When the dialog closes, the view's event is subscribed afresh. Ending the old subscription first
// keeps the number at one; otherwise each view event would be handled twice.
void FranchiseGameSetupComponent::OnControllerLostDialogDisplayed(Device, bool isShown) {
    if (!isShown && _view) {
        _subscriptions.End(_view->OnUIScreenViewEvent);
        _subscriptions.Add(_view->OnUIScreenViewEvent, this, &FranchiseGameSetupComponent::OnUICallback);
    }
}

void FranchiseGameSetupComponent::OnBackToMainMenu() {
    // Back can arrive as `eNavBack` or through `OnBackToMainMenu`. The exchange lets the first one
    // pass and also refuses a back once `OnPlayerReady` has begun to leave.
    if (std::exchange(_leaving, true)) {
        return;
    }
    StopOwnRoutines();
    GameSetup::Current().ResetTeamSelectionData();
    ReturnToPreviousContext(_view ? _view->PrimaryDevice() : GetDevice());
}

void FranchiseGameSetupComponent::ReturnToPreviousContext(Device device) {
    // The remembered uniform is meant for the trip to the pitcher screen and back. After a return
    // to the hub, `InitializeUniforms` starts from the standard one again.
    FranchiseGameSetupBlackboardData::Instance().ShouldUse = false;
    ContextMgr().RequestContextTransition(eGameFlowContext::eSeasonHubContext, {}, device);
}

void FranchiseGameSetupComponent::OnPlayerReady(const TeamSelectionData& ready) {
    // A press may reach the screen by two paths; the first one decides.
    if (_leaving) {
        return;
    }
    PlayersDataReady = ready;
    // Tested before `_leaving` is set and before the match set-up is touched, so a refused press
    // leaves both as they were.
    if (_prevContext != _kind.self) {
        framework::Log::Error("{0}.OnPlayerReady() unhandled prevContext: {1}", _kind.contextName,
                              engine::EnumName(_prevContext));
        return;
    }
    _leaving = true;
    const std::shared_ptr<ISeason> season = SetupSeason();
    GameSetup& setup = GameSetup::Current();
    // The home club decides on the designated hitter for both sides: if it uses one, the visitors
    // get `useDH` true as well.
    const bool useDH = SimulationDataManager::Instance()->GetVexaTeamInfo(season->HomeTeam())->UsesDH();
    const bool userIsHome = season->CurrentUserTeam() == season->HomeTeam();
    const TeamSide userSide = userIsHome ? TeamSide::Home : TeamSide::Away;
    const TeamSide computerSide = userIsHome ? TeamSide::Away : TeamSide::Home;
    // Sides and players are separate things. For a user on the road, `Away` gets Player1 with his
    // device and `Home` gets Player2 with the AI device.
    setup.SetUser(userSide, PlayingUser::Player1, SetupUserOf(UISession::MainUser()->Device()));
    setup.SetUser(computerSide, PlayingUser::Player2, SetupUserOf(Device::Ai));
    UniformModel& uniforms = App::M().Uniform();
    // Both uniforms are read from the uniform model, where the template's controllers saved them,
    // and not from `ready`.
    const eUniformType userType = uniforms.Data().GetUniformType(userSide);
    // `GamesPlayed` ties the record to this game. Saved at 41, it matches on the way back from the
    // pitchers, but no longer once the season stands at 42.
    FranchiseGameSetupBlackboardData::Instance() = {.Team = season->CurrentUserTeam(),
                                                    .UniformIndex = engine::ToInt(userType),
                                                    .ShouldUse = true,
                                                    .GamesPlayed = season->GamesPlayed()};
    setup.SetUniform(userSide, eUniformExtension::GetUniform(season->CurrentUserTeam(), userType));
    const eTeam computerTeam = userIsHome ? season->AwayTeam() : season->HomeTeam();
    setup.SetUniform(computerSide,
                     eUniformExtension::GetUniform(computerTeam, uniforms.Data().GetUniformType(computerSide)));
    const eRosterType rosterType = UISession::MainUser()->Options()->RosterType();
    // The last argument is true for exactly one of the two calls, the one for the user's side.
    setup.SetTeam(TeamSide::Home, season->HomeTeam(), rosterType, useDH, userIsHome);
    setup.SetTeam(TeamSide::Away, season->AwayTeam(), rosterType, useDH, !userIsHome);
    StopOwnRoutines();
    if (_view) {
        // Ended before the transition is requested, so the view can no longer open the options
        // while the pitcher screen is on its way.
        _subscriptions.End(_view->OnUIScreenViewEvent);
    }
    ContextMgr().RequestContextTransition(_kind.choosePitcher, {}, ready.Device);
}

FranchiseGameSetupBlackboardData& FranchiseGameSetupBlackboardData::Instance() {
    // Lives until the program ends, so the record survives the destruction of the screen and its
    // context.
    static FranchiseGameSetupBlackboardData record;
    return record;
}

// The view.

void GameSetupScreenView::Setup(FranchiseGameSetupComponent* component, Device device) {
    _component = component;
    IsInitialized = true;
    _team.Device = device;
    SetPrimaryDevice(device);
    GameSetup& setup = GameSetup::Current();
    // Must come before the two clubs are stored below, as it would clear them. `InitializeData`
    // later looks up both panels' logos from these fields.
    setup.ResetTeamSelectionData();
    const std::shared_ptr<ISeason> season = SetupSeason();
    setup.TeamSelectLeftTeam = season->CurrentUserTeam();
    setup.TeamSelectRightTeam = season->CompTeam();
    _team.UniformSelectedIndex =
        season->CurrentUserTeam() == season->HomeTeam() ? eUniformType::Home : eUniformType::Away;
    _setupFinished = true;
    DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(this));
}

// One user plays here, so the argument is ignored and the same device comes back for either
// player.
Device GameSetupScreenView::GetPlayingUserDevice(PlayingUser) const {
    return _team.Device;
}

void GameSetupScreenView::SetPlayersReady(const TeamSelectionData& ready) {
    OnPlayerReady.Raise(ready);
}

void GameSetupScreenView::NavigateBackToMainMenu() {
    OnBackToMainMenu.Raise();
}

void GameSetupScreenView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
    // Input is switched on last here and switched off first in `Hide`, so it is enabled only while
    // the view is fully up.
    _inputsEnabled = true;
}

void GameSetupScreenView::Hide() {
    _inputsEnabled = false;
    UIScreenView::Hide();
    OnLeft();
}

void GameSetupScreenView::Init() {
    UIScreenView::Init();
    Reset();
}

void GameSetupScreenView::Reset() {
    _team = TeamSelectionData(PlayingUser::Player1);
    _setupFinished = false;
}

// The template.

UIButtonStepper* FranchiseGameSetupVariables::playerTeam::Stepper() const {
    return button ? button->GetComponent<UIButtonStepper>() : nullptr;
}

UniformUIButtonStepperController* FranchiseGameSetupVariables::playerTeam::Uniforms() const {
    return button ? button->GetComponent<UniformUIButtonStepperController>() : nullptr;
}

// Finds the screen this template belongs to by climbing from its own node until it meets the root
// object of one of the two views. Asking the factory alone would not do, since both views may be
// loaded. The result is null while the template hangs under neither, so `OnCreate` allows for that
// and `OnStart` asks again.
GameSetupScreenView* FranchiseGameSetupVariables::Screen() const {
    if (View) {
        return View.Get();
    }
    for (const UIScreenID id : {UIScreenID::eFranchiseGameSetup, UIScreenID::ePostSeasonGameSetup}) {
        auto* view = UIScreenFactory::Get<GameSetupScreenView>(id);
        if (view == nullptr || view->UIObject() == nullptr) {
            continue;
        }
        for (const engine::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
            if (node == view->UIObject()) {
                return view;
            }
        }
    }
    return nullptr;
}

// Accepts the app's current primary device as well as the one the screen was opened with, as the
// two may differ.
bool FranchiseGameSetupVariables::IsPrimary(Device device) const {
    return device == App::M().Device().Primary() || device == PrimaryDevice;
}

// Picks an entry with a chance proportional to its count. Counts of 5, 3 and 2 give running sums
// 5, 8 and 10: draw 4 gives entry 0, draw 6 entry 1 and draw 9 entry 2. With 5, 0 and 2 the sums
// are 5, 5 and 7, and draw 5 gives entry 2, so a uniform never worn is passed over.
int FranchiseGameSetupVariables::DrawComputerUniformEntry(const std::vector<int>& timesWorn, int draw) {
    int sum = 0;
    std::vector<int> sums;
    for (const int worn : timesWorn) {
        sum += worn;
        sums.push_back(sum);
    }
    // The test for empty comes first, because `front` on an empty vector is undefined.
    if (sums.empty() || draw < sums.front()) {
        return 0;
    }
    for (std::size_t i = 0; i + 1 < sums.size(); ++i) {
        if (sums[i] <= draw && draw < sums[i + 1]) {
            return static_cast<int>(i) + 1;
        }
    }
    // A draw equal to the total or above it matches no interval and falls back to the first entry.
    return 0;
}

void FranchiseGameSetupVariables::OnCreate() {
    using enum TeamSelectUniformModel::eTeamSelectModelType;
    View = Screen();
    if (_titleBarAnchor) {
        _titleBar =
            SegmentUIViewManager::Instance().Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor);
        _titleBar->Init(View ? View->Kind().titleKey : FranchiseGameSetupView::kKind.titleKey, true);
    }
    ScreenParts::AddSongBar(_songBarAnchor);
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    // The lighting segment is made first, because its two cameras are handed to the model segments
    // below. Both panels need a button with a uniform controller, whose pointer is dereferenced
    // here.
    const auto* lighting = segments.Instantiate<LightingSegment>(eElementID::Segment3DLighting, _lightingAnchor);
    segments.Instantiate<TeamSelectionUniformModelSegment>(eElementID::Segment3DModel, player1.modelAnchor)
        ->Init(PlayerOne, player1.playerModel, lighting->P1Camera->GetNode(), *player1.Uniforms());
    segments.Instantiate<TeamSelectionUniformModelSegment>(eElementID::Segment3DModel, player2.modelAnchor)
        ->Init(PlayerTwo, player2.playerModel, lighting->P2Camera->GetNode(), *player2.Uniforms());
}

void FranchiseGameSetupVariables::OnStart() {
    MenuUIView::OnStart();
    View = Screen();
    // The template is made before its screen knows it, so only now is it known whose title it carries.
    if (_titleBar) {
        _titleBar->Init(View->Kind().titleKey, true);
    }
    // This is the device that `Setup` stored in the view, so the component must have run it by
    // now.
    PrimaryDevice = View->GetPlayingUserDevice(PlayingUser::Player1);
    View->SetPrimaryDevice(PrimaryDevice);
    Init(View.Get());
    const eTeam user = SetupSeason()->CurrentUserTeam();
    // The panels find their clubs by index in this list. An All-Star user needs the list of the
    // two All-Star sides, while other users get the ordinary clubs.
    TeamIDs = eTeamExtension::IsAllStar(user) ? Teams{eTeam::AL_AllStar, eTeam::NL_AllStar}
                                              : eTeamExtension::GetAllNormalTeamsOrdered();
    PopulateLogos(player1, TeamIDs);
    PopulateLogos(player2, TeamIDs);
    player1.player = PlayingUser::Player1;
    // No player owns the computer's panel. `InitializeUniforms` passes this value on to its
    // controller.
    player2.player = PlayingUser::Invalid;
    _advanced = false;
    InitializeUI();
    InitializeData();
    // Input is connected only after both panels have their clubs and uniforms, so an early press
    // cannot hand on a half-filled selection.
    Input().AddEventReceiver(UIInputType::SELECT, this, &FranchiseGameSetupVariables::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::BACK, this, &FranchiseGameSetupVariables::HandleBackInput);
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &FranchiseGameSetupVariables::HandleActionOneInput);
    Input().AddEventReceiver(UIInputType::ACTION_TWO, this, &FranchiseGameSetupVariables::HandleActionTwoInput);
    Input().AddEventReceiver(UIInputType::ANALOG_HORIZONTAL, this,
                             &FranchiseGameSetupVariables::HandleDirectionalInput);
    Input().AddEventReceiver(UIInputType::DPAD_HORIZONTAL, this, &FranchiseGameSetupVariables::HandleDirectionalInput);
    if (!View->Kind().hintsUnderPopups) {
        // This listener follows every popup for the life of the screen. The franchise screen goes
        // without it and listens only while its own options popup is open.
        App::M().Popup().Data().View().OnValueChanged.Add(this,
                                                          &FranchiseGameSetupVariables::HandlePopupCurrentViewChanged);
    }
}

void FranchiseGameSetupVariables::OnEnable() {
    StartRoutine(FirstUpdate());
    GlobalData::Instance()->ClearAutoFranchiseTimer();
}

engine::Routine FranchiseGameSetupVariables::FirstUpdate() {
    co_await engine::Seconds(kSetupFirstUpdateSeconds);
    const bool withSound = View && !View->Kind().followsSchedule;
    SetStatsPanelPage(0, player1, &player2, withSound);
    UpdateSelectionInfo(player1, TeamIDs, true);
    UpdateSelectionInfo(player2, TeamIDs, true);
    // Focus comes last, after both panels have been filled, because `OnUpdate` waits for it before
    // it lets the screen advance by itself.
    SetFocused(true);
}

// Also runs each time the options popup closes, so it has to bear being repeated. It puts the
// focus and the selection back on the user's panel.
void FranchiseGameSetupVariables::InitializeUI() {
    UICameraController* selection = UIKitExtensions::GetController(PrimaryDevice);
    // The user's panel carries the focus; the computer's takes no choices.
    ScreenParts::Play(player1.selectorAnimator, "Hover");
    ScreenParts::Play(player2.selectorAnimator, "Normal");
    for (playerTeam* side : {&player1, &player2}) {
        if (side->captionReady) {
            side->captionReady->SetActive(false);
        }
    }
    if (selection != nullptr && player1.button) {
        selection->SetCurrentSelection(player1.button);
    }
}

// One flag sets both indicators, so the panels cannot show the same side. The left panel is the
// user's.
void FranchiseGameSetupVariables::SetHome(bool leftIsHome) const {
    ScreenParts::Play(player1.homeAwayIndicator, leftIsHome ? "Home" : "Road");
    ScreenParts::Play(player2.homeAwayIndicator, leftIsHome ? "Road" : "Home");
}

void FranchiseGameSetupVariables::InitializeData() {
    const std::shared_ptr<ISeason> season = SetupSeason();
    const GameSetup& setup = GameSetup::Current();
    const bool userIsHome = season->CurrentUserTeam() == season->HomeTeam();
    SetHome(userIsHome);
    SetToTeam(player1, IndexOf(TeamIDs, setup.TeamSelectLeftTeam), TeamIDs);
    SetToTeam(player2, IndexOf(TeamIDs, setup.TeamSelectRightTeam), TeamIDs);
    const TeamSide userSide = userIsHome ? TeamSide::Home : TeamSide::Away;
    const TeamSide computerSide = userIsHome ? TeamSide::Away : TeamSide::Home;
    const eTeam leftClub = View->Kind().followsSchedule ? season->CurrentUserTeam() : season->ChosenUserTeam();
    InitializeUniforms(player1, userSide, leftClub, PrimaryDevice);
    // `Device::Invalid` marks the computer's panel: `InitializeUniforms` then disables the stepper
    // and locks its arrows.
    InitializeUniforms(player2, computerSide, season->CompTeam(), Device::Invalid);
    SetDefaultTeamSelectGameOptions();
    if (!View->Kind().followsSchedule) {
        return;
    }
    // A franchise's postseason plays by day; its regular season follows the schedule.
    bool isDayGame = true;
    // The cast gives null for a season that is not a `Season`, and `NextGame` may be null too. In
    // both cases the day game set above stands.
    if (const auto* regular = dynamic_cast<const Season*>(season.get()); regular != nullptr && regular->NextGame()) {
        isDayGame = regular->NextGame()->IsDayGame();
    }
    // The value goes to the settings model and to the match set-up, so that the options and the
    // game agree.
    App::M().Settings().TimeOfDay().SetValue(isDayGame ? eDayOrNight::Day : eDayOrNight::Night);
    GameSetup::Current().SetDayTime(isDayGame);
}

// Fills one panel in a fixed order: choose a type, set up the controller, replace the type by a
// draw for the computer, then save and dress the figure. Saving before the draw would leave the
// model with a uniform other than the one shown. A panel without a stepper or controller is
// skipped.
void FranchiseGameSetupVariables::InitializeUniforms(playerTeam& side, TeamSide teamSide, eTeam team, Device device) {
    UIButtonStepper* stepper = side.Stepper();
    UniformUIButtonStepperController* controller = side.Uniforms();
    if (stepper == nullptr || controller == nullptr) {
        return;
    }
    stepper->SetDevice(device);
    stepper->SetEnabled(device == PrimaryDevice);
    const eUniformType standard = teamSide == TeamSide::Away ? eUniformType::Away : eUniformType::Home;
    // Back from the pitchers of the same game, the user finds the uniform he had chosen.
    UniformModel& uniforms = App::M().Uniform();
    const FranchiseGameSetupBlackboardData& remembered = FranchiseGameSetupBlackboardData::Instance();
    const std::vector<CommonButtonData> offered = uniforms.GetCommonDataArray(team, teamSide);
    // The remembered uniform is used only on the user's panel, for the same club and the same
    // count of games played, and only if it is still on offer. `UniformIndex` is compared with the
    // entries' `Uid`, so it is a uniform type and not a position in the list.
    const bool isUsersChoice =
        &side == &player1 && remembered.ShouldUse && remembered.Team == team &&
        remembered.GamesPlayed == SetupSeason()->GamesPlayed() &&
        std::ranges::find(offered, remembered.UniformIndex, &CommonButtonData::Uid) != offered.end();
    const eUniformType type = isUsersChoice ? static_cast<eUniformType>(remembered.UniformIndex) : standard;
    uniforms.Data().SetUniform(teamSide, team, type);
    controller->SetSide(teamSide);
    controller->SetTeam(team);
    controller->SetType(type);
    controller->SetPlayer(side.player);
    controller->Init(stepper, View ? View->Component() : nullptr, View.Get());

    if (team == SetupSeason()->CompTeam()) {
        // The computer wears its kinds about as often as it has worn them before.
        std::vector<int> timesWorn;
        if (const auto record = TeamUniformAsset::GetTeamUniformTimesWornData(team)) {
            // The counts are gathered in the stepper's own order, so the drawn index can be used
            // directly on the stepper's data further down.
            for (const CommonButtonData& entry : stepper->Data()) {
                timesWorn.push_back(record->GetTimeWornFromType(static_cast<eUniformType>(entry.Uid)));
            }
        }
        const int total = timesWorn.empty() ? 0 : std::max(0, [&] {
            int sum = 0;
            for (const int worn : timesWorn) {
                sum += worn;
            }
            return sum;
        }());
        // With no record, or with counts that are all zero, there is nothing to weigh. The draw is
        // skipped and the standard uniform stays.
        if (total > 0) {
            const int entry = DrawComputerUniformEntry(timesWorn, engine::CosmeticRandom().Range(0, total));
            if (View && !View->Kind().followsSchedule) {
                // The postseason's set-up has no further use for the counts once the kind is drawn.
                TeamUniformTimesWornData::UnloadBundle(team);
            }
            // Entry 0 changes nothing: the panel keeps the type it was given above.
            if (entry > 0) {
                const auto type = static_cast<eUniformType>(stepper->Data().at(static_cast<std::size_t>(entry)).Uid);
                controller->SetType(type);
                stepper->SetValue(entry, true);
            }
        }
    }
    // Comes after the draw, because `OnPlayerReady` reads both uniforms from the model and must
    // find the final ones there.
    controller->Save();
    if (side.playerModel) {
        side.playerModel->UpdateModel(team, eUniformExtension::GetUniform(team, controller->Type()), teamSide);
    }
    if (eTeamExtension::IsAllStar(team)) {
        controller->ToggleBreadcrumbVisibility(false);
    }
    if (device != PrimaryDevice) {
        LockComputersUniform();
    }
}

void FranchiseGameSetupVariables::LockComputersUniform() const {
    // A disabled stepper still answers its arrows' clicks; the computer's kind is drawn, not the user's to step.
    if (player2.button) {
        for (engine::HitArea* area : player2.button->GetComponentsInChildren<engine::HitArea>()) {
            area->SetEnabled(false);
        }
    }
}

void FranchiseGameSetupVariables::UpdateSelectionInfo(singleTeam& p, const Teams& teamID, bool firstUpdate) {
    TeamSelectBaseVariables::UpdateSelectionInfo(p, teamID, firstUpdate);
    // The base class passes its own part of the panel, and the address tells which of the two it
    // is. Anything other than `player1` is taken for the computer's.
    const playerTeam& side = &p == &player1 ? player1 : player2;
    // `at` throws on an empty list, so the colour is set only when there are clubs to choose from.
    if (UniformUIButtonStepperController* uniforms = side.Uniforms(); uniforms != nullptr && !teamID.empty()) {
        uniforms->ApplyTeamColor(ScreenParts::ReadableAccent(teamID.at(static_cast<std::size_t>(p.selection))));
    }
}

void FranchiseGameSetupVariables::OnUpdate() {
    UpdateLogoPositions(player1);
    UpdateLogoPositions(player2);
    // While a popup has the focus, the franchise screen switches its prompt bar back on in each
    // frame, whatever may have hidden it.
    if (!focused() && promptBar && View && View->Kind().hintsUnderPopups) {
        promptBar->SetActive(true);
    }
    if (!focused() || _advanced || View == nullptr) {
        return;
    }
    // The kind is tested first, so the configuration is not even asked on the postseason screen.
    if (View->Kind().autoAdvances && GlobalData::Instance()->CheckConfigAutoFranchise(true)) {
        AdvanceToChoosePitcher();
    }
}

void FranchiseGameSetupVariables::AdvanceToChoosePitcher() {
    // Both a press and the automatic advance lead here, and the exchange lets only the first
    // through. `HandleBackInput` reads the same flag, so a back that comes later is refused.
    if (std::exchange(_advanced, true) || View == nullptr) {
        return;
    }
    View->SetInputsEnabled(false);
    TeamSelectionData ready(PlayingUser::Player1);
    ready.TeamData = TeamSelectComponent::CreateTeamDataEntry(-1, SetupSeason()->CurrentUserTeam());
    if (const UniformUIButtonStepperController* uniforms = player1.Uniforms()) {
        // The user may be at home or on the road, so the side is taken from his controller.
        ready.UniformSelectedIndex = App::M().Uniform().Data().GetUniformType(uniforms->Side());
    }
    ready.Device = PrimaryDevice;
    // Handed on before the figures are disposed of, so the component gathers the uniforms while
    // the panels are still whole.
    View->SetPlayersReady(ready);
    DisposePlayers();
}

void FranchiseGameSetupVariables::DisposePlayers() {
    // Advancing, going back and `OnDestroy` all end here, and the figures must be disposed of only
    // once.
    if (std::exchange(_playersDisposed, true)) {
        return;
    }
    // The figures go with the screen: their steppers take no more steps.
    EnableUniformSteppers(false);
    for (playerTeam* side : {&player1, &player2}) {
        if (side->playerModel) {
            side->playerModel->Dispose();
        }
        if (UniformUIButtonStepperController* uniforms = side->Uniforms()) {
            // The controller must let go of the figure, or a later step would try to dress one
            // that has been disposed of.
            uniforms->teamSelectUniformModel = nullptr;
        }
    }
}

bool FranchiseGameSetupVariables::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !IsPrimary(device)) {
        return false;
    }
    AdvanceToChoosePitcher();
    Input().Suspend();
    return true;
}

bool FranchiseGameSetupVariables::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state != UIInputState::DOWN || !IsPrimary(device) || _advanced) {
        return false;
    }
    // Also stops `OnUpdate` and a late select from advancing while the screen is on its way back.
    _advanced = true;
    Input().Suspend();
    DisposePlayers();
    if (View) {
        View->NavigateBackToMainMenu();
    }
    return true;
}

bool FranchiseGameSetupVariables::HandleActionOneInput(UIElement*, Device, UIInputType, UIInputState state) {
    // The device is not tested, so any controller may turn the stats page.
    if (state != UIInputState::DOWN) {
        return false;
    }
    ToggleStatsPanelPage(player1, &player2);
    return true;
}

bool FranchiseGameSetupVariables::HandleActionTwoInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // On the franchise screen any device may open the options; the postseason screen takes the
    // press from the primary device alone.
    if (state != UIInputState::DOWN || _advanced || (View && !View->Kind().followsSchedule && !IsPrimary(device))) {
        return false;
    }
    // Subscribed before the popup is made, so that its opening already reaches the listener, which
    // suspends input and takes the focus away.
    App::M().Popup().Data().View().OnValueChanged.Add(this, &FranchiseGameSetupVariables::OnPopupCurrentViewChanged);
    PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::TeamSelectionOptions);
    if (popup == nullptr) {
        // Without a popup there is no closing to remove the listener, so it is taken off here.
        App::M().Popup().Data().View().OnValueChanged.Remove(this,
                                                             &FranchiseGameSetupVariables::OnPopupCurrentViewChanged);
        return true;
    }
    popup->GetNode().SetActive(true);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    EnableButtons(false);
    Input().Suspend();
    return true;
}

bool FranchiseGameSetupVariables::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if ((state != UIInputState::LEFT && state != UIInputState::RIGHT) || !IsPrimary(device)) {
        return false;
    }
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        if (engine::Node* next = selection->GetSelection(state)) {
            selection->SetCurrentSelection(next);
        }
    }
    // Returns false even after the selection has moved, so the movement is not reported as
    // handled.
    return false;
}

void FranchiseGameSetupVariables::EnableUniformSteppers(bool enable) const {
    for (const playerTeam* side : {&player1, &player2}) {
        if (UIButtonStepper* stepper = side->Stepper()) {
            stepper->SetEnabled(enable);
        }
    }
}

// Called both when the options popup opens and when it closes, and it tells the two apart by
// asking the popup model. Opening takes focus and input away; closing gives them back and ends the
// subscription.
void FranchiseGameSetupVariables::OnPopupCurrentViewChanged(PopupUIView*) {
    PopupModel& popups = App::M().Popup();
    const bool open = popups.open();
    // Only the user's stepper takes input, with the popup closed as before it opened.
    if (UIButtonStepper* stepper = player1.Stepper()) {
        // A popup may close after the figures have been disposed of, and the stepper must then
        // stay off.
        stepper->SetEnabled(!open && !_playersDisposed);
    }
    if (open) {
        Input().Suspend();
        SetFocused(false);
        return;
    }
    // The postseason's screen keeps its own listener to every popup.
    popups.Data().View().OnValueChanged.Remove(this, &FranchiseGameSetupVariables::OnPopupCurrentViewChanged);
    Input().Resume();
    HandlePopupClosed();
    // The focus returns last, so the automatic advance cannot start before the panels are
    // restored.
    SetFocused(true);
}

void FranchiseGameSetupVariables::HandlePopupCurrentViewChanged(PopupUIView*) {
    const bool open = App::M().Popup().open();
    if (open) {
        Input().Suspend();
    } else {
        Input().Resume();
    }
    if (promptBar) {
        promptBar->SetActive(!open);
    }
}

void FranchiseGameSetupVariables::HandlePopupClosed() {
    // Enabling the buttons may bring the computer's arrows back to life, so they are locked again
    // straight afterwards. The other order would leave its uniform open to clicks.
    EnableButtons(true);
    LockComputersUniform();
    InitializeUI();
}

void FranchiseGameSetupVariables::OnDestroy() {
    // Covers both popup listeners, including that of an options popup still open. The popup model
    // outlives this template and would otherwise call an object that is gone.
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    if (View && View->Kind().followsSchedule) {
        VexaPlayerHeads::UnloadBundles();
    }
    // Does nothing when the screen was left by select or back; it matters when the screen is torn
    // down in some other way.
    DisposePlayers();
    TeamSelectBaseVariables::OnDestroy();
}

}  // namespace game
