#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "engine/core/time/date_time.h"
#include "game/data/mode_settings.h"
#include "game/data/roster/roster_season.h"
#include "game/data/roster_type.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"

namespace game {

class PlayerData;
class PlayerInjury;
class PlayerStats;
class PlayerStatsList;
class TeamPlayerInjuries;

/// The competition being played, whether it is a regular season or a postseason.
class ISeason : public RosterSeason {
public:
    virtual ~ISeason() = default;

    /// Progress, counted in the user's games.
    virtual int GamesPlayed() const = 0;
    virtual eTeam ChosenUserTeam() const = 0;

    // The user's next game.
    /// An all-star team before the all-star game.
    virtual eTeam CurrentUserTeam() const = 0;
    virtual eTeam CompTeam() const = 0;
    virtual eTeam HomeTeam() const = 0;
    virtual eTeam AwayTeam() const = 0;
    virtual bool IsDayGame() const = 0;
    virtual void SetIsDayGame(bool isDay) = 0;
    virtual engine::DateTime GameTime() const = 0;
    virtual engine::DateTime GetLastPlayedGameTime() const = 0;

    virtual eSeasonKind SeasonKind() const = 0;
    virtual int MaxPlayersPerTeam() const = 0;
    virtual const std::shared_ptr<PlayerStatsList>& GetPlayerStatsList() const = 0;
    virtual std::shared_ptr<PlayerStats> GetPlayerStatsByPlayerId(int id) const = 0;

    // Injuries.
    virtual void UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) = 0;
    virtual void UpdateInjuriesFromSimGame(eTeam team, std::vector<std::shared_ptr<PlayerInjury>>& gameInjuries,
                                           engine::DateTime gameTime) = 0;
    /// Brings a club's injuries and roster up to a date.
    virtual void UpdateInjuries(eTeam teamId, engine::DateTime gameTime, bool healOnly) = 0;
    void UpdatePlayersBackFromDL(const std::vector<std::shared_ptr<PlayerData>>& healed) override = 0;
    /// The user's injured players, and whether he has been told of each.
    virtual std::map<int, bool>& GetNewlyInjuredList() = 0;
    virtual void ClearNewlyInjuredList() = 0;
    virtual std::vector<std::shared_ptr<PlayerInjury>>& GetNewlyHealedList() = 0;
    virtual void ClearNewlyHealedList() = 0;

    virtual engine::Routine SimRemainderOfPlayoffs() = 0;

    virtual int RosterSize() const = 0;
    virtual void SetRosterSize(int size) = 0;
    /// Whether the user has chosen a club.
    virtual bool Initialized() const = 0;
    /// The title or the date of the next game, or of the last.
    virtual std::string GetGamePrefixString(bool nextGame) const = 0;
    virtual std::string NextGameSuffixString() const = 0;
    virtual eRosterType RosterType() const = 0;
    virtual eInjurySetting InjurySetting() const = 0;
    virtual void SetInjurySetting(eInjurySetting setting) = 0;
    virtual eTradesSetting TradesSetting() const = 0;
    virtual void SetTradesSetting(eTradesSetting setting) = 0;
};

}  // namespace game
