/*
 * Implements the controls of the viewer's panels and the way their handlers find them. A setter
 * stores the new value, then raises the event through Deliver, which puts the widget in the shared
 * slot of its kind for the duration; handlers read it back through the static Current methods.
 * Labels are not touched by the setters, because each widget rewrites its label on late update.
 * Open lists are kept in a second shared collection that is tidied when it is queried.
 */
#include "game/debug/viewer/viewer_widgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/debug/viewer/character_viewer_ui_controller.h"

namespace game {
namespace {

/// The widget of each kind whose event is being delivered.
struct DeliveringWidgets {
    ViewerToggle* toggle = nullptr;
    ViewerPopupList* popupList = nullptr;
    // A slot apart from the plain list's lets a handler of one kind change a list of the other
    // without hiding the list that called it.
    ViewerPopupList* scrollableList = nullptr;
    ViewerSlider* slider = nullptr;
    ViewerInput* input = nullptr;
};

DeliveringWidgets& Delivering() {
    return engine::Global<DeliveringWidgets>();
}

/// Makes the widget the current one of its kind while the event is raised; an event raised inside keeps the outer
/// one for after it.
template <class T>
void Deliver(T*& slot, T* widget, engine::Event<>& event) {
    // If toggle A's handler sets toggle B, the slot goes from null to A, to B, back to A and then
    // to null, so A's remaining handlers still read A.
    T* const outer = std::exchange(slot, widget);
    event.Raise();
    slot = outer;
}

std::vector<engine::Ref<ViewerPopupList>>& OpenLists() {
    return engine::Global<std::vector<engine::Ref<ViewerPopupList>>>();
}

}  // namespace

ENGINE_TYPE(ViewerWidget, engine::Component) {
    ENGINE_FIELD(_caption);
    ENGINE_FIELD(_label);
    type.Method("OnClick", &ViewerWidget::OnClick);
}

ENGINE_TYPE(ViewerToggle, ViewerWidget) {
    ENGINE_FIELD(_value);
}

ENGINE_TYPE(ViewerPopupList, ViewerWidget) {
    ENGINE_FIELD(_items);
    ENGINE_FIELD(_value);
    ENGINE_FIELD(_scrollable);
}

ENGINE_TYPE(ViewerSlider, ViewerWidget) {
    ENGINE_FIELD(_value);
}

ENGINE_TYPE(ViewerInput, ViewerWidget) {
    ENGINE_FIELD(_value);
}

ENGINE_TYPE(ViewerButton, ViewerWidget) {}

void ViewerWidget::Refresh() const {
    if (_label) {
        const std::string value = ValueText();
        // An empty value leaves the caption alone, without trailing blanks. Otherwise the value
        // follows the caption, inside a colour tag unless the row is highlighted.
        _label->SetText(value.empty()    ? _caption
                        : _isHighlighted ? fmt::format("{}   {}", _caption, value)
                                         : fmt::format("{}   [9FB0C8]{}[-]", _caption, value));
    }
}

void ViewerWidget::OnClick() {
    if (CharacterViewerUIController* controls = engine::FindComponent<CharacterViewerUIController>()) {
        controls->ClickRow(&GetNode());
    }
}

ViewerToggle* ViewerToggle::Current() {
    return Delivering().toggle;
}

void ViewerToggle::SetValue(bool value) {
    if (value != _value) {
        // The value is stored before the event, so handlers read the new one. Setting the same
        // value again raises nothing.
        _value = value;
        Deliver(Delivering().toggle, this, OnChange);
    }
}

ViewerPopupList* ViewerPopupList::Current() {
    return Delivering().popupList;
}

ViewerPopupList* ViewerPopupList::CurrentScrollable() {
    return Delivering().scrollableList;
}

std::string ViewerPopupList::WithoutLineBreaks(std::string entry) {
    std::erase(entry, '\r');
    return entry;
}

bool ViewerPopupList::IsAnyOpen() {
    // Close just clears a flag, so closed and destroyed lists are dropped here. This must come
    // first, as the test below dereferences each remaining entry.
    std::erase_if(OpenLists(), [](const engine::Ref<ViewerPopupList>& list) { return !list || !list->IsOpen(); });
    return std::ranges::any_of(OpenLists(),
                               [](const engine::Ref<ViewerPopupList>& list) { return !list->_scrollable; });
}

// Empties the chosen value as well as the entries, unlike SetItems, which keeps a value that may
// no longer be among them. Neither raises an event.
void ViewerPopupList::Clear() {
    _items.clear();
    _value.clear();
    _scroll = 0;
}

void ViewerPopupList::SetItems(std::vector<std::string> items) {
    _items = std::move(items);
    _scroll = 0;
}

void ViewerPopupList::SetValue(std::string value) {
    _value = std::move(value);
    Deliver(_scrollable ? Delivering().scrollableList : Delivering().popupList, this, OnChange);
}

int ViewerPopupList::ValueIndex() const {
    // The first match counts, so of two equal entries the earlier one's index is returned.
    const auto found = std::ranges::find(_items, _value);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

void ViewerPopupList::Open() {
    _isOpen = true;
    // A list closed and reopened before the next tidying is still in the collection, so it is not
    // added twice.
    if (std::ranges::count(OpenLists(), this) == 0) {
        OpenLists().push_back(this);
    }
}

std::string ViewerPopupList::ValueText() const {
    if (!_isOpen) {
        return _value;
    }
    // The index is shown counting from one: the second of five entries reads 2/5. A value that is
    // not among the entries reads 0/5.
    return fmt::format("< {} >   {}/{}", _value, ValueIndex() + 1, _items.size());
}

ViewerSlider* ViewerSlider::Current() {
    return Delivering().slider;
}

void ViewerSlider::SetValue(float value) {
    // Clamping before the comparison means that pushing a slider at 1 up to 1.3 raises no change.
    value = std::clamp(value, 0.0f, 1.0f);
    if (value != _value) {
        _value = value;
        Deliver(Delivering().slider, this, OnChange);
    }
}

std::string ViewerSlider::ValueText() const {
    return fmt::format("{:.2f}", _value);
}

ViewerInput* ViewerInput::Current() {
    return Delivering().input;
}

void ViewerInput::SetValue(std::string value) {
    _value = std::move(value);
    // Unlike the toggle and the slider, this raises a change even for equal text. Submit below
    // uses the same slot, so handlers of either event read the input through Current.
    Deliver(Delivering().input, this, OnChange);
}

void ViewerInput::Submit() {
    Deliver(Delivering().input, this, OnSubmit);
}

}  // namespace game
