#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "game/derby/derby_timer.h"

namespace game {

class DerbyBatter;
class DerbyCatcher;
class DerbyConstants;
class DerbyData;
class DerbyGame;
class DerbyHitInfoData;
class DerbyPitcher;
class DerbyVozazezi;

/// Plays one player's turn on the field: the intro flight, the clock, one pitch after another while the turn lasts,
/// and the wait for the last ball and the last-second bonus when the clock has run out.
class DerbyPlayerController : public engine::Trackable {
public:
    explicit DerbyPlayerController(DerbyGame& derbyGame);
    ~DerbyPlayerController() override;

    void TurnStarted(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                     engine::Ref<DerbyCatcher> catcher, std::shared_ptr<DerbyData> settings,
                     std::function<void()> turnOverCallback, std::function<void(const DerbyHitInfoData&)> hitAttempt,
                     std::function<void(bool)> onBallHitGroundCallback);
    /// Ends a turn at once, when the derby is left.
    void StopTurn();

    DerbyTimerUIController timerUI;
    bool vozazeziPitchedOrInAir = false;
    bool turnInProgress = false;
    std::function<void(const DerbyHitInfoData&)> hitResultCallback;
    engine::RoutineHandle turnRoutine;
    engine::RoutineHandle turnEndRoutine;
    engine::Ref<DerbyVozazezi> currentVozazezi;

private:
    engine::Routine PlayTurn(engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                             engine::Ref<DerbyCatcher> catcher, std::function<void(bool)> ballHitGroundCallback,
                             std::shared_ptr<DerbyData> settings, std::function<void()> turnOver);
    engine::Routine TurnEnd(std::function<void()> turnOverCallback, std::shared_ptr<DerbyData> settings);
    engine::Routine MovePitcher(engine::Ref<DerbyPitcher> pitcher);
    void WaitForTurnEnd(std::function<void()> turnOverCallback, std::shared_ptr<DerbyData> settings);
    void OnRelease(DerbyVozazezi& ball, engine::Ref<DerbyBatter> batter, engine::Ref<DerbyPitcher> pitcher,
                   std::function<void(bool)> ballHitGroundCallback);
    bool LastBallEarnsBonus() const;

    DerbyGame& _derbyGame;
    std::function<void()> _turnOver;
};

}  // namespace game
