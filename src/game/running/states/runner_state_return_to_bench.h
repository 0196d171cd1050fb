#pragma once

#include "game/running/states/runner_state.h"

namespace game {

/// He walks off to his dugout: struck out, put out, or having scored.
class RunnerStateReturnToBench : public RunnerState {
    ENGINE_DESCRIBED(RunnerStateReturnToBench);

public:
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    void StartStrikeOutWalk();
    void StartCasualWalk();
    void StartRunnerOutWalk();
    void DrawWalkSpeed();
    /// Its sign tells on which side of him the dugout lies.
    float DugoutSide() const;
    void UpdateDirection();
    void UpdateCasualWalkAnim();
    void UpdateClosePlayTimer();

    engine::Vec3 _dugOutPosition{0.0f};
    bool _strikeOutAnim = false;
    bool _casualWalkAnim = false;
    float _casualWalkSpeed = 0.4f;
    std::optional<float> _timeForSafeAtHomeCounter;
    /// The share of the turn towards the dugout that he makes in a second.
    float multiplier = 0.5f;
    std::optional<engine::Vec3> oldDirection;
    float turnTime = 0.0f;
};

}  // namespace game
