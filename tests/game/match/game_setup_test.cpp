#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "framework/core/device.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/handedness.h"
#include "game/data/roster_type.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/match_modes.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/simulation/sim_engine.h"
#include "support/game/database_test.h"
#include "support/uninstalled.h"

namespace game {
namespace {

using MatchSetup = DatabaseTest;

// A franchise's next game sets only the computer's uniform, so the user's side keeps whatever the last club on that
// side wore: the home club would take the field, and fill the stands, in another club's colours.
TEST_F(MatchSetup, ASideThatChangedClubsWearsItsOwnClubsUniform) {
    GameSetup& setup = GameSetup::Current();
    setup.SetTeam(TeamSide::Home, eTeam::SOL, eRosterType::Original, false, false);
    setup.SetUniform(TeamSide::Home, eUniform::SOL_home);
    setup.SetTeam(TeamSide::Away, eTeam::KNG, eRosterType::Original, false, false);
    setup.SetUniform(TeamSide::Away, eUniform::KNG_alternate);
    EXPECT_EQ(setup.GetUniform(TeamSide::Home), eUniform::SOL_home);
    EXPECT_EQ(setup.GetUniform(TeamSide::Away), eUniform::KNG_alternate);

    setup.SetTeam(TeamSide::Home, eTeam::CPA, eRosterType::Original, false, false);
    setup.SetTeam(TeamSide::Away, eTeam::HRB, eRosterType::Original, false, false);
    EXPECT_EQ(setup.GetUniform(TeamSide::Home), Database().GetVexaTeamInfo(eTeam::CPA)->HomeUniform());
    EXPECT_EQ(setup.GetUniform(TeamSide::Away), Database().GetVexaTeamInfo(eTeam::HRB)->AwayUniform());
}

// Ranked always plays the mercy rule and nobody may change it; a derby has no such option at all. Outside a match an
// exhibition has nobody in the field whose option would show the indicator.
TEST_F(MatchSetup, EachModeKeepsItsOwnMercyRuleAndFlyBallIndicator) {
    struct ModeCase {
        eGameMode mode;
        bool storesMercyRule;
        bool playsMercyRule;
        bool showsFlyBallIndicator;
    };
    const ModeCase cases[] = {
        {eGameMode::None, false, false, false},  {eGameMode::Ranked, false, true, true},
        {eGameMode::Friendly, true, true, true}, {eGameMode::Demo, true, true, true},
        {eGameMode::Derby, false, false, false}, {eGameMode::Exhibition, true, true, false},
    };
    GameSetup& setup = GameSetup::Current();
    for (const ModeCase& test : cases) {
        SCOPED_TRACE(engine::EnumName(test.mode));
        setup.SetIsMercyRuleOn(false);
        setup.SetGameMode(test.mode);
        setup.SetMercyRule(true);
        EXPECT_EQ(setup.IsMercyRuleOn(), test.storesMercyRule);
        EXPECT_EQ(setup.GetMercyRule(), test.playsMercyRule);
        EXPECT_EQ(setup.IsFlyBallIndicatorOn(), test.showsFlyBallIndicator);
    }
}

// A franchise and a stand-alone postseason keep the mercy rule in their own saved records, so that each is played by
// its own choice after a restart, and neither touches the option of the other modes.
TEST_F(MatchSetup, AFranchiseAndAPostseasonEachKeepTheirOwnMercyRule) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    Franchise& franchise = *MainUser().GameProgress()->Franchise();
    Postseason& postseason = *MainUser().GameProgress()->StandalonePostseason();
    setup.SetIsMercyRuleOn(true);
    setup.SetGameMode(eGameMode::Franchise);
    setup.SetMercyRule(false);
    setup.SetGameMode(eGameMode::Postseason);
    setup.SetMercyRule(true);
    EXPECT_FALSE(franchise.IsMercy());
    EXPECT_TRUE(postseason.IsMercy());
    EXPECT_TRUE(setup.GetMercyRule());
    setup.SetGameMode(eGameMode::Franchise);
    EXPECT_FALSE(setup.GetMercyRule());
    EXPECT_TRUE(setup.IsMercyRuleOn()) << "the exhibition's option was changed by a season";
}

// The season installs the engine that plays the games nobody plays; a configuration asked for it while nothing is
// installed fails with words that say so, and the first engine that it makes is the one that it keeps.
TEST_F(MatchSetup, TheSimulatedGamesEngineIsMadeByTheInstalledModesAndKept) {
    ASSERT_NE(MatchModes::Installed(), nullptr) << "the season installs the modes as the program starts";
    GameSetup setup;
    {
        const support::Uninstalled<MatchModes> uninstalled;
        try {
            setup.SimGameEngine();
            ADD_FAILURE() << "an engine was made with no modes installed";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("has not installed the modes"));
        }
    }
    SimEngine& made = setup.SimGameEngine();
    const support::Uninstalled<MatchModes> uninstalled;
    EXPECT_EQ(&setup.SimGameEngine(), &made) << "the engine once made needs the modes no more";
}

// Nothing resets the configuration as a whole, so what a new one holds is what the first match starts from.
TEST_F(MatchSetup, AFreshConfigurationStartsFromTheDefaultsAndReadsAnInvalidRosterAsTheOriginal) {
    GameSetup setup;
    EXPECT_EQ(setup.GameMode(), eGameMode::None);
    EXPECT_EQ(setup.NbInnings(), 9);
    EXPECT_TRUE(setup.IsMercyRuleOn());
    EXPECT_FALSE(setup.IsContinuingGameInProgress());
    EXPECT_EQ(setup.StadiumOverrideTeam(), eTeam::None);
    EXPECT_EQ(setup.HomeTeamPitcherHandedness(), eHandedness::None);
    EXPECT_EQ(setup.AwayTeamPitcherHandedness(), eHandedness::None);
    EXPECT_EQ(setup.TeamSelectLeftTeam, GameSetup::DefaultP1Team());
    EXPECT_EQ(setup.TeamSelectRightTeam, GameSetup::DefaultP2Team());
    EXPECT_NE(GameSetup::DefaultP1Team(), GameSetup::DefaultP2Team());
    EXPECT_FALSE(setup.IsRosterTypeInvalid());
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        EXPECT_EQ(setup.GetRosterType(side), eRosterType::Original);
    }

    setup.SetTeam(TeamSide::Away, eTeam::KNG, eRosterType::Invalid, false, false);
    EXPECT_EQ(setup.GetRosterType(TeamSide::Away), eRosterType::Original);
    EXPECT_TRUE(setup.IsRosterTypeInvalid());
}

TEST_F(MatchSetup, WithoutAPlayerSignedInEveryMatchIsPlayedByDay) {
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetDayTime(false);
    EXPECT_TRUE(setup.GetDayTime());

    SignIn();
    setup.SetGameMode(eGameMode::None);
    MainUser().Options()->IsDay = true;
    setup.SetDayTime(false);
    EXPECT_TRUE(setup.GetDayTime()) << "with no mode chosen the choice is not kept";
    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetDayTime(false);
    EXPECT_FALSE(MainUser().Options()->IsDay);
    EXPECT_FALSE(setup.GetDayTime());
}

TEST_F(MatchSetup, TeamSelectionStartsFromTheFavouriteClubAgainstAnotherOne) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    setup.SetStadiumOverrideTeam(eTeam::KNG);
    MainUser().Options()->SetFavoriteTeam(GameSetup::DefaultP1Team());
    setup.ResetTeamSelectionData();
    EXPECT_EQ(setup.TeamSelectLeftTeam, GameSetup::DefaultP1Team());
    EXPECT_EQ(setup.TeamSelectRightTeam, GameSetup::DefaultP2Team());
    EXPECT_EQ(setup.StadiumOverrideTeam(), eTeam::None);

    MainUser().Options()->SetFavoriteTeam(eTeam::CPA);
    setup.ResetTeamSelectionData();
    EXPECT_EQ(setup.GetTeamSelectTeamFromSide(eTeamSelectSide::Left), eTeam::CPA);
    EXPECT_EQ(setup.GetTeamSelectTeamFromSide(eTeamSelectSide::Right), GameSetup::DefaultP1Team());
}

TEST_F(MatchSetup, ANewUserForAPlayerStartsWithoutAutomaticPitchesAndSidesAreToldApartByUser) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    const auto player = MainUser().shared_from_this();
    setup.SetUser(TeamSide::Away, PlayingUser::Player1, player);
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player1), TeamSide::Away) << "the home side has nobody yet";
    setup.IncrementAutomaticPitchOffense(PlayingUser::Player1);
    setup.SetOffenseOnLastPitch(PlayingUser::Player1, true);
    EXPECT_EQ(setup.GetUserAutomaticPitchNumber(PlayingUser::Player1), 1);

    setup.SetUser(TeamSide::Home, PlayingUser::Player1, player);
    EXPECT_EQ(setup.GetUserAutomaticPitchNumber(PlayingUser::Player1), 0);
    EXPECT_FALSE(setup.GetOffenseOnLastPitch(PlayingUser::Player1));
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player1), TeamSide::Home);
}

// The options ask the match's configuration, so a user's options say the same as the configured mode at every moment.
TEST_F(MatchSetup, TheOptionsTellAMatchBetweenTwoMachinesByTheConfiguredMode) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    for (const eGameMode mode : {eGameMode::None, eGameMode::Exhibition, eGameMode::Franchise, eGameMode::Postseason,
                                 eGameMode::Ranked, eGameMode::Friendly, eGameMode::Demo, eGameMode::Derby}) {
        setup.SetGameMode(mode);
        EXPECT_EQ(MainUser().Options()->IsMultiplayer(), mode == eGameMode::Ranked || mode == eGameMode::Friendly)
            << engine::EnumName(mode);
    }
}

// The saved records ask the configuration: an exhibition takes its innings, and the main user's sign-out has the next
// start check the rosters again.
TEST_F(MatchSetup, AnExhibitionTakesTheConfiguredInningsAndASignOutAsksForTheRosterCheck) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    setup.SetNbInnings(3);
    Exhibition& exhibition = *MainUser().GameProgress()->Exhibition();
    exhibition.Setup(eTeam::SOL, eRosterType::Original, kFullRosterSize);
    EXPECT_EQ(exhibition.NumberOfInnings(), 3);

    setup.SetDoStartupDownloadRosterCheck(false);
    MainUser().SignOut();
    EXPECT_TRUE(setup.DoStartupDownloadRosterCheck());
}

/// Both sides of a match between `home` and `away`, with their match rosters built and the flags given.
void ConfigureSides(GameSetup& setup, eTeam home, bool homeUsesDH, eTeam away, bool awayUsesDH) {
    setup.SetGameMode(eGameMode::Exhibition);
    setup.SetTeam(TeamSide::Home, home, eRosterType::Original, homeUsesDH, false);
    setup.SetTeam(TeamSide::Away, away, eRosterType::Original, awayUsesDH, false);
    setup.SetHomeTeamPitcherHandedness(eHandedness::Right);
    setup.SetAwayTeamPitcherHandedness(eHandedness::Left);
    setup.SetHomeTeamRosterData(setup.BuildTeamRosterData(TeamSide::Home));
    setup.SetAwayTeamRosterData(setup.BuildTeamRosterData(TeamSide::Away));
}

// The park decides whether anyone bats for the pitcher: at a club that plays with the designated hitter a side keeps
// him only by its own choice, and at one without him neither side has one, whatever it chose.
TEST_F(MatchSetup, TheHomeClubDecidesTheDesignatedHitterAndASideThatTurnedHimOffBatsItsPitcher) {
    const eTeam withDH = LeagueExt::GetLeagueTeams(eLeague::American).front();
    const eTeam withoutDH = LeagueExt::GetLeagueTeams(eLeague::National).front();
    ASSERT_TRUE(Database().GetVexaTeamInfo(withDH)->UsesDH());
    ASSERT_FALSE(Database().GetVexaTeamInfo(withoutDH)->UsesDH());
    struct DHCase {
        eTeam home;
        eTeam away;
        bool homeFlag;
        bool awayFlag;
        bool homeBatsDH;
        bool awayBatsDH;
    };
    for (const DHCase& test :
         {DHCase{withDH, withoutDH, true, true, true, true}, DHCase{withDH, withoutDH, false, true, false, true},
          DHCase{withDH, withoutDH, true, false, true, false}, DHCase{withoutDH, withDH, true, true, false, false},
          DHCase{withoutDH, withDH, false, false, false, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "home club with DH " << (test.home == withDH) << ", flags " << test.homeFlag << test.awayFlag);
        GameSetup& setup = GameSetup::Current();
        ConfigureSides(setup, test.home, test.homeFlag, test.away, test.awayFlag);
        ASSERT_TRUE(setup.InitLineup());
        for (const auto& [side, batsDH] :
             {std::pair{TeamSide::Home, test.homeBatsDH}, std::pair{TeamSide::Away, test.awayBatsDH}}) {
            const LineupCard& card = *setup.GetLineupCard(side);
            EXPECT_EQ(card.UseDesignatedHitter(), batsDH) << engine::EnumName(side);
            EXPECT_EQ(card.GetDHBatterPosition() >= 0, batsDH) << engine::EnumName(side);
        }
    }
}

// The lineup screen and the match scene each set the lineups up; the second time gives new cards and statistics that
// are the same as the first, and picks up a roster changed in between.
TEST_F(MatchSetup, SettingUpTheLineupsAgainGivesFreshCardsLikeTheFirstAndTakesAChangedRoster) {
    GameSetup& setup = GameSetup::Current();
    const eTeam home = LeagueExt::GetLeagueTeams(eLeague::American).front();
    const eTeam away = LeagueExt::GetLeagueTeams(eLeague::National).front();
    ConfigureSides(setup, home, true, away, true);
    ASSERT_TRUE(setup.InitLineup());
    const auto firstCard = setup.GetLineupCard(TeamSide::Home);
    const auto firstStats = setup.GetTeamPlayerStats(TeamSide::Home);
    ASSERT_TRUE(setup.InitLineup());
    EXPECT_NE(setup.GetLineupCard(TeamSide::Home), firstCard);
    EXPECT_NE(setup.GetTeamPlayerStats(TeamSide::Home), firstStats);
    EXPECT_EQ(setup.GetLineupCard(TeamSide::Home)->ToString(), firstCard->ToString());
    EXPECT_EQ(setup.GetTeamPlayerStats(TeamSide::Home)->ToString(), firstStats->ToString());

    // The lineup screen hands in a roster of its own.
    const auto edited = setup.BuildTeamRosterData(TeamSide::Away);
    setup.SetAwayTeamRosterData(edited);
    ASSERT_TRUE(setup.InitLineup());
    EXPECT_EQ(setup.GetLineupCard(TeamSide::Away)->TeamRosterData(), edited);
}

// A season's lineups need the user whose season it is; without one nothing is built and the last lineups stand.
TEST_F(MatchSetup, ASeasonsLineupsAreNotSetUpWithoutASignedInUser) {
    GameSetup& setup = GameSetup::Current();
    ConfigureSides(setup, eTeam::SOL, true, eTeam::KNG, true);
    ASSERT_TRUE(setup.InitLineup());
    const auto card = setup.GetLineupCard(TeamSide::Home);
    ASSERT_EQ(Session::Current().MainUser(), nullptr);
    for (const eGameMode mode : {eGameMode::Franchise, eGameMode::Postseason}) {
        setup.SetGameMode(mode);
        EXPECT_FALSE(setup.InitLineup()) << engine::EnumName(mode);
        EXPECT_EQ(setup.GetLineupCard(TeamSide::Home), card) << engine::EnumName(mode);
    }
}

// Before a season's new game only the innings, the computer's uniform and whether a saved match goes on are set; the
// screens that follow choose the rest.
TEST_F(MatchSetup, PreparingANewGameSetsOnlyTheInningsTheComputersUniformAndTheContinueFlag) {
    const eTeam home = eTeam::SOL;
    const eTeam away = eTeam::KNG;
    for (const bool isUserHome : {true, false}) {
        SCOPED_TRACE(isUserHome ? "user at home" : "user away");
        GameSetup& setup = GameSetup::Current();
        // Each side in the other side's colours of its own club, as a user may have chosen for the last game.
        ConfigureSides(setup, home, true, away, true);
        setup.SetUniform(TeamSide::Home, Database().GetVexaTeamInfo(home)->AwayUniform());
        setup.SetUniform(TeamSide::Away, Database().GetVexaTeamInfo(away)->HomeUniform());
        setup.SetNbInnings(3);
        const auto homeRoster = setup.GetTeamRosterData(TeamSide::Home);
        const TeamSide userSide = isUserHome ? TeamSide::Home : TeamSide::Away;
        const eUniform userUniform = setup.GetUniform(userSide);

        setup.PrepareGame(home, away, isUserHome, 9, false);

        EXPECT_EQ(setup.NbInnings(), 9);
        EXPECT_FALSE(setup.IsContinuingGameInProgress());
        EXPECT_EQ(setup.GetUniform(TeamSideExt::OtherSide(userSide)),
                  isUserHome ? Database().GetVexaTeamInfo(away)->AwayUniform()
                             : Database().GetVexaTeamInfo(home)->HomeUniform());
        EXPECT_EQ(setup.GetUniform(userSide), userUniform);
        EXPECT_EQ(setup.GetTeamRosterData(TeamSide::Home), homeRoster);
        EXPECT_EQ(setup.HomeTeamPitcherHandedness(), eHandedness::Right);
    }
}

// A saved match goes on with the clubs, flags, hands and the user's uniform of its record: the user plays the side that
// he played, the computer the other without its alumni and in its club's own colours, and each roster is made against
// the hand of the starter that it faced.
TEST_F(MatchSetup, ASavedMatchGoesOnWithTheUserAwayAndEachRosterFacingTheSavedStartersHand) {
    SignIn();
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Exhibition);
    MainUser().GameProgress()->Exhibition()->ResetGameInProgress();
    const auto record = MainUser().GameProgress()->ActiveGameInProgress();
    ASSERT_NE(record, nullptr);
    const eTeam home = LeagueExt::GetLeagueTeams(eLeague::National).front();
    const eTeam away = LeagueExt::GetLeagueTeams(eLeague::American).front();
    ASSERT_FALSE(Database().GetVexaTeamInfo(home)->UsesDH());
    record->HomeTeamInfo.UseDesignatedHitter = false;
    record->HomeTeamInfo.PitcherHandedness = eHandedness::Left;
    record->HomeTeamInfo.Uniform = Database().GetVexaTeamInfo(home)->AwayUniform();
    record->AwayTeamInfo.UseDesignatedHitter = true;
    record->AwayTeamInfo.PitcherHandedness = eHandedness::Right;
    record->AwayTeamInfo.Uniform = Database().GetVexaTeamInfo(away)->HomeUniform();

    setup.PrepareGame(home, away, false, 7, true);

    EXPECT_EQ(setup.NbInnings(), 7);
    EXPECT_TRUE(setup.IsContinuingGameInProgress());
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player1), TeamSide::Away);
    EXPECT_EQ(setup.GetUser(TeamSide::Away).get(), &MainUser());
    EXPECT_EQ(setup.GetUser(TeamSide::Home), Session::Current().FindUser(framework::Device::Ai)->shared_from_this());
    EXPECT_EQ(setup.GetTeamSide(PlayingUser::Player2), TeamSide::Home);
    EXPECT_TRUE(setup.GetUseAlumniIfAvailable(TeamSide::Away));
    EXPECT_FALSE(setup.GetUseAlumniIfAvailable(TeamSide::Home));
    EXPECT_EQ(setup.HomeTeamPitcherHandedness(), eHandedness::Left);
    EXPECT_EQ(setup.AwayTeamPitcherHandedness(), eHandedness::Right);
    EXPECT_EQ(setup.GetUniform(TeamSide::Away), record->AwayTeamInfo.Uniform) << "the user's, as saved";
    EXPECT_EQ(setup.GetUniform(TeamSide::Home), Database().GetVexaTeamInfo(home)->HomeUniform())
        << "the computer's club's own, not the saved one";

    // The home roster faced the visitors' right-hander, the visitors' the home left-hander.
    const auto order = [](const TeamRoster& roster) {
        std::vector<int> ids;
        for (const auto& entry : roster.Fielders()) {
            ids.push_back(entry.PlayerId);
        }
        return ids;
    };
    const std::vector<int> homeOrder = order(*setup.GetTeamRosterData(TeamSide::Home));
    EXPECT_EQ(homeOrder, order(*setup.BuildTeamRosterData(TeamSide::Home)));
    EXPECT_EQ(order(*setup.GetTeamRosterData(TeamSide::Away)), order(*setup.BuildTeamRosterData(TeamSide::Away)));
    setup.SetAwayTeamPitcherHandedness(eHandedness::Left);
    EXPECT_NE(homeOrder, order(*setup.BuildTeamRosterData(TeamSide::Home))) << "the club bats by the pitcher's hand";
    setup.SetAwayTeamPitcherHandedness(eHandedness::Right);
    ASSERT_NE(setup.GetLineupCard(TeamSide::Home), nullptr);
    EXPECT_EQ(setup.GetLineupCard(TeamSide::Away)->TeamRosterData(), setup.GetTeamRosterData(TeamSide::Away));
    EXPECT_FALSE(setup.GetLineupCard(TeamSide::Away)->UseDesignatedHitter()) << "a park without one";
}

// The last man of a five-man rotation (the second of a classic three) never starts an exhibition for the computer,
// and a person's side always offers its ace first.
TEST_F(MatchSetup, TheComputersExhibitionStarterIsDrawnFromAllButTheLastManOfTheRotation) {
    GameSetup& setup = GameSetup::Current();
    setup.SetGameMode(eGameMode::Exhibition);
    for (const auto& [rosterSize, expected] :
         {std::pair{kFullRosterSize, std::set{0, 1, 2, 3}}, std::pair{kClassicRosterSize, std::set{0, 1}}}) {
        GlobalData::Instance()->SetRosterSize(rosterSize);
        std::set<int> drawn;
        for (int game = 0; game < 200; ++game) {
            drawn.insert(setup.GetStartingPitcherIndex(eTeam::SOL, true));
        }
        EXPECT_EQ(drawn, expected) << rosterSize << " players";
        EXPECT_EQ(setup.GetStartingPitcherIndex(eTeam::SOL, false), 0);
    }
    setup.SetGameMode(eGameMode::Ranked);
    EXPECT_EQ(setup.GetStartingPitcherIndex(eTeam::SOL, true), 0);
}

// An all-star club starts its ace in every mode; the season's rotation is asked only of a franchise or a postseason.
TEST_F(MatchSetup, AnAllStarClubStartsItsAceAndOnlyASeasonHasARotationToAsk) {
    GameSetup& setup = GameSetup::Current();
    for (const eGameMode mode : {eGameMode::Exhibition, eGameMode::Franchise, eGameMode::Postseason}) {
        setup.SetGameMode(mode);
        for (int game = 0; game < 20; ++game) {
            ASSERT_EQ(setup.GetStartingPitcherIndex(eTeam::AL_AllStar, true), 0) << engine::EnumName(mode);
        }
        EXPECT_EQ(setup.GetSeasonStartingPitcherIndex(mode, eTeam::NL_AllStar, kFullRosterSize), 0);
    }
    ExpectError("GetSeasonStartingPitcherIndex() unsupported game mode: ");
    EXPECT_EQ(setup.GetSeasonStartingPitcherIndex(eGameMode::Exhibition, eTeam::SOL, kFullRosterSize), 0);
}

}  // namespace
}  // namespace game
