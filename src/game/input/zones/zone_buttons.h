#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/input/zones/input_control.h"

namespace engine {
class Label;
}

namespace game {

/// A zone that is pressed by a single touch that lands on it and is lifted inside it.
class ZoneButton : public InputControl {
protected:
    /// Called once a frame; true in the frame in which the press is complete.
    bool AdvancePress();

private:
    bool _isDown = false;
};

/// Presses its mapped button in the InputController.
class StandardButton : public ZoneButton {
public:
    using ButtonCallback = std::function<void()>;

    void SetButtonCallback(ButtonCallback callback) { mo_ButtonCallback = std::move(callback); }

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(StandardButton);

    ButtonCallback mo_ButtonCallback;
};

/// A value that steps round a list of named states.
class ToggleableValue : public engine::Component {
public:
    /// Is given the new state, and may refuse it.
    using ToggleValueCallback = std::function<bool(int newValue)>;

    std::vector<std::string> mtsz_ToggleStates;

    const std::string& GetCurrentToggleStateName() const { return mtsz_ToggleStates.at(mi_CurrentToggleState); }
    int GetToggleState() const { return mi_CurrentToggleState; }
    bool HasToggleStateChanged() const { return mb_ToggleStateChanged; }
    void RegisterCallback(ToggleValueCallback callback) { mo_Callback = std::move(callback); }

    /// Tells whether the state changed.
    bool ToggleValue();
    bool ApplyValue() const { return mo_Callback(mi_CurrentToggleState); }

private:
    ENGINE_DESCRIBED(ToggleableValue);

    int mi_CurrentToggleState = 0;
    bool mb_ToggleStateChanged = false;
    ToggleValueCallback mo_Callback;
};

/// Steps a value, and shows the name of its state.
class ToggleButton : public ZoneButton {
public:
    engine::Ref<ToggleableValue> mo_ToggleableValue;
    engine::Ref<engine::Label> mo_Text;

    void OnStart() override { ShowState(); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(ToggleButton);

    void ShowState();
};

/// Loads a scene, in the frame after it was pressed.
class LoadLevelButton : public ZoneButton {
public:
    std::string msz_level;
    std::string msz_loadingScreenPrefabResource;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(LoadLevelButton);

    bool mb_load = false;
};

}  // namespace game
