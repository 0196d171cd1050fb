/*
 * Turns button presses, spoken commands, match events and the peer's calls into screens of the
 * pause flow. Button attempts are routed by role: an online observer sends its attempt to the
 * simulating device, which tests the timing, opens the screen and tells the observer to follow.
 * While a screen covers the component, Unfocus holds the match and listens to the peer; Focus
 * undoes both. Flags that outlast one call sit in a global state, which Enter and Leave reset.
 */
#include "game/ui/screens/pause/pause_component.h"

#include <utility>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "framework/async/gf_async_task.h"
#include "framework/context/gf_context_types.h"
#include "game/audio/ui_sound.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/camera/camera_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/input/global_speech_helper.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_controller_mgr.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

// Enter and Leave overwrite the whole struct, so no flag set in one match reaches the next, and a
// null instance tells the static methods that no match is entered.
struct SharedPauseState {
    engine::Ref<PauseComponent> instance;
    bool skipPauseEntryBarrier = false;
    bool wasConstrainedWhenUnpauseable = false;
    bool peerResumedEarly = false;
};

bool IsOnlineObserver() {
    return Setup().IsMultiplayer() && Match().IsNetworkObserver();
}

/// Online, the device that does not play the match opens some screens of its own accord, and tells nobody.
bool IsOpenedAlone(bool isFromPeer) {
    return !isFromPeer && IsOnlineObserver();
}

// Sends only from the simulating device of an online match. An observer that opens a screen
// because it was told to sends nothing back, so the two devices cannot keep echoing each other.
template <class... Args>
void TellObserver(std::string_view call, const Args&... args) {
    if (Setup().IsMultiplayer() && !Match().IsNetworkObserver()) {
        MultiplayerManager::SendRPC(call, args...);
    }
}

void PlayPauseSound() {
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::ePause);
}

// With holdsMatchAtOnce the match stops before the screen arrives. The computer's changes pass
// false: they make no pause sound, and the hold waits for Unfocus.
void OpenSubstitutionScreen(framework::GFId context, SubstitutionRequest request, bool holdsMatchAtOnce = true) {
    if (holdsMatchAtOnce) {
        SimulationManager::Instance()->SetPauseMenu(true);
        PlayPauseSound();
    }
    PauseFlow::Manager().RequestContextTransition(context, {}, std::move(request));
}

// Ranked play also needs a pitcher left on the card. Example: the current pitcher has faced one
// batter but a ranked card has 0 available pitchers, so hasNobodyLeft is true and the first test
// fails; only the onboarding can still open the menu.
bool MayChangePitcher() {
    const bool hasNobodyLeft = PauseFlow::IsRanked() && Match().GetDefenseLineup()->GetAvailablePitchers().empty();
    return (Match().CurrentPitcherHasFacedOneBatter() && !hasNobodyLeft) ||
           (OnboardingManager::IsValid() && OnboardingManager::Instance()->NeedsPlayerSubstitutionMenu());
}

// When a pitcher by natural position is batting, a spare pitcher must be available. With 3
// available batters and 0 available pitchers the result is false for him, but true for any other
// batter.
bool MayPinchHit() {
    const LineupCard& card = *Match().GetOffenseLineup();
    if (PauseFlow::IsRanked() && card.GetAvailableBatters().empty()) {
        return false;
    }
    return !ZarvoTeamPositionExt::IsPitcher(Match().GetCurrentBatter()->NaturalPosition()) ||
           !card.GetAvailablePitchers().empty();
}

bool PlaysInMatch(Device device) {
    return BallGameModel::IsValid() && (device == Setup().GetOffenseDevice() || device == Setup().GetDefenseDevice());
}

}  // namespace

ENGINE_TYPE(PauseInputReceiverUIElement, UIElement) {}

PauseComponent::PauseComponent() : GFContextComponent({0, 0, 1, 1, 1, 1}) {}

PauseComponent* PauseComponent::Instance() {
    return engine::Global<SharedPauseState>().instance;
}

bool& PauseComponent::SkipPauseEntryBarrier() {
    return engine::Global<SharedPauseState>().skipPauseEntryBarrier;
}

bool& PauseComponent::WasConstrainedWhenUnpauseable() {
    return engine::Global<SharedPauseState>().wasConstrainedWhenUnpauseable;
}

// The exchange returns the flag and clears it in one step, so a second call returns false and one
// early resume cannot close two menus.
bool PauseComponent::TakeEarlyPeerResume() {
    return std::exchange(engine::Global<SharedPauseState>().peerResumedEarly, false);
}

framework::GFAsyncTaskPtr PauseComponent::Enter(std::uint32_t actionTaskUid) {
    engine::Global<SharedPauseState>() = {.instance = this};
    ListenToSpeech();
    _subscriptions.Add(UIManager::Instance()->OnPause, this, &PauseComponent::OnApplicationPaused);
    BallGameModel& match = Match();
    _subscriptions.Add(match.OnNeedToForcePitcherSelect, this, &PauseComponent::OnNeedToForcePitcherSelect);
    _subscriptions.Add(match.OnAiPitcherSelect, this, &PauseComponent::OnAiPitcherSelect);
    _subscriptions.Add(match.OnAiBatterSelect, this, &PauseComponent::OnAiBatterSelect);
    _subscriptions.Add(match.OnInjuryNotification, this, &PauseComponent::OpenInjuryNotificationMenu);
    // The lambda is needed because the event carries four values and the method takes five: a
    // member pointer cannot use the default of isFromPeer, which stays false for this match's own
    // event.
    _subscriptions.Add(
        match.OnInjuryQuickSub, this,
        [this](int context, std::shared_ptr<PlayerData> injured, int batterPosition, eBaseType runnerBase) {
            OpenInjuryQuickSubMenu(context, std::move(injured), batterPosition, runnerBase);
        });
    _subscriptions.Add(match.OnPlayReset, this, [this](bool, bool) { _ignoreAIPitcherSelect = false; });
    _subscriptions.Add(match.OnRestoreInProgressGame, this, [this] { _ignoreAIPitcherSelect = false; });
    _subscriptions.Add(PopupFeedbackOf(*this).onTransitionCompleted, this, &PauseComponent::OnPopupFeedback);
    _subscriptions.Add(MultiplayerManager::Get().onOpponentClosePauseMenu, this,
                       &PauseComponent::OnOpponentClosePauseMenu);
    _ignoreAIPitcherSelect = false;
    App::V().IndependentMV()->ResetRankedTimer();
    return DoneTask();
}

// Clearing the state makes Instance() null, so the static entry points do nothing from here on.
// The three groups of handlers go too, as they are bound to this object.
framework::GFAsyncTaskPtr PauseComponent::Leave(std::uint32_t actionTaskUid) {
    engine::Global<SharedPauseState>() = {};
    StopListeningToSpeech();
    _subscriptions.Clear();
    StopListeningToPeer();
    return DoneTask();
}

// Runs when a screen takes over. The match is held, except while the home run sequence is playing.
// The peer's handlers added here last until Focus or Leave removes them.
framework::GFAsyncTaskPtr PauseComponent::Unfocus(std::uint32_t actionTaskUid) {
    StopListeningToSpeech();
    SimulationManager::Instance()->SetPauseMenu(!Match().IsHomeRunSequencePlaying());
    MultiplayerManager& session = MultiplayerManager::Get();
    _peerEvents.Add(session.onConnectedToServer, this, &PauseComponent::EndPause);
    _peerEvents.Add(session.onPlayerConnected, this, &PauseComponent::EndPause);
    _peerEvents.Add(session.onOpponentQuitGame, this, &PauseComponent::OnOpponentQuitGame);
    return DoneTask();
}

// An early resume that no menu has taken is forgotten here; kept, it would close the next pause
// menu as soon as that one entered.
framework::GFAsyncTaskPtr PauseComponent::Focus(std::uint32_t actionTaskUid) {
    StopListeningToPeer();
    engine::Global<SharedPauseState>().peerResumedEarly = false;
    ListenToSpeech();
    // A match that is being left stays still behind the wipe.
    if (BallGameModel::IsValid() && Match().GameOverType() != eGameOverType::QuitGame) {
        SimulationManager::Instance()->SetPauseMenu(false);
        // A pause that did not come from a menu is lifted as well, unless the match is in its
        // Reset state, where that pause stays.
        if (SimulationManager::Instance()->IsPausedFromNonMenu() && Match().State() != eBallGameState::Reset) {
            SimulationManager::Instance()->SetPause(false);
        }
    }
    return DoneTask();
}

// Enter and Focus both call this, so the old handlers go first; otherwise one spoken command could
// run OnSpeechPause twice.
void PauseComponent::ListenToSpeech() {
    StopListeningToSpeech();
    // A match that nobody plays is not paused by voice.
    if (Setup().GameMode() != eGameMode::Demo) {
        _speechEvents.Add(GlobalSpeechHelper::onPause(), this, &PauseComponent::OnSpeechPause);
        _speechEvents.Add(GlobalSpeechHelper::onMenu(), this, &PauseComponent::OnSpeechPause);
    }
}

void PauseComponent::StopListeningToSpeech() {
    _speechEvents.Clear();
}

void PauseComponent::StopListeningToPeer() {
    _peerEvents.Clear();
}

void PauseComponent::OnOpponentClosePauseMenu() {
    // The peer's pause menu can take his resume a few frames before this side's menu has entered after a screen of
    // the pause flow (or after the pause itself): the resume is kept for the menu, which would otherwise never close.
    const PauseMenuFlowContextMgr& flow = PauseFlow::Manager();
    // A pause counts as under way once the flow has a current context or a final one to reach.
    // With neither, the resume has nothing to close and is dropped.
    const bool isPauseUnderWay = flow.CurrentContext() != nullptr || flow.FinalContextUid().Value() != 0;
    if (isPauseUnderWay && !PauseMenuComponent::IsListeningToPeer()) {
        engine::Global<SharedPauseState>().peerResumedEarly = true;
    }
}

// The flow's final context is tested besides the focus, so an attempt is also refused when a
// screen has been requested but this component has not lost its focus yet.
bool PauseComponent::IsBehindAScreen() const {
    return FocusStatus() == framework::GFContextFocusStatus::eUnfocused ||
           FocusStatus() == framework::GFContextFocusStatus::eUnfocusing ||
           PauseFlow::Manager().FinalContextUid().Value() != 0;
}

bool PauseComponent::IsTutorialActive() {
    const PopupUIView* popup = App::M().Popup().View();
    return OnboardingManager::IsAnyGameplayTutorialRunning() ||
           (popup != nullptr && popup->id() == eElementID::GenericOnboardingPopup);
}

// The observer opens nothing here. If the simulating device allows the pause, its answer comes
// back as RPC_PauseComponent_OpenPauseMenu.
void PauseComponent::OnLocalPauseAttempt(Device device) {
    if (IsOnlineObserver()) {
        MultiplayerManager::SendRPC("RPC_OnPauseAttempt", engine::ToInt(device));
    } else {
        OnPauseAttempt(device, true);
    }
}

// An attempt behind a screen is dropped in silence. A ranked one must also fall where
// substitutions are allowed, and is the only kind refused with the error sound. With no HUD
// nothing opens.
void PauseComponent::OnPauseAttempt(Device device, bool isLocalPause) {
    if (IsBehindAScreen()) {
        return;
    }
    if (PauseFlow::IsRanked() && !Match().IsValidSubstitutionTiming()) {
        UISound::Play(UISound::SoundType::eError);
        return;
    }
    const HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    if (Match().IsPauseButtonPressAllowed() && Match().IsValidPauseTiming() && hud != nullptr && !hud->HasPaused()) {
        // Lowered before the menu is requested, so a second press in the meantime fails the test
        // above.
        Match().SetIsPauseButtonPressAllowed(false);
        OpenPauseMenu(device, isLocalPause, true);
    }
}

void PauseComponent::OnApplicationPaused(bool pause, Device device) {
    if (!pause && !Match().SetupNewHalfInning()) {
        OnLocalPauseAttempt(device);
    }
}

void PauseComponent::OnSpeechPause() {
    // The mode may have become the demonstration since the command was taken up.
    if (Setup().GameMode() != eGameMode::Demo) {
        OnPauseAttempt(MainUserDevice(), true);
    }
}

void PauseComponent::OnLocalForcePauseAttempt(Device device) {
    if (IsOnlineObserver()) {
        MultiplayerManager::SendRPC("RPC_OnForcePause", engine::ToInt(device));
    } else {
        OnForcePause(device, true);
    }
}

// Unlike OnPauseAttempt, this skips the ranked timing and the HUD, and a refusal for bad timing is
// remembered. An attempt that comes behind a screen is dropped and not remembered.
void PauseComponent::OnForcePause(Device device, bool isLocalPause) {
    if (IsBehindAScreen()) {
        return;
    }
    if (!Match().IsPauseButtonPressAllowed() || !Match().IsValidPauseTiming()) {
        WasConstrainedWhenUnpauseable() = true;
        return;
    }
    Match().SetIsPauseButtonPressAllowed(false);
    OpenPauseMenu(device, isLocalPause, true);
}

void PauseComponent::OnFocusPauseAttempt() {
    if (MultiplayerManager::IsConnected() && Instance() != nullptr &&
        UIScreenFactory::Get(UIScreenID::ePlayerSubstitution) == nullptr) {
        Instance()->OnLocalForcePauseAttempt(MainUserDevice());
    }
}

// During a tutorial the ordinary attempt is used, so a pause refused for its timing is not kept
// for later; the forced attempt would keep it.
void PauseComponent::OnConstrainedPause() {
    if (Instance() == nullptr) {
        return;
    }
    if (IsTutorialActive()) {
        Instance()->OnPauseAttempt(MainUserDevice(), true);
    } else {
        Instance()->OnLocalForcePauseAttempt(MainUserDevice());
    }
}

void PauseComponent::CallForceTRCPause(Device device, bool isLocalPause) {
    if (Instance() == nullptr) {
        return;
    }
    Match().SetIsPauseButtonPressAllowed(false);
    OpenPauseMenu(device, isLocalPause, true);
    // TellObserver is silent on the observer, which therefore reports its own menu here. On the
    // simulating device OpenPauseMenu has already sent the call, so online the peer is told once
    // either way.
    if (IsOnlineObserver()) {
        MultiplayerManager::SendRPC("RPC_PauseComponent_OpenPauseLocalMenu", engine::ToInt(device), !isLocalPause);
    }
}

// For a pause made here the menu takes the given device and the peer is sent false. For the peer's
// pause the menu takes NetworkDevice and the peer is sent true.
void PauseComponent::OpenPauseMenu(Device device, bool isLocalPause, bool fireRPC) {
    PlayPauseSound();
    PauseMenuView::IsPauser() = isLocalPause;
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetHudVisibility(false);
    }
    PauseFlow::Manager().RequestContextTransition(ePauseFlowContext::ePauseMenuContext, {},
                                                  isLocalPause ? device : Device::NetworkDevice);
    if (fireRPC) {
        TellObserver("RPC_PauseComponent_OpenPauseMenu", engine::ToInt(device), !isLocalPause);
    }
}

void PauseComponent::OnLocalSubstitutionAttempt(Device device) {
    if (Instance() == nullptr) {
        return;
    }
    if (IsOnlineObserver()) {
        MultiplayerManager::SendRPC("RPC_OnSubstitutionAttempt", engine::ToInt(device));
    } else {
        Instance()->OnSubstitutionAttempt(device, true);
    }
}

void PauseComponent::OnSubstitutionAttempt(Device device, bool isLocalSubstitution) {
    BallGameModel& match = Match();
    if (SimulationManager::Instance()->IsPaused() || IsBehindAScreen() || !match.IsSubstitutionButtonPressAllowed() ||
        !match.DidIntroCutscenePlay() || !match.IsValidSubstitutionTiming()) {
        return;
    }
    // The peer's attempt always counts as a pitching change. Locally the device decides: if device
    // A fields and device B bats, a press on A asks MayChangePitcher and one on B asks
    // MayPinchHit.
    const bool isFielding = !isLocalSubstitution || device == Setup().GetDefenseDevice();
    if (isFielding ? MayChangePitcher() : MayPinchHit()) {
        // Lowered only once the change is allowed, so a refused press can be tried again.
        match.SetIsSubstitutionButtonPressAllowed(false);
        OpenSubstitutionMenu(device, isFielding, isLocalSubstitution);
    } else if (isLocalSubstitution) {
        UISound::Play(UISound::SoundType::eError);
    }
}

// IsAlone becomes true only on an observer that was not told to open the screen. On the simulating
// device and offline it is false, whatever isFromPeer says.
void PauseComponent::OpenSubstitutionMenu(Device device, bool isPitcherSubstitution, bool isLocalSubstitution,
                                          bool isFromPeer) {
    OpenSubstitutionScreen(
        isPitcherSubstitution ? ePauseFlowContext::ePitcherSelectContext : ePauseFlowContext::eBatterSelectContext,
        {.device = isLocalSubstitution ? device : Device::NetworkDevice, .IsAlone = IsOpenedAlone(isFromPeer)});
    TellObserver("RPC_PauseComponent_OpenPlayerSubstitutionMenu", engine::ToInt(device), isPitcherSubstitution,
                 !isLocalSubstitution);
}

void PauseComponent::OnNeedToForcePitcherSelect() {
    if (Setup().GetDefenseDevice() == Device::Ai) {
        Match().DispatchOnForceAIPitcherSelect();
    } else {
        OpenSubstitutionMenu(Setup().GetDefenseDevice(), true, Setup().GetDefenseDevice() != Device::NetworkDevice);
    }
}

// Once a change has been shown, further ones in the same play are ignored, but only while there is
// a current pitcher: with none, the choice is shown whatever the flag says.
void PauseComponent::OnAiPitcherSelect(std::shared_ptr<PlayerData> playerToUse) {
    if (!playerToUse || Match().IsBallHomeRun() || (_ignoreAIPitcherSelect && Match().GetCurrentPitcher())) {
        return;
    }
    _ignoreAIPitcherSelect = true;
    OpenSubstitutionScreen(
        ePauseFlowContext::ePitcherSelectContext,
        {.device = Device::Ai, .SuggestedSub = std::move(playerToUse), .ResetPreviousContextUid = true}, false);
}

void PauseComponent::OnAiBatterSelect(std::shared_ptr<PlayerData> playerToUse) {
    if (playerToUse && !Match().IsBallHomeRun()) {
        OpenSubstitutionScreen(
            ePauseFlowContext::eBatterSelectContext,
            {.device = Device::Ai, .SuggestedSub = std::move(playerToUse), .ResetPreviousContextUid = true}, false);
    }
}

// injured must not be null: his id gives the side, and travels to the peer in place of the
// pointer. contextUid is an ePauseFlowContext as a plain number.
void PauseComponent::OpenInjuryQuickSubMenu(int contextUid, std::shared_ptr<PlayerData> injured, int batterPosition,
                                            eBaseType runnerBase, bool isFromPeer) {
    const TeamSide side = Match().GetPlayerSide(injured->Id());
    OpenSubstitutionScreen(
        static_cast<ePauseFlowContext>(contextUid),
        {DeviceOfSide(side), injured, batterPosition, runnerBase, nullptr, true, IsOpenedAlone(isFromPeer)});
    TellObserver("RPC_PauseComponent_OpenInjuryQuickSubMenu", contextUid, injured->Id(), batterPosition,
                 engine::ToInt(runnerBase), engine::ToInt(Setup().GetRosterType(side)));
}

// Neither injured nor suggested may be null, even offline: their ids are read as arguments before
// TellObserver decides whether to send.
void PauseComponent::OpenInjuryNotificationMenu(int contextUid, std::shared_ptr<PlayerData> injured, int batterPosition,
                                                eBaseType runnerBase, std::shared_ptr<PlayerData> suggested) {
    const TeamSide side = Match().GetPlayerSide(injured->Id());
    // A notice comes from the match, and its answer goes back to the match: online, the other side's notice may reach
    // this one while the screen before it is still going out, and that screen is no place to go back to.
    OpenSubstitutionScreen(static_cast<ePauseFlowContext>(contextUid), {.device = DeviceOfSide(side),
                                                                        .Injured = injured,
                                                                        .BatterPosition = batterPosition,
                                                                        .RunnerBase = runnerBase,
                                                                        .SuggestedSub = suggested,
                                                                        .ResetPreviousContextUid = true});
    TellObserver("RPC_PauseComponent_OpenInjuryNotificationMenu", contextUid, injured->Id(), batterPosition,
                 engine::ToInt(runnerBase), suggested->Id(), engine::ToInt(Setup().GetRosterType(side)));
    CameraManager::Instance()->ChangeMode(CameraMode::Injury, 0.0f, true);
}

// A popup over the open pause menu is closed before the notice is shown, except the one about a
// disconnected controller. Modes other than ranked and friendly show no notice.
void PauseComponent::OnOpponentQuitGame() {
    if (PauseMenuView::State() == PauseMenuView::PauseMenuState::OPEN &&
        !App::M().Popup().IsControllerDisconnectPopupOpen()) {
        App::C().ClosePopup();
    }
    // The match is only marked as a forfeit here; ForceForfeit follows in OnPopupFeedback, once
    // the notice has been completed.
    if (PauseFlow::IsRanked()) {
        Match().SetGameOverType(eGameOverType::ForfeitEnding);
        GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::RequestedByUserInRanked;
        if (MultiplayerManager::IsConnected()) {
            StartLastingRoutine(PauseFlow::Disconnect());
        }
        PopupFeedbackOf(*this).RunGenericTransition(ePopupTransition::RankedSessionQuittedByOpponent, MainUserDevice());
    } else if (Setup().GameMode() == eGameMode::Friendly) {
        GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::RequestedByUserInFriendly;
        PopupFeedbackOf(*this).RunGenericTransition(ePopupTransition::FriendlySessionQuittedByGuest, MainUserDevice());
    }
}

// The button is not looked at: completing one of these two notices is enough, and other popups are
// ignored. The pause ends first, before the wipe or the forfeit begins.
void PauseComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) {
    if (popup == ePopupTransition::FriendlySessionQuittedByGuest) {
        EndPause();
        PauseFlow::WipeToMainMenu();
    } else if (popup == ePopupTransition::RankedSessionQuittedByOpponent) {
        EndPause();
        UIScreenFactory::HUDMenuViewInstance()->SetScoreBoardVisibility(true);
        Match().ForceForfeit(eForfeitType::Disconnected, false);
    }
}

// The previous context is cleared before the end is requested, so that the flow has no earlier
// screen to go back to.
void PauseComponent::EndPause() {
    PauseFlow::Manager().SetPreviousContextUid({});
    PauseFlow::Manager().RequestContextEnd();
    PauseFlow::EndPopups();
    MainFlow::ForceContextEnd();
}

void PauseInputReceiverUIElement::OnCreate() {
    Input().AddEventReceiver(UIInputType::START, this, &PauseInputReceiverUIElement::HandleStartInput);
    Input().AddEventReceiver(UIInputType::BUMPER_LEFT, this, &PauseInputReceiverUIElement::HandleLeftBumperInput);
}

// True means that the press was taken, even if the pause is then refused.
bool PauseInputReceiverUIElement::HandleStartInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    // With nobody playing, the main user may still stop watching.
    if (state != UIInputState::DOWN || PauseComponent::Instance() == nullptr ||
        !(PlaysInMatch(device) || device == MainUserDevice())) {
        return false;
    }
    PauseComponent::Instance()->OnLocalPauseAttempt(device);
    return true;
}

// A press that the onboarding disables still returns true, though it starts no substitution.
// Instance() needs no test here, as OnLocalSubstitutionAttempt makes it.
bool PauseInputReceiverUIElement::HandleLeftBumperInput(UIElement* element, Device device, UIInputType type,
                                                        UIInputState state) {
    if (state != UIInputState::DOWN || !PlaysInMatch(device)) {
        return false;
    }
    if (!OnboardingManager::IsValid() || !OnboardingManager::Instance()->DisableGenericInput(type, true, device)) {
        PauseComponent::OnLocalSubstitutionAttempt(device);
    }
    return true;
}

}  // namespace game
