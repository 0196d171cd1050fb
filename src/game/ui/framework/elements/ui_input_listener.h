#pragma once

#include <array>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "game/ui/framework/elements/ui_input.h"

namespace game {

/// Turns the named inputs of the local devices into the interface's input events, once a frame.
class UIInputListener : public engine::Trackable {
public:
    static UIInputListener& Instance();

    engine::Event<UIInputType, Device, UIInputState> OnInputEvent;

    void DispatchInputEvent(UIInputType input, Device device, UIInputState state) const;
    /// At the end of the frame.
    void DelayDispatchInputEvent(UIInputType input, Device device, UIInputState state);

    /// When the trigger was pulled, or the largest float if it is not down or has been reported.
    float GetTriggerTimeStamp(UIInputType trigger, Device device) const;
    void SetTriggerTimeStamp(UIInputType trigger, Device device, float value);

    static bool IsButtonType(int type);
    static bool IsTriggerType(int type);
    static bool IsAxisType(int type);

    void OnUpdate(float delta);

private:
    struct InputCache {
        UIInputState lastAnalogHorizontalState = UIInputState::NONE;
        UIInputState lastAnalogVerticleState = UIInputState::NONE;
        UIInputState lastRightStickHorizontalState = UIInputState::NONE;
        UIInputState lastRightStickVerticleState = UIInputState::NONE;
        UIInputState lastDPadState = UIInputState::NONE;
        float dPadTimer = 0.0f;
        std::optional<float> leftTriggerTime;
        std::optional<float> rightTriggerTime;
    };

    InputCache& CacheOf(Device device) { return deviceInputCache.at(static_cast<std::size_t>(device)); }
    void PollButtons(Device device);
    void PollTriggers(Device device);
    void PollDPad(Device device, UIInputType reportedAs);
    void UpdateDirectionState(UIInputType input, Device device, UIInputState state, UIInputState& last);
    engine::Routine DispatchAtEndOfFrame(UIInputType input, Device device, UIInputState state);

    std::array<InputCache, static_cast<std::size_t>(Device::Count)> deviceInputCache;
};

}  // namespace game
