#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}  // namespace engine

namespace game::debug {

/// Toggles one of four scene objects for each push of pad 0's right stick; the stick must come back to rest before
/// the next push counts.
class DebugButtonPress : public engine::Component {
    ENGINE_DESCRIBED(DebugButtonPress);

public:
    void OnUpdate() override;

    engine::Ref<engine::Node> rStickRight;
    engine::Ref<engine::Node> rStickUp;
    engine::Ref<engine::Node> rStickLeft;
    engine::Ref<engine::Node> rStickDown;

private:
    bool pressed = false;
};

}  // namespace game::debug
