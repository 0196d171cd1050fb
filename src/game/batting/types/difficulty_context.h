#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace game {

/// The speed at which the game runs, and at which a pitch flies.
class DifficultyContext : public engine::Asset {
    ENGINE_DESCRIBED(DifficultyContext);

public:
    void SetDifficulty(int value) { _difficulty = value; }
    /// These two ignore what is not above 0.
    void SetTimeScale(float value) { _timeScale = value > 0.0f ? value : _timeScale; }
    void SetSlowPitch(float value) { _slowPitch = value > 0.0f ? value : _slowPitch; }
    /// From the release until the bat meets the ball.
    float PitchTimeScale() const { return _slowPitch > 0.0f && _slowPitch < 1.0f ? _slowPitch : _timeScale; }

    const std::vector<std::string>& Difficulties() const { return difficulties; }
    int Difficulty() const { return _difficulty; }
    float TimeScale() const { return _timeScale; }
    float SlowPitch() const { return _slowPitch; }

private:
    std::vector<std::string> difficulties = {"Easy", "Medium", "Hard"};
    int _difficulty = 1;
    float _timeScale = 1.0f;
    float _slowPitch = 1.0f;
};

}  // namespace game
