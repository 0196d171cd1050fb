// The colours of a player's equipment, which name a colour of his team's uniform or give their own.

#include "framework/core/log.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/players/player_data.h"

namespace game {

engine::Color PlayerData::ConvertToColorWithDefaultAndTeam(std::optional<std::string_view> color,
                                                           engine::Color defaultColor, const UniformInfo& uniform) {
    if (!color) {
        framework::Log::Error("Roster is Out of Date. Please rebuild bundles.");
        return defaultColor;
    }
    if (color == "0") {
        return uniform.Color0;
    }
    if (color == "1") {
        return uniform.Color1;
    }
    if (color == "2") {
        return uniform.Color2;
    }
    return engine::Color::Parse(*color).value_or(defaultColor);
}

}  // namespace game
