#pragma once

#include <vector>

#include "engine/core/lifetime/event.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/records/element_id.h"

namespace engine {
class HitArea;
}  // namespace engine

namespace framework {
class GFContext;
}  // namespace framework

namespace game {

class ManageRostersHubComponent;
class ManageRostersHubUIView;

/// The roster hub: the tiles that lead to the roster editors, the roster files and the roster download.
class ManageRostersHubView : public UIScreenView {
public:
    ManageRostersHubUIView* UIView() const { return _uiView; }
    ManageRostersHubComponent* Component = nullptr;
    /// Set from the hub's flag; nothing on the hub reads it.
    bool IsGlobalRosterEditionEnable = true;
    framework::GFContext* Context = nullptr;

    void Show() override;
    void Hide() override;
    void Init() override;
    void ResolveAssets() override;
    void Destroy() override;

private:
    ENGINE_DESCRIBED(ManageRostersHubView);

    engine::Ref<ManageRostersHubUIView> _uiView;
};

/// The script of the hub's template.
class ManageRostersHubUIView : public MenuUIView {
public:
    /// A click or touch on a tile.
    void OnPressedButton(eElementID tile);
    void EnableButtonColliders(bool enabled) const;
    /// Dims the tiles whose screens this build has not got.
    void ShowLocks() const;
    ManageRostersHubView* View() const { return _view; }
    void SetView(ManageRostersHubView* view) { _view = view; }

    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Node> TitleBarAnchor;
    engine::Ref<engine::Node> StandeeAnchor;

private:
    ENGINE_DESCRIBED(ManageRostersHubUIView);

    engine::Ref<ManageRostersHubView> _view;
};

/// Sends the hub's tiles to their screens.
class ManageRostersHubUIController : public MenuUIController {
public:
    /// Whether the tile's screen is missing from this build.
    static bool IsLocked(eElementID tile);

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    void ChooseTile(eElementID tile, Device device);

private:
    ENGINE_DESCRIBED(ManageRostersHubUIController);

    engine::Ref<ManageRostersHubUIView> UIView;
};

}  // namespace game
