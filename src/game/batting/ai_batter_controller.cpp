/*
 * Plays the batter for the AI in two phases split by the pitch. Before it, he drifts to his spot
 * while a timer runs towards the moment he is marked ready for substitution. After it, the
 * strategy supplies movement, input and the decision to swing or bunt. Both phases leave their
 * results in members before the base class executes, and Reset reopens the decisions for another
 * play.
 */
#include "game/batting/ai_batter_controller.h"

#include "engine/core/random.h"
#include "game/batting/batter_strategy.h"
#include "game/batting/types/ai_batter_constants.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/running/actions/runner_action.h"
#include "game/running/runner.h"

namespace game {

namespace {

/// The share of the way to his spot that he covers in a second.
constexpr float kRecenterSpeed = 3.6f;
constexpr float kRecenteredDistance = 0.1f;

}  // namespace

AiBatterController::AiBatterController(BallGameModel& match, Runner& batter)
    : BatterController(match, batter), _recenterPoint(GetBattingBoxCenter()) {
    SetState(BattingState::Idle);
    _strategy = std::make_unique<game::BatterStrategy>(Match(), batter);
    _subscriptions.Add(Match().OnPlayReset, this, &AiBatterController::OnPlayReset);
    _subscriptions.Add(Match().OnRestoreInProgressGame, this, &AiBatterController::StandStill);
}

AiBatterController::~AiBatterController() = default;

void AiBatterController::Execute(float deltaTime) {
    if (!Match().WasBallPitched()) {
        _displacement = RecenteringDisplacement(deltaTime);
        // The call below can destroy this controller. The Ref shows whether it still exists, and
        // no member may be touched before that test.
        const engine::Ref<AiBatterController> self = this;
        WaitForManager(deltaTime);
        // A pinch hitter takes this controller's place.
        if (!self) {
            return;
        }
    } else if (_batter->IsBatting()) {
        // Once the ball is caught, the last displacement and input stay as they were, but the
        // batting state still updates so that a swing can end.
        if (!Match().Vozazezi()->IsCaught()) {
            _strategy->Update(deltaTime);
            _displacement = _strategy->BatterDisplacement();
            _battingInput = _strategy->BattingInput();
        }
        UpdateBattingState();
    }
    if (const auto action = _batter->CurrentAction()) {
        action->ExecuteAI(deltaTime);
    }
    BatterController::Execute(deltaTime);
}

void AiBatterController::WaitForManager(float deltaTime) {
    if (_decisionToSubstituteDone || !Match().PlayActive() ||
        PendingInjury::IsInjuredInFranchise(*_batter->PlayerData())) {
        return;
    }
    _currentDecisionTimeToSubstitute += deltaTime;
    if (_currentDecisionTimeToSubstitute < PendingInjury::kTotalDecisionTimeToSubstitute) {
        return;
    }
    // Marked done before the dispatch, which may end this controller.
    _decisionToSubstituteDone = true;
    // The old mark is read before it is overwritten, because the event goes out only if the batter
    // was already ready.
    const bool wasReady = BatterReadyToSubstitute();
    SetBatterReadyToSubstitute(true);
    if (wasReady) {
        Match().DispatchAiBatterReadyToListen();
    }
}

void AiBatterController::UpdateBattingState() {
    using enum game::BatterStrategy::eSwingDecision;
    const auto decision = _strategy->SwingDecision();
    // One swing or bunt is allowed until Reset clears the flag, even after he is idle again.
    if (_batter->BattingState() == BattingState::Idle && !_decisionDone && (decision == Swing || decision == Bunt)) {
        _decisionDone = true;
        SetState(decision == Swing ? BattingState::Swinging : BattingState::Bunting);
    } else if (IsReadyForTransition()) {
        SetState(BattingState::Idle);
    }
}

engine::Vec3 AiBatterController::RecenteringDisplacement(float deltaTime) const {
    const engine::Vec3 toSpot = _recenterPoint - _batter->GetPosition();
    // The step shrinks with the distance: 1 away and a step of 0.02 moves him 0.072. He stops
    // within 0.1, as the approach would otherwise never quite finish.
    return engine::Length(toSpot) < kRecenteredDistance ? engine::kZero : toSpot * deltaTime * kRecenterSpeed;
}

void AiBatterController::ResetRecenterPoint() {
    const engine::Vec3 center = GetBattingBoxCenter();
    const float radius = Match().AIBatterConstants()->RecenteringCircleRadius();
    const bool hasStrayed = engine::Distance(_batter->GetPosition(), center) > radius;
    // A batter still inside the circle takes his present position as his spot, so he does not
    // move.
    _recenterPoint =
        hasStrayed ? center + OnGround(engine::PlayRandom().InsideUnitCircle()) * radius : _batter->GetPosition();
}

void AiBatterController::Reset() {
    _strategy->Reset();
    ResetRecenterPoint();
    _decisionDone = false;
    _decisionToSubstituteDone = false;
    _currentDecisionTimeToSubstitute = 0.0f;
    BatterController::Reset();
}

void AiBatterController::Dispose() {
    _strategy->Dispose();
    // The handlers are bound to this object, so they are removed before the base class is
    // disposed.
    _subscriptions.Clear();
    BatterController::Dispose();
}

}  // namespace game
