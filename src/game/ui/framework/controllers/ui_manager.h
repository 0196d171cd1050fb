#pragma once

#include "engine/core/lifetime/event.h"
#include "framework/core/singleton.h"
#include "game/ui/framework/elements/ui_input.h"

namespace engine {
class Camera;
class HitArea;
class UiRoot;
}  // namespace engine

namespace game {

/// The script of the persistent interface root. It drives the input listener, and converts between window pixels and
/// interface units for the touch controls.
class UIManager : public framework::ManagerSingleton<UIManager> {
public:
    /// Loads UI/UIRoot.json and keeps it across scene loads, unless it is there already. Boot calls it once.
    static UIManager& CreateRoot();

    /// Raised once, when the global data first exists.
    static engine::Event<>& OnGlobalDataReady();
    /// While it is set, all four local devices reach the interface.
    static bool OnTeamSelectScreen();
    static void SetOnTeamSelectScreen(bool isShown);

    engine::Event<float> OnUIUpdateEvent;
    /// Whether the application is now paused, and the primary device.
    engine::Event<bool, Device> OnPause;
    /// Raised when the game is closed, before anything is taken down.
    engine::Event<> OnQuit;

    engine::UiRoot* UIRoot() const { return _uiRoot; }
    engine::Camera* UIKitForegroundCamera() const { return _foregroundCamera; }
    float UIKitScreenHeight() const;
    float UIKitScreenWidth() const;

    engine::Vec2 EngineToUIKitPoint(engine::Vec2 pixel) const;
    engine::Vec2 UIKitToEnginePoint(engine::Vec2 point) const;
    /// In the root's units.
    engine::Vec3 GetUIPostion(const engine::Node& node) const;
    engine::Vec3 GetOffsetUntilRoot(const engine::Node& node) const;

    /// A point on the edge is outside.
    bool IsSpecificInputOnButton(const engine::HitArea* collider, const engine::Node& node, engine::Vec2 point) const;
    bool IsInputOnButton(const engine::Node& widget) const;
    /// The touch on the widget, else the one nearest to it, else the pointer. The widget may be null.
    engine::Vec2 GetUIKitCoordinateFromInput(const engine::Node* widget) const;

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    engine::Ref<engine::Camera> UIKitCamera;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(UIManager);

    engine::Routine WaitForGlobalData();

    engine::Ref<engine::UiRoot> _uiRoot;
    engine::Ref<engine::Camera> _foregroundCamera;
};

}  // namespace game
