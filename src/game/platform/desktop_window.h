#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Where a desktop build would hear that the player toggled full screen by himself; this platform needs nothing.
class FullScreenToggleDetection : public engine::Component {
    ENGINE_DESCRIBED(FullScreenToggleDetection);
};

/// One per run, kept across scene loads; where a desktop build would reach its window directly. A second one removes
/// its own node.
class DesktopWindowManager : public engine::Component {
    ENGINE_DESCRIBED(DesktopWindowManager);

public:
    /// Takes one from the scene when none is kept yet; null when there is none.
    static engine::Ref<DesktopWindowManager> Instance();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Keep();
};

}  // namespace game
