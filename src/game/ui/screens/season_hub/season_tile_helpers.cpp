/*
 * Turns flag and division values into text for the season tiles, looking a division's name up in
 * the loaded language at each call and handing the caller's fallback back for other values.
 */
#include "game/ui/screens/season_hub/season_tile_helpers.h"

namespace game {

const char* TileFlag(bool value) {
    return value ? "True" : "False";
}

std::string DivisionName(eDivision division, std::string otherwise) {
    switch (division) {
        case eDivision::East:
            return engine::Localize("SeasonStandingDivisionNameEast");
        case eDivision::Central:
            return engine::Localize("SeasonStandingDivisionNameCentral");
        case eDivision::West:
            return engine::Localize("SeasonStandingDivisionNameWest");
        default:
            return otherwise;
    }
}

}  // namespace game
