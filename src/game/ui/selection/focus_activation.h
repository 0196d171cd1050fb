#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/input/input_utils.h"
#include "game/ui/selection/ui_focus_controller.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// Focuses a node and presses inputs of the first pad when its own node is clicked, or for as long as it is pressed.
class SetInFocusAndActivate : public engine::Component {
public:
    /// Its own node when unset.
    engine::Ref<engine::Node> TargetToSetInFocus;
    /// Activating leaves the focus where it is.
    bool SkipFocus = false;
    /// The pointer passing over the widget does not focus it.
    bool SkipHover = false;
    std::vector<UIFocusController::GenericInputs> InputsToFake{UIFocusController::GenericInputs::Select};
    std::vector<float> PowerForEnumInputs{1.0f};
    std::vector<InputUtils::eInput> InputsNameToFake;
    std::vector<float> PowerForNamedInputs;
    /// The widget acts when it is pressed rather than when the click is over.
    bool IsOnPressInput = false;
    engine::Ref<engine::Node> DragInputFoward;
    engine::Ref<engine::Sprite> SpriteToUpdate;
    std::string SpriteNormal;
    std::string SpriteClicked;

    void ActivateInput();
    void OnClick();
    void OnPress();
    void OnHover(bool isOver);
    void OnDrag(engine::Vec2 delta);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SetInFocusAndActivate);

    bool IsButtonDisabled() const;
    void FocusTarget();

    bool pressed = false;
    std::optional<float> _clickedAt;
    int _activatedFrame = -1;
};

/// Clicks a series of those, one a frame.
class FocusAndActivateSeries : public engine::Component {
public:
    std::vector<engine::Ref<SetInFocusAndActivate>> SeriesOfComponents;

    void OnClick();

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(FocusAndActivateSeries);

    std::optional<std::size_t> _next;
};

/// Lights one of two arrows while its node is told of a held direction.
class UIDirectionalInputIndicator : public engine::Component {
public:
    enum class eDirection { Next, Prev };
    enum class eIndicatorState { Inactive, Active };

    bool IsHorizontal = true;

    void OnDirectionalInput(InputUtils::eInputQuadrant direction);
    virtual void SetIndicatorState(eDirection dirEvent, eIndicatorState state);
    void Reset();

    void OnCreate() override { Reset(); }

    bool PlaySoundOnActivation() const { return _playSoundOnActivation; }
    engine::Sprite* PrevIndicator() const { return _prevIndicator; }
    const std::string& PrevNormalState() const { return _prevNormalState; }
    const std::string& PrevSelectState() const { return _prevSelectState; }
    engine::Sprite* NextIndicator() const { return _nextIndicator; }
    const std::string& NextNormalState() const { return _nextNormalState; }
    const std::string& NextSelectState() const { return _nextSelectState; }

private:
    ENGINE_DESCRIBED(UIDirectionalInputIndicator);

    void SwitchBothOff();

    /// A sound plays when the indicator lights.
    bool _playSoundOnActivation = false;
    engine::Ref<engine::Sprite> _prevIndicator;
    std::string _prevNormalState;
    std::string _prevSelectState;
    engine::Ref<engine::Sprite> _nextIndicator;
    std::string _nextNormalState;
    std::string _nextSelectState;
};

}  // namespace game
