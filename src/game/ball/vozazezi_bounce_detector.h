#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

class BallGameModel;
class Vozazezi;
class VozazeziTrajectory;

/// Tells the match of each contact of the ball's path at the moment when play time passes it.
class VozazeziBounceDetector {
public:
    /// How much later the fence counts as cleared by a ball that strikes a foul pole.
    static constexpr float kPoleCollisionDelay = 0.5f;

    explicit VozazeziBounceDetector(BallGameModel& model);

    /// The batted ball has touched the ground or the wall inside the park, fair or foul.
    bool FellInPlay() const { return _fellInPlay; }
    void SetFellInPlay(bool value) { _fellInPlay = value; }
    float FellInPlayTime() const;

    void Reset();
    void ResetTrajectory();
    void OnCatch() { _fellInPlayFreezed = true; }
    void OnObjectBounce() { _fellInPlay = true; }
    void Execute(float previousTime, float currentTime);

private:
    Vozazezi& Ball() const;
    void ReportContact(const VozazeziTrajectory& path, float currentTime);
    bool CanStillBeCaught(const VozazeziTrajectory& path, float currentTime) const;
    void OnGroundBounce(float currentTime);
    void OnFenceBounce();
    void OnFoulPoleBounce(float currentTime);
    void OnOverFence();
    /// True for the first touch.
    bool OnBallTouchedField();
    void BaseLineCrossingCheck(float previousTime, float currentTime);

    engine::Ref<BallGameModel> _model;
    std::shared_ptr<const VozazeziTrajectory> _previousTrajectory;
    bool _fellInPlay = false;
    bool _fellInPlayFreezed = false;  // no later touch counts as the first
    float _fellInPlayTime = kNever;
    float _nextBounceTime = -kNever;
    int _nextFenceEventIndex = 0;
};

}  // namespace game
