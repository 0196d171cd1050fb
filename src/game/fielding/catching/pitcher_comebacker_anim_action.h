#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "game/fielding/trees/abstract_tasks.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

struct CatchData;
struct ThrowCatchTagData;

/// The pitcher's stab at a ball hit straight back at him. How it ends is drawn as it starts.
class PitcherComebackerAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitcherComebackerAnimAction);

public:
    enum class eComebackerOutcome { Miss, Deflection, Catch };

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void Reset() override;

private:
    /// The clip found, or a comebacker clip of the decision's height and side when that one is of another.
    const ThrowCatchTagData& ChooseClip(const CatchData& decision, const ThrowCatchTagData& clip) const;
    void StartCatchAnimation(const CatchData& decision, const ThrowCatchTagData& clip);
    static eComebackerOutcome DetermineCatchOutcome(const CatchData& decision, const ThrowCatchTagData& clip);
    void OnAnimCatchBall(const engine::AnimationEvent& animEvent);
    void OnThrowSwitchHands(const engine::AnimationEvent& animEvent);

    engine::TaskStatus _status = engine::TaskStatus::Inactive;
    eComebackerOutcome _catchOutcome = eComebackerOutcome::Miss;
};

}  // namespace game
