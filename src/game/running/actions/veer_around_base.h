#pragma once

#include "game/match/scoring/records/base_type.h"
#include "game/running/actions/runner_action.h"
#include "game/running/actions/veer_curve.h"

namespace game {

/// Runs more than one base, touching those on the way at full speed.
class VeerAroundBase : public RunnerAction {
public:
    VeerAroundBase(game::Runner& runner, float runSpeed, Base& nextBase, Base& finalBase,
                   eDefensePosition playLocation);

    eActionType ActionType() const override { return eActionType::VeerAroundBase; }
    void Stop() override;

    /// Takes one more base, once he is on the last leg.
    void IncrementBaseTargets();
    eBaseType FinalBaseTargetType() const;
    const engine::Ref<Base>& CurrentBaseTarget() const { return _currentBaseTarget; }
    void SetCurrentBaseTarget(engine::Ref<Base> base) { _currentBaseTarget = std::move(base); }

private:
    void ExecuteAI_Impl(float deltaTime) override;
    void SetFinalBase(Base& base);
    void Finish();
    void RoundBase();

    VeerCurve _veerCurve;
    bool _canFireHalfWayEvent = false;
    bool _hasFiredRundownThrowPoint = false;
    engine::Ref<Base> _finalBaseTarget;
    engine::Ref<Base> _currentBaseTarget;
};

}  // namespace game
