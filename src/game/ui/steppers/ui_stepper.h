#pragma once

#include <vector>

#include "game/audio/ui_sound.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/elements/common_button_data.h"
#include "game/ui/framework/elements/ui_element.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A settings row that steps through its entries on the directions sent to it, and on clicks of its arrows. Its
/// `OnValueChanged` carries no value: listeners read the stepper.
class UIStepper : public UIElement {
public:
    enum class StepperEvent { eNext, ePrev };
    enum class StepperIndicatorState { eInactive, eActive };

    /// An arrow and its icon, with the sprite name of each in each state. An empty name changes nothing.
    struct Arrow {
        ENGINE_DESCRIBED(Arrow);

        engine::Ref<engine::Sprite> Indicator;
        engine::Ref<engine::Sprite> IndicatorIcon;
        std::string NormalState;
        std::string SelectState;
        std::string DeselectState;
        std::string IconNormalState;
        std::string IconSelectState;
        UISound::SoundEvent Sound = UISound::SoundEvent::eGeneric;
    };

    const std::vector<CommonButtonData>& Data() const { return _data; }
    void SetData(std::vector<CommonButtonData> data) { _data = std::move(data); }
    bool IsLooping() const { return _isLooping; }
    void SetIsLooping(bool isLooping) { _isLooping = isLooping; }
    bool IsHorizontal() const { return _isHorizontal; }
    void SetIsHorizontal(bool isHorizontal) { _isHorizontal = isHorizontal; }
    engine::Label* DescriptionField() const { return _descriptionField; }
    void SetDescription(std::string text);

    virtual void SetValue(int index) { _currentIndex = index; }
    /// The index, or else the `Uid` of its entry.
    virtual int GetValue(bool getCurrentIndex = false) const;
    /// -1 when no entry has that `Uid`.
    int GetDataIndex(int dataUid) const;
    virtual void ChangeValue(StepperEvent dirEvent);
    virtual void SetIndicatorState(StepperEvent dirEvent, StepperIndicatorState state);
    void SetActive(bool active);
    void Reset();

    void OnNextTap() { ChangeValue(StepperEvent::eNext); }
    void OnPrevTap() { ChangeValue(StepperEvent::ePrev); }
    void OnDirectionalInput(InputUtils::eInputQuadrant direction);

    void OnCreate() override { Reset(); }

    Arrow Prev;
    Arrow Next;
    engine::Ref<engine::Sprite> IndicatorBacking;
    engine::Ref<engine::Sprite> DescriptionBacking;
    engine::Ref<engine::Sprite> FocusedRowIcon;

protected:
    int _currentIndex = -1;

private:
    ENGINE_DESCRIBED(UIStepper);

    engine::Ref<engine::Label> _descriptionField;
    std::vector<CommonButtonData> _data;
    bool _isLooping = false;
    bool _isHorizontal = true;
};

/// A stepper that shows its entry in capitals.
class UITextStepper : public UIStepper {
public:
    engine::Label* DataField() const { return _dataField; }
    void SetValue(int dataId) override;
    void OnItemFocused() { ShowFocus(true); }
    void OnItemUnFocused() { ShowFocus(false); }

private:
    ENGINE_DESCRIBED(UITextStepper);

    void ShowFocus(bool hasFocus);

    /// The text changes colour with the focus.
    bool _useFocusColors = true;
    engine::Ref<engine::Label> _dataField;
};

}  // namespace game
