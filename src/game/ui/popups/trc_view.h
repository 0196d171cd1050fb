#pragma once

#include "engine/scene/component.h"
#include "game/ui/framework/views/ui_screen_view.h"

namespace game {

/// Marks the template of the screen that a platform alert stands on.
class TrcVariables : public engine::Component {
    ENGINE_DESCRIBED(TrcVariables);
};

/// The screen of a platform alert. Here the generic popup's view serves that screen, so the factory makes none of
/// these; a platform whose alerts need a screen of their own would.
class TrcView : public UIScreenView {
    ENGINE_DESCRIBED(TrcView);

public:
    void ResolveAssets() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    TrcVariables* Variables() const { return _variables; }

private:
    engine::Ref<TrcVariables> _variables;
};

}  // namespace game
