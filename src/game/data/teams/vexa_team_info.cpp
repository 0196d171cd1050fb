/*
 * Answers questions about how a team's uniform looks and finds a team's record by its enum value.
 * The appearance getters go through UniformData, which picks the entry for the requested type or
 * makes a black one, so a getter returns a value even when the team has no such uniform. Team
 * lookup is stricter: it logs and then throws.
 */
#include "game/data/teams/vexa_team_info.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace game {

std::string VexaTeamInfo::ToString() const {
    return std::string(engine::EnumName(Id()));
}

// Returns a copy of the first entry whose UniformType matches. A team with no list at all is
// logged under the caller's name, while a list without that type falls through silently to the
// same default.
VexaUniformTeamData VexaTeamInfo::UniformData(eUniformType type, std::string_view caller) const {
    if (!_values.uniformData) {
        engine::LogError("VexaTeamInfo.{} null reference exception (ignored)", caller);
    } else if (const auto found = std::ranges::find(*_values.uniformData, type, &VexaUniformTeamData::UniformType);
               found != _values.uniformData->end()) {
        return *found;
    }
    // The colours are set to opaque black explicitly. Fields left out below keep their member
    // defaults, such as a JerseyCut of 0 and flags that are false.
    const engine::Color black{0.0f, 0.0f, 0.0f, 1.0f};
    return {.Color0 = black,
            .Color1 = black,
            .Color2 = black,
            .HelmetBaseColor = black,
            .HelmetFrontColor = black,
            .HelmetBillColor = black,
            .UnderShirtColor = black};
}

// __func__ has to be expanded in the getter itself, so that the log reads "VexaTeamInfo.GetColor0"
// and not the name of the shared helper.
engine::Color VexaTeamInfo::GetColor0(eUniformType type) const {
    return UniformData(type, __func__).Color0;
}

engine::Color VexaTeamInfo::GetColor1(eUniformType type) const {
    return UniformData(type, __func__).Color1;
}

engine::Color VexaTeamInfo::GetColor2(eUniformType type) const {
    return UniformData(type, __func__).Color2;
}

int VexaTeamInfo::GetJerseyCut(eUniformType type) const {
    return UniformData(type, __func__).JerseyCut;
}

bool VexaTeamInfo::GetNumTopLeft(eUniformType type) const {
    return UniformData(type, __func__).NumTopLeft;
}

bool VexaTeamInfo::GetNumTopRight(eUniformType type) const {
    return UniformData(type, __func__).NumTopRight;
}

bool VexaTeamInfo::GetNumSleeveLeft(eUniformType type) const {
    return UniformData(type, __func__).NumSleeveLeft;
}

bool VexaTeamInfo::GetNumSleeveRight(eUniformType type) const {
    return UniformData(type, __func__).NumSleeveRight;
}

bool VexaTeamInfo::GetNumLegLeft(eUniformType type) const {
    return UniformData(type, __func__).NumLegLeft;
}

bool VexaTeamInfo::GetIsGlossy(eUniformType type) const {
    return UniformData(type, __func__).IsGlossy;
}

engine::Color VexaTeamInfo::GetHelmetBaseColor(eUniformType type) const {
    return UniformData(type, __func__).HelmetBaseColor;
}

engine::Color VexaTeamInfo::GetHelmetFrontColor(eUniformType type) const {
    return UniformData(type, __func__).HelmetFrontColor;
}

engine::Color VexaTeamInfo::GetHelmetBillColor(eUniformType type) const {
    return UniformData(type, __func__).HelmetBillColor;
}

engine::Color VexaTeamInfo::GetUndershirtColor(eUniformType type) const {
    return UniformData(type, __func__).UnderShirtColor;
}

int VexaTeamInfo::GetForceSock(eUniformType type) const {
    return UniformData(type, __func__).ForceSocks;
}

bool VexaTeamInfo::GetBelt(eUniformType type) const {
    return UniformData(type, __func__).Belt;
}

std::shared_ptr<VexaTeamInfo> VexaTeamsInfo::GetVexaTeamInfo(eTeam team) const {
    const int index = static_cast<int>(team);
    // Logging does not end the call. With 30 records, index 29 is returned, while index 30 is
    // logged and then makes at() throw.
    if (index >= GetVexaTeamInfoCount()) {
        engine::LogError("Do you need to rebuild bundles? Cannot find VexaTeamInfo for team {}",
                         engine::EnumName(team));
    }
    // A negative index skips the log, but becomes a huge unsigned value here, so at() throws for
    // it as well.
    return _teamInfo.at(index);
}

}  // namespace game
