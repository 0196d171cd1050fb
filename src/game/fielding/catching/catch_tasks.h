#pragma once

#include <optional>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

// The small tasks around a catch.

class ResetCatchAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(ResetCatchAction);

public:
    void OnStart() override;
};

/// Sends a fielder who has recovered from a fumble after the ball again.
class PopulateCatchesForStunnedFielder : public AbstractFielderAction {
    ENGINE_DESCRIBED(PopulateCatchesForStunnedFielder);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Tells the animator whether the man with the ball stands on a base for a force. Always succeeds.
class CanForceCatchBall : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanForceCatchBall);

public:
    engine::TaskStatus OnUpdate() override;

private:
    /// The base that he is set up at or near, or none.
    eBaseType BaseAtRest() const;
    bool IsMakingForceOut(eBaseType base) const;

    /// At second and third with fewer than two outs too.
    bool allowAlways = false;
};

/// Follows the pitch with the mitt and declares it caught. It fails until there is a play for the catcher to make, so
/// it must be ticked every frame.
class CatcherCatchPitchAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(CatcherCatchPitchAction);

public:
    engine::TaskStatus OnUpdate() override;
    void Reset() override { _currentCatchSideBlendRatio = 0.0f; }

private:
    void UpdateCatchSideBlendRatio(engine::Vec3 catcherToBall);
    float GetUpAnimationTime();

    float _currentCatchSideBlendRatio = 0.0f;
    std::optional<float> _getUpAnimationTime;
};

/// Gets the catcher out of his crouch when the play goes on.
class CatchGetUpAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(CatchGetUpAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
};

}  // namespace game
