/*
 * Turns labels into stepper entries whose Uids count up from firstUid; the localized variant swaps
 * keys for their texts first and then takes the same path.
 */
#include "game/ui/screens/options/option_choices.h"

#include "engine/ui/text/text_table.h"

namespace game {

std::vector<CommonButtonData> Choices(const std::vector<std::string>& labels, int firstUid) {
    std::vector<CommonButtonData> choices;
    for (const std::string& label : labels) {
        choices.push_back({.Uid = firstUid++, .Label = label});
    }
    return choices;
}

std::vector<CommonButtonData> LocalizedChoices(std::vector<std::string> keys, int firstUid) {
    // The list is this function's own copy, so overwriting its keys leaves the caller's strings
    // alone.
    for (std::string& key : keys) {
        key = engine::Localize(key);
    }
    return Choices(keys, firstUid);
}

}  // namespace game
