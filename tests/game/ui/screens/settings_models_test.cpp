#include "game/ui/screens/options/settings_models.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text/text_table.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/trades_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

std::vector<int> UidsOf(const std::vector<CommonButtonData>& records) {
    std::vector<int> uids;
    for (const CommonButtonData& record : records) {
        uids.push_back(record.Uid);
    }
    return uids;
}

class SettingsModelRows : public ScenarioTest {};

// The settings of a franchise and those of a new season step the same models, as do the two popups with a park.
TEST_F(SettingsModelRows, EachPopupRowFindsItsModelAndPopupsOfTheSameSettingShareIt) {
    probe::BootToMainMenu(*this);
    SettingsModels settings;
    using enum eElementID;
    const std::pair<eElementID, Model*> kRows[] = {
        {TeamSelectionOptionsPopup_GameLength, &settings.GameLength()},
        {TeamSelectionOptionsPopup_MercyRule, &settings.MercyRule()},
        {TeamSelectionOptionsPopup_TimeOfDay, &settings.TimeOfDay()},
        {TeamSelectionOptionsPopup_Stadium, &settings.Stadium()},
        {DerbySettingsPopup_Stadium, &settings.Stadium()},
        {DerbySettingsPopup_MusicToggle, &settings.Music()},
        {DerbySettingsPopup_NumberRounds, &settings.NumberOfRounds()},
        {DerbySettingsPopup_RoundTime, &settings.RoundTime()},
        {FranchiseSettingsPopup_Injuries, &settings.Injuries()},
        {NewSeasonSettingPopup_Injuries, &settings.Injuries()},
        {FranchiseSettingsPopup_Trades, &settings.Trades()},
        {NewSeasonSettingPopup_Trades, &settings.Trades()},
        {FranchiseSettingsPopup_SeasonLength, &settings.SeasonType()},
        {NewSeasonSettingPopup_SeasonType, &settings.SeasonType()},
        // Nobody chooses the size of a roster, and a popup is no row of its own.
        {TeamSelectionOptionsPopup_RosterSize, nullptr},
        {TeamSelectionOptionsPopup, nullptr},
        {DerbySettingsMenu, nullptr},
        {static_cast<eElementID>(0), nullptr},
    };
    for (const auto& [row, model] : kRows) {
        EXPECT_EQ(settings.GetModel(row), model) << engine::ToInt(row);
    }
    EXPECT_EQ(settings.Injuries().GetValue(), eInjurySetting::Off) << "no franchise is being played";
}

// The yes and no of the mercy rule and of the derby's music are numbered from one, not by their place.
TEST(SettingsModels, TheChoicesOfTheInningsAndOfTheTogglesAreNumberedAsTheirPopupsExpect) {
    SettingsModels settings;
    EXPECT_EQ(UidsOf(settings.GameLength().GetCommonDataArray()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(UidsOf(settings.MercyRule().GetCommonDataArray()), (std::vector<int>{1, 2}));
    EXPECT_EQ(UidsOf(settings.Music().GetCommonDataArray()), (std::vector<int>{1, 2}));
    EXPECT_EQ(UidsOf(settings.TimeOfDay().GetCommonDataArray()), (std::vector<int>{0, 1}));
    const std::vector<CommonButtonData> innings = settings.GameLength().GetCommonDataArray();
    EXPECT_EQ(innings.front().Label, "1 " + engine::Localize("Inning"));
    EXPECT_EQ(innings.back().Label, "9 " + engine::Localize("Innings"));
}

class StadiumChoice : public ScenarioTest {};

// The parks are known once their names have been asked for: a choice made before is not kept.
TEST_F(StadiumChoice, KnowsTheParksOnlyOnceTheirNamesAreAskedForAndStepsAlikeAfterEachAsking) {
    probe::BootToMainMenu(*this);
    StadiumModel stadium;
    const eTeam third = static_cast<eTeam>(2);
    stadium.SetValue(third);
    EXPECT_EQ(stadium.GetValue(), static_cast<eTeam>(0));
    EXPECT_EQ(stadium.GetValueIndex(), -1);

    const std::vector<CommonButtonData> parks = stadium.GetCommonDataArray();
    ASSERT_EQ(std::ssize(parks), 30);
    for (int club = 0; club < 30; ++club) {
        EXPECT_EQ(parks[club].Uid, club);
    }
    stadium.SetValue(third);
    EXPECT_EQ(stadium.GetValueIndex(), 2);
    stadium.GetCommonDataArray();
    stadium.HandleStepperEvent(StepperEvent::PREV);
    stadium.HandleStepperEvent(StepperEvent::PREV);
    stadium.HandleStepperEvent(StepperEvent::PREV);
    EXPECT_EQ(stadium.GetValueIndex(), 29) << "the first park steps back to the last";
}

}  // namespace
}  // namespace game
