/*
 * Connects the match's events with its runners: it brings new ones in, passes events on to their
 * controllers and takes them off when they score or are out. A runner is subscribed to
 * OnBaseTouched while he is in play, and RemoveRunner ends that as it changes his state. Touching
 * home leads through OnRunnerTouchedBase to ScoreRunner, which hands the run to the validator.
 * Dead balls and balls lost in the seats bypass that route and settle bases directly. Network
 * observers are not subscribed to the play events.
 */
#include "game/running/runner_dispatcher.h"
#include "game/match/presentation.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/facial_anim_helper.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/setup/game_setup.h"
#include "game/running/actions/runner_action.h"
#include "game/running/controllers/batter_controller.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/run_validator.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

void SetMood(const Runner& runner, FacialAnimHelper::AnimType mood) {
    FacialAnimHelper::UpdateFacialMood(mood, *runner.AnimatorBridge());
}

/// With two out and a full count there is nothing to lose.
bool RunsOnThePitch(const Runner& runner) {
    const BallGameModel& match = runner.Match();
    const AtBat& atBat = *match.CurrentAtBat();
    // Applies only to a man on first, with at most one out left in the half inning and both counts
    // one short of their limit, which is two strikes and three balls in a regular at bat.
    return runner.CurrentBaseType() == eBaseType::ke_FirstBase && match.OutsRemainingInHalfInning() <= 1 &&
           atBat.Strikes() >= AtBat::kMaxStrikeCount - 1 && atBat.Balls() >= AtBat::kMaxBallCount - 1;
}

}  // namespace

RunnerDispatcher::RunnerDispatcher(BallGameModel& match, IExecute& executer, RunnerCollection& runnerCollection,
                                   OfficialScorer& officialScorer)
    : _match(&match), _executer(&executer), _runners(&runnerCollection) {
    // These subscriptions last until Dispose, apart from the ones in _delegates. An observer
    // therefore still hears OnPlayReset, where he can be registered again.
    _matchEvents.Add(Match().OnPlayReset, this, &RunnerDispatcher::OnPlayReset);
    _matchEvents.Add(Match().OnRestoreInProgressGame, this, &RunnerDispatcher::OnRestoreInProgressGame);
    // Only the match's own dispatcher settles the bases.
    _matchEvents.Add(Match().OnBallLostAmongTheSeats, this, [this] {
        if (Match().RunnerDispatcher().get() == this) {
            AwardTheBasesRunFor();
        }
    });
    _runValidator = std::make_unique<RunValidator>(Match(), officialScorer);
    if (!IsNetworkObserver()) {
        RegisterDelegates();
    }
}

// Defined here, where RunValidator is a complete type, because unique_ptr needs that to delete it.
RunnerDispatcher::~RunnerDispatcher() = default;

// The one table pairing match events with handlers. The handlers take different arguments, so the
// visitor must be generic. A new event only has to be added here.
template <class Visit>
void RunnerDispatcher::VisitMatchEvents(Visit visit) {
    BallGameModel& match = Match();
    visit(match.OnPickOffIntent, &RunnerDispatcher::OnPickOffIntent);
    visit(match.OnBallDead, &RunnerDispatcher::OnBallDead);
    visit(match.OnOut, &RunnerDispatcher::OnOut);
    visit(match.OnOffenseEvent, &RunnerDispatcher::OnOffenseEvent);
    visit(match.OnPitchStarted, &RunnerDispatcher::OnPitchStarted);
    visit(match.OnFoulTip, &RunnerDispatcher::OnFoulTip);
    visit(match.OnRunToNextBase, &RunnerDispatcher::OnRunToNextBase);
    visit(match.OnReturnToPreviousBase, &RunnerDispatcher::OnReturnToPreviousBase);
    visit(match.OnBetweenHalfInningStarted, &RunnerDispatcher::ForceRunnerToDugout);
    visit(match.OnOutroStarted, &RunnerDispatcher::ForceRunnerToDugout);
    visit(match.OnBallCaught, &RunnerDispatcher::OnBallCaught);
    visit(match.OnCatchFailed, &RunnerDispatcher::OnCatchFailed);
    visit(match.OnBallFellInPlay, &RunnerDispatcher::OnBallFirstGroundBounce);
    visit(match.OnOverthrow, &RunnerDispatcher::OnOverthrow);
    visit(match.OnInfieldFly, &RunnerDispatcher::OnInfieldFly);
    visit(match.OnBallThrown, &RunnerDispatcher::OnBallThrown);
}

void RunnerDispatcher::RegisterDelegates() {
    // OnPlayReset may call this on every play, and the exchange turns repeated calls into no-ops;
    // otherwise each handler would run several times per event.
    if (std::exchange(_isRegistered, true)) {
        return;
    }
    VisitMatchEvents([this](auto& event, auto handler) { _delegates.Add(event, this, handler); });
    _delegates.Add(_executer->OnLogic, this, &RunnerDispatcher::Execute);
}

void RunnerDispatcher::UnregisterDelegates() {
    // Without this reset a later RegisterDelegates would return early and leave the dispatcher
    // deaf.
    _isRegistered = false;
    _delegates.Clear();
}

void RunnerDispatcher::Dispose() {
    _matchEvents.Clear();
    _runValidator->Dispose();
    UnregisterDelegates();
}

bool RunnerDispatcher::IsNetworkObserver() const {
    return Match().IsNetworkObserver();
}

bool RunnerDispatcher::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

void RunnerDispatcher::Execute(float /*deltaTime*/) {
    // Input is read on every logic step, while runs are validated only when the dispatchers should
    // run.
    ReadInput();
    if (Match().DispatchersShouldRun()) {
        _runValidator->Execute();
    }
}

void RunnerDispatcher::InitNewRunner(const std::shared_ptr<BatterEntry>& lineupEntry, eBaseType currentBase) {
    Runner* runner = NextIdleRunner();
    // With no idle runner left, the request is dropped without an error.
    if (runner == nullptr) {
        return;
    }
    // A runner whose animator was left at speed 0 would otherwise come back frozen.
    if (runner->AnimatorBridge()->Speed() == 0.0f) {
        runner->AnimatorBridge()->SetSpeed(1.0f);
    }
    // The counterpart of the Remove in RemoveRunner; each activation has to be matched by one
    // removal.
    runner->OnBaseTouched.Add(this, &RunnerDispatcher::OnRunnerTouchedBase);
    runner->ActivateNewRunner(lineupEntry, Match().OffenseUniform(), currentBase);
}

Runner* RunnerDispatcher::NextIdleRunner() const {
    // One who has a base is waiting for his barrier, or has left the field.
    return _runners->InactiveRunners().Find([](const Runner* runner) { return !runner->CurrentBase(); });
}

void RunnerDispatcher::AddRunnerToBase(const std::shared_ptr<BatterEntry>& lineupEntry, eBaseType startingBase) {
    InitNewRunner(lineupEntry, startingBase);
}

void RunnerDispatcher::DebugAddPlayerToBase(eBaseType startingBase) {
    // InitNewRunner searches again on its own, so the pitcher set here reaches the right man only
    // because both searches find the same one.
    if (Runner* runner = NextIdleRunner()) {
        runner->SetResponsiblePitcher(Match().GetCurrentPitcherEntry());
        InitNewRunner(Match().GetCurrentBatterEntry(), startingBase);
    }
}

// The runner stays in the collection; he only stops reporting bases to this dispatcher and changes
// state.
void RunnerDispatcher::RemoveRunner(Runner& runner, Runner::eActiveState newState) {
    runner.OnBaseTouched.Remove(this, &RunnerDispatcher::OnRunnerTouchedBase);
    runner.SetActiveState(newState);
}

void RunnerDispatcher::CleanupRunners(bool removeRunnersOnBase) {
    // Batted-in and retired runners already went through RemoveRunner when they got that state, so
    // changing the state is enough.
    for (Runner* runner : _runners->BattedInRunners()) {
        runner->SetActiveState(Runner::eActiveState::Inactive);
    }
    for (Runner* runner : _runners->RetiredRunners()) {
        runner->SetActiveState(Runner::eActiveState::Inactive);
    }
    if (removeRunnersOnBase) {
        // These men are still subscribed, so they need the full RemoveRunner.
        for (Runner* runner : _runners->ActiveRunnersReverse()) {
            RemoveRunner(*runner, Runner::eActiveState::Inactive);
        }
    }
}

void RunnerDispatcher::OnPlayReset(bool /*newHalfInning*/, bool newBatter) {
    if (newBatter && !IsNetworkObserver()) {
        InitNewRunner(Match().GetCurrentBatterEntry(), eBaseType::ke_HomePlate);
    }
    if (!IsMultiplayer()) {
        return;
    }
    // The observer role can change between plays, so the subscriptions are brought into line with
    // it at each reset. Outside multiplayer this is skipped.
    if (IsNetworkObserver()) {
        UnregisterDelegates();
    } else {
        RegisterDelegates();
    }
}

void RunnerDispatcher::OnRunnerTouchedBase(Runner* runner, Base* touchedBase) {
    Match().DispatchRunnerTouchedBase(runner, touchedBase->BaseType());
    if (touchedBase->BaseType() == eBaseType::ke_HomePlate) {
        // Whether he slid is read before ScoreRunner sends him off.
        Match().SetClosePlayRunHasScored(runner->IsSliding());
        ScoreRunner(*runner);
        runner->AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, engine::PlayRandom().Range(0, 2));
    }
}

void RunnerDispatcher::ScoreRunner(Runner& runner) {
    RemoveRunner(runner, Runner::eActiveState::BattedIn);
    // On a home run he is marked as batted in but neither sent to the dugout nor given the happy
    // mood here.
    if (!Match().IsBallHomeRun()) {
        SetMood(runner, FacialAnimHelper::AnimType::Happy);
        runner.GoBackToDugout(Runner::eReturnToDugoutReason::RunScored);
    }
    // A run is submitted only while the play is active and never in the gameplay tutorial.
    if (Match().PlayActive() && !Presentation::IsInGameplayTutorial()) {
        _runValidator->SubmitRun(runner);
    }
}

void RunnerDispatcher::OnOut(Runner* runner, eOutType outType, int /*playOutCount*/) {
    if (runner == nullptr) {
        return;
    }
    if (runner->IsInRunDown()) {
        // The run-down is reported as over while he is still active, before he is retired.
        Match().DispatchRunDownEnded(runner);
    }
    SetMood(*runner, FacialAnimHelper::AnimType::Frustrated);
    RemoveRunner(*runner, Runner::eActiveState::Retired);
    // Set before he is sent off, so the reason is in place when his way to the dugout begins.
    runner->SetOutReason(outType);
    runner->GoBackToDugout(Runner::eReturnToDugoutReason::Out);
}

void RunnerDispatcher::ForceRunnerToDugout() {
    for (Runner* runner : _runners->ActiveRunners()) {
        // Uses Retired, though no out is recorded: the reason None tells this case from a real
        // out.
        RemoveRunner(*runner, Runner::eActiveState::Retired);
        runner->GoBackToDugout(Runner::eReturnToDugoutReason::None);
    }
}

// Awards count from the base where a man started the play, not from how far he has run. With two
// free bases a man who started on second scores and one who started on first goes to third. With
// none, everyone returns to his starting base.
void RunnerDispatcher::OnBallDead(eDeadBallType deadBallType) {
    const unsigned freeBases = DeadBallTypeExtension::FreeBaseCount(deadBallType);
    const auto awardedBase = [freeBases](const Runner& runner) -> Base& {
        return *runner.GetBase(BaseTypeExtenstion::AddBases(runner.StartBaseType(), freeBases));
    };

    for (Runner* runner : _runners->ActiveRunners()) {
        Base& awarded = awardedBase(*runner);
        // The test for free bases keeps the batter from scoring: he starts at home, so an award of
        // zero bases also ends there.
        if (freeBases > 0 && awarded.BaseType() == eBaseType::ke_HomePlate) {
            ScoreRunner(*runner);
        } else {
            runner->SetCurrentBase(&awarded);
            runner->ForceIdle();
        }
    }
    // Men who crossed home during the play lose that place if their award falls short: started on
    // first with two free bases means back to third. Those scored by the loop above have home as
    // their award and are left alone.
    for (Runner* runner : _runners->BattedInRunners()) {
        if (Base& awarded = awardedBase(*runner); awarded.BaseType() != eBaseType::ke_HomePlate) {
            TakeRunBack(*runner, awarded);
        }
    }
    if (DeadBallTypeExtension::AwardFirstBaseToBatter(deadBallType, Match().CurrentBatter())) {
        AwardFirstBaseToBatter();
    }
}

// Gives each runner past home the base he was heading for, or his current one if that is further,
// while keeping two men off the same base.
void RunnerDispatcher::AwardTheBasesRunFor() {
    // How far round a man is: the batter who has not reached first stands before every base.
    const auto progress = [](const Runner& runner, eBaseType base) {
        return base == eBaseType::ke_HomePlate && runner.CurrentBaseType() == base ? -1 : engine::ToInt(base);
    };
    const int home = engine::ToInt(eBaseType::ke_HomePlate);
    int taken = -1;
    // The batter first: each man's base is settled before that of the man ahead of him.
    for (Runner* runner : _runners->ActiveRunnersReverse().List()) {
        // The batter who has not yet reached first is left to the rules of the play: he may be out on a catch.
        if (runner->ReturnToDugout() || runner->CurrentBaseType() == eBaseType::ke_HomePlate) {
            continue;
        }
        int base = progress(*runner, runner->CurrentBaseType());
        if (runner->TargetBase()) {
            base = std::max(base, engine::ToInt(runner->TargetBaseType()));
        }
        // A man gets at least one base more than the man behind him, up to home. If the man from
        // first is awarded second, a man standing on second moves to third. This relies on bases
        // being numbered in running order with home the highest.
        base = std::min(std::max(base, taken + 1), home);
        taken = base;
        if (base == home) {
            ScoreRunner(*runner);
        } else {
            runner->SetCurrentBase(runner->GetBase(static_cast<eBaseType>(base)));
            runner->ForceIdle();
        }
    }
}

// Reverses what RemoveRunner did when he scored: he is placed on the base, made active again and
// subscribed to OnBaseTouched once more.
void RunnerDispatcher::TakeRunBack(Runner& runner, Base& base) {
    // Ending his walk to the dugout must not bench him.
    if (runner.CurrentAction()) {
        runner.CurrentAction()->SetOnFinishedCallback({});
    }
    runner.SetCurrentBase(&base);
    runner.SetPosition(Flat(base.GetPosition()));
    runner.ForceIdle();
    runner.SetActiveState(Runner::eActiveState::Active);
    runner.OnBaseTouched.Add(this, &RunnerDispatcher::OnRunnerTouchedBase);
}

void RunnerDispatcher::OnOffenseEvent(eOffenseEvent offenseEvent, Runner* /*runner*/, int /*runnersOnBase*/) {
    if (offenseEvent == eOffenseEvent::Walk) {
        OnWalk();
    }
}

void RunnerDispatcher::AwardFirstBaseToBatter() {
    // The batter first: only once he has left the box does he force the others.
    for (Runner* runner : _runners->ActiveRunnersReverse()) {
        // Men who are not forced stay put: with runners on first and third, the batter and the man
        // on first walk and the man on third holds.
        if (runner->IsForcedOut()) {
            runner->WalkToNextBase();
        }
    }
}

void RunnerDispatcher::OnPitchStarted() {
    const Runner* ahead = nullptr;
    for (Runner* runner : _runners->ActiveRunners()) {
        // There is room if nobody is ahead, if the man ahead did not start on the wanted base, or
        // if he has a target already. With men on first and second, the one on first may go only
        // when the one on second has a target.
        const bool hasRoom =
            ahead == nullptr || ahead->StartBaseType() != runner->NextBaseType() || ahead->TargetBase();
        // Running on a full count with two out needs neither room nor the controller's consent.
        if (RunsOnThePitch(*runner) || (hasRoom && !runner->IsBatting() && runner->RunnerController()->ShouldSteal())) {
            Match().DispatchStealAttempt(runner->NextBaseType(), runner, false);
        }
        ahead = runner;
    }
}

void RunnerDispatcher::OnFoulTip() {
    for (Runner* runner : _runners->ActiveRunners()) {
        // A foul tip leaves the ball live, so a man who is stealing keeps going while the others
        // return.
        if (!runner->IsBatter() && !runner->IsStealing()) {
            runner->ReturnToCurrentBase();
        }
    }
}

void RunnerDispatcher::OnRunToNextBase(Runner* runner, bool userInput, bool steal, bool takeDouble) {
    if (userInput) {
        runner->RunnerController()->OverrideAi();
    }
    // Both flags are set before the order is given, because StealNextBase raises OnStealStarted at
    // once. A steal takes precedence over a double.
    runner->SetStealAttempt(steal);
    runner->SetIsStealing(steal);
    if (steal) {
        runner->StealNextBase();
    } else if (takeDouble) {
        runner->RunDouble();
    } else {
        runner->RunToNextBase();
    }
}

void RunnerDispatcher::OnReturnToPreviousBase(Runner* runner, eThrowLocation location, bool /*userInput*/) {
    // Subtracting the two enums relies on throw locations and bases sharing the same numbers. From
    // second, a return to second gives 0 and to first gives 1; anything else, including a base
    // ahead, is ignored.
    const int basesBack = engine::ToInt(runner->CurrentBaseType()) - engine::ToInt(location);
    if (basesBack == 0) {
        runner->ReturnToCurrentBase();
    } else if (basesBack == 1) {
        runner->ReturnToPreviousBase();
    }
}

void RunnerDispatcher::OnPickOffIntent(eThrowLocation /*location*/) {
    for (Runner* runner : _runners->ActiveRunners()) {
        if (!runner->IsBatter()) {
            // Runners react to the pickoff themselves, while the batter only has his controller
            // reset, if he has one.
            runner->RunnerController()->OnPickOff();
        } else if (runner->BatterController() != nullptr) {
            runner->BatterController()->Reset();
        }
    }
}

void RunnerDispatcher::OnBallHit(eHitType hitType) {
    for (Runner* runner : _runners->ActiveRunners()) {
        runner->SetTimeToBaseTracking(true);
        runner->RunnerController()->OnBallHit(hitType);
    }
}

void RunnerDispatcher::OnBallCaught(Fielder* ballCatcher) {
    if (!Match().FieldingMode() || !Match().PlayActive()) {
        return;
    }
    // Only the first catch of the play, and only in sacrifice mode, is passed on as a fly ball.
    const bool isFlyBall = Match().SacrificeMode() && Match().Vozazezi()->CatchCount() == 1;
    for (Runner* runner : _runners->ActiveRunners()) {
        runner->RunnerController()->OnBallCaught(*ballCatcher, isFlyBall);
    }
}

void RunnerDispatcher::OnBallFirstGroundBounce() {
    for (Runner* runner : _runners->ActiveRunners()) {
        // A forced runner is told even when his controller is not dispatchable, since he has to
        // run once the ball is down. TellDispatchableRunners below makes no such exception.
        if (runner->RunnerController()->IsDispatchable() || runner->IsForcedOut()) {
            runner->RunnerController()->OnBallTouchedGround();
        }
    }
}

template <class Tell>
void RunnerDispatcher::TellDispatchableRunners(Tell tell) const {
    for (Runner* runner : _runners->ActiveRunners()) {
        if (runner->RunnerController()->IsDispatchable()) {
            tell(*runner->RunnerController());
        }
    }
}

void RunnerDispatcher::OnCatchFailed(Fielder* failedCatcher, bool isError, bool /*isStunned*/, bool /*ballTouched*/) {
    TellDispatchableRunners([&](RunnerController& controller) { controller.OnCatchFailed(isError, failedCatcher); });
}

void RunnerDispatcher::OnOverthrow(eThrowLocation throwLocation, engine::Vec3 ballVelocity) {
    TellDispatchableRunners([&](RunnerController& controller) { controller.OnOverthrow(throwLocation, ballVelocity); });
}

void RunnerDispatcher::OnInfieldFly() {
    TellDispatchableRunners([](RunnerController& controller) { controller.OnInfieldFly(); });
}

void RunnerDispatcher::OnBallThrown(eThrowLocation throwLocation, eThrowType throwType) {
    TellDispatchableRunners([&](RunnerController& controller) { controller.OnBallThrown(throwLocation, throwType); });
}

Runner* RunnerDispatcher::GetRunnerWithNextBase(eBaseType baseType) const {
    return AsRunner(_runners->GetRunnerWithNextBase(baseType));
}

Runner* RunnerDispatcher::GetRunnerAtLocation(eBaseType baseType) const {
    return _runners->GetRunnerAtBase(baseType);
}

RunnersOnBase RunnerDispatcher::GetRunnersOnBase() const {
    return _runners->GetRunnersOnBase();
}

// Home always counts as open. Another base is blocked by a different runner who stands there
// without leaving or who is heading there as his next base. A man on second who targets third does
// not block second.
bool RunnerDispatcher::IsBaseOpen(const Runner& runner, const Base& theBase) const {
    const eBaseType base = theBase.BaseType();
    return base == eBaseType::ke_HomePlate || !_runners->ActiveRunners().Exists([&](const Runner* other) {
        const bool stays =
            other->CurrentBaseType() == base && (!other->TargetBase() || other->TargetBaseType() == base);
        const bool comes = other->NextBaseType() == base && other->TargetBaseType() == base;
        return other != &runner && (stays || comes);
    });
}

// The base tested is the runner's own current one, to which he would fall back. A man who started
// behind him blocks it if his next base is that one or beyond and he is not retreating. For a
// runner based on second, a man on first blocks it unless he targets first again.
bool RunnerDispatcher::IsPreviousBaseOpen(const Runner& runner) const {
    const eBaseType base = runner.CurrentBaseType();
    return base == eBaseType::ke_HomePlate || !_runners->ActiveRunners().Exists([&](const Runner* other) {
        const bool retreats = other->TargetBase() && other->TargetBaseType() < base;
        return RunnerCollection::CompareStartBase(runner, *other) < 0 && other->NextBaseType() >= base && !retreats;
    });
}

Runner* RunnerDispatcher::GetRunnerAtNextBase(const Runner& runner) const {
    return _runners->ActiveRunners().Find([&](const Runner* other) {
        // Only men who started ahead of him count, compared by their current base, so a man who
        // has just left that base for the next is still found.
        return RunnerCollection::CompareStartBase(*other, runner) < 0 &&
               other->CurrentBaseType() == runner.TargetBaseType();
    });
}

Runner* RunnerDispatcher::GetRunnerTargettingCurrentBase(const Runner& runner) const {
    return _runners->ActiveRunners().Find([&](const Runner* other) {
        // The mirror of the search above: only men who started behind him and now head for his
        // base.
        return RunnerCollection::CompareStartBase(runner, *other) < 0 &&
               other->TargetBaseType() == runner.CurrentBaseType();
    });
}

bool RunnerDispatcher::BallWasHitAndNotCatched() const {
    return Match().Vozazezi()->IsHit();
}

Runner* RunnerDispatcher::GetClosestRunnerToFielder(std::span<Runner* const> runnersList, const Fielder& fielder) {
    // Squared distances are enough to compare. On a tie the earlier runner in the list wins, and
    // an empty list gives null.
    const auto closest = std::ranges::min_element(runnersList, {}, [&](const Runner* runner) {
        return engine::SqrLength(runner->GetXZPosition() - fielder.GetXZPosition());
    });
    return closest != runnersList.end() ? *closest : nullptr;
}

}  // namespace game
