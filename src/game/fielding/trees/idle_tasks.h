#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"

namespace game {

// The tasks of a fielder who stays where he is.

/// Whether he has nothing at all to do.
class ShouldIdle : public AbstractFielderConditional {
    ENGINE_DESCRIBED(ShouldIdle);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Whether no clip and no errand keeps him from standing at ease.
class CanFielderIdle : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanFielderIdle);

public:
    engine::TaskStatus OnUpdate() override;
};

class FielderIdleAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(FielderIdleAnimAction);

public:
    void OnStart() override;
};

/// Turns him on the spot when the ball is farther round than his head can follow.
class TurnAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(TurnAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;

    /// The animator's turn, in degrees: a quarter or a half turn by how far round the target lies (unsigned degrees),
    /// signed for his hand and the side it lies on.
    static int TurnAmount(float degreesRound, bool rightHanded, bool isOnHisRight);

private:
    void StartTurn(engine::Vec3 direction);
};

/// Starts the turn, of a multiple of 45 degrees, that brings him round to the ball.
class TurnTowardsBall : public AbstractFielderAction {
    ENGINE_DESCRIBED(TurnTowardsBall);

public:
    void OnStart() override;

    /// The signed angle to the target, in degrees, to the nearest multiple of 45; one half way goes the farther.
    static float QuantizedTurnAngle(float degrees);
};

class ShuffleRotateAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(ShuffleRotateAnimAction);

public:
    void OnStart() override;
};

}  // namespace game
