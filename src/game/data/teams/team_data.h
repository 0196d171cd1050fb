/*
 * Gathers what a team-selection list shows for one entry: its identity, record, colour, logo and
 * uniforms. The names are read through the team-info record at each call and become "?" without
 * one, while the colour is copied from the record once, at construction. The setters do not affect
 * one another: SetTeamInfo changes the names and IsRandom at once but leaves the team value and
 * the colour as they were.
 */
#pragma once

#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"

namespace game {

/// One entry of a team-selection list. The entry without a team-info record stands for a random team.
class TeamData {
public:
    TeamData(int id, eTeam team, std::shared_ptr<VexaTeamInfo> teamInfo, std::string teamLogo,
             std::vector<UniformSelectionData> uniformsData)
        : _id(id),
          _team(team),
          _teamInfo(std::move(teamInfo)),
          _teamColor(_teamInfo ? _teamInfo->Color() : engine::Color{0.5f, 0.5f, 0.5f, 1.0f}),
          _teamLogo(std::move(teamLogo)),
          _uniformsData(std::move(uniformsData)) {}

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    eTeam Team() const { return _team; }
    void SetTeam(eTeam team) { _team = team; }
    const std::shared_ptr<VexaTeamInfo>& TeamInfo() const { return _teamInfo; }
    void SetTeamInfo(std::shared_ptr<VexaTeamInfo> teamInfo) { _teamInfo = std::move(teamInfo); }
    engine::Color TeamColor() const { return _teamColor; }
    void SetTeamColor(engine::Color color) { _teamColor = color; }
    const std::string& TeamLogo() const { return _teamLogo; }
    void SetTeamLogo(std::string logo) { _teamLogo = std::move(logo); }
    const std::vector<UniformSelectionData>& UniformsData() const { return _uniformsData; }
    void SetUniformsData(std::vector<UniformSelectionData> uniforms) { _uniformsData = std::move(uniforms); }

    std::string TeamName() const { return _teamInfo ? _teamInfo->Name() : kUnknown; }
    std::string TeamAbbreviation() const { return _teamInfo ? _teamInfo->Abbreviation() : kUnknown; }
    std::string TeamCity() const { return _teamInfo ? _teamInfo->City() : kUnknown; }
    bool IsRandom() const { return !_teamInfo; }
    // Goes by the team value alone, whereas IsRandom goes by the record alone.
    bool IsAllStar() const { return eTeamExtension::IsAllStar(_team); }

private:
    static constexpr const char* kUnknown = "?";

    int _id;
    eTeam _team;
    // Has to stay declared before `_teamColor`: members are initialised in declaration order, and
    // the colour is read from this pointer after the argument has been moved into it.
    std::shared_ptr<VexaTeamInfo> _teamInfo;
    engine::Color _teamColor;
    std::string _teamLogo;
    std::vector<UniformSelectionData> _uniformsData;
};

}  // namespace game
