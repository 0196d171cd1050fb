/*
 * Gives touch zones their view of the InputController, which holds the touch lists and takes what
 * the zones put out. A zone itself keeps only its collider and a mask of modes, both set in
 * OnCreate, which must run before they are used. HasTouchInZone, SetAxis and IsInActiveMode need a
 * controller to exist. A TouchTargetSetter polls its oldest touch in each update and hands a tap
 * to the controller as a world position.
 */
#include "game/input/zones/input_control.h"

#include <algorithm>
#include <limits>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "framework/core/game_hooks.h"
#include "game/input/zones/input_controller.h"

namespace game {
namespace {

// Narrows the stretch of the ray that lies between the box's planes, axis by axis. A ray from the
// origin along (0, 0, 1) and a box from (-1, -1, 5) to (1, 1, 7) give 5 and 7, a hit.
bool RayMeetsBox(const engine::Ray& ray, const engine::Bounds& box) {
    // Starting from zero rules out boxes behind the origin: planes at -7 and -5 leave 0 and -5, a
    // miss.
    float enters = 0.0f;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.Min()[axis] - ray.origin[axis];
        const float toMax = box.Max()[axis] - ray.origin[axis];
        if (ray.direction[axis] != 0.0f) {
            // A negative direction swaps the near and far planes, hence the sorting. The braces
            // choose the overload that returns values; the one with two arguments would return
            // references to dead temporaries.
            const auto [first, last] = std::minmax({toMin / ray.direction[axis], toMax / ray.direction[axis]});
            enters = std::max(enters, first);
            leaves = std::min(leaves, last);
        } else if (toMin > 0.0f || toMax < 0.0f) {
            return false;
        }
    }
    return enters <= leaves;
}

std::int32_t ModeBit(InputControl::eControlMode mode) {
    constexpr int kBitsOfAMask = 32;
    // Normal, Cutscene and Pause give 1, 2 and 4. None is -1, which as an unsigned number leaves
    // 31 after the division.
    return static_cast<std::int32_t>(1u << (static_cast<unsigned>(engine::ToInt(mode)) % kBitsOfAMask));
}

}  // namespace

ENGINE_TYPE(InputControl, engine::Component) {
    ENGINE_FIELD(mb_TakeTouch);
    ENGINE_FIELD(me_MappedAxis);
    ENGINE_FIELD(me_MappedButton);
    ENGINE_FIELD(mte_ActiveControlModes);
}

void InputControl::OnCreate() {
    mo_Collider = GetComponent<engine::Collider>();
    mi_ActiveControlModesFlags = 0;
    for (const eControlMode mode : mte_ActiveControlModes) {
        mi_ActiveControlModesFlags |= ModeBit(mode);
    }
}

// Without a controller the zone simply has no touches.
std::span<const sAssignedTouch> InputControl::AssignedTouches() const {
    const InputController* controller = InputController::GetInstance();
    return controller != nullptr ? controller->GetAssignedTouches(*this) : std::span<const sAssignedTouch>();
}

void InputControl::EnableCollider(bool enabled) {
    mo_Collider->SetEnabled(enabled);
}

bool InputControl::IsColliderEnabled() const {
    return mo_Collider->IsEnabled();
}

bool InputControl::HasTouchInZone() const {
    return std::ranges::any_of(InputController::GetInstance()->GetTouchList(),
                               [this](const auto& touch) { return IsTouchInZone(touch->GetPosition()); });
}

bool InputControl::IsTouchInZone(engine::Vec2 screenPosition) const {
    return std::ranges::any_of(engine::Camera::All(), [&](const auto& camera) {
        return RayMeetsBox(camera->ScreenPointToRay(screenPosition), mo_Collider->WorldBounds());
    });
}

void InputControl::SetAxis(eAxis /*axis*/, engine::Vec2 value) {
    InputController::GetInstance()->SetAxis(me_MappedAxis, -value);
}

// With Normal and Pause listed the mask is 1 | 4 = 5: Pause gives 5 & 4 = 4 and passes, Cutscene
// gives 5 & 2 = 0 and does not.
bool InputControl::IsInActiveMode() const {
    // No mode is the top bit, which reads as a negative number: a zone that lists no mode is no exception.
    return (mi_ActiveControlModesFlags & ModeBit(InputController::GetInstance()->CurrentMode())) > 0;
}

ENGINE_TYPE(TouchPad, InputControl) {}

ENGINE_TYPE(TouchTargetSetter, InputControl) {
    ENGINE_FIELD(mo_TouchTarget);
    ENGINE_FIELD(me_TouchTargetID);
}

void TouchTargetSetter::OnUpdate() {
    const auto touches = AssignedTouches();
    if (framework::IsGameFlowPaused() || touches.empty() || !touches.front().GetTouchInfo().IsTapped()) {
        return;
    }
    InputController& controller = *InputController::GetInstance();
    const sAssignedTouch& tap = touches.front();
    if (mo_TouchTarget) {
        controller.SendTouchTarget(me_TouchTargetID, mo_TouchTarget->Position());
    } else if (tap.GetCamera() != nullptr) {
        // The finger may have slid since it landed, so the ray is cast again through the camera
        // that met the zone, and only a hit on this zone counts.
        const auto collision = controller.CollideTouchPoint(tap.GetTouchInfo().GetPosition(), *tap.GetCamera());
        if (collision && collision->o_CollidedControl == this) {
            controller.SendTouchTarget(me_TouchTargetID, collision->o_HitInfo.point);
        }
    }
}

}  // namespace game
