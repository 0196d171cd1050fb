#pragma once

#include <map>

#include "game/data/teams/team.h"
#include "game/ui/models/model.h"

namespace game {

class PlayerData;
class ZarvoTeam;

ENGINE_ENUM(eTeamStat, Contact, Power, Speed, Rotation, Bullpen, Fielding);

/// Rates teams and players on the scale of the player attributes. Nothing is cached.
class TeamModelData : public ModelData {
public:
    using Ratings = std::map<eTeamStat, float>;

    static Ratings GetTeamStats(eTeam team);

    /// For `Contact`, `Power`, `Speed` and `Fielding` only.
    static float Aggregate(const ZarvoTeam& team, eTeamStat stat);
    static float Batting(const ZarvoTeam& team, eTeamStat stat) { return Aggregate(team, stat); }
    static float Fielding(const ZarvoTeam& team) { return Aggregate(team, eTeamStat::Fielding); }
    static float Rotation(const ZarvoTeam& team);
    static float Bullpen(const ZarvoTeam& team);

    static float Contact(const PlayerData& player);
    static float Power(const PlayerData& player);
    static float Speed(const PlayerData& player);
    static float Fielding(const PlayerData& player);
    /// His pitching.
    static float Aggregate(const PlayerData& player);
    static float Stamina(const PlayerData& player);
};

/// The six team ratings of the match preparation screens.
class TeamModel : public Model {
public:
    TeamModelData& Data() { return _data; }
    TeamModelData::Ratings GetTeamStats(eTeam team) const { return TeamModelData::GetTeamStats(team); }

private:
    TeamModelData _data;
};

}  // namespace game
