/*
 * Covers the pitching side of a Fielder: it starts pitches through the match, feeds pitch settings
 * to the animator and tracks stamina. Stamina is lowered according to the type of the current
 * pitch and read back as one of three states, which sets the animation blend.
 */
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_enums.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"

namespace game {

// The fielder as the pitcher.
void Fielder::StartPitch(std::shared_ptr<PitchData> pitch) {
    // The match is saved as the play's reset left it, before this pitch counts for anything.
    Match().MakeResetAutosaveIfDue();
    GameSetup& setup = GameSetup::Current();
    const game::TeamSide side = Match().GetDefenseSide();
    const auto record = setup.GetPlayerStatRecord(side, PlayerData()->Id());
    // Written as 1 and not added up, so the first pitch marks the game and later pitches leave the
    // record alone once the total reads 1.
    if (!record || record->GetTotalStat(PlayerStats::eStats::PitcherGames) != 1) {
        setup.SetGameStat(side, PlayerData()->Id(), PlayerStats::eStats::PitcherGames, 1);
    }
    // The move leaves pitch empty, so nothing after this line may use it.
    Match().DispatchPitch(std::move(pitch));
    Match().NotifyPitchMotionStarted();
}

void Fielder::DispatchAutomaticPitch() {
    Match().OnAutomaticPitch();
}

void Fielder::SetPitchParams(ePitchingArmSlot pitchType, ePitchingWindup windup) {
    AnimatorBridge()->SetInt(DefAnimHelper::PitchTypeHash, engine::ToInt(pitchType));
    AnimatorBridge()->SetInt(DefAnimHelper::iWindupHash, engine::ToInt(windup));
}

void Fielder::SetStaminaAnimBlend() {
    // Sends the number of the state, not the stamina itself, so the blend moves in steps and
    // depends on the enum's numbering.
    AnimatorBridge()->SetFloat(DefAnimHelper::PitchStaminaHash,
                               static_cast<float>(engine::ToInt(GetPitcherStaminaState())));
}

// Thresholds are percentages and the tests are strict, so a value equal to a threshold falls to
// the more tired state. With thresholds of 50 and 25, 50 percent is Tired and 25 percent is
// VeryTired.
Fielder::ePitchingStaminaState Fielder::GetPitcherStaminaState() const {
    const PitchConstants& constants = *PitchCalculator::Instance()->PitchConstants();
    const float percent = GamePlayerData()->Stamina() / GamePlayerData()->MaxStamina() * 100.0f;
    if (percent > constants.TiredPitcherThreshold()) {
        return ePitchingStaminaState::Normal;
    }
    return percent > constants.VeryTiredPitcherThreshold() ? ePitchingStaminaState::Tired
                                                           : ePitchingStaminaState::VeryTired;
}

std::string Fielder::Stamina() const {
    return fmt::format("{}/{}", GamePlayerData()->Stamina(), GamePlayerData()->MaxStamina());
}

void Fielder::DecreaseStamina() {
    if (Match().Vozazezi() && Ball(Match()).PitchData()) {
        GamePlayerData()->LowerStamina(Ball(Match()).PitchData()->Type);
    }
}

void Fielder::Force_Pitcher_Substitution() {
    // Makes no change of pitcher itself; out of a maximum of 100 this leaves 1 percent.
    GamePlayerData()->SetStamina(1.0f);
}

// Projects the offset from the default pitcher spot onto his right-hand direction, so only
// sideways movement counts. The sign is flipped: 0.5 to his right with a maximum of 1 gives -0.5.
// Nothing clamps the result.
float Fielder::GetPitchingRubberPositionRatio() const {
    const engine::Vec2 offset =
        GetXZPosition() - Ground(Match().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position());
    return -engine::Dot(offset, engine::Normalized(Ground(GetTransform_Right()))) / PitcherMoveMaxDistance();
}

Fielder::ePitchingMotionType Fielder::GetMotionType() const {
    return Match().FielderDispatcher()->AnyBaseOccupied() ? ePitchingMotionType::Stretch : ePitchingMotionType::WindUp;
}

float Fielder::PitcherMoveMaxDistance() const {
    return Tuning(Match()).PitcherMaxMoveDistance();
}

float Fielder::PitcherMovementSpeed() const {
    return Tuning(Match()).PitcherMovementSpeed();
}

}  // namespace game
