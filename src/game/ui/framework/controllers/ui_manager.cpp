/*
 * Sets up the persistent interface root, passes the engine's update, pause and quit calls on as
 * events, and answers questions about positions in the root's units. `Init` makes the models and
 * controllers before it starts the wait for global data, and each update raises the event that
 * drives the input listener. Window pixels are converted through `_uiRoot` before they are
 * compared with a widget, so the conversions and hit tests need that field to be set.
 */
#include "game/ui/framework/controllers/ui_manager.h"

#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/render/camera.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/ui_root.h"
#include "game/boot/records/global_data.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "game/ui/models/device_model.h"
#include "game/ui/selection/ui_kit_extensions.h"

namespace game {
namespace {

// Held outside the component, so that code can subscribe or set the flag whether or not the root
// has been created.
struct UIManagerStatics {
    engine::Event<> onGlobalDataReady;
    bool isOnTeamSelectScreen = false;
};

}  // namespace

ENGINE_TYPE(UIManager, engine::Component) {
    ENGINE_FIELD(_uiRoot);
    ENGINE_FIELD(UIKitCamera);
    type.Field("UIKitForegroundCamera", &UIManager::_foregroundCamera);
}

UIManager& UIManager::CreateRoot() {
    if (!IsValid()) {
        engine::InstantiateTemplate("UI/UIRoot.json");
    }
    return *Instance();
}

engine::Event<>& UIManager::OnGlobalDataReady() {
    return engine::Global<UIManagerStatics>().onGlobalDataReady;
}

bool UIManager::OnTeamSelectScreen() {
    return engine::Global<UIManagerStatics>().isOnTeamSelectScreen;
}

void UIManager::SetOnTeamSelectScreen(bool isShown) {
    engine::Global<UIManagerStatics>().isOnTeamSelectScreen = isShown;
}

void UIManager::Init() {
    engine::KeepAcrossLoads(GetNode());
    // These subscribe when they are made, and must not miss the first notice.
    App::M().Device();
    App::C();
    UIKitExtensions::Install();
    OnUIUpdateEvent.Add(&UIInputListener::Instance(), &UIInputListener::OnUpdate);
    StartRoutine(WaitForGlobalData());
}

engine::Routine UIManager::WaitForGlobalData() {
    co_await engine::Until([] { return GlobalData::IsValid(); });
    OnGlobalDataReady().Raise();
}

void UIManager::OnUpdate() {
    OnUIUpdateEvent.Raise(engine::Time::Delta());
}

void UIManager::OnApplicationPause(bool paused) {
    OnPause.Raise(paused, App::M().Device().Primary());
}

void UIManager::OnApplicationQuit() {
    ManagerSingleton::OnApplicationQuit();
    OnQuit.Raise();
}

float UIManager::UIKitScreenHeight() const {
    return _uiRoot->Size().y;
}

float UIManager::UIKitScreenWidth() const {
    return _uiRoot->Size().x;
}

engine::Vec2 UIManager::EngineToUIKitPoint(engine::Vec2 pixel) const {
    return _uiRoot->ScreenToLocal(pixel);
}

engine::Vec2 UIManager::UIKitToEnginePoint(engine::Vec2 point) const {
    return _uiRoot->LocalToScreen(point);
}

engine::Vec3 UIManager::GetUIPostion(const engine::Node& node) const {
    return _uiRoot->GetNode().InverseTransformPoint(node.Position());
}

engine::Vec3 UIManager::GetOffsetUntilRoot(const engine::Node& node) const {
    engine::Vec3 offset = engine::kZero;
    // Adds up the local positions of the ancestors strictly between the node and the root; the
    // node's own position is left out, and scale and rotation are ignored. With ancestors at (10,
    // 0, 0) and (5, 20, 0) the result is (15, 20, 0). For a node that is not below the root, the
    // walk runs to the top of its tree.
    for (const engine::Node* above = node.Parent(); above != nullptr && above != &_uiRoot->GetNode();
         above = above->Parent()) {
        offset += above->LocalPosition();
    }
    return offset;
}

bool UIManager::IsSpecificInputOnButton(const engine::HitArea* collider, const engine::Node& node,
                                        engine::Vec2 point) const {
    if (collider == nullptr) {
        return false;
    }
    // `point` is in the root's space, so the area's local rectangle is brought there before the
    // two are compared.
    const engine::UiRect rect = engine::ConvertRect(collider->LocalRect(), node, &_uiRoot->GetNode());
    return rect.min.x < point.x && point.x < rect.max.x && rect.min.y < point.y && point.y < rect.max.y;
}

bool UIManager::IsInputOnButton(const engine::Node& widget) const {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    const auto isOnIt = [&](engine::Vec2 pixel) {
        return IsSpecificInputOnButton(widget.GetComponent<engine::HitArea>(), widget, EngineToUIKitPoint(pixel));
    };
    // An inactive widget is never hit; otherwise the pointer or a single touch inside it is
    // enough.
    return widget.IsActive() && (isOnIt(devices.MousePosition()) ||
                                 std::ranges::any_of(devices.Touches(), isOnIt, &engine::Touch::position));
}

engine::Vec2 UIManager::GetUIKitCoordinateFromInput(const engine::Node* widget) const {
    const engine::Devices& devices = engine::Global<engine::Devices>();
    engine::Vec2 nearest = EngineToUIKitPoint(devices.MousePosition());
    // Starting from the greatest float lets the first touch that misses replace the pointer, so
    // the pointer is the answer only when there are no touches.
    float nearestDistance = engine::kFloatMax;
    for (const engine::Touch& touch : devices.Touches()) {
        const engine::Vec2 point = EngineToUIKitPoint(touch.position);
        // Without a widget the first touch is returned at once, which also keeps the null from
        // being dereferenced in the distance below.
        if (widget == nullptr || IsSpecificInputOnButton(widget->GetComponent<engine::HitArea>(), *widget, point)) {
            return point;
        }
        // Two touches that miss, 40 and then 25 units from the widget's position, give the second
        // one; at equal distances the earlier touch stays.
        if (const float distance = engine::Distance(point, engine::Vec2(GetUIPostion(*widget)));
            distance < nearestDistance) {
            nearest = point;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace game
