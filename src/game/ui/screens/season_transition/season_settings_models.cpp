#include "game/ui/screens/season_transition/season_settings_models.h"

#include <fmt/format.h>

#include "engine/ui/text/text_table.h"

namespace game {

std::vector<CommonButtonData> FreeAgentsModel::GetCommonDataArray() {
    // The former players are told apart by the season that divides them, written as its last two digits.
    const std::string year = std::string("1993").substr(2);
    return {{.Uid = 0, .Label = engine::Localize("FreeAgents")},
            {.Uid = 1, .Label = fmt::format(fmt::runtime(engine::Localize("AlumniYearPre")), year)},
            {.Uid = 2, .Label = fmt::format(fmt::runtime(engine::Localize("AlumniYearPost")), year)}};
}

}  // namespace game
