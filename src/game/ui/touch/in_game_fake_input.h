#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/touch/mobile_input_listener.h"

namespace engine {
class Sprite;
}

namespace game {

/// An on-screen button that raises inputs when it is clicked, or in every frame while it is held.
class InGameFakeInput : public MobileInputListener {
public:
    static constexpr float kStayPressedTime = 0.1f;

    std::vector<InputUtils::eInput> InputsToFake{InputUtils::eInput::UI_Select};
    /// Inputs beyond its end have the power 1.
    std::vector<float> PowerForEachInput{1.0f};
    /// The input is written when the control is pressed rather than when it is released.
    bool IsOnPressInput = false;
    /// These send in its place while the finger is on them too.
    std::vector<engine::Ref<InGameFakeInput>> HigherPriorityInput;
    engine::Ref<engine::Sprite> ButtonSprite;
    std::string UnpressedSpriteName;
    std::string PressedSpriteName;
    /// Whether it writes the input table, as a match wants; otherwise it sends the menus' input events.
    bool UseInputManagerAbstractionLayer = false;

    virtual void OnClick();
    virtual void ActivateInput();
    virtual void SendInput();
    virtual void OnPress();
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameFakeInput);

    bool HasPressedLook() const;

    bool _pressed = false;
    float _pressStartTime = 0.0f;
};

/// A button that goes on sending for a second after it has fired.
class InGameFakeInputRepeatter : public InGameFakeInput {
public:
    static constexpr float kRepeatTime = 1.0f;

    void SendInput() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameFakeInputRepeatter);

    std::optional<float> _initialTime;
};

}  // namespace game
