/*
 * Keeps the rosters in one array behind a shared pointer, indexed by the team's number, and saves
 * and loads them with a version text. Whoever holds the pointer from ZarvoTeams sees what SetTeam
 * changes.
 */
#pragma once

#include "game/data/teams/zarvo_team.h"

namespace game {

/// The database's rosters of all teams.
class ZarvoTeamList : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.ZarvoTeamList";

    ZarvoTeamList() = default;
    explicit ZarvoTeamList(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    const std::shared_ptr<ZarvoTeamArray>& ZarvoTeams() const { return _teams; }
    // Earlier holders keep the old array. The new one must not be null, since GetTeam and SetTeam
    // dereference it.
    void SetZarvoTeams(std::shared_ptr<ZarvoTeamArray> teams) { _teams = std::move(teams); }
    void SetVersion(std::string version) { _version = std::move(version); }

    std::shared_ptr<ZarvoTeam> GetTeam(eTeam team) const { return _teams->at(static_cast<int>(team)); }
    void SetTeam(eTeam team, std::shared_ptr<ZarvoTeam> roster);

private:
    std::string _version;
    std::shared_ptr<ZarvoTeamArray> _teams = std::make_shared<ZarvoTeamArray>();
};

}  // namespace game
