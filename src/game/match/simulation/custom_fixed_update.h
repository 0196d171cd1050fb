#pragma once

#include <functional>

namespace game {

/// Runs a step at a fixed rate of frame time, however long the frames are.
class CustomFixedUpdate {
public:
    CustomFixedUpdate(float fixedDeltaTime, std::function<void()> step);

    void Update(float deltaTime);

private:
    // Doubles: after an hour a float no longer resolves a millisecond.
    double _fixedDeltaTime;
    double _referenceTime = 0.0;
    double _fixedTime = 0.0;
    std::function<void()> _step;
};

}  // namespace game
