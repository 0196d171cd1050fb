/*
 * Fills the position filter's steps and its lookup from filter positions to roster positions, both
 * by casting the same number, so the two enums must keep equal values for equal positions.
 */
#include "game/ui/screens/season_hub/leaders/team_position_model.h"

namespace game {

namespace {

// OutFielder must stay the last enumerator, since the constructor's loop runs from 0 up to it.
constexpr int kStepperPositionCount = static_cast<int>(eTeamPosition::OutFielder) + 1;

}  // namespace

TeamPositionModelData::TeamPositionModelData() {
    for (int value = 0; value < kStepperPositionCount; ++value) {
        const auto position = static_cast<eTeamPosition>(value);
        Values.push_back(position);
        TeamPositionLookup[position] = static_cast<eZarvoTeamPosition>(value);
    }
}

TeamPositionModel::TeamPositionModel() = default;

// at() throws for a value that was never put in the lookup.
eZarvoTeamPosition TeamPositionModel::CurrentZarvoTeamPosition() {
    return Data().TeamPositionLookup.at(GetValue());
}

std::vector<CommonButtonData> TeamPositionModel::GetCommonDataArray() {
    std::vector<CommonButtonData> steps;
    for (const eTeamPosition position : Data().Values) {
        const int number = static_cast<int>(position);
        steps.push_back({.Uid = number,
                         .Label = ZarvoTeamPositionExt::GetPositionShortName(static_cast<eZarvoTeamPosition>(number))});
    }
    return steps;
}

}  // namespace game
