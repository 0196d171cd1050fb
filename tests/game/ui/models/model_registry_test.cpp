/*
 * Boots the game to the main menu and checks the option models that App::M() hands out. One test
 * shows that two injury models of the same type keep separate values. The other reads the trade
 * stepper's choices and steps past the last of them. The models are reached only after the boot.
 */
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class ModelRegistry : public ScenarioTest {};

TEST_F(ModelRegistry, TheRegistrysInjuryStepperIsNotTheOneOfTheMatchSettings) {
    probe::BootToMainMenu(*this);
    InjuriesModel& registry = App::M().Injuries();
    InjuriesModel& settings = App::M().Settings().Injuries();
    ASSERT_NE(&registry, &settings);
    EXPECT_EQ(&App::M().Injuries(), &registry) << "made once";

    // The two get different values before either is read, so a shared store would show up as
    // Severe in both.
    settings.SetValue(eInjurySetting::Off);
    registry.SetValue(eInjurySetting::Severe);
    EXPECT_EQ(registry.GetValue(), eInjurySetting::Severe);
    EXPECT_EQ(settings.GetValue(), eInjurySetting::Off);
}

// The settings of a franchise offer three ways of trading, each with the sentence that says what it means; trades that
// are off are never offered.
TEST_F(ModelRegistry, TheTradeStepperOffersUnrestrictedLimitedAndStrictEachWithItsDescription) {
    probe::BootToMainMenu(*this);
    TradesModel& trades = App::M().Settings().Trades();
    const std::vector<CommonButtonData> choices = trades.GetCommonDataArray();
    // The loop below uses an index into choices for the three expected entries as well, so the
    // count has to match first.
    ASSERT_EQ(choices.size(), 3u);
    const std::pair<eTradesSetting, std::string_view> expected[] = {
        {eTradesSetting::Unrestricted, "Clubs trade whenever a deal helps them."},
        {eTradesSetting::Limited, "Clubs trade now and then, and only fair deals."},
        {eTradesSetting::Strict, "Trades are rare and must favor the other club."}};
    for (std::size_t index = 0; index < choices.size(); ++index) {
        EXPECT_EQ(choices[index].Uid, engine::ToInt(expected[index].first));
        EXPECT_EQ(choices[index].Description, expected[index].second);
    }

    trades.SetValue(eTradesSetting::Strict);
    // The order of the choices is also the order of the steps: NEXT from the third, Strict, comes
    // round to the first.
    trades.HandleStepperEvent(StepperEvent::NEXT);
    EXPECT_EQ(trades.GetValue(), eTradesSetting::Unrestricted) << "past Strict the stepper wraps";
    trades.SetValue(eTradesSetting::Off);
    EXPECT_EQ(trades.GetValue(), eTradesSetting::Unrestricted) << "Off is not a choice";
}

}  // namespace
}  // namespace game
