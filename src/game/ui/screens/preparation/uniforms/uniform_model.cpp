/*
 * Holds the club, uniform and type of each side and lists the types a club can wear. Setting a
 * uniform writes it to the match setup at once, while clubs and types stay in the maps here.
 */
#include "game/ui/screens/preparation/uniforms/uniform_model.h"

#include "engine/ui/text/text_table.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/simulation_data_manager.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/ui_variables.h"

namespace game {

eUniformType UniformModelData::StandardType(TeamSide side) {
    return side == TeamSide::Home ? eUniformType::Home : eUniformType::Away;
}

void UniformModelData::SetDataToDefaults() {
    _teamLookup = {{TeamSide::Away, GameSetup::DefaultP1Team()}, {TeamSide::Home, GameSetup::DefaultP2Team()}};
    _uniformLookup = {{TeamSide::Away, GameSetup::DefaultP1Uniform()}, {TeamSide::Home, GameSetup::DefaultP2Uniform()}};
    _uniformTypeLookup = {{TeamSide::Away, GameSetup::DefaultP1UniformType()},
                          {TeamSide::Home, GameSetup::DefaultP2UniformType()}};
}

// The setup's value is kept only if the side has no entry yet. SetDataToDefaults fills both Home
// and Away, so for those the map decides, and a uniform changed directly in the setup is not
// noticed.
eUniform UniformModelData::GetUniform(TeamSide side) {
    return _uniformLookup.try_emplace(side, GameSetup::Current().GetUniform(side)).first->second;
}

// Leaves the side's club and type as they were; the overload with a club and a type updates all
// three.
void UniformModelData::SetUniform(TeamSide side, eUniform uniform) {
    GameSetup::Current().SetUniform(side, uniform);
    _uniformLookup[side] = uniform;
}

// The side needs an entry in `_teamLookup`, since `at` throws without one.
void UniformModelData::SetUniform(TeamSide side, eTeam team, eUniformType type) {
    SetUniform(side, eUniformExtension::GetUniform(team, type));
    _uniformTypeLookup[side] = type;

    // Browsing the clubs would otherwise leave the textures of every one of them loaded.
    const eTeam previous = std::exchange(_teamLookup.at(side), team);
    // A club that the other side still wears must keep its textures. If both sides have the same
    // club and one moves on, nothing is unloaded.
    if (previous != team && previous != GetTeam(TeamSideExt::OtherSide(side))) {
        SimulationDataManager::Instance()->StartRoutine(TeamUniformAsset::ResetTeamUniformAssetBundle(previous, false));
    }
}

eUniformType UniformModelData::GetUniformType(TeamSide side) {
    if (!_uniformTypeLookup.contains(side)) {
        _uniformTypeLookup[side] = eUniformTypeExtension::GetTypeFromUniform(GameSetup::Current().GetUniform(side));
    }
    return _uniformTypeLookup[side];
}

void UniformModelData::SwapTeams() {
    std::swap(_teamLookup.at(TeamSide::Home), _teamLookup.at(TeamSide::Away));
}

std::shared_ptr<UIUniformTextures> UniformModelData::Textures() const {
    return UIVariables::UniformTextures();
}

std::vector<CommonButtonData> UniformModel::GetCommonDataArray(eTeam team, TeamSide side) {
    _commonDataTeam = team;
    _commonDataSide = side;
    return GetCommonDataArray();
}

std::vector<CommonButtonData> UniformModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    if (!TeamSideExt::IsValid(_commonDataSide)) {
        return choices;
    }
    const std::string otherSide = engine::EnumName(TeamSideExt::OtherSide(_commonDataSide));
    for (int value = 0; value < engine::ToInt(eUniformType::Count); ++value) {
        const auto type = static_cast<eUniformType>(value);
        // Drops the types named after the other side: for Home, names containing "Away" go, while
        // those naming neither side stay. Types for which the club has no uniform go too, so a
        // position in the result can differ from the type's value.
        if (engine::EnumName(type).find(otherSide) == std::string::npos &&
            eUniformExtension::GetUniform(_commonDataTeam, type) != eUniform::None) {
            choices.push_back({.Uid = value, .Label = GetLocalizedStringFromUniformType(type)});
        }
    }
    return choices;
}

// The key is built from the enumerator's name, so Home looks up "HomeUniformLabel" and a renamed
// enumerator needs a renamed text. Values outside the range give an empty string.
std::string UniformModel::GetLocalizedStringFromUniformType(eUniformType type) {
    if (type < eUniformType::Home || type >= eUniformType::Count) {
        return {};
    }
    return engine::Localize(engine::EnumName(type) + "UniformLabel");
}

}  // namespace game
