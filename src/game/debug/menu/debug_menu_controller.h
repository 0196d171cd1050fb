#pragma once

#include <array>
#include <memory>

#include "engine/core/lifetime/trackable.h"

namespace game {
class StickQuadrantButton;
}  // namespace game

namespace game::debug {

/// Steps the shown debug menu with keys and pads: up and down move the selection (repeating while held, faster
/// after two steps), Enter or A presses it, Backspace or B goes back.
class DebugMenuController : public engine::Trackable {
public:
    static constexpr float kFastCoolDownTime = 0.1f;
    static constexpr float kSlowCoolDownTime = 0.25f;
    static constexpr int kFastScrollThreshold = 2;

    static constexpr int kLocalPadCount = 4;

    DebugMenuController();
    ~DebugMenuController() override;

    void Update(float deltaTime);
    /// Makes a stick-up and a stick-down button for each local pad, again whenever the session has its players.
    void OnDeviceChanged();

private:
    using StickButtons = std::array<std::unique_ptr<StickQuadrantButton>, kLocalPadCount>;

    bool StepAllowed(bool held, float& coolDown, int& count, float deltaTime) const;

    float upCoolDown = kSlowCoolDownTime;
    float downCoolDown = kSlowCoolDownTime;
    int scrollUpCount = 0;
    int scrollDownCount = 0;
    // The open menu holds the named inputs back from the game, so the steps read the devices themselves and these
    // stay unread.
    StickButtons _up;
    StickButtons _down;
};

}  // namespace game::debug
