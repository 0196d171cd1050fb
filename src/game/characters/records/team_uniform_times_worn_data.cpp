/*
 * Fetches how often a team has worn each type of uniform, opening the team's uniform bundle on
 * demand. Its map of loads is separate from the bundles that TeamUniformAsset holds, and an entry
 * stays until it is unloaded or its opening fails. Results arrive through a callback, which gets
 * null when the bundle cannot be opened.
 */
#include "game/characters/records/team_uniform_times_worn_data.h"

#include <algorithm>
#include <map>

#include "engine/assets/async_load.h"
#include "engine/assets/bundle.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "game/characters/records/team_uniform_asset.h"
#include "game/data/bundle_files.h"
#include "game/data/teams/team_extension.h"

namespace game {

ENGINE_TYPE(UniformTimesWornData) {
    ENGINE_FIELD(UniformType);
    ENGINE_FIELD(TimesWorn);
}

ENGINE_TYPE(TeamUniformTimesWornData, engine::Asset) {
    ENGINE_FIELD(Team);
    ENGINE_FIELD(UniformTimesWorn);
}

namespace {

// An entry exists from the moment a load is requested, so later callers join it instead of opening
// the file again.
struct TimesWornLoads {
    std::map<eTeam, std::shared_ptr<engine::AsyncLoad>> byTeam;
};

}  // namespace

// Gives -1 for a type without an entry, which keeps it apart from one worn 0 times.
int TeamUniformTimesWornData::GetTimeWornFromType(eUniformType type) const {
    const auto found = std::ranges::find(UniformTimesWorn, type, &UniformTimesWornData::UniformType);
    return found != UniformTimesWorn.end() ? found->TimesWorn : -1;
}

std::string TeamUniformTimesWornData::GetAssetPath(eTeam team) {
    return fmt::format("Assets/Uniforms/{0}/{0}_TimesWorn.asset", eTeamExtension::GetCodeName(team));
}

engine::Routine TeamUniformTimesWornData::GetTeamUniformTimesWornData(eTeam team, UniformTimesWornDelegate callback) {
    auto& loads = engine::Global<TimesWornLoads>().byTeam;
    if (!loads.contains(team)) {
        loads[team] =
            engine::Bundle::OpenFileAsync(BundleFiles::GetBundlePath(TeamUniformAsset::GetAssetBundlePath(team)));
    }
    // This copy keeps the load alive if UnloadBundle drops the entry during the wait.
    const std::shared_ptr<engine::AsyncLoad> opening = loads[team];
    co_await engine::Loaded(opening);
    // The failed load is removed so that the next request tries again.
    if (!opening->bundle) {
        loads.erase(team);
        callback(nullptr);
        co_return;
    }
    const auto load =
        opening->bundle->LoadAsync<TeamUniformTimesWornData>(eTeamExtension::GetCodeName(team) + "_TimesWorn");
    co_await engine::Loaded(load);
    callback(load->GetAsset<TeamUniformTimesWornData>());
}

void TeamUniformTimesWornData::UnloadBundle(eTeam team) {
    // A bundle closes when its last holder lets go.
    engine::Global<TimesWornLoads>().byTeam.erase(team);
}

// True while the bundle is still opening, too.
bool TeamUniformTimesWornData::HasBundle(eTeam team) {
    return engine::Global<TimesWornLoads>().byTeam.contains(team);
}

void TeamUniformTimesWornData::UnloadAllBundles() {
    engine::Global<TimesWornLoads>().byTeam.clear();
}

}  // namespace game
