#pragma once

#include "engine/scene/component.h"

namespace game {

/// On a derby menu's template: once the menu has gone, the main menu's tiles take touches again.
class OnDestroyDerbyMenu : public engine::Component {
private:
    ENGINE_DESCRIBED(OnDestroyDerbyMenu);

    void OnDestroy() override;
};

}  // namespace game
