/*
 * Compares the name that SeasonTile_TwoLogo gives a postseason series with the localized text
 * expected for its league and level, and expects an empty name for the level None.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text/text_table.h"
#include "game/ui/screens/season_hub/season_tile_two_logo.h"
#include "support/engine_test.h"

namespace game {
namespace {

using SeriesNames = EngineTest;

TEST_F(SeriesNames, EachLevelIsNamedForItsLeagueButTheFinalForNeither) {
    struct Case {
        eLeague league;
        ePostseasonLevel level;
        const char* key;
    };
    using enum ePostseasonLevel;
    // The second championship row passes the league None and still expects the NL text, while the
    // last two rows share one key for both leagues.
    for (const Case& test : {Case{eLeague::American, WildCardSeries, "NewsPaperALWC"},
                             Case{eLeague::National, WildCardSeries, "NewsPaperNLWC"},
                             Case{eLeague::American, DivisionSeries, "NewsPaperALDS"},
                             Case{eLeague::National, DivisionSeries, "NewsPaperNLDS"},
                             Case{eLeague::American, ChampionshipSeries, "NewsPaperALCS"},
                             Case{eLeague::None, ChampionshipSeries, "NewsPaperNLCS"},
                             Case{eLeague::American, VexaSeries, "NewsPaperVexaSeries"},
                             Case{eLeague::National, VexaSeries, "NewsPaperVexaSeries"}}) {
        SCOPED_TRACE(test.key);
        // Without this, a key with empty text would match an empty name and the comparison would
        // prove nothing.
        ASSERT_FALSE(engine::Localize(test.key).empty());
        EXPECT_EQ(SeasonTile_TwoLogo::GetSeriesString(test.league, test.level), engine::Localize(test.key));
    }
    EXPECT_EQ(SeasonTile_TwoLogo::GetSeriesString(eLeague::American, ePostseasonLevel::None), "");
}

}  // namespace
}  // namespace game
