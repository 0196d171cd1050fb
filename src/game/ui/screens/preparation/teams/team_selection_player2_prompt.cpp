#include "game/ui/screens/preparation/teams/team_selection_player2_prompt.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"

namespace game {

ENGINE_TYPE(TeamSelectionPlayer2Prompt, engine::Component) {
    ENGINE_FIELD(localPlayerPrompt);
    ENGINE_FIELD(onlinePlayerPromptNotSearching);
    ENGINE_FIELD(onlinePlayerPromptSearching);
}

bool TeamSelectionPlayer2Prompt::IsOnlineGame() {
    return GameSetup::Current().IsMultiplayer();
}

void TeamSelectionPlayer2Prompt::OnStart() {
    ShowPrompts(GameSetup::Current().GameMode() != eGameMode::Ranked);
}

void TeamSelectionPlayer2Prompt::SetRankedSearchState(bool searching) const {
    if (IsOnlineGame()) {
        ShowPrompts(searching);
    }
}

void TeamSelectionPlayer2Prompt::ShowPrompts(bool searching) const {
    MenuUtils::SetActive(localPlayerPrompt, !IsOnlineGame());
    MenuUtils::SetActive(onlinePlayerPromptNotSearching, IsOnlineGame() && !searching);
    MenuUtils::SetActive(onlinePlayerPromptSearching, IsOnlineGame() && searching);
}

}  // namespace game
