#pragma once

#include <memory>
#include <optional>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/throwing/throw_area.h"
#include "game/fielding/throwing/throw_manager.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

struct ThrowData;

/// Plays the throw on the blackboard and lets the ball go at the clip's release. The end of the clip still reaches it
/// after the tree has moved on.
class ThrowAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(ThrowAnimAction);

public:
    static constexpr float kRunningFailsafeTimeoutSeconds = 15.0f;

    void OnAwake() override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void Reset() override;

private:
    /// False when he cannot throw at all.
    bool StartsThrow();
    void StartThrow();
    void CompleteThrow();
    void ThrowBall(const ThrowData& data);
    eThrowArea GetThrowVariability(const ThrowData& data, float throwDistance) const;
    float ReleaseSpeed(const ThrowData& data) const;
    void OnThrowBall(const engine::AnimationEvent& animEvent);
    void OnThrowEnded(const engine::AnimationEvent& animEvent);
    void OnThrowSwitchHands(const engine::AnimationEvent& animEvent);

    std::optional<ThrowManager> _throwManager;
    std::shared_ptr<ThrowData> _throwData;
    /// Since the clip was started.
    std::optional<float> _runningTimeSeconds;
    /// The animation's handlers of one throw, from its start to Reset.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
