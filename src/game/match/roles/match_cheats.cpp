/*
 * Debug commands that push a running match into a chosen state. They write to the model or to the
 * current game setup, and where the screen shows the changed value they tell Presentation as well.
 * Commands that stand in for a real out or walk also send its event, so that listeners react as in
 * play. HasAMatch is the test to make first, since several commands use the score or the at-bat
 * without a null check.
 */
#include "game/match/roles/match_cheats.h"

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/ball/types/ball_enums.h"
#include "game/batting/substitutions/ai_batter_substition_controller.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"

namespace game {

bool MatchCheats::HasAMatch(const BallGameModel& model) {
    return model.Score() != nullptr && model.CurrentAtBat() != nullptr;
}

void MatchCheats::EndPlay(BallGameModel& model) {
    model.SetGameInProgressForceEndPlay(true);
}

// Outs are set before OnOut is raised, so listeners that read the model already find the half
// inning complete. The out is reported as a strikeout; a tag out would also make InjuryTracker
// roll for the runner.
void MatchCheats::EndHalfInning(BallGameModel& model) {
    model.SetOuts(BallGameModel::kOutPerInningSide);
    model.CurrentAtBat()->ApplyPlayResult(PlayResult::BallInPlay);
    model.OnOut.Raise(model.CurrentBatter().Get(), eOutType::StrikeOut, BallGameModel::kOutPerInningSide);
}

void MatchCheats::ChangeOuts(BallGameModel& model, int change) {
    // A change that does not fit is dropped whole, not clamped: at 2 outs, +1 does nothing, and at
    // 0 neither does -1. From 3 outs, -1 is accepted and gives 2.
    const int outs = model.Outs() + change;
    // The third out is for the rules to make: a half inning that already has it only loses outs here.
    if (outs < 0 || (change > 0 && outs >= BallGameModel::kOutPerInningSide)) {
        return;
    }
    model.SetOuts(outs);
    Presentation::ShowOutCount(outs);
}

void MatchCheats::WalkBatter(BallGameModel& model) {
    const engine::Ref<Fielder> pitcher = model.GetFielder(eDefensePosition::ke_Pitcher);
    pitcher->SetIdle();
    // The count is read once, at the start: with a limit of 4 and 1 ball called, three more are
    // applied, whatever ApplyPlayResult does to the count meanwhile. At the limit none is applied
    // and the walk still follows.
    for (int ball = model.CurrentAtBat()->Balls(); ball < AtBat::kMaxBallCount; ++ball) {
        model.CurrentAtBat()->ApplyPlayResult(PlayResult::Ball);
    }
    model.DispatchOffenseEvent(eOffenseEvent::Walk);
    pitcher->Reset();
    // No pitch is coming that the catcher could hold, so the play ends here, as a walk's does once ball four is caught.
    EndPlay(model);
}

void MatchCheats::ReplayIntroSequence(BallGameModel& model) {
    model._play.didIntroCutscenePlay = false;
    // Without the spline node there is no camera ride to wait for, so the handler for its end is
    // called directly.
    if (engine::FindNode("IntroSpline")) {
        Presentation::ChangeCamera(CameraMode::IntroCutScene, kConfiguredCameraDelay, true);
    } else {
        model.OnIntroSplineEnded();
    }
}

void MatchCheats::AddRun(BallGameModel& model, TeamSide side) {
    AddRuns(model, side, 1);
}

// The scoreboard's and the pause menu's totals are the box score's, so runs put into the line score alone would stand
// in an inning's column beside a total that leaves them out.
void MatchCheats::AddRuns(BallGameModel& model, TeamSide side, int runs) {
    model.Score()->AddRunsToInning(runs, model.Inning(), side);
    LineupCard& batting = *model.GetLineup(side);
    // The run is credited to the side's current batter, whoever is on base, and goes into both the
    // lineup card and the game stats. Without a batter entry this part is skipped and the line
    // score keeps the run.
    if (const std::shared_ptr<BatterEntry> scorer = batting.GetCurrentBatterEntry(model.GetTeamBatterIndex(side))) {
        batting.IncreaseBattingStat(*scorer, BattingResults::CumulativeStats::Run, runs);
        GameSetup::Current().IncreaseGameStat(side, scorer->PlayerId(), PlayerStats::eStats::Runs, runs);
    }
    // The other side's current pitcher is charged with the same number, so runs scored and runs
    // against grow together when both entries exist.
    const TeamSide fielding = TeamSideExt::OtherSide(side);
    LineupCard& pitching = *model.GetLineup(fielding);
    if (const std::shared_ptr<PitcherEntry> pitcher = pitching.GetCurrentPitcherEntry()) {
        pitching.IncreasePitchingStat(pitcher.get(), PitchingResults::CumulativeStats::Run, runs);
        GameSetup::Current().IncreaseGameStat(fielding, pitcher->PlayerId(), PlayerStats::eStats::RunsAgainst, runs);
    }
    Presentation::ShowScore();
}

void MatchCheats::IncrementInning(BallGameModel& model) {
    model.SetInning(model.Inning() + 1);
    Presentation::ShowInning();
}

void MatchCheats::ToggleInfoTips(BallGameModel& model) {
    model.SetShowInfoTip(!model.ShowInfoTip());
    for (Fielder* fielder : model.AllFielders()) {
        fielder->ToggleInfoTip(model.ShowInfoTip());
    }
}

void MatchCheats::ToggleFielderAnimationStates(BallGameModel& model) {
    model.SetShowFielderAnimationStates(!model.ShowFielderAnimationStates());
    for (Fielder* fielder : model.AllFielders()) {
        fielder->ToggleAnimationDebugText(model.ShowFielderAnimationStates());
    }
}

void MatchCheats::ToggleShowDebugMenuPitcherSubInfo(BallGameModel& model) {
    model.SetShowPitcherSubDebugInfo(!model.ShowPitcherSubDebugInfo());
    if (!model.ShowPitcherSubDebugInfo()) {
        Presentation::HideSubstitutionDebugText();
    }
}

// A pitcher controller takes precedence: while there is one the batter branch is not reached, even
// when the command is ignored because the pitcher has not yet faced a batter.
void MatchCheats::TriggerAiSubstitution(BallGameModel& model) {
    if (model.PitcherSubstitutionController()) {
        if (model.CurrentPitcherHasFacedOneBatter()) {
            framework::Log::Warning("Trigger Ai Substitution - pitcher...");
            model.DispatchOnForceAIPitcherSelect();
        } else {
            framework::Log::Warning(
                "Trigger Ai Substitution - pitcher. Ignoring debug command since CurrentPitcherHasFacedOneBatter == "
                "false");
        }
    } else if (const auto& manager = model.BatterSubstitionController()) {
        framework::Log::Warning("Trigger Ai Substitution - batter...");
        // Set before the dispatch, so the force is in place when the batter side is told to
        // listen.
        manager->SetForceSubstitution(true);
        model.DispatchAiBatterReadyToListen();
    }
}

void MatchCheats::DepletePitcherStamina(BallGameModel& model) {
    if (const auto pitcher = model.GetCurrentPitcherEntry()) {
        framework::Log::Warning("Cheat_DepletePitcherStamina!");
        pitcher->GameData()->Cheat_SetStamina(0.0f);
    }
}

// One flag stands for both sides. With the left pole armed, a call for the right only disarms, and
// a second call is needed to arm the right. Disarming also switches batting practice off and
// leaves the three vectors as they were.
void MatchCheats::ToggleFoulPoleHit(FieldSide side) {
    GameSetup& setup = GameSetup::Current();
    const bool arm = !setup.BattingPracticeForceHitVelocity();
    setup.SetBattingPractice(arm);
    setup.SetBattingPracticeForceHitVelocity(arm);
    setup.SetBattingPracticeForceOffsetVelocity(arm);
    setup.SetBattingPracticeForceHitStartPos(arm);
    if (!arm) {
        return;
    }
    const bool isLeft = side == FieldSide::Left;
    // The two hit velocities mirror each other by swapping x and z. The offsets and start
    // positions do not, so a change to one side has to be worked out separately for the other.
    setup.SetBattingPracticeHitVelocity(isLeft ? engine::Vec3(7.75f, 15.0f, 30.0f) : engine::Vec3(30.0f, 15.0f, 7.75f));
    setup.SetBattingPracticeOffsetVelocity(isLeft ? engine::Vec3(-7.662215f, 2.0f, 2.043257f)
                                                  : engine::Vec3(1.840554f, 2.0f, -3.681108f));
    setup.SetBattingPracticeHitStartPos(isLeft ? engine::Vec3(0.01328194f, 1.127012f, -0.4372762f)
                                               : engine::Vec3(-0.2713721f, 1.129936f, 0.06360906f));
}

}  // namespace game
