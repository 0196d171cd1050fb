#pragma once

#include "engine/core/data/enum.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// The branch that a figure's tree is running.
ENGINE_ENUM(eBTBranchType, Undefined, Pitch, Pickoff, Catch, Move, Throw, Cover, Support, Tag, Rundown);

/// What a tree has been asked to move towards.
ENGINE_ENUM(eMovementType, None, Position, Transform, UserInput);

ENGINE_ENUM(eControllerType, None, Ai, User, All);

/// The kind of a fielder's or a runner's current action.
ENGINE_ENUM(eActionType, Undefined, FielderAction, EmptyAction, CatchPitch, Cover, Cutoff, Idle, RunDownCover,
            RunningToPosition, RunTask, ScriptedEvent, Support, TagIncomingRunner, TagRunner, ThrowBall, ApproachBase,
            RunToBase, RunToTarget, StealBase, UpToBat, VeerAroundBase, GoToHalfwayTarget);

/// The duty of a fielder who does not play the ball.
ENGINE_ENUM(eRole, None, Cover, Cutoff, Support, BaseBackup, MoveToBase);

/// A fielder's place in a run-down.
ENGINE_ENUM(eCoverType, None = -1, Closest, Furtest, OnBase, Tagging);

/// One bit for each occupied base.
ENGINE_ENUM(RunnersOnBase, None = 0, First = 1, Second = 2, Third = 4, FirstAndSecond = 3, FirstAndThird = 5,
            SecondAndThird = 6, All = 7);

ENGINE_ENUM(eThrowDistance, Underhand, Short, Medium, Long);

struct DefensionPositionExt {
    /// The fielder's own base; none for the pitcher and the outfield.
    static constexpr eThrowLocation GetThrowLocation(eDefensePosition position) {
        switch (position) {
            case eDefensePosition::ke_Catcher:
                return eThrowLocation::ke_HomePlate;
            case eDefensePosition::ke_FirstBase:
                return eThrowLocation::ke_FirstBase;
            case eDefensePosition::ke_SecondBase:
            case eDefensePosition::ke_Shortstop:
                return eThrowLocation::ke_SecondBase;
            case eDefensePosition::ke_ThirdBase:
                return eThrowLocation::ke_ThirdBase;
            default:
                return eThrowLocation::ke_None;
        }
    }
    static constexpr bool IsOutfielder(eDefensePosition position) {
        return position >= eDefensePosition::ke_LeftField && position <= eDefensePosition::ke_RightField;
    }
    static constexpr bool IsInfielder(eDefensePosition position) { return !IsOutfielder(position); }
    static constexpr eOffensePosition GetOffensePosition(eDefensePosition position) {
        return static_cast<eOffensePosition>(position);
    }
};

}  // namespace game
