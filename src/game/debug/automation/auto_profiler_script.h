#pragma once

#include "engine/core/lifetime/subscriptions.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/debug/automation/base_automation_script.h"

namespace game {

/// The profiling run: from the start screen to an exhibition match of a fixed club, pitching until the computer's
/// batter hits one, and then the report of the profiler.
class AutoProfilerScript : public BaseAutomationScript {
    ENGINE_DESCRIBED(AutoProfilerScript);

public:
    /// The club played, as the club list of the team selection shows it.
    static constexpr const char* PROFILING_TEAM = "Beacons";

protected:
    engine::Routine Run() override;

private:
    engine::Routine WaitForLegalToLoad();
    engine::Routine GoToProfilingTeam();
    engine::Routine ThrowPitch();
    engine::Routine EndSmokeTest();
    void ChoosePitcher();
    /// The match is made a few frames after it was asked for.
    engine::Routine ListenToMatch();
    void OnSetupComplete();
    void OnPlayStart();
    void OnPlayReset(bool val1, bool val2);
    void OnBallHit(eHitType hitType, eDefensePosition position);

    bool _ballHit = false;
    bool _isEnding = false;
    /// The match's events that the run waits for; each ends once the run no longer needs it.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
