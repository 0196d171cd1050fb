#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// One control of the character viewer's panels: a row that shows its caption and its value. While it delivers its
/// change or its submit, it is the current one of its kind, which is how the handlers bound to it read it.
class ViewerWidget : public engine::Component {
    ENGINE_DESCRIBED(ViewerWidget);

public:
    engine::Event<> OnChange;
    /// Only a text input submits.
    engine::Event<> OnSubmit;

    /// What the row shows after its caption.
    virtual std::string ValueText() const { return {}; }
    /// Shows the caption and the value on the row's label.
    void Refresh() const;
    /// On the highlight the value takes the label's own colour, which the highlight sets.
    void SetHighlighted(bool highlighted) { _isHighlighted = highlighted; }

    void OnLateUpdate() override { Refresh(); }
    /// The pointer's click on the row: the panels highlight and operate it.
    void OnClick();

protected:
    std::string _caption;
    engine::Ref<engine::Label> _label;
    bool _isHighlighted = false;
};

/// A switch.
class ViewerToggle : public ViewerWidget {
    ENGINE_DESCRIBED(ViewerToggle);

public:
    /// The toggle whose change is being delivered, or null.
    static ViewerToggle* Current();

    bool Value() const { return _value; }
    /// Delivers a change when the value is new.
    void SetValue(bool value);
    std::string ValueText() const override { return _value ? "On" : "Off"; }

private:
    /// Whether the switch is on.
    bool _value = false;
};

/// A list of entries of which one is the value, opened to walk through them. The scrollable kind is told apart from
/// the plain one, as the handlers of each ask for their own kind.
class ViewerPopupList : public ViewerWidget {
    ENGINE_DESCRIBED(ViewerPopupList);

public:
    /// The plain list whose change is being delivered, or null.
    static ViewerPopupList* Current();
    /// The scrollable list whose change is being delivered, or null.
    static ViewerPopupList* CurrentScrollable();
    /// Whether some plain list is open.
    static bool IsAnyOpen();

    /// An entry as the handlers compare it: without the line breaks that entries written as lines of text keep.
    static std::string WithoutLineBreaks(std::string entry);

    const std::vector<std::string>& Items() const { return _items; }
    void Clear();
    void AddItem(std::string item) { _items.push_back(std::move(item)); }
    void SetItems(std::vector<std::string> items);
    const std::string& Value() const { return _value; }
    /// Delivers a change, even when the value is the same.
    void SetValue(std::string value);
    /// Shows a value that another control has brought about, without delivering anything.
    void SetValueQuietly(std::string value) { _value = std::move(value); }
    /// The position of the value among the entries, or -1.
    int ValueIndex() const;

    bool IsOpen() const { return _isOpen; }
    void Open();
    void Close() { _isOpen = false; }
    /// Puts the list back at its first entry, as the panel shows it.
    void ScrollToTop() { _scroll = 0; }
    std::string ValueText() const override;

private:
    std::vector<std::string> _items;
    /// The entry chosen.
    std::string _value;
    /// The scrollable kind, which has handlers of its own.
    bool _scrollable = false;
    bool _isOpen = false;
    int _scroll = 0;
};

/// A value from 0 to 1.
class ViewerSlider : public ViewerWidget {
    ENGINE_DESCRIBED(ViewerSlider);

public:
    static ViewerSlider* Current();

    float Value() const { return _value; }
    /// Clamped; delivers a change when the value is new.
    void SetValue(float value);
    std::string ValueText() const override;

private:
    /// Where the slider stands, from 0 to 1.
    float _value = 0.5f;
};

/// A line of text; the typeable kind submits what was typed on the number pad.
class ViewerInput : public ViewerWidget {
    ENGINE_DESCRIBED(ViewerInput);

public:
    static ViewerInput* Current();

    const std::string& Value() const { return _value; }
    /// Sets the text without delivering anything.
    void SetValueQuietly(std::string value) { _value = std::move(value); }
    /// Delivers a change.
    void SetValue(std::string value);
    /// Delivers a submit with the present text.
    void Submit();
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected) { _isSelected = selected; }
    std::string ValueText() const override { return _isSelected ? _value + "_" : _value; }

private:
    /// The text.
    std::string _value;
    bool _isSelected = false;
};

/// A push button; its click is its change.
class ViewerButton : public ViewerWidget {
    ENGINE_DESCRIBED(ViewerButton);

public:
    void Click() { OnChange.Raise(); }
};

}  // namespace game
