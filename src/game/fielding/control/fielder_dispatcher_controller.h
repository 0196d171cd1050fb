#pragma once

#include "engine/core/lifetime/ref.h"
#include "framework/core/device.h"
#include "game/match/controller.h"

namespace game {

/// Drives the defence as a whole.
class FielderDispatcherController : public Controller {
public:
    using Controller::Controller;

    virtual void Execute(float /*deltaTime*/) {}
};

class AiFielderDispatcherController : public FielderDispatcherController {
public:
    using FielderDispatcherController::FielderDispatcherController;
};

class NetworkFielderDispatcherController : public FielderDispatcherController {
public:
    using FielderDispatcherController::FielderDispatcherController;
};

class Fielder;

/// Lets a person switch to another fielder while the ball is loose, and sends the person's man after a ball that he
/// leaves lying: the computer runs him to it, and the person has him again once he holds it.
class UserFielderDispatcherController : public FielderDispatcherController {
public:
    /// How long a ball may lie still, or the runners stand with it loose, with the person's man the one to field it,
    /// before the computer fetches it.
    static constexpr float kLooseBallHelpSeconds = 6.0f;

    UserFielderDispatcherController(BallGameModel& match, framework::Device device)
        : FielderDispatcherController(match), _device(device) {}

    void Execute(float deltaTime) override;
    void UpdateSwitchActiveFielder();

private:
    void HelpWithALooseBall(float deltaTime);

    framework::Device _device;
    float _switchPressTime = 0.0f;
    float _ballStillSeconds = 0.0f;
    /// For which every runner has stood with the ball loose, as the match counts them before it ends a play.
    float _runnersStillSeconds = 0.0f;
    engine::Ref<Fielder> _helped;
};

}  // namespace game
