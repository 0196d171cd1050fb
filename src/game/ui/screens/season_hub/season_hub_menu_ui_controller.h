#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/screens/season_hub/season_hub_component.h"

namespace game {

class MenuUIView;
class SeasonHubView;

/// The controller of the hub's two tile menus (franchise and stand-alone postseason): a tile's press becomes the hub's
/// next step, back leaves for the main menu, and the menu hides while a view such as the calendar or a rollover page
/// opens over it.
class SeasonHubMenuUIController : public MenuUIController {
public:
    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleDirectionalInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleActionTwoInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    /// Routes a tile as if it had been selected with the device.
    bool ChooseTile(eElementID tile, Device device);
    void Hide_HACK_Internal();
    void Show_HACK_Internal(int menuID);
    /// A menu view (the calendar, the trades, a page of the winter) stands over the hidden hub menu.
    bool IsCovered() const { return _covered; }
    /// Puts up the rollover page for the state and hides the hub menu under it.
    MenuUIView* ShowRolloverScreen(SeasonHubComponent::eRollover state);

    /// The menu of the hub's tiles in the mode being played.
    static eElementID HubMenuId();

private:
    ENGINE_DESCRIBED(SeasonHubMenuUIController);

    bool IsReady() const;
    bool OpenForChanges() const;
    bool NextGame(Device device);
    void OpenOverHub(eElementID menuView);
    void GoTo(eGameFlowContext context, Device device, bool suspend = true);
    engine::Routine ClearSelectedOnFrame();
    engine::Routine ResumeAtEndOfFrame();

    bool _covered = false;
    engine::Ref<SeasonHubView> _seasonHubScreenView;
    engine::Ref<SeasonHubComponent> _seasonHubComponent;
    bool _selectedOnFrame = false;
};

}  // namespace game
