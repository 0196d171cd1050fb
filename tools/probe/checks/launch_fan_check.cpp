#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/stadium/quality_manager.h"
#include "probe/content_check.h"
#include "probe/harness/launch_fan.h"

namespace probe {
namespace {

/// Every park takes a fan of batted balls: each path is whole, and walls, lines and poles decide as they should.
void CheckLaunchFans(Harness& harness, Findings& findings) {
    engine::Node* keeper = engine::CreateNode("Managers");
    engine::KeepAcrossLoads(*keeper);
    keeper->AddComponent<game::SimulationDataManager>();
    keeper->AddComponent<game::GlobalData>();
    keeper->AddComponent<game::QualityManager>();
    harness.RunFrame();
    for (int club = 0; club < game::kClubCount; ++club) {
        findings.Try([&] {
            const LaunchFan fan(static_cast<game::eTeam>(club));
            for (std::string& problem : fan.Problems()) {
                findings.Add(std::move(problem));
            }
        });
    }
}

const ContentCheck kLaunchFanCheck("launch fans", CheckLaunchFans);

}  // namespace
}  // namespace probe
