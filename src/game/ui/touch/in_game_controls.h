#pragma once

#include <vector>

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
    /// The value written to the input while the control is held, from 0 to 1.
    float PowerToFake = 0.0f;
    /// The control of its group that is shown when the group is enabled.
    bool IsDefault = false;
    engine::Ref<engine::Sprite> ActiveSprite;

    void SetActive(bool active);
    void OnClick();

    void OnEnable() override { SetActive(IsDefault); }
    void OnStart() override { CollectGroup(); }
    void OnDisable() override { SetActive(false); }
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameExclusiveStaticInput);

    void CollectGroup();

    /// The group as it stood before the first frame, hidden members and this one included; one that stands alone at
    /// the top of the scene is a group of its own.
    std::vector<engine::Ref<InGameExclusiveStaticInput>> _otherExclusiveInput;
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
    /// The finger's distance from the base that gives a full deflection, in interface units.
    float MaximumAnalogRange = 100.0f;
    /// Nearer the base than this, in interface units, the finger writes nothing.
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
    /// The value written to the sideways input while a drag is under way.
    float InputPowerX = 0.0f;
    /// The value written to the upward input while a drag is under way.
    float InputPowerY = 0.0f;
    InputUtils::eInput InputFowardActionToFake = InputUtils::eInput::UI_Select;
    InputUtils::eInput InputBackwardActionToFake = InputUtils::eInput::UI_Select;
    /// The base that this control stands for; a drag to a later base presses the forward action.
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
    /// Only the sideways tilt is read.
    bool XAxisOnly = true;
    /// Multiplies the sideways tilt before it is written.
    float XAxisSensibilityFactor = 2.0f;
    /// Multiplies the forward tilt before it is scaled to the range below.
    float YAxisSensibilityFactor = 2.0f;
    /// The top of the range of forward tilt that maps onto the input.
    float YAxisMaxValue = -0.6f;
    /// The bottom of the range of forward tilt that maps onto the input.
    float YAxisMinValue = 0.0f;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InGameGyroscope);
};

/// Puts a node at a point given in the units of the interface's root, keeping its depth.
void PlaceAtRootPoint(engine::Node& node, engine::Vec2 point);

}  // namespace game
