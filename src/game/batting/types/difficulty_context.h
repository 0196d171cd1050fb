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
    int Difficulty() const { return _difficulty; }
    float TimeScale() const { return _timeScale; }
    float SlowPitch() const { return _slowPitch; }

private:
    // The asset's data may set each; the defaults stand for what it leaves out.

    /// The names of the computer's difficulties, easiest first. Not read.
    std::vector<std::string> difficulties = {"Easy", "Medium", "Hard"};
    /// The computer's difficulty (`eAiDifficulty` as a number), written as the options are read and as the settings
    /// change it. Not read.
    int _difficulty = 1;
    /// Times real speed: the game's time scale from the moment the bat meets the ball, and during the pitch too unless
    /// `_slowPitch` slows it.
    float _timeScale = 1.0f;
    /// Times real speed: the time scale from the release of a pitch until the bat meets the ball, when it lies between
    /// 0 and 1; otherwise the pitch flies at `_timeScale`.
    float _slowPitch = 1.0f;
};

}  // namespace game
