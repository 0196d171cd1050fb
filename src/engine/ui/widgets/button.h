#pragma once

#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(ButtonLook, Normal, Hover, Pressed, Disabled);

/// Makes its calls when its node is clicked. It is in `Hover` while it is its device's selection or, if it has no
/// `KeyNavigation`, while the mouse is over it; the widgets at and below it then show their focus colours.
class Button : public Component {
public:
    Event<> OnClicked;

    ButtonLook State() const { return _state; }
    /// `Disabled` only changes the look: such a button can still be selected and clicked, like a locked tile.
    /// `Normal` gives `Hover` while the cursor is on the button.
    void SetState(ButtonLook state, bool instant = false);
    /// Whether the component and its hit area are enabled.
    bool IsInteractable() const;
    /// Switches the hit area and the look together; a button switched on that was on already keeps its look.
    void SetInteractable(bool interactable);
    /// Whether a `Disabled` button fades together with everything below it. A tile whose own padlock and dimmed title
    /// say that it is locked stays solid instead, so that what lies behind the screen does not show through it.
    bool FadesWhenDisabled() const { return _fadesWhenDisabled; }
    void SetFadesWhenDisabled(bool fades) { _fadesWhenDisabled = fades; }

    /// From 0 to 1, eased. A button whose component is switched off shows it only while the keys' cursor is on it.
    float FocusAmount() const;

    /// The calls that a click makes, in order, before `OnClicked` is raised.
    void SetClickCalls(std::vector<Call> calls) { _onClick = std::move(calls); }
    /// At most one click a frame counts.
    void OnClick();
    void OnPress(bool isPressed);

    void OnEnable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(Button);

    bool IsPointedAt() const;
    void ShowFocus(bool hasFocus, bool instant);

    std::vector<Call> _onClick;
    ButtonLook _state = ButtonLook::Normal;
    bool _fadesWhenDisabled = true;
    bool _wasPointedAt = false;
    bool _showsFocus = false;
    float _focusChangedAt = -1.0f;
    int _lastClickFrame = -1;
};

}  // namespace engine
