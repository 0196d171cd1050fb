/*
 * Pairs the controller's own touches with the emitters by index and stops the emitters that have
 * no touch. The number of touches seen in the previous update tells which emitters must be
 * started. OnStart has to find the camera first, since it turns pixels into world points.
 */
#include "game/input/zones/touch_indicator.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "framework/core/game_hooks.h"
#include "game/input/zones/input_controller.h"

namespace game {
namespace {

constexpr float kIndicatorWorldZ = 75.0f;

}  // namespace

ENGINE_TYPE(TouchIndicator, engine::Component) {
    ENGINE_FIELD(mo_touchIndicatorEffect);
    ENGINE_FIELD(mto_touchIndicatorEffects);
}

void TouchIndicator::OnStart() {
    mo_camera = GetComponent<engine::Camera>();
}

void TouchIndicator::OnUpdate() {
    const InputController* controller = InputController::GetInstance();
    if (controller == nullptr || framework::IsGameFlowPaused()) {
        return;
    }
    const auto touches = controller->AssignedTouches();
    for (std::size_t i = 0; i < mto_touchIndicatorEffects.size(); ++i) {
        engine::ParticleSystem& effect = *mto_touchIndicatorEffects[i];
        if (i >= touches.size()) {
            effect.Stop();
            continue;
        }
        const engine::Vec2 pixel = touches[i].GetTouchInfo().GetPosition();
        const engine::Vec3 point = mo_camera->ScreenToWorldPoint({pixel, 0.0f});
        // Only x and y come from the touch; the depth is fixed.
        effect.GetNode().SetPosition({point.x, point.y, kIndicatorWorldZ});
        // Starts only the newly needed emitters: going from one touch to three plays indices 1 and
        // 2, while index 0 merely moves.
        if (i >= _shownTouches) {
            effect.Play();
        }
    }
    _shownTouches = touches.size();
}

}  // namespace game
