#pragma once

#include "engine/core/data/enum.h"

namespace game {

/// Height bands of a catch.
ENGINE_ENUM(eCatchZoneType, None = -1, Dive, Normal, Jump, Count);

ENGINE_ENUM(eCatchSide, None = -1, Left, Middle, Right, Count);

ENGINE_ENUM(SurfaceType, None, Grass, Dirt, Redslag, FoulPole, FoulPoleNet, Tarp);

ENGINE_ENUM(eBaseLine, None = -1, FirstBase, ThirdBase);

/// Why a batted ball is going to be foul. Decided when its path is solved.
ENGINE_ENUM(eFoulTrigger, None, CrossFirstBaseLine, CrossThirdBaseLine, TouchGroundFenceOrOutOfPlay,
            LandedFoulEndInFair);

ENGINE_ENUM(eFoulState, Foul = 0, Unknown = 0, Fair = 1);

ENGINE_ENUM(eFoulPoleCollisionState, None, BallCollision, BallVeryNearFair, BallVeryNearFoul, BallNearFair,
            BallNearFoul);

ENGINE_ENUM(FieldSide, None = -1, Left, Right, Both = 2, Count = 2);

/// Where a bunt is aimed.
ENGINE_ENUM(HitDirection, Left, Middle, Right);

ENGINE_ENUM(BattingDifficulty, Easy, Medium, Hard, AiEasy, AiMedium, AiHard);

/// As timing: early, on time, late. As a place on the bat: tip, sweet spot, handle.
ENGINE_ENUM(HitComponentQuality, Near, Middle, Far);

ENGINE_ENUM(HitResult, None, Strike, Hit, HomeRun);

ENGINE_ENUM(BallBatContact, None, OverlapsCurrent, OverlapsLast, OverlapsCurrentAndLast, InBetween);

}  // namespace game
