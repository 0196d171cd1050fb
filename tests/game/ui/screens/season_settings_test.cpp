/*
 * Follows a choice of injuries, trades and season length from the steppers of the settings popups
 * into the running franchise. A stepper changes a model in App's settings, closing the new
 * season's popup copies the injuries and trades models into the Season, and the tests read the
 * Season back. The fixture starts a short franchise in its constructor, so each test begins with a
 * current season and a next game. Popups and panels are put together inactive, then switched on
 * and given one frame before their state is read. Models, franchise and game setup are shared
 * through global accessors, so a test sets the values it depends on itself.
 */
#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/season_enums.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "game/ui/screens/season_transition/season_settings_popups.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

class SeasonSettings : public FranchiseTest {
protected:
    SeasonSettings() {
        SignIn();
        // Medium and Unrestricted are the values the season holds until a test saves others, and
        // the tests choose their own values to differ from these.
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short,
                                     .team = eTeam{3},
                                     .injuries = eInjurySetting::Medium,
                                     .trades = eTradesSetting::Unrestricted},
                                    FranchiseYear::eSaving::Never),
            "the first day");
        GameSetup::Current().SetGameMode(eGameMode::Franchise);
    }

    // Asks the franchise again on each call and dereferences the answer unchecked, so it holds
    // only once the constructor has started the season.
    static Season& TheSeason() { return *TheFranchise().CurrentSeason(); }

    /// A player hurt before the popup is confirmed, on the injury list and among the newly injured.
    static int HurtSomebody() {
        Season& season = TheSeason();
        const int id = FirstPlayerOfTheUsersClub();
        // The injury is dated on the day of the next game, so NextGame must not be null; none of
        // these tests plays a game, which keeps the first one ahead.
        season.PlayerInjuries()->SetInjury(std::make_shared<PlayerInjury>(id, eInjury::HamstringStrain, eBodySide::Left,
                                                                          eInjurySeverity::Moderate, 10.0f,
                                                                          season.NextGame()->Date()));
        // The injury has to stand in both places, because turning injuries off is expected to
        // empty both. The tests look only for the key, so the false stored under it plays no part
        // in them.
        season.GetNewlyInjuredList()[id] = false;
        return id;
    }

    /// A stepper row of the settings, with its one step.
    static UIButtonStepper& AddStepper(engine::Node& parent, eElementID id) {
        engine::Node& node = *engine::CreateNode(std::string(engine::EnumName(id)), &parent);
        // The id ties a stepper to its setting: the steppers made here are otherwise built alike,
        // yet each is expected to drive a different model.
        node.AddComponent<UIElementID>()->id = id;
        node.AddComponent<engine::KeyNavigation>();
        engine::Node& step = *engine::CreateNode("Step", &node);
        step.AddComponent<engine::Label>();
        UIButtonStepper& stepper = *node.AddComponent<UIButtonStepper>();
        // One step object is enough even for a setting with several choices, since the tests read
        // the stepper's value and data and not what the step displays.
        stepper.steps.push_back({.stepObject = &step});
        return stepper;
    }

    /// The new season's popup, not yet started, with no steppers.
    static engine::Node& NewSeasonPopup() {
        // The same pad that the confirming test hands to the input handlers.
        App::M().Device().SetPrimary(Device::LocalPadDevice1);
        engine::Node& popup = *engine::CreateNode("NewSeasonSettings");
        // Left inactive so that the caller can hang its steppers under the popup first;
        // SetActive(true) and a frame then start the popup with its rows in place.
        popup.SetActive(false);
        popup.AddComponent<UIElementID>()->id = eElementID::NewSeasonSettingPopup;
        popup.AddComponent<NewSeasonSettingsVariables>();
        popup.AddComponent<NewSeasonSettingsPopupUIController>();
        return popup;
    }

    // Takes front() of the pitchers, so the club's full roster must hold at least one. While the
    // roster stays as it is the answer is the same player, so a test that loops hurts him again in
    // each pass.
    static int FirstPlayerOfTheUsersClub() {
        const Season& season = TheSeason();
        return Database()
            .GetZarvoTeam(season.ChosenUserTeam(), season.RosterType())
            ->GetCompleteRosterData(kFullRosterSize)
            ->Pitchers()
            .front()
            .PlayerId;
    }
};

// Closing the settings of a new season writes its injuries and trades into the franchise; injuries turned off take
// every injury off with them, while any other choice leaves the hurt players hurt.
TEST_F(SeasonSettings, InjuriesTurnedOffClearEveryInjuryOfTheFranchiseAndOtherChoicesKeepThem) {
    struct Case {
        eInjurySetting injuries;
        eTradesSetting trades;
        // The expected answer for the injury list and for the newly injured list alike.
        bool injuryKept;
    };
    // Each case differs in both settings from what the season holds before it: Medium and
    // Unrestricted from the fixture, then Off and Strict, then Minor and Limited. A save that
    // wrote nothing would fail in every pass.
    const Case cases[] = {
        {eInjurySetting::Off, eTradesSetting::Strict, false},
        {eInjurySetting::Minor, eTradesSetting::Limited, true},
        {eInjurySetting::Severe, eTradesSetting::Unrestricted, true},
    };
    SettingsModels& settings = App::M().Settings();
    for (const Case& test : cases) {
        SCOPED_TRACE(engine::EnumName(test.injuries));
        // Hurt again in each pass, because the Off case has just removed the injury that the next
        // case expects to keep.
        const int hurt = HurtSomebody();
        settings.Injuries().SetValue(test.injuries);
        settings.Trades().SetValue(test.trades);

        // Called on the class with no popup built, so the values it saves can come only from the
        // shared models set just above.
        NewSeasonSettingsVariables::SaveSteppers();

        EXPECT_EQ(TheSeason().InjurySetting(), test.injuries);
        EXPECT_EQ(TheSeason().TradesSetting(), test.trades);
        EXPECT_EQ(TheSeason().PlayerInjuries()->GetInjury(hurt) != nullptr, test.injuryKept);
        EXPECT_EQ(TheSeason().GetNewlyInjuredList().contains(hurt), test.injuryKept);
    }
}

// The length of a new franchise's seasons is offered as 162, 81 and 52 games, each with the sentence that tells it,
// and a fresh choice is a full season.
TEST_F(SeasonSettings, TheSeasonLengthStepperOffersAFullAHalfAndAShortSeason) {
    // A model of its own and not the one in App's settings, so its default is seen before anything
    // has set a value.
    SeasonTypeModel fresh;
    EXPECT_EQ(fresh.GetValue(), eSeasonType::Full);
    const std::vector<CommonButtonData> choices = SeasonTypeModel().GetCommonDataArray();
    const std::pair<eSeasonType, int> expected[] = {
        {eSeasonType::Full, 162}, {eSeasonType::Half, 81}, {eSeasonType::Short, 52}};
    // The loop indexes expected by the position in choices, so the sizes have to agree first; a
    // fourth choice would read past the end of the array.
    ASSERT_EQ(choices.size(), std::size(expected));
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const auto [type, games] = expected[index];
        EXPECT_EQ(choices[index].Uid, engine::ToInt(type));
        EXPECT_EQ(choices[index].Label, engine::FormatText(engine::Localize("Games"), games));
        // The key ends in the number of games, so a half season looks up
        // "SeasonLengthSettingDescription81".
        EXPECT_EQ(choices[index].Description,
                  engine::Localize("SeasonLengthSettingDescription" + std::to_string(games)));
        // Two empty texts would satisfy the comparison above, so the sentence must also be there.
        EXPECT_FALSE(choices[index].Description.empty());
    }
}

// The new season's steppers start from what the opener set and each steps its own setting; a stepper of any other
// setting shows its choices and steps none of the three.
TEST_F(SeasonSettings, EachNewSeasonStepperStepsItsOwnSettingAndAnotherStepsNone) {
    SettingsModels& settings = App::M().Settings();
    // Set before the popup starts, because the steppers take their first values from the models.
    // All three differ from the fixture's Medium, Unrestricted and Short, so a stepper that read
    // the season instead would be noticed.
    settings.Injuries().SetValue(eInjurySetting::Minor);
    settings.Trades().SetValue(eTradesSetting::Limited);
    settings.SeasonType().SetValue(eSeasonType::Half);
    engine::Node& popup = NewSeasonPopup();
    const auto stepper = [&popup](eElementID id) -> UIButtonStepper& { return AddStepper(popup, id); };
    UIButtonStepper& injuries = stepper(eElementID::NewSeasonSettingPopup_Injuries);
    UIButtonStepper& trades = stepper(eElementID::NewSeasonSettingPopup_Trades);
    UIButtonStepper& length = stepper(eElementID::NewSeasonSettingPopup_SeasonType);
    UIButtonStepper& other = stepper(eElementID::TeamSelectionOptionsPopup_GameLength);
    popup.SetActive(true);
    RunFrames(1);

    EXPECT_EQ(injuries.GetValue(), engine::ToInt(eInjurySetting::Minor));
    EXPECT_EQ(trades.GetValue(), engine::ToInt(eTradesSetting::Limited));
    EXPECT_EQ(length.GetValue(), engine::ToInt(eSeasonType::Half));
    EXPECT_EQ(other.Data().size(), 9u) << "the innings of a game";
    // Stepped first, while the three models still hold their starting values, so that any of them
    // it moved would show in the next three checks.
    other.DispatchStepperEvent(StepperEvent::NEXT);
    EXPECT_EQ(settings.Injuries().GetValue(), eInjurySetting::Minor);
    EXPECT_EQ(settings.Trades().GetValue(), eTradesSetting::Limited);
    EXPECT_EQ(settings.SeasonType().GetValue(), eSeasonType::Half);
    injuries.DispatchStepperEvent(StepperEvent::NEXT);
    // Trades goes backwards, from Limited to Unrestricted, while NEXT takes injuries from Minor to
    // Medium and the length from Half to Short. The models are read only after all three events,
    // so a stepper that also moved a neighbour's model would upset that model's result.
    trades.DispatchStepperEvent(StepperEvent::PREV);
    length.DispatchStepperEvent(StepperEvent::NEXT);
    EXPECT_EQ(settings.Injuries().GetValue(), eInjurySetting::Medium);
    EXPECT_EQ(settings.Trades().GetValue(), eTradesSetting::Unrestricted);
    EXPECT_EQ(settings.SeasonType().GetValue(), eSeasonType::Short);
}

// Confirming and backing out of the new season's settings both write them into the franchise; a select on one of its
// steppers is the stepper's own and closes nothing.
TEST_F(SeasonSettings, ConfirmingAndBackingOutOfTheNewSeasonsSettingsBothWriteThem) {
    SettingsModels& settings = App::M().Settings();
    for (const UIInputType input : {UIInputType::SELECT, UIInputType::BACK}) {
        SCOPED_TRACE(engine::EnumName(input));
        // Put back in each pass, since the first leaves Off and Strict in the season and the
        // second would then succeed without writing anything.
        TheSeason().SetInjurySetting(eInjurySetting::Medium);
        TheSeason().SetTradesSetting(eTradesSetting::Unrestricted);
        const int hurt = HurtSomebody();
        settings.Injuries().SetValue(eInjurySetting::Off);
        settings.Trades().SetValue(eTradesSetting::Strict);
        engine::Node& popup = NewSeasonPopup();
        // There is no trades stepper here, yet Strict must still reach the season: the save reads
        // the models and not the rows of the popup.
        UIButtonStepper& injuries = AddStepper(popup, eElementID::NewSeasonSettingPopup_Injuries);
        popup.SetActive(true);
        RunFrames(1);
        auto& controller = *popup.GetComponent<NewSeasonSettingsPopupUIController>();
        // Calls the handler directly with the element the input lands on. The result tells whether
        // the popup took the input: false for a select on a stepper, true for the popup's own
        // element.
        const auto press = [&](UIElement& on) {
            return input == UIInputType::SELECT
                       ? controller.HandleSelectInput(&on, Device::LocalPadDevice1, input, UIInputState::DOWN)
                       : controller.HandleBackInput(&on, Device::LocalPadDevice1, input, UIInputState::DOWN);
        };

        // Has to come before the press that closes the popup, because the check for Medium means
        // something only while nothing has been saved.
        if (input == UIInputType::SELECT) {
            EXPECT_FALSE(press(injuries));
            EXPECT_EQ(TheSeason().InjurySetting(), eInjurySetting::Medium);
        }
        // The variables component is itself a UIElement and stands here for the popup as a whole.
        EXPECT_TRUE(press(*popup.GetComponent<NewSeasonSettingsVariables>()));
        EXPECT_EQ(TheSeason().InjurySetting(), eInjurySetting::Off);
        EXPECT_EQ(TheSeason().TradesSetting(), eTradesSetting::Strict);
        EXPECT_EQ(TheSeason().PlayerInjuries()->GetInjury(hurt), nullptr);
        RunFrames(1);
    }
}

// The hub panel's rows: one that this platform lacks is hidden, and a change of any other setting, bound to a model or
// not, is a change that closing the panel writes.
TEST_F(SeasonSettings, TheHubPanelHidesASettingThePlatformLacksAndAnyRowChangedIsAChange) {
    App::M().Device().SetPrimary(Device::LocalPadDevice1);
    engine::Node& panel = *engine::CreateNode("Panel");
    panel.SetActive(false);
    const auto row = [&panel](eElementID id) -> engine::Node& { return AddStepper(panel, id).GetNode(); };
    engine::Node& injuries = row(eElementID::FranchiseSettingsPopup_Injuries);
    engine::Node& length = row(eElementID::FranchiseSettingsPopup_SeasonLength);
    engine::Node& console = row(eElementID::Unknown);
    // This mark is what should hide the row; the length row, which has none, must stay visible.
    console.AddComponent<UIController>()->platformCompatibility = UIController::Platform::Console;
    auto& variables = *panel.AddComponent<FranchiseSettingsVariables>();
    // The rows are handed over through the reflected field before the panel is switched on, so
    // that its first frame finds them all.
    engine::Reflected::Of(variables)
        .FindField("SettingsUIElements")
        .Set(std::vector<engine::Ref<engine::Node>>{&injuries, &length, &console});
    panel.SetActive(true);
    RunFrames(1);

    EXPECT_FALSE(console.IsActive());
    EXPECT_TRUE(length.IsActive());
    // The test gave this stepper no data, so its four entries must come from the panel's own
    // set-up.
    EXPECT_EQ(injuries.GetComponent<UIButtonStepper>()->Data().size(), 4u) << "bound to the injuries' model";
    // Asked before any row is touched: filling the steppers and hiding a row must not count as a
    // change.
    EXPECT_FALSE(variables.Dirty());
    length.GetComponent<UIButtonStepper>()->SetValue(0, true);
    EXPECT_TRUE(variables.Dirty());
}

}  // namespace
}  // namespace game
