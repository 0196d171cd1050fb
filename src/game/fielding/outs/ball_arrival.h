#pragma once

#include "engine/core/math.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

class BallGameModel;
class Fielder;
struct ThrowCatchTagData;

/// When the defence can have the ball at a base: from the man who holds it, or from the one who will have caught it
/// first, by a throw to the man who covers the base or by a run to it. The runners weigh their chances by it, and a
/// thrower how much haste his throw needs.
class BallArrival {
public:
    /// Seconds from now until the defence can have the ball at the base.
    static float GetTimeForBallToArriveAtBase(BallGameModel& match, eBaseType targetBase);
    static float GetArrivalTime(eBaseType targetBase, Fielder& bestCatcher, engine::Vec2 catchPos);
    /// A moment of the play clock.
    static float ComputeTimeToCatchBall(Fielder& fielder);
    static const ThrowCatchTagData* GetThrowDataForThrowTiming(Fielder& thrower, engine::Vec2 throwTarget);
};

}  // namespace game
