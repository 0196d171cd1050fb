/*
 * Checks that SimScoreboard answers questions about injuries as the season's injury list has them
 * when a game begins. The tests write PlayerInjury records into the list, call PrepareForGame, and
 * compare IsInjured and InjuryOf with the list itself. The order matters: a change made in the
 * list before PrepareForGame is seen by that game, while one made after a man has been asked about
 * stays unseen until LookAgainAtTheFit or the next game. Many of the ids are chosen 64 apart so
 * that they compete for one place in what the game keeps. The last test follows the same answers
 * into the choice of a relief pitcher.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine_logging.h"
#include "game/season/simulation/sim_scoreboard.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using GameInjuries = FranchiseTest;

TEST_F(GameInjuries, EachGameFindsItsMensInjuriesAsTheSeasonsListHasThemWhenTheGameBegins) {
    const eTeam home{3};
    const eTeam away{17};
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = home}, FranchiseYear::eSaving::Never),
        "the first day");
    Season& season = *TheFranchise().CurrentSeason();
    ZarvoPlayerInjuryList& list = *season.PlayerInjuries();
    // The board's answers are compared with this list below, which means something only if the
    // list the game code currently takes injuries from is this very object and not another one.
    ASSERT_EQ(PlayerDataManager::Instance()->CurrentInjurySource().list, &list);
    const auto roster = Database().GetZarvoTeam(home, season.RosterType())->GetCompleteRosterData(season.RosterSize());
    const int first = roster->Pitchers().at(0).PlayerId;
    const int second = roster->Pitchers().at(1).PlayerId;
    const engine::DateTime day = season.NextGame()->Date();
    const auto injure = [&](int playerId) {
        list.SetInjury(std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                                      eInjurySeverity::Moderate, 10.0f, day));
    };

    SimDataContext data;
    SimEngineLogging log;
    SimScoreboard board{log, data};
    // The first is hurt and the second fit; in the next game the other way round. A man whose injury is over, or who
    // is hurt afresh, is found so by the next game, whether or not the last one looked at him.
    injure(first);
    list.ClearInjury(second);
    struct Look {
        int playerId;
        bool hurt;
    };
    // Each inner row is one game and the men it asks about, in that order. Game 2 leaves the first
    // man out on purpose: he is hurt again after it, so game 3 must find him hurt although the
    // last answer about him, from game 1, was that he was fit.
    const std::vector<std::vector<Look>> games = {
        {{first, true}, {second, false}},
        {{first, false}, {second, true}},
        {{second, true}},
        {{first, true}, {second, false}},
    };
    for (std::size_t game = 0; game < games.size(); ++game) {
        // One board serves all four games, so anything it kept from the game before is still at
        // hand here and must not be taken for this game's answer.
        board.PrepareForGame(home, away);
        for (const Look& look : games[game]) {
            const std::string what = "game " + std::to_string(game) + ", player " + std::to_string(look.playerId);
            EXPECT_EQ(board.IsInjured(look.playerId), look.hurt) << what;
            EXPECT_EQ(board.InjuryOf(look.playerId), list.GetInjury(look.playerId)) << what;
            // InjuryOf has already been asked once for this man, so this call must give the same
            // answer a second time.
            EXPECT_EQ(board.InjuryOf(look.playerId) != nullptr, look.hurt) << what << ", asked again";
        }
        // The list for the next game.
        if (game == 0) {
            // The changes fall between two games: after game 0 the two men trade places, and after
            // game 2 they trade back. After game 1 nothing changes, so game 2 must still find the
            // second man hurt.
            list.ClearInjury(first);
            injure(second);
        } else if (game == 2) {
            injure(first);
            list.ClearInjury(second);
        }
    }
}

TEST_F(GameInjuries, AGameKeepsTheAnswerItFoundForEachManUntilToldThatInjuriesWereBookedWhileItWasPlayed) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    Season& season = *TheFranchise().CurrentSeason();
    ZarvoPlayerInjuryList& list = *season.PlayerInjuries();
    const engine::DateTime day = season.NextGame()->Date();
    const auto injure = [&](int playerId) {
        list.SetInjury(std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                                      eInjurySeverity::Moderate, 10.0f, day));
    };
    // Men whose ids lie a whole table of the game's apart share a place in what it keeps of them.
    const int fit = 4000;
    // The ids are 4000, 4064 and 4128, which all leave 32 when divided by 64. The hurt man stands
    // between the two fit ones, so an answer given for the wrong man would show.
    const int hurt = fit + 64;
    const int farFit = fit + 128;
    // Clears whatever the list may hold for these ids, so that the one injury booked next is the
    // only one among them.
    for (const int id : {fit, hurt, farFit}) {
        list.ClearInjury(id);
    }
    injure(hurt);

    SimDataContext data;
    SimEngineLogging log;
    SimScoreboard board{log, data};
    board.PrepareForGame(eTeam{3}, eTeam{17});
    for (const int round : {1, 2}) {
        const std::string what = "round " + std::to_string(round);
        EXPECT_FALSE(board.IsInjured(fit)) << what;
        EXPECT_TRUE(board.IsInjured(hurt)) << what;
        EXPECT_FALSE(board.IsInjured(farFit)) << what;
        // Asked again after the two others who share his place, because their answers could have
        // pushed his out or been mistaken for it.
        EXPECT_FALSE(board.IsInjured(fit)) << what;
    }

    // Booked during the game: its answers stand until it is told, as they do for the injuries the game itself deals.
    injure(fit);
    list.ClearInjury(hurt);
    EXPECT_FALSE(board.IsInjured(fit));
    // Until this call the board goes on calling the man fit although the list now has him hurt.
    // Afterwards it must find the new injury, and the other fit man must still be fit.
    board.LookAgainAtTheFit();
    EXPECT_EQ(board.InjuryOf(fit), list.GetInjury(fit));
    EXPECT_TRUE(board.IsInjured(fit));
    EXPECT_FALSE(board.IsInjured(farFit));
}

TEST_F(GameInjuries, ManyMenWhoShareAPlaceInWhatTheGameKeepsAreEachAnsweredAsTheListHasThem) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{3}}, FranchiseYear::eSaving::Never),
        "the first day");
    Season& season = *TheFranchise().CurrentSeason();
    ZarvoPlayerInjuryList& list = *season.PlayerInjuries();
    const engine::DateTime day = season.NextGame()->Date();
    // A dozen men a whole table of the game's apart, more than may take the places that follow theirs; every third is
    // hurt, so that the hurt lie between the fit.
    std::vector<int> men;
    for (int man = 0; man < 12; ++man) {
        const int id = 4000 + 64 * man;
        men.push_back(id);
        list.ClearInjury(id);
        // Picks men 1, 4, 7 and 10, whose ids are 4064, 4256, 4448 and 4640.
        if (man % 3 == 1) {
            list.SetInjury(std::make_shared<PlayerInjury>(id, eInjury::HamstringStrain, eBodySide::Left,
                                                          eInjurySeverity::Moderate, 10.0f, day));
        }
    }

    SimDataContext data;
    SimEngineLogging log;
    SimScoreboard board{log, data};
    board.PrepareForGame(eTeam{3}, eTeam{17});
    // The first round looks each man up with the places filling as it goes; the second asks again
    // once all twelve have been through them.
    for (const int round : {1, 2}) {
        for (const int id : men) {
            const std::string what = "round " + std::to_string(round) + ", player " + std::to_string(id);
            EXPECT_EQ(board.InjuryOf(id), list.GetInjury(id)) << what;
            EXPECT_EQ(board.IsInjured(id), list.GetInjury(id) != nullptr) << what;
        }
    }
}

TEST_F(GameInjuries, AReliefPitcherIsFoundAmongTheFitOrElseAmongTheLeastBadlyHurt) {
    const eTeam home{3};
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = home}, FranchiseYear::eSaving::Never),
        "the first day");
    Season& season = *TheFranchise().CurrentSeason();
    ZarvoPlayerInjuryList& list = *season.PlayerInjuries();
    const engine::DateTime day = season.NextGame()->Date();

    SimDataContext data;
    SimEngineLogging log;
    SimScoreboard board{log, data};
    // Begins a game with a full home side. PreparePitchers comes before Pitcher(Home, 0) is read,
    // and the card gets its starter before it is handed over. It is called anew after each change
    // in the list, since answers stand for the length of a game.
    const auto startGame = [&] {
        board.PrepareForGame(home, eTeam{17});
        board.PreparePitchers(TeamSide::Home, season.RosterType());
        const auto roster = Database()
                                .GetZarvoTeam(home, season.RosterType())
                                ->GetRosterData(true, eHandedness::Right, season.RosterSize());
        auto stats = std::make_shared<TeamPlayerStats>();
        stats->InitLineupStats(home, *roster, season.RosterType(), true);
        auto card = std::make_shared<LineupCard>(true, season.RosterType(), roster, TeamSide::Home, home);
        card->ReplacePitcher(board.Pitcher(TeamSide::Home, 0));
        board.SetLineup(TeamSide::Home, std::move(card), std::move(stats));
    };
    startGame();
    // Held by value, because later calls of startGame give the board a new card while this list is
    // still being walked.
    const std::vector<ZarvoTeam::PitcherInfo> bullpen = board[TeamSide::Home].GetAvailablePitchers();
    for (const ZarvoTeam::PitcherInfo& pitcher : bullpen) {
        list.ClearInjury(pitcher.PlayerId);
    }
    startGame();
    // Spared is a reliever whom the choice passes over while the whole bullpen is fit.
    const PlayerPtr firstChoice = board.FindSubstitutePitcher(TeamSide::Home);
    ASSERT_NE(firstChoice, nullptr);
    // Takes a man in the relief position other than the first choice. With everybody fit he would
    // not be called, so when he is chosen below it must be the injuries that decide it.
    const auto reliever = std::ranges::find_if(bullpen, [&](const ZarvoTeam::PitcherInfo& pitcher) {
        return pitcher.RotationPosition == ZarvoTeam::kReliefPitcherRotationPosition &&
               pitcher.PlayerId != firstChoice->Id();
    });
    ASSERT_NE(reliever, bullpen.end());
    const int spared = reliever->PlayerId;

    struct Case {
        const char* what;
        eInjurySeverity others;
        eInjurySeverity spared;  // None: fit.
    };
    const Case cases[] = {
        {"the one fit man", eInjurySeverity::Minor, eInjurySeverity::None},
        {"the one man hurt less than the rest", eInjurySeverity::Severe, eInjurySeverity::Moderate},
    };
    // In the first case the others have minor injuries and he has none; in the second the others
    // are severely hurt and he only moderately, so nobody is fit and the mildest injury must win.
    // The former first choice is among the hurt both times.
    for (const Case& c : cases) {
        for (const ZarvoTeam::PitcherInfo& pitcher : bullpen) {
            const eInjurySeverity severity = pitcher.PlayerId == spared ? c.spared : c.others;
            // Clearing first removes the injury of the case before, and is all that is done for a
            // man who is to be fit.
            list.ClearInjury(pitcher.PlayerId);
            if (severity != eInjurySeverity::None) {
                list.SetInjury(std::make_shared<PlayerInjury>(pitcher.PlayerId, eInjury::HamstringStrain,
                                                              eBodySide::None, severity, 10.0f, day));
            }
        }
        startGame();
        const PlayerPtr chosen = board.FindSubstitutePitcher(TeamSide::Home);
        ASSERT_NE(chosen, nullptr) << c.what;
        EXPECT_EQ(chosen->Id(), spared) << c.what;
    }
}

}  // namespace
}  // namespace game
