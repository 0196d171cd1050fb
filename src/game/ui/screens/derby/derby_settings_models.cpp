/*
 * Turns the allowed round counts and turn times into labelled choices for the settings' steppers,
 * with a text of its own for the regulation value.
 */
#include "game/ui/screens/derby/derby_settings_models.h"

#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"
#include "game/derby/derby_constants.h"

namespace game {

std::vector<CommonButtonData> NumberOfRoundsModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    const auto& values = Data().Values;
    for (int i = 0; i < 3 && i < static_cast<int>(values.size()); ++i) {
        // The regulation label goes to the third entry by position, not by comparing its value.
        const char* key = i == 2 ? "HomeRunDerbyOptionsRoundRegulation" : "HomeRunDerbyOptionsRoundCustom";
        // Uid runs from 1 to 3 here, while RoundTimeModel counts from 0.
        choices.push_back(
            {.Uid = i + 1, .Label = engine::FormatText(engine::Localize(key), values[static_cast<size_t>(i)])});
    }
    return choices;
}

std::vector<CommonButtonData> RoundTimeModel::GetCommonDataArray() {
    std::vector<CommonButtonData> choices;
    const auto& values = Data().Values;
    for (size_t i = 0; i < values.size(); ++i) {
        // The limit is a float in seconds, but the label shows whole minutes: 180 / 60 gives 3.
        const bool regulation = static_cast<float>(values[i]) == DerbyConstants::regulationModeTimeLimit;
        const char* key = regulation ? "HomeRunDerbyOptionsTimeRegulation" : "HomeRunDerbyOptionsTimeCustom";
        choices.push_back(
            {.Uid = static_cast<int>(i), .Label = engine::FormatText(engine::Localize(key), values[i] / 60)});
    }
    return choices;
}

}  // namespace game
