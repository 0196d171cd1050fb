#pragma once

#include <memory>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/types/catch_data.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

/// Plays the catch to which a fielder has committed, slides him to where the glove meets the ball, and tells the match
/// how it went. The clip's later events still reach it after the tree has moved on.
class CatchAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(CatchAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void Reset() override;

private:
    void ReturnToLocomotion();
    void FaceTheCatch();
    void PlayClip();
    void PlayWallCatch();
    void PlayPlainCatch();
    void PlanSlide();
    void Slide();
    void HoldAtBase();
    bool IsClean() const { return !_catchData->MissCatch && !_catchData->IsError; }
    bool IsKneelingDive() const;
    void Unsubscribe();

    void OnAnimPreCatchBall(const engine::AnimationEvent& animEvent);
    void OnAnimCatchBall(const engine::AnimationEvent& /*animEvent*/) { MeetBall(true); }
    void OnBallBounceWithImpendingCatch() { MeetBall(false); }
    void OnThrowSwitchHands(const engine::AnimationEvent& /*animEvent*/) { SwitchHands(); }
    void OnCanKneel(const engine::AnimationEvent& animEvent);
    void OnMostlyUp(const engine::AnimationEvent& animEvent);
    void MeetBall(bool isCuedByClip);
    void SwitchHands();
    void SuccessCatchAction();
    void ErrorCatchAction();

    engine::TaskStatus _status = engine::TaskStatus::Failure;
    std::shared_ptr<CatchData> _catchData;
    bool _hasMetBall = false;
    engine::Vec2 _slideVelocity{0.0f};
    /// The clip's cues and the ball's bounce, from the start of the catch; each cue ends once it is heard.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
