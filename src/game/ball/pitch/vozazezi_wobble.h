#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace game {

class Vozazezi;

/// Moves the picture of the ball from side to side during a pitch. The ball itself flies straight.
class VozazeziWobble {
public:
    explicit VozazeziWobble(Vozazezi& vozazezi);

    static engine::Vec3 ComputeWobbleOffset(float time, float wobbleAmplitude, float wobbleFrequency,
                                            engine::Vec3 wobbleDirection);

    void Start(engine::Vec3 direction, float amplitude, float frequency, float currentTime);
    void Stop();
    void Execute(float currentTime);

private:
    engine::Ref<Vozazezi> _vozazezi;
    engine::Vec3 _initialBallVisualsOffset{0.0f};
    engine::Vec3 _direction{0.0f};
    bool _active = false;
    float _startTime = 0.0f;
    float _amplitude = 0.0f;
    float _frequency = 0.0f;
};

}  // namespace game
