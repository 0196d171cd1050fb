/*
 * Gathers the hashes by which code addresses the defensive animator, and the kinds of animation
 * that can be asked for by name. The hashes fall into three groups made by different functions:
 * states, tags and parameters. GetAnimData joins a kind to a state or to a trigger parameter; the
 * other hashes are there for code that addresses the animator directly. The strings must match the
 * animator's own names to the letter, since a misspelt one still compiles and merely yields
 * another number.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "game/animation/animator/anim_data.h"
#include "game/animation/animator/animator_names.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

/// The names in the animator of fielders, pitchers and catchers, and the animations that code can ask of it.
class DefAnimHelper {
public:
    // IsKneelingStateHash is both a kind here and a static member below, which works only while
    // the enum is scoped. The kind has no entry in GetAnimData and yields null; the member is the
    // hash itself.
    ENGINE_NESTED_ENUM(AnimType, IdleState, IdleStateInstant, LoadedIdleState, LoadedIdleStateInstant, PitcherExitField,
                       PitcherIdleState, PitcherIdleStretchState, SignatureWindupState, SignatureStretchState,
                       CatcherIdleState, LocomotionState, LocomotionStateInstant, LoadedLocomotionState,
                       IsKneelingStateHash, Throw, ThrowAnyState, Catch, ForceCatch, MissCatch, Tag, TagAbsorb,
                       TagInterrupt, TagAbsorbInterrupt, Pitch, Pickoff, CatcherGetUp, HardTurn, WallCatch, Barehand,
                       FakeThrow, TankTurn, KneelThrow, PitcherReact, FielderReact, FlipThrow, ThrowCasual,
                       ThrowSuperCasual, ExitField);

    /// Null, with a warning, for a kind that cannot be played.
    static const AnimData* GetAnimData(AnimType type);
    /// How long before the contact a tag must start.
    static float GetPreTagAnimationTime(eTagType type, eTagHeight height);
    /// By player id, the idles of the pitchers with a delivery of their own: from the windup, then from the stretch.
    static const std::map<int, std::array<AnimType, 2>>& signaturePitchingIdles();

    // The first entry of the table in GetPreTagAnimationTime, and its largest. If another height
    // gets a longer time, this must grow with it to remain the maximum.
    static constexpr float MaxPreTagAnimationTime = 0.22f;
    // Kept as text, unlike the names below, which are hashed.
    static constexpr std::string_view DynamicHand_OverrideLayer = "DynamicHandOverride";

    // States are named by their full path: the layer, any groups they are nested in, then the
    // state, joined by dots. Moving a state to another group in the animator therefore changes its
    // hash, even if its own name stays the same.
    static inline const int CasualLocomotionStateHash = StateName("Base Layer.CasualLocomotion");
    // Serves two kinds, LocomotionState and LocomotionStateInstant, so a change to this path
    // affects both.
    static inline const int LocomotionStateHash = StateName("Base Layer.LocomotionSS.Locomotion");
    static inline const int LoadedLocomotionStateHash = StateName("Base Layer.LoadedLocomotionSS.LoadedLocomotion");
    // A state that is entered directly, whereas the ExitField kind fires the trigger in
    // ExitFieldHash.
    static inline const int PitcherExitFieldHash = StateName("Base Layer.Pitcher.Pitcher_ExitField");
    static inline const int PitcherIdleStateHash = StateName("Base Layer.Pitcher.PitcherIdle");
    static inline const int PitcherIdleStretchStateHash = StateName("Base Layer.Pitcher.PitcherIdle_Stretch");
    static inline const int CatcherIdleStateHash = StateName("Base Layer.Catcher.CatcherIdle");
    // Shared by IdleState and IdleStateInstant; the loaded idle below is shared in the same way.
    static inline const int IdleStateHash = StateName("Base Layer.LocomotionSS.Idles.Gen_Idle_StandReady_01");
    static inline const int LoadedIdleStateHash = StateName("Base Layer.LocomotionSS.Idles.Loaded_Idle_StandReady_01");
    static inline const int IsKneelingStateHash = StateName("Base Layer.LocomotionSS.Idles.Gen_GetUp_KneelIdle");
    static inline const int SignatureWindupHash = StateName("Base Layer.Pitcher.Signature_Windup_Idle");
    // GetAnimData offers the signature idles but neither of the signature pitches; those are
    // reached through their hashes alone.
    static inline const int SignatureWindupPitchHash = StateName("Base Layer.Pitcher.Signature_Windup_Pitch");
    static inline const int SignatureStretchHash = StateName("Base Layer.Pitcher.Signature_Stretch_Idle");
    static inline const int SignatureStretchPitchHash = StateName("Base Layer.Pitcher.Signature_Stretch_Pitch");

    // Tags label states, and several states may carry the same one, so a test by tag covers a
    // whole family where a state hash covers a single state. CommonAnimHelper has a member of the
    // same name, made from the same string.
    static inline const int RunningStateTagHash = TagName("Running");
    static inline const int BlendToRunTagHash = TagName("BlendToRun");
    static inline const int ForceOutRunningTagHash = TagName("ForceOutRunning");
    static inline const int FlyBallMotionHash = TagName("FlyballMotion");
    // The tag on a state, not the means of starting it: the CatcherGetUp kind fires the parameter
    // in IsCatcherGetUp.
    static inline const int CatcherGetUpHash = TagName("CatcherGetUp");
    static inline const int CatchRootMotionHash = TagName("Catch_RootMotion");
    static inline const int HardTurnTagHash = TagName("HardTurn");
    static inline const int ThrowingTagHash = TagName("Throwing");
    static inline const int TaggingTagHash = TagName("Tagging");
    static inline const int PostPitchIdleTagHash = TagName("PostPitchIdle");
    static inline const int ForceCatchTurningTagHash = TagName("ForceCatch_Turning");
    // Also a tag. The TankTurn kind fires IsTankTurn, whose parameter is called "turn".
    static inline const int TankTurnHash = TagName("TankTurn");
    static inline const int TurningHash = TagName("Turning");

    static inline const int RightHandedHash = ParameterName("bRightHanded");
    static inline const int PitchStaminaHash = ParameterName("stamina");
    static inline const int IsPitchHash = ParameterName("isPitch");
    static inline const int PitchTypeHash = ParameterName("pitchType");
    static inline const int IsPickoffHash = ParameterName("isPickoff");
    static inline const int PickoffTargetHash = ParameterName("pickoffTarget");
    // These three names are also the entries that AddStandardConditions writes into each request.
    // A rename must be made in both places, or clips would be chosen by one name and played by
    // another.
    static inline const int CatchHeightHash = ParameterName("catchHeight");
    static inline const int CatchSideHash = ParameterName("catchSide");
    static inline const int CatchTypeHash = ParameterName("catchType");
    static inline const int ThrowDistanceHash = ParameterName("throwDistance");
    static inline const int ThrowAngleHash = ParameterName("throwAngle");
    static inline const int TagHeightHash = ParameterName("tagHeight");
    static inline const int TurnAngleHash = ParameterName("turnAngle");
    // The same parameter as IsHardTurn below; the two hold equal hashes and must be renamed
    // together.
    static inline const int HardTurnHash = ParameterName("hardTurn");
    // "idle" and "iIdle" are two parameters, as are "fielderType" and "iFielderType" below;
    // setting one does not set its partner.
    static inline const int IdleTypeHash = ParameterName("idle");
    static inline const int IdleIntTypeHash = ParameterName("iIdle");
    static inline const int GetUpHash = ParameterName("getUp");
    static inline const int FielderTypeHash = ParameterName("fielderType");
    static inline const int FielderIntTypeHash = ParameterName("iFielderType");
    static inline const int IsThrowHash = ParameterName("isThrow");
    static inline const int IsKneelThrowHash = ParameterName("isKneelThrow");
    static inline const int IsFlipThrow = ParameterName("isFlipThrow");
    static inline const int IsThrowAnyStateHash = ParameterName("isThrowAnyState");
    static inline const int IsCatchHash = ParameterName("isCatch");
    // Fired as a trigger by the ForceCatch kind, while a request carries the same name with the
    // int 1.
    static inline const int IsForceCatchHash = ParameterName("isForceCatch");
    static inline const int IsForceOpHash = ParameterName("isForceOp");
    static inline const int ForceIdleAngleHash = ParameterName("forceIdleAngle");
    static inline const int IsMissCatchHash = ParameterName("isMissCatch");
    // The four tag triggers are separate parameters, each with a kind of its own in GetAnimData.
    static inline const int IsTagHash = ParameterName("isTag");
    static inline const int IsTagAbsorbHash = ParameterName("isTagAbsorb");
    static inline const int IsTagInterruptHash = ParameterName("isTagInterrupt");
    static inline const int IsTagAbsorbInterruptHash = ParameterName("isTagAbsorbInterrupt");
    static inline const int CatchSideBlendHash = ParameterName("catchSideBlend");
    static inline const int bHasBallHash = ParameterName("bHasBall");
    static inline const int bShouldKneel = ParameterName("bShouldKneel");
    static inline const int bShouldFlipThrow = ParameterName("bShouldFlipThrow");
    static inline const int IsCatcherGetUp = ParameterName("isCatcherGetUp");
    static inline const int iWindupHash = ParameterName("iWindup");
    static inline const int IsHardTurn = ParameterName("hardTurn");
    static inline const int FlyBallXHash = ParameterName("flyBallX");
    static inline const int FlyBallYHash = ParameterName("flyBallY");
    // ConditionHolds passes any condition on this parameter, so its value plays no part in whether
    // a clip fits a request.
    static inline const int ComebackerHash = ParameterName("iComebacker");
    // This and the next three match the names that AddWallCatchConditions writes. Only isWallCatch
    // is a trigger with a kind of its own; the others carry numbers.
    static inline const int WallHeight = ParameterName("iWallHeight");
    static inline const int WallDistance = ParameterName("iWallDistance");
    static inline const int WallCatchSide = ParameterName("iWallCatchSide");
    static inline const int IsWallCatchHash = ParameterName("isWallCatch");
    // In a request this name stands in place of isCatch, not beside it.
    static inline const int IsBarehand = ParameterName("isBarehand");
    static inline const int IsFakeThrow = ParameterName("isFakeThrow");
    static inline const int iRandomFakeThrow = ParameterName("iRandomFakeThrow");
    // Differs from the name in IsTankTurn only by its capital letter, so take care which of the
    // two is meant.
    static inline const int Turn = ParameterName("Turn");
    static inline const int iTurnAngle = ParameterName("iTurnAngle");
    static inline const int IsTankTurn = ParameterName("turn");
    static inline const int IsReadyToRun = ParameterName("isReadyToRun");
    static inline const int ReadyRunAngle = ParameterName("readyRunAngle");
    static inline const int AngleHash = ParameterName("angle");
    static inline const int WatchBallHash = ParameterName("bWatchBall");
    static inline const int WatchBallTurnHash = ParameterName("iWatchBallTurn");
    static inline const int StoppingHash = ParameterName("bStopping");
    static inline const int AIHash = ParameterName("bIsAI");
    static inline const int ReactTypeHash = ParameterName("iReactType");
    // The PitcherReact and FielderReact kinds do not use this; they fire hrSequenceReact and
    // fielderHRreact.
    static inline const int ReactHash = ParameterName("bReact");
    static inline const int ForceIdle = ParameterName("forceIdle");
    static inline const int ChangeDirection = ParameterName("changeDirection");
    static inline const int ToReadyHash = ParameterName("bToReady");
    static inline const int IsCutoffHash = ParameterName("bIsCutoff");
    static inline const int PitcherHash = ParameterName("isPitcher");
    static inline const int HRSequenceReactHash = ParameterName("hrSequenceReact");
    static inline const int FielderHRreactHash = ParameterName("fielderHRreact");
    static inline const int IsThrowCasual = ParameterName("isThrowCasual");
    static inline const int IsThrowSuperCasual = ParameterName("isThrowSuperCasual");
    static inline const int handCatch = ParameterName("handCatch");
    static inline const int handSwitchHands = ParameterName("handSwitchHands");
    static inline const int handThrow = ParameterName("handThrow");
    static inline const int ExitFieldHash = ParameterName("ExitField");
    static inline const int ExitAngle = ParameterName("exitAngle");
    static inline const int UrgencyHash = ParameterName("urgency");
    static inline const int PivotHash = ParameterName("Pivot");
    // This and the next two are sent together in a request for a gliding catch. The angle is the
    // parameter that GetTransitionFlyballCatchAngles looks for in a clip's conditions.
    static inline const int FlyBallHash = ParameterName("flyBall");
    static inline const int FlyBallGlideCatchHash = ParameterName("isFlyballGlideCatch");
    static inline const int FlyBallCatchAngleHash = ParameterName("flyballCatchAngle");

    // Holds copies of the four tags, so it must stand below them. The size is written out: a fifth
    // tag needs it raised, and removing one without lowering it would leave a zero in the last
    // place. FlyballMotion is in the set, so a test against it counts that motion as running too.
    static inline const std::array<int, 4> RunningStateTagHashes = {RunningStateTagHash, BlendToRunTagHash,
                                                                    ForceOutRunningTagHash, FlyBallMotionHash};
};

}  // namespace game
