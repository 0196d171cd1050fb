#pragma once

#include "game/match/scoring/records/base_type.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace engine {
class Sprite;
}

namespace game {

/// One of a group of radio buttons, which are all those below its parent. The selected one holds its input.
class InGameExclusiveStaticInput : public engine::Component {
public:
    /// Before the other widgets, so that a button or stick on the same axis has the last word.
    static constexpr int kDefaultOrder = kTouchWidgetOrder - 1;

    InputUtils::eInput InputToFake = InputUtils::eInput::UI_Select;
    float PowerToFake = 0.0f;
    bool IsDefault = false;
    engine::Ref<engine::Sprite> ActiveSprite;

    void SetActive(bool active);
    void OnClick();

    void OnEnable() override { SetActive(IsDefault); }
    void OnDisable() override { SetActive(false); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameExclusiveStaticInput);

    bool _active = false;
};

/// A floating stick, whose base goes to where the finger lands.
class InGameFakeAnalogue : public engine::Component {
public:
    static constexpr int kDefaultOrder = kTouchWidgetOrder;

    InputUtils::eInput InputXToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputYToFake = InputUtils::eInput::UI_Select;
    /// The base and the knob.
    engine::Ref<engine::Node> AnalogStartPoint;
    engine::Ref<engine::Node> AnalogImage;
    float MaximumAnalogRange = 100.0f;
    float MinimumAnalogRange = 10.0f;
    /// The stick is let go when the finger leaves it.
    engine::Ref<engine::Node> ToleranceArea;

    void OnPress(bool isPressed);
    void UpdateAnalogImagePosition();

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameFakeAnalogue);

    engine::Vec2 FingerOffset() const;
    void Release();

    engine::Vec3 _analogStartPointInitialPosition{0.0f};
    engine::Vec3 _analogPointInitialPosition{0.0f};
    bool _active = false;
    engine::Vec2 _analogBasePosition{0.0f};
};

/// A base marker. Dropping another marker on it raises this base's direction, and either advance or return.
class InGameFakeInputDrag : public MobileInputListener {
public:
    InputUtils::eInput InputXToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputYToFake = InputUtils::eInput::UI_Select;
    float InputPowerX = 0.0f;
    float InputPowerY = 0.0f;
    InputUtils::eInput InputFowardActionToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputBackwardActionToFake = InputUtils::eInput::UI_Select;
    eBaseType Base{};

    void OnDrop(engine::Node* dragged);

private:
    ENGINE_DESCRIBED(InGameFakeInputDrag);
};

/// Writes the tilt of the device to one or two axes, in every frame.
class InGameGyroscope : public engine::Component {
public:
    static constexpr int kDefaultOrder = kTouchWidgetOrder;

    InputUtils::eInput InputXToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputYToFake = InputUtils::eInput::UI_Select;
    bool XAxisOnly = true;
    float XAxisSensibilityFactor = 2.0f;
    float YAxisSensibilityFactor = 2.0f;
    float YAxisMaxValue = -0.6f;
    float YAxisMinValue = 0.0f;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameGyroscope);
};

/// Puts a node at a point given in the units of the interface's root, keeping its depth.
void PlaceAtRootPoint(engine::Node& node, engine::Vec2 point);

}  // namespace game
