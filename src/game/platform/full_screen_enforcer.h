#pragma once

#include "engine/scene/component.h"

namespace game {

/// Puts the resolution that the player chose back in place whenever the picture goes full screen again.
class FullScreenEnforcer : public engine::Component {
    ENGINE_DESCRIBED(FullScreenEnforcer);

public:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ApplyChosenResolution() const;

    bool lastFullScreen = false;
};

}  // namespace game
