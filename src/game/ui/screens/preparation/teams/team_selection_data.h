#pragma once

#include <array>
#include <memory>

#include "framework/core/device.h"
#include "game/data/teams/team_data.h"
#include "game/match/records/game_mode.h"

namespace game {

/// What one playing user has chosen.
struct TeamSelectionData {
    explicit TeamSelectionData(game::PlayingUser playingUser) : PlayingUser(playingUser) {}

    eTeam Team() const { return TeamData ? TeamData->Team() : eTeam::None; }

    std::shared_ptr<game::TeamData> TeamData;
    eUniformType UniformSelectedIndex = eUniformType::Home;
    game::PlayingUser PlayingUser;
    framework::Device Device = framework::Device::Invalid;
};

/// The choices of the last visit to the team selection, left side first, for a user who comes back to it.
struct TeamSelectBlackboardData {
    std::array<eTeam, 2> Teams{};
    std::array<eUniformType, 2> UniformIndices{};
    bool IsLeftSideHome = true;
    bool ShouldUse = false;
};

struct eTeamSelectSideExtension {
    static constexpr eTeamSelectSide GetOtherSide(eTeamSelectSide side) {
        if (side == eTeamSelectSide::Left) {
            return eTeamSelectSide::Right;
        }
        return side == eTeamSelectSide::Right ? eTeamSelectSide::Left : eTeamSelectSide::Count;
    }
};

}  // namespace game
