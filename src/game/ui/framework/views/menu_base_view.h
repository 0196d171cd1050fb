#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace framework {
class GFContextComponent;
}  // namespace framework

namespace game {

class UIElement;

/// A screen view that leaves at the end of the frame in which it is hidden, and reports back presses.
class MenuBaseView : public UIScreenView {
public:
    framework::GFContextComponent* Component() const { return _component; }
    void SetComponent(framework::GFContextComponent* component);

    void Hide() override;
    virtual bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state);

private:
    ENGINE_DESCRIBED(MenuBaseView);

    engine::Routine HideAtEndOfFrame();

    engine::Ref<framework::GFContextComponent> _component;
};

}  // namespace game
