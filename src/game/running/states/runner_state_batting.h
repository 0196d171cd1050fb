#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/running/states/runner_state.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

class AnimationEventDispatcher;

/// The batter in his stance. He loads as the pitcher delivers, and comes back from a checked swing or a bunt.
class RunnerStateBatting : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateBatting);

public:
    /// The batter takes his swing back.
    static engine::Event<>& OnCheckSwing();

    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    /// The handlers from In to Out.
    engine::Subscriptions _subscriptions;
    /// The handler of the pitcher's load-swing moment, from ListenToPitcher to StopListeningToPitcher.
    engine::Subscriptions _pitcherSubscription;
    void ListenToPitcher();
    void StopListeningToPitcher();
    bool ShouldPlayLoadSwing();
    void HandleOnPitcherSubstitution(bool /*forced*/, bool /*dueToInjury*/) { ListenToPitcher(); }
    void OnLoadSwing(const engine::AnimationEvent& event);
    void OnCanCheckSwing(const engine::AnimationEvent& event);
    void OnBatterToIdle(const engine::AnimationEvent& event);
    void OnBatterToLoaded(const engine::AnimationEvent& event);

    bool _swingLoaded = false;
    bool _playCheckSwing = false;
    bool _canLoadSwing = false;
    float _loadSwingDelay = 0.0f;
    engine::Ref<AnimationEventDispatcher> _pitcherEvents;
};

/// The moment in which an inside pitch goes by him.
class RunnerStateAvoidPitch : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateAvoidPitch);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;
};

/// The pitch hits him; he tells the match at the moment of contact.
class RunnerStateHitByPitch : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateHitByPitch);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    bool _hitByPitchDone = false;
};

}  // namespace game
