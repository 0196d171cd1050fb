#pragma once

#include <utility>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"

namespace game {

// The tasks that keep a fielder at a duty that moves with the play.

/// Keeps a cut-off man on the line from his base to where the ball will be fielded.
class UpdateCutoffAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(UpdateCutoffAction);

public:
    engine::TaskStatus OnUpdate() override;

    /// The ends of the nearest base path, the one nearer to home plate first.
    std::pair<engine::Vec2, engine::Vec2> GetTwoClosestBasesToCutoffPos(engine::Vec2 cutoffPos) const;

private:
    engine::Vec2 StepOffBasePath(engine::Vec2 spot, engine::Vec2 catchPoint) const;
};

/// Keeps the man with the ball after the runner in a run-down. Always succeeds.
class FielderRundownAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(FielderRundownAction);

public:
    engine::TaskStatus OnUpdate() override;
};

/// Ends a chase whose reason is gone. Always fails.
class CanFielderDoRundown : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanFielderDoRundown);

public:
    engine::TaskStatus OnUpdate() override;
};

}  // namespace game
