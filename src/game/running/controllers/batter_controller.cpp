/*
 * Tracks the batter's offer at a pitch and the wait before an injured batter can be replaced.
 * SetState stamps the time of each state it applies, and IsAbortable and IsReadyForTransition
 * measure a swing from that stamp. Execute marks the offer as final once it can no longer be
 * withdrawn, then advances the injury wait. A foul tip runs Reset, which puts the batter back to
 * idle.
 */
#include "game/running/controllers/batter_controller.h"

#include "game/batting/types/batter_boxes.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/scoring/at_bat.h"
#include "game/running/runner.h"

namespace game {

namespace {

constexpr float kNormalSwingDuration = 0.9f;
/// A swing can be held back until it is this old.
constexpr float kNormalSwingAbortLimit = 0.1f;

}  // namespace

BatterController::BatterController(BallGameModel& match, Runner& batter) : Controller(match), _batter(&batter) {
    _subscriptions.Add(Match().OnBallDead, this, &BatterController::OnBallDead);
    _subscriptions.Add(Match().OnFoulTip, this, &BatterController::Reset);
}

void BatterController::Dispose() {
    _subscriptions.Clear();
}

void BatterController::Reset() {
    _batter->SetSwung(false);
    _isFoulBall = false;
    SetState(BattingState::Idle);
    _decisionToSubstituteDoneInjury = false;
    _currentDecisionTimeToSubstituteInjury = 0.0f;
}

// Idle passes even after a catch, so Reset can end an offer at any point of the play. Every
// applied request restarts the clock, also one that repeats the current state.
void BatterController::SetState(BattingState state) {
    OnSetState.Raise(state);
    // Before the release it is the pitcher who holds the ball.
    if (state == BattingState::Idle || (!Match().FieldingMode() && !Match().WasPitchCaught())) {
        _batter->SetBattingState(state);
        _stateStartTime = PlayTime();
    }
}

bool BatterController::IsAbortable() const {
    switch (_batter->BattingState()) {
        case BattingState::Swinging:
            // A swing begun at 12.0 can be held back before 12.1, unless contact comes first.
            return PlayTime() < _stateStartTime + kNormalSwingAbortLimit && !Match().WasBallHit();
        case BattingState::Bunting:
            // Positive while the ball is still ahead of him along the boxes' forward direction.
            // Once it is level with him or past him, the bunt stands.
            return engine::Dot(Match().Vozazezi()->GetPosition() - _batter->GetPosition(),
                               Match().BatterBoxes()->Forward()) > 0.0f;
        default:
            return true;
    }
}

bool BatterController::IsReadyForTransition() const {
    return _batter->BattingState() == BattingState::Swinging && PlayTime() >= _stateStartTime + kNormalSwingDuration;
}

engine::Vec3 BatterController::GetBattingBoxCenter() const {
    return Match().BatterBoxes()->CenterFor(Match().CurrentAtBat()->BattingRightHanded());
}

void BatterController::Execute(float deltaTime) {
    // Idle counts as abortable, so a batter who makes no offer is not marked. The mark lasts until
    // Reset and denies him first base in AwardFirstBaseToBatter.
    if (!_batter->Swung() && Match().WasBallPitched() && !IsAbortable()) {
        _batter->SetSwung(true);
    }
    if (!_decisionToSubstituteDoneInjury) {
        UpdateInjury(deltaTime);
    }
}

void BatterController::UpdateInjury(float deltaTime) {
    PendingInjury& slot = AISubstitionController::Slot();
    if (!_queuedToSubstituteInjury && slot.Accepts(Match(), *_batter->PlayerData())) {
        _queuedToSubstituteInjury = true;
        slot.QueueRunner(*_batter, eBaseType::ke_HomePlate);
    }
    // The slot is shared, so his time runs only while it holds him and not while another player
    // occupies it.
    if (!slot.HoldsRunner(*_batter)) {
        return;
    }
    _currentDecisionTimeToSubstituteInjury += deltaTime;
    if (_currentDecisionTimeToSubstituteInjury >= PendingInjury::kTotalDecisionTimeToSubstitute &&
        std::exchange(_batterReadyToSubstitute, true)) {
        _decisionToSubstituteDoneInjury = true;
        Match().DispatchAiSubReadyToListen();
    }
}

}  // namespace game
