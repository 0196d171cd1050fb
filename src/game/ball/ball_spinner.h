#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/ball/types/sim_math_constants.h"

namespace game {

class Vozazezi;
class VozazeziTrajectory;

/// Turns the ball's mesh: backspin in flight, topspin after a bounce, and true rolling. It never changes the path.
class BallSpinner {
public:
    explicit BallSpinner(Vozazezi& ball) : _ball(ball) {}

    std::optional<engine::Vec3> SpinAxis() const { return _spinAxis; }

    void Reset();
    void ExecutePitch();
    void Execute(float time);

private:
    void FenceCheck(const VozazeziTrajectory& path, float time);
    void BounceCheck(const VozazeziTrajectory& path, float time);
    void UpdateSpinAxis(const VozazeziTrajectory& path, float time);
    void Turn(float degrees) const;

    Vozazezi& _ball;
    std::optional<engine::Vec3> _spinAxis;
    engine::Vec3 _velocity{0.0f};
    int _lastFenceEventChecked = -1;
    float _lastCollisionTime = -kNever;
};

}  // namespace game
