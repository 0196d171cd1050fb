#pragma once

#include "framework/core/device.h"
#include "game/batting/held_button.h"
#include "game/running/controllers/batter_controller.h"

namespace game {

class BallGameModel;

/// A person bats: the stick moves him, letting go of the button early checks the swing, and a second press of the
/// bunt button pulls the bat back.
class UserBatterController : public BatterController {
public:
    UserBatterController(BallGameModel& match, Runner& batter);

    void Execute(float deltaTime) override;

private:
    void UpdateDisplacement(float deltaTime);
    void StartOffer();
    void ContinueOffer();
    bool IsStateActive() const;

    framework::Device _device;
    HeldButton _swing;
    HeldButton _bunt;
};

}  // namespace game
