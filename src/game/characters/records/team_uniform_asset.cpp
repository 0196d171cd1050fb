/*
 * Keeps one opened bundle of uniforms per team in a global map and serves uniforms and wear counts
 * out of it. Making the simulation database starts the loading of all teams; until a team's bundle
 * has arrived, lookups for it give null. Unloading or resetting empties the team's slot first, so
 * a lookup does not meet a bundle that is being closed.
 */
#include "game/characters/records/team_uniform_asset.h"

#include <map>

#include "engine/assets/async_load.h"
#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "game/characters/records/team_uniform_times_worn_data.h"
#include "game/data/bundle_files.h"
#include "game/data/simulation_data_events.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"

namespace game {

ENGINE_TYPE(TeamUniformAsset, engine::Asset) {
    ENGINE_FIELD(Uniform);
    ENGINE_FIELD(Team);
    ENGINE_FIELD(UniformType);
    ENGINE_FIELD(Look);
}

ENGINE_TYPE(UniformSwatch) {
    ENGINE_FIELD(type);
    ENGINE_FIELD(texture);
    ENGINE_FIELD(index);
}

ENGINE_TYPE(TeamUniformSwatches) {
    ENGINE_FIELD(team);
    ENGINE_FIELD(Types);
}

ENGINE_TYPE(UIUniformTextures, engine::Asset) {
    ENGINE_FIELD(Teams);
}

namespace {

// A null entry means the same as a missing one: no bundle is open for that team.
struct UniformBundles {
    std::map<eTeam, std::shared_ptr<engine::Bundle>> loaded;
};

// Adds an empty entry for a team not seen before, so asking is harmless and the returned reference
// can be assigned to.
std::shared_ptr<engine::Bundle>& UniformBundleOf(eTeam team) {
    return engine::Global<UniformBundles>().loaded[team];
}

std::string UniformBundleFile(eTeam team) {
    return BundleFiles::GetBundlePath(TeamUniformAsset::GetAssetBundlePath(team));
}

// The slot is cleared before Unload runs, and a team without a bundle is passed over.
void UnloadUniformBundle(eTeam team, bool withAssets) {
    if (const auto bundle = std::exchange(UniformBundleOf(team), nullptr)) {
        bundle->Unload(withAssets);
    }
}

void LoadUniformsWithTheDatabase(SimulationDataManager& database) {
    database.StartRoutine(TeamUniformAsset::LoadAllTeamUniformAssetBundlesAsync());
}

// The bundles are opened as soon as the league's database is made, in every program that makes one.
[[maybe_unused]] const bool kUniformsLoadWithTheDatabase =
    (OnSimulationDataMade().Add(&LoadUniformsWithTheDatabase), true);

}  // namespace

// The code name is put in lower case here but keeps its case in GetAssetPath; a code name ABC
// would give "uniform/uniform_abc".
std::string TeamUniformAsset::GetAssetBundlePath(eTeam team) {
    return "uniform/uniform_" + engine::ToLower(eTeamExtension::GetCodeName(team));
}

std::string TeamUniformAsset::GetAssetPath(eTeam team, eUniform uniform) {
    return fmt::format("Assets/Uniforms/{}/{}.asset", eTeamExtension::GetCodeName(team), uniform);
}

// Assets are found by the enumerator's name, so renaming an eUniform value also requires renaming
// the asset in each bundle.
std::shared_ptr<TeamUniformAsset> TeamUniformAsset::GetTeamUniformAsset(eTeam team, eUniform uniform) {
    const auto& bundle = UniformBundleOf(team);
    return bundle ? bundle->Load<TeamUniformAsset>(engine::EnumName(uniform)) : nullptr;
}

std::shared_ptr<TeamUniformTimesWornData> TeamUniformAsset::GetTeamUniformTimesWornData(eTeam team) {
    const auto& bundle = UniformBundleOf(team);
    return bundle ? bundle->Load<TeamUniformTimesWornData>(eTeamExtension::GetCodeName(team) + "_TimesWorn") : nullptr;
}

// Starts the work on the manager and waits for it there. LoadAllTeamUniformAssetBundlesAsync is
// the work itself and runs wherever its caller starts it.
engine::Routine TeamUniformAsset::LoadAllTeamUniformAssetBundles(std::function<void()> onUniformsLoaded) {
    co_await SimulationDataManager::Instance()->StartRoutine(
        LoadAllTeamUniformAssetBundlesAsync(std::move(onUniformsLoaded)));
}

engine::Routine TeamUniformAsset::LoadAllTeamUniformAssetBundlesAsync(std::function<void()> onUniformsLoaded) {
    // Opening a bundle only reads its index, so all are asked for together and no screen has to wait for its team.
    std::map<eTeam, std::shared_ptr<engine::AsyncLoad>> loads;
    for (int index = 0; index < kTeamCount; ++index) {
        // Zarvo is loaded even if IsValid turns it down.
        if (const auto team = static_cast<eTeam>(index); eTeamExtension::IsValid(team) || team == eTeam::Zarvo) {
            loads[team] = engine::Bundle::OpenFileAsync(UniformBundleFile(team));
        }
    }
    // The waits come one after another, but the loads are already under way, so together they last
    // about as long as the slowest. Each bundle can be used once its turn has passed, before the
    // callback runs.
    for (const auto& [team, load] : loads) {
        co_await engine::Loaded(load);
        UniformBundleOf(team) = load->bundle;
    }
    if (onUniformsLoaded) {
        onUniformsLoaded();
    }
}

// Does nothing for a team whose bundle is not open, so it cannot serve as a first load. In the
// async case the slot stays null until the new bundle is there, and lookups in between give null.
engine::Routine TeamUniformAsset::ResetTeamUniformAssetBundle(eTeam team, bool async) {
    if (!UniformBundleOf(team)) {
        co_return;
    }
    UnloadUniformBundle(team, true);
    if (!async) {
        UniformBundleOf(team) = engine::Bundle::OpenFile(UniformBundleFile(team));
        co_return;
    }
    const std::shared_ptr<engine::AsyncLoad> load = engine::Bundle::OpenFileAsync(UniformBundleFile(team));
    co_await engine::Loaded(load);
    UniformBundleOf(team) = load->bundle;
}

void TeamUniformAsset::UnloadAllTeamUniformAssetBundlesExceptHomeAndAway(eTeam homeTeam, eTeam awayTeam) {
    // Unloading sets the entry to null but keeps its key, so the map can be walked meanwhile.
    for (const auto& [team, bundle] : engine::Global<UniformBundles>().loaded) {
        if (team != homeTeam && team != awayTeam) {
            UnloadUniformBundle(team, true);
        }
    }
}

void TeamUniformAsset::UnloadAllTeamUniformAssetBundles(bool unloadAllObjects) {
    for (const auto& [team, bundle] : engine::Global<UniformBundles>().loaded) {
        UnloadUniformBundle(team, unloadAllObjects);
    }
}

// The handle is kept because DoExecute polls it to tell when the task is done.
void LoadAllUniformsTask::DoStart() {
    _load = SimulationDataManager::Instance()->StartRoutine(TeamUniformAsset::LoadAllTeamUniformAssetBundlesAsync());
}

}  // namespace game
