#pragma once

#include "game/match/ball_game_model.h"
#include "game/season/injuries/injury_draw.h"
#include "game/season/injuries/player_injury.h"

namespace game {

/// Gives the players of a played match their chances of injury: at most one injury a play, within the user's caps.
class InjuryTracker : public engine::Trackable {
public:
    explicit InjuryTracker(BallGameModel& model);

    bool AllowNewInjuries() const;
    /// Null for none. `force` makes the injury certain, and is cleared once it has been used.
    std::shared_ptr<PlayerInjury> GenerateInjury(eInjurySimEvent event, const PlayerData* victim,
                                                 eInjuryPosition position, bool& force);
    std::shared_ptr<PlayerInjury> GenerateInjury(eInjurySimEvent event, eDefensePosition position, bool& force);

    bool HasInjuryOccuredThisPlay = false;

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
    void OnBallPitched();
    void OnPitchCaught();
    void OnFoulTip();
    void OnPitchResult(PlayResult result);
    void OnOut(Runner* runner, eOutType outType, int outs);
    void OnCatchFailed(Fielder* fielder, bool isError, bool isStunned, bool touchedBall);
    void OnBallDead(eDeadBallType type);
    void OnRunnerTouchedBase(Runner* runner, eBaseType base);
    void OnThrowAttempt(Fielder* thrower, Fielder* receiver, eThrowType type, float catchTime);

    void RollForBatter(eInjurySimEvent event);
    void RollForRunner(eInjurySimEvent event, const Runner& runner, bool& force);
    void RollForFoul();
    void InjureNextFielder();
    void InjureCatcherForTest();
    bool Record(const std::shared_ptr<PlayerInjury>& injury);

    BallGameModel& _model;
    InjuryDraw _draw;
};

}  // namespace game
