#pragma once

#include "game/input/input_utils.h"

namespace game {

/// Tells whether the stick went into a quadrant a moment of play time ago.
class StickFlick {
public:
    static constexpr float kInvalidTime = -1.0f;

    explicit StickFlick(InputUtils::Controller device) : _device(device) {}

    void Update() { SetQuadrant(InputUtils::GetInputQuadrant(_device)); }
    InputUtils::eInputQuadrant Quadrant() const { return _quadrant; }
    void SetQuadrant(InputUtils::eInputQuadrant quadrant);
    float StartTime() const { return _startTime; }
    bool HasFlicked(float duration, InputUtils::eInputQuadrant quadrant) const;

private:
    InputUtils::Controller _device;
    float _startTime = 0.0f;
    InputUtils::eInputQuadrant _quadrant = InputUtils::eInputQuadrant::None;
};

}  // namespace game
