/*
 * Turns the buttons of the side at bat into orders for its runners. ReadInput reads a direction
 * and a button, then goes to the base running or the stealing commands by whether the match is in
 * fielding mode. The overloads that take a base pick one man from the active runners and hand him
 * to the overload that takes a Runner, which passes the order to that man's controller.
 */
#include "game/running/runner_dispatcher.h"

#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/input_target_base.h"
#include "game/match/setup/game_setup.h"
#include "game/running/controllers/runner_controller.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

/// With a direction held the buttons command one runner; without one the bumpers command them all.
RunnerDispatcher::RunnerInput ReadRunningInput(framework::Device device, bool hasDirection) {
    using enum RunnerDispatcher::RunnerInput;
    using InputUtils::eInput;
    const auto isPressed = [device](eInput input) {
        return InputManagerAbstractionLayer::Instance()->GetButtonDown(InputUtils::GetInputName(input, device));
    };
    // Advance is tested first, so when both buttons go down together the return is dropped.
    if (isPressed(hasDirection ? eInput::Running_Advance : eInput::UI_LeftBumper)) {
        return hasDirection ? Advance : AdvanceAll;
    }
    if (isPressed(hasDirection ? eInput::Running_Return : eInput::UI_RightBumper)) {
        return hasDirection ? Return : ReturnAll;
    }
    return None;
}

}  // namespace

void RunnerDispatcher::ReadInput() {
    const framework::Device device = GameSetup::Current().GetOffenseDevice();
    // An AI or network side has no buttons to read on this device.
    if (device == framework::Device::Ai || device == framework::Device::NetworkDevice) {
        return;
    }
    const eThrowLocation target = InputUtils::GetTargetBaseFromQuandrant(device);
    const RunnerInput input = ReadRunningInput(device, target != eThrowLocation::ke_None);
    if (Match().FieldingMode()) {
        ReadBaseRunningInput(input, target);
    } else {
        ReadStealingInput(input, target);
    }
}

void RunnerDispatcher::ReadStealingInput(RunnerInput input, eThrowLocation target) {
    // Advance implies a direction, so target is a real choice here; the bumpers and the return
    // button do nothing before the ball is in play.
    if (input == RunnerInput::Advance) {
        StealBase(target);
    }
}

void RunnerDispatcher::ReadBaseRunningInput(RunnerInput input, eThrowLocation target) {
    switch (input) {
        case RunnerInput::Advance:
            AdvanceToBase(target);
            break;
        case RunnerInput::Return:
            ReturnToBase(target);
            break;
        case RunnerInput::AdvanceAll:
            AdvanceAllRunnerToNextBase();
            break;
        case RunnerInput::ReturnAll:
            ReturnAllRunnerToPreviousBase();
            break;
        case RunnerInput::None:
            break;
    }
}

void RunnerDispatcher::AdvanceToBase(Runner& runner) {
    runner.RunnerController()->UserAdvanceToBase();
}

void RunnerDispatcher::ReturnToBase(Runner& runner) {
    runner.RunnerController()->UserReturnToBase();
}

bool RunnerDispatcher::IsPitchUnderWay(const BallGameModel& match) {
    return match.GetFielder(eDefensePosition::ke_Pitcher)->PitchStarted() && !match.WasPitchCaught();
}

void RunnerDispatcher::StealBase(Runner& runner) {
    if (IsPitchUnderWay(runner.Match())) {
        runner.RunnerController()->UserStealBase();
    }
}

// Picks the man to send to the base pointed at. With third as target, a runner whose next base is
// third is taken unless he already runs for it in full; one on a halfway run may still be sent on.
// Failing that test, a man still heading for second, with second as his next base, is taken too.
void RunnerDispatcher::AdvanceToBase(eThrowLocation targetBase) {
    const eBaseType target = BaseTypeExtenstion::GetBaseType(targetBase);
    if (target <= eBaseType::ke_FirstBase) {
        return;
    }
    const eBaseType before = BaseTypeExtenstion::PreviousBaseLimitToFirstBase(target);
    Runner* picked = _runners->ActiveRunners().Find([&](const Runner* runner) {
        // A runner without a target base, as after a reset, counts as heading for the base he
        // holds.
        const eBaseType heading = runner->TargetBase() ? runner->TargetBaseType() : runner->CurrentBaseType();
        if (runner->NextBaseType() == target && (heading != target || runner->IsHalfwayRunning())) {
            return true;
        }
        return heading == before && runner->NextBaseType() == before;
    });
    if (picked != nullptr) {
        AdvanceToBase(*picked);
    }
}

void RunnerDispatcher::ReturnToBase(eThrowLocation targetBase) {
    const eBaseType target = BaseTypeExtenstion::GetBaseType(targetBase);
    Runner* picked = _runners->ActiveRunnersReverse().Find(
        [target](const Runner* runner) { return runner->CurrentBaseType() == target; });
    // The batter's current base is home, so pointing there must not order anyone back.
    if (picked != nullptr && target != eBaseType::ke_HomePlate) {
        ReturnToBase(*picked);
    }
}

void RunnerDispatcher::StealBase(eThrowLocation targetBase) {
    // StealBase(Runner&) still checks that the pitch is under way, so an order outside that window
    // is dropped.
    if (Runner* picked = GetRunnerWithNextBase(BaseTypeExtenstion::GetBaseType(targetBase))) {
        StealBase(*picked);
    }
}

void RunnerDispatcher::AdvanceAllRunnerToNextBase() {
    for (Runner* runner : _runners->ActiveRunners()) {
        AdvanceToBase(*runner);
    }
}

void RunnerDispatcher::ReturnAllRunnerToPreviousBase() {
    // Walks the runners in the opposite order to AdvanceAllRunnerToNextBase.
    for (Runner* runner : _runners->ActiveRunnersReverse()) {
        ReturnToBase(*runner);
    }
}

}  // namespace game
