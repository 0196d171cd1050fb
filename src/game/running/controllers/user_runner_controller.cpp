/*
 * Turns a user's orders into queued commands and carries them out when the runner's movement
 * allows. An order is checked when it is added and again when its turn comes, because the play may
 * have changed in between. Each Update drops commands that have become pointless or dangerous,
 * then tries the one at the front. A command that must wait stays there and holds back those
 * behind it. The match events at the end move the runner without any order.
 */
#include "game/running/controllers/user_runner_controller.h"
#include "game/match/presentation.h"

#include "engine/core/global.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/running/actions/veer_around_base.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "game/running/types/base_rounding_context.h"

namespace game {

namespace {

// Held as a global, so one event serves the controllers of all runners and a listener needs no
// particular runner.
struct RunnerOrderEvents {
    engine::Event<UserRunnerController::eRunnerCommandType> given;
};

bool IsHeldWithTheBall(const Base* base) {
    return base != nullptr && base->DefendingFielder() && base->DefendingFielder()->HasBall();
}

/// How many bases the second lies beyond the first, by their numbers.
int BasesBetween(eBaseType from, eBaseType to) {
    return engine::ToInt(to) - engine::ToInt(from);
}

// Null when the current action is not a rounding, so callers must check even if the runner reports
// that he is veering.
VeerAroundBase* RoundingOf(const Runner& runner) {
    return dynamic_cast<VeerAroundBase*>(runner.CurrentAction().get());
}

}  // namespace

engine::Event<UserRunnerController::eRunnerCommandType>& UserRunnerController::OnOrderGiven() {
    return engine::Global<RunnerOrderEvents>().given;
}

void UserRunnerController::AddAdvanceBaseCommand() {
    const Runner& runner = *_runner;
    eBaseType target = runner.NextBaseType();
    // A runner bound for second is ordered on to third. If he is only running halfway, the order
    // means second itself, which confirms the base he already aims at.
    if (runner.TargetBase()) {
        target = runner.IsHalfwayRunning() ? runner.TargetBaseType()
                                           : BaseTypeExtenstion::NextBaseLimitToHomePlate(runner.TargetBaseType());
    }
    AddCommand(eRunnerCommandType::Advance, target);
    OnOrderGiven().Raise(eRunnerCommandType::Advance);
}

void UserRunnerController::AddReturnToBaseCommand() {
    const eBaseType current = _runner->CurrentBaseType();
    AddCommand(eRunnerCommandType::Return,
               _runner->IsTouchingCurrentBase() ? BaseTypeExtenstion::PreviousBaseLimitToFirstBase(current) : current);
    OnOrderGiven().Raise(eRunnerCommandType::Return);
}

void UserRunnerController::AddStealCommand() {
    // Leaves before the event is raised, so in the tutorial a steal does not even count as an
    // order given.
    if (Presentation::IsInGameplayTutorial()) {
        return;
    }
    AddCommand(eRunnerCommandType::Steal, _runner->NextBaseType());
    OnOrderGiven().Raise(eRunnerCommandType::Steal);
}

void UserRunnerController::AddCommand(eRunnerCommandType type, eBaseType target) {
    const RunnerCommand command{type, target};
    // A repeated or invalid command is dropped before the dispatcher hears of it. Only the same
    // type with the same target is a repeat: advances to second and to third can both wait in the
    // queue.
    if (std::ranges::find(_runnerCommands, command) == _runnerCommands.end() && IsCommandValid(command)) {
        Match().RunnerDispatcher()->DispatchInputCommandReceived(*_runner);
        _runnerCommands.push_back(command);
    }
}

bool UserRunnerController::HasAdvanceBaseCommand() const {
    return std::ranges::find(_runnerCommands, eRunnerCommandType::Advance, &RunnerCommand::Command) !=
           _runnerCommands.end();
}

bool UserRunnerController::IsCommandValid(RunnerCommand command) const {
    switch (command.Command) {
        case eRunnerCommandType::Steal:
            // First base cannot be stolen, and a base he already heads for needs no new order.
            return command.Target != eBaseType::ke_FirstBase && command.Target != _runner->TargetBaseType();
        case eRunnerCommandType::Advance:
            return IsAdvanceValid(command.Target);
        case eRunnerCommandType::Return:
            return IsReturnValid(command.Target);
        default:
            return false;
    }
}

bool UserRunnerController::IsAdvanceValid(eBaseType target) const {
    const Runner& runner = *_runner;
    eBaseType aim = runner.TargetBaseType();
    if (runner.IsVeering()) {
        // While he rounds a base, his momentary target is not where the run ends, so the
        // rounding's final base is compared instead. Without a rounding action the aim is none,
        // and no target is refused as already aimed at.
        aim = RoundingOf(runner) != nullptr ? RoundingOf(runner)->FinalBaseTargetType() : eBaseType::ke_None;
    }
    // From first he may be ordered to second or third but not home. An order for the base he
    // already aims at counts only while he is running halfway.
    return target != eBaseType::ke_FirstBase && target <= BaseTypeExtenstion::AddBases(runner.CurrentBaseType(), 2) &&
           (aim != target || runner.IsHalfwayRunning());
}

bool UserRunnerController::IsReturnValid(eBaseType target) const {
    const Runner& runner = *_runner;
    // A forced runner may have to go back when a fly can still be caught. If he started on first
    // and has reached second, he may return to first, though this would otherwise give up a base
    // he has gained.
    const bool mustRetouch = (Match().IsFlyOutPossible() || Match().SacrificeMode()) && runner.IsForcedOut() &&
                             target >= runner.StartBaseType();
    const bool givesUpBase = target < runner.CurrentBaseType() && !mustRetouch && !runner.AllowReturnBaseWhenSafe();
    return target != eBaseType::ke_HomePlate && !givesUpBase && target != runner.TargetBaseType();
}

void UserRunnerController::Update(float deltaTime) {
    BaseRunnerController::Update(deltaTime);
    // A dead ball only pauses the queue, while the check below for an inactive, retired or
    // departing runner empties it.
    if (_runnerCommands.empty() || Match().IsBallDead()) {
        return;
    }
    const Runner& runner = *_runner;
    if (runner.ActiveState() != Runner::eActiveState::Active ||
        runner.ReturnToDugoutReason() != Runner::eReturnToDugoutReason::None || runner.OutReason() != eOutType::None) {
        ClearInputQueue();
        return;
    }
    // Must come before the processing, or a command could still send him off just as the ball
    // waits at his base.
    ClearCommandOnApproachingDangerousBase();
    ProcessCommandQueue();
}

void UserRunnerController::ClearCommandOnApproachingDangerousBase() {
    const Runner& runner = *_runner;
    // With a target, only that base matters, and only once he is approaching or sliding. Further
    // out he keeps his commands, since he can still turn. Without a target, the base he is at is
    // checked.
    if (runner.TargetBase()
            ? (runner.IsApprochingBase() || runner.IsSliding()) && IsHeldWithTheBall(runner.TargetBase())
            : IsHeldWithTheBall(runner.CurrentBase())) {
        ClearInputQueue();
    }
}

void UserRunnerController::ProcessCommandQueue() {
    const Runner& runner = *_runner;
    // None of these conditions discards anything: the queue is kept and tried again in the next
    // frame.
    if (_runnerCommands.empty() || !runner.CanContinueDuringApproach() || runner.IsChangingDirection() ||
        !runner.CanChangeDirection()) {
        return;
    }
    const RunnerCommand command = _runnerCommands.front();
    // The command is a copy and is removed by value, so the removal works even if the queue was
    // changed while it was carried out.
    if (!IsCommandValid(command) || Carry(command) != eCommandReturn::None) {
        std::erase(_runnerCommands, command);
    }
}

UserRunnerController::eCommandReturn UserRunnerController::Carry(RunnerCommand command) {
    if (command.Command == eRunnerCommandType::Steal) {
        // The stored target is not used here: the steal goes for whatever base is next at this
        // moment.
        return StealBase();
    }
    return command.Command == eRunnerCommandType::Return ? ReturnToBase(command.Target) : AdvanceToBase(command.Target);
}

UserRunnerController::eCommandReturn UserRunnerController::AdvanceToBase(eBaseType target) {
    if (!ShouldAdvanceToBase(target)) {
        return eCommandReturn::Invalid;
    }
    const Runner& runner = *_runner;
    const bool isUnderWay = runner.IsRunning() && (runner.IsRunAnimPlaying() || runner.IsApprochingBase() ||
                                                   runner.IsAnimPlaying(OffAnimHelper::OverrunTagHash));
    // Next base second and target third means an extra base. Target second is the plain advance.
    const bool takesExtraBase = target != runner.NextBaseType();
    // An order for the base after next also waits while he is still leaving the box.
    if (takesExtraBase &&
        !(isUnderWay && BasesBetween(runner.NextBaseType(), target) == 1 && PrepareExtraBase(target))) {
        return eCommandReturn::None;
    }

    if (!runner.IsVeering()) {
        // Not yet rounding, he starts the run here. The last argument makes him swing wide when he
        // is to go beyond the next base.
        RunToNextBase(true, false, takesExtraBase);
        return eCommandReturn::Processed;
    }
    VeerAroundBase* rounding = RoundingOf(runner);
    // Home has no base after it to extend the rounding to, so the command waits.
    if (rounding == nullptr || runner.TargetBaseType() == eBaseType::ke_HomePlate) {
        return eCommandReturn::None;
    }
    rounding->IncrementBaseTargets();
    return eCommandReturn::Processed;
}

// First clears the target by sending on those runners who sort after this one by start base and
// whose next base it is. Then it tells whether he is close enough to start the turn. The clearing
// happens even when the answer is false, and is repeated in each frame that the command waits.
bool UserRunnerController::PrepareExtraBase(eBaseType target) {
    const Runner& runner = *_runner;
    for (Runner* other : Match().RunnerCollection()->ActiveRunners()) {
        if (RunnerCollection::CompareStartBase(runner, *other) < 0 && other->NextBaseType() == target) {
            RunnerDispatcher::AdvanceToBase(*other);
        }
    }
    const engine::Vec2 next = runner.NextBase()->GetXZPosition();
    // The limit is a share of the distance between the two bases. With a share of 0.25 and bases
    // 90 apart, he may begin the turn at 22.5 or less.
    return engine::Distance(runner.GetXZPosition(), next) <=
           Match().BaseRoundingContext()->MinDistToTakeDouble() *
               engine::Distance(runner.CurrentBase()->GetXZPosition(), next);
}

// One order may reach several runners, but only the first match in the collection's order may take
// the base. A runner matches if the target is his next base and he is not yet fully committed to
// it, or if he is running and the target lies one base further. The match is compared with this
// runner by start base.
bool UserRunnerController::ShouldAdvanceToBase(eBaseType target) const {
    const Runner* foremost = Match().RunnerCollection()->ActiveRunners().Find([target](const Runner* runner) {
        const bool aimsElsewhere = runner->TargetBaseType() != target;
        if (runner->NextBaseType() == target) {
            return aimsElsewhere || (runner->IsHalfwayRunning() && !runner->IsRunnerInFrontOfRunner());
        }
        return (runner->IsRunning() || runner->IsVeering()) && BasesBetween(runner->NextBaseType(), target) == 1 &&
               aimsElsewhere && !runner->IsRunnerInFrontOfRunner();
    });
    return target != eBaseType::ke_FirstBase && foremost != nullptr &&
           foremost->StartBaseType() == _runner->StartBaseType();
}

UserRunnerController::eCommandReturn UserRunnerController::ReturnToBase(eBaseType target) {
    // A forced runner on a walk keeps his free base, so the order to go back is discarded rather
    // than kept waiting.
    if (!ShouldReturnToBase(target) || DoesRunnerHaveAFreeAdvanceFromWalkPlay()) {
        return eCommandReturn::Invalid;
    }
    // The return waits until the overrun has played out, and also while the target still lies
    // ahead of his current base.
    if (_runner->IsAnimPlaying(OffAnimHelper::OverrunTagHash) || target > _runner->CurrentBaseType()) {
        return eCommandReturn::None;
    }
    ReturnToPreviousBase(LocationOf(target), true);
    return eCommandReturn::Processed;
}

bool UserRunnerController::ShouldReturnToBase(eBaseType target) const {
    const Runner& self = *_runner;
    // Decided before the limits below, so a forced runner is not held to his start base or to his
    // place among the runners.
    if (self.IsForcedOut() && target >= self.ForcedBaseType()) {
        return true;
    }
    // Nobody goes back to home, and only the batter may aim at a base before the one he started
    // from.
    if (target == eBaseType::ke_HomePlate || (target < self.StartBaseType() && !self.IsBatter())) {
        return false;
    }
    // Searches from the other end of the order, so one runner answers for each base. A man
    // standing on third matches an order to second, and so does a man between second and third who
    // is not already heading back.
    return &self == Match().RunnerCollection()->ActiveRunnersReverse().Find([target](const Runner* runner) {
        if (runner->IsTouchingCurrentBase()) {
            return BasesBetween(target, runner->CurrentBaseType()) == 1;
        }
        return runner->CurrentBaseType() == target && runner->TargetBaseType() != target;
    });
}

bool UserRunnerController::DoesRunnerHaveAFreeAdvanceFromWalkPlay() const {
    return _runner->IsForcedOut() && Match().RunnerCollection()->ActiveRunners().Exists([](const Runner* runner) {
        return runner->IsWalking() || runner->IsWalkCompleted();
    });
}

UserRunnerController::eCommandReturn UserRunnerController::StealBase() {
    // Keeps the command waiting until a pitch is under way, so a steal can be ordered early. A
    // runner already on the move keeps it waiting too.
    if (_runner->IsRunning() || !RunnerDispatcher::IsPitchUnderWay(Match())) {
        return eCommandReturn::None;
    }
    Match().DispatchStealAttempt(_runner->NextBaseType(), _runner, true);
    return eCommandReturn::Processed;
}

void UserRunnerController::OnStandingAtBase(Base& safeBase) {
    // With the ball held at this base, orders left in the queue would send him straight into a
    // tag.
    if (IsHeldWithTheBall(&safeBase)) {
        ClearInputQueue();
    }
    _runner->StayAtCurrentBase();
}

void UserRunnerController::OnBallHit(eHitType /*hitType*/) {
    _runner->WaitForCatch();
}

void UserRunnerController::OnBallTouchedGround() {
    // Once a hit is down a forced man must go, whether it finds him waiting off his base or already back on it from a
    // fly that looked like being caught: the man behind him has nowhere else to go.
    const bool isBackShort = _runner->TargetBaseType() != _runner->NextBaseType() && !Match().BatterCaughtOut();
    if (_runner->IsForcedOut() && (_runner->IsWaitingForCatch() || isBackShort)) {
        // Marked as not driven by input, since the force moves him and not the user.
        RunToNextBase(false, false, false);
    }
}

void UserRunnerController::OnRunnerReachedHalfWayToTarget() {
    Match().FielderDispatcher()->PossibleRundownBreakout(*_runner);
}

}  // namespace game
