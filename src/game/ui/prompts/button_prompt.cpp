/*
 * Draws button prompts and ties a prompt's type to its texture and its input. The type's single
 * bit becomes an index that serves both the atlas names and the generic inputs. A touch prompt
 * gets its look in two steps: SetSprite finds the parts and hides them, then a routine applies the
 * sprites for its place a frame later, after which OnUpdate swaps the normal and the pressed
 * picture. BackPrompt instead copies a template into its container once, when it is created.
 */
#include "game/ui/prompts/button_prompt.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "game/localization/ui_localization.h"
#include "game/ui/selection/focus_activation.h"

namespace game {
namespace {

constexpr engine::Vec3 kHalfTurn{0.0f, 180.0f, 0.0f};
/// The child whose sprite a touch prompt shows when its template names none.
constexpr std::string_view kIconName = "icon";

// The bit width less one is the position of the single set bit: eA_Button, 1, gives 0, and
// eLB_Button, 16, gives 5 - 1 = 4. Zero would give -1, so a type without a bit must not reach the
// texture lookup.
int BitOfPromptType(PromptType type) {
    return std::bit_width(static_cast<unsigned>(type)) - 1;
}

}  // namespace

std::string_view PromptTextureOf(PromptType type) {
    return kPromptTextures[BitOfPromptType(type)];
}

void SetPromptButtonInput(engine::Node& promptButton, PromptType type) {
    // Rewrites just the first faked input; a node without the component, or with an empty list, is
    // left alone. The comparison works on the enum's numbers, so it admits the types from 1 up to
    // 64.
    auto* activator = promptButton.GetComponent<SetInFocusAndActivate>();
    if (activator != nullptr && !activator->InputsToFake.empty() && type <= PromptType::eStart_Button) {
        // The prompts' bits are in the order of the generic inputs.
        activator->InputsToFake.front() = static_cast<UIFocusController::GenericInputs>(BitOfPromptType(type));
    }
}

ENGINE_TYPE(ButtonPrompt, engine::Component) {
    ENGINE_FIELD(_uiLabel);
    ENGINE_FIELD(_uiSprite);
    ENGINE_FIELD(_inactiveTextColor);
    ENGINE_FIELD(_inactiveSpriteColor);
    ENGINE_FIELD(Type);
    ENGINE_FIELD(Label);
}

ButtonPrompt& ButtonPrompt::Init(PromptType type, std::string label) {
    Type = type;
    Label = std::move(label);
    return *this;
}

float ButtonPrompt::Width() const {
    return static_cast<float>(_uiSprite->Width());
}

float ButtonPrompt::Height() const {
    return static_cast<float>(_uiSprite->Height());
}

// Usable means plain white, so a tint from the template is not restored. Both the icon and the
// label must be set.
void ButtonPrompt::SetUsable(bool usable) {
    _uiSprite->SetColor(usable ? engine::kWhite : _inactiveSpriteColor);
    _uiLabel->SetColor(usable ? engine::kWhite : _inactiveTextColor);
}

ENGINE_TYPE(MobileButtonPrompt, ButtonPrompt) {
    type.Field("_uiButton", &MobileButtonPrompt::Button);
    type.Field("_uiSpriteLeft", &MobileButtonPrompt::SpriteLeft);
    type.Field("_uiSpriteLeftPressed", &MobileButtonPrompt::SpriteLeftPressed);
    type.Field("_uiSpriteCenter", &MobileButtonPrompt::SpriteCenter);
    type.Field("_uiSpriteCenterPressed", &MobileButtonPrompt::SpriteCenterPressed);
    type.Field("_uiSpriteCenterAlone", &MobileButtonPrompt::SpriteCenterAlone);
    type.Field("_uiSpriteCenterAlonePressed", &MobileButtonPrompt::SpriteCenterAlonePressed);
}

void MobileButtonPrompt::SetSprite(Position position) {
    if (Sprite() == nullptr) {
        const engine::Node* icon = GetNode().Find(kIconName);
        // This picks the overload that stores a sprite pointer, so it does not recurse.
        SetSprite(icon != nullptr ? icon->GetComponent<engine::Sprite>() : nullptr);
    }
    // The end caps are the icon's pictures; a template without one cannot show its place in the row.
    if (Sprite() == nullptr) {
        throw engine::ContentError(fmt::format("{}: a touch prompt needs an icon, or a child \"{}\" with a sprite",
                                               GetNode().Name(), kIconName));
    }
    if (TextField() == nullptr) {
        SetTextField(GetComponentInChildren<engine::Label>());
    }
    if (!Button) {
        Button = GetComponentInChildren<engine::Button>();
    }
    ShowParts(false);
    StartRoutine(ApplyShape(position));
}

void MobileButtonPrompt::ShowParts(bool show) {
    // Faded and not disabled, so that a row can measure the prompt meanwhile.
    Sprite()->SetAlpha(show ? 1.0f : 0.0f);
    if (TextField() != nullptr) {
        TextField()->SetAlpha(show ? 1.0f : 0.0f);
    }
}

engine::Routine MobileButtonPrompt::ApplyShape(Position position) {
    co_await engine::NextFrame();
    ShowParts(true);
    if (position == Position::Center) {
        _normalSprite = SpriteCenter;
        _pressedSprite = SpriteCenterPressed;
    } else if (position == Position::CenterAlone) {
        _normalSprite = SpriteCenterAlone;
        _pressedSprite = SpriteCenterAlonePressed;
    } else {
        // Left and Right share this cap; Right is mirrored below.
        _normalSprite = SpriteLeft;
        _pressedSprite = SpriteLeftPressed;
    }
    Sprite()->SetSpriteName(_normalSprite);
    if (position == Position::Right) {
        // The left cap faces the other way, and the text is turned back.
        GetNode().SetEulerAngles(kHalfTurn);
        if (TextField() != nullptr) {
            // The prompt's half turn and this one add up to 360 degrees, so the text reads the
            // right way round.
            TextField()->GetNode().SetLocalEulerAngles(kHalfTurn);
        }
    }
}

void MobileButtonPrompt::OnUpdate() {
    // The normal name stays empty until ApplyShape sets it, so until then the sprite keeps the
    // picture it has.
    if (Button && !_normalSprite.empty()) {
        Sprite()->SetSpriteName(Button->State() == engine::ButtonLook::Pressed ? _pressedSprite : _normalSprite);
    }
}

ENGINE_TYPE(BackPrompt, engine::Component) {
    ENGINE_FIELD(promptContainer);
    ENGINE_FIELD(buttonPromptPrefab);
}

void BackPrompt::OnCreate() {
    ButtonPrompt& prompt = *engine::Instantiate(*buttonPromptPrefab, &promptContainer->GetNode());
    prompt.GetNode().SetPosition(promptContainer->GetNode().Position());
    prompt.GetNode().SetActive(true);
    if (prompt.TextField() != nullptr) {
        prompt.TextField()->SetText(UILocalization::kPromptBack());
    }
    // Type is recorded here without choosing a picture: the sprite stays the template's and takes
    // its native size.
    if (prompt.Sprite() != nullptr) {
        prompt.Type = PromptType::eB_Button;
        prompt.Sprite()->UseNativeSize();
    }
}

ENGINE_TYPE(SplitControllerToggle, engine::Component) {
    ENGINE_FIELD(controllerIcons);
    ENGINE_FIELD(callouts);
}

ENGINE_TYPE(SplitControllerToggle_2Player, engine::Component) {
    ENGINE_FIELD(leftBumperIcon);
    ENGINE_FIELD(rightBumperIcon);
}

}  // namespace game
