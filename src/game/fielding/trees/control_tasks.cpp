/*
 * Steers the trees: two tasks change the active tree or its current branch, and the conditionals
 * turn the state of match and fielder into success or failure. The conditionals store nothing
 * between updates, so an answer may change from one frame to the next. The branch that SetBranch
 * writes is kept on the tree, where the idle task reads it to decide on its stopping flag.
 */
#include "game/fielding/trees/control_tasks.h"

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/composite_tasks.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/characters/figures/player_bt.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/out_opportunity.h"
#include "game/fielding/runner_shortcuts.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(SwitchActiveBT, engine::ActionTask) {
    ENGINE_FIELD(_targetBT);
}

ENGINE_TYPE(SetBranch, engine::Sequence) {
    ENGINE_FIELD(_branch);
}

ENGINE_TYPE(WaitForDelay, engine::ConditionalTask) {}

ENGINE_TYPE(IsPlayActive, engine::ConditionalTask) {}

ENGINE_TYPE(IsAIControlled, engine::ConditionalTask) {}

ENGINE_TYPE(IsBallHeldByAnotherFielder, engine::ConditionalTask) {}

ENGINE_TYPE(UpdateLookAtTargetAction, engine::ActionTask) {}

ENGINE_TYPE(FaceBallForCatch, engine::ActionTask) {}

void SwitchActiveBT::OnStart() {
    _character->EnableBT(_targetBT, _character->IsAIControlled());
}

void SetBranch::OnStart() {
    // The cast is unchecked, so this sequence belongs only in a tree that is a PlayerBT.
    static_cast<PlayerBT&>(Owner()).SetCurrentBranch(_branch);
}

void SetBranch::OnEnd() {
    static_cast<PlayerBT&>(Owner()).SetCurrentBranch(eBTBranchType::Undefined);
}

engine::TaskStatus WaitForDelay::OnUpdate() {
    const BallGameModel& match = Match();
    // These cases come first and override each reason to hold still: a fielder with a reaction
    // delay of 0.5 is released during a steal attempt. The return flag releases him only while no
    // home run sequence is playing.
    if (match.StealAttemptOngoing() || match.IsHalfInningOver() ||
        (_fielder->returnToDefaultOnPitch && !match.IsHomeRunSequencePlaying())) {
        return engine::TaskStatus::Failure;
    }
    const bool isBallInPlay = match.FieldingMode() || match.PickOff() || match.IsNoDoubter();
    // Mostly the ball is not in play, and the clock need not be read.
    const auto isDazed = [&] {
        return _fielder->FielderReactionDelay() > 0.0f || _fielder->ErrorEndTime() > PlayTime();
    };
    return SuccessIf(!isBallInPlay || isDazed() || match.IsHomeRunSequencePlaying() || !match.DidIntroCutscenePlay());
}

engine::TaskStatus IsPlayActive::OnUpdate() {
    const BallGameModel& match = Match();
    // A steal attempt makes the play inactive only if the batter is walking and
    // NotAllStealsAreWalks is false.
    const bool areStealsMoot = match.StealAttemptOngoing() && !match.NotAllStealsAreWalks && match.IsBatterWalking();
    return SuccessIf(match.FieldingMode() && !areStealsMoot);
}

engine::TaskStatus IsAIControlled::OnUpdate() {
    return SuccessIf(_fielder->FielderController()->AiMode());
}

engine::TaskStatus IsBallHeldByAnotherFielder::OnUpdate() {
    // A fielder with a catch to make, or still in his tank turn, does not count as a mere watcher.
    return SuccessIf(Match().WasBallHit() && Ball(Match()).Owner() && !_fielder->HasBall() && !_fielder->HasCatches() &&
                     !_fielder->IsAnimPlaying(DefAnimHelper::TankTurnHash));
}

engine::TaskStatus UpdateLookAtTargetAction::OnUpdate() {
    if (!_fielder->HasBall()) {
        return engine::TaskStatus::Failure;
    }
    // The out he has chosen takes precedence; the lead runner is the fallback when none is set.
    if (const auto& out = _fielder->FielderBT()->OutOpportunity()) {
        _fielder->LookAtTarget = out->TargetBase();
    } else {
        _fielder->LookAtTarget = LeadRunner(Match());
    }
    return engine::TaskStatus::Failure;
}

engine::TaskStatus FaceBallForCatch::OnUpdate() {
    return engine::TaskStatus::Failure;
}

}  // namespace game
