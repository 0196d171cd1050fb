#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows the platform's messages, such as a save that failed, one at a time while a menu is up and no popup is.
class PlatformMessagePresenter : public engine::Component {
public:
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(PlatformMessagePresenter);

    static bool IsMenuAtRest();
};

}  // namespace game
