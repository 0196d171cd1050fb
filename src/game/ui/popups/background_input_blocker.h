#pragma once

#include "engine/scene/component.h"

namespace game {

/// The one full-screen node that swallows the pointer behind popups. It stays up until the last of its users lets go.
class BackgroundInputBlocker : public engine::Component {
public:
    static void Activate(const engine::Trackable& user);
    static void Deactivate(const engine::Trackable& user);

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(BackgroundInputBlocker);
};

}  // namespace game
