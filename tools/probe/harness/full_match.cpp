/*
 * Boots to the main menu, sets the match choice, and only then asks the main flow for the setup
 * context; frames run until the match model exists, which is what makes the returned reference
 * valid.
 */
#include "probe/harness/full_match.h"

#include "game/boot/boot_manager.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"

namespace probe {

game::BallGameModel& EnterFullMatch(Harness& harness, const MatchChoice& choice) {
    BootToMainMenu(harness);
    ConfigureMatch(choice);
    game::BootManager::GameFlow()->RequestContextTransition(game::eGameFlowContext::eInGameSetupContext, {},
                                                            framework::Device::LocalPadDevice1);
    harness.RunUntil([] { return game::BallGameModel::IsValid(); }, "the match");
    return *game::BallGameModel::Instance();
}

}  // namespace probe
