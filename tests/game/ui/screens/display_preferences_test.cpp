/*
 * Checks how display choices map to stored preferences and back. The tests share the global
 * settings store, so they write or remove the keys they depend on before reading through the
 * models.
 */
#include <gtest/gtest.h>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/ui/text/text_table.h"
#include "game/ui/screens/options/boot_settings_manager.h"
#include "game/ui/screens/options/display_option_models.h"
#include "support/engine_test.h"

namespace game {
namespace {

class DisplayPreferences : public EngineTest {
protected:
    static engine::Settings& Preferences() { return engine::Global<engine::Settings>(); }
};

TEST_F(DisplayPreferences, EachFrameRateCapHasItsRateAndItsNameAndNoCapIsTheDisplaysOwnRate) {
    // The unknown value 7 gets the same rate as no cap, -1, but its name is that number as text
    // and not the word for Disabled.
    const struct {
        eMaxFpsType type;
        int rate;
        std::string name;
    } kCaps[] = {
        {eMaxFpsType::Thirty, 30, "30"},
        {eMaxFpsType::Sixty, 60, "60"},
        {eMaxFpsType::OneTwenty, 120, "120"},
        {eMaxFpsType::TwoForty, 240, "240"},
        {eMaxFpsType::Disabled, -1, engine::Localize("Disabled")},
        {static_cast<eMaxFpsType>(7), -1, "-1"},
    };
    for (const auto& [type, rate, name] : kCaps) {
        EXPECT_EQ(MaxFpsExtensions::GetValue(type), rate) << engine::ToInt(type);
        EXPECT_EQ(MaxFpsExtensions::GetStringValue(type), name) << engine::ToInt(type);
    }
}

TEST_F(DisplayPreferences, WithNothingStoredTheCapIsSixtyAndVerticalSyncIsOff) {
    // Removing the keys forces the defaults, whatever was stored before.
    Preferences().Remove("MaxFps");
    Preferences().Remove("VerticalSync");
    EXPECT_EQ(BootSettingsManager::MaxFpsType(), eMaxFpsType::Sixty);
    EXPECT_EQ(BootSettingsManager::VsyncType(), eVsyncType::Disabled);
}

TEST_F(DisplayPreferences, AnAntiAliasingChoiceIsStoredAsItsSampleCountAndAnUnknownCountShowsAsTheFirstChoice) {
    AntiAliasingModel model;
    // The choices 0 to 3 stand for 0, 2, 4 and 8 samples. Neither 3 nor 16 is among them, so both
    // show as index 0.
    const struct {
        int stored;
        int index;
    } kCounts[] = {{0, 0}, {2, 1}, {4, 2}, {8, 3}, {3, 0}, {16, 0}};
    for (const auto& [stored, index] : kCounts) {
        Preferences().SetInt("AntiAliasingSamples", stored);
        EXPECT_EQ(model.Index(), index) << stored << " samples";
    }
    for (const int index : {0, 1, 2, 3}) {
        model.SetIndex(index);
        EXPECT_EQ(Preferences().GetInt("AntiAliasingSamples"), model.Sample());
        EXPECT_EQ(model.Index(), index);
    }
    // The loop ended on index 3, whose sample count is 8.
    EXPECT_EQ(model.Sample(), 8);
}

}  // namespace
}  // namespace game
