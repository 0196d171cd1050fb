#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;
class Fielder;

/// What a fielder's role has told him to do. It steers him through the movement request of his tree.
class FielderAction : public engine::Trackable {
public:
    using Callback = std::function<void()>;

    explicit FielderAction(game::Fielder& fielder, Callback onFinishedCallback = {});
    FielderAction(game::Fielder& fielder, float speed, Callback onFinishedCallback);
    FielderAction(game::Fielder& fielder, engine::Vec3 moveTarget, float movingSpeed, Callback onFinishedCallback);
    FielderAction(game::Fielder& fielder, engine::Vec3 moveTarget, Callback onFinishedCallback);
    /// Also assigns him that base.
    FielderAction(game::Fielder& fielder, eThrowLocation baseToMove, Callback onFinishedCallback);
    virtual ~FielderAction() = default;

    engine::Event<> OnStarted;
    /// Holds the callback last installed by SetOnFinishedCallback. The action never raises it: whoever ends the action
    /// runs the stored callback.
    engine::Event<> OnFinished;

    virtual eActionType ActionType() const { return eActionType::FielderAction; }
    virtual std::string_view Name() const { return "FielderAction"; }
    virtual void Stop();
    void Dispose() { Stop(); }
    void ExecuteAI(float deltaTime);
    void ExecuteUser(float deltaTime) { ExecuteUser_Impl(deltaTime); }

    const engine::Ref<game::Fielder>& Fielder() const { return _fielder; }
    eBaseType TargetBase() const { return _targetBase; }
    eDefensePosition PlayLocation() const { return _playLocation; }
    void SetPlayLocation(eDefensePosition value) { _playLocation = value; }
    bool Started() const { return _started; }
    void SetStarted(bool started);
    const Callback& OnFinishedCallback() const { return _onFinishedCallback; }
    /// Replaces the stored callback, in the finished event too; an empty one leaves none.
    void SetOnFinishedCallback(Callback callback);
    engine::Vec2 ActionTarget() const;
    void SetActionTarget(engine::Vec2 target) { SetMovementTarget(target); }
    void SetMovementTarget(engine::Vec3 target);
    void SetMovementTarget(engine::Vec2 target);

protected:
    /// His match.
    BallGameModel& Match() const;

    virtual void ExecuteAI_Impl(float /*deltaTime*/) {}
    virtual void ExecuteUser_Impl(float /*deltaTime*/) {}

private:
    engine::Ref<game::Fielder> _fielder;
    eBaseType _targetBase = eBaseType::ke_FirstBase;
    eDefensePosition _playLocation = eDefensePosition::ke_Pitcher;
    bool _started = false;
    Callback _onFinishedCallback;
    /// The stored callback's place in the finished event; 0 while it has none there.
    engine::EventBase::HandlerId _finishedHandler = 0;
};

class EmptyAction : public FielderAction {
public:
    explicit EmptyAction(game::Fielder& agent) : FielderAction(agent) {}
    std::string_view Name() const override { return "EmptyAction"; }
};

/// A walk to a point in a scripted sequence.
class ScriptedEvent : public FielderAction {
public:
    ScriptedEvent(game::Fielder& fielder, engine::Vec2 target);
    eActionType ActionType() const override { return eActionType::ScriptedEvent; }
    std::string_view Name() const override { return "ScriptedEvent"; }
};

/// Backs up a base: once started, he stands beyond it on the line from the man who has the ball.
class Cover : public FielderAction {
public:
    Cover(game::Fielder& fielder, eBaseType coverLocation, float coverDistance, Callback onFinishedCallback = {});
    std::string_view Name() const override { return "Cover"; }
    void UpdateCoverLocation();

    eBaseType CoverLocation;

protected:
    void ExecuteAI_Impl(float /*deltaTime*/) override { UpdateCoverLocation(); }

private:
    float _coverDistance;
};

/// Waits behind one end of a run-down.
class RunDownCover : public FielderAction {
public:
    RunDownCover(game::Fielder& fielder, engine::Vec3 position, eDefensePosition playLocation);
    std::string_view Name() const override { return "RunDownCover"; }

    eBaseType CoverLocation = eBaseType::ke_None;
};

/// Turns a fielder towards his dugout and starts him off the field.
class TurnTowardsDugout : public FielderAction {
public:
    TurnTowardsDugout(game::Fielder& fielder, engine::Vec3 dugoutPos, Callback onFinishedCallback);
    std::string_view Name() const override { return "TurnTowardsDugout"; }

protected:
    void ExecuteAI_Impl(float deltaTime) override;

private:
    engine::Vec3 DirectionToDugout() const;
    bool IsReactingToStrikeOut() const;
    void StartExit();

    engine::Vec3 _dugoutPos;
    /// On the ground, from where he stood when sent off; the walk-off clip is chosen by it.
    engine::Vec3 _finalDirection;
    /// Every man but the pitcher sets off at once.
    bool _pitcherStartedExit = false;
};

}  // namespace game
