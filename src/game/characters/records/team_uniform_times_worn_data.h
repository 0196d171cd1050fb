#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/lifetime/routine.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"

namespace game {

struct UniformTimesWornData {
    ENGINE_DESCRIBED(UniformTimesWornData);

    /// The kind of uniform.
    eUniformType UniformType = eUniformType::None;
    /// How many times the club has worn it; the computer picks it in proportion.
    int TimesWorn = 0;
};

/// How often a team wears each of its uniforms, which is how likely the computer is to pick it.
class TeamUniformTimesWornData : public engine::Asset {
public:
    using UniformTimesWornDelegate = std::function<void(const std::shared_ptr<TeamUniformTimesWornData>&)>;

    /// -1 for a type that is not listed.
    int GetTimeWornFromType(eUniformType type) const;

    static std::string GetAssetPath(eTeam team);
    /// Fetches the counts whether or not the uniforms are loaded; the callback gets null on any failure.
    static engine::Routine GetTeamUniformTimesWornData(eTeam team, UniformTimesWornDelegate callback);
    static void UnloadBundle(eTeam team);
    /// Whether the club's counts were fetched on their own and are still held.
    static bool HasBundle(eTeam team);
    static void UnloadAllBundles();

    /// The club whose counts these are.
    eTeam Team = eTeam::None;
    std::vector<UniformTimesWornData> UniformTimesWorn;

private:
    ENGINE_DESCRIBED(TeamUniformTimesWornData);
};

}  // namespace game
