#pragma once

#include <array>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/physics/physics.h"
#include "game/input/zones/input_control.h"

namespace game {

/// The scene's touch manager. It tracks every touch and gives it to the zone that it lands on, and is itself the zone
/// of those that nobody takes. It also carries what the zones put out for a frame: axes, buttons and touch targets.
class InputController : public InputControl {
public:
    using sAssignedTouch = game::sAssignedTouch;

    struct sTouchCollision {
        InputControl* o_CollidedControl = nullptr;
        engine::RayHit o_HitInfo;
        engine::Camera* o_Camera = nullptr;
    };

    static constexpr float mf_CollisionRayLength = 200.0f;
    static constexpr int ki_NumMouseButtons = 2;
    static constexpr int ki_TouchListInitialSize = 10;
    static constexpr int ki_AssignmentTouchListInitialSize = 1;

    /// The one created last, or null.
    static InputController* GetInstance();
    /// Raised as a controller is made without a camera of its own, before it falls back on the engine's main camera:
    /// the match's camera manager hands it the match's main camera here.
    static engine::Event<InputController&>& OnMadeWithoutCamera();

    engine::Ref<engine::Camera> mo_DefaultCamera;
    engine::LayerMask mo_ClickableLayers;

    std::span<const std::shared_ptr<TouchInfo>> GetTouchList() const { return mto_Touches; }
    std::span<const sAssignedTouch> GetAssignedTouches(const InputControl& zone) const;
    void AssignTouch(std::shared_ptr<TouchInfo> touch, InputControl& zone, engine::Camera* camera);

    void SetAxis(eAxis axis, engine::Vec2 value) override;
    bool HasAxisValue(eAxis axis) const { return mv2_Axis.at(static_cast<std::size_t>(axis)).has_value(); }
    engine::Vec2 GetAxis(eAxis axis) const;
    void ResetAxis() { mv2_Axis = {}; }

    eControlMode CurrentMode() const { return me_CurrentMode; }
    void SetCurrentMode(eControlMode mode) { me_CurrentMode = mode; }

    void ButtonDown(Buttons::eButtonID button) { mo_Buttons.ButtonDown(button); }
    bool IsButtonDown(Buttons::eButtonID button) const { return mo_Buttons.IsButtonDown(button); }
    void ResetButtons() { mo_Buttons.ResetButtons(); }

    using eTouchTargetID = TouchTargets::eTouchTargetID;
    void SendTouchTarget(eTouchTargetID id, engine::Vec3 target) { mo_TouchTargets.SendTouchTarget(id, target); }
    bool HasTouchTarget(eTouchTargetID id) const { return mo_TouchTargets.HasTouchTarget(id); }
    engine::Vec3 GetTouchTarget(eTouchTargetID id) const { return mo_TouchTargets.GetTouchTarget(id); }
    void ResetTouchTargets() { mo_TouchTargets.Reset(); }

    engine::LayerMask GetClickableLayerMask() const { return mo_ClickableLayers; }
    /// Only the taking up of new touches is switched.
    void Enable() { mb_Enabled = true; }
    void Disable() { mb_Enabled = false; }
    void Reset();
    static void DebugPrintTouchInfo();

    /// The zone at a pixel. The top-most camera that sees anything there decides.
    std::optional<sTouchCollision> CollideTouchPoint(engine::Vec2 pixel) const;
    std::optional<sTouchCollision> CollideTouchPoint(engine::Vec2 pixel, engine::Camera& camera) const;
    /// Whatever collider of these layers is at a pixel.
    static std::optional<engine::RayHit> CollideTouchPoint(engine::Vec2 pixel, engine::LayerMask layers);
    static std::optional<engine::RayHit> CollideTouchPoint(const engine::Camera& camera, engine::Vec2 pixel,
                                                           engine::LayerMask layers);
    static engine::Vec3 CollideTouchPointRelativeToObject(const engine::Camera& camera, engine::Vec2 pixel,
                                                          engine::Vec3 objectPosition);
    static engine::Vec3 CollideTouchPointWithCamera(const engine::Camera& camera, float distance, engine::Vec2 pixel);

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(InputController);

    struct Slot {
        engine::Ref<InputController> instance;
        engine::Event<InputController&> madeWithoutCamera;
    };

    struct ZoneTouches {
        engine::Ref<InputControl> zone;
        std::vector<sAssignedTouch> touches;
    };

    std::optional<engine::RayHit> CastThrough(const engine::Camera& camera, engine::Vec2 pixel) const;
    void CleanInvalidTouches();
    void AddTouch(const std::shared_ptr<TouchInfo>& touch);

    /// The zones take touches only while this is on.
    bool mb_Enabled = true;
    std::array<std::optional<engine::Vec2>, static_cast<std::size_t>(eAxis::ke_Count)> mv2_Axis;
    std::vector<std::shared_ptr<TouchInfo>> mto_Touches;
    /// How many touches the zones may share out; a setting that nothing reads, for the controller takes them all.
    int mi_NumMappableTouches = 1;
    std::vector<ZoneTouches> mto_AssignedTouchMap;
    eControlMode me_CurrentMode = eControlMode::ke_None;
    Buttons mo_Buttons;
    TouchTargets mo_TouchTargets;
};

}  // namespace game
