/*
 * Handles the parts of the HUD that concern online play, the end of a match and the tutorials. A
 * lost connection travels from CheckConnection through ReportLostConnection to a popup, and the
 * answer comes back in OnPopupFeedback, which ends the pause flow and forfeits a match still in
 * progress. GlobalData's DisconnectionStatus links these steps with OnLeaveGame, which marks a
 * planned disconnection beforehand so that it is not reported as a loss. Banners have two timing
 * paths, a Timer task or a countdown run by UpdateOnlineBanner, and both finish in
 * HideOnlineBanner.
 */
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/time/clocks.h"
#include "framework/async/task.h"
#include "framework/context/gf_context_mgr.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/camera/camera_manager.h"
#include "game/input/device_input_writer.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rank_mode_constants.h"
#include "game/platform/core.h"
#include "game/platform/downloads/download_tasks.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_component.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

Device HUDComponent::GetDevice() {
    // The view may be absent, for instance when a delayed callback asks for the device, so the
    // main user's device serves as the fallback.
    const HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    return hud != nullptr ? hud->PrimaryDevice() : MainUserDevice();
}

void HUDComponent::DeactivateInputs() {
    MultiplayerGlobalDataListenerComponent::DeactivateInputs();
    // Only an exhibition match is put into the pause menu state when the HUD loses its inputs; in
    // the other modes the simulation is not told. ReactivateInputs tests the same condition, and
    // the two must stay matched or the state set here would not be undone.
    if (Setup().GameMode() == eGameMode::Exhibition) {
        SimulationManager::Instance()->SetPauseMenu(true);
    }
}

void HUDComponent::ReactivateInputs() {
    MultiplayerGlobalDataListenerComponent::ReactivateInputs();
    if (Setup().GameMode() == eGameMode::Exhibition) {
        SimulationManager::Instance()->SetPauseMenu(false);
    }
}

void HUDComponent::DisplayOnlineMessage(UILocalization::LocalizedMessage msg, float delayBeforeHiding) {
    Hud().SetOnlineGameEventMessage(msg, TeamSide::None);
    Hud().SetOnlineGameEventVisibility(true);
    // This path leaves onlineGameEventIsDisplayed alone, so a message shown this way is not closed
    // by a change of camera. When the timer fires, HideOnlineBanner also clears the countdown of
    // the other path, since both use the same banner on the view.
    _state.onlineGameEventTasks = Timer(delayBeforeHiding, [this] { HideOnlineBanner(); });
}

engine::Routine HUDComponent::ValidateOnlineConnection() {
    InternetAccessCheckTask check;
    framework::Task::Status status = framework::Task::Status::Running;
    // The check is advanced by one step per frame and the routine yields in between, so the game
    // keeps running while the answer is awaited. Any final status other than Succeeded counts as a
    // failure below.
    while ((status = check.Execute(engine::Time::Delta())) == framework::Task::Status::Running) {
        co_await engine::NextFrame();
    }
    GlobalData& global = *GlobalData::Instance();
    // One sign of trouble on this side is enough: a failed check, a suspended application or a
    // user who is signed out. If the check succeeds, nothing was suspended and the user is signed
    // in, the opponent is taken to have lost the session.
    const bool isOurs = status != framework::Task::Status::Succeeded || global.Suspended() ||
                        !Core::IsUserSignedIn(MainUserDevice(), true);
    DisplayPopUp(isOurs ? ePopupTransition::UserLoseRankedSession : ePopupTransition::RankedSessionLostByOpponent,
                 Device::Invalid, true);
    // Cleared only after isOurs has been worked out, because the flag is one of its inputs.
    // Clearing it earlier could blame the opponent for a suspension on this device.
    global.SetSuspended(false);
}

void HUDComponent::ShowOnlineBanner(float seconds) {
    Hud().SetOnlineGameEventVisibility(true);
    _state.displayTimer = seconds;
    _state.onlineGameEventIsDisplayed = true;
}

void HUDComponent::HideOnlineBanner() {
    Hud().SetOnlineGameEventVisibility(false);
    _state.displayTimer = 0.0f;
    _state.onlineGameEventIsDisplayed = false;
}

void HUDComponent::UpdateOnlineBanner(float deltaTime) {
    if (!_state.onlineGameEventIsDisplayed) {
        return;
    }
    _state.displayTimer -= deltaTime;
    // The banner closes when its time runs out, or earlier if the camera moves to the scoreboard
    // or to fielding. Fielding closes it only while the match is still on, so a forfeit message
    // shown at the end keeps its full time there. With 1.0 second left and steps of 0.25, the
    // fourth update reaches zero and hides it.
    const CameraMode mode = CameraManager::Instance()->CurrentMode();
    if (_state.displayTimer <= 0.0f || mode == CameraMode::Scoreboard ||
        (mode == CameraMode::Fielding && !Match().IsGameOver())) {
        HideOnlineBanner();
    }
}

void HUDComponent::WarnOfAutomaticPitches() {
    if (Setup().GameMode() != eGameMode::Ranked) {
        return;
    }
    const PlayingUser pitcher = Setup().GetPlayingUserDefense();
    // Dereferenced only after the check for ranked mode, as the constants belong to that mode. The
    // same holds for the forfeit time in OnGameOver.
    const RankModeConstants& limits = *Match().RankConstants();
    // Both conditions must hold: the count has reached the trigger and the flag for the last pitch
    // is still set. With a trigger of 3, a call at count 3 with the flag set warns; the next call
    // at count 4 stays silent unless the flag has been set again.
    if (Setup().GetUserAutomaticPitchNumber(pitcher) >= limits.AutomaticPitchWarningTrigger() &&
        Setup().GetOffenseOnLastPitch(pitcher)) {
        Hud().SetOnlineGameEventMessage(UILocalization::LocalizedMessage::AutoPitchWarning, Match().GetDefenseSide());
        ShowOnlineBanner(limits.AutopitchingWarningDisplayTime());
    }
    // Cleared on every ranked call, whether or not the warning appeared, and only after it has
    // been read above.
    Setup().SetOffenseOnLastPitch(pitcher, false);
}

void HUDComponent::OnGameOver(TeamSide winningSide, eForfeitType forfeitType) {
    // Only two kinds of forfeit have a banner, and network observers get none. The pitch limit is
    // singled out because it selects between the two pairs of texts.
    const bool isForPitches = forfeitType == eForfeitType::ExceedAutomaticPitchLimit;
    if (Setup().GameMode() == eGameMode::Ranked && !Match().IsNetworkObserver() &&
        (isForPitches || forfeitType == eForfeitType::ExceedPauseTimerLimit)) {
        const UILocalization::LocalizedMessage toWinner =
            isForPitches ? UILocalization::LocalizedMessage::AutoPitchForfeit_Winner
                         : UILocalization::LocalizedMessage::PauseTimeForfeit_Winner;
        const UILocalization::LocalizedMessage toLoser = isForPitches
                                                             ? UILocalization::LocalizedMessage::AutoPitchForfeit_Loser
                                                             : UILocalization::LocalizedMessage::PauseTimeForfeit_Loser;
        // The simulating device is the one that bats.
        const bool hasWon = winningSide == Match().GetOffenseSide();
        // The first text is for the side at bat and the second for its opponent, while the last
        // argument names the losing side. If the batting side wins on the pitch limit, the first
        // is AutoPitchForfeit_Winner and the second AutoPitchForfeit_Loser; if it loses, they
        // swap.
        Hud().SetOnlineGameEventMessage(hasWon ? toWinner : toLoser, hasWon ? toLoser : toWinner,
                                        TeamSideExt::OtherSide(winningSide));
        ShowOnlineBanner(Match().RankConstants()->ForfeitMessageDisplayTime());
    }
    // From here on the steps apply to every mode and every kind of ending, not just to forfeits.
    Hud().SetMiniMapVisibility(false);
    Hud().SetMinimapMobileInputVisibility(false, false, false, false);
    // The final scoreboard is left with the keys of the menus.
    DeviceInputWriter::Instance().SetMatchHasFocus(false);
}

void HUDComponent::OnLeaveGame() {
    Match().SetIsPauseButtonPressAllowed(false);
    if (Setup().GameMode() == eGameMode::Ranked && MultiplayerManager::IsConnected()) {
        // Must come before StopRankedMatch. The connection ends as a result of that call, and
        // ReportLostConnection skips its ranked popup when the status is something other than
        // None.
        GlobalData::Instance()->DisconnectionStatus = GlobalData::eDisconnectionStatus::NormalGameOver;
        MultiplayerManager::Get().StopRankedMatch();
    }
    ContextMgr().RequestContextTransition(eGameFlowContext::ePostGameStatsContext, {}, MainUserDevice());
}

void HUDComponent::CheckConnection() {
    // The exchange stands last on purpose: short-circuiting means the flag is set only when a
    // multiplayer match is found disconnected with a ready session. Placed first, it would be set
    // by a check made while still connected, and a real loss would then go unreported.
    if (!Setup().IsMultiplayer() || MultiplayerManager::IsConnected() || !Session::Current().IsReady() ||
        std::exchange(_state.disconnected, true)) {
        return;
    }
    IndependantMenuView& overlay = *App::V().IndependentMV();
    overlay.SetRankedTimerVisibility(false);
    overlay.SetForfeitMessageVisibility(false);
    overlay.StopRankedTimer();
    // IsQuitting is read and reset in one step, and it comes first so that it is reset even when
    // the blades are already open. If the user is not quitting, blades that are not open are moved
    // on: StaticClosed goes to Outro, any other state to Open.
    if (!std::exchange(MultiplayerManager::Shared().IsQuitting, false) && !BladeScreenWipe::AreBladesOpen()) {
        using enum BladeScreenWipe::eWipeState;
        BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(
            0.0f, BladeScreenWipe::Instance()->CurrentState() == StaticClosed ? Outro : Open);
    }
    ReportLostConnection();
}

void HUDComponent::ReportLostConnection() {
    using enum GlobalData::eDisconnectionStatus;
    GlobalData& global = *GlobalData::Instance();
    if (Setup().GameMode() == eGameMode::Friendly) {
        // A friendly match that ended normally gets its own status here, so the test for None
        // below fails and no popup appears. One that ended by forfeit keeps its status, and with
        // None the popup is still shown.
        if (Match().IsGameOver() && Match().GameOverType() != eGameOverType::ForfeitEnding) {
            global.DisconnectionStatus = BetweenGameOverAndNewsPaper;
        }
        if (global.DisconnectionStatus == None) {
            DisplayPopUp(ePopupTransition::FriendlyDualDisconnectionInGame, Device::Invalid, true);
        }
    } else if (global.DisconnectionStatus != None) {
        // The disconnection was already explained, for instance by OnLeaveGame, so it is consumed
        // without a popup. Resetting it lets a later loss be judged afresh.
        global.ResetDisconnectionType();
    } else if (!Match().IsGameOver()) {
        // A user who is still signed in is told that the opponent lost the session; otherwise the
        // loss is put down to this user. A ranked match that is already over shows nothing.
        DisplayPopUp(Core::IsUserSignedIn(MainUserDevice(), true) ? ePopupTransition::RankedSessionLostByOpponent
                                                                  : ePopupTransition::UserLoseRankedSession,
                     Device::Invalid, true);
    }
}

void HUDComponent::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* popupData, Device device) {
    using enum ePopupTransition;
    if (transitionId == UserLoseRankedSession || transitionId == RankedSessionLostByOpponent ||
        transitionId == FriendlyDualDisconnectionInGame) {
        // The pause flow is closed and the simulation released before the forfeit, so the match is
        // not left paused underneath its ending.
        EndPauseMenuFlow();
        SimulationManager::Instance()->SetPause(false);
        if (!Match().IsGameOver()) {
            // The second argument is true only when this user lost the ranked session. The
            // opponent's loss and a friendly disconnection both pass false.
            Match().ForceForfeit(eForfeitType::Disconnected, transitionId == UserLoseRankedSession);
        }
    } else if (transitionId == FriendlySessionUnavailable || transitionId == FriendlySessionUnavailableAutoDecline) {
        EndPauseMenuFlow();
        GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
        ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {}, device);
    }
}

void HUDComponent::EndPauseMenuFlow() {
    MainFlow::ForceContextEnd();
    auto& pauseFlow = ContextSystem().GetContextMgr<PauseMenuFlowContextMgr>();
    // The previous context is cleared before the end is requested, so the flow has none recorded
    // when it closes.
    pauseFlow.SetPreviousContextUid({});
    pauseFlow.RequestContextEnd();
}

void HUDComponent::OnInstructionCompleted(const GameplayOnboardingItem* currentItem) {
    // Only the message is handed to the routine, by value. The routine outlives this call because
    // of its delay, so it must not hold on to currentItem.
    StartLastingRoutine(Congratulate(currentItem->CongratulatoryMessage));
}

engine::Routine HUDComponent::Congratulate(UILocalization::LocalizedMessage message) {
    co_await engine::Seconds(OnboardingManager::Instance()->DelayBeforeGoodJobText());
    DisplayCall(message);
}

void HUDComponent::OnSettingsOnboardingCompleted() {
    GlobalData::Instance()->GamePhase = eGamePhase::LOADING_SCREEN;
    Match().OnQuitFromMenu();
    // The change to the main menu is requested from the callback of the wipe, so it waits for the
    // blades to close over the match. GetDevice is also called at that point, not now.
    BladeScreenWipe::Instance()->WipeScreenToStateWithDelay(
        0.0f, BladeScreenWipe::eWipeState::Closed, engine::Bind(this, [this] {
            ContextMgr().RequestContextTransition(eGameFlowContext::eTileMainMenuContext, {}, GetDevice());
        }));
}

void HUDComponent::OnboardingTriggerReached(eOnboardingType onboardingType) {
    // Batting is the default offer: any type other than Baserunning and Pitching ends up with it,
    // so a new onboarding type needs its own branch.
    ePopupTransition offer = ePopupTransition::OnboardingBatting;
    if (onboardingType == eOnboardingType::Baserunning) {
        offer = ePopupTransition::OnboardingBaserunning;
    } else if (onboardingType == eOnboardingType::Pitching) {
        offer = ePopupTransition::OnboardingPitching;
    }
    DisplayPopUp(offer, Device::Invalid, true);
}

}  // namespace game
