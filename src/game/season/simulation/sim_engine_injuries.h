#pragma once

#include "game/data/injuries/injury_draw.h"
#include "game/data/injuries/player_injury.h"
#include "game/season/simulation/sim_scoreboard.h"

namespace game {

class SimEngine;

/// Rolls the injuries of a simulated game and keeps its lineups playable. The game's own injuries are not on record
/// until the season takes them afterwards.
class SimEngineInjuries {
public:
    using Injuries = std::vector<std::shared_ptr<PlayerInjury>>;

    SimEngineInjuries(const SimEngine& simEngine, SimScoreboard& scoreboard, SimEngineLogging& logging)
        : _simEngine(simEngine), _scoreboard(scoreboard), _log(logging) {}

    Injuries& operator[](TeamSide side) { return _injurys.at(engine::ToInt(side)); }
    const Injuries& operator[](TeamSide side) const { return _injurys.at(engine::ToInt(side)); }

    void PrepareForGame();
    void GameCompleted() { _injurys = {}; }
    /// Null for none. The position stays `None` when the batting side is hit.
    std::shared_ptr<PlayerInjury> GetInjury(HitResultType hitResult, const PlayerList& runners,
                                            eOffensePosition& injuredFielderPosition);

    void CheckNewFieldersInjurySubs();
    /// Whether the batter due at the plate was hurt and has been replaced.
    bool BatterInjurySubCheck(const SimPlayerInfo& batter);
    void DoMidInningInjurySub(const PlayerInjury& injury, TeamSide side, eOffensePosition injuredFielderPosition);
    bool DoFielderSub(LineupCard& cardDefense, int fielderId, eOffensePosition injuredFielderPosition);
    bool DoOffenseSub(const SimPlayerInfo& playerToReplace, bool isReplacingRunner);
    bool DoRunnerSub(const SimPlayerInfo& runner) { return DoOffenseSub(runner, true); }
    PlayerPtr FindSubByFielderPos(const LineupCard& lineupCard, int fielderId,
                                  eOffensePosition injuredFielderPosition) const;

    /// For trying the roster rules by hand: one time in ten, a calf strain that is booked at once.
    PlayerPtr DoHardcode(const PlayerList& runners, eOffensePosition& injuredFielderPosition);

private:
    using RoleWeights = const IntListByHitResult& (AtBatInjuryConstants::*)(eInjury) const;

    struct Victim {
        PlayerPtr player;
        eInjuryPosition position = eInjuryPosition::None;
        RoleWeights weights = nullptr;
        eOffensePosition fielderPosition = eOffensePosition::None;
    };

    Victim PickVictim(HitResultType hitResult, const PlayerList& runners, bool forced) const;
    /// Whether somebody in the field other than the pitcher is hurt, or a place is empty.
    bool HasHurtFielder(const LineupCard& card, int pitcherId) const;
    bool IsGameCapReached() const;
    bool IsTeamCapReached() const;
    void LogCapsOnce();

    const SimEngine& _simEngine;
    SimScoreboard& _scoreboard;
    SimEngineLogging& _log;
    std::optional<InjuryDraw> _draw;
    std::array<Injuries, 2> _injurys;
    bool _firstInjuryCapLog_Game = true;
    bool _firstInjuryCapLog_Team = true;
};

}  // namespace game
