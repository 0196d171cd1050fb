/*
 * Carries out calls that arrive from the other player's side of a match. Calls to pause,
 * substitute or show an injury go through the pause component and are dropped outside an online
 * match. Injury calls bring plain numbers, which are checked before they are turned into players
 * and bases. News about the opponent's pause menu is raised as events of MultiplayerManager, for
 * whoever listens. The handlers for the substitution, injury notice and home run views act on the
 * view that UIScreenFactory returns and do nothing without one.
 */
#include "game/ui/screens/pause/match_screen_remote_calls.h"

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/scene/component.h"
#include "game/camera/cutscene/timeline_clip_info.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/hud/opponent_model.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/substitutions/injury_notification_view.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"

namespace game {

namespace {

/// Null outside an online match.
PauseComponent* OnlinePause() {
    // The instance itself can be null too, so callers test the result even in an online match.
    return Setup().IsMultiplayer() ? PauseComponent::Instance() : nullptr;
}

/// The peer names his own device; what he opens for this side belongs to the main user here.
Device DeviceHere(bool isLocal) {
    // An isLocal of true gives the main user's device, false the network device; the device number
    // in the call plays no part.
    return isLocal ? MainUserDevice() : Device::NetworkDevice;
}

// Gives null for an id that is on neither side of the current match, so a number sent by the peer
// cannot bring in a player from outside it.
std::shared_ptr<PlayerData> PlayerOfMatch(int playerId) {
    return TeamSideExt::IsValid(Match().GetPlayerSide(playerId))
               ? PlayerDataManager::Instance()->GetPlayerData(playerId)
               : nullptr;
}

// Checks the numbers of an injury call before they are used. A context is read as an offset from
// the first context of its group, so those contexts must stand in the same order as
// PlayerSubtitutionType: the first one gives kind 0. Once this returns true, both OnlinePause and
// PlayerOfMatch give a result for the same call.
bool IsValidInjury(int context, ePauseFlowContext first, int injuredId, int battingPosition, int base) {
    const int kind = context - engine::ToInt(first);
    const bool needsSlot = kind >= engine::ToInt(PlayerSubtitutionType::Fielder);
    const bool needsBase = kind == engine::ToInt(PlayerSubtitutionType::Runner);
    // The order matters: the match is not asked about the player until an online match and a valid
    // kind are certain. Kinds from Fielder on need a batting position of 0 or more, and a runner
    // needs a base of 0 or more; otherwise -1 is let through as well. The upper limits are
    // exclusive, so a batting position equal to kBatterCount is refused.
    return OnlinePause() != nullptr && kind >= 0 && kind < engine::ToInt(PlayerSubtitutionType::Count) &&
           PlayerOfMatch(injuredId) && battingPosition >= (needsSlot ? 0 : -1) &&
           battingPosition < LineupCard::kBatterCount && base >= (needsBase ? 0 : -1) && base < kBaseCount;
}

}  // namespace

// Handlers are registered under their own names as strings, spelling included, so renaming a
// method means changing both the string and the pointer here.
ENGINE_TYPE(MatchScreenRemoteCalls, engine::Component) {
    type.Method("RPC_OnPauseAttempt", &MatchScreenRemoteCalls::RPC_OnPauseAttempt);
    type.Method("RPC_OnForcePause", &MatchScreenRemoteCalls::RPC_OnForcePause);
    type.Method("RPC_OnSubstitutionAttempt", &MatchScreenRemoteCalls::RPC_OnSubstitutionAttempt);
    type.Method("RPC_PauseComponent_OpenPauseMenu", &MatchScreenRemoteCalls::RPC_PauseComponent_OpenPauseMenu);
    type.Method("RPC_PauseComponent_OpenPauseLocalMenu",
                &MatchScreenRemoteCalls::RPC_PauseComponent_OpenPauseLocalMenu);
    type.Method("RPC_PauseComponent_OpenPlayerSubstitutionMenu",
                &MatchScreenRemoteCalls::RPC_PauseComponent_OpenPlayerSubstitutionMenu);
    type.Method("RPC_PauseComponent_OpenInjuryQuickSubMenu",
                &MatchScreenRemoteCalls::RPC_PauseComponent_OpenInjuryQuickSubMenu);
    type.Method("RPC_PauseComponent_OpenInjuryNotificationMenu",
                &MatchScreenRemoteCalls::RPC_PauseComponent_OpenInjuryNotificationMenu);
    type.Method("RPC_PauseMenuComponent_ClosePauseMenu",
                &MatchScreenRemoteCalls::RPC_PauseMenuComponent_ClosePauseMenu);
    type.Method("RPC_PauseMenuComponent_OpponentLeft", &MatchScreenRemoteCalls::RPC_PauseMenuComponent_OpponentLeft);
    type.Method("RPC_PauseMenuComponent_OpenPlayerSubstitution",
                &MatchScreenRemoteCalls::RPC_PauseMenuComponent_OpenPlayerSubstitution);
    type.Method("RPC_PlayerSubstitution_SetFriendlyOpponentSelection",
                &MatchScreenRemoteCalls::RPC_PlayerSubstitution_SetFriendlyOpponentSelection);
    type.Method("RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu",
                &MatchScreenRemoteCalls::RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu);
    type.Method("RPC_PlayerSubstitution_OpponentLeft", &MatchScreenRemoteCalls::RPC_PlayerSubstitution_OpponentLeft);
    type.Method("RPC_InGameInjuryNotificaton_AcceptedSuggestion",
                &MatchScreenRemoteCalls::RPC_InGameInjuryNotificaton_AcceptedSuggestion);
    type.Method("RPC_InjuryNotification_CloseInjuryNotification",
                &MatchScreenRemoteCalls::RPC_InjuryNotification_CloseInjuryNotification);
    type.Method("RPC_PlayHomeRunSequence", &MatchScreenRemoteCalls::RPC_PlayHomeRunSequence);
    type.Method("RPC_SkipHomeRunSequence", &MatchScreenRemoteCalls::RPC_SkipHomeRunSequence);
}

// The attempt is entered under NetworkDevice whatever number the peer sent, as his device numbers
// mean nothing on this machine. The forced pause and the substitution attempt below do the same.
void MatchScreenRemoteCalls::RPC_OnPauseAttempt(int device) {
    if (PauseComponent* pause = OnlinePause()) {
        pause->OnPauseAttempt(Device::NetworkDevice, false);
    }
}

void MatchScreenRemoteCalls::RPC_OnForcePause(int device) {
    if (PauseComponent* pause = OnlinePause()) {
        pause->OnForcePause(Device::NetworkDevice, false);
    }
}

void MatchScreenRemoteCalls::RPC_OnSubstitutionAttempt(int device) {
    if (PauseComponent* pause = OnlinePause()) {
        pause->OnSubstitutionAttempt(Device::NetworkDevice, false);
    }
}

void MatchScreenRemoteCalls::RPC_PauseComponent_OpenPauseMenu(int device, bool isLocalPause) {
    if (OnlinePause() != nullptr) {
        // The opponent is marked as paused before the menu opens, so the mark is already in place
        // while the menu is being set up.
        App::M().Opponent().SetPaused(true);
        PauseComponent::OpenPauseMenu(DeviceHere(isLocalPause), isLocalPause, true);
    }
}

// Differs from RPC_PauseComponent_OpenPauseMenu in two ways: the opponent is not marked as paused,
// and the last argument to OpenPauseMenu is false.
void MatchScreenRemoteCalls::RPC_PauseComponent_OpenPauseLocalMenu(int device, bool isLocalPause) {
    if (OnlinePause() != nullptr) {
        PauseComponent::OpenPauseMenu(DeviceHere(isLocalPause), isLocalPause, false);
    }
}

void MatchScreenRemoteCalls::RPC_PauseComponent_OpenPlayerSubstitutionMenu(int device, bool isPitcher, bool isLocal) {
    if (OnlinePause() != nullptr) {
        PauseComponent::OpenSubstitutionMenu(DeviceHere(isLocal), isPitcher, isLocal, true);
    }
}

void MatchScreenRemoteCalls::RPC_PauseComponent_OpenInjuryQuickSubMenu(int context, int injuredId, int battingPosition,
                                                                       int base, int rosterType) {
    // Offsets are counted from ePitcherSelectContext here, while the notification handler counts
    // from eInjuryPitcherNotificationContext. Passing the wrong first context would shift the kind
    // and with it the rules for position and base.
    if (IsValidInjury(context, ePauseFlowContext::ePitcherSelectContext, injuredId, battingPosition, base)) {
        // The pause component and the player can be used without another null test, since the
        // check above has just found both. The original context is passed on, not the offset. The
        // rosterType argument is not used.
        OnlinePause()->OpenInjuryQuickSubMenu(context, PlayerOfMatch(injuredId), battingPosition,
                                              static_cast<eBaseType>(base), true);
    }
}

void MatchScreenRemoteCalls::RPC_PauseComponent_OpenInjuryNotificationMenu(int context, int injuredId,
                                                                           int battingPosition, int base,
                                                                           int suggestedId, int rosterType) {
    if (!IsValidInjury(context, ePauseFlowContext::eInjuryPitcherNotificationContext, injuredId, battingPosition,
                       base)) {
        return;
    }
    // The suggested player is fetched directly, without PlayerOfMatch, so he need not be listed on
    // a side of the match. If there is no data for him, no notification opens.
    if (const std::shared_ptr<PlayerData> suggested = PlayerDataManager::Instance()->GetPlayerData(suggestedId)) {
        OnlinePause()->OpenInjuryNotificationMenu(context, PlayerOfMatch(injuredId), battingPosition,
                                                  static_cast<eBaseType>(base), suggested);
    }
}

// Raises an event and touches no view itself, so the effect depends on who has subscribed. The
// next two handlers work the same way, the last of them passing along whether a pitcher is being
// selected.
void MatchScreenRemoteCalls::RPC_PauseMenuComponent_ClosePauseMenu() {
    MultiplayerManager::Get().onOpponentClosePauseMenu.Raise();
}

void MatchScreenRemoteCalls::RPC_PauseMenuComponent_OpponentLeft() {
    MultiplayerManager::Get().onOpponentQuitGame.Raise();
}

void MatchScreenRemoteCalls::RPC_PauseMenuComponent_OpenPlayerSubstitution(bool pitcherSelection) {
    MultiplayerManager::Get().onOpponentTransitFromPauseToPlayerSubstitution.Raise(pitcherSelection);
}

void MatchScreenRemoteCalls::RPC_PlayerSubstitution_SetFriendlyOpponentSelection(int row) {
    // The row is applied only if the view here is an observer's, so the peer's selection does not
    // move the cursor of a player who is making his own substitution.
    if (PlayerSubstitutionView* view = UIScreenFactory::PlayerSubstitutionViewInstance();
        view != nullptr && view->IsObserver()) {
        view->PlayerSelected(row);
    }
}

void MatchScreenRemoteCalls::RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu(bool goToPauseMenu) {
    if (PlayerSubstitutionView* view = UIScreenFactory::PlayerSubstitutionViewInstance();
        view != nullptr && view->IsObserver()) {
        // The opponent goes on to his full substitutions: this side waits for him in its pause menu.
        if (goToPauseMenu) {
            // Both skips are set before the view closes, because closing is what leads on to the
            // pause menu. Set afterwards, they would come too late for that transition.
            PauseComponent::SkipPauseEntryBarrier() = true;
            view->SkipMultiplayerBarriers();
        }
        view->CloseFriendlyOpponentPlayerSubstitutionMenu(goToPauseMenu);
    }
}

void MatchScreenRemoteCalls::RPC_InGameInjuryNotificaton_AcceptedSuggestion() {
    // The notification may already be gone when the call arrives; then there is nothing to close.
    if (auto* view = UIScreenFactory::Get<InGameInjuryNotificationView>(UIScreenID::eInGameInjuryNotification)) {
        view->CloseInjuryNotification();
    }
}

void MatchScreenRemoteCalls::RPC_PlayHomeRunSequence(int cutsceneType, int track, int batterId) {
    HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance();
    // The type must equal one of the two home run sequences before the cast, so no other cutscene
    // can be started through this call. A negative track is refused as well, and a refused call
    // leaves the view untouched.
    if (view != nullptr && track >= 0 &&
        (cutsceneType == engine::ToInt(CutsceneType::HRSequence) ||
         cutsceneType == engine::ToInt(CutsceneType::GSSequence))) {
        view->PlayCutscene(static_cast<CutsceneType>(cutsceneType), track, batterId);
    }
}

void MatchScreenRemoteCalls::RPC_SkipHomeRunSequence() {
    // Without the view there is no sequence to skip, so a late call has no effect.
    if (HomeRunSequenceView* view = UIScreenFactory::HomeRunSequenceViewInstance()) {
        view->SkipHomeRunCutscene();
    }
}

}  // namespace game
