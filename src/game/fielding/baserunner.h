#pragma once

#include <array>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "game/fielding/movement/zarvo_agent.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"
#include "game/running/types/base_types.h"
#include "utils/containers/flags.h"

namespace game {

class Base;
class Fielder;
struct TagInfo;

/// A man of the side at bat as the defence reads him: the bases he holds and runs for, what he is doing and how his
/// play ended, kept by the running as he goes, and the running's answers to when he will get where. The runner of the
/// side at bat is the one kind; the fielders throw, tag and cover by what they read here, and what they tell him they
/// raise on the events below, which he hears at once.
class Baserunner : public ZarvoAgent {
public:
    ENGINE_NESTED_ENUM(eActiveState, Invalid, Inactive, Active, BattedIn, Retired);
    ENGINE_NESTED_ENUM(eStatusFlags, Idle, Swinging, Walking, Running, Sliding, LeadingOff, Tagging,
                       ReturningToStartBase, ReturningToPreviousBase, WaitingForCatch, ChangingDirection, SwingToRun);
    ENGINE_NESTED_ENUM(eRunningMode, None, Walk, NextBase, Tag, ReturningToPreviousBase, WaitForCatch, Dugout,
                       ApproachBase, Count);
    ENGINE_NESTED_ENUM(eAvoidPitchType, None, Front, Behind);

    /// The run-down that a runner is caught in.
    struct RunDownCoverInfo {
        RunDownCoverInfo(eBaseType startBase, eBaseType nextBase) : StartBase(startBase), NextBase(nextBase) {}

        engine::Ref<Fielder> TaggingFielder;
        eBaseType StartBase;
        eBaseType NextBase;
    };

    Baserunner();
    ~Baserunner() override;

    /// A fielder tries to put him out, by a force at a base or by a tag; the running judges him out or safe at once.
    engine::Event<eThrowLocation, eOutType, Fielder*> OnOutAttempted;

    std::optional<RunDownCoverInfo> runDownCoverInfo;

    // Activity.
    eActiveState ActiveState() const { return _activeState; }
    bool TargetedForDoublePlay() const { return _targetedForDoublePlay; }
    void SetTargetedForDoublePlay(bool value) { _targetedForDoublePlay = value; }
    bool BattingRightHanded() const { return _battingRightHanded; }
    void SetBattingRightHanded(bool value) { _battingRightHanded = value; }
    bool IsBatting() const { return _isBatting; }
    void SetIsBatting(bool value) { _isBatting = value; }

    // Bases.
    const std::array<engine::Ref<Base>, kBaseCount>& Bases() const { return _bases; }
    /// Null for anything that is not a base.
    Base* GetBase(eBaseType baseType) const;
    const engine::Ref<Base>& StartBase() const { return _startBase; }
    const engine::Ref<Base>& CurrentBase() const { return _currentBase; }
    const engine::Ref<Base>& NextBase() const { return _nextBase; }
    engine::Ref<Base> TargetBase() const;
    eThrowLocation TargetBaseLocation() const { return _targetBaseLocation; }
    void SetTargetBaseLocation(eThrowLocation location) { _targetBaseLocation = location; }
    const engine::Ref<Base>& VeerTargetBase() const { return _veerTargetBase; }
    /// These four are none where there is no such base.
    eBaseType StartBaseType() const;
    eBaseType CurrentBaseType() const;
    eBaseType NextBaseType() const;
    eBaseType TargetBaseType() const { return BaseTypeExtenstion::GetBaseType(_targetBaseLocation); }
    eBaseType AwardedBaseType() const { return _awardedBaseType; }
    void SetAwardedBaseType(eBaseType baseType) { _awardedBaseType = baseType; }
    bool IsTouchingCurrentBase() const { return _isTouchingCurrentBase; }
    float CurrentBaseReachedTime() const { return _currentBaseReachedTime; }
    bool IsStandingAtCurrentBase() const { return _isStandingAtCurrentBase; }
    void SetIsStandingAtCurrentBase(bool value) { _isStandingAtCurrentBase = value; }
    bool HasSafeBeenCalled() const { return _hasSafeBeenCalled; }
    void SetHasSafeBeenCalled(bool value) { _hasSafeBeenCalled = value; }
    bool TaggedStartBaseAfterCatch() const { return _taggedStartBaseAfterCatch; }
    void SetTaggedStartBaseAfterCatch(bool value) { _taggedStartBaseAfterCatch = value; }
    /// A man who walks to a base counts as being there.
    bool IsAtLocation(eBaseType baseType) const;

    // Running.
    eRunningMode RunningMode() const { return _runningMode; }
    void SetRunningMode(eRunningMode mode) { _runningMode = mode; }
    utils::Flags& StatusFlags() { return _statusFlags; }
    const utils::Flags& StatusFlags() const { return _statusFlags; }
    bool IsVeering() const { return _isVeering; }
    void SetIsVeering(bool value) { _isVeering = value; }
    bool TaggableForPickoff() const { return _taggableForPickoff; }
    void SetTaggableForPickoff(bool value) { _taggableForPickoff = value; }
    bool StealAttempt() const { return _stealAttempt; }
    void SetStealAttempt(bool value) { _stealAttempt = value; }
    bool IsStealing() const { return _isStealing; }
    void SetIsStealing(bool value) { _isStealing = value; }
    bool IsWalkCompleted() const { return _isWalkCompleted; }

    bool IsIdle() const { return _statusFlags.GetFlag(eStatusFlags::Idle); }
    bool IsSwinging() const { return _statusFlags.GetFlag(eStatusFlags::Swinging); }
    bool IsWalking() const { return _statusFlags.GetFlag(eStatusFlags::Walking); }
    bool IsTagging() const { return _statusFlags.GetFlag(eStatusFlags::Tagging); }
    bool IsWaitingForCatch() const { return _statusFlags.GetFlag(eStatusFlags::WaitingForCatch); }
    bool IsSliding() const { return _statusFlags.GetFlag(eStatusFlags::Sliding); }
    bool IsLeadingOff() const { return _statusFlags.GetFlag(eStatusFlags::LeadingOff); }
    bool IsChangingDirection() const { return _statusFlags.GetFlag(eStatusFlags::ChangingDirection); }
    bool IsSwingToRun() const { return _statusFlags.GetFlag(eStatusFlags::SwingToRun); }
    bool IsRunning() const { return _statusFlags.GetFlag(eStatusFlags::Running) && !IsIdle(); }
    bool IsInMotion() const { return (IsRunning() || _isVeering) && _runningMode != eRunningMode::Dugout; }
    bool IsReturningToBase() const;
    bool IsInRunDown() const { return runDownCoverInfo.has_value(); }

    // Inside pitches. Times are on the play clock.
    bool WillAvoidPitch() const { return _avoidPitchType != eAvoidPitchType::None; }
    eAvoidPitchType AvoidPitchType() const { return _avoidPitchType; }
    float AvoidPitchStartTime() const { return _avoidPitchStartTime; }
    float AvoidPitchTime() const { return _avoidPitchTime; }
    float AvoidPitchEndTime() const { return _avoidPitchEndTime; }
    bool WillBeHitByPitch() const { return _hitByPitchStartTime != engine::kInfinity; }
    float HitByPitchStartTime() const { return _hitByPitchStartTime; }
    float HitByPitchTime() const { return _hitByPitchTime; }

    // The outcome of the play.
    eDeadBallType DeadBallType() const { return _deadBallType; }
    eOutType OutReason() const { return _outReason; }
    void SetOutReason(eOutType reason) { _outReason = reason; }

    /// Whether he began this play at the plate.
    bool IsBatter() const;
    float Stamina() const;
    bool IsPitcher() const;

    // The running's answers, which depend on the whole side at bat and on the match.
    /// Where he can be forced out; after a caught fly that is the base he started on.
    virtual eBaseType ForcedBaseType() const = 0;
    bool IsForcedOut() const { return ForcedBaseType() != eBaseType::ke_None; }
    bool IsSafeAtCurrentBase() const { return _isTouchingCurrentBase && !IsForcedOut(); }
    virtual bool IsTaggable() const = 0;
    virtual bool IsBlocked() const = 0;
    virtual float BaserunningSpeed() const = 0;
    /// The play time of his arrival; infinite while he is blocked.
    virtual float TimeToBase(const Base& base) const = 0;
    virtual engine::Vec2 GetRunningDirection() const = 0;
    virtual engine::Vec2 GetFuturePosition(float time) const = 0;
    /// Leads are the seconds by which he beats the ball.
    virtual float GetRunnerLeadOnTag(const TagInfo& tagInfo) const = 0;
    /// Gives the base he runs from and the one he runs to.
    virtual bool HasCrossedRundownThrowLimit(Base*& startBase, Base*& nextBase) const = 0;
    virtual engine::Vec3 ActionTarget3() const = 0;

protected:
    eActiveState _activeState = eActiveState::Invalid;
    bool _targetedForDoublePlay = false;
    bool _battingRightHanded = false;
    bool _isBatting = false;

    std::array<engine::Ref<Base>, kBaseCount> _bases;
    engine::Ref<Base> _startBase;
    engine::Ref<Base> _currentBase;
    engine::Ref<Base> _nextBase;
    eThrowLocation _targetBaseLocation = eThrowLocation::ke_None;
    engine::Ref<Base> _veerTargetBase;
    eBaseType _awardedBaseType = eBaseType::ke_None;
    bool _isTouchingCurrentBase = false;
    float _currentBaseReachedTime = -engine::kFloatMax;
    bool _isStandingAtCurrentBase = false;
    bool _hasSafeBeenCalled = false;
    bool _taggedStartBaseAfterCatch = false;

    eRunningMode _runningMode = eRunningMode::None;
    utils::Flags _statusFlags;
    bool _isVeering = false;
    bool _taggableForPickoff = false;
    bool _stealAttempt = false;
    bool _isStealing = false;
    bool _isWalkCompleted = false;

    eAvoidPitchType _avoidPitchType = eAvoidPitchType::None;
    float _avoidPitchStartTime = 0.0f;
    float _avoidPitchTime = 0.0f;
    float _avoidPitchEndTime = 0.0f;
    float _hitByPitchStartTime = engine::kInfinity;
    float _hitByPitchTime = 0.0f;
    eDeadBallType _deadBallType = eDeadBallType::None;
    eOutType _outReason = eOutType::None;
};

}  // namespace game
