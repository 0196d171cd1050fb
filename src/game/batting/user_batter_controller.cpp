/*
 * Turns a person's stick and two buttons into the batter's movement and into starting, keeping up
 * or taking back a swing or bunt. Each frame the base controller runs first, then the buttons are
 * polled and the step is worked out, and the batting state decides whether an offer is started or
 * continued. Both of those read the polled buttons, so polling has to come before them.
 */
#include "game/batting/user_batter_controller.h"

#include "game/ball/types/sim_math_constants.h"
#include "game/batting/types/batter_boxes.h"
#include "game/fielding/shortcuts.h"
#include "game/input/input_utils.h"
#include "game/match/presentation.h"
#include "game/match/setup/game_setup.h"
#include "game/running/actions/runner_action.h"
#include "game/running/runner.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

UserBatterController::UserBatterController(BallGameModel& match, Runner& batter)
    : BatterController(match, batter),
      _device(GameSetup::Current().GetOffenseDevice()),
      _swing(InputUtils::GetInputName(InputUtils::eInput::Batting_Swing, _device)),
      _bunt(InputUtils::GetInputName(InputUtils::eInput::Batting_Bunt, _device)) {}

void UserBatterController::Execute(float deltaTime) {
    // Held in a local so that the check after the base call can ask about the batter without
    // touching a member of this controller.
    const engine::Ref<Runner> batter = _batter;
    BatterController::Execute(deltaTime);
    // Calling the manager may have replaced the batter, and this controller with him.
    if (batter->BatterController() == nullptr || !Match().DidIntroCutscenePlay()) {
        return;
    }
    _swing.Poll(deltaTime);
    _bunt.Poll(deltaTime);
    UpdateDisplacement(deltaTime);
    if (_batter->BattingState() != BattingState::Idle) {
        ContinueOffer();
    } else if (_batter->IsAnimPlaying(OffAnimHelper::CanSwingTagHash)) {
        StartOffer();
    }
    if (const auto action = _batter->CurrentAction()) {
        action->ExecuteUser(deltaTime);
    }
}

void UserBatterController::UpdateDisplacement(float deltaTime) {
    const bool ignoreDeadzone =
        Session::Current().MainUser()->Options()->MobileControlType() != eMobileControlType::Natural;
    _battingInput = InputUtils::GetInputDirection(_device, true, false, false, false, ignoreDeadzone);
    // Normalizing drops how far the stick is pushed: only its direction counts.
    const engine::Vec3 direction = engine::Normalized(_battingInput.x * SimMathConstants::LeftOfHomePlate +
                                                      _battingInput.y * SimMathConstants::InFrontOfHomePlate);
    const BatterBoxes& boxes = *Match().BatterBoxes();
    // Splitting the direction along the box's axes gives each its own speed. A push halfway
    // between them takes about 0.71 of both.
    _displacement = (engine::Project(direction, boxes.Forward()) * _batter->BatterVerticalMovementSpeed() +
                     engine::Project(direction, boxes.Right()) * _batter->BatterLateralMovementSpeed()) *
                    deltaTime;
}

void UserBatterController::StartOffer() {
    // Clears what an earlier checked swing left set.
    _batter->SetHoldBack(false);
    if (_swing.IsPressed()) {
        SetState(BattingState::Swinging);
        Presentation::TellTutorialSwingStarted();
    } else if (_bunt.IsPressed()) {
        SetState(BattingState::Bunting);
        Presentation::TellTutorialBuntStarted();
    }
}

void UserBatterController::ContinueOffer() {
    const bool takesItBack = !IsStateActive() && IsAbortable();
    if (takesItBack || IsReadyForTransition()) {
        // The state must be read before SetState makes it Idle. Only a swing taken back early is
        // held back, not a bunt or a swing that ran its course.
        _batter->SetHoldBack(takesItBack && _batter->BattingState() == BattingState::Swinging);
        SetState(BattingState::Idle);
    }
}

// A swing lasts while its button is held, a bunt until its button is pressed again. The press that
// starts a bunt does not end it, because ContinueOffer first runs a frame later, after a new poll.
bool UserBatterController::IsStateActive() const {
    return _batter->IsBunting() ? !_bunt.IsPressed() : _swing.IsHeld();
}

}  // namespace game
