#include "game/ui/screens/season_transition/season_settings_models.h"

#include "engine/ui/text/text_table.h"

namespace game {

std::vector<CommonButtonData> FreeAgentsModel::GetCommonDataArray() {
    return {{.Uid = 0, .Label = engine::Localize("FreeAgents")},
            {.Uid = 1, .Label = engine::Localize("Legends")},
            {.Uid = 2, .Label = engine::Localize("AlumniModern")}};
}

TeamPositionModel::TeamPositionModel()
    : StepperModel({eZarvoTeamPosition::StartingPitcher, eZarvoTeamPosition::Catcher, eZarvoTeamPosition::FirstBase,
                    eZarvoTeamPosition::SecondBase, eZarvoTeamPosition::ThirdBase, eZarvoTeamPosition::Shortstop,
                    eZarvoTeamPosition::LeftField, eZarvoTeamPosition::CenterField, eZarvoTeamPosition::RightField,
                    eZarvoTeamPosition::DesignatedHitter, eZarvoTeamPosition::OutFielder}) {}

std::vector<CommonButtonData> TeamPositionModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eZarvoTeamPosition position : Data().Values) {
        choices.push_back(
            {.Uid = engine::ToInt(position), .Label = ZarvoTeamPositionExt::GetPositionShortName(position)});
    }
    return choices;
}

}  // namespace game
