#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/data/players/hit_type.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;

class Base;
class Fielder;
class Runner;

/// Decides for one runner. This base notices the start of a run-down and hands an injured runner to the manager.
class BaseRunnerController : public engine::Trackable {
public:
    BaseRunnerController(BallGameModel& match, Runner& runner);

    Runner* runner() const { return _runner; }
    bool ReadyToSubstitute() const { return _readyToSubstitute; }

    virtual bool HasAdvanceBaseCommand() const { return false; }
    virtual void Dispose() { _runner = nullptr; }
    virtual void Reset();
    virtual void Update(float deltaTime);
    virtual void OnStandingAtBase(Base& /*safeBase*/) {}
    virtual void OnApproachBase() {}
    virtual bool ShouldSteal() const { return false; }
    virtual void RunToNextBase(bool inputDriven, bool steal, bool veer);
    virtual void ReturnToPreviousBase(eThrowLocation location, bool inputDriven);
    virtual void OnBallCaught(Fielder& ballCatcher, bool isFlyBall);
    virtual void OnBallHit(eHitType /*hitType*/) {}
    virtual void OnCatchFailed(bool /*isError*/, Fielder* /*failedCatcher*/) {}
    virtual void OnBallTouchedGround() {}
    virtual void OnPickOff() {}
    virtual void OnOverthrow(eThrowLocation /*throwLocation*/, engine::Vec3 /*ballVelocity*/) {}
    virtual void OnRunnerReachedHalfWayToTarget() {}
    virtual void OnBallThrown(eThrowLocation /*throwLocation*/, eThrowType /*throwType*/) {}
    virtual void OnInfieldFly() {}

    bool IsRundownSituation(eBaseType startBase, eBaseType nextBase) const;
    void CheckAndDispatchRundown(eBaseType oldTarget);

protected:
    /// The match that this runner's controller serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<Runner> _runner;

private:
    engine::Ref<BallGameModel> _match;
    bool _readyToSubstitute = true;
};

/// On the device that only observes, the stream decides.
class NetworkRunnerController : public BaseRunnerController {
public:
    using BaseRunnerController::BaseRunnerController;
};

}  // namespace game
