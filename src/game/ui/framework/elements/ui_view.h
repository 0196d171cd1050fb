#pragma once

#include <string>

#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_id.h"

namespace game {

/// The base of menu, popup, stepper and segment views: an element with an event of its own.
class UIView : public UIElement {
public:
    /// What happened, to which element, its node, and on which device.
    engine::Event<UIEventID, eElementID, engine::Node*, Device> OnUIViewEvent;

    virtual void HubOpened() {}
    void DispatchViewEvent(UIEventID evt, eElementID id, engine::Node* obj, Device device) const;

    /// Tells whether the text changed. The label may be null.
    static bool SafeAssignUILabelText(engine::Label* label, const std::string& text);
    /// The template's root, or null with a warning.
    static engine::Node* RetrievePrefab(eElementID id);
    static engine::Node* RetrievePrefab(UIScreenID id);

private:
    ENGINE_DESCRIBED(UIView);
};

}  // namespace game
