#pragma once

#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/subscriptions.h"

#include "game/data/injuries/injury_draw.h"
#include "game/data/injuries/player_injury.h"
#include "game/match/ball_game_model.h"

namespace game {

/// Gives the players of a played match their chances of injury: at most one injury a play, within the user's caps.
class InjuryTracker : public engine::Trackable {
    ENGINE_DESCRIBED(InjuryTracker);

public:
    explicit InjuryTracker(BallGameModel& model);

    bool AllowNewInjuries() const;
    /// Null for none. `force` makes the injury certain, and is cleared once it has been used.
    std::shared_ptr<PlayerInjury> GenerateInjury(eInjurySimEvent event, const PlayerData* victim,
                                                 eInjuryPosition position, bool& force);
    std::shared_ptr<PlayerInjury> GenerateInjury(eInjurySimEvent event, eDefensePosition position, bool& force);

    bool HasInjuryOccuredThisPlay = false;

    // The page "Injuries": each button arms or disarms a certain injury at the next check of its kind.
    void ArmInjurePitcher() { Arm(Cheat_InjurePitcher); }
    void ArmInjureCatcher() { Arm(Cheat_InjureCatcher); }
    void ArmInjureFielder() { Arm(Cheat_InjureFielder); }
    void ArmInjureBatter() { Arm(Cheat_InjureBatter); }
    void ArmInjureRunner() { Arm(Cheat_InjureRunner); }
    void ArmInjureSlidIntoBase() { Arm(Cheat_InjureSlidIntoBase); }
    void ArmInjureRanIntoBase() { Arm(Cheat_InjureRanIntoBase); }
    void ArmInjureRunnerTagged() { Arm(Cheat_InjureRunnerTagged); }
    void ArmInjureStunned() { Arm(Cheat_InjureStunned); }
    void ArmInjureCatchFailed() { Arm(Cheat_InjureCatchFailed); }
    void ArmInjureFielderAlways() { Arm(Cheat_InjureFielderAlways); }
    /// Runs every injury moment 10,000 times for the second baseman under each setting and writes the frequencies to
    /// the log; nobody is hurt.
    void UnitTest();
    /// The report of one setting.
    std::string DoUnitTest(eInjurySetting setting);

    bool NoMoreInjuriesTotal() const;
    bool NoMoreInjuriesTeam() const;

    // For the debug pages.
    bool DoTest = false;
    bool Cheat_InjurePitcher = false;
    bool Cheat_InjureCatcher = false;
    bool Cheat_InjureFielder = false;
    bool Cheat_InjureBatter = false;
    bool Cheat_InjureRunner = false;
    bool Cheat_InjureSlidIntoBase = false;
    bool Cheat_InjureRanIntoBase = false;
    bool Cheat_InjureRunnerTagged = false;
    bool Cheat_InjureStunned = false;
    bool Cheat_InjureCatchFailed = false;
    bool Cheat_InjureFielderAlways = false;
    eDefensePosition InjureFielderAlways_NextPos = eDefensePosition::ke_LeftField;

private:
    void OnPlayReset(bool newHalfInning, bool newBatter);
    void OnRestoreInProgressGame();
    void OnStealAttempt(eBaseType base, Runner* runner);
    void OnBallThrown(eThrowLocation location, eThrowType type);
    void OnBallPitched();
    void OnPitchCaught();
    void OnFoulTip();
    void OnPitchResult(PlayResult result);
    void OnOut(Runner* runner, eOutType outType, int outs);
    void OnCatchFailed(Fielder* fielder, bool isError, bool isStunned, bool touchedBall);
    void OnBallDead(eDeadBallType type);
    void OnRunnerTouchedBase(Runner* runner, eBaseType base);
    void OnThrowAttempt(Fielder* thrower, Fielder* receiver, eThrowType type, float catchTime);

    void Arm(bool& flag);
    void RollForBatter(eInjurySimEvent event);
    void RollForRunner(eInjurySimEvent event, const Runner& runner, bool& force);
    void RollForFoul();
    void InjureNextFielder();
    void InjureCatcherForTest();
    bool Record(const std::shared_ptr<PlayerInjury>& injury);

    BallGameModel& _model;
    InjuryDraw _draw;
    bool _unitTest = false;
    /// For as long as it follows the match.
    engine::Subscriptions _matchEvents;
};

}  // namespace game
