/*
 * Checks the numbers and colours of the team statistics page. The stretching of ratings is tried
 * as a plain function without an engine; the gauges run on real nodes, frame by frame; the
 * captions are measured as contrast ratios against the panel colour, with accents from the game's
 * own team table as well as chosen ones. Values given to a gauge reach its label and ring with the
 * next frame, so each expectation about them follows a RunFrame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/assets/palette.h"
#include "engine/core/data/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/database_paths.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_identities.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/stats_page_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

TEST(TeamStatsPage, AGaugeStretchesTheLeagueSoThatItsBestClubReachesTheTop) {
    struct Case {
        float rating, min, max, displayMax, shown;
        const char* what;
    };
    // The rating keeps its place between the weakest and the strongest club while the span is
    // widened up to the top. For 70 in a league of 60 to 80 that is 60 + 10 / 20 * (99 - 60) =
    // 79.5. In the last row the minimum is above the maximum, which marks a league without
    // measurements.
    const Case kCases[] = {
        {60, 60, 80, 99, 60, "the weakest club shows its own rating"},
        {80, 60, 80, 99, 99, "the strongest club shows the top of the gauge"},
        {70, 60, 80, 99, 79.5f, "a club half way up the league is half way up the stretch"},
        {80, 60, 80, 120, 99, "a scale that reaches past the top is cut at it"},
        {75, 75, 75, 99, 75, "a league that shares the rating shows it as it is"},
        {0, 0, 0, 99, 0, "a league that shares a rating of nothing shows nothing"},
        {64, 99, 0, 99, 64, "a league not yet measured shows the rating as it is"},
    };
    for (const Case& c : kCases) {
        const float shown = StatsPageController::StretchRating(c.rating, c.min, c.max, c.displayMax);
        // Where minimum and maximum are equal the span is zero, and dividing by it would give a
        // value that is not finite.
        EXPECT_TRUE(std::isfinite(shown)) << c.what;
        EXPECT_FLOAT_EQ(shown, c.shown) << c.what;
    }
}

using TeamGauges = EngineTest;

// A gauge grows to its value over its first frames, once; a gauge with nothing to show reads "--" on an empty ring
// until it is given a value again.
TEST_F(TeamGauges, AGaugeGrowsToItsValueOnceAndShowsDashesUntilItHasOne) {
    engine::Node& node = *engine::CreateNode("Gauge");
    UpdateRadialGraph& gauge = *node.AddComponent<UpdateRadialGraph>();
    // The label and the ring are attached before Initialize and before the first frame that draws
    // into them.
    gauge.graphData = engine::CreateNode("Number", &node)->AddComponent<engine::Label>();
    gauge.graphCircle = engine::CreateNode("Ring", &node)->AddComponent<engine::Sprite>();
    gauge.Initialize(StatsPageController::kTopRating, 0.0f, false);
    gauge.SetCurrentValue(33.0f);

    // The ring grows by a tenth a frame and the number follows it, rounded: 0.1 * 99 = 9.9 reads
    // "10" and 0.3 * 99 = 29.7 reads "30". The fourth step stops at 33 / 99, a third, and the
    // fifth frame shows that it stays there.
    const struct {
        const char* number;
        float ring;
    } frames[] = {{"10", 0.1f}, {"20", 0.2f}, {"30", 0.3f}, {"33", 1.0f / 3}, {"33", 1.0f / 3}};
    for (const auto& frame : frames) {
        RunFrame();
        EXPECT_EQ(gauge.graphData->Text(), frame.number);
        EXPECT_NEAR(gauge.graphCircle->FillAmount(), frame.ring, 1e-6f);
    }

    // The dashes replace a value already shown, and the ring goes to exactly 0 without shrinking
    // over several frames.
    gauge.Invalidate();
    RunFrame();
    EXPECT_EQ(gauge.graphData->Text(), "--");
    EXPECT_EQ(gauge.graphCircle->FillAmount(), 0.0f);
    gauge.SetCurrentValue(66.0f);
    RunFrame();
    EXPECT_EQ(gauge.graphData->Text(), "66") << "a later value shows at once";
    EXPECT_NEAR(gauge.graphCircle->FillAmount(), 2.0f / 3, 1e-6f);

    // A gauge with a top of 1 and the last argument true writes averages: three decimals without
    // the leading zero below 1, and "1.00" for 1. The full value after one frame shows that
    // initialising again does not start the growth over.
    gauge.Initialize(1.0f, 0.523f, true);
    RunFrame();
    EXPECT_EQ(gauge.graphData->Text(), ".523");
    gauge.SetCurrentValue(1.0f);
    RunFrame();
    EXPECT_EQ(gauge.graphData->Text(), "1.00");
}

using TeamSelectCaptions = EngineTest;

TEST_F(TeamSelectCaptions, EveryClubsColouredCaptionsStandOutFromThePanel) {
    constexpr float kLeastTextContrast = 4.5f;
    // Pins both ends of the scale before the limit is used: white on black gives (1 + 0.05) / (0 +
    // 0.05) = 21, and a colour against itself gives 1.
    EXPECT_FLOAT_EQ(ScreenParts::ContrastRatio(engine::kWhite, engine::kBlack), 21.0f);
    EXPECT_FLOAT_EQ(ScreenParts::ContrastRatio(engine::kGray, engine::kGray), 1.0f);

    const auto table = engine::LoadAsset<engine::TextAsset>(std::string(DatabasePaths::kVexaTeamsInfoPath) +
                                                            std::string(DatabasePaths::kTableExtension));
    const TeamColorsContext colors = ReadTeamColors(engine::Json::Parse(table->Text()));
    const engine::Color panel = engine::PaletteColor("panel");
    // Without a club in the table the loop below would check nothing and still pass.
    ASSERT_FALSE(colors.TeamColors().empty());
    for (const UITeamColor& club : colors.TeamColors()) {
        const engine::Color accent = club.UITeamselectAccent();
        EXPECT_GE(ScreenParts::ContrastRatio(ScreenParts::ReadableOnPanel(accent), panel), kLeastTextContrast)
            << accent.ToHex();
    }
    // A light accent keeps the small lightening that every club's has, and no more.
    const engine::Color gold = engine::PaletteColor("focus");
    EXPECT_EQ(ScreenParts::ReadableOnPanel(gold), engine::Lerp(gold, engine::kWhite, 0.3f));
}

TEST_F(TeamSelectCaptions, TheGaugesLabelsTakeTheClubsAccentItselfWhereItReads) {
    // The gauges' captions are small, so they need more than the least contrast of text.
    constexpr float kLeastCaptionContrast = 7.0f;
    const engine::Color panel = engine::PaletteColor("panel");
    const engine::Color gold = engine::PaletteColor("focus");
    // A light accent passes through unchanged here, unlike ReadableOnPanel, which lightens the
    // same gold by 0.3.
    EXPECT_EQ(ScreenParts::AccentOnPanel(gold), gold);
    const engine::Color kDarkAccents[] = {
        engine::Color::FromRgb(0x5A1E4F),  // maroon
        engine::Color::FromRgb(0xC8102E),  // a bright red, which passed the least contrast of text once lightened
        engine::Color::FromRgb(0x0B1B33),  // the navy of the screens itself
    };
    for (const engine::Color& accent : kDarkAccents) {
        const engine::Color caption = ScreenParts::AccentOnPanel(accent);
        EXPECT_GE(ScreenParts::ContrastRatio(caption, panel), kLeastCaptionContrast) << accent.ToHex();
        // Each of these accents has to come back altered, so none of them reaches the contrast by
        // itself.
        EXPECT_NE(caption, accent) << accent.ToHex();
    }
}

}  // namespace
}  // namespace game
