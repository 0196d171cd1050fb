#include "game/ui/screens/season_transition/season_settings_models.h"

#include <fmt/format.h>

#include "engine/ui/text/text_table.h"
#include "game/boot/global_data.h"

namespace game {

TradesModel::TradesModel()
    : StepperModel({eTradesSetting::Unrestricted, eTradesSetting::Limited, eTradesSetting::Strict}) {
    SetValue(GlobalData::Instance()->TradesSetting());
}

std::vector<CommonButtonData> TradesModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eTradesSetting setting : Data().Values) {
        const std::string name = engine::EnumName(setting);
        choices.push_back({.Uid = engine::ToInt(setting),
                           .Label = engine::Localize("Trades" + name),
                           .Description = engine::Localize("TradesSettingDescription" + name)});
    }
    return choices;
}

SeasonTypeModelData::SeasonTypeModelData()
    : StepperModelData({eSeasonType::Full, eSeasonType::Half, eSeasonType::Short}) {
    Value().SetValue(eSeasonType::Full);
}

std::vector<CommonButtonData> SeasonTypeModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eSeasonType type : Data().Values) {
        const int games = SeasonTypeExt::GetLength(type, false);
        choices.push_back({.Uid = engine::ToInt(type),
                           .Label = fmt::format(fmt::runtime(engine::Localize("Games")), games),
                           .Description = engine::Localize("SeasonLengthSettingDescription" + std::to_string(games))});
    }
    return choices;
}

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
