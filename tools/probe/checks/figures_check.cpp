/*
 * Checks that the parts which dress a player can be found: mesh types, uniforms and heads.
 * CheckFigures creates the services and gives them frames to load before it asks anything, because
 * the head check and the mesh status go through their shared instances.
 */
#include "engine/core/text/strings.h"
#include "game/characters/appearance/vexa_player_heads.h"
#include "game/characters/parts/player_asset_manager.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/characters/records/team_uniform_times_worn_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "probe/content_check.h"
#include "probe/harness/dressed_figure.h"
#include "probe/harness/harness.h"

namespace probe {
namespace {

using namespace game;

void CheckUniforms(Findings& findings) {
    for (const eUniform uniform : engine::EnumValues<eUniform>()) {
        // None and Count are markers in the enum, not uniforms to load.
        if (uniform == eUniform::None || uniform == eUniform::Count) {
            continue;
        }
        const eTeam team = eTeamExtension::GetTeamFromUniform(uniform);
        const auto asset = TeamUniformAsset::GetTeamUniformAsset(team, uniform);
        const auto timesWorn = TeamUniformAsset::GetTeamUniformTimesWornData(team);
        // The null tests come first because the rest reads through both pointers. The asset must
        // also name the uniform it was asked for, so one filed under another's place fails.
        findings.Require(
            asset && timesWorn && asset->Uniform == uniform && timesWorn->GetTimeWornFromType(asset->UniformType) > 0,
            fmt::format("The uniform {} is missing, or is never worn", uniform));
    }
}

void CheckHeads(Harness& harness, Findings& findings) {
    for (const std::string& listed : engine::SplitWords(SimulationDataManager::Instance()->PhoneAHeadList())) {
        const int id = engine::ParseInt(listed).value();
        // Shared with the callback, so that a head that arrives after this pass still has
        // somewhere to write. It stays 0 until then, and a failed load writes 0 too.
        const auto loadedId = std::make_shared<int>();
        SimulationDataManager::Instance()->StartRoutine(VexaPlayerHeads::GetHeadFromBundleAsync(
            id, [loadedId](const auto& head) { *loadedId = head ? head->playerID : 0; }));
        // The routine needs frames to advance. The wait is fixed, so a head that takes longer
        // counts as not loading.
        harness.RunFrames(DressedFigure::kDressingFrames);
        findings.Require(*loadedId == id, fmt::format("The head {} does not load", id));
        findings.Require(PartRules::IsGenericHeadId(id) || PlayerDataManager::Instance()->GetPlayerData(id),
                         fmt::format("The head {} belongs to nobody", id));
    }
}

void CheckFigures(Harness& harness, Findings& findings) {
    DressedFigure::CreateServices();
    harness.RunFrames(DressedFigure::kDressingFrames);
    const std::string status = PlayerAssetManager::Instance()->GenerateDebugStatus();
    // The opening words are matched exactly, so rewording the status text fails this check. On
    // failure the whole status becomes the finding.
    findings.Require(status.starts_with("All mesh types found!\nAll ("), status);
    CheckUniforms(findings);
    CheckHeads(harness, findings);
}

const ContentCheck kFiguresCheck("figures", CheckFigures);

}  // namespace
}  // namespace probe
