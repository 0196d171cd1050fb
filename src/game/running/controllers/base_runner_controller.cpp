/*
 * Carries what runner controllers have in common: sending run and return commands, spotting when a
 * change of direction starts a rundown, and handing an injured runner over for substitution. Both
 * commands compare the target before and after dispatch, and that comparison feeds the rundown
 * check. The injury hand-off is shared state, so one controller's progress affects the others.
 */
#include "game/running/controllers/base_runner_controller.h"

#include "engine/core/global.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/types/run_down_context.h"

namespace game {

namespace {

/// All the runners share it, so that one of them at a time is handed to the manager.
struct InjuredRunnerHandOff {
    bool isQueued = false;
    bool isAnnounced = false;
    float waited = 0.0f;
};

}  // namespace

BaseRunnerController::BaseRunnerController(BallGameModel& match, Runner& runner) : _runner(&runner), _match(&match) {}

// Clears the hand-off for all runners, not just this one.
void BaseRunnerController::Reset() {
    engine::Global<InjuredRunnerHandOff>() = {};
}

void BaseRunnerController::Update(float deltaTime) {
    auto& handOff = engine::Global<InjuredRunnerHandOff>();
    if (handOff.isAnnounced) {
        return;
    }
    PendingInjury& slot = AISubstitionController::Slot();
    // The shared flag lets only one runner be queued until a Reset, even if several are injured.
    if (!handOff.isQueued && slot.Accepts(Match(), *_runner->PlayerData())) {
        handOff.isQueued = true;
        slot.QueueRunner(*_runner, _runner->CurrentBaseType());
    }
    if (slot.HoldsRunner(*_runner)) {
        handOff.waited += deltaTime;
        if (handOff.waited >= PendingInjury::kTotalDecisionTimeToSubstitute &&
            std::exchange(_readyToSubstitute, true)) {
            handOff.isAnnounced = true;
            Match().DispatchAiSubReadyToListen();
        }
    }
}

void BaseRunnerController::RunToNextBase(bool inputDriven, bool steal, bool veer) {
    // Must be read before the dispatch, which may change the target; read afterwards, a turn could
    // not be detected.
    const eBaseType oldTarget = _runner->TargetBaseType();
    Match().DispatchRunToNextBase(_runner, inputDriven, steal, veer);
    CheckAndDispatchRundown(oldTarget);
}

void BaseRunnerController::ReturnToPreviousBase(eThrowLocation location, bool inputDriven) {
    const eBaseType oldTarget = _runner->TargetBaseType();
    Match().DispatchReturnToPreviousBase(_runner, location, inputDriven);
    CheckAndDispatchRundown(oldTarget);
}

// Fires only for an unforced runner who switched between the two bases he stands between. Running
// from first to second and then turned back, he has first as target and second as start.
void BaseRunnerController::CheckAndDispatchRundown(eBaseType oldTarget) {
    Runner& runner = *_runner;
    const eBaseType target = runner.TargetBaseType();
    const bool runsForward = target == runner.NextBaseType();
    // A man with no base to run for has not turned back between two bases, whatever he ran for before.
    if (target == eBaseType::ke_None || oldTarget == eBaseType::ke_None || oldTarget == target ||
        (!runsForward && target != runner.CurrentBaseType()) || runner.IsForcedOut()) {
        return;
    }
    const eBaseType start = runsForward ? runner.CurrentBaseType() : runner.NextBaseType();
    // The stored target marks the chase already announced, so only a turn towards the other base
    // starts it anew.
    const bool isTheSameChase = runner.runDownCoverInfo && runner.runDownCoverInfo->NextBase == target;
    if (!isTheSameChase && IsRundownSituation(start, target)) {
        runner.runDownCoverInfo.emplace(start, target);
        Match().DispatchRunDownStarted(start, target, &runner);
    }
}

// Measures how far he has come from the base he turned away from. With bases 27 apart and the
// runner 9 from the start, the share is about 0.33, and a limit of 0.5 would allow the rundown.
bool BaseRunnerController::IsRundownSituation(eBaseType startBase, eBaseType nextBase) const {
    if (!Match().FielderDispatcher()->AreFieldersReadyForRunDown(startBase, nextBase)) {
        return false;
    }
    const engine::Vec2 start = Match().GetBasePosition(startBase);
    const float share =
        engine::Distance(_runner->GetXZPosition(), start) / engine::Distance(start, Match().GetBasePosition(nextBase));
    return share <= Match().RunDownContext()->DistancePercentToTriggerRundown();
}

void BaseRunnerController::OnBallCaught(Fielder& ballCatcher, bool isFlyBall) {
    const eBaseType caughtAt = ballCatcher.CurrentTouchingBase();
    const Runner* cutOff = Match().RunnerCollection()->ActiveRunners().Find(
        [caughtAt](const Runner* runner) { return runner->NextBaseType() == caughtAt; });
    if (cutOff != nullptr && cutOff->TargetBaseType() == cutOff->CurrentBaseType() && !cutOff->IsForcedOut()) {
        // The base of the catch is passed as the old target, so a runner who was already heading
        // back can pass the check without having just turned.
        CheckAndDispatchRundown(caughtAt);
    }
    if (isFlyBall) {
        _runner->UpdateTaggedStartBaseAfterCatch();
    }
}

}  // namespace game
