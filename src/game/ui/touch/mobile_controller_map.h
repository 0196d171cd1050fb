#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/input/input_utils.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// One button of an on-screen controller, which asks the automation service to press what it stands for.
class MobileControllerMap : public engine::Component {
public:
    ENGINE_NESTED_ENUM(controllerMap, button_1, button_2, button_3, button_4, Start, b_L1, b_L2, b_R1, b_R2, Lstick_Up,
                       Lstick_Down, Lstick_Left, Lstick_Right, Rstick_Up, Rstick_Down, Rstick_Left, Rstick_Right);

    controllerMap mapToButton = controllerMap::button_1;

    void OnStart() override;
    void OnClick();
    void OnPress(bool isPressed);
    /// The mouse leaving the button plays its release, as a finger sliding off it does.
    void OnHover(bool isOver);
    void OnDragOut() { AnimateButtonRelease(); }

    void AnimateButtonClicked();
    void AnimateButtonPressed();
    void AnimateButtonRelease();
    static void PressButton(InputUtils::eInput button);
    static void PressAxis(InputUtils::eInput axis, float direction);

private:
    ENGINE_DESCRIBED(MobileControllerMap);

    void PlayState(std::string_view state);

    /// The animation states of the feedback.
    std::string _pressed = "Pressed";
    std::string _released = "Released";
    std::string _clicked = "Clicked";
    /// Found on the button when it starts; a button without one only sounds.
    engine::Ref<engine::Animator> _anim;
    /// How far a pressed direction deflects its axis, from 0 to 1.
    float _axisAmount = 1.0f;
};

}  // namespace game
