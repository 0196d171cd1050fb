/*
 * Plays one fielder's part in a run-down: he covers a bag, chases the trapped runner with the ball
 * or throws to the bag ahead. Two records carry the state: the fielder's runDownCoverInfo names
 * his runner and, in NextBase, the bag he drives him towards, while the runner's own record names
 * the two ends of the trap. Steps that need the runner look him up afresh through TrappedRunner
 * and back out once the run-down is over.
 */
#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/base.h"
#include "game/fielding/baserunner.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

// A role's part in a run-down.
namespace {
/// Null unless he is in a run-down that is still on.
Baserunner* TrappedRunner(const Fielder& fielder) {
    Baserunner* runner = fielder.runDownCoverInfo ? fielder.runDownCoverInfo->RunDownTarget.Get() : nullptr;
    return runner != nullptr && runner->IsInRunDown() ? runner : nullptr;
}
}  // namespace

void FielderRoleBase::StartRunDownCover(engine::Vec3 coverPosition, eDefensePosition defencePosition) {
    // A man who is taking the ball in order to throw it finishes that first.
    if (_fielder->IsCatching() && _fielder->IsCurrentActionThrowBall()) {
        // The request is dropped, not kept for later, and his current action goes on.
        return;
    }
    SetCurrentAction(std::make_shared<RunDownCover>(*_fielder, coverPosition, defencePosition));
}

void FielderRoleBase::StartRundownTagRunner(eBaseType firstBase, eBaseType nextBase, Baserunner& runner) {
    Fielder& fielder = *_fielder;
    if (!fielder.SetNewRundownInformation(firstBase, nextBase, runner)) {
        return;
    }
    if (runner.runDownCoverInfo) {
        runner.runDownCoverInfo->TaggingFielder = &fielder;
    }
    // A man on either bag drives the runner towards the other one; a man off both towards the one farther from
    // him, since the record otherwise names first base, which lies outside a run-down beyond second.
    const auto distanceTo = [&](eBaseType base) {
        return engine::Distance(fielder.GetXZPosition(), BaseAt(Match(), base).GetXZPosition());
    };
    // The farther bag wins: at 10 from firstBase and 17 from nextBase he drives the runner to
    // nextBase, and a tie gives nextBase too. The two touch tests below come later so that they
    // can override the distances.
    fielder.runDownCoverInfo->NextBase = distanceTo(firstBase) > distanceTo(nextBase) ? firstBase : nextBase;
    if (fielder.GetIsTouchingBase(firstBase)) {
        fielder.runDownCoverInfo->NextBase = nextBase;
    }
    if (fielder.GetIsTouchingBase(nextBase)) {
        fielder.runDownCoverInfo->NextBase = firstBase;
    }
    // The records are up to date by now, so a man in mid-throw finishes it without being sent
    // running or calling for new cover.
    if (fielder.IsThrowing()) {
        return;
    }
    if (fielder.IsAIControlled()) {
        MoveTo(runner.GetPosition(), fielder.GetFieldingSpeed());
    }
    fielder.StartRundown();
    ReassignRundownPositions();
}

void FielderRoleBase::ReassignRundownPositions() {
    Baserunner* runner = TrappedRunner(*_fielder);
    if (runner == nullptr) {
        _fielder->CancelRundown();
        return;
    }
    // Copied, so that both calls below work on the same two bags whatever the first one does to
    // the runner's record.
    const Baserunner::RunDownCoverInfo trap = *runner->runDownCoverInfo;
    Match().FielderDispatcher()->AssignRundownPositions(trap.StartBase, trap.NextBase, *runner);
    // The same trap with its ends swapped, so that both directions get their cover.
    Match().FielderDispatcher()->AssignRundownPositions(trap.NextBase, trap.StartBase, *runner);
}

void FielderRoleBase::ReturnToRunDownCover() {
    Fielder& fielder = *_fielder;
    fielder.ClearThrowRequest();
    const eBaseType base = std::exchange(fielder.AssignedBase, eBaseType::ke_None);
    // He gives the bag up only while he is still its defender; a man who has taken it over since
    // keeps it.
    if (base != eBaseType::ke_None && BaseAt(Match(), base).DefendingFielder().Get() == &fielder) {
        BaseAt(Match(), base).SetDefendingFielder(nullptr);
    }
    if (fielder.IsCoveringRunDown()) {
        fielder.ForceIdle();
        ReassignRundownPositions();
    }
}

void FielderRoleBase::ChaseRunnerWhenCatchBall() {
    Fielder& fielder = *_fielder;
    const Baserunner* runner = TrappedRunner(fielder);
    if (runner == nullptr) {
        fielder.CancelRundown();
        return;
    }
    const Baserunner::RunDownCoverInfo& trap = *runner->runDownCoverInfo;
    const auto distanceTo = [&](eBaseType base) {
        return engine::Distance(fielder.GetXZPosition(), BaseAt(Match(), base).GetXZPosition());
    };
    const eBaseType farEnd = distanceTo(trap.StartBase) > distanceTo(trap.NextBase) ? trap.StartBase : trap.NextBase;
    fielder.runDownCoverInfo->NextBase = farEnd;

    Base* from = nullptr;
    Base* to = nullptr;
    // The order of the tests matters: from and to are null until HasCrossedRundownThrowLimit has
    // returned true, so to may be read only after it.
    const bool mustThrowAtOnce = fielder.FielderController()->UserIsAI() &&
                                 runner->HasCrossedRundownThrowLimit(from, to) && to->BaseType() == farEnd &&
                                 !fielder.IsInCoverEnterRadius(farEnd) && !fielder.IsThrowing();
    if (!mustThrowAtOnce || !ThrowInRunDown(farEnd)) {
        fielder.StartRundown();
    }
    ReassignRundownPositions();
}

void FielderRoleBase::OnRunDownThrowPointReached(eBaseType /*fromBase*/, eBaseType targetBase) {
    // IsChasingInRundown stands first because the last test reads runDownCoverInfo.
    if (_fielder->IsChasingInRundown() && _fielder->IsAIControlled() && !_fielder->IsThrowing() &&
        _fielder->runDownCoverInfo->NextBase == targetBase) {
        ThrowInRunDown(targetBase);
    }
}

bool FielderRoleBase::ThrowInRunDown(eBaseType targetBase) {
    const Baserunner* runner = TrappedRunner(*_fielder);
    if (runner == nullptr || TagCalculator::CanTagRunnerByNotThrowingToBaseInRundown(*_fielder, *runner)) {
        return false;
    }
    _fielder->RequestThrow(LocationOf(targetBase), eThrowType::RunDownAttempt);
    _fielder->SetCanThrowDuringRundown(true);
    // With no NextBase, OnRunDownThrowPointReached finds no match for a bag, so the same chase
    // does not ask for a second throw until a new bag is set.
    _fielder->runDownCoverInfo->NextBase = eBaseType::ke_None;
    return true;
}

void FielderRoleBase::OnRunDownEnded(Baserunner* runner) {
    // The end of another runner's run-down leaves this man in his own.
    if (_fielder->runDownCoverInfo && _fielder->runDownCoverInfo->RunDownTarget.Get() == runner) {
        _fielder->CancelRundown();
    }
}

}  // namespace game
