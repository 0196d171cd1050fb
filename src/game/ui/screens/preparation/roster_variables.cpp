/*
 * Runs a screen's ranked countdown, adds its bars and lets the user quit an online match. The
 * countdown shows each second locally and sends it to the peer, whose PreparationRemoteCalls
 * displays it. Quitting goes through a popup whose answer tells the peer first and then starts
 * PreparationComponent::QuitOnlineMatch.
 */
#include "game/ui/screens/preparation/roster_variables.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/text/label.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/preparation/preparation_component.h"
#include "game/ui/screens/preparation/screen_parts.h"

namespace game {

ENGINE_TYPE(RosterVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_rankedTimerLabel);
    ENGINE_FIELD(_rankedTimer);
}

void RosterVariables::SetRankedTimerVisibility(bool isVisible) const {
    _rankedTimer->SetActive(isVisible);
    // A timer already resting in "showIdle" does not play its entrance again.
    if (isVisible && !MenuUtils::IsInState(_rankedTimer, "showIdle")) {
        MenuUtils::PlayUnlessCurrent(_rankedTimer, "show");
    }
}

void RosterVariables::SetRankedTimerValue(int secondsRemaining) const {
    _rankedTimerLabel->SetText(std::to_string(secondsRemaining));
}

bool RosterVariables::IsRankedHost() {
    return MultiplayerManager::IsConnected() && MultiplayerManager::IsRankedGame() && MultiplayerManager::IsHost();
}

void RosterVariables::StartCountdown(int seconds, std::string callPrefix) {
    // Two countdowns at once would both write the label and send to the peer.
    StopRankedTimer();
    SetRankedTimerVisibility(true);
    _countdown = StartRoutine(CountDown(seconds, std::move(callPrefix)));
}

// With 3 seconds it shows 3, 2 and 1, a second apart, then 0. A start value of 0 goes straight to
// the end. The prefix is held by value because the routine outlives its caller.
engine::Routine RosterVariables::CountDown(int seconds, std::string callPrefix) {
    for (; seconds > 0; --seconds) {
        SetRankedTimerValue(seconds);
        // A failed send ends the countdown early: nobody is forced ready and OnTimerElapsed is not
        // raised.
        if (!MultiplayerManager::SendRPC(callPrefix + "UpdateRankedTimer", seconds)) {
            co_return;
        }
        co_await engine::RealSeconds(1.0f);
    }
    SetRankedTimerValue(0);
    // This side is settled before the peer hears that time is up.
    ForceSideReady();
    OnTimerElapsed.Raise();
    MultiplayerManager::SendRPC(callPrefix + "UpdateRankedTimer", 0);
    MultiplayerManager::SendRPC(callPrefix + "RankedTimerFinished");
}

void RosterVariables::AddBars(std::string_view titleKey) const {
    ScreenParts::AddTitleBar(_titleBarAnchor, titleKey, true);
    ScreenParts::AddSongBar(_songBarAnchor);
}

void RosterVariables::OfferToQuit(Device device, std::string terminatedCall) {
    const bool isFriendly = GameSetup::Current().GameMode() == eGameMode::Friendly;
    // The answer may come after the screen has gone, hence the Ref, which is tested before use.
    const auto quit = [device, terminatedCall, screen = engine::Ref<RosterVariables>(this)] {
        // A link that has dropped meanwhile is the lost-connection popup's to answer, which leads to the menu itself.
        if (!MultiplayerManager::IsOnlineGame() || !MultiplayerManager::IsConnected()) {
            return;
        }
        MultiplayerManager::SendRPC(terminatedCall, false);
        // Run by GlobalData and not by this screen, so that leaving the screen does not stop it.
        GlobalData::Instance()->StartRoutine(
            PreparationComponent::QuitOnlineMatch(device, MultiplayerManager::IsHost()));
        if (screen) {
            screen->Input().Suspend();
        }
    };
    GenericPopupUIView* popup = App::V().Popup().Instantiate(
        isFriendly ? ePopupTransition::GuestQuitFriendlySession : ePopupTransition::QuitRankedSession, quit);
    popup->GetNode().SetActive(true);
}

}  // namespace game
