/*
 * Times one full change of the defence, from creating the figures to destroying them, with the
 * frames that dress them in between. The services, the umpire collection and the list of player
 * ids are made once and shared by the passes.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/characters/umpires/umpire.h"
#include "game/data/player_data_manager.h"
#include "game/match/simulation/simulation_manager.h"
#include "probe/harness/dressed_figure.h"
#include "probe/harness/harness.h"

namespace {

using namespace game;
using probe::DressedFigure;

/// What every half inning does: nine fielders and four umpires are made, dressed, and later destroyed.
void RebuildTheDefence(benchmark::State& state) {
    constexpr int kFielders = 9;
    probe::Harness harness({});
    DressedFigure::CreateServices();
    UmpireCollection umpires(*engine::CreateNode("Loop")->AddComponent<SimulationManager>());
    harness.RunFrames(DressedFigure::kDressingFrames);
    // The first nine ids are used, so the player data must hold at least nine.
    const std::vector<int> ids = PlayerDataManager::Instance()->GetAllPlayerIds();
    const auto rebuild = [&] {
        std::vector<DressedFigure*> fielders;
        for (int index = 0; index < kFielders; ++index) {
            fielders.push_back(
                DressedFigure::Create(PlayerDataManager::Instance()->GetPlayerData(ids[index]), eUniform::HRB_home,
                                      Player::DeterminePlayPosition(static_cast<eDefensePosition>(index))));
        }
        UmpireCollection::List crew(engine::ToInt(eUmpirePosition::WithoutOutfieldUmpireCount));
        for (auto& umpire : crew) {
            umpire = engine::InstantiateTemplate("characters/umpire.json")->GetComponent<Umpire>();
        }
        umpires.SetUmpires(crew);
        // These frames are part of the measured work, and they run before anything is removed.
        harness.RunFrames(DressedFigure::kDressingFrames);
        for (DressedFigure* fielder : fielders) {
            fielder->Remove();
        }
        // The collection gives up its umpires before their nodes are destroyed, so it starts the
        // next pass empty.
        for (Umpire* umpire : umpires.ClearUmpires()) {
            engine::DestroyNow(&umpire->GetNode());
        }
    };
    // An untimed pass first keeps the costs of first use out of the result.
    rebuild();
    for (auto _ : state) {
        rebuild();
    }
}

BENCHMARK(RebuildTheDefence)->Unit(benchmark::kMillisecond);

}  // namespace
