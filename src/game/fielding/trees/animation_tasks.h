#pragma once

#include "engine/behaviour/shared_variable.h"
#include "game/characters/figures/abstract_tasks.h"

namespace game {

class BallGameModel;

/// Puts a fielder into his idle and varies it: a new way of waiting after a random time, and watching after a ball that
/// nobody can reach. It does its work each time it starts.
class IdleAnimAction : public AbstractFielderAction {
    ENGINE_DESCRIBED(IdleAnimAction);

public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void SetIdleBlendValue(float value);

private:
    void StartNewWait();
    // The start runs these in each frame, and they mostly find nothing to do, so that they are inlined into it.
    [[gnu::always_inline]] void RestartWaitForSpecialPlay(const BallGameModel& match);
    void ConfirmFirstIdle();
    /// By the frame's time.
    [[gnu::always_inline]] void AdvanceChange(float deltaSeconds);
    void WriteIdle(float value);
    float GetIdleBlendFactor();
    float GetTargetIdleBlendFactor();

    /// How long the idle blend is written towards its target once blending starts.
    float _timeToBlend = 2.0f;
    float _timeToUpdateIdleAnim = 0.0f;
    float _currentTimeToUpdateIdleAnim = 0.0f;
    bool _startBlendingIdle = false;
    bool _initialIdleBlendFactorSet = false;
    float _currentInterpolationTime = 0.0f;
    float _idleBlendFactorToReach = 0.0f;
    float _initialIdleBlendFactor = 0.0f;
    bool _hasUpdatedIdleForExtremeFoul = false;
    bool _hasUpdatedIdleForNoDoubter = false;
    bool _extremeFoulIdle = false;
    bool _isNoDoubter = false;
    /// Cleared for good once the task has started during an at-bat without a result.
    bool _setFloat = true;
};

/// Sets the weight of one layer of its character's animator.
class SetCharacterLayerWeightAction : public AbstractCharacterAction {
    ENGINE_DESCRIBED(SetCharacterLayerWeightAction);

public:
    engine::TaskStatus OnUpdate() override;

    /// The animator layer whose weight is set.
    engine::TaskValue<int> LayerIndex;
    /// Its weight, 0 to 1.
    engine::TaskValue<float> Weight;
};

}  // namespace game
