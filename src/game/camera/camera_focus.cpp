/*
 * Turns a focus into the player it stands for. Runners are looked up by base at the moment of the
 * call, so the same focus can give another player, or null, later in the play.
 */
#include "game/camera/camera_focus.h"

#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

Player* PitcherOrRunnerOfFocus(const BallGameModel& match, eFocus focus) {
    // Both collections are required whatever the focus, so even the pitcher is null while there
    // are no runners to ask.
    if (!match.FielderCollection() || !match.RunnerCollection()) {
        return nullptr;
    }
    switch (focus) {
        case eFocus::Pitcher:
            return match.GetFielder(eDefensePosition::ke_Pitcher).Get();
        case eFocus::FirstBaseRunner:
            return match.RunnerCollection()->GetRunnerAtBase(eBaseType::ke_FirstBase);
        case eFocus::SecondBaseRunner:
            return match.RunnerCollection()->GetRunnerAtBase(eBaseType::ke_SecondBase);
        case eFocus::ThirdBaseRunner:
            return match.RunnerCollection()->GetRunnerAtBase(eBaseType::ke_ThirdBase);
        default:
            return nullptr;
    }
}

}  // namespace game
