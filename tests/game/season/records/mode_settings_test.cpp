#include <gtest/gtest.h>

#include "engine/core/data/enum.h"
#include "game/boot/records/global_data.h"
#include "game/data/i_season.h"
#include "game/data/mode_settings.h"
#include "game/data/roster_type.h"
#include "game/data/season_enums.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using ModeSettings = FranchiseTest;

// The roster size, the injuries and the trades follow the mode being played: a franchise keeps its injuries and trades
// in its season, and its roster size too, although every season mode and ranked play read a full roster; the other
// modes keep a roster size of their own, and know of no injuries or trade rules.
TEST_F(ModeSettings, EachModeReadsAndKeepsItsOwnRosterSizeInjuriesAndTrades) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short,
                                 .team = eTeam{3},
                                 .injuries = eInjurySetting::Severe,
                                 .trades = eTradesSetting::Strict},
                                FranchiseYear::eSaving::Never),
        "the first day");
    GlobalData& global = *GlobalData::Instance();
    GameSetup& setup = GameSetup::Current();
    const ISeason& season = *TheFranchise().CurrentSeason();

    setup.SetGameMode(eGameMode::Franchise);
    EXPECT_EQ(global.InjurySetting(), eInjurySetting::Severe);
    EXPECT_EQ(global.TradesSetting(), eTradesSetting::Strict);
    global.SetInjurySetting(eInjurySetting::Minor);
    global.SetTradesSetting(eTradesSetting::Limited);
    global.SetRosterSize(kClassicRosterSize);
    EXPECT_EQ(season.InjurySetting(), eInjurySetting::Minor);
    EXPECT_EQ(season.TradesSetting(), eTradesSetting::Limited);
    EXPECT_EQ(season.RosterSize(), kClassicRosterSize) << "the franchise's roster size is the season's";
    EXPECT_EQ(global.RosterSize(), kFullRosterSize) << "a franchise is read as a full roster";

    struct ModeCase {
        eGameMode mode;
        int rosterSizeAfterWrite;
    };
    const ModeCase others[] = {
        {eGameMode::Ranked, kFullRosterSize},        {eGameMode::Friendly, kClassicRosterSize},
        {eGameMode::Exhibition, kClassicRosterSize}, {eGameMode::Demo, kClassicRosterSize},
        {eGameMode::Derby, kClassicRosterSize},
    };
    for (const ModeCase& other : others) {
        SCOPED_TRACE(engine::EnumName(other.mode));
        setup.SetGameMode(other.mode);
        global.SetRosterSize(kFullRosterSize);
        EXPECT_EQ(global.RosterSize(), kFullRosterSize);
        global.SetRosterSize(kClassicRosterSize);
        EXPECT_EQ(global.RosterSize(), other.rosterSizeAfterWrite);
        global.SetInjurySetting(eInjurySetting::Medium);
        global.SetTradesSetting(eTradesSetting::Off);
        EXPECT_EQ(global.InjurySetting(), eInjurySetting::Off) << "the season holds Minor";
        EXPECT_EQ(global.TradesSetting(), eTradesSetting::Unrestricted) << "the season holds Limited";
    }
    EXPECT_EQ(season.InjurySetting(), eInjurySetting::Minor) << "no other mode writes the franchise's settings";
    EXPECT_EQ(season.TradesSetting(), eTradesSetting::Limited);
    EXPECT_EQ(season.RosterSize(), kClassicRosterSize);

    // Friendly play keeps its own size apart from exhibitions.
    setup.SetGameMode(eGameMode::Friendly);
    global.SetRosterSize(kFullRosterSize);
    setup.SetGameMode(eGameMode::Exhibition);
    global.SetRosterSize(kClassicRosterSize);
    setup.SetGameMode(eGameMode::Friendly);
    EXPECT_EQ(global.RosterSize(), kFullRosterSize);
}

}  // namespace
}  // namespace game
