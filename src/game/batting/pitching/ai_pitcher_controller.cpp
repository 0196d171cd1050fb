/*
 * Readies the behavior tree of a computer pitcher when the match resets, and draws its aiming for
 * debugging. The controller makes no pitch itself: Reset only decides whether the tree may start
 * pitching, and the debug drawing reads the pitch back from the tree.
 */
#include "game/batting/pitching/ai_pitcher_controller.h"

#include "engine/physics/collider.h"
#include "framework/core/debug_ext.h"
#include "framework/core/log.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/batting/pitching/ai_pitch_data.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/presentation.h"

namespace game {

void AiPitcherController::Reset() {
    // Comes before the base class too, so leaving the tutorial changes neither the controller nor
    // the tree.
    if (Presentation::IsLeavingTutorial()) {
        return;
    }
    PitcherController::Reset();
    PitcherBT& tree = *_pitcher->PitcherBT();
    tree.ResetPitcher();
    const BallGameModel& match = Match();
    // In other states the tree has been reset but is not switched on from here.
    if (match.State() != eBallGameState::Reset && match.State() != eBallGameState::RestoreInProgressGame) {
        return;
    }
    tree.SetAIVariable(true);
    // The AI variable is already set at this point, so an injured pitcher has it without the
    // pitching behavior being enabled.
    if (match.ActivatedInjuryNotification() && PendingInjury::IsInjuredInFranchise(*_pitcher->PlayerData())) {
        framework::Log::Info("AiPitcherController.Reset() skipped enabling pitching behavior!");
        return;
    }
    tree.EnablePitchingBehavior();
}

void AiPitcherController::DebugDrawZones() const {
    for (const bool inZone : {true, false}) {
        for (const eZoneDifficulty band : {eZoneDifficulty::Easy, eZoneDifficulty::Hard}) {
            const engine::Vec2 limits =
                AiPitchData::GetZoneLimits(Match(), Match().StrikeZoneCollider()->Size().x * 0.5f, inZone, band);
            // The limits are distances from the middle, so each band is drawn twice, once to
            // either side.
            for (const engine::Vec2& side : {BallController::ZoneRight(Match()), -BallController::ZoneRight(Match())}) {
                const engine::Vec2 middle = BallController::ZoneReferencePoint(Match());
                framework::DebugExt::DrawLine(OnGround(middle + side * limits.x), OnGround(middle + side * limits.y),
                                              band == eZoneDifficulty::Hard ? engine::kRed : engine::kGreen);
            }
        }
    }
}

void AiPitcherController::DebugDrawPitch() const {
    // The cast gives null when the tree has no pitch yet or one of another type, and then nothing
    // is drawn.
    if (const auto pitch = std::dynamic_pointer_cast<AiPitchData>(_pitcher->PitcherBT()->GetPitchData())) {
        framework::DebugExt::DrawLine(_pitcher->PitcherBT()->GetMovementTargetPos(), OnGround(pitch->PitchTarget));
    }
}

}  // namespace game
