#pragma once

#include "game/data/players/club_players.h"
#include "game/data/players/handedness.h"
#include "game/data/stats/player_stats_list.h"
#include "game/season/simulation/sim_engine_hit_table.h"
#include "game/season/simulation/sim_engine_injuries.h"
#include "game/season/standings/game_result.h"

namespace game {

class ISeason;
class TeamRoster;

/// What the debug pages can force on simulated games of the user's club.
struct SimCheats {
    static SimCheats& Current();

    bool forceSimLoss = false;
    bool forceSimWin = false;
    int forceUserTeamInjuryCount = 0;
};

/// Plays a league game between two stored rosters, plate appearance by plate appearance, and hands its statistics,
/// stamina and injuries to the active season or postseason, which must exist.
class SimEngine {
public:
    using HitResultType = game::HitResultType;

    SimEngine();
    SimEngine(const SimEngine&) = delete;
    SimEngine& operator=(const SimEngine&) = delete;

    LWGameScore SimulateAiGame(eTeam homeTeam, eTeam awayTeam, eRosterType rosterType, engine::DateTime gameTime);

    /// Names the competition whose games are simulated while it lasts, whatever mode the menus set meanwhile: a
    /// simulation goes on when the player leaves its hub for the main menu, which clears the mode.
    class CompetitionScope {
    public:
        CompetitionScope(ISeason& season, bool isFranchise);
        ~CompetitionScope();
        CompetitionScope(const CompetitionScope&) = delete;
        CompetitionScope& operator=(const CompetitionScope&) = delete;

    private:
        ISeason* _previous;
        bool _previousIsFranchise;
    };

    static int GetNumBasesToAdvance(HitResultType hitType);
    /// The competition being simulated, or else the one that the game mode names.
    static ISeason& ActiveSeason();
    /// The user's club in the franchise or the stand-alone postseason, by the game mode.
    static eTeam CompetitionUserTeam();

    /// `None` unless the user's club takes part.
    eTeam UserTeam() const { return _userTeam; }
    engine::DateTime GameTime() const { return _gameTime; }
    bool UseDH() const { return _useDH; }
    eRosterType RosterType() const { return _rosterType; }
    const SimEngineInjuries::Injuries& Injuries(TeamSide side) const { return _injuries[side]; }
    SimEngineLogging& Logging() { return _logging; }
    /// Holds the last game until the next is played.
    const SimScoreboard& Scoreboard() const { return _scoreboard; }

private:
    /// What a plate appearance has come to.
    struct Turn {
        HitResultType result = HitResultType::Invalid;
        bool hadError = false;
        bool isBatterDone = false;
        std::shared_ptr<PlayerInjury> injury;
        eOffensePosition injuredFielderPosition = eOffensePosition::None;
        TeamSide injuredSide = TeamSide::None;
    };

    void PrepareGame(eTeam homeTeam, eTeam awayTeam);
    void DecideUserTeam(eTeam homeTeam, eTeam awayTeam);
    PlayerPtr ScheduledStarter(TeamSide side) const;
    void InitLineup(TeamSide side, eTeam teamId, const PlayerData& opposingPitcher);
    void CarryStaminaIn(TeamSide side);
    void EnterPitcher(const SimPlayerInfo& pitcher) const;

    void PlayPlateAppearance();
    /// Brings in a new pitcher when one is due, and says whether it did; `pitcher` is then the man on the mound.
    bool ChangePitcherIfDue(SimPlayerInfo& pitcher);
    /// The batter at the plate, once a hurt one has been replaced.
    SimPlayerInfo ReplaceInjuredBatter();
    HitResultType CheckHit(const SimPlayerInfo& batter, const SimPlayerInfo& pitcher);
    void DetermineBatterPowerModifiers(const SimPlayerInfo& batter);
    void DetermineBatterSpeedModifiers(const SimPlayerInfo& batter);
    void Boost(HitResultType result, int weight);
    bool DidErrorOccur();
    float GetStaminaLoss();
    void ApplyResult(Turn& turn, const SimPlayerInfo& batter, const SimPlayerInfo& pitcher);
    void ApplyBaseHit(const Turn& turn, const SimPlayerInfo& batter, const SimPlayerInfo& pitcher);
    void ApplyOuts(HitResultType result);
    void RollInjury(Turn& turn, const SimPlayerInfo& batter, const PlayerList& runners);
    void EndPlateAppearance(const Turn& turn);
    void EndHalfInning();

    void FinishGame();
    void UpdateFranchisePlayerStats(TeamSide teamSide);
    void UpdatePostSeaonPlayerStats(TeamSide teamSide);
    void ForceResult();
    /// The competition's records of the club's players, as its games find them.
    PlayerStatsList::ClubRecords& CompetitionRecordsOf(eTeam team);
    /// The club's men, as its games find them.
    ClubPlayers& PlayersOf(eTeam team);
    /// The club's roster for this game, made in the room of the roster of `lastCard`, the side's card of its last game,
    /// where nothing else holds that: the lists of the game just played are the likeliest still to be at hand.
    std::shared_ptr<TeamRoster> RosterFor(eTeam team, eRosterType variant, eHandedness opposingHand,
                                          const LineupCard* lastCard);
    /// The place of a club in the lists by club; the last for a club outside the range of clubs.
    static std::size_t ClubSlot(eTeam team);

    const SimDataContext& _simData;
    SimEngineLogging _logging;
    SimEngineHitTable _hitTable{_logging};
    SimScoreboard _scoreboard{_logging, _simData};
    SimEngineInjuries _injuries{*this, _scoreboard, _logging};
    eTeam _userTeam = eTeam::None;
    engine::DateTime _gameTime;
    bool _useDH = false;
    eRosterType _rosterType = eRosterType::Original;
    /// The men on base at the plate appearance under way.
    PlayerList _runners;
    // By `ClubSlot`.
    std::vector<PlayerStatsList::ClubRecords> _competitionRecords;
    std::vector<ClubPlayers> _clubPlayers;
};

}  // namespace game
