#pragma once

#include <string>

#include "game/data/players/player_data.h"

namespace game {

/// Where the baker puts portraits and the game finds them.
struct PortraitPaths {
    static constexpr std::string_view kPlayerPictureDirectory = "Assets/UI/PlayerHeads/Portraits";
    static constexpr std::string_view kUpdatedPlayerHeadsDirectory = "Assets/UI/UpdatedPlayerHeads";
    static constexpr std::string_view kBasePlayerPictureDirectory = "PlayerHeads";
    static constexpr std::string_view kGenericPictureDirectory = "Assets/UI/PlayerHeads";
    static constexpr std::string_view kPortraitBundlePath = "portrait/";
    static constexpr std::string_view kTeamLogoDirectory = "TeamSpecific/HighResTeamLogos/";

    /// The resource that shows a player without a portrait of his own. A franchise's generated players copy the look
    /// of a database player, so one picture for each look in the database serves them all.
    static std::string LookAlikePicture(const PlayerData::Values& player) {
        return fmt::format("PlayerHeads/Looks/{}_{}_{}_{}", player.skinTone, player.hairType, player.hairColor,
                           player.facialHairType);
    }
};

}  // namespace game
