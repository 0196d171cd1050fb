#pragma once

#include <functional>
#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/data/players/positions.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

class ZarvoAgent;

/// Steers an agent towards one target for as long as it lasts; the agent's state does the moving. An action starts
/// when it is made. Destroying it does not stop it, and whoever executes one keeps it alive meanwhile, since it is
/// usually dropped from inside its own callbacks.
class ActionBase : public engine::Trackable {
public:
    using Callback = std::function<void()>;

    static constexpr float kStopZoneRadius = 0.3f;

    ActionBase(ZarvoAgent& agent, Callback onFinishedCallback, eDefensePosition playLocation,
               Callback onStartCallback = {});

    engine::Event<> OnStarted;
    /// Raised once, and then emptied.
    engine::Event<> OnTargetReached;
    engine::Event<> OnFinished;

    virtual eActionType ActionType() const { return eActionType::Undefined; }
    std::string Name() const { return engine::EnumName(ActionType()); }

    void ExecuteAI(float deltaTime);
    /// Also when the action has stopped.
    void ExecuteUser(float deltaTime) { ExecuteUser_Impl(deltaTime); }
    virtual void FailSafeCheck(float /*deltaTime*/) {}
    virtual void DispatchTargetReached();
    virtual void CheckActionFinished() { Stop(); }
    virtual void Stop();
    virtual void Dispose() { Stop(); }
    void SetOnFinishedCallback(Callback callback);
    void ActionFinished() { OnFinished.Raise(); }

    virtual float InterruptableTime() const;
    bool Interruptable() const;
    float ReactionTime() const { return _reactionTime; }
    void SetReactionTime(float playTime) { _reactionTime = playTime; }

    engine::Vec2 ActionTarget() const { return _actionTarget; }
    void SetActionTarget(engine::Vec2 target) { _actionTarget = target; }
    eDefensePosition PlayLocation() const { return _playLocation; }
    bool IsInStopZone() const { return _isInStopZone; }
    bool Started() const { return _started; }
    const engine::Ref<ZarvoAgent>& Agent() const { return _agent; }

protected:
    virtual void ExecuteAI_Impl(float /*deltaTime*/) { UpdateMovement(); }
    virtual void ExecuteUser_Impl(float /*deltaTime*/) {}
    void UpdateMovement();

private:
    void RunStartCallback();
    void RunFinishedCallback();

    Callback _onStartCallback;
    Callback _onFinishedCallback;
    engine::Vec2 _actionTarget{0.0f};
    eDefensePosition _playLocation;
    bool _isInStopZone = false;
    bool _started = true;
    bool _hasReachedTarget = false;
    float _reactionTime = -engine::kInfinity;
    engine::Ref<ZarvoAgent> _agent;
};

}  // namespace game
