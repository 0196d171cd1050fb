/*
 * Puts a page of pitch and hit overrides into the debug menu and carries its values to GameSetup,
 * where the match settings are kept. Edits and toggles change only this object until Apply copies
 * them across. The runner buttons, the trajectory update and the end of practice bypass those
 * values and act on the match or on GameSetup directly. Init adds the page and DoDestroy takes it
 * out again. The trajectory update also draws the forced hit's path as debug lines.
 */
#include "game/debug/batting_practice_debug.h"

#include <cmath>
#include <memory>

#include "engine/core/data/named_debug_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/component.h"
#include "game/debug/menu/debug_flag.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"

namespace game {

namespace {

constexpr int kPreviewSegments = 30;
constexpr float kPreviewSeconds = 10.0f;
// Half the length of each arm of the landing cross, which therefore spans 1 unit.
constexpr float kPreviewMarkSize = 0.5f;
constexpr engine::Color kPreviewColor{1.0f, 0.78f, 0.16f, 1.0f};

/// The path of a forced hit without drag or spin, in segments, with a marker where it comes down.
void DrawPreview(engine::Vec3 start, engine::Vec3 velocity) {
    // Gravity points down the y axis, so the sign is flipped to give a positive pull for the
    // formulas below.
    const float gravity = -engine::physics::Gravity().y;
    // The later of the two times at which the ball is at the height of the ground.
    const float discriminant = velocity.y * velocity.y + 2.0f * gravity * start.y;
    // Guards the division and the square root. The root has no real value when the ball starts
    // below height 0 and rises too slowly to reach it: from -2 at 3 units per second under a pull
    // of 9.81, 9 - 39.24 is negative. Nothing is drawn then.
    if (gravity <= 0.0f || discriminant < 0.0f) {
        return;
    }
    // From height 1, rising at 10 under a pull of 9.81, this is (10 + 10.94) / 9.81, about 2.13 s.
    const float landing = (velocity.y + std::sqrt(discriminant)) / gravity;
    const auto at = [&](float time) {
        return start + velocity * time + engine::Vec3(0.0f, -0.5f * gravity * time * time, 0.0f);
    };
    // Splits the flight into equal times, not equal lengths. Each segment ends at the very time
    // the next begins, so the path has no gaps. The cast keeps the fraction from being an integer
    // division.
    for (int segment = 0; segment < kPreviewSegments; ++segment) {
        const float from = landing * static_cast<float>(segment) / kPreviewSegments;
        const float to = landing * static_cast<float>(segment + 1) / kPreviewSegments;
        engine::Global<engine::DebugLines>().Line(at(from), at(to), kPreviewColor, kPreviewSeconds, false);
    }
    // A cross where it lands.
    const engine::Vec3 end = at(landing);
    // One line along each axis, crossing at the landing point, so the mark shows from any angle.
    for (const engine::Vec3& arm :
         {engine::Vec3(kPreviewMarkSize, 0.0f, 0.0f), engine::Vec3(0.0f, kPreviewMarkSize, 0.0f),
          engine::Vec3(0.0f, 0.0f, kPreviewMarkSize)}) {
        engine::Global<engine::DebugLines>().Line(end - arm, end + arm, kPreviewColor, kPreviewSeconds, false);
    }
}

}  // namespace

// Ties the page's labels to members of this class. The force switches appear as methods that flip
// them, the plain values as fields, and the two velocities as a property for each component. A new
// override needs an entry here as well as its copy in Apply.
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
    // UpdateTrajectory and EndBattingPractice are static, so member wrappers stand in for them
    // here to give the same kind of pointer as the other entries.
    type.Method("UpdateTrajectory", &Page::UpdateTrajectoryFromPage).Invoke("Update Debug Trajectory");
    type.Method("EndBattingPractice", &Page::EndBattingPracticeFromPage).Invoke("End Batting Practice");
    ENGINE_DEBUG_FIELD(pitchType).EnumField("Pitch Type");
    ENGINE_DEBUG_FIELD(pitchLateralSpeed).FloatField("Pitch Lateral Speed");
    ENGINE_DEBUG_FIELD(pitchStamina).FloatField("Pitcher Stamina");
    ENGINE_DEBUG_FIELD(hitQuality).EnumField("Hit Quality");
    ENGINE_DEBUG_FIELD(hitType).EnumField("Hit Type");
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

// Without the debug flag or a menu, _page stays null, which DoDestroy takes as nothing to remove.
void BattingPracticeDebug::Init() {
    if (debug::DebugFlagOn() && debug::DebugMenu::IsValid()) {
        _page = std::make_shared<debug::ObjectPage>("Batting Practice", *this);
        debug::DebugMenu::Instance()->Add(_page);
    }
}

// The menu may already be gone at this point, so it is asked for again. The page is built on this
// object and has to leave the menu with it; the reset drops this object's own share in either
// case.
void BattingPracticeDebug::DoDestroy() {
    if (_page && debug::DebugMenu::IsValid()) {
        debug::DebugMenu::Instance()->Remove(_page);
    }
    _page.reset();
}

// Works as a switch for the base: an occupied one is emptied, a free one gets a request for a
// runner. Without a match or a runner collection the lookup yields null, and the request is still
// stored in GameSetup.
void BattingPracticeDebug::ChangeRunner(eBaseType baseType) {
    BallGameModel* model = BallGameModel::IsValid() ? BallGameModel::Instance() : nullptr;
    RunnerCollection* runners = model != nullptr ? model->RunnerCollection().get() : nullptr;
    if (Runner* runner = runners != nullptr ? runners->GetRunnerAtBase(baseType) : nullptr) {
        // The runner is made inactive while still in the collection. The bare pointer holds no
        // share in it, so it is not used after the removal.
        runner->SetActiveState(Runner::eActiveState::Inactive);
        runners->RemoveRunner(*runner);
    } else {
        GameSetup::Current().SetBattingPracticeNewRunnerBase(baseType);
    }
    // Comes last, so the removal or the request is already in place when the play ends.
    if (model != nullptr) {
        model->DebugMenuEndPlay();
    }
}

// Copies each force switch together with its value, even when the switch is off. Flipping a switch
// on the page later changes nothing in the match settings until this runs again.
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

// Static, so it reads none of the page's values: start, target and velocity all come from
// GameSetup. The switches it turns on are the ones there, and a later Apply overwrites four of
// them with the page's own: with Force Hit Type off on the page, Apply turns it off again.
void BattingPracticeDebug::UpdateTrajectory() {
    constexpr float kSecondsToTarget = 5.0f;
    GameSetup& setup = GameSetup::Current();
    setup.SetBattingPractice(true);
    // Practice mode is already on by now, even if there is no match to force a hit in.
    if (!BallGameModel::IsValid()) {
        return;
    }
    setup.SetBattingPracticeForceHitStartPos(true);
    setup.SetBattingPracticeForceHitQuality(true);
    setup.SetBattingPracticeForceHitType(true);
    setup.SetBattingPracticeForceHitVelocity(true);
    setup.SetBattingPracticeForceOffsetVelocity(true);
    // Without a target the velocity stored earlier stays, and the same hit is shown again.
    if (const auto& target = setup.BattingTargetTransform()) {
        setup.SetBattingPracticeHitVelocity(
            GetVelocity(setup.BattingPracticeHitStartPos(), target->Position(), kSecondsToTarget));
    }
    // Reads the velocity back from the settings, so the drawing uses the stored value whether or
    // not it was just replaced.
    DrawPreview(setup.BattingPracticeHitStartPos(), setup.BattingPracticeHitVelocity());
}

// From (0, 1, 0) to (30, 1, 40) in 5 s gives (6, 0, 8), a speed of 10 units per second. maxTime
// must not be zero.
engine::Vec3 BattingPracticeDebug::GetVelocity(engine::Vec3 start, engine::Vec3 end, float maxTime) {
    return (end - start) / maxTime;
}

// Leaves the page's values alone, so the next Apply turns practice on again with the same
// overrides.
void BattingPracticeDebug::EndBattingPractice() {
    GameSetup::Current().SetBattingPractice(false);
}

}  // namespace game
