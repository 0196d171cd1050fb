/*
 * Gathers the animator names of batters and runners as integer hashes, and declares the lookups
 * that turn a request into AnimData. The hashes are of three kinds that must not be mixed: states
 * by full path, tags, and parameters. A request that needs no further input goes through
 * GetAnimData; the other lookups serve choices that depend on height, stance or player. All
 * members are static, so no instance is needed. The strings have to match the animator's own
 * names, because a misspelled one still compiles.
 */
#pragma once

#include <map>

#include "engine/core/data/enum.h"
#include "game/animation/animator/anim_data.h"
#include "game/animation/animator/animator_names.h"
#include "game/data/players/player_enums.h"

namespace game {

/// The names in the animator of batters and runners, and the animations that code can ask of it.
class OffAnimHelper {
public:
    // The types up to LeadoffIdleState map to states, and those from Cheer on map to triggers. So
    // LoadSwingState goes straight to the loaded state, while LoadSwing only fires a trigger and
    // leaves the transition to the animator. A new type also needs a row in the table of
    // GetAnimData, or its lookup gives null.
    ENGINE_NESTED_ENUM(AnimType, IdleState, LocomotionState, LocomotionStateInstant, CasualLocomotionState,
                       CasualLocomotionInstant, SwingState, SwingStateFromIdle, LoadSwingState, AtBaseIdleState,
                       LeadoffIdleState, Cheer, Slide, ChangeDirection, LoadSwing, LoadToIdle, SwingToRun, HitByPitch,
                       HitByPitchWalk, ExitBunt, Walk, NoDoubterHR, StrikeOut, ApproachBase, OverrunContinueL,
                       OverrunContinueR, RunnerOut, ApproachBaseInterrupt);

    // Check for null before use. The AnimData belongs to a shared table and must not be deleted.
    static const AnimData* GetAnimData(AnimType type);
    /// A batter whose signature stance is not listed stands squared.
    static AnimData GetBattingIdleData(eBattingHeight height, eBattingStance stance, int playerID);
    // A height outside the three does not fail here: the result then carries state 0, with the
    // usual blend.
    static AnimData GetBuntData(eBattingHeight height);
    static AnimData GetCheckSwingData(eBattingHeight height);
    /// By player id, the stance state of the batters with a stance of their own.
    static const std::map<int, int>& signatureBattingIdles();

    // A path names the layer, then each group down to the state, joined by dots, so moving a state
    // to another group changes its hash. This is not the state of
    // HomeRunAnimHelper::LocomotionStateHash, whose path runs through Runner instead of
    // BaseRunner.
    static inline const int LocomotionStateHash = StateName("Base Layer.BaseRunner.runnerLocomotion");
    static inline const int CasualLocoStateHash = StateName("Base Layer.BaseRunner.CasualLocomotion");
    // One group deeper than its neighbours, inside ApproachBase.
    static inline const int OverrunStateHash = StateName("Base Layer.BaseRunner.ApproachBase.OverrunBaseReturn_01");
    static inline const int AtBaseIdleStateHash = StateName("Base Layer.BaseRunner.LeadOffs.AtfBaseIdle");
    static inline const int LeadoffIdleStateHash = StateName("Base Layer.BaseRunner.LeadOffs.LeadoffIdle");
    static inline const int ToLeadoffStateHash = StateName("Base Layer.BaseRunner.LeadOffs.ToLeadOff");
    // The paths of the nine ExitField states follow no single pattern: R90 has Fielder_Exit_Field,
    // R45 has Fielder_Exit and L45 has Fielder_Field. Keep them written out, as building them from
    // a side and an angle would miss some.
    static inline const int Exit180Hash = StateName("Base Layer.ExitField.Fielder_Exit_Field_180");
    static inline const int ExitR135Hash = StateName("Base Layer.ExitField.Fielder_Exit_Field_R135");
    static inline const int ExitR90Hash = StateName("Base Layer.ExitField.Fielder_Exit_Field_R90");
    static inline const int ExitR45Hash = StateName("Base Layer.ExitField.Fielder_Exit_R45");
    static inline const int ExitForwardHash = StateName("Base Layer.ExitField.Fielder_Exit_Forward");
    static inline const int ExitForwardBHash = StateName("Base Layer.ExitField.Fielder_Exit_Forward_B");
    static inline const int ExitL45Hash = StateName("Base Layer.ExitField.Fielder_Field_L45");
    static inline const int ExitL90Hash = StateName("Base Layer.ExitField.Fielder_Field_L90");
    static inline const int ExitL135Hash = StateName("Base Layer.ExitField.Fielder_Field_L135");
    // These are states under Pitcher. The StrikeOut type does not play them directly; it fires the
    // parameter in IsStrikeOutHash.
    static inline const int StrikeOut1Hash = StateName("Base Layer.Pitcher.Reactions.Pitcher_Idle_StrikeOut_01");
    static inline const int StrikeOut2Hash = StateName("Base Layer.Pitcher.Reactions.Pitcher_Idle_StrikeOut_02");
    static inline const int StrikeOut3Hash = StateName("Base Layer.Pitcher.Reactions.Pitcher_Idle_StrikeOut_03");
    // The stance states form a grid of three heights by four stances, from which
    // GetBattingIdleData picks one. A name without a stance is the squared one: BattingStandTall
    // is tall and squared, BattingStandTallOpen is tall and open.
    static inline const int BattingStandTallOpenStateHash = StateName("Base Layer.Batter.BattingStandTallOpen");
    static inline const int BattingStandTallStateHash = StateName("Base Layer.Batter.BattingStandTall");
    static inline const int BattingStandTallClosedStateHash = StateName("Base Layer.Batter.BattingStandTallClosed");
    // Serves as the tall variant of the extreme open stance although its name gives no height;
    // GetBattingIdleData passes it in the tall place.
    static inline const int BattingStandExtremeOpenStateHash = StateName("Base Layer.Batter.BattingStandExtremeOpen");
    static inline const int BattingStandExtremeOpenMidStateHash =
        StateName("Base Layer.Batter.BattingStand_ExtremeOpenMid");
    static inline const int BattingStandExtremeOpenLowStateHash =
        StateName("Base Layer.Batter.BattingStand_ExtremeOpenLow");
    static inline const int BattingStandMidOpenStateHash = StateName("Base Layer.Batter.BattingStandMidOpen");
    static inline const int BattingStandMidStateHash = StateName("Base Layer.Batter.BattingStandMid");
    static inline const int BattingStandMidClosedStateHash = StateName("Base Layer.Batter.BattingStandMidClosed");
    static inline const int BattingStandLowOpenStateHash = StateName("Base Layer.Batter.BattingStandLowOpen");
    static inline const int BattingStandLowStateHash = StateName("Base Layer.Batter.BattingStandLow");
    static inline const int BattingStandLowClosedStateHash = StateName("Base Layer.Batter.BattingStandLowClosed");
    // Both SwingState and SwingStateFromIdle lead here, with the same blend of 0.015.
    static inline const int SwingStateHash = StateName("Base Layer.Batter.Swing");
    static inline const int LoadedStateHash = StateName("Base Layer.Batter.Loaded");
    // The way into the bunt differs by height and is chosen by GetBuntData, while BuntingIdle
    // below is a single state.
    static inline const int TallToBuntStateHash = StateName("Base Layer.Batter.Bunting.TallToBunt");
    static inline const int MidToBuntStateHash = StateName("Base Layer.Batter.Bunting.MidToBunt");
    static inline const int LowToBuntStateHash = StateName("Base Layer.Batter.Bunting.LowToBunt");
    static inline const int BuntingIdleStateHash = StateName("Base Layer.Batter.Bunting.BuntingIdle");
    static inline const int CheckSwingTallStateHash = StateName("Base Layer.Batter.CheckSwing.CheckSwingTall");
    static inline const int CheckSwingMidStateHash = StateName("Base Layer.Batter.CheckSwing.CheckSwingMid");
    static inline const int CheckSwingLowStateHash = StateName("Base Layer.Batter.CheckSwing.CheckSwingLow");
    // GetBattingIdleData does not use these three; it takes a player's own state from
    // signatureBattingIdles.
    static inline const int SignatureStance = StateName("Base Layer.Batter.Signature_Stance");
    static inline const int SignatureToLoaded = StateName("Base Layer.Batter.Signature_ToLoaded");
    static inline const int SignatureReturn = StateName("Base Layer.Batter.Signature_LoadedToStance");

    // Compare these with a state's tagHash, not with its fullPathHash. Several states can carry
    // the same tag, so one test can cover a whole group.
    static inline const int RunningStateTagHash = TagName("Running");
    static inline const int ChangeDirectionTagHash = TagName("ChangeDirection");
    static inline const int LeadoffRootMotionTagHash = TagName("Leadoff_RootMotion");
    static inline const int LeadoffIdleTagHash = TagName("LeadoffIdle");
    static inline const int OverrunTagHash = TagName("Overrun");
    static inline const int ApproachBaseTagHash = TagName("ApproachBase");
    // This tag is spelled like the SwingToRun type, but that type fires the parameter isRun.
    static inline const int PostSwingRunTagHash = TagName("SwingToRun");
    static inline const int FielderExitTagHash = TagName("Fielder_Exit");
    static inline const int CheckSwingTagHash = TagName("CheckSwing");
    static inline const int CanSwingTagHash = TagName("CanSwing");
    static inline const int BuntExitTagHash = TagName("BuntExit");

    // Parameters are plain ints like the states and tags above, so the compiler will not notice
    // when one kind is passed for another.
    static inline const int IsExitBuntHash = ParameterName("isExitBunt");
    static inline const int IsHitByPitchHash = ParameterName("isHitByPitch");
    // Separate from isHitByPitch: the HitByPitch and HitByPitchWalk types each fire their own
    // trigger.
    static inline const int IsHitByPitchWalkHash = ParameterName("hitByPitchWalk");
    static inline const int BattingHeightHash = ParameterName("battingHeight");
    static inline const int BattingStanceHash = ParameterName("battingStance");
    static inline const int RightHandedHash = ParameterName("bRightHanded");
    static inline const int IsSlideHash = ParameterName("isSlide");
    static inline const int SlideTypeHash = ParameterName("slideType");
    static inline const int IsChangeDirectionHash = ParameterName("isChangeDirection");
    static inline const int IsLoadSwingHash = ParameterName("isLoadSwing");
    // The text differs from the constant's name and starts with a capital, unlike its neighbours.
    // Change it only together with the animator's parameter.
    static inline const int IsLoadToIdleHash = ParameterName("IsToIdle");
    static inline const int IsSwingToRunHash = ParameterName("isRun");
    // Two distinct parameters, idle and isIdle, so take care which constant is used.
    static inline const int IdleTypeHash = ParameterName("idle");
    static inline const int IsIdleHash = ParameterName("isIdle");
    static inline const int IsWalkHash = ParameterName("isWalk");
    static inline const int IsNoDoubterHRHash = ParameterName("isHR");
    static inline const int BuntAngleHash = ParameterName("buntAngle");
    static inline const int OutCountHash = ParameterName("outCount");
    static inline const int DugOutSideHash = ParameterName("dugoutSide");
    static inline const int IsStrikeOutHash = ParameterName("isStrikeOut");
    static inline const int RunnerOutHash = ParameterName("isRunnerOut");
    static inline const int BaseUrgencyHash = ParameterName("baseUrgency");
    static inline const int IsApproachBaseHash = ParameterName("isApproachBase");
    static inline const int ReturnToBaseHash = ParameterName("bReturnToBase");
    static inline const int BaseIntHash = ParameterName("iBase");
    // Each side has its own trigger, so the caller chooses the side by choosing the type,
    // OverrunContinueL or OverrunContinueR.
    static inline const int IsOverrunContinueL = ParameterName("isOverrunContinueL");
    static inline const int IsOverrunContinueR = ParameterName("isOverrunContinueR");
    static inline const int LeadOffHash = ParameterName("iLeadOff");
    static inline const int IsApproachBaseInterrupt = ParameterName("approachBaseInterrupt");
    static inline const int RundownHash = ParameterName("rundownCounter");
    // Fired by the Cheer type. HomeRunAnimHelper hashes the same text, so a rename has to be made
    // in both classes.
    static inline const int CheerHomeHash = ParameterName("cheerHome");
    static inline const int HRHomeIntHash = ParameterName("HRhomeInt");
    // HRveer and HRveerInt are two parameters, as are HRtrot and HRtrotInt below; setting one does
    // not set the other.
    static inline const int HRVeerHash = ParameterName("HRveer");
    static inline const int HRVeerIntHash = ParameterName("HRveerInt");
    static inline const int HRTrotHash = ParameterName("HRtrot");
    static inline const int HRTrotIntHash = ParameterName("HRtrotInt");
    static inline const int LateStrikeoutHash = ParameterName("lateStrikeout");
};

}  // namespace game
