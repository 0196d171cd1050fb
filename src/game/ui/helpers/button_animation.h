#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/audio/ui_sound.h"
#include "game/ui/framework/elements/ui_input.h"

namespace engine {
class Label;
class Light;
class Renderer;
}  // namespace engine

namespace game {

class UIElement;

/// Sounds a button as it gains its device's selection and is chosen, and plays the states of its animator, if it has
/// one: "Init", "Normal", "Hover" and "HoverIdle", and for a disabled button the same with "Locked_" in front.
class AnimateOnHover : public engine::Component {
public:
    void PlayHoverSound() const;
    void OnClick();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(AnimateOnHover);

    bool IsSelected() const;
    bool SoundsForItself() const;
    void AnimateUnselected(bool isLocked);
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    /// The online peer hears the button's highlight too.
    bool _syncSound = true;
    /// How long the button stays silent after it is enabled, and its click after a click.
    float _SoundDelay = 0.4f;
    /// A locked button goes straight to its locked rest the first time it is left unhighlighted.
    bool startLocked = true;
    /// The game times from which each sound may play.
    float _hoverSoundFrom = engine::kFloatMax;
    float _clickSoundFrom = engine::kFloatMax;
    bool _wasSelected = false;
};

/// Plays a state and a sound when its button is clicked, or the error sound if that is disabled.
class AnimateOnTouch : public engine::Component {
public:
    void OnClick();
    void PlayHoverSound() const { PlayIfSafe(UISound::SoundType::eHighlight); }
    void PlayLockedSound() const { PlayIfSafe(UISound::SoundType::eError); }

    void OnEnable() override;

private:
    ENGINE_DESCRIBED(AnimateOnTouch);

    void PlayIfSafe(UISound::SoundType type) const;

    UISound::SoundEvent _highlightSound = UISound::SoundEvent::eGeneric;
    /// The online peer hears the button's highlight too.
    bool _syncSound = true;
    /// After the button is enabled, how long its highlight stays silent.
    float _hoverSoundDelay = 0.4f;
    std::string _statePressed = "Hover";
    float _soundFrom = engine::kFloatMax;
};

/// A button of the scene made of a light, a mesh and a label.
class UIButtonLight : public engine::Component {
public:
    virtual void OnPress(bool isPressed);
    virtual void OnFocus(bool isOver);

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UIButtonLight);

    void SetColor(const engine::Color& color) const;

    engine::Ref<engine::Light> _light;
    engine::Ref<engine::Renderer> _mesh;
    engine::Ref<engine::Label> _label;
    /// The light's intensity while the button is not highlighted.
    float _normalLightIntensity = 0.0f;
    /// The light's intensity while the button is highlighted.
    float _overLightIntensity = 0.0f;
    engine::Color _normalStateColor;
    engine::Color _selectedStateColor;
    /// The share of the way to its target intensity that the light moves each second.
    float _intensitySmooth = 3.0f;
    bool _increasingIntensity = false;
};

/// A button with a node for each of its looks.
class UIButton3D : public engine::Component {
public:
    virtual void OnPress(bool isPressed) { SetState(isPressed ? _pressedState : _hoverState); }
    virtual void OnFocus(bool isOver) { SetState(isOver ? _hoverState : _normalState); }
    /// Null shows the normal look.
    virtual void SetState(engine::Node* state);
    bool isEnabled() const;
    void SetIsEnabled(bool enabled);

    void OnCreate() override { SetState(_normalState); }

private:
    ENGINE_DESCRIBED(UIButton3D);

    engine::Ref<engine::Node> _normalState;
    engine::Ref<engine::Node> _hoverState;
    engine::Ref<engine::Node> _pressedState;
    engine::Ref<engine::Node> _disabledState;
};

}  // namespace game
