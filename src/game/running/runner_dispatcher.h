#pragma once

#include <memory>
#include <span>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/running/runner.h"

namespace game {

class BallGameModel;

class IExecute;
class OfficialScorer;
class RunValidator;
class RunnerCollection;

/// Coordinates the side at bat: brings runners into play and out of it, passes the match's events on to their
/// controllers, and turns the user's buttons into their commands.
class RunnerDispatcher : public engine::Trackable {
public:
    enum class RunnerInput { Advance, Return, AdvanceAll, ReturnAll, None };

    RunnerDispatcher(BallGameModel& match, IExecute& executer, RunnerCollection& runnerCollection,
                     OfficialScorer& officialScorer);
    ~RunnerDispatcher() override;

    /// A command of the user has been accepted for this runner.
    engine::Event<Runner*> OnInputReceived;

    void RegisterDelegates();
    void UnregisterDelegates();
    void Dispose();
    bool IsNetworkObserver() const;
    bool IsMultiplayer() const;

    void CleanupRunners(bool removeRunnersOnBase);
    void AddRunnerToBase(const std::shared_ptr<BatterEntry>& lineupEntry, eBaseType startingBase);
    void DebugAddPlayerToBase(eBaseType startingBase);
    void RemoveRunner(Runner& runner, Runner::eActiveState newState);
    /// The match calls this itself, so that the runners hear of a hit before the fielders do.
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnBallHit(eHitType hitType);
    void OnWalk() { AwardFirstBaseToBatter(); }
    void DispatchInputCommandReceived(Runner& runner) { OnInputReceived.Raise(&runner); }

    // The user's commands.
    static void AdvanceToBase(Runner& runner);
    static void ReturnToBase(Runner& runner);
    static void StealBase(Runner& runner);
    /// From the start of the delivery until the catch, which is when a steal may be ordered.
    static bool IsPitchUnderWay(const BallGameModel& match);
    void AdvanceToBase(eThrowLocation targetBase);
    void ReturnToBase(eThrowLocation targetBase);
    void StealBase(eThrowLocation targetBase);
    void AdvanceAllRunnerToNextBase();
    void ReturnAllRunnerToPreviousBase();
    /// A ball thrown out of play ends the play where the runners stand: each man on his way keeps the base he runs
    /// for, a man ahead is pushed on so that no two end on one bag, and whoever is given home scores.
    void AwardTheBasesRunFor();

    Runner* GetRunnerWithNextBase(eBaseType baseType) const;
    Runner* GetRunnerAtLocation(eBaseType baseType) const;
    RunnersOnBase GetRunnersOnBase() const;
    bool IsBaseOpen(const Runner& runner, const Base& theBase) const;
    bool IsPreviousBaseOpen(const Runner& runner) const;
    Runner* GetRunnerAtNextBase(const Runner& runner) const;
    Runner* GetRunnerTargettingCurrentBase(const Runner& runner) const;
    bool BallWasHitAndNotCatched() const;
    static Runner* GetClosestRunnerToFielder(std::span<Runner* const> runnersList, const Fielder& fielder);

private:
    /// The match that this serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<BallGameModel> _match;
    /// The handlers of the match's resets, which Dispose ends.
    engine::Subscriptions _matchEvents;
    /// The handlers of the play and of the executer, from RegisterDelegates to UnregisterDelegates.
    engine::Subscriptions _delegates;
    template <class Visit>
    void VisitMatchEvents(Visit visit);
    template <class Tell>
    void TellDispatchableRunners(Tell tell) const;

    void Execute(float deltaTime);
    void ReadInput();
    void ReadStealingInput(RunnerInput input, eThrowLocation target);
    void ReadBaseRunningInput(RunnerInput input, eThrowLocation target);

    void InitNewRunner(const std::shared_ptr<BatterEntry>& lineupEntry, eBaseType currentBase);
    Runner* NextIdleRunner() const;
    void ScoreRunner(Runner& runner);
    void TakeRunBack(Runner& runner, Base& base);
    void AwardFirstBaseToBatter();
    void ForceRunnerToDugout();

    void OnRestoreInProgressGame() { OnPlayReset(false, false); }
    void OnPickOffIntent(eThrowLocation location);
    void OnBallDead(eDeadBallType deadBallType);
    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    void OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase);
    void OnPitchStarted();
    void OnFoulTip();
    void OnRunToNextBase(Runner* runner, bool userInput, bool steal, bool takeDouble);
    void OnReturnToPreviousBase(Runner* runner, eThrowLocation location, bool userInput);
    void OnBallCaught(Fielder* ballCatcher);
    void OnCatchFailed(Fielder* failedCatcher, bool isError, bool isStunned, bool ballTouched);
    void OnBallFirstGroundBounce();
    void OnOverthrow(eThrowLocation throwLocation, engine::Vec3 ballVelocity);
    void OnInfieldFly();
    void OnBallThrown(eThrowLocation throwLocation, eThrowType throwType);
    void OnRunnerTouchedBase(Runner* runner, Base* touchedBase);

    engine::Ref<IExecute> _executer;
    engine::Ref<RunnerCollection> _runners;
    std::unique_ptr<RunValidator> _runValidator;
    bool _isRegistered = false;
};

}  // namespace game
