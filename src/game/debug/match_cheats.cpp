/*
 * Lets a developer push a running match into a wanted state and set up batting practice from a
 * debug page. Most cheats change the model first and then raise the event or refresh the display
 * that goes with the change. The batting page binds its buttons and fields by name; Apply copies
 * the fields into the shared GameSetup, while UpdateTrajectory works on the values already there
 * and draws the resulting path. The foul pole cheat writes to the same setup, so the last caller's
 * values hold.
 */
#include "game/debug/match_cheats.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "game/ball/types/ball_enums.h"
#include "game/batting/substitutions/ai_batter_substition_controller.h"
#include "game/camera/camera_manager.h"
#include "game/data/players/positions.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/presentation.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

// The flight is divided evenly by time, so the pieces are longer where the ball is faster.
constexpr int kPreviewSegments = 30;
// How long the lines stay on screen, not how long the ball flies.
constexpr float kPreviewSeconds = 10.0f;
// Half an arm of the cross: it is drawn from end - arm to end + arm, one unit across.
constexpr float kPreviewMarkSize = 0.5f;
constexpr engine::Color kPreviewColor{1.0f, 0.78f, 0.16f, 1.0f};

/// The path of a forced hit without drag or spin, in segments, with a marker where it comes down.
void DrawPreview(engine::Vec3 start, engine::Vec3 velocity) {
    // Turned positive for a world that pulls downwards, which the formulas below expect.
    const float gravity = -engine::physics::Gravity().y;
    // The later of the two times at which the ball is at the height of the ground.
    const float discriminant = velocity.y * velocity.y + 2.0f * gravity * start.y;
    // No landing can be worked out if nothing pulls the ball down, or if it starts below height
    // zero and never rises to it. With a gravity of 10, a start at -5 and an upward speed of 5,
    // the discriminant is 25 - 100 = -75. Leaving here also keeps the division and the square root
    // below defined.
    if (gravity <= 0.0f || discriminant < 0.0f) {
        return;
    }
    // With a gravity of 10, a start 3.2 high and an upward speed of 15, the root of 225 + 64 is
    // 17, and the ball lands after (15 + 17) / 10 = 3.2 seconds.
    const float landing = (velocity.y + std::sqrt(discriminant)) / gravity;
    const auto at = [&](float time) {
        return start + velocity * time + engine::Vec3(0.0f, -0.5f * gravity * time * time, 0.0f);
    };
    for (int segment = 0; segment < kPreviewSegments; ++segment) {
        // Each piece starts where the last one ended. A flight of 3 seconds gives pieces of 0.1
        // seconds, and the final one ends exactly at the landing time.
        const float from = landing * static_cast<float>(segment) / kPreviewSegments;
        const float to = landing * static_cast<float>(segment + 1) / kPreviewSegments;
        engine::Global<engine::DebugLines>().Line(at(from), at(to), kPreviewColor, kPreviewSeconds, false);
    }
    // A cross where it lands.
    const engine::Vec3 end = at(landing);
    for (const engine::Vec3& arm :
         {engine::Vec3(kPreviewMarkSize, 0.0f, 0.0f), engine::Vec3(0.0f, kPreviewMarkSize, 0.0f),
          engine::Vec3(0.0f, 0.0f, kPreviewMarkSize)}) {
        engine::Global<engine::DebugLines>().Line(end - arm, end + arm, kPreviewColor, kPreviewSeconds, false);
    }
}

}  // namespace

void MatchCheats::EndPlay(BallGameModel& model) {
    model.SetGameInProgressForceEndPlay(true);
}

void MatchCheats::EndHalfInning(BallGameModel& model) {
    // The outs and the at-bat are settled before OnOut is raised, so its listeners find the half
    // inning already full. The count is set directly because ChangeOuts refuses to reach it.
    model.SetOuts(BallGameModel::kOutPerInningSide);
    model.CurrentAtBat()->ApplyPlayResult(PlayResult::BallInPlay);
    model.OnOut.Raise(model.CurrentBatter().Get(), eOutType::StrikeOut, BallGameModel::kOutPerInningSide);
}

// With three outs to a side, going from 1 to 2 is accepted and from 2 to 3 refused, while 3 may
// still drop to 2. A change below zero is ignored. A refused change leaves the display alone too.
void MatchCheats::ChangeOuts(BallGameModel& model, int change) {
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
    // The pitcher stands idle while the count is filled and the walk is sent out, and is reset
    // only afterwards; keep these two calls around the rest.
    pitcher->SetIdle();
    // The count is read once and the loop then keeps its own, so it ends even if the at-bat
    // changes its count meanwhile. From two balls with a limit of four it adds two. A full count
    // adds none, but the walk is still sent.
    for (int ball = model.CurrentAtBat()->Balls(); ball < AtBat::kMaxBallCount; ++ball) {
        model.CurrentAtBat()->ApplyPlayResult(PlayResult::Ball);
    }
    model.DispatchOffenseEvent(eOffenseEvent::Walk);
    pitcher->Reset();
}

void MatchCheats::ReplayIntroSequence(BallGameModel& model) {
    // Cleared before either branch, so the intro counts as not yet played when the camera or the
    // model takes over.
    model._play.didIntroCutscenePlay = false;
    if (engine::FindNode("IntroSpline")) {
        Presentation::ChangeCamera(CameraMode::IntroCutScene, CameraManager::kConfiguredDelay, true);
    } else {
        // Without the spline node there is nothing for the camera to follow, so the model is told
        // at once that the intro has ended.
        model.OnIntroSplineEnded();
    }
}

void MatchCheats::AddRun(BallGameModel& model, TeamSide side) {
    model.Score()->AddRunsToInning(1, model.Inning(), side);
    Presentation::UpdateScorePanel();
}

void MatchCheats::IncrementInning(BallGameModel& model) {
    // Only the number of the inning moves; the outs and the side at bat are not touched here.
    model.SetInning(model.Inning() + 1);
    Presentation::UpdateScorePanel();
}

void MatchCheats::ToggleInfoTips(BallGameModel& model) {
    // The model's switch is turned first and its new value handed to each fielder, so that they
    // all get the same setting instead of each turning his own.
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
    // Switching on draws nothing here; only switching off has to clear the text that may still be
    // showing.
    if (!model.ShowPitcherSubDebugInfo()) {
        Presentation::HideSubstitutionDebugText();
    }
}

void MatchCheats::TriggerAiSubstitution(BallGameModel& model) {
    // The pitcher's controller goes first. While there is one, the batter's branch is not tried,
    // even if the pitcher has yet to face a batter and the command is ignored.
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
        // Set before the event goes out, so that its listeners already find the substitution
        // forced.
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

void MatchCheats::ToggleFoulPoleHit(FieldSide side) {
    GameSetup& setup = GameSetup::Current();
    // The forced hit velocity doubles as the on/off state for both poles. With the left pole
    // armed, a call for the right one disarms and does not switch over; a second call then arms
    // the right. A velocity forced by the batting page counts as armed too.
    const bool arm = !setup.BattingPracticeForceHitVelocity();
    setup.SetBattingPractice(arm);
    setup.SetBattingPracticeForceHitVelocity(arm);
    setup.SetBattingPracticeForceOffsetVelocity(arm);
    setup.SetBattingPracticeForceHitStartPos(arm);
    if (!arm) {
        return;
    }
    const bool isLeft = side == FieldSide::Left;
    // The launch velocities mirror each other, with x and z exchanged. The offsets and start
    // positions below are separate values for each side, so a change to one does not carry over.
    setup.SetBattingPracticeHitVelocity(isLeft ? engine::Vec3(7.75f, 15.0f, 30.0f) : engine::Vec3(30.0f, 15.0f, 7.75f));
    setup.SetBattingPracticeOffsetVelocity(isLeft ? engine::Vec3(-7.662215f, 2.0f, 2.043257f)
                                                  : engine::Vec3(1.840554f, 2.0f, -3.681108f));
    setup.SetBattingPracticeHitStartPos(isLeft ? engine::Vec3(0.01328194f, 1.127012f, -0.4372762f)
                                               : engine::Vec3(-0.2713721f, 1.129936f, 0.06360906f));
}

ENGINE_TYPE(BattingPracticeDebug, engine::Component) {
    using Page = BattingPracticeDebug;
    type.Method("ToggleForcePitchType", &Page::ToggleForcePitchType).Invoke("Force Pitch Type", true);
    type.Method("ToggleForcePitchLateralSpeed", &Page::ToggleForcePitchLateralSpeed)
        .Invoke("Force Pitch Lateral Speed", true);
    type.Method("ToggleIgnorePitcherStaminaCost", &Page::ToggleIgnorePitcherStaminaCost)
        .Invoke("Ignore Pitcher Stamina Cost", true);
    type.Method("ToggleForceHitQuality", &Page::ToggleForceHitQuality).Invoke("Force Hit Quality", true);
    type.Method("ToggleForceHitType", &Page::ToggleForceHitType).Invoke("Force Hit Type", true);
    type.Method("ToggleForceHitVelocity", &Page::ToggleForceHitVelocity).Invoke("Force Hit Velocity", true);
    type.Method("ToggleForceOffsetVelocity", &Page::ToggleForceOffsetVelocity).Invoke("Force Offset Velocity", true);
    type.Method("ChangeFirstBaseRunner", &Page::ChangeFirstBaseRunner).Invoke("Runner At First Base");
    type.Method("ChangeSecondBaseRunner", &Page::ChangeSecondBaseRunner).Invoke("Runner At Second Base");
    type.Method("ChangeThirdBaseRunner", &Page::ChangeThirdBaseRunner).Invoke("Runner At Third Base");
    type.Method("Apply", &Page::ApplyFromPage).Invoke("Apply");
    type.Method("UpdateTrajectory", &Page::UpdateTrajectoryFromPage).Invoke("Update Debug Trajectory");
    type.Method("EndBattingPractice", &Page::EndBattingPracticeFromPage).Invoke("End Batting Practice");
    // These fields are bound straight to the component's members, so an edit reaches GameSetup
    // only when Apply copies it.
    type.DebugField("pitchType", &Page::pitchType).EnumField("Pitch Type");
    type.DebugField("pitchLateralSpeed", &Page::pitchLateralSpeed).FloatField("Pitch Lateral Speed");
    type.DebugField("pitchStamina", &Page::pitchStamina).FloatField("Pitcher Stamina");
    type.DebugField("hitQuality", &Page::hitQuality).EnumField("Hit Quality");
    type.DebugField("hitType", &Page::hitType).EnumField("Hit Type");
    // The velocities are stored as whole vectors but edited one number at a time, hence a getter
    // and a setter for each axis.
    type.DebugProperty("hitVelocityX", &Page::HitVelocityX, &Page::SetHitVelocityX).FloatField("Hit Velocity X");
    type.DebugProperty("hitVelocityY", &Page::HitVelocityY, &Page::SetHitVelocityY).FloatField("Hit Velocity Y");
    type.DebugProperty("hitVelocityZ", &Page::HitVelocityZ, &Page::SetHitVelocityZ).FloatField("Hit Velocity Z");
    type.DebugProperty("offsetVelocityX", &Page::OffsetVelocityX, &Page::SetOffsetVelocityX)
        .FloatField("Offset Velocity X");
    type.DebugProperty("offsetVelocityY", &Page::OffsetVelocityY, &Page::SetOffsetVelocityY)
        .FloatField("Offset Velocity Y");
    type.DebugProperty("offsetVelocityZ", &Page::OffsetVelocityZ, &Page::SetOffsetVelocityZ)
        .FloatField("Offset Velocity Z");
}

void BattingPracticeDebug::Init() {
    // Without the debug flag or the menu no page is made, and the empty pointer tells DoDestroy
    // that there is nothing to remove.
    if (debug::DebugFlagOn() && debug::DebugMenu::IsValid()) {
        _page = std::make_shared<debug::ObjectPage>("Batting Practice", *this);
        debug::DebugMenu::Instance()->Add(_page);
    }
}

void BattingPracticeDebug::DoDestroy() {
    // The page is built on this component, so it has to leave the menu before the component goes.
    // The menu may be gone first; then only the pointer is dropped.
    if (_page && debug::DebugMenu::IsValid()) {
        debug::DebugMenu::Instance()->Remove(_page);
    }
    _page.reset();
}

// Turns a base from occupied to empty or back. A match without a runner collection counts as
// having the base empty, so a new runner is asked for.
void BattingPracticeDebug::ChangeRunner(eBaseType baseType) {
    BallGameModel& model = *BallGameModel::Instance();
    if (Runner* runner = model.RunnerCollection() ? model.RunnerCollection()->GetRunnerAtBase(baseType) : nullptr) {
        // The next reset takes him away.
        runner->SetActiveState(Runner::eActiveState::Inactive);
    } else {
        GameSetup::Current().SetBattingPracticeNewRunnerBase(baseType);
    }
    // Comes last, so that the runner's state or the wanted base is already set when the play ends.
    MatchCheats::EndPlay(model);
}

// Most settings go over as a pair, a force flag and its value, and the value is copied even when
// its flag is off. The hit's start position is not among them; it stays as ToggleFoulPoleHit or
// UpdateTrajectory left it.
void BattingPracticeDebug::Apply() const {
    GameSetup& setup = GameSetup::Current();
    setup.SetBattingPractice(true);
    setup.SetBattingPracticeForcePitchType(forcePitchType);
    setup.SetBattingPracticePitchType(pitchType);
    setup.SetBattingPracticeForcePitchLateralSpeed(forcePitchLateralSpeed);
    setup.SetBattingPracticePitchLateralSpeed(pitchLateralSpeed);
    setup.SetBattingPracticeForceIgnorePitchStaminaCost(ignorePitcherStaminaCost);
    setup.SetBattingPracticePitcherStamina(pitchStamina);
    setup.SetBattingPracticeForceHitQuality(forceHitQuality);
    setup.SetBattingPracticeHitQuality(hitQuality);
    setup.SetBattingPracticeForceHitType(forceHitType);
    setup.SetBattingPracticeHitType(hitType);
    setup.SetBattingPracticeForceHitVelocity(forceHitVelocity);
    setup.SetBattingPracticeHitVelocity(hitVelocity);
    setup.SetBattingPracticeForceOffsetVelocity(forceOffsetVelocity);
    setup.SetBattingPracticeOffsetVelocity(offsetVelocity);
}

void BattingPracticeDebug::UpdateTrajectory() {
    constexpr float kSecondsToTarget = 5.0f;
    GameSetup& setup = GameSetup::Current();
    // Practice is switched on even without a match; the forced hit and its preview need one.
    setup.SetBattingPractice(true);
    if (!BallGameModel::IsValid()) {
        return;
    }
    // Forces these parts of the hit with the values held in the setup, not with the page's fields.
    // A later Apply writes the page's own flags over all of them but the start position.
    setup.SetBattingPracticeForceHitStartPos(true);
    setup.SetBattingPracticeForceHitQuality(true);
    setup.SetBattingPracticeForceHitType(true);
    setup.SetBattingPracticeForceHitVelocity(true);
    setup.SetBattingPracticeForceOffsetVelocity(true);
    if (const auto& target = setup.BattingTargetTransform()) {
        // Distance over time on each axis: from (0, 1, 0) to a target at (50, 1, 100), five
        // seconds give (10, 0, 20). Without a target the velocity already in the setup stays.
        setup.SetBattingPracticeHitVelocity((target->Position() - setup.BattingPracticeHitStartPos()) /
                                            kSecondsToTarget);
    }
    // Reads the velocity back from the setup, so the path is drawn with or without a target. The
    // offset velocity has no part in it.
    DrawPreview(setup.BattingPracticeHitStartPos(), setup.BattingPracticeHitVelocity());
}

void BattingPracticeDebug::EndBattingPractice() {
    // Turns off the main switch only; this method does not itself reset the force flags or their
    // values.
    GameSetup::Current().SetBattingPractice(false);
}

}  // namespace game
