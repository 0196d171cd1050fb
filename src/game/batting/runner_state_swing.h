#pragma once

#include <optional>

#include "game/ball/hit/batting_simulation.h"
#include "game/running/states/runner_state_batting.h"

namespace game {

/// A swing or a bunt in progress: it drives the batting simulation on the bat step, and sends the batter off on a fair
/// hit.
class RunnerStateSwing : public RunnerStateBatting {
    ENGINE_DESCRIBED(RunnerStateSwing);

public:
    bool In() override;
    void Out() override;

private:
    static BattingDifficulty Difficulty();
    void BatLogic();
    void StepSimulation();
    void ReportMiss(const SwingErrorMarginInfo& margin);
    float GetBuntAngle() const;

    bool _runCommandSent = false;
    std::optional<BattingSimulation> _batSimulation;
    bool _checkEarlyOrLate = false;
};

}  // namespace game
