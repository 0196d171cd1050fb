/*
 * Polls the right stick in each update and flips the active state of the node assigned to the
 * pushed direction, with one latch shared by both axes.
 */
#include "game/debug/menu/debug_button_press.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "game/input/input_utils.h"

namespace game::debug {
namespace {

constexpr float kPushed = 0.5f;

void ToggleActive(const engine::Ref<engine::Node>& node) {
    // A direction without a node does nothing, though its push still sets the latch.
    if (node) {
        node->SetActive(!node->IsActive());
    }
}

}  // namespace

ENGINE_TYPE(DebugButtonPress, engine::Component) {
    ENGINE_FIELD(rStickRight);
    ENGINE_FIELD(rStickUp);
    ENGINE_FIELD(rStickLeft);
    ENGINE_FIELD(rStickDown);
}

void DebugButtonPress::OnUpdate() {
    const engine::Vec2 stick = InputUtils::GetRightStickDirection(InputUtils::Controller(0), false, false);
    if (stick.x > kPushed && !pressed) {
        pressed = true;
        ToggleActive(rStickRight);
    } else if (stick.x < -kPushed && !pressed) {
        pressed = true;
        ToggleActive(rStickLeft);
    }
    // The horizontal test has already run, so a diagonal such as (0.7, 0.7) toggles only
    // rStickRight.
    if (stick.y > kPushed && !pressed) {
        pressed = true;
        ToggleActive(rStickUp);
    } else if (stick.y < -kPushed && !pressed) {
        pressed = true;
        ToggleActive(rStickDown);
    } else if (stick.x == 0.0f && stick.y == 0.0f) {
        // Easing back to 0.2 is not enough; both axes must read exactly zero.
        pressed = false;
    }
}

}  // namespace game::debug
