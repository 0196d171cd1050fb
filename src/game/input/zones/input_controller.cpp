/*
 * Runs the touch handling of a frame in a fixed order: known touches advance, finished ones are
 * dropped, the last axes and buttons are cleared, and newly landed fingers are matched to zones by
 * rays from the cameras. The main list and the lists by zone share ownership of a touch, and both
 * are purged in the same pass. Zones reach all this through the instance that OnCreate registers,
 * reading their touches and writing axes, buttons and touch targets back.
 */
#include "game/input/zones/input_controller.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "framework/core/game_hooks.h"

namespace game {
namespace {

// A hit on a collider without an enabled zone gives nothing; the search does not go on to what
// lies behind it.
std::optional<InputController::sTouchCollision> ZoneOfHit(const engine::RayHit& hit, engine::Camera& camera) {
    auto* zone = hit.collider->GetComponent<InputControl>();
    if (zone == nullptr || !zone->IsEnabled()) {
        return std::nullopt;
    }
    return InputController::sTouchCollision{zone, hit, &camera};
}

// Reverses a vector of its own. The callers stop at the first camera with a hit, so this order
// decides which one wins.
std::vector<engine::Ref<engine::Camera>> CamerasFromTheTop() {
    std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::All();
    std::ranges::reverse(cameras);
    return cameras;
}

}  // namespace

ENGINE_TYPE(InputController, InputControl) {
    ENGINE_FIELD(mo_DefaultCamera);
    ENGINE_FIELD(mb_Enabled);
    ENGINE_FIELD(mo_ClickableLayers);
    ENGINE_FIELD(mi_NumMappableTouches);
}

InputController* InputController::GetInstance() {
    return engine::Global<Slot>().instance;
}

engine::Event<InputController&>& InputController::OnMadeWithoutCamera() {
    return engine::Global<Slot>().madeWithoutCamera;
}

void InputController::OnCreate() {
    InputControl::OnCreate();
    engine::Global<Slot>().instance = this;
    mto_Touches.reserve(ki_TouchListInitialSize);
    // The match's own main camera, when a match is running; whatever the engine draws with otherwise.
    if (!mo_DefaultCamera) {
        OnMadeWithoutCamera().Raise(*this);
    }
    // Tested again because a listener may have supplied the camera during the event.
    if (!mo_DefaultCamera) {
        mo_DefaultCamera = engine::Camera::Main();
    }
}

void InputController::OnUpdate() {
    // A touch that was tapped or released in its last update turns invalid here and is removed
    // just below, so zones have had the time between two updates to see how it ended.
    for (const auto& touch : mto_Touches) {
        touch->Update();
    }
    CleanInvalidTouches();
    ResetAxis();
    mo_Buttons.ResetButtons();
    mo_Buttons.Update();
    mo_TouchTargets.Update();
    // Leaving only at this point keeps the touches already known up to date while the controller
    // is disabled or a scene loads. A finger that lands meanwhile is not picked up later, since
    // only the Began phase adds a touch.
    if (!mb_Enabled || framework::GameHooks::Get().isSceneLoading()) {
        return;
    }
    for (const engine::Touch& touch : engine::Global<engine::Devices>().Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            AddTouch(std::make_shared<TouchscreenTouch>(touch.fingerId));
        }
    }
}

// One touch may be recorded twice. On a zone with mb_TakeTouch off it goes to the zone and to the
// controller, with it on to the zone alone, and where no zone is met to the controller alone, with
// the default camera.
void InputController::AddTouch(const std::shared_ptr<TouchInfo>& touch) {
    const std::optional<sTouchCollision> collision = CollideTouchPoint(touch->GetPosition());
    if (collision) {
        AssignTouch(touch, *collision->o_CollidedControl, collision->o_Camera);
    }
    if (!collision || !collision->o_CollidedControl->mb_TakeTouch) {
        AssignTouch(touch, *this, mo_DefaultCamera);
    }
    mto_Touches.push_back(touch);
}

void InputController::CleanInvalidTouches() {
    std::erase_if(mto_AssignedTouchMap, [](const ZoneTouches& entry) { return !entry.zone; });
    // The zones' records still share these touches, so the loop below can ask them whether they
    // exist.
    std::erase_if(mto_Touches, [](const auto& touch) { return !touch->Exists(); });
    // An entry whose list runs empty stays, ready for the zone's next touch.
    for (ZoneTouches& entry : mto_AssignedTouchMap) {
        std::erase_if(entry.touches, [](const sAssignedTouch& record) { return !record.GetTouchInfo().Exists(); });
    }
}

// The span looks into the entry's own list, so it must not be kept across an assignment or a
// clean-up.
std::span<const sAssignedTouch> InputController::GetAssignedTouches(const InputControl& zone) const {
    for (const ZoneTouches& entry : mto_AssignedTouchMap) {
        if (entry.zone.Get() == &zone) {
            return entry.touches;
        }
    }
    return {};
}

void InputController::AssignTouch(std::shared_ptr<TouchInfo> touch, InputControl& zone, engine::Camera* camera) {
    auto entry = std::ranges::find_if(mto_AssignedTouchMap, [&](const auto& each) { return each.zone.Get() == &zone; });
    if (entry == mto_AssignedTouchMap.end()) {
        // Growth may move the entries, so the iterator is taken anew from the insertion.
        entry = mto_AssignedTouchMap.insert(entry, {&zone, {}});
        entry->touches.reserve(ki_AssignmentTouchListInitialSize);
    }
    // Adding at the back keeps the list oldest first, which readers of the first touch rely on.
    entry->touches.push_back({std::move(touch), camera});
}

void InputController::SetAxis(eAxis axis, engine::Vec2 value) {
    // A zone without a mapped axis arrives here with None; its -1 would become a huge index, and
    // at() would throw.
    if (axis != eAxis::ke_None) {
        mv2_Axis.at(static_cast<std::size_t>(axis)) = value;
    }
}

// An axis that nobody has written reads as zero; HasAxisValue tells that from a written zero.
// Needs a real axis, as None is out of range for at().
engine::Vec2 InputController::GetAxis(eAxis axis) const {
    return mv2_Axis.at(static_cast<std::size_t>(axis)).value_or(engine::Vec2(0.0f));
}

// Clears the outputs alone: the touches, their assignments and the current mode stay.
void InputController::Reset() {
    ResetButtons();
    ResetAxis();
    ResetTouchTargets();
}

void InputController::DebugPrintTouchInfo() {
    for (const engine::Touch& touch : engine::Global<engine::Devices>().Touches()) {
        engine::LogInfo("{} ({:.1f}, {:.1f})", touch.fingerId, touch.position.x, touch.position.y);
    }
}

// Only layers in both masks count: clickable layers 0110 and a camera mask of 0011 leave 0010.
std::optional<engine::RayHit> InputController::CastThrough(const engine::Camera& camera, engine::Vec2 pixel) const {
    return CollideTouchPoint(camera, pixel, mo_ClickableLayers & camera.layerMask);
}

std::optional<InputController::sTouchCollision> InputController::CollideTouchPoint(engine::Vec2 pixel) const {
    for (const auto& camera : CamerasFromTheTop()) {
        if (const auto hit = CastThrough(*camera, pixel)) {
            // Returns even when the hit carries no zone, so a plain collider under an upper camera
            // hides the zones of the cameras below.
            return ZoneOfHit(*hit, *camera);
        }
    }
    return std::nullopt;
}

std::optional<InputController::sTouchCollision> InputController::CollideTouchPoint(engine::Vec2 pixel,
                                                                                   engine::Camera& camera) const {
    const auto hit = CastThrough(camera, pixel);
    return hit ? ZoneOfHit(*hit, camera) : std::nullopt;
}

// Uses the given layers as they are, without narrowing them to each camera's own mask.
std::optional<engine::RayHit> InputController::CollideTouchPoint(engine::Vec2 pixel, engine::LayerMask layers) {
    for (const auto& camera : CamerasFromTheTop()) {
        if (auto hit = CollideTouchPoint(*camera, pixel, layers)) {
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<engine::RayHit> InputController::CollideTouchPoint(const engine::Camera& camera, engine::Vec2 pixel,
                                                                 engine::LayerMask layers) {
    const engine::Ray ray = camera.ScreenPointToRay(pixel);
    return engine::physics::Raycast(ray.origin, ray.direction, mf_CollisionRayLength, layers);
}

// The distance is the straight line from camera to object: a camera at the origin and an object at
// (3, 0, 4) give 5.
engine::Vec3 InputController::CollideTouchPointRelativeToObject(const engine::Camera& camera, engine::Vec2 pixel,
                                                                engine::Vec3 objectPosition) {
    return CollideTouchPointWithCamera(camera, engine::Distance(camera.GetNode().Position(), objectPosition), pixel);
}

// Casts no ray and meets no collider: the pixel is only projected out to the given distance.
engine::Vec3 InputController::CollideTouchPointWithCamera(const engine::Camera& camera, float distance,
                                                          engine::Vec2 pixel) {
    return camera.ScreenToWorldPoint({pixel, distance});
}

}  // namespace game
