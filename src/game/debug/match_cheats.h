#pragma once

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/ball/ball_enums.h"
#include "game/data/players/ai_pitch_type.h"
#include "game/data/players/hit_type.h"
#include "game/match/base_type.h"
#include "game/match/match_enums.h"
#include "game/match/team_side.h"

namespace game {

/// The one-shot actions of the debug menu's page for the match. Its switches are properties of the match and the ball.
// TODO(debug-pages): the page itself.
struct MatchCheats {
    static void EndPlay();
    static void EndHalfInning();
    /// Never makes the third out, nor fewer than none.
    static void ChangeOuts(int change);
    static void WalkBatter();
    static void ReplayIntroSequence();
    static void AddRun(TeamSide side);
    static void IncrementInning();
    static void ToggleInfoTips();
    static void ToggleFielderAnimationStates();
    /// Switched off, the HUD's line on the computer's substitutions goes too.
    static void ToggleShowDebugMenuPitcherSubInfo();
    static void TriggerAiSubstitution();
    static void DepletePitcherStamina();
    /// Forces every hit towards that foul pole, or stops forcing hits.
    static void ToggleFoulPoleHit(FieldSide side);
};

/// The values of the debug menu's page for batting practice, and its actions.
// TODO(debug-pages): the page itself, and the drawn preview of the forced hit.
class BattingPracticeDebug : public framework::ManagerSingleton<BattingPracticeDebug> {
    ENGINE_DESCRIBED(BattingPracticeDebug);

public:
    /// Takes the runner off the base, or asks for one; either ends the play.
    static void ChangeRunner(eBaseType baseType);
    /// Forces the last hit again, aimed at the batting target if there is one.
    static void UpdateTrajectory();
    static void EndBattingPractice();
    void Apply() const;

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
};

}  // namespace game
