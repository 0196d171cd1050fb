#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/characters/figures/abstract_tasks.h"

namespace engine {
struct AnimationEvent;
}

namespace game {

struct CatchData;
struct ComebackerOutcomeChances;
struct ThrowCatchTagData;

/// The pitcher's stab at a ball hit straight back at him. How it ends is drawn as it starts.
class PitcherComebackerAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(PitcherComebackerAnimAction);

public:
    enum class eComebackerOutcome { Miss, Deflection, Catch };

    /// The outcome that a roll in [0, 1] lands on, walking miss, deflection and catch by their chances. A roll past
    /// all of them, which only chances that fall short of one leave room for, keeps the outcome drawn before.
    static eComebackerOutcome OutcomeOfRoll(const ComebackerOutcomeChances& chances, float roll,
                                            eComebackerOutcome previous);

    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void Reset() override;

private:
    /// The clip found, or a comebacker clip of the decision's height and side when that one is of another.
    const ThrowCatchTagData& ChooseClip(const CatchData& decision, const ThrowCatchTagData& clip) const;
    void StartCatchAnimation(const CatchData& decision, const ThrowCatchTagData& clip);
    eComebackerOutcome DetermineCatchOutcome(const CatchData& decision, const ThrowCatchTagData& clip) const;
    void OnAnimCatchBall(const engine::AnimationEvent& animEvent);
    void OnThrowSwitchHands(const engine::AnimationEvent& animEvent);

    engine::TaskStatus _status = engine::TaskStatus::Inactive;
    eComebackerOutcome _catchOutcome = eComebackerOutcome::Miss;
    /// The animation's handlers of one comebacker, until Reset.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
