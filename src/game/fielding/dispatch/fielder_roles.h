#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;

class Baserunner;
class Fielder;
struct PitchData;
struct PlaybookAction;

/// Holds the action in force.
template <class T>
class RoleBase : public engine::Trackable {
public:
    std::function<void(T*)> OnActionChanged;

    const std::shared_ptr<T>& CurrentAction() const { return _currentAction; }
    /// Stops the one that it replaces.
    void SetCurrentAction(std::shared_ptr<T> action) {
        if (_currentAction && _currentAction != action) {
            _currentAction->Stop();
        }
        _currentAction = std::move(action);
        if (OnActionChanged) {
            OnActionChanged(_currentAction.get());
        }
    }
    std::string_view GetCurrentAction() const { return _currentAction ? _currentAction->Name() : "No Action"; }
    void CurrentAction_OnFinished() { SetCurrentAction(nullptr); }

    void Init() { RegisterDelegates(); }
    void Reset() { CurrentAction_OnFinished(); }
    virtual void Dispose() {
        UnregisterDelegates();
        if (_currentAction) {
            _currentAction->Dispose();
        }
    }
    virtual void Execute(float deltaTime) = 0;

protected:
    virtual void RegisterDelegates() = 0;
    virtual void UnregisterDelegates() = 0;

private:
    std::shared_ptr<T> _currentAction;
};

/// A fielder's mind outside his tree: it listens to the match and decides where he should go.
class FielderRoleBase : public RoleBase<FielderAction> {
public:
    FielderRoleBase(BallGameModel& match, Fielder& fielder);

    void Execute(float deltaTime) override;
    void StopMovement();

    // Playing the ball.
    /// Starts or keeps him moving to his catch; false when he has none to move to.
    bool CatchBall();
    void SetAsBestCatcher();
    void MoveFielderToBestCatchPosition();
    engine::Vec3 GetAdjustedBestCatchPosition(engine::Vec3 position) const;

    // Backing up the man who does.
    void AssignPlaybookActions(eDefensePosition bestCatcher);
    void DoDefensivePlaybookPlay(eDefensePosition playLocation);
    std::shared_ptr<FielderAction> ToFielderRoleAction(eDefensePosition playLocation,
                                                       const PlaybookAction& playbookAction);
    eDefensePosition GetClosestFielderForPickoff(eThrowLocation throwLocation) const;
    void DoPickOffIntent(eThrowLocation loc);

    // Run-downs.
    void StartRunDownCover(engine::Vec3 coverPosition, eDefensePosition defencePosition);
    void StartRundownTagRunner(eBaseType firstBase, eBaseType nextBase, Baserunner& runner);
    void ReassignRundownPositions();
    void ReturnToRunDownCover();
    void ChaseRunnerWhenCatchBall();

    void ReturnToDugout();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void MoveTo(engine::Vec3 target, float speed);
    void MoveToBase(eThrowLocation location);

    /// The match that this role serves.
    BallGameModel& Match() const { return *_match; }

    engine::Ref<Fielder> _fielder;
    /// Its subclasses' handlers too, from RegisterDelegates until UnregisterDelegates.
    engine::Subscriptions _matchEvents;

private:
    engine::Ref<BallGameModel> _match;

    void OnPitch(const PitchData* pitch);
    void OnBallCaught(Fielder* fielder);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnBallDead(eDeadBallType type);
    void OnBallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowType throwType, float catchTime);
    void OnBetweenHalfInningStarted();
    void OnRunDownEnded(Baserunner* runner);
    void OnRunDownThrowPointReached(eBaseType fromBase, eBaseType targetBase);
    void OnDefendBase(eDefensePosition fielder, eBaseType baseType);
    void OnFocusedFielderChanged(Fielder* nextFielder);
    void OnOutroStarted();

    FielderAction::Callback Finished();
    bool IsSteeredByUser() const;
    bool PlanShuffleStep();
    void MoveToReceiveThrow();
    /// False when he can make the tag himself.
    bool ThrowInRunDown(eBaseType targetBase);
    engine::Routine ReturnToDefaultPosition(engine::Vec3 defaultPosition);
    void ReturnToDefaultPositionFinished();
    void TurnToDugoutAction_OnFinshed();
    void ReturnToDugoutAction_OnFinished();

    /// Seconds until he leaves for the dugout.
    std::optional<float> _dugoutDelay;
};

/// Also runs to a base for an out or a pick-off.
class BasemanRole : public FielderRoleBase {
public:
    using FielderRoleBase::FielderRoleBase;

protected:
    void RegisterDelegates() override;

private:
    void OnFielderTagBase(Fielder* fielder, eThrowLocation location);
};

class ShortStopRole : public BasemanRole {
public:
    using BasemanRole::BasemanRole;
};

class OutfielderRole : public BasemanRole {
public:
    using BasemanRole::BasemanRole;
};

class CatcherRole : public BasemanRole {
public:
    using BasemanRole::BasemanRole;

protected:
    void RegisterDelegates() override;
};

/// Launches the ball when the delivery lets go of it.
class PitcherRole : public BasemanRole {
public:
    using BasemanRole::BasemanRole;

protected:
    void RegisterDelegates() override;

private:
    void OnBallPitched();
};

}  // namespace game
