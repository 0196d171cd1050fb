#pragma once

#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"

#include "game/ball/hit/batting_simulation.h"
#include "game/running/states/runner_state_batting.h"

namespace game {

/// A swing or a bunt in progress: it drives the batting simulation on the bat step, and sends the batter off on a fair
/// hit. Declared with the runner's states, since his machine moves him into it; defined with the batting
/// (batting/runner_state_swing.cpp), whose difficulty, options and debug records it reads.
class RunnerStateSwing : public RunnerStateBatting {
    ENGINE_DESCRIBED(RunnerStateSwing);

public:
    /// The first swing of each swing state begins, and ends as the state is left; the profiling run times it.
    static engine::Event<>& OnFirstSwingBegan();
    static engine::Event<>& OnFirstSwingEnded();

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
    bool _hasTimedSwing = false;
    bool _isTimingSwing = false;
    /// The bat's step in each logic frame, from In to Out.
    engine::Subscriptions _batLogic;
};

}  // namespace game
