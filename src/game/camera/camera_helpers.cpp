/*
 * Small components around the cameras. Some listen to the camera manager and switch nodes and
 * components on or off; others set a position in each late update, and one rectangle is shared as
 * the viewport. The listeners differ in what they need: BattingViewVisibility waits for the
 * manager, while MobileCameraModeOptimizer requires it to exist on creation.
 */
#include "game/camera/camera_helpers.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"

namespace game {
namespace {

// Kept outside the component, so every ViewportAdjuster gives the rectangle that was set last.
struct SharedViewport {
    engine::Rect rect;
};

}  // namespace

ENGINE_TYPE(BattingViewVisibility, engine::Component) {
    ENGINE_FIELD(_hideCondition);
}

void BattingViewVisibility::OnStart() {
    StartRoutine(SubscribeWhenPossible());
}

engine::Routine BattingViewVisibility::SubscribeWhenPossible() {
    // The manager may not exist yet when the component starts, and the next line dereferences it.
    co_await engine::Until(&CameraManager::IsValid);
    CameraManager::Instance()->OnSideCameraChange.Add(this, &BattingViewVisibility::SideCameraChange);
}

void BattingViewVisibility::SideCameraChange(bool firstBaseCameraActive, bool thirdBaseCameraActive) {
    GetNode().SetActive(!IsHidden(firstBaseCameraActive, thirdBaseCameraActive));
}

// With only the first base camera active, FirstBaseCameraVisible hides the node, while
// ThirdBaseCameraVisible and BothBaseCameraVisible leave it shown.
bool BattingViewVisibility::IsHidden(bool firstBaseCameraActive, bool thirdBaseCameraActive) const {
    switch (_hideCondition) {
        case eHideCondition::FirstBaseCameraVisible:
            return firstBaseCameraActive;
        case eHideCondition::ThirdBaseCameraVisible:
            return thirdBaseCameraActive;
        case eHideCondition::BothBaseCameraVisible:
            return firstBaseCameraActive && thirdBaseCameraActive;
        case eHideCondition::AlwaysHidden:
            // This case ignores both flags and hides only in the batting mode. The mode is looked
            // at when a side camera change arrives, not when the mode itself changes.
            return CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        default:
            return false;
    }
}

ENGINE_TYPE(MobileCameraModeOptimizer::CameraModeConfiguration) {
    ENGINE_FIELD(ComponentsToDeactivate);
    ENGINE_FIELD(ComponentsToActivate);
    ENGINE_FIELD(ObjectsToDeactivate);
    ENGINE_FIELD(ObjectsToActivate);
}

ENGINE_TYPE(MobileCameraModeOptimizer, engine::Component) {
    ENGINE_FIELD(Configurations);
}

void MobileCameraModeOptimizer::OnCreate() {
    // It is made with the rig, by the camera manager, whose match it hears.
    CameraManager& manager = *CameraManager::Instance();
    _subscriptions.Add(manager.OnCameraModeChanged, this, &MobileCameraModeOptimizer::OnCameraModeChanged);
    _subscriptions.Add(manager.Match().OnUnsetupCompleted, this, &MobileCameraModeOptimizer::OnUnsetupCompleted);
}

void MobileCameraModeOptimizer::OnCameraModeChanged(CameraMode cameraMode) {
    const int index = static_cast<int>(cameraMode);
    // The mode's number is the index, so Configurations has to follow the order of CameraMode. A
    // mode beyond the list changes nothing and leaves the state that the previous mode set.
    if (index < 0 || index >= std::ssize(Configurations)) {
        return;
    }
    const CameraModeConfiguration& configuration = Configurations[index];
    // Deactivation runs before activation, so an entry that stands in both lists ends up on.
    for (const auto& component : configuration.ComponentsToDeactivate) {
        component->SetEnabled(false);
    }
    for (const auto& component : configuration.ComponentsToActivate) {
        component->SetEnabled(true);
    }
    for (const auto& node : configuration.ObjectsToDeactivate) {
        node->SetActive(false);
    }
    for (const auto& node : configuration.ObjectsToActivate) {
        node->SetActive(true);
    }
}

void MobileCameraModeOptimizer::OnUnsetupCompleted() {
    // Ends both subscriptions, so mode changes after the match is taken down no longer touch the
    // listed components and nodes.
    _subscriptions.Clear();
}

ENGINE_TYPE(ViewportAdjuster, engine::Component) {}

engine::Rect ViewportAdjuster::ViewportRect() {
    return engine::Global<SharedViewport>().rect;
}

void ViewportAdjuster::SetViewportRect(engine::Rect rect) {
    engine::Global<SharedViewport>().rect = rect;
}

ENGINE_TYPE(ViewportAdjusterListener, engine::Component) {}

ENGINE_TYPE(HomeRunCameraResize, engine::Component) {
    ENGINE_FIELD(_homeRunCamera);
    ENGINE_FIELD(_homeRunBGCamera);
}

void HomeRunCameraResize::OnCreate() {
    _homeRunBGCamera->SetEnabled(false);
}

ENGINE_TYPE(SnapCamera, framework::Kelm_GameObject) {
    ENGINE_FIELD(TargetPosition);
    ENGINE_FIELD(SnapTime);
}

// Each enabling starts a new move from wherever the object is, with the full SnapTime ahead of it,
// even if an earlier move was cut short.
void SnapCamera::OnEnable() {
    mf_StartTime = engine::Time::Now();
    mv3_StartPosition = GetPosition();
}

void SnapCamera::OnLateUpdate() {
    // With a SnapTime of 2, half a second after enabling gives 0.25, a quarter of the way. A
    // SnapTime of zero or less counts as finished at once, which also avoids dividing by zero.
    const float progress = SnapTime > 0.0f ? (engine::Time::Now() - mf_StartTime) / SnapTime : 1.0f;
    SetPosition(engine::Lerp(mv3_StartPosition, TargetPosition, progress));
}

ENGINE_TYPE(CameraInfieldClamper, engine::Component) {
    ENGINE_FIELD(OffsetFromBaseline);
}

void CameraInfieldClamper::OnLateUpdate() {
    const engine::Vec3 position = GetNode().Position();
    // Raises x and z to at least the offset and keeps the height: with an offset of 2, (-3, 10, 5)
    // becomes (2, 10, 5).
    GetNode().SetPosition(
        {std::max(position.x, OffsetFromBaseline), position.y, std::max(position.z, OffsetFromBaseline)});
}

}  // namespace game
