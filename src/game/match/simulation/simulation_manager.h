#pragma once

#include <optional>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "framework/core/singleton.h"
#include "game/match/simulation/custom_fixed_update.h"
#include "game/match/simulation/i_execute.h"
#include "game/match/simulation/simulation_random.h"
#include "game/online/delta_time_history.h"

namespace game {

/// The frame loop of a match or a derby. Nothing in a match polls for itself: it registers on a phase and is called
/// from here, unless the match is paused. The loop also owns the play clock and the seeded random source.
class SimulationManager : public framework::ManagerSingleton<SimulationManager>, public IExecute {
    ENGINE_DESCRIBED(SimulationManager);

public:
    SimulationManager();

    /// Every millisecond of frame time, after the phases, paused or not.
    engine::Event<> OnBatLogic;
    /// Every frame while the debug flag is set, paused or not.
    engine::Event<float> OnDebugReplay;

    /// Seconds since the start of the current play.
    float CurrentPlayTime() const { return _currentPlayTime; }
    float DeltaTime() const { return _deltaTime; }
    float DeltaTimeAverage() const { return _deltaTimeHistory.Average(); }
    void ResetTime() override { _currentPlayTime = 0.0f; }

    int Seed() const { return _seed; }
    /// Starts the random source again from a chosen seed.
    void SetSeed(int seed);
    SimulationRandom& RandomGenerator() { return *_randomGenerator; }
    float RandomBetweenLimits(float lower, float higher);

    bool IsPaused() const { return _isPaused || IsPausedFromUser(); }
    bool IsPausedFromUser() const { return _isPausedFromMenu || _isPausedFromSystemMenu; }
    bool IsPausedFromNonMenu() const { return _isPaused; }
    void SetPause(bool pause) override;
    /// Pausing is immediate; resuming waits until the pause menu has gone, and is dropped when a menu pauses the match
    /// again meanwhile.
    void SetPauseMenu(bool pause);
    void SetPauseSystemMenu(bool pause);

    void ValidateRegistration(int maxRegistration) const override;

    void Init() override;
    void OnUpdate() override;

private:
    void RunPhases();
    void RunLogic();
    engine::Routine ReleaseMenuPause();
    void ApplyMenuPause(bool pause);

    float _currentPlayTime = 0.0f;
    float _deltaTime = 0.0f;
    /// The seed of the match's streams where it is not drawn; the one drawn otherwise.
    int _seed = 0;
    /// Whether the seed is drawn fresh when the match starts.
    bool _randomSeed = true;
    /// Logs the play clock every frame, for debugging.
    bool _showPlayTime = false;
    bool _isPaused = true;
    bool _isPausedFromMenu = false;
    bool _isPausedFromSystemMenu = false;
    /// Counts the menu pauses, so that a release knows whether a later one has come.
    int _menuPauseCount = 0;
    DeltaTimeHistory _deltaTimeHistory;
    std::optional<SimulationRandom> _randomGenerator;
    CustomFixedUpdate _fixedUpdate;
};

}  // namespace game
