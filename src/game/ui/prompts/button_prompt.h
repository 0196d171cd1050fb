#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine

namespace game {

/// One bit for each button; a prompt has exactly one.
ENGINE_ENUM(PromptType, eA_Button = 1, eB_Button = 2, eX_Button = 4, eY_Button = 8, eLB_Button = 16, eRB_Button = 32,
            eStart_Button = 64, eLT_Button = 128, eRT_Button = 256, eLR_Button = 512, eThumbstick = 1024,
            eThumbstick_Left = 2048, eThumbstick_Right = 4096, eThumbstick_Up = 8192, eThumbstick_Down = 16384,
            eThumbstick_LeftRight = 32768, eDPad = 65536, eDPad_Left = 131072, eDPad_Right = 262144, eDPad_Up = 524288,
            eDPad_Down = 1048576, eDPad_LeftRight = 2097152);

/// The sprites of the prompt atlas, by the bit of their type.
inline constexpr std::string_view kPromptTextures[] = {
    "button_1",  "button_2",  "button_3",   "button_4",   "button_L1",   "button_R1", "button_Start", "button_L2",
    "button_R2", "button_LR", "Thumbstick", "Stick_Left", "Stick_Right", "Stick_Up",  "Stick_Down",   "Stick_LR",
    "DPad",      "DPad_Left", "DPad_Right", "DPad_Up",    "DPad_Down",   "DPad_LR"};

std::string_view PromptTextureOf(PromptType type);
/// Makes a tap on a prompt's "PromptButton" raise the input of a face button, a bumper or the start button. Any other
/// type leaves the input that the template gave it.
void SetPromptButtonInput(engine::Node& promptButton, PromptType type);

/// An icon with the text of its action. It is also how a screen describes a prompt to a row.
class ButtonPrompt : public engine::Component {
public:
    /// In its row.
    enum class Position { Left, Center, Right, CenterAlone };

    PromptType Type = PromptType::eA_Button;
    std::string Label;

    ButtonPrompt& Init(PromptType type, std::string label);

    engine::Label* TextField() const { return _uiLabel; }
    void SetTextField(engine::Label* label) { _uiLabel = label; }
    engine::Sprite* Sprite() const { return _uiSprite; }
    void SetSprite(engine::Sprite* sprite) { _uiSprite = sprite; }
    /// The icon's.
    float Width() const;
    float Height() const;

    /// Changes only the colours.
    virtual void SetUsable(bool usable);
    virtual void SetSprite(Position /*position*/) {}

private:
    ENGINE_DESCRIBED(ButtonPrompt);

    engine::Ref<engine::Label> _uiLabel;
    engine::Ref<engine::Sprite> _uiSprite;
    engine::Color _inactiveTextColor = engine::kWhite;
    engine::Color _inactiveSpriteColor = engine::kWhite;
};

/// A prompt to be touched, whose sprite is the shape of a button with the end caps of its place in the row.
class MobileButtonPrompt : public ButtonPrompt {
public:
    std::string SpriteLeft;
    std::string SpriteLeftPressed;
    std::string SpriteCenter;
    std::string SpriteCenterPressed;
    std::string SpriteCenterAlone;
    std::string SpriteCenterAlonePressed;
    engine::Ref<engine::Button> Button;

    using ButtonPrompt::SetSprite;
    /// The prompt stays hidden until the next frame, when the shape is applied.
    void SetSprite(Position position) override;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(MobileButtonPrompt);

    engine::Routine ApplyShape(Position position);
    void ShowParts(bool show);

    std::string _normalSprite;
    std::string _pressedSprite;
};

/// Puts a back prompt on its screen.
class BackPrompt : public engine::Component {
public:
    engine::Ref<engine::Widget> promptContainer;
    engine::Ref<ButtonPrompt> buttonPromptPrefab;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(BackPrompt);
};

/// Marks the labels that would change for one half of a split controller. No supported device has one.
class SplitControllerToggle : public engine::Component {
public:
    std::vector<engine::Ref<engine::Label>> controllerIcons;
    std::vector<engine::Ref<engine::Label>> callouts;

private:
    ENGINE_DESCRIBED(SplitControllerToggle);
};

/// The same for the bumpers of a screen that two players share.
class SplitControllerToggle_2Player : public engine::Component {
public:
    engine::Ref<engine::Label> leftBumperIcon;
    engine::Ref<engine::Label> rightBumperIcon;

    void ChangeBumpers(int controllerIndex) { _rememberController = controllerIndex; }
    void ChangeBumpersAfterEnable() { ChangeBumpers(_rememberController); }

private:
    ENGINE_DESCRIBED(SplitControllerToggle_2Player);

    int _rememberController = 0;
};

}  // namespace game
