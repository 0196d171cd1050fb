#include "game/fielding/control/fielder_dispatcher_controller.h"

#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/ball_game_model.h"

namespace game {

namespace {
/// Ten feet: with the ball any nearer he is the man to play it.
constexpr float kDistanceToDeactivateControl = 3.048f;
/// The man who is let go may still catch what he can reach for this long.
constexpr float kPartingCatchSeconds = 0.5f;
}  // namespace

void UserFielderDispatcherController::Execute(float deltaTime) {
    const bool isHeld = InputManagerAbstractionLayer::Instance()->GetButton(
        InputUtils::GetInputName(InputUtils::eInput::Fielding_Switch, _device));
    const bool isPressed = isHeld && _switchPressTime == 0.0f;
    _switchPressTime = isHeld ? _switchPressTime + deltaTime : 0.0f;
    // A throw that nobody is set to take, short or wide of its man, is a loose ball like a batted one.
    const bool isLooseThrow = Ball().IsThrown() && (Ball().HasMissedThrowTarget() || !Ball().CatchData());
    if (isPressed && (Ball().IsHit() || isLooseThrow)) {
        UpdateSwitchActiveFielder();
    }
}

void UserFielderDispatcherController::UpdateSwitchActiveFielder() {
    BallGameModel& match = Match();
    Fielder* focused = match.FielderDispatcher()->FocusedFielder();
    if (focused == nullptr || Ball().Owner() || match.IsBallDead() || !match.FieldingMode()) {
        return;
    }
    const FielderController& controller = *focused->FielderController();
    if (engine::Distance(Ball().GetPosition(), focused->GetPosition()) <= kDistanceToDeactivateControl ||
        controller.AssistedFielding() || controller.ForceAIControll()) {
        return;
    }
    if (Ball().WasPitched() && Ball().WasHit() && !Ball().WasCaught()) {
        focused->AllowAnyCatchInRangeForSeconds(kPartingCatchSeconds);
    }
    match.FielderDispatcher()->SwitchFocusedFielder();
    if (match.BestCatcher()) {
        match.BestCatcher()->switchingUserFielder = true;
    }
}

}  // namespace game
