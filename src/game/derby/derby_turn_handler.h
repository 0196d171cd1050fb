#pragma once

#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "game/derby/derby_views.h"

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyGame;
class DerbyHitInfoData;
class DerbyPitcher;
struct DerbyTeamData;

/// The spine of a derby as the player sees it: whose turn comes next, the computer's turns simulated up to the
/// player's next one, the screens between turns, a player's turn set up and played, every pitch result recorded, and
/// the end of the derby. Its routines run on the derby manager.
class DerbyTurnHandler {
public:
    explicit DerbyTurnHandler(DerbyGame& derbyGame);

    /// Moves the derby on to the next turn and carries on from there.
    void CheckIfShouldPlay();
    void OnTurnStarted(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                       engine::Ref<DerbyCatcher> catcher);
    void OnTurnOver(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher);
    bool GameOver(DerbyTurnIncrementResult result) const;

    int timeBonusReceived = 0;
    /// The ball whose home run earned this turn's time bonus; none until the turn has earned it.
    engine::Ref<engine::Node> timeBonusBall;
    engine::RoutineHandle derbyCrowdRoutine;
    engine::RoutineHandle cameraResetRoutine;
    engine::RoutineHandle UIResetRoutine;
    engine::RoutineHandle turnRoutine;

    /// Stops the four routines, when the player leaves the derby.
    void StopRoutines();

    // Steps of a turn, reachable for the derby's own tests of its flow.
    void ReactToHitResult(const DerbyHitInfoData& hit);
    void OnBallHitGround(bool contact);

private:
    void ShowBracketAndSimUntilUserTurn(DerbyTurnIncrementResult result, std::shared_ptr<DerbyTeamData> participant);
    void SimulateRounds(DerbyTurnIncrementResult result, std::shared_ptr<DerbyTeamData> participant);
    void SimulateRound(const DerbyTeamData& participant);
    void OnBracketClose(DerbyTurnIncrementResult result);
    void OnNextTurnResultReceived();
    void OnEndGameReceived(DerbyTurnIncrementResult result);
    void OnTurnOverInternal(bool uiClearToContinue);
    void SetupDerbyField();
    void RegisterBatterInputHandler(DerbyBatter& batter);
    void RecordHit(DerbyHitInfoData hit);
    engine::Routine TurnRoutine(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                                engine::Ref<DerbyCatcher> catcher);

    DerbyGame& _derbyGame;
};

}  // namespace game
