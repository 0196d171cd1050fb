/*
 * Builds the entries for the match, derby and roster steppers, and maps a popup row to the model
 * behind it. Most lists number their entries by position, and that position has to match the order
 * of the model's Values. GetModel hands out models owned by SettingsModels as well as global ones,
 * which are made when first asked for.
 */
#include "game/ui/screens/options/settings_models.h"

#include <fmt/format.h>

#include "engine/core/text/unicode.h"
#include "engine/ui/text/text_table.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/option_choices.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/trades_model.h"

namespace game {

std::vector<CommonButtonData> GameLengthModel::GetCommonDataArray() {
    std::vector<std::string> labels;
    for (const int innings : Data().Values) {
        // No label exists yet on the first pass, which is the value 1, so it reads "Inning" and
        // the rest "Innings". This holds as long as 1 comes first in Values.
        labels.push_back(fmt::format("{} {}", innings, engine::Localize(labels.empty() ? "Inning" : "Innings")));
    }
    // Uids are positions, not innings: nine innings has Uid 8.
    return Choices(labels);
}

std::vector<CommonButtonData> MercyRuleModel::GetCommonDataArray() {
    // Yes gets Uid 1 and No gets 2, in the order true, false of the model's Values.
    return LocalizedChoices({"PopupAnswerYes", "PopupAnswerNo"}, 1);
}

std::vector<CommonButtonData> TimeOfDayModel::GetCommonDataArray() {
    return LocalizedChoices({"DayLabel", "NightLabel"});
}

std::vector<CommonButtonData> StadiumModel::GetCommonDataArray() {
    // The clubs are loaded here and not in a constructor, so Values is empty until the first call.
    // Labels follow the same order, which makes a Uid the index of its club.
    Data().Values = eTeamExtension::GetAllNormalTeams();
    std::vector<std::string> labels;
    for (const eTeam team : Data().Values) {
        const auto info = SimulationDataManager::Instance()->GetVexaTeamInfo(team);
        labels.push_back(fmt::format("{} - {}", info->Abbreviation(), engine::ToUpper(info->StadiumName())));
    }
    return Choices(labels);
}

std::vector<CommonButtonData> MusicModel::GetCommonDataArray() {
    return LocalizedChoices({"ON", "OFF"}, 1);
}

RosterSizeModelData::RosterSizeModelData() : StepperModelData({eRosterSize::Classic, eRosterSize::Full}) {
    Value().SetValue(eRosterSize::Full);
}

int RosterSizeModelData::Size() {
    // A value other than Classic counts as the full roster.
    return Value().Value() == eRosterSize::Classic ? kClassicRosterSize : kFullRosterSize;
}

std::vector<CommonButtonData> RosterSizeModel::GetCommonDataArray() {
    const auto choice = [](eRosterSize size, int players) {
        const std::string name = engine::EnumName(size);
        return CommonButtonData{.Uid = engine::ToInt(size),
                                .Label = fmt::format("{} : {}", engine::Localize("RosterSize" + name), players),
                                .Description = engine::Localize("RosterSizeSettingDescription" + name)};
    };
    // The order repeats that of the Values in RosterSizeModelData's constructor; here the Uids are
    // enum numbers, not positions.
    return {choice(eRosterSize::Classic, kClassicRosterSize), choice(eRosterSize::Full, kFullRosterSize)};
}

// Rows of different popups can share a model, so injuries chosen in the franchise settings also
// show in the new season's popup. Callers must expect null for an element that has no model here.
Model* SettingsModels::GetModel(eElementID id) {
    using enum eElementID;
    switch (id) {
        case TeamSelectionOptionsPopup_GameLength:
            return &GameLength();
        case TeamSelectionOptionsPopup_MercyRule:
            return &MercyRule();
        case TeamSelectionOptionsPopup_TimeOfDay:
            return &TimeOfDay();
        case TeamSelectionOptionsPopup_Stadium:
        case DerbySettingsPopup_Stadium:
            return &Stadium();
        case DerbySettingsPopup_MusicToggle:
            return &Music();
        case FranchiseSettingsPopup_Injuries:
        case NewSeasonSettingPopup_Injuries:
            return &Injuries();
        case DerbySettingsPopup_NumberRounds:
            return &NumberOfRounds();
        case DerbySettingsPopup_RoundTime:
            return &RoundTime();
        case FranchiseSettingsPopup_Trades:
        case NewSeasonSettingPopup_Trades:
            return &Trades();
        case FranchiseSettingsPopup_SeasonLength:
        case NewSeasonSettingPopup_SeasonType:
            return &SeasonType();
        default:
            return nullptr;
    }
}

}  // namespace game
