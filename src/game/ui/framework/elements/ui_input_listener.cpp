/*
 * Polls the local devices that may drive the menus and raises OnInputEvent when a button or
 * direction changes or a trigger is pulled, not while it is held. OnUpdate takes each device
 * through a fixed order: buttons, left stick, direction pad, right stick, triggers. For directions
 * and triggers, the device's InputCache remembers what was last reported, and the comparison with
 * it makes an event go out once. Handlers run in the middle of the poll, so they can change the
 * input table or the trigger stamps before the next step.
 */
#include "game/ui/framework/elements/ui_input_listener.h"

#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"

namespace game {
namespace {

/// Two triggers pulled within this time count as one press of both.
constexpr float kTriggerPairSeconds = 0.015f;
constexpr float kDPadDebounceSeconds = 0.025f;

const std::string& NameOfUIInput(UIInputType type, Device device) {
    return InputUtils::GetInputName(static_cast<InputUtils::eInput>(type), device);
}

UIInputState ToInputState(InputUtils::eInputQuadrant quadrant) {
    return static_cast<UIInputState>(quadrant);
}

// Callers test for NONE first: it is neither UP nor DOWN, so it would pass as running along a
// horizontal axis.
bool RunsAlong(UIInputState state, UIInputType axis) {
    const bool isVerticalAxis = axis == UIInputType::ANALOG_VERTICAL || axis == UIInputType::RIGHT_STICK_VERTICAL;
    return isVerticalAxis == (state == UIInputState::UP || state == UIInputState::DOWN);
}

// While there is no valid primary device, and on the team selection screen, every device may.
bool DrivesMenus(Device device) {
    DeviceModel& devices = ModelMgr::Instance().Device();
    return !framework::DeviceExt::IsValid(devices.Primary()) || UIManager::OnTeamSelectScreen() ||
           device == devices.Primary() || device == devices.Secondary();
}

// A template because InputCache is private to the listener, so a free function cannot name it. The
// trigger stamps are not looked at; the caller clears them itself.
template <class Cache>
bool IsAtRest(const Cache& cache) {
    using enum UIInputState;
    return cache.lastAnalogHorizontalState == NONE && cache.lastAnalogVerticleState == NONE &&
           cache.lastRightStickHorizontalState == NONE && cache.lastRightStickVerticleState == NONE &&
           cache.lastDPadState == NONE;
}

/// The hand's time, not the game's: a paused game stands still, and its menus are worked with the pad too.
float HandSeconds() {
    return engine::Time::Real();
}

// A stamp has three states: empty for a released trigger, a time for a pull not yet reported, and
// the largest float once it is reported. A held trigger keeps its first time, since only an empty
// stamp is filled. A pull of exactly the dead zone changes nothing.
void StampTrigger(std::optional<float>& stamp, UIInputType trigger, Device device) {
    const float pull = std::abs(InputManagerAbstractionLayer::Instance()->GetAxis(NameOfUIInput(trigger, device)));
    if (pull > InputUtils::kJoystickDeadZoneForUINav && !stamp) {
        stamp = HandSeconds();
    } else if (pull < InputUtils::kJoystickDeadZoneForUINav) {
        stamp.reset();
    }
}

}  // namespace

UIInputListener& UIInputListener::Instance() {
    return engine::Global<UIInputListener>();
}

void UIInputListener::DispatchInputEvent(UIInputType input, Device device, UIInputState state) const {
    OnInputEvent.Raise(input, device, state);
}

// Focus and receivers are looked up when the event is raised, so those at the end of the frame
// count, not those at the call.
void UIInputListener::DelayDispatchInputEvent(UIInputType input, Device device, UIInputState state) {
    engine::StartRoutine(*this, DispatchAtEndOfFrame(input, device, state));
}

engine::Routine UIInputListener::DispatchAtEndOfFrame(UIInputType input, Device device, UIInputState state) {
    co_await engine::EndOfFrame();
    DispatchInputEvent(input, device, state);
}

float UIInputListener::GetTriggerTimeStamp(UIInputType trigger, Device device) const {
    const InputCache& cache = deviceInputCache.at(static_cast<std::size_t>(device));
    return (trigger == UIInputType::TRIGGER_LEFT ? cache.leftTriggerTime : cache.rightTriggerTime)
        .value_or(engine::kFloatMax);
}

// Writing the largest float keeps a held trigger from being reported until it is let go and pulled
// again. A type other than TRIGGER_LEFT means the right trigger.
void UIInputListener::SetTriggerTimeStamp(UIInputType trigger, Device device, float value) {
    InputCache& cache = CacheOf(device);
    (trigger == UIInputType::TRIGGER_LEFT ? cache.leftTriggerTime : cache.rightTriggerTime) = value;
}

bool UIInputListener::IsButtonType(int type) {
    return type >= engine::ToInt(UIInputType::SELECT) && type <= engine::ToInt(UIInputType::START);
}

bool UIInputListener::IsTriggerType(int type) {
    return type == engine::ToInt(UIInputType::TRIGGER_LEFT) || type == engine::ToInt(UIInputType::TRIGGER_RIGHT);
}

bool UIInputListener::IsAxisType(int type) {
    using enum UIInputType;
    const auto input = static_cast<UIInputType>(type);
    return input == ANALOG_HORIZONTAL || input == ANALOG_VERTICAL || input == DPAD_HORIZONTAL ||
           input == DPAD_VERTICAL || input == RIGHT_STICK_HORIZONTAL || input == RIGHT_STICK_VERTICAL;
}

void UIInputListener::OnUpdate(float delta) {
    using enum UIInputType;
    const InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    for (int index = 0; index < engine::ToInt(Device::LocalUserCount); ++index) {
        const auto device = static_cast<Device>(index);
        if (!DrivesMenus(device)) {
            continue;
        }
        InputCache& cache = CacheOf(device);
        // Nobody touches most devices in most frames. With nothing in the table, the polls below would find every
        // button up and every direction at rest, and so tell nothing to a device whose directions already rest; they
        // would only let go of its trigger stamps. The table is asked for each device: a handler of an earlier device's
        // event may write to it.
        if (table.IsEmpty() && IsAtRest(cache)) {
            cache.leftTriggerTime.reset();
            cache.rightTriggerTime.reset();
            continue;
        }
        PollButtons(device);

        // Direction keys write both the stick and the pad; only the pad's report counts then.
        const bool usesDPad = InputUtils::GetInputDirectionDpad(device) != engine::Vec2(0.0f);
        const UIInputState left =
            usesDPad ? UIInputState::NONE : ToInputState(InputUtils::GetInputQuadrantForUI(device, true));
        // The stick goes before the pad because both report as the ANALOG types. When the pad
        // takes over from a held stick, the stick's NONE is sent first; the other way round, it
        // would cancel the direction the pad has just reported.
        UpdateDirectionState(ANALOG_HORIZONTAL, device, left, cache.lastAnalogHorizontalState);
        UpdateDirectionState(ANALOG_VERTICAL, device, left, cache.lastAnalogVerticleState);
        PollDPad(device, ANALOG_HORIZONTAL);
        PollDPad(device, ANALOG_VERTICAL);

        const UIInputState right =
            ToInputState(InputUtils::ConvertVector2ToQuadrant(InputUtils::GetRightStickDirection(device)));
        UpdateDirectionState(RIGHT_STICK_HORIZONTAL, device, right, cache.lastRightStickHorizontalState);
        UpdateDirectionState(RIGHT_STICK_VERTICAL, device, right, cache.lastRightStickVerticleState);
        PollTriggers(device);
    }
}

void UIInputListener::PollButtons(Device device) {
    const InputManagerAbstractionLayer& table = *InputManagerAbstractionLayer::Instance();
    // The button types run without a gap from SELECT, 0, to START, 6, so the loop ends at the
    // first number that is no button.
    for (int number = 0; IsButtonType(number); ++number) {
        const auto type = static_cast<UIInputType>(number);
        if (table.GetButtonDown(NameOfUIInput(type, device))) {
            DispatchInputEvent(type, device, UIInputState::DOWN);
        } else if (table.GetButtonUp(NameOfUIInput(type, device))) {
            DispatchInputEvent(type, device, UIInputState::UP);
        }
    }
}

void UIInputListener::PollTriggers(Device device) {
    InputCache& cache = CacheOf(device);
    StampTrigger(cache.rightTriggerTime, UIInputType::TRIGGER_RIGHT, device);
    StampTrigger(cache.leftTriggerTime, UIInputType::TRIGGER_LEFT, device);

    const float left = cache.leftTriggerTime.value_or(engine::kFloatMax);
    const float right = cache.rightTriggerTime.value_or(engine::kFloatMax);
    // Left pulled at 2.000 and right at 2.010: a poll at 2.012 still waits, as 2.015 has not
    // passed, and one at 2.020 reports TRIGGER_BOTH. Left alone would go out as TRIGGER_LEFT. With
    // both stamps empty or already reported, the sum is the largest float and the function returns
    // here.
    if (std::min(left, right) + kTriggerPairSeconds >= HandSeconds()) {
        return;
    }
    const bool reportsLeft = left < engine::kFloatMax;
    const bool reportsRight = right < engine::kFloatMax;
    // Marked before the event goes out and kept until the trigger is let go, so one pull is
    // reported once. Letting go sends no event.
    cache.leftTriggerTime = reportsLeft ? engine::kFloatMax : cache.leftTriggerTime;
    cache.rightTriggerTime = reportsRight ? engine::kFloatMax : cache.rightTriggerTime;
    const UIInputType single = reportsLeft ? UIInputType::TRIGGER_LEFT : UIInputType::TRIGGER_RIGHT;
    DispatchInputEvent(reportsLeft && reportsRight ? UIInputType::TRIGGER_BOTH : single, device, UIInputState::DOWN);
}

void UIInputListener::PollDPad(Device device, UIInputType reportedAs) {
    InputCache& cache = CacheOf(device);
    const UIInputState state =
        ToInputState(InputUtils::ConvertVector2ToQuadrant(InputUtils::GetInputDirectionDpad(device)));
    const bool hasSettled = HandSeconds() - cache.dPadTimer > kDPadDebounceSeconds;
    const bool wasHeld = cache.lastDPadState != UIInputState::NONE;
    const auto forget = [&cache] {
        cache.lastDPadState = UIInputState::NONE;
        cache.dPadTimer = 0.0f;
    };

    if (state == UIInputState::NONE) {
        // Last seen held at 10.000, the pad is centred at 10.016: 0.016 is within the debounce, so
        // nothing is sent. At 10.033 the release goes out on both axes, and forgetting the
        // direction keeps the frame's second poll from sending it again.
        if (wasHeld && hasSettled) {
            forget();
            DispatchInputEvent(UIInputType::ANALOG_HORIZONTAL, device, UIInputState::NONE);
            DispatchInputEvent(UIInputType::ANALOG_VERTICAL, device, UIInputState::NONE);
        }
    } else if (RunsAlong(state, reportedAs)) {
        const bool isNew = state != cache.lastDPadState && hasSettled;
        // Refreshed by each poll that finds the pad held along this axis, so the debounce counts
        // from the last such poll, not from the press.
        cache.dPadTimer = HandSeconds();
        if (isNew) {
            cache.lastDPadState = state;
            DispatchInputEvent(reportedAs, device, state);
        }
    } else if (wasHeld && state != cache.lastDPadState) {
        forget();
        const bool isVertical = RunsAlong(state, UIInputType::ANALOG_VERTICAL);
        DispatchInputEvent(isVertical ? UIInputType::ANALOG_VERTICAL : UIInputType::ANALOG_HORIZONTAL, device,
                           UIInputState::NONE);
    }
}

void UIInputListener::UpdateDirectionState(UIInputType input, Device device, UIInputState state, UIInputState& last) {
    // NONE is let through for both axes, a direction only for its own: UP changes the vertical
    // state and leaves the horizontal one alone.
    if (state != last && (state == UIInputState::NONE || RunsAlong(state, input))) {
        last = state;
        DispatchInputEvent(input, device, state);
    }
}

}  // namespace game
