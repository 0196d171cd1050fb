#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/match/types/match_enums.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

class Runner;

/// Plays the delivery, lets the ball go at the clip's release, and runs until the pitch has a result.
class PitchAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitchAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void Reset() override;

private:
    /// The handlers that Cleanup ends.
    engine::Subscriptions _subscriptions;
    void StartDelivery();
    void Cleanup();
    engine::Vec3 ReleasePoint(float eventTime) const;
    void OnThrowBall(const engine::AnimationEvent& event);
    void OnSwitchHands(const engine::AnimationEvent& event);
    void OnBallHit(eHitType hitType, eDefensePosition bestCatcher);
    void OnPitchResult(PlayResult result);
    void OnOffenseEvent(eOffenseEvent offenseEvent, Runner* runner, int runnersOnBase);

    engine::TaskStatus _status = engine::TaskStatus::Inactive;
    bool _resultRecorded = false;
    bool _ballHitWaitForBestCatcher = false;
    bool _hasReleased = false;
    float chosenPitchJointHeight = 0.0f;
    float chosenPitchOffsetHeight = 0.0f;
    float chosenPitchAnimTimeScale = 1.0f;
    /// The ball as the animation of the frame before left it, and the time of that frame.
    engine::Vec3 _previousBallPosition{0.0f};
    float _previousBallTime = 0.0f;
    float timeOfPreviousFrame = 0.0f;
    float timeOfAnimStart = 0.0f;
};

}  // namespace game
