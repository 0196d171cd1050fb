#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "game/input/zones/touch_info.h"
#include "game/input/zones/touch_outputs.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

/// A touch that has been given to a zone, and the camera through which it met the zone.
struct sAssignedTouch {
    TouchInfo& GetTouchInfo() const { return *mo_TouchInfo; }
    engine::Camera* GetCamera() const { return mo_Camera; }
    bool operator==(const sAssignedTouch&) const = default;

    std::shared_ptr<TouchInfo> mo_TouchInfo;
    engine::Ref<engine::Camera> mo_Camera;
};

/// A touch zone: a collider in the scene to which the InputController gives the touches that land on it. A subclass
/// that overrides OnCreate calls this one first.
class InputControl : public engine::Component {
public:
    ENGINE_NESTED_ENUM(eControlMode, ke_None = -1, ke_Normal, ke_Cutscene, ke_Pause, ke_Count);
    ENGINE_NESTED_ENUM(eAxis, ke_None = -1, ke_A, ke_B, ke_C, ke_Count);

    /// Otherwise the controller gets the zone's touches as well.
    bool mb_TakeTouch = false;
    /// The axis that the zone drives, if any.
    eAxis me_MappedAxis = eAxis::ke_None;
    /// The button that the zone presses, if any.
    Buttons::eButtonID me_MappedButton = Buttons::eButtonID::ke_None;
    std::vector<eControlMode> mte_ActiveControlModes;

    /// Oldest first.
    std::span<const sAssignedTouch> AssignedTouches() const;

    engine::Collider* GetCollider() const { return mo_Collider; }
    void EnableCollider(bool enabled);
    bool IsColliderEnabled() const;

    /// Both go by the collider's bounding box, seen from any camera, whatever stands in front of it.
    bool HasTouchInZone() const;
    bool IsTouchInZone(engine::Vec2 screenPosition) const;

    /// Writes the opposite of the value to the zone's own axis, whichever is named.
    virtual void SetAxis(eAxis axis, engine::Vec2 value);

    void OnCreate() override;

protected:
    /// False for every zone while no mode has been set.
    bool IsInActiveMode() const;

private:
    ENGINE_DESCRIBED(InputControl);

    engine::Ref<engine::Collider> mo_Collider;
    /// One bit for each of the modes listed as the object is made, so a later change of the list counts for nothing.
    std::int32_t mi_ActiveControlModesFlags = 0;
};

/// A zone that only collects touches.
class TouchPad : public InputControl {
    ENGINE_DESCRIBED(TouchPad);
};

/// A zone that turns a tap into a touch target: a given node's position, or else the point that was tapped.
class TouchTargetSetter : public InputControl {
public:
    engine::Ref<engine::Node> mo_TouchTarget;
    /// The touch target that this node becomes.
    TouchTargets::eTouchTargetID me_TouchTargetID = TouchTargets::eTouchTargetID::ke_Default;

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(TouchTargetSetter);
};

}  // namespace game
