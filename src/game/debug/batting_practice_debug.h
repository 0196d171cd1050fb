#pragma once

#include <memory>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/hit_type.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"

namespace game {

namespace debug {
class Page;
}  // namespace debug

/// The values of the debug menu's page "Batting Practice", which forces pitches and hits, and its actions. "Apply"
/// copies the values into the match's batting-practice settings; nothing is saved.
class BattingPracticeDebug : public framework::ManagerSingleton<BattingPracticeDebug> {
    ENGINE_DESCRIBED(BattingPracticeDebug);

public:
    /// Takes the runner off the base, or asks for one; either ends the play.
    static void ChangeRunner(eBaseType baseType);
    /// Forces the last hit again, aimed at the batting target if there is one, and draws its path.
    static void UpdateTrajectory();
    static void EndBattingPractice();
    /// The straight-line velocity that covers the way from start to end in that time.
    static engine::Vec3 GetVelocity(engine::Vec3 start, engine::Vec3 end, float maxTime);
    void Apply() const;

    // The page's buttons.
    void ToggleForcePitchType() { forcePitchType = !forcePitchType; }
    void ToggleForcePitchLateralSpeed() { forcePitchLateralSpeed = !forcePitchLateralSpeed; }
    void ToggleIgnorePitcherStaminaCost() { ignorePitcherStaminaCost = !ignorePitcherStaminaCost; }
    void ToggleForceHitQuality() { forceHitQuality = !forceHitQuality; }
    void ToggleForceHitType() { forceHitType = !forceHitType; }
    void ToggleForceHitVelocity() { forceHitVelocity = !forceHitVelocity; }
    void ToggleForceOffsetVelocity() { forceOffsetVelocity = !forceOffsetVelocity; }
    void ChangeFirstBaseRunner() { ChangeRunner(eBaseType::ke_FirstBase); }
    void ChangeSecondBaseRunner() { ChangeRunner(eBaseType::ke_SecondBase); }
    void ChangeThirdBaseRunner() { ChangeRunner(eBaseType::ke_ThirdBase); }
    void ApplyFromPage() { Apply(); }
    void UpdateTrajectoryFromPage() { UpdateTrajectory(); }
    void EndBattingPracticeFromPage() { EndBattingPractice(); }

    // The page's number fields, one for each component.
    float HitVelocityX() const { return hitVelocity.x; }
    void SetHitVelocityX(float value) { hitVelocity.x = value; }
    float HitVelocityY() const { return hitVelocity.y; }
    void SetHitVelocityY(float value) { hitVelocity.y = value; }
    float HitVelocityZ() const { return hitVelocity.z; }
    void SetHitVelocityZ(float value) { hitVelocity.z = value; }
    float OffsetVelocityX() const { return offsetVelocity.x; }
    void SetOffsetVelocityX(float value) { offsetVelocity.x = value; }
    float OffsetVelocityY() const { return offsetVelocity.y; }
    void SetOffsetVelocityY(float value) { offsetVelocity.y = value; }
    float OffsetVelocityZ() const { return offsetVelocity.z; }
    void SetOffsetVelocityZ(float value) { offsetVelocity.z = value; }

    bool ForcePitchType() const { return forcePitchType; }
    bool ForcePitchLateralSpeed() const { return forcePitchLateralSpeed; }
    bool IgnorePitcherStaminaCost() const { return ignorePitcherStaminaCost; }
    bool ForceHitQuality() const { return forceHitQuality; }
    bool ForceHitType() const { return forceHitType; }
    bool ForceHitVelocity() const { return forceHitVelocity; }
    bool ForceOffsetVelocity() const { return forceOffsetVelocity; }

    bool forcePitchType = false;
    bool forcePitchLateralSpeed = false;
    bool ignorePitcherStaminaCost = false;
    bool forceHitQuality = false;
    bool forceHitType = false;
    bool forceHitVelocity = false;
    bool forceOffsetVelocity = false;
    eAiPitchType pitchType = eAiPitchType::FourSeamFastBall;
    float pitchLateralSpeed = 0.0f;
    float pitchStamina = 0.0f;
    HitQuality hitQuality = HitQuality::Bad;
    eHitType hitType = eHitType::SlowGroundBall;
    engine::Vec3 hitVelocity{0.0f};
    engine::Vec3 offsetVelocity{0.0f};

protected:
    void Init() override;
    void DoDestroy() override;

private:
    std::shared_ptr<debug::Page> _page;
};

}  // namespace game
