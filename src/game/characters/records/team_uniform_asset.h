#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/routine.h"
#include "framework/async/task.h"
#include "game/characters/records/uniform_info.h"

namespace game {

class TeamUniformTimesWornData;

/// One uniform of a team. Each team has a bundle of them; all are open while the menus run.
class TeamUniformAsset : public engine::Asset {
public:
    static constexpr float DefaultFontNameRadius = 0.97f;
    static constexpr float DefaultFontAutoAdjustLongNames = 0.0f;
    static constexpr float DefaultFontNameSize = 2.0f;
    static constexpr float DefaultFontNumberSize = 1.05f;
    static constexpr float DefaultFontNameSpacing = 0.09f;
    static constexpr float DefaultFontNumberSpacing = 0.02f;

    static std::string GetAssetBundlePath(eTeam team);
    static std::string GetAssetPath(eTeam team, eUniform uniform);
    /// These two give null while the team's bundle is not loaded.
    static std::shared_ptr<TeamUniformAsset> GetTeamUniformAsset(eTeam team, eUniform uniform);
    static std::shared_ptr<TeamUniformTimesWornData> GetTeamUniformTimesWornData(eTeam team);

    /// The load runs on the SimulationDataManager, so it outlives whoever waits for it.
    static engine::Routine LoadAllTeamUniformAssetBundles(std::function<void()> onUniformsLoaded = nullptr);
    static engine::Routine LoadAllTeamUniformAssetBundlesAsync(std::function<void()> onUniformsLoaded = nullptr);
    /// Opens a loaded bundle afresh, which drops what had been loaded from it.
    static engine::Routine ResetTeamUniformAssetBundle(eTeam team, bool async);
    static void UnloadAllTeamUniformAssetBundlesExceptHomeAndAway(eTeam homeTeam, eTeam awayTeam);
    static void UnloadAllTeamUniformAssetBundles(bool unloadAllObjects);

    /// Which uniform this is.
    eUniform Uniform = eUniform::None;
    /// The club that wears it.
    eTeam Team = eTeam::None;
    /// Whether it is worn at home, on the road, as an alternate...
    eUniformType UniformType = eUniformType::None;
    UniformLook Look;

private:
    ENGINE_DESCRIBED(TeamUniformAsset);
};

class LoadAllUniformsTask : public framework::Task {
protected:
    void DoStart() override;
    Status DoExecute(float deltaTime) override { return _load.IsRunning() ? Status::Running : Status::Succeeded; }

private:
    engine::RoutineHandle _load;
};

struct UniformSwatch {
    ENGINE_DESCRIBED(UniformSwatch);

    /// The kind of uniform shown.
    eUniformType type = eUniformType::None;
    std::shared_ptr<engine::Texture> texture;
    /// The uniform that the swatch shows.
    eUniform index = eUniform::None;
};

struct TeamUniformSwatches {
    ENGINE_DESCRIBED(TeamUniformSwatches);

    /// The club whose uniforms these are.
    eTeam team = eTeam::None;
    std::vector<UniformSwatch> Types;
};

/// The small pictures of all uniforms, for the menus.
class UIUniformTextures : public engine::Asset {
public:
    std::vector<TeamUniformSwatches> Teams;

private:
    ENGINE_DESCRIBED(UIUniformTextures);
};

}  // namespace game
