#pragma once

#include <memory>
#include <optional>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"
#include "game/match/simulation/delayed_callback_mockup.h"
#include "game/match/states/ball_game_state_machine.h"
#include "game/match/types/match_enums.h"

namespace game {

class BallGameModel;
class FielderDispatcherController;
class Runner;
class RunnerDispatcherController;

class BallGameStateIntro : public BallGameState {
    ENGINE_DESCRIBED(BallGameStateIntro);

public:
    eBallGameState Type() const override { return eBallGameState::Intro; }
    bool In() override;

private:
    void KickOffIntro();
};

/// Prepares the next pitch.
class BallGameStateReset : public BallGameState {
    ENGINE_DESCRIBED(BallGameStateReset);

public:
    eBallGameState Type() const override { return eBallGameState::Reset; }
    bool In() override;
    void Out() override;

private:
    void OnPlayReset(bool newHalfInning, bool newBatter);
    /// The handler from In to Out.
    engine::Subscriptions _subscriptions;
};

class BallGameStateRestoreInProgressGame : public BallGameState {
    ENGINE_DESCRIBED(BallGameStateRestoreInProgressGame);

public:
    eBallGameState Type() const override { return eBallGameState::RestoreInProgressGame; }
    bool In() override;
    void Out() override;

private:
    /// The handler from In to Out.
    engine::Subscriptions _subscriptions;
};

/// One play. It ends when the match has said for long enough, without a break, that it may; or with the third out.
class BallGameStatePlay : public BallGameState {
    ENGINE_DESCRIBED(BallGameStatePlay);

public:
    eBallGameState Type() const override { return eBallGameState::Play; }
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    static float EndOfPlayDelay(const BallGameModel& model);
    void OnOut(Runner* runner, eOutType outType, int playOutCount);
    void EndPlay();

    /// Not set on entry: a play that may end from its first frame ends at once.
    float _endPlayTimer = 0.0f;
    std::shared_ptr<FielderDispatcherController> _fielderDispatcherController;
    std::shared_ptr<RunnerDispatcherController> _runnerDispatcherController;
    /// The handler from In to Out.
    engine::Subscriptions _subscriptions;
};

/// Shows the scoreboard while the sides change.
class BallGameStateBetweenHalfInning : public BallGameState {
    ENGINE_DESCRIBED(BallGameStateBetweenHalfInning);

public:
    eBallGameState Type() const override { return eBallGameState::BetweenHalfInning; }
    bool In() override;
    bool Execute() override;
    void Out() override;

private:
    void OnScoreboardCameraTransition();
    void ShowScoreboard();

    /// How long the line score stays up between half innings.
    float _halfInningDurationDelay = 4.0f;
    /// From the end of the half inning to the wipe towards the line score.
    float _scoreboardCameraTransitionDelay = 1.0f;
    std::unique_ptr<DelayedCallbackMockup> _pending;
};

/// Books the game into the user's progress and shows the final score. It lasts until the scene is left.
class BallGameStateOutro : public BallGameState {
    ENGINE_DESCRIBED(BallGameStateOutro);

public:
    eBallGameState Type() const override { return eBallGameState::Outro; }
    bool In() override;
    void Out() override;

private:
    float ScoreboardDelay() const;
    void LeaveGame();

    /// From the end of an ordinary match to the wipe towards the final line score.
    float _scoreboardCameraTransitionDelay = 2.5f;
    std::unique_ptr<DelayedCallbackMockup> _pending;
    /// The handler from In to Out.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
