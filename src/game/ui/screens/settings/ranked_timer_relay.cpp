/*
 * Passes the multiplayer manager's ranked timer events on to the overlay: an update sets the
 * seconds shown, and the timer's end puts up the localised forfeit message. The handlers live in
 * the subscription set that Start fills and Stop empties.
 */
#include "game/ui/screens/settings/ranked_timer_relay.h"

#include "engine/ui/text/text_table.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/overlay/independant_menu_view.h"

namespace game {

void RankedTimerRelay::Start() {
    // Outside multiplayer nothing is subscribed, and Stop then has nothing to clear.
    if (GameSetup::Current().IsMultiplayer()) {
        MultiplayerManager& multiplayer = MultiplayerManager::Get();
        _subscriptions.Add(multiplayer.onRankedOpponentTimerOver, this, &RankedTimerRelay::OnRankedOpponentTimerOver);
        _subscriptions.Add(multiplayer.onRankedOpponentTimerUpdate, this,
                           &RankedTimerRelay::OnRankedOpponentTimerUpdate);
    }
}

void RankedTimerRelay::Stop() {
    _subscriptions.Clear();
}

void RankedTimerRelay::OnRankedOpponentTimerOver() {
    App::V().IndependentMV()->SetForfeitMessage(engine::Localize("Ranked_ForfeitRisk"));
    App::V().IndependentMV()->SetForfeitMessageVisibility(true);
}

void RankedTimerRelay::OnRankedOpponentTimerUpdate(int seconds) {
    App::V().IndependentMV()->SetRankedTimer(seconds, true);
}

}  // namespace game
