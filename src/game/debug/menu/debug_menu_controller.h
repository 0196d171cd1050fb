#pragma once

#include <array>
#include <memory>

#include "engine/core/lifetime/trackable.h"

namespace game::debug {

/// Steps the shown debug menu with keys and pads: up and down move the selection (repeating while held, faster
/// after two steps), Enter or A presses it, Backspace or B goes back.
class DebugMenuController : public engine::Trackable {
public:
    static constexpr float kFastCoolDownTime = 0.1f;
    static constexpr float kSlowCoolDownTime = 0.25f;
    static constexpr int kFastScrollThreshold = 2;

    DebugMenuController();

    void Update(float deltaTime);

private:
    bool StepAllowed(bool held, float& coolDown, int& count, float deltaTime) const;

    float upCoolDown = kSlowCoolDownTime;
    float downCoolDown = kSlowCoolDownTime;
    int scrollUpCount = 0;
    int scrollDownCount = 0;
};

}  // namespace game::debug
