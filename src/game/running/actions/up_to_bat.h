#pragma once

#include "game/running/actions/runner_action.h"

namespace game {

class BatterBoxes;

/// Moves the batter about inside his box. It lasts until another action replaces it.
class UpToBat : public RunnerAction {
public:
    explicit UpToBat(game::Runner& runner, eDefensePosition playLocation = eDefensePosition::ke_None);

    eActionType ActionType() const override { return eActionType::UpToBat; }

    /// Keeps a batter inside his box of `box`: the match's for a batter in a match, the derby's own for its batter.
    static engine::Vec3 LimitPostionToBoxes(engine::Vec3 expectedPosition, bool rightHanded, const BatterBoxes& box);
    static engine::Vec3 Limit(engine::Vec3 vector, float magnitude) { return engine::ClampLength(vector, magnitude); }

private:
    void ExecuteAI_Impl(float deltaTime) override;
};

}  // namespace game
