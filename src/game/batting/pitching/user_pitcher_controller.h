/*
 * Declares a pitcher controller that keeps its own state, pitch button, pickoff bindings and
 * control scheme for one input device, and overrides the frame step, both resets and the making of
 * pitch data from PitcherController.
 */
#pragma once

#include <vector>

#include "framework/core/device.h"
#include "game/batting/held_button.h"
#include "game/fielding/control/pitcher_controller.h"
#include "game/fielding/throwing/throw_control.h"
#include "game/save/options.h"

namespace game {

class BallGameModel;

/// A person pitches: the stick moves him along the rubber, and at the press it chooses the speed.
class UserPitcherController : public PitcherController {
public:
    UserPitcherController(BallGameModel& match, Fielder& pitcher);

    void Execute(float deltaTime) override;
    void Reset() override;
    void ResetControlScheme() override;
    std::shared_ptr<PitchData> CreatePitchData() override;

    PitcherStates PitcherState() const { return _pitcherState; }
    eFielderControlScheme ControlScheme() const { return _controlScheme; }
    // Const, so the controller itself stays unchanged: the method returns the step for the given
    // time, and the caller has to apply it.
    engine::Vec3 CalculatePitcherDisplacement(float deltaTime) const;

private:
    eFielderControlScheme ChosenControlScheme() const;
    void UpdateAutomaticPitch();
    void AutomaticPitch();
    bool CanStartPitch() const;
    void RequestPitch();
    void UpdateMove(float deltaTime);
    void UpdatePickOff();
    bool CanPickOff(eThrowLocation location) const;

    // Starts in Idle. Code outside gets a copy through PitcherState, so the state can be changed
    // only from within the class.
    PitcherStates _pitcherState = PitcherStates::Idle;
    bool _isPitching = false;
    framework::Device _deviceNumber;
    HeldButton _pitchButton;
    std::vector<ThrowControl> _pickoffControlScheme;
    eFielderControlScheme _controlScheme = eFielderControlScheme::Modern;
    float _timeToThrow = 0.0f;
};

}  // namespace game
