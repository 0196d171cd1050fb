/*
 * Holds what a person's control over one fielder needs from frame to frame: the throw buttons, the
 * scheme they were built for, the stick's recent history and the device to read. Execute is the
 * entry point and chooses between the focused and the unfocused path. The throw methods form a
 * chain from a pressed button to a location and on to a stored request.
 */
#pragma once

#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "framework/core/device.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/control/stick_flick.h"
#include "game/fielding/throwing/throw_control.h"
#include "game/input/input_utils.h"
#include "game/match/scoring/records/base_type.h"
#include "game/save/options.h"

namespace engine {
class Camera;
}

namespace game {

class BallGameModel;

class Fielder;

/// Turns a person's stick and buttons into a fielder's movement and throws.
class UserFielderController : public BaseFielderController {
public:
    /// Half a stick gives full speed.
    static constexpr float kVirtualJoystickSensibility = 2.0f;

    UserFielderController(BallGameModel& match, game::Fielder& fielder, engine::Camera* fieldingCamera,
                          framework::Device device);

    void Execute(float deltaTime) override;
    void ExecuteFocusedFielder();
    void SetControlScheme();
    // Null when no button went down. The pointer leads into _throwControlScheme, so it must not be
    // kept across a call to SetControlScheme.
    const ThrowControl* GetThrowButtonDown() const;
    eThrowLocation GetThrowLocation(const ThrowControl* buttonDown) const;
    eThrowLocation GetThrowLocationTypeFromInput(eThrowType throwType) const;
    /// Stores the request on the fielder, unless it makes no sense.
    void CheckDoThrow(eThrowLocation throwLocation, eThrowType throwType);
    bool IsFastThrowPossible(eThrowLocation throwLocation) const;
    static InputUtils::eInputQuadrant GetQuadrantFromLocationType(eThrowLocation location);

private:
    eFielderControlScheme WantedControlScheme() const;
    void UpdateMovement();
    void UpdateAimWedge(engine::Vec3 direction);
    void CoverExitedBases();
    void UpdateThrow();
    void ExecuteUnfocusedFielder();
    bool MayInfielderThrowTo(eThrowLocation throwLocation) const;

    // In order of precedence, with the cut-off button last.
    std::vector<ThrowControl> _throwControlScheme;
    // The scheme behind the present list; the two change together in SetControlScheme.
    eFielderControlScheme _controlScheme{};
    engine::Ref<engine::Camera> _fieldingCamera;
    StickFlick _stickFlick;
    framework::Device _device;
};

}  // namespace game
