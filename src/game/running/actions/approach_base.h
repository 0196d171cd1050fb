#pragma once

#include "game/running/actions/runner_action.h"

namespace game {

class Base;

/// The last metres to a base. The animation carries the runner; this watches for a foot or a hand on the bag.
class ApproachBase : public RunnerAction {
public:
    /// `pickOff` is a return from the lead-off.
    ApproachBase(game::Runner& runner, Base& approachingBase, bool pickOff);

    eActionType ActionType() const override { return eActionType::ApproachBase; }
    void CheckActionFinished() override;

private:
    void ExecuteAI_Impl(float deltaTime) override;
    void MatchPickOffTarget();
    void CheckBaseTouch();

    bool _baseTouched = false;
    engine::Ref<Base> _approachingBase;
    bool _moveTargetSet = false;
};

}  // namespace game
