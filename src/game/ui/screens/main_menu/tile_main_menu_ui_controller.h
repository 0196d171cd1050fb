#pragma once

#include "game/boot/records/game_flow_ids.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/records/popup_transition.h"

namespace game {

class TileMainMenuComponent;
class TileMainMenuVariables;

/// Puts the club on the side of the coming match, with the pitcher of that place in its list as the starter.
void SetUpClubWithStarter(TeamSide side, eTeam team, eRosterType rosterType, int pitcherIndex);

/// Does what each tile of the main menu stands for.
class TileMainMenuUIController : public MenuUIController {
public:
    /// The setting that holds the address of the youth programme's video. Without one its tile is not shown.
    static constexpr std::string_view kProgramVideoSetting = "ProgramVideoURL";

    /// Whether a tile leads nowhere now: its mode has not been begun, or its screens do not exist.
    static bool IsLocked(eElementID tile);

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;
    bool HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) override;

    void ChooseTile(eElementID tile, Device device);
    void RequestNewPostSeason(Device device);
    /// The main menu's context component, while the menu is entered.
    TileMainMenuComponent* Component() const { return Component_Legacy.Get(); }
    /// Replaces the franchise or the stand-alone postseason, as the game mode says, by a new one.
    void StartOver(Device device);

private:
    ENGINE_DESCRIBED(TileMainMenuUIController);

    void QuickLaunchDerby();

    void GoTo(eGameFlowContext context, Device device);
    void GoTo(eGameFlowContext context, eGameMode mode, Device device);
    void StartExhibition(Device device);
    void DisplayContinueGameInProgressPopup();
    void ContinueExhibition(Device device);
    void AbandonExhibition(Device device);
    void ContinueFranchise(Device device);
    void RequestNewFranchise(Device device);
    void OpenOnlineMenu(Device device);
    void PrepareTutorial(eElementID tile, Device fromDevice);
    void Warn(ePopupTransition popup, Device device) const;

    engine::Ref<TileMainMenuVariables> View;
    engine::Ref<TileMainMenuComponent> Component_Legacy;
};

}  // namespace game
