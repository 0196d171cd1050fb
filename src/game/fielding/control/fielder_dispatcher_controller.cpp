#include "game/fielding/control/fielder_dispatcher_controller.h"

#include <utility>

#include "engine/core/math.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/dispatch/fielder_roles.h"
#include "game/fielding/fielder.h"
#include "game/fielding/runner_shortcuts.h"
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
/// Below this a ball on the ground counts as lying still, in metres a second.
constexpr float kStillBallSpeed = 0.05f;
}  // namespace

void UserFielderDispatcherController::Execute(float deltaTime) {
    const bool isHeld = InputManagerAbstractionLayer::Instance()->GetButton(
        InputUtils::GetInputName(InputUtils::eInput::Fielding_Switch, _device));
    const bool isPressed = isHeld && _switchPressTime == 0.0f;
    _switchPressTime = isHeld ? _switchPressTime + deltaTime : 0.0f;
    // A throw that nobody is set to take, short or wide of its man, is a loose ball like a batted one.
    const bool isLooseThrow =
        Ball(Match()).IsThrown() && (Ball(Match()).HasMissedThrowTarget() || !Ball(Match()).CatchData());
    if (isPressed && (Ball(Match()).IsHit() || isLooseThrow)) {
        UpdateSwitchActiveFielder();
    }
    HelpWithALooseBall(deltaTime);
}

void UserFielderDispatcherController::HelpWithALooseBall(float deltaTime) {
    BallGameModel& match = Match();
    if (Ball(Match()).Owner()) {
        _ballStillSeconds = 0.0f;
        _runnersStillSeconds = 0.0f;
        // He has it: what to do with it is the person's again.
        if (Fielder* helped = std::exchange(_helped, nullptr).Get()) {
            match.DispatchReleaseAIControll(helped);
        }
        return;
    }
    const bool isLoose =
        (Ball(Match()).IsHit() || Ball(Match()).IsThrown()) && !match.IsBallDead() && match.FieldingMode();
    const bool isStill = isLoose && engine::Length(Ball(Match()).Velocity()) < kStillBallSpeed;
    _ballStillSeconds = isStill ? _ballStillSeconds + deltaTime : 0.0f;
    // The match ends a play whose runners have all stood still for a while with the ball loose, however short a time
    // the ball itself has lain: a ball that stops rolling only late in that while is fetched as soon as it lies, so
    // that the man has the rest of it to get there.
    const BaserunnerView runners = ActiveRunners(Match());
    const bool doRunnersStand =
        isLoose && !runners.Empty() && !runners.Exists([](const Baserunner* runner) { return !runner->IsIdle(); });
    _runnersStillSeconds = doRunnersStand ? _runnersStillSeconds + deltaTime : 0.0f;
    const bool isLeftLying =
        _ballStillSeconds >= kLooseBallHelpSeconds || (isStill && _runnersStillSeconds >= kLooseBallHelpSeconds);
    if (!isLeftLying || _helped) {
        return;
    }
    // The computer's men leave a ball to the person's man, so a person who never steers him to it would leave the
    // play standing for ever.
    Fielder* focused = match.FielderDispatcher()->FocusedFielder();
    if (focused == nullptr || focused->IsAIControlled()) {
        return;
    }
    if (focused != match.BestCatcher().Get()) {
        // The man to field it is another, who waits for the person too (after a throw that got by, say): the person
        // is given him, as the switch key would, and he is fetched for next.
        UpdateSwitchActiveFielder();
        focused = match.FielderDispatcher()->FocusedFielder();
        if (focused == nullptr || focused != match.BestCatcher().Get() || focused->IsAIControlled()) {
            return;
        }
    }
    _helped = focused;
    match.DispatchForceAIControll(focused);
    if (!focused->HasCatches()) {
        focused->RecalculateCatches();
    }
    focused->SetIsChasingBall(focused->FielderRole()->CatchBall());
}

void UserFielderDispatcherController::UpdateSwitchActiveFielder() {
    BallGameModel& match = Match();
    Fielder* focused = match.FielderDispatcher()->FocusedFielder();
    if (focused == nullptr || Ball(Match()).Owner() || match.IsBallDead() || !match.FieldingMode()) {
        return;
    }
    const FielderController& controller = *focused->FielderController();
    if (engine::Distance(Ball(Match()).GetPosition(), focused->GetPosition()) <= kDistanceToDeactivateControl ||
        controller.AssistedFielding() || controller.ForceAIControll()) {
        return;
    }
    if (Ball(Match()).WasPitched() && Ball(Match()).WasHit() && !Ball(Match()).WasCaught()) {
        focused->AllowAnyCatchInRangeForSeconds(kPartingCatchSeconds);
    }
    match.FielderDispatcher()->SwitchFocusedFielder();
    if (match.BestCatcher()) {
        match.BestCatcher()->switchingUserFielder = true;
    }
}

}  // namespace game
