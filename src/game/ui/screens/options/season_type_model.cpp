/*
 * Offers the three season lengths as stepper choices and starts on the full one. The number of
 * games, taken from SeasonTypeExt, fills the label and also selects the description.
 */
#include "game/ui/screens/options/season_type_model.h"

#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"

namespace game {

SeasonTypeModel::SeasonTypeModel() : StepperModel({eSeasonType::Full, eSeasonType::Half, eSeasonType::Short}) {
    SetValue(eSeasonType::Full);
}

std::vector<CommonButtonData> SeasonTypeModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    for (const eSeasonType type : Data().Values) {
        // A length of 81 asks for the key "SeasonLengthSettingDescription81", so changing a length
        // calls for a matching text.
        const int games = SeasonTypeExt::GetLength(type, false);
        choices.push_back({.Uid = engine::ToInt(type),
                           .Label = engine::FormatText(engine::Localize("Games"), games),
                           .Description = engine::Localize("SeasonLengthSettingDescription" + std::to_string(games))});
    }
    return choices;
}

}  // namespace game
