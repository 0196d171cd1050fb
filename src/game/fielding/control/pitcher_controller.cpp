/*
 * Queues an injured pitcher for substitution and, when the decision time has run out, dispatches
 * the signal for the AI substitution through the match. Execute works in two stages over
 * successive frames: it first puts the pitcher into the pending-injury slot shared through
 * AISubstitionController, then counts time for as long as that slot holds him. Reset clears the
 * timer and the done flag, so that the wait can run again.
 */
#include "game/fielding/control/pitcher_controller.h"

#include "framework/core/log.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/ai_substition_controller.h"

namespace game {

PitcherController::PitcherController(BallGameModel& match, Fielder& pitcher)
    : Controller(match), _pitcher(&pitcher), _pitcherPosition(DefaultPosition(match)) {}

engine::Vec2 PitcherController::DefaultPosition(const BallGameModel& match) {
    return Ground(match.GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position());
}

void PitcherController::Reset() {
    _decisionToSubstituteDoneInjury = false;
    _currentDecisionTimeToSubstituteInjury = 0.0f;
}

void PitcherController::Execute(float deltaTime) {
    // Once the decision is made nothing more happens until Reset. The player data must exist
    // because it is dereferenced just below.
    if (_decisionToSubstituteDoneInjury || !_pitcher->PlayerData()) {
        return;
    }
    PendingInjury& slot = AISubstitionController::Slot();
    const PlayerData& player = *_pitcher->PlayerData();
    if (!_queuedToSubstituteInjury && slot.Accepts(Match(), player)) {
        _queuedToSubstituteInjury = true;
        slot.QueueFielder(*_pitcher, -1, eDefensePosition::ke_Pitcher);
    } else if (!_queuedToSubstituteInjury && slot.IsOnlyRepeating(Match(), player)) {
        framework::Log::Warning(
            "PitcherController.Execute skipped queuing injury popup info since its already been done for {0}",
            player.ToString());
    }
    // The slot is shared, so the timer advances only on frames in which it holds this very
    // pitcher.
    if (!slot.HoldsFielder(*_pitcher)) {
        return;
    }
    _currentDecisionTimeToSubstituteInjury += deltaTime;
    if (_currentDecisionTimeToSubstituteInjury >= PendingInjury::kTotalDecisionTimeToSubstitute) {
        _queuedToSubstituteInjury = false;
        _decisionToSubstituteDoneInjury = true;
        Match().DispatchAiSubReadyToListen();
    }
}

}  // namespace game
