#include "game/ui/screens/season_transition/season_settings_models.h"

#include "engine/ui/text/text_table.h"

namespace game {

std::vector<CommonButtonData> FreeAgentsModel::GetCommonDataArray() {
    return {{.Uid = 0, .Label = engine::Localize("FreeAgents")},
            {.Uid = 1, .Label = engine::Localize("Legends")},
            {.Uid = 2, .Label = engine::Localize("AlumniModern")}};
}

}  // namespace game
