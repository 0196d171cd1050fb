#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/models/model.h"

namespace game {

class UIUniformTextures;

/// The club, the uniform and its type for each side of the next match. Uniforms are written on into the match's setup.
class UniformModelData : public ModelData {
public:
    UniformModelData() { SetDataToDefaults(); }

    /// `Home` for the home side, else `Away`.
    static eUniformType StandardType(TeamSide side);

    void SetDataToDefaults();
    eUniform GetUniform(TeamSide side);
    void SetUniform(TeamSide side, eUniform uniform);
    void SetUniform(TeamSide side, eTeam team, eUniformType type);
    eUniformType GetUniformType(TeamSide side);
    eTeam GetTeam(TeamSide side) const { return _teamLookup.at(side); }
    /// Uniforms and their types stay with their sides.
    void SwapTeams();
    std::shared_ptr<UIUniformTextures> Textures() const;

private:
    std::map<TeamSide, eTeam> _teamLookup;
    std::map<TeamSide, eUniform> _uniformLookup;
    std::map<TeamSide, eUniformType> _uniformTypeLookup;
};

/// The uniforms chosen for the next match, and those that a club can wear on a side.
class UniformModel : public Model {
public:
    UniformModelData& Data() { return _data; }
    eUniform GetUniform(TeamSide side) { return _data.GetUniform(side); }
    void SetUniform(TeamSide side, eUniform uniform) { _data.SetUniform(side, uniform); }
    void SetDataToDefaults() { _data.SetDataToDefaults(); }

    /// Each entry's `Uid` is its uniform type.
    std::vector<CommonButtonData> GetCommonDataArray(eTeam team, TeamSide side);
    /// For the club and the side that were asked about last.
    std::vector<CommonButtonData> GetCommonDataArray() override;
    static std::string GetLocalizedStringFromUniformType(eUniformType type);

private:
    UniformModelData _data;
    eTeam _commonDataTeam = eTeam::None;
    TeamSide _commonDataSide = TeamSide::None;
};

}  // namespace game
