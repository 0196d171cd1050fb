#include "engine/scene/scene.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/vexa_team_info.h"
#include "probe/content_check.h"

namespace probe {
namespace {

using game::eTeam;
using game::eTeamExtension;

/// The game names its clubs before the database is read, in menus, saves and schedules; a club renamed, added or
/// moved in the content alone would be shown under one name and stored under another.
void CheckClubs(Harness& harness, Findings& findings) {
    engine::CreateNode("Managers")->AddComponent<game::SimulationDataManager>();
    harness.RunFrame();
    const game::SimulationDataManager& database = *game::SimulationDataManager::Instance();
    const int rows = database.GetVexaTeamInfoCount();
    findings.Require(rows == game::kTeamCount,
                     fmt::format("The content has {} teams, and the code knows {}", rows, game::kTeamCount));
    for (const eTeam team : eTeamExtension::GetAllTeams()) {
        const std::string code = eTeamExtension::GetCodeName(team);
        if (static_cast<int>(team) >= rows) {
            findings.Add(fmt::format("The club {} is missing from the content", code));
            continue;
        }
        const auto info = database.GetVexaTeamInfo(team);
        const auto compare = [&](const char* what, const std::string& inCode, const std::string& inContent) {
            findings.Require(inCode == inContent,
                             fmt::format("The club {} has the {} \"{}\" in the code and \"{}\" in the content", code,
                                         what, inCode, inContent));
        };
        compare("code", code, info->Abbreviation());
        compare("name", eTeamExtension::GetTeamName(team), info->Name());
        compare("place", eTeamExtension::GetTeamLocation(team), info->City());
    }
}

const ContentCheck kClubsCheck("clubs", CheckClubs);

}  // namespace
}  // namespace probe
