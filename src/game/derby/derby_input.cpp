/*
 * Turns the raw buttons and stick of two local controllers into callbacks for whoever is
 * listening. DerbyInputManager owns one DerbyBatterInputHandler per controller and updates both
 * every frame; each first records button states and press times, then calls the callbacks that are
 * set. RegisterInputHandler points those callbacks at a listener and guards them with the
 * listener's lifetime, while UnregisterAll takes most of them away again. Hit results also pass
 * through here to the rumble object, which does nothing with them.
 */
#include "game/derby/derby_input.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "game/derby/derby_game.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {

namespace {

using InputUtils::eInput;

// A direction shorter than this counts as no movement.
constexpr float kStillInputDirection = 0.01f;

// Only a user whose options are set to Natural gets false. No user, or a user without options,
// gives true, and the stick is then read with its deadzone ignored.
bool HardcoreControls() {
    const User* user = Session::Current().MainUser();
    return user == nullptr || !user->Options() || user->Options()->MobileControlType() != eMobileControlType::Natural;
}

}  // namespace

DerbyBatterInputHandler::DerbyBatterInputHandler(std::function<framework::Device()> device)
    : _device(std::move(device)) {}

bool DerbyBatterInputHandler::IsBeingListenedTo() const {
    return swingButton || buttonOneHandler || moveHandler || rerollSeedButton || pauseButtonHandler ||
           buttonFourHandler;
}

// All states are read before the first callback runs, so a callback that looks at this handler
// sees one consistent frame. With no valid device or no input layer nothing is read or called, and
// the states keep their last values.
void DerbyBatterInputHandler::UpdateInputs() {
    const framework::Device device = _device ? _device() : framework::Device::Invalid;
    InputManagerAbstractionLayer* input = InputManagerAbstractionLayer::Instance();
    if (device == framework::Device::Invalid || input == nullptr) {
        return;
    }
    const float frame = engine::Time::Delta();
    const auto name = [device](eInput logical) -> const std::string& {
        return InputUtils::GetInputName(logical, device);
    };

    uiConfirmGetButton = input->GetButton(name(eInput::UI_Select));
    // The time grows by one frame for as long as the button is held and falls to zero on release.
    // At 0.02 seconds a frame, the listener gets 0.02, then 0.04, then 0.06.
    uiConfirmPressTime = uiConfirmGetButton ? uiConfirmPressTime + frame : 0.0f;

    swingGetButton = input->GetButtonDown(name(eInput::Batting_Swing));
    swingGetButtonDown = swingGetButton && swingPressTime == 0.0f;
    swingPressTime = swingGetButton ? swingPressTime + frame : 0.0f;

    rerollSeedGetButton = input->GetButton(name(eInput::UI_Action2));
    pauseGetButton = input->GetButton(name(eInput::UI_Start));
    // A press is new while its accumulated time is still zero, so both tests must come before the
    // times grow below. At 0.02 seconds a frame, the first held frame sees 0 and counts as new;
    // the second sees 0.02 and does not.
    rerollSeedGetButtonDown = rerollSeedGetButton && rerollSeedPressTime == 0.0f;
    pauseGetButtonDown = pauseGetButton && pausePressTime == 0.0f;
    rerollSeedPressTime = rerollSeedGetButton ? rerollSeedPressTime + frame : 0.0f;
    pausePressTime = pauseGetButton ? pausePressTime + frame : 0.0f;

    engine::Vec2 direction =
        InputUtils::GetInputDirection(device, false, false, false, false, /*ignoreDeadzone=*/HardcoreControls());
    // Small drift is cut to exactly zero. A direction of (0.006, 0.006) has a length of about
    // 0.008 and is dropped, while (0.01, 0.01), at about 0.014, passes.
    if (engine::Length(direction) < kStillInputDirection) {
        direction = engine::Vec2(0.0f);
    }

    // A handler may replace the handlers, so each is copied before it is called.
    if (uiConfirmGetButton && uiConfirmButton) {
        std::function<void(float)>{uiConfirmButton}(uiConfirmPressTime);
    }
    if (swingGetButton && swingButton) {
        std::function<void(float)>{swingButton}(swingPressTime);
    }
    if (swingGetButtonDown && buttonOneHandler) {
        std::function<void()>{buttonOneHandler}();
    }
    // Movement is reported every frame, zero included, so the listener also learns that the stick
    // has been let go.
    if (moveHandler) {
        std::function<void(engine::Vec2)>{moveHandler}(direction);
    }
    // Only the first frame of a press counts, because the pause callback may toggle and a held
    // button would flip it again and again.
    if (pauseGetButtonDown && pauseButtonHandler) {
        std::function<void(int)>{pauseButtonHandler}(static_cast<int>(device));
    }
    if (rerollSeedGetButton && rerollSeedButton) {
        std::function<void(float)>{rerollSeedButton}(rerollSeedPressTime);
    }
    if (rerollSeedGetButtonDown && buttonFourHandler) {
        std::function<void()>{buttonFourHandler}();
    }
}

void DerbyBattingRumble::InterpretHitResult(const DerbyHitInfoData& /*hitInfo*/) {}

ENGINE_TYPE(DerbyInputManager, engine::Component) {}

// The rumble object is made before the subscription, whose handler uses it without a test. Each
// controller gets a function and not a fixed device, so it follows the primary or secondary device
// as that changes.
void DerbyInputManager::OnCreate() {
    battingRumble = std::make_unique<DerbyBattingRumble>();
    _subscriptions.Add(DerbyGame::Events().DerbyHitResult, this,
                       [this](const DerbyHitInfoData& hit) { battingRumble->InterpretHitResult(hit); });
    controllers[0] =
        std::make_unique<DerbyBatterInputHandler>([] { return framework::GameHooks::Get().primaryDevice(); });
    controllers[1] =
        std::make_unique<DerbyBatterInputHandler>([] { return framework::GameHooks::Get().secondaryDevice(); });
}

void DerbyInputManager::OnDestroy() {
    _subscriptions.Clear();
}

void DerbyInputManager::OnUpdate() {
    // A handler that nobody listens to still follows its keys, so that a key held since before a screen registers
    // reaches that screen as held: the confirm that closed the bracket before the first pitch, still down when the
    // match-up comes up behind it, would otherwise pass the match-up as a fresh press. Without listeners nothing is
    // called.
    for (const std::unique_ptr<DerbyBatterInputHandler>& controller : controllers) {
        if (controller) {
            controller->UpdateInputs();
        }
    }
}

// Player2 uses the second controller; every other kind, the AI included, uses the first. Assigning
// the callbacks replaces the previous listener on that controller only, apart from the pause
// binding.
void DerbyInputManager::RegisterInputHandler(eDerbyPlayerType player, IDerbyInputInterpreter& inputHandler) {
    const int index = player == eDerbyPlayerType::Player2 ? 1 : 0;
    DerbyBatterInputHandler& handler = Controller(index);
    // The listener may go while its bindings stay: each call asks whether it still lives.
    const engine::Trackable* owner = dynamic_cast<const engine::Trackable*>(&inputHandler);
    // A listener that is not Trackable cannot be watched and gets an endless lifetime, so it must
    // outlive its bindings by itself.
    const engine::Lifetime lifetime = owner != nullptr ? owner->GetLifetime() : engine::Lifetime::Endless();
    IDerbyInputInterpreter* listener = &inputHandler;
    handler.uiConfirmButton = [listener, lifetime](float time) {
        if (lifetime.IsAlive()) {
            listener->UiConfirm(time);
        }
    };
    handler.buttonOneHandler = [listener, lifetime] {
        if (lifetime.IsAlive()) {
            listener->InterpretButton1();
        }
    };
    handler.buttonFourHandler = [listener, lifetime] {
        if (lifetime.IsAlive()) {
            listener->InterpretButton4();
        }
    };
    handler.moveHandler = [listener, lifetime](engine::Vec2 direction) {
        if (lifetime.IsAlive()) {
            listener->InterpretMove(direction);
        }
    };
    // Both controllers get the same pause binding, so either player can pause during the other's
    // turn. It carries no lifetime test here, which is why the listener has to supply one that
    // does not point at itself.
    const std::function<void(int)> pause = inputHandler.PauseBinding();
    Controller(0).pauseButtonHandler = pause;
    Controller(1).pauseButtonHandler = pause;
}

// The pause binding is left in place, so that the game can still be paused between two turns, when
// no batter is registered.
void DerbyInputManager::UnregisterAll() {
    for (const std::unique_ptr<DerbyBatterInputHandler>& controller : controllers) {
        controller->moveHandler = nullptr;
        controller->buttonOneHandler = nullptr;
        controller->buttonFourHandler = nullptr;
        controller->uiConfirmButton = nullptr;
    }
}

ENGINE_TYPE(DerbySwingDisplay, engine::Component) {
    ENGINE_FIELD(topGO);
    ENGINE_FIELD(bottomGO);
    ENGINE_FIELD(leftGO);
    ENGINE_FIELD(rightGO);
    ENGINE_FIELD(batter);
    ENGINE_FIELD(ball);
    ENGINE_FIELD(bat);
    ENGINE_FIELD(explosion);
}

}  // namespace game
