#pragma once

#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"

namespace game::debug {

/// On the scene object "DebugMenuCollision": a tap or click on it asks for the debug menu.
class DebugMenuOpener : public engine::Component {
    ENGINE_DESCRIBED(DebugMenuOpener);

public:
    /// The name of the scene object that carries it.
    static constexpr const char* kNodeName = "DebugMenuCollision";

    engine::Event<> OnShouldOpen;

    /// The UI kit's click on the object's hit area.
    void OnClick();
};

}  // namespace game::debug
