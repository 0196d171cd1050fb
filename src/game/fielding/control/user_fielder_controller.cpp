/*
 * Turns one device's stick and buttons into movement and throw requests for one fielder. Execute
 * runs the base controller, polls the throw buttons and then takes one of two paths: a focused
 * fielder is moved, has the base he leaves covered and may throw, while an unfocused one gets the
 * covering and, if the ball is coming to him, an early throw request. A press goes through
 * GetThrowButtonDown and GetThrowLocation to CheckDoThrow, which stores the request on the fielder
 * or drops it. The stick history gathered in UpdateThrow decides whether the throw becomes a fast
 * one.
 */
#include "game/fielding/control/user_fielder_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/fielding/control/base_fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_control.h"
#include "game/fielding/throwing/throw_location.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/input/input_utils.h"
#include "game/match/input_target_base.h"
#include "game/match/scoring/records/base_type.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/network_input.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

using InputUtils::eInput;

UserFielderController::UserFielderController(BallGameModel& match, game::Fielder& fielder,
                                             engine::Camera* fieldingCamera, framework::Device device)
    : BaseFielderController(match, fielder), _fieldingCamera(fieldingCamera), _stickFlick(device), _device(device) {
    // Building the list here means that it has its buttons before the first Execute, which calls
    // back() on it without checking for an empty list.
    SetControlScheme();
}

eFielderControlScheme UserFielderController::WantedControlScheme() const {
    // The remote player's scheme comes with his input.
    if (_device == framework::Device::NetworkDevice && MultiplayerManager::IsValid()) {
        return MultiplayerManager::Get().NetworkInput().FielderControlScheme();
    }
    const User* user = Session::Current().FindUser(_device);
    // A device that belongs to no user falls back to Classic.
    return user != nullptr ? user->Options()->FieldingControlScheme() : eFielderControlScheme::Classic;
}

// Rebuilds the button list from nothing. The cut-off button has to be added last, because
// ExecuteUnfocusedFielder takes the last entry as the one that cancels a request. Classic has a
// single throw button with no location, which leaves the base to the stick; otherwise each base
// has a button of its own.
void UserFielderController::SetControlScheme() {
    const auto add = [this](eInput input, eThrowLocation location) {
        _throwControlScheme.emplace_back(InputUtils::GetInputName(input, _device), location);
    };
    _throwControlScheme.clear();
    _controlScheme = WantedControlScheme();
    if (_controlScheme == eFielderControlScheme::Classic) {
        add(eInput::Fielding_Throw, eThrowLocation::ke_None);
    } else {
        add(eInput::Modern_ThrowFirst, eThrowLocation::ke_FirstBase);
        add(eInput::Modern_ThrowSecond, eThrowLocation::ke_SecondBase);
        add(eInput::Modern_ThrowThird, eThrowLocation::ke_ThirdBase);
        add(eInput::Modern_ThrowHome, eThrowLocation::ke_HomePlate);
    }
    add(eInput::UI_LeftBumper, eThrowLocation::ke_Cutoff);
}

void UserFielderController::Execute(float deltaTime) {
    BaseFielderController::Execute(deltaTime);
    if (Match().IsHalfInningOver()) {
        return;
    }
    // A rebuild replaces the ThrowControl objects along with whatever they hold from earlier
    // polls, so it is done only when the scheme differs.
    if (_device == framework::Device::NetworkDevice && WantedControlScheme() != _controlScheme) {
        SetControlScheme();
    }
    // The code below reads the button states, so the poll has to come first.
    for (ThrowControl& control : _throwControlScheme) {
        control.Poll(deltaTime);
    }
    // While the flag is set, UpdateThrow ignores presses of a man without the ball. It is dropped
    // here only when he is the best catcher and no throw button is held, so a button kept down
    // across the switch has to be let go first.
    if (Match().BestCatcher().Get() == _fielder.Get() &&
        std::ranges::none_of(_throwControlScheme, &ThrowControl::GetButton)) {
        _fielder->switchingUserFielder = false;
    }

    // Forced AI control and assisted fielding take the stick away just as lost focus does, but
    // they still leave base covering and early throw requests.
    if (_fielderIsFocused && !_forceAIControll && !_assistedFielding) {
        ExecuteFocusedFielder();
    } else {
        ExecuteUnfocusedFielder();
    }
}

void UserFielderController::ExecuteFocusedFielder() {
    UpdateMovement();
    CoverExitedBases();
    UpdateThrow();
}

void UserFielderController::ExecuteUnfocusedFielder() {
    CoverExitedBases();
    const bool isReceiving = Match().BestCatcherPosition() == _fielder->DefensivePosition() || _fielder->IsCatching();
    // A request is taken in advance only from the man about to receive, and only after the ball
    // has been caught at least once in the play.
    if (!isReceiving || Ball(Match()).CatchCount() < 1) {
        return;
    }
    // The cut-off button, which is the last, takes a request back.
    if (_throwControlScheme.back().GetButton) {
        _fielder->ClearThrowRequest();
    } else if (const ThrowControl* control = GetThrowButtonDown()) {
        CheckDoThrow(GetThrowLocation(control), eThrowType::OutAttempt);
    }
}

void UserFielderController::UpdateMovement() {
    game::Fielder& fielder = *_fielder;
    // The target is dropped on each call, even when the stick is then ignored, so that an old
    // target does not compete with the impulse set below.
    fielder.MovementManager().SetTarget(std::nullopt);
    engine::Vec3 direction = engine::kZero;
    _inputSpeed = 0.0f;
    // Outside fielding mode or during a throw, speed and direction stay zero. The zero impulse is
    // still handed on, so the one from the frame before does not remain in force.
    if (Match().FieldingMode() && fielder.FielderBT()->IsThrowTransitionReady() && fielder.IsThrowingComplete()) {
        const engine::Vec2 rawStick = InputUtils::GetInputDirection(_device, true, false, false, false, true);
        // With a sensibility of 2, a stick length of 0.25 gives half of his top speed, and 0.5 or
        // more gives all of it.
        _inputSpeed =
            engine::Clamp01(engine::Length(rawStick) * kVirtualJoystickSensibility) * fielder.MaxMovingSpeed();
        direction =
            InputUtils::InputDirectionToWorldDirection(InputUtils::GetInputDirection(_device, true), *_fieldingCamera);
    }
    fielder.FielderBT()->SetImpulse(_inputSpeed, direction);
    UpdateAimWedge(direction);
}

// Shows where the stick points while he holds the ball in the Classic scheme. It stands back as
// soon as a throw location is stored, or it would overwrite the wedge that UpdateThrow shows for
// that throw.
void UserFielderController::UpdateAimWedge(engine::Vec3 direction) {
    if (_controlScheme != eFielderControlScheme::Classic || _fielder->ThrowLocation() != eThrowLocation::ke_None ||
        !_fielder->IsThrowingComplete()) {
        return;
    }
    const bool isAiming = _fielder->HasBall() && direction != engine::kZero;
    _fielder->EnableHaloWedge(isAiming);
    if (isAiming) {
        _fielder->SetHaloThrowDirection(InputUtils::GetTargetBaseFromQuandrant(_device));
    }
}

// Looks after the base he touched last as he moves away from it. Inside the exit radius, cover is
// asked for only if he has no catches and no longer touches a base. Beyond the radius, another
// available fielder is sent, unless he himself has an assigned base.
void UserFielderController::CoverExitedBases() {
    const eBaseType base = _fielder->LastTouchingBase();
    if (base == eBaseType::ke_None || !Match().FieldingMode() || Match().IsBallDead()) {
        return;
    }
    FielderDispatcher& dispatcher = *Match().FielderDispatcher();
    if (_fielder->IsInCoverExitRadius(base)) {
        if (!_fielder->HasCatches() && _fielder->CurrentTouchingBase() == eBaseType::ke_None) {
            dispatcher.CoverBase(base);
        }
    } else if (_fielder->AssignedBase == eBaseType::ke_None) {
        // Only his own claim is cleared; if another man already defends the base, that man keeps
        // it.
        if (BaseAt(Match(), base).DefendingFielder().Get() == _fielder.Get()) {
            BaseAt(Match(), base).SetDefendingFielder(nullptr);
        }
        dispatcher.CoverBase(dispatcher.GetAvailableFieldersForCover(base, _fielder), base);
    }
}

void UserFielderController::UpdateThrow() {
    game::Fielder& fielder = *_fielder;
    // The stick is followed only while he has the ball, and before the throw is checked, because
    // IsFastThrowPossible reads the result in the same frame.
    if (fielder.HasBall()) {
        _stickFlick.Update();
    }
    const ThrowControl* control = GetThrowButtonDown();
    if (control == nullptr || fielder.IsThrowing() || (fielder.switchingUserFielder && !fielder.HasBall())) {
        return;
    }
    CheckDoThrow(GetThrowLocation(control), eThrowType::OutAttempt);
    // CheckDoThrow may have refused the press, so the wedge follows the location now stored on the
    // fielder and not the one the button asked for.
    if (fielder.HasBall()) {
        const bool aimsAtBase = ThrowLocationExtension::IsBase(fielder.ThrowLocation());
        fielder.EnableHaloWedge(aimsAtBase);
        if (aimsAtBase) {
            fielder.SetHaloThrowDirection(fielder.ThrowLocation());
        }
    }
}

// If several buttons go down in one frame, the first in the list wins, so a base button beats the
// cut-off button.
const ThrowControl* UserFielderController::GetThrowButtonDown() const {
    const auto found = std::ranges::find_if(_throwControlScheme, &ThrowControl::GetButtonDown);
    return found != _throwControlScheme.end() ? &*found : nullptr;
}

eThrowLocation UserFielderController::GetThrowLocation(const ThrowControl* buttonDown) const {
    if (buttonDown == nullptr) {
        return eThrowLocation::ke_None;
    }
    // A control without a location is the Classic throw button, for which the stick picks the
    // base.
    return buttonDown->Location != eThrowLocation::ke_None ? buttonDown->Location
                                                           : GetThrowLocationTypeFromInput(eThrowType::OutAttempt);
}

// With the stick pointing nowhere, an out attempt goes to first base. Other throw types keep
// ke_None, which CheckDoThrow turns down.
eThrowLocation UserFielderController::GetThrowLocationTypeFromInput(eThrowType throwType) const {
    const eThrowLocation location = InputUtils::GetTargetBaseFromQuandrant(_device, false, true);
    return location == eThrowLocation::ke_None && throwType == eThrowType::OutAttempt ? eThrowLocation::ke_FirstBase
                                                                                      : location;
}

// A cut-off throw needs an outfielder and a cut-off man in place. For a base, an infielder has to
// pass MayInfielderThrowTo first, while an outfielder goes straight to the distance test, where an
// infinite distance stands for a base too close to throw to. Every refusal returns without
// touching a request stored earlier.
void UserFielderController::CheckDoThrow(eThrowLocation throwLocation, eThrowType throwType) {
    game::Fielder& fielder = *_fielder;
    if (fielder.IsThrowing() || throwLocation == eThrowLocation::ke_None) {
        return;
    }
    const bool isFake = throwType == eThrowType::FakeThrow;
    if (throwLocation == eThrowLocation::ke_Cutoff) {
        if (!fielder.IsOutfielder() || !Match().IsThereACutoffFielder()) {
            return;
        }
    } else {
        if (fielder.IsInfielder() && !MayInfielderThrowTo(throwLocation)) {
            return;
        }
        eThrowDistance distanceType{};
        const engine::Vec2 base = Match().GetBasePosition(ThrowLocationExtension::GetBase(throwLocation));
        // A base this close is run to, whatever kind of throw was asked for.
        if (std::isinf(fielder.GetThrowDistance(fielder.GetXZPosition(), base, distanceType))) {
            return;
        }
    }
    // A recent flick towards the target makes a fast throw of whatever type was passed in, except
    // a fake, which keeps its type.
    fielder.RequestThrow(throwLocation,
                         !isFake && IsFastThrowPossible(throwLocation) ? eThrowType::FastOutAttempt : throwType);
}

// Refuses a base that he stands on, touches or has been assigned. A base that nobody covers is
// only logged, and the throw to it still goes ahead.
bool UserFielderController::MayInfielderThrowTo(eThrowLocation throwLocation) const {
    const eBaseType base = ThrowLocationExtension::GetBase(throwLocation);
    if (base == _fielder->CurrentTouchingBase()) {
        framework::Log::Warning(
            "UserFielderController.CheckDoThrow - throw Location is CurrentTouchingBase! ignoring throw for {0}",
            _fielder->ToString());
        return false;
    }
    if (_fielder->IsTouchingLocation(throwLocation)) {
        framework::Log::Warning(
            "UserFielderController.CheckDoThrow - fielder Is Touching throw Location! ignoring throw for {0}",
            _fielder->ToString());
        return false;
    }
    if (base == _fielder->AssignedBase) {
        framework::Log::Warning(
            "UserFielderController.CheckDoThrow - fielder wants to throw to his own assigned base! ignoring throw for "
            "{0}",
            _fielder->ToString());
        return false;
    }
    if (!Match().FielderDispatcher()->IsBaseCoveredOrAssignedCoverage(base)) {
        framework::Log::Warning(
            "UserFielderController.CheckDoThrow - fielder wants to throw to base which is not being covered! should we "
            "ignoring throw? for {0}",
            _fielder->ToString());
    }
    return true;
}

// The flick has to match the base thrown to: a recent flick up speeds a throw to second, but not
// one to third.
bool UserFielderController::IsFastThrowPossible(eThrowLocation throwLocation) const {
    return ThrowLocationExtension::IsBase(throwLocation) &&
           _stickFlick.HasFlicked(Tuning(Match()).UserInputFastThrowFlickTime(),
                                  GetQuadrantFromLocationType(throwLocation));
}

// None is the answer for a location that has no stick direction of its own, such as the cut-off
// man.
InputUtils::eInputQuadrant UserFielderController::GetQuadrantFromLocationType(eThrowLocation location) {
    switch (location) {
        case eThrowLocation::ke_FirstBase:
            return InputUtils::eInputQuadrant::Right;
        case eThrowLocation::ke_SecondBase:
            return InputUtils::eInputQuadrant::Up;
        case eThrowLocation::ke_ThirdBase:
            return InputUtils::eInputQuadrant::Left;
        case eThrowLocation::ke_HomePlate:
            return InputUtils::eInputQuadrant::Down;
        default:
            return InputUtils::eInputQuadrant::None;
    }
}

}  // namespace game
