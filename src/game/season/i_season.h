/*
 * Gives the kinds of season a common base whose members answer with fixed defaults, such as no
 * team, a day game or an empty list of injuries to update. Derived classes change the virtual
 * members, and must supply the look-up of a player's statistics by id.
 */
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/data/roster_type.h"
#include "game/data/team_player_stats.h"

namespace game {

class PlayerData;
class PlayerInjury;
class PlayerStatsList;

/// What a season and a postseason have in common.
// TODO(season): the whole contract.
class ISeason {
public:
    // Virtual so that deleting a season through a pointer to this base runs the derived
    // destructor.
    virtual ~ISeason() = default;

    // Not virtual: a derived member of the same name only hides it, and a call through ISeason
    // still gets kFullRosterSize.
    int RosterSize() const { return kFullRosterSize; }
    int MaxPlayersPerTeam() const { return TeamPlayerStats::kDefaultMaxPlayersPerTeam; }
    eTeam CurrentUserTeam() const { return eTeam::None; }
    eTeam CompTeam() const { return eTeam::None; }
    eTeam HomeTeam() const { return eTeam::None; }
    eTeam AwayTeam() const { return eTeam::None; }
    std::string GetGamePrefixString(bool /*isShort*/) const { return {}; }
    bool IsDayGame() const { return true; }
    void SetIsDayGame(bool /*isDay*/) {}
    // Does nothing unless overridden, so a derived class may leave it alone.
    virtual void UpdatePlayersBackFromDL(const std::vector<std::shared_ptr<PlayerData>>& /*players*/) {}
    virtual void UpdateInjuriesFromSimGame(eTeam /*team*/,
                                           const std::vector<std::shared_ptr<PlayerInjury>>& /*gameInjuries*/,
                                           engine::DateTime /*gameTime*/) {}
    virtual eTeam ChosenUserTeam() const { return eTeam::None; }
    // Null unless overridden, so a caller that holds only the base tests the result.
    virtual std::shared_ptr<PlayerStatsList> GetPlayerStatsList() const { return nullptr; }
    virtual std::shared_ptr<PlayerStats> GetPlayerStatsByPlayerId(int id) const = 0;
    engine::DateTime GameTime() const { return {}; }
};

}  // namespace game
