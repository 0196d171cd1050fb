#pragma once

#include "framework/core/device.h"
#include "game/match/controller.h"

namespace game {

/// Drives the defence as a whole.
class FielderDispatcherController : public Controller {
public:
    virtual void Execute(float /*deltaTime*/) {}
};

class AiFielderDispatcherController : public FielderDispatcherController {};

class NetworkFielderDispatcherController : public FielderDispatcherController {};

/// Lets a person switch to another fielder while the ball is loose.
class UserFielderDispatcherController : public FielderDispatcherController {
public:
    explicit UserFielderDispatcherController(framework::Device device) : _device(device) {}

    void Execute(float deltaTime) override;
    void UpdateSwitchActiveFielder();

private:
    framework::Device _device;
    float _switchPressTime = 0.0f;
};

}  // namespace game
