/*
 * Holds the choices of a simple team selection screen. On start the manager takes its values from
 * the user's options, the global data and the current game setup; afterwards a hovered team button
 * writes its code into the manager for one of the two players.
 */
#include "game/ui/screens/options/team_selection_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"

namespace game {

ENGINE_TYPE(TeamSelectionManager, engine::Component) {
    ENGINE_FIELD(Player1Team);
    ENGINE_FIELD(Player2Team);
}

ENGINE_TYPE(TeamSelectionID, engine::Component) {
    ENGINE_FIELD(TeamID);
}

ENGINE_TYPE(TeamSelectionSetTeam, engine::Component) {
    ENGINE_FIELD(manager);
    ENGINE_FIELD(team);
    ENGINE_FIELD(isPlayerOne);
    type.Method("OnHover", &TeamSelectionSetTeam::OnHover);
}

void TeamSelectionManager::OnStart() {
    // These values replace the defaults from the class, which apply only until the component
    // starts.
    const GameSetup& setup = GameSetup::Current();
    controlScheme = engine::ToInt(UISession::MainUser()->Options()->FieldingControlScheme());
    rosterSize = GlobalData::Instance()->RosterSize();
    numInningsSelected = setup.NbInnings();
    useMercyRule = setup.GetMercyRule();
    isDayGame = setup.GetDayTime();
}

void TeamSelectionSetTeam::OnHover(bool isOver) const {
    // The end of a hover is ignored, so the team last pointed at stays chosen.
    if (isOver) {
        manager->SetTeam(isPlayerOne, team);
    }
}

}  // namespace game
