#pragma once

#include <functional>
#include <string_view>

#include "engine/core/lifetime/routine.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/online/barrier_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Trackable;
}  // namespace engine

namespace game {

class PauseMenuFlowContextMgr;

/// What the screens of the pause flow have in common: the ranked pause budget, and the ways out of a match.
class PauseFlow {
public:
    static PauseMenuFlowContextMgr& Manager();
    static void EndPopups();
    static bool IsRanked();

    /// The waiting peer counts the budget down; the other is told what is left.
    static void StartRankedTimer(bool isWaiting);
    static void StopRankedTimer();
    static void ListenToRankedTimer(const engine::Trackable& listener);
    static void StopListeningToRankedTimer(const engine::Trackable& listener);
    /// Stops hearing the opponent's countdown and the forfeit prompt, and leaves the timer as it stands.
    static void ForgetRankedTimer(const engine::Trackable& listener);

    static ePopupTransition QuitPopup() {
        return IsRanked() ? ePopupTransition::PauserQuitRankedSession : ePopupTransition::QuitGame;
    }

    static void GoToMainMenu(Device device);
    /// Leaves the match for a screen of the menus.
    static void LeaveMatchFor(eGameFlowContext context, Device device);
    static void WipeToMainMenu();
    /// Ends the online session a frame after this device's user has quit.
    static engine::Routine Disconnect();
    /// The wait, behind the loading icon, that lets both peers leave a screen together.
    static engine::Routine WaitForPeer(std::string_view loadingIconId);

    /// Online, both peers show the screen of the pause flow that is now entering, unless this device opened it on
    /// its own.
    static bool IsShownOnBothPeers();
    /// Online, waits for the peer at this step of a screen that both show, then goes on; elsewhere, and where
    /// `isAlone`, goes on at once. Nothing happens once `owner` is gone.
    static void MeetPeer(const engine::Trackable& owner, BarrierId barrier, bool isAlone, std::function<void()> then);

private:
    static engine::Routine AwaitPeer(BarrierId barrier, std::function<void()> then);
};

}  // namespace game
