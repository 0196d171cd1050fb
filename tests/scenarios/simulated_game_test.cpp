/*
 * Plays games between clubs through the simulation engine and checks its rules, largely by parsing
 * the text log it writes for a game. The fixture starts a franchise and turns on the log flags in
 * the shared tuning; its game loop then hands the log, the score and the engine of each game to a
 * test's callback, which keeps its own counts across games. Tests that need chosen clubs or a look
 * before and after call the engine themselves. The tuning is reached through a global instance, so
 * a test that changes a limit, a tier list or the injury settings puts the old value back at its
 * end. Closing checks on the totals prove that the situation under test did arise.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "game/boot/records/global_data.h"
#include "game/boot/records/sim_data_context.h"
#include "game/data/injuries/injury_tunables.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/setup/game_setup.h"
#include "game/season/franchise/franchise.h"
#include "game/season/season.h"
#include "game/season/simulation/sim_engine.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Games of a running franchise between computer clubs, with the simulation's log of each game switched on.
class SimulatedGames : public ScenarioTest {
protected:
    // An upper bound on the games played, since PlayGames passes over a pairing of a club with
    // itself. Thresholds built on it, such as kGames * 16, are averages per game and not demands
    // on each single game.
    static constexpr int kGames = 120;

    SimulatedGames() : ScenarioTest({.seed = 11}) {
        // Keeps a bare pointer taken from the smart pointer the franchise returns, so the fixture
        // does not own the season and relies on the franchise to keep it alive.
        _season = probe::StartFranchise(*this, {.team = eTeam::SOL}).CurrentSeason().get();
        SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
        tuning.SetShowDebugSimInfo(true);
        tuning.DisplayGameState = true;
        tuning.DisplaySimGameResults = true;
    }

    // Switching the log off switches off what it shows too.
    ~SimulatedGames() override { GlobalData::Instance()->SimDataContext()->SetShowDebugSimInfo(false); }

    /// Each game's log, and its score as the engine returned it.
    template <class Check>
    void PlayGames(const Check& check) {
        // One engine plays all the games, so its scoreboard and log belong to the latest game and
        // have to be read inside the callback.
        SimEngine& engine = GameSetup::Current().SimGameEngine();
        for (int game = 0; game < kGames; ++game) {
            // Clubs other than the user's, each against a different opponent from round to round.
            const int home = 1 + game % (kClubCount - 1);
            // With n for kClubCount - 1, game / n is the round, and it shifts the opponent by one
            // each time all home clubs have had a turn. Home club 1 meets club 3 in round 0, as 1
            // + (1 + 1 + 0) % n, and club 4 in round 1, provided n is above 3.
            const int away = 1 + (home + 1 + game / (kClubCount - 1)) % (kClubCount - 1);
            // The shift comes back to the home club itself in round n - 2, where home + 1 + round
            // and home - 1 leave the same remainder.
            if (home == away) {
                continue;
            }
            const LWGameScore score = engine.SimulateAiGame(static_cast<eTeam>(home), static_cast<eTeam>(away),
                                                            eRosterType::Original, _season->TimeOfNextGame());
            // An ASSERT that fails in the callback returns from the callback alone: the remaining
            // games are still played and checked, and code after PlayGames, such as restoring the
            // tuning, still runs.
            check(engine.Logging().SimLog(), score, engine);
        }
    }

    Season* _season = nullptr;
};

// std::getline yields no extra empty line after a closing newline, so back() is the last line with
// text written to it. An empty text gives an empty vector, which makes front() and back() invalid
// until the size is checked.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(SimulatedGames, NobodyBatsOnceTheThirdOutIsMade) {
    int thirdOuts = 0;
    PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
        bool isHalfOver = false;
        for (const std::string& line : Lines(log)) {
            // The flag goes up at the third out and comes down at the next separator; a plate
            // appearance between the two is the failure. "=== BEGIN AT BAT" cannot be mistaken for
            // a separator, because its fourth character is a space.
            if (line.starts_with("Inning ending because max outs")) {
                isHalfOver = true;
            } else if (line.starts_with("=====")) {
                // Counted at the separator rather than at the out, so a half enters the total once
                // it has been followed to its end without a further batter.
                thirdOuts += isHalfOver ? 1 : 0;
                isHalfOver = false;
            } else if (line.starts_with("=== BEGIN AT BAT")) {
                ASSERT_FALSE(isHalfOver) << "a plate appearance after the third out:\n" << log;
            }
        }
    });
    // A nine-inning game has at least 17 halves, and a winning run in the last of the ninth still
    // leaves 17 ended by a third out. More than 16 a game therefore holds for full-length games
    // and fails if the log line is missing from many halves.
    EXPECT_GT(thirdOuts, kGames * 16);
}

TEST_F(SimulatedGames, TheLogOfAGameListsItsTeamsItsPlayersAndItsResult) {
    PlayGames([](const std::string& log, const LWGameScore& score, const SimEngine& engine) {
        const std::vector<std::string> lines = Lines(log);
        // Guards front(), back() and the fixed index 1 used below, which would be undefined on a
        // shorter log.
        ASSERT_GT(lines.size(), 40u);
        EXPECT_EQ(lines.front(), "========================== START OF SIMULATION ==========================");
        const SimulationDataManager& database = *SimulationDataManager::Instance();
        const auto home = database.GetVexaTeamInfo(engine.Scoreboard().HomeTeam());
        EXPECT_EQ(lines[1], "Home: " + home->Abbreviation() +
                                " Away: " + database.GetVexaTeamInfo(engine.Scoreboard().AwayTeam())->Abbreviation() +
                                (home->UsesDH() ? " DH! " : " No DH!"))
            << "the clubs by their short codes";
        EXPECT_EQ(lines.back(), "========================== END OF SIMULATION =================================");
        for (const char* heading : {"Lineups:", "Bench:", "Starter/Closer: (with stamina)", "Relief:", "Day off:",
                                    "Home Batters:", "Away Batters subbed:", "Home Pitchers:", "Away Injuries:"}) {
            EXPECT_NE(std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(heading); }),
                      lines.end())
                << heading;
        }
        const SimScoreboard& board = engine.Scoreboard();
        // Mixes two sources on purpose of comparison: runs come from the returned score, while
        // clubs, errors and inning come from the scoreboard. The line is found only if the log
        // agrees with both.
        const std::string result =
            fmt::format("Game Over: {} {} (E: {}) (Away) - {} {} (E: {}) (Home) (Inning: {})", board.AwayTeam(),
                        score.GetTeamRuns(TeamSide::Away), board.AwayErrors(), board.HomeTeam(),
                        score.GetTeamRuns(TeamSide::Home), board.HomeErrors(), board.Inning());
        EXPECT_NE(std::ranges::find(lines, result), lines.end()) << result << "\n" << log;
        // A game may not end level, so extra innings have to be played until one side leads.
        EXPECT_NE(score.GetTeamRuns(TeamSide::Home), score.GetTeamRuns(TeamSide::Away));
    });
}

TEST_F(SimulatedGames, EachGameGivesOneWinToAPitcherOfTheWinnersOneLossToOneOfTheLosersAndAtMostOneSaveBesideTheWin) {
    int saves = 0;
    int relievedWins = 0;
    PlayGames([&](const std::string&, const LWGameScore& score, const SimEngine& engine) {
        const SimScoreboard& board = engine.Scoreboard();
        const TeamSide winner = score.WinningSide();
        for (const TeamSide side : kBothSides) {
            // Decisions are matched against the pitchers the lineup card says were used, since the
            // stat records also cover men who did not pitch.
            std::set<int> used;
            for (const auto& pitcher : board[side].UsedPitchers()) {
                used.insert(pitcher->PlayerId());
            }
            int wins = 0;
            int losses = 0;
            int sideSaves = 0;
            // Both ids stay at -1 until a record with that decision turns up. A game without a
            // save thus compares -1 with the winner's id and passes, while a save given to the
            // winning pitcher himself makes the two equal and fails.
            int winnerId = -1;
            int saverId = -1;
            for (const auto& record : board.Stats(side).PlayerStatRecords()) {
                const int won = record->GetTotalStat(eStats::Wins);
                const int lost = record->GetTotalStat(eStats::Losses);
                const int saved = record->GetTotalStat(eStats::Saves);
                if (won + lost + saved > 0) {
                    EXPECT_TRUE(used.contains(record->Id())) << "a decision for a man who did not pitch";
                }
                wins += won;
                losses += lost;
                sideSaves += saved;
                winnerId = won > 0 ? record->Id() : winnerId;
                saverId = saved > 0 ? record->Id() : saverId;
            }
            const bool isWinner = side == winner;
            EXPECT_EQ(wins, isWinner ? 1 : 0);
            EXPECT_EQ(losses, isWinner ? 0 : 1);
            // The losing side may have no save at all; the winning side may have none or one.
            EXPECT_LE(sideSaves, isWinner ? 1 : 0);
            if (isWinner) {
                EXPECT_NE(saverId, winnerId);
                // The front of the used pitchers is taken as the starter, so this counts the wins
                // that went to a reliever.
                relievedWins += winnerId != board[side].UsedPitchers().front()->PlayerId() ? 1 : 0;
                saves += sideSaves;
            }
        }
    });
    // Without these two totals the test would also pass if no save were ever given and each
    // starter kept his win.
    EXPECT_GT(saves, 0);
    EXPECT_GT(relievedWins, 0);
}

TEST_F(SimulatedGames, TheGamesCapOfInjuriesLetsOneMoreThroughAndOneClubAtItsCapStopsThemForBoth) {
    InjuryTunables& injuries = GlobalData::Instance()->SimDataContext()->InjuryTunables;
    // A copy of the whole list, because the loop below writes through a reference into the shared
    // tunables.
    const std::vector<InjurySettings> shipped = injuries.InjurySettings;
    // Every plate appearance hurts somebody until a cap says no.
    constexpr float kCertain = 1000.0f;
    struct Case {
        int perGame;
        int perTeam;
        int injuriesOfAGame;
    };
    // The game's cap is passed by one: with a cap of 2 and clubs far from their 10, a third injury
    // still happens and then no more, giving 3. The club's cap is exact and holds for both sides:
    // with 1 for each club, the first injury of either stops the other too, giving 1 and not 2.
    for (const Case& check : {Case{2, 10, 3}, Case{10, 1, 1}}) {
        for (InjurySettings& setting : injuries.InjurySettings) {
            setting.AISimOccuranceRateModifier = kCertain;
            setting.MaxAllowedPerGame = check.perGame;
            setting.MaxAllowedPerGamePerTeam = check.perTeam;
        }
        PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
            const std::vector<std::string> lines = Lines(log);
            // The prefix with its colon and space leaves out headings such as "Away Injuries:", so
            // one matching line is one injury.
            const auto hurt =
                std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("Injury: "); });
            EXPECT_EQ(hurt, check.injuriesOfAGame) << "caps of " << check.perGame << " and " << check.perTeam;
        });
    }
    injuries.InjurySettings = shipped;
}

TEST_F(SimulatedGames, AnAllStarGameCountsForNobodyButTiresThePitchersWhoThrewInIt) {
    // What each all-star has in the season's books, and his stamina there.
    const auto books = [this] {
        // Figures are copied out of the records rather than the records being kept, so the first
        // snapshot cannot change when the game is played.
        std::map<int, std::pair<std::vector<int>, float>> kept;
        for (const eTeam team : {eTeam::AL_AllStar, eTeam::NL_AllStar}) {
            const auto club = SimulationDataManager::Instance()->GetZarvoTeam(team, _season->RosterType());
            for (const int id : club->PlayersOnRoster(kFullRosterSize)) {
                // A man on the all-star roster without a season record has no figures to compare
                // and is left out of both snapshots.
                const auto record = _season->GetPlayerStatsByPlayerId(id);
                if (!record) {
                    continue;
                }
                std::vector<int> counters;
                for (int stat = 0; stat < engine::ToInt(eStats::ArrayStatCount); ++stat) {
                    counters.push_back(record->GetTotalStat(static_cast<eStats>(stat)));
                }
                kept[id] = {counters, record->SavedStamina()};
            }
        }
        return kept;
    };
    const auto before = books();
    ASSERT_GT(before.size(), 40u);

    SimEngine& engine = GameSetup::Current().SimGameEngine();
    engine.SimulateAiGame(eTeam::AL_AllStar, eTeam::NL_AllStar, eRosterType::Original, _season->TimeOfNextGame());

    const auto after = books();
    int tired = 0;
    for (const auto& [id, kept] : before) {
        // at() throws if a man had a record before the game and has none after it, so a lost
        // record fails the test as well.
        EXPECT_EQ(after.at(id).first, kept.first) << "the figures of " << id;
        tired += after.at(id).second < kept.second ? 1 : 0;
    }
    // The count runs over both clubs together; lower stamina in two men is the least that one
    // pitcher for each side can produce.
    EXPECT_GE(tired, 2) << "a pitcher of each side";
}

TEST_F(SimulatedGames, OnceAHalfInningHasItsMostHitsEveryFurtherBatterIsOutWithoutAStealOrACheck) {
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    const int shipped = tuning.MaxHitsPerInning;
    // A low cap makes the forced outs frequent. After a single and a walk the count is 2, and from
    // then until the next separator each batter must show the forced-out line, with no hit check
    // and no steal check.
    tuning.MaxHitsPerInning = 2;
    tuning.DisplaySimStealInfo = true;
    int forcedOuts = 0;
    int steals = 0;
    PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
        int hits = 0;
        for (const std::string& line : Lines(log)) {
            if (line.starts_with("=====")) {
                hits = 0;
            } else if (line.starts_with("Hit Result: ")) {
                ASSERT_LT(hits, 2) << "a check after the half's last hit:\n" << log;
                const std::string result = line.substr(std::string_view("Hit Result: ").size());
                // A home run is not counted among them.
                hits += result == "Single" || result == "Double" || result == "Triple" || result == "Walk" ? 1 : 0;
            } else if (line.starts_with("Steal Check")) {
                ASSERT_LT(hits, 2) << "a steal after the half's last hit:\n" << log;
                ++steals;
            } else if (line.starts_with(" Forced hitResult to out")) {
                ASSERT_EQ(hits, 2) << log;
                ++forcedOuts;
            }
        }
    });
    tuning.MaxHitsPerInning = shipped;
    EXPECT_GT(forcedOuts, kGames);
    EXPECT_GT(steals, 0);
}

TEST_F(SimulatedGames, AnOutThatEndsAHalfSendsUpTheNextManWhileACaughtStealingLeavesTheBatterToLeadOff) {
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    tuning.DisplaySimStealInfo = true;
    tuning.DisplaySimPitcherSubInfo = true;
    tuning.DisplaySimHitResultInfo = true;
    const std::set<std::string> outs = {"FoulOut", "FlyOut", "LineOut", "Out", "StrikeOut", "DoublePlay", "TriplePlay"};
    int caughtEndings = 0;
    int outEndings = 0;
    PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
        enum class Ending { None, BatterOut, CaughtStealing };
        // By the side at bat: the man at the plate when its last half ended, and how it ended.
        std::map<bool, std::pair<std::string, Ending>> lastHalf;
        bool homeBats = false;
        bool halfStarts = true;
        std::string batter;
        bool caught = false;
        bool checked = false;
        bool tired = false;
        std::string result;
        for (const std::string& line : Lines(log)) {
            if (line.starts_with("=== BEGIN AT BAT of ")) {
                const std::size_t from = std::string_view("=== BEGIN AT BAT of ").size();
                // The name is what stands between the fixed opening and " facing ", so the length
                // is the position of " facing " less the length of the opening.
                batter = line.substr(from, line.find(" facing ") - from);
                // Only the first batter of a half is compared, and the contains() check keeps the
                // lookup below from inserting an empty entry for a side that has not batted yet.
                if (halfStarts && lastHalf.contains(homeBats)) {
                    const auto& [last, ending] = lastHalf[homeBats];
                    if (ending == Ending::CaughtStealing) {
                        EXPECT_EQ(batter, last) << "the batter at the plate leads off:\n" << log;
                        ++caughtEndings;
                    } else if (ending == Ending::BatterOut) {
                        EXPECT_NE(batter, last) << "the man after the one put out leads off:\n" << log;
                        ++outEndings;
                    }
                }
                halfStarts = false;
                // These describe one plate appearance. Left standing, a failed steal under an
                // earlier batter would make a later ending look like a caught stealing.
                caught = checked = tired = false;
                result.clear();
            } else if (line.starts_with("Steal Check - ") && line.ends_with(": Failed!")) {
                caught = true;
            } else if (line.starts_with(" Hit check players")) {
                checked = true;
            } else if (line.starts_with("Stamina loss - Pitcher")) {
                tired = true;
            } else if (line.starts_with("Hit Result: ")) {
                result = line.substr(std::string_view("Hit Result: ").size());
            } else if (line.starts_with(" Forced hitResult to out")) {
                result = "Out";
            } else if (line.starts_with("Inning ending because max outs")) {
                Ending ending = Ending::None;
                // A failed steal alone does not settle how the half ended. If it made the second
                // out and the same batter then struck out, result holds "StrikeOut" and the ending
                // is his; only with no result yet did the runner make the last out, with the
                // batter still to finish his turn.
                if (caught && result.empty()) {
                    ending = Ending::CaughtStealing;
                    EXPECT_FALSE(checked || tired) << "no hit check and no stamina lost on a caught stealing:\n" << log;
                } else if (outs.contains(result)) {
                    ending = Ending::BatterOut;
                }
                lastHalf[homeBats] = {batter, ending};
            } else if (line.starts_with("Entering the ")) {
                // The side is switched here, after the ending has been stored under the side that
                // was batting.
                homeBats = line.starts_with("Entering the Bottom");
                halfStarts = true;
            }
        }
    });
    EXPECT_GT(caughtEndings, 0);
    EXPECT_GT(outEndings, kGames * 10);
}

TEST_F(SimulatedGames, ALongHalfLowersThePitchersPoorAndOkayWeightsOnceMoreAtEachPlateAppearanceUntilItEnds) {
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    tuning.DisplaySimHitResultInfo = true;
    const int change = tuning.PitcherWeightChange;
    // With a change of 0 the expected modifier would be 0 for pitcher and batter alike, and the
    // comparison below would prove nothing.
    ASSERT_NE(change, 0) << "the shipped tuning lowers the weights";
    int pitcherDraws = 0;
    int lowerAgain = 0;
    PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
        int lowered = 0;
        bool pitcherWon = false;
        for (const std::string& line : Lines(log)) {
            if (line.starts_with("=====")) {
                lowered = 0;
            } else if (line.starts_with(" Modified pitcher poor/okay weights by: ")) {
                // Runs on from one plate appearance to the next and returns to 0 at a separator.
                // If the change were 4, the third lowering of a half would call for a modifier of
                // -12 on a draw the pitcher wins.
                ++lowered;
            } else if (line.starts_with("Hit table randNum: ")) {
                // The draw's line comes before its quality totals, so the winner noted here
                // decides which modifier those totals must show.
                pitcherWon = line.find("Winner: Pitcher") != std::string::npos;
            } else if (line.starts_with(" Poor Total: ") || line.starts_with(" Okay Total: ")) {
                const std::size_t at = line.find("modifier: ") + std::string_view("modifier: ").size();
                // std::stoi stops at the first character that is no part of the number, so
                // whatever follows the modifier on the line does no harm.
                const int modifier = std::stoi(line.substr(at));
                // The batter's boosts go to his results, never to his qualities.
                ASSERT_EQ(modifier, pitcherWon ? -change * lowered : 0) << line << "\n" << log;
                pitcherDraws += pitcherWon && lowered > 0 ? 1 : 0;
                lowerAgain += pitcherWon && lowered > 1 ? 1 : 0;
            }
        }
    });
    EXPECT_GT(pitcherDraws, 0);
    // A count above one lowering is needed to tell a growing change from one made a single time.
    EXPECT_GT(lowerAgain, 0);
}

TEST_F(SimulatedGames, WithoutStaminaTiersPitchersTireButNoneIsCheckedForAChange) {
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    // std::exchange empties the tiers and hands back the old ones in one step.
    const auto tiers = std::exchange(tuning.StaminaSubThresholds, {});
    tuning.DisplaySimPitcherSubInfo = true;
    int tiring = 0;
    int checks = 0;
    PlayGames([&](const std::string& log, const LWGameScore& score, const SimEngine&) {
        EXPECT_NE(score.GetTeamRuns(TeamSide::Home), score.GetTeamRuns(TeamSide::Away));
        for (const std::string& line : Lines(log)) {
            // This prefix differs by one letter from "Stamina loss - Pitches: ", the line with the
            // pitch count, and so does not count it.
            tiring += line.starts_with("Stamina loss - Pitcher") ? 1 : 0;
            checks += line.starts_with("Pitcher stamina") ? 1 : 0;
        }
    });
    tuning.StaminaSubThresholds = tiers;
    EXPECT_GT(tiring, kGames);
    EXPECT_EQ(checks, 0);
}

TEST_F(SimulatedGames, APlateAppearanceCostsFromTheFewestPitchesUpToButNotTheMost) {
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    // With the bounds at 3 and 5 the possible draws are 3 and 4, the upper bound being left out.
    // The set must equal exactly these, so a 5 fails the test, and so does a value that never
    // comes up in all the games.
    const int fewest = std::exchange(tuning.MinAvgPitchCount, 3);
    const int most = std::exchange(tuning.MaxAvgPitchCount, 5);
    tuning.DisplaySimPitcherSubInfo = true;
    std::set<int> pitches;
    PlayGames([&](const std::string& log, const LWGameScore&, const SimEngine&) {
        constexpr std::string_view kLoss = "Stamina loss - Pitches: ";
        for (const std::string& line : Lines(log)) {
            if (line.starts_with(kLoss)) {
                pitches.insert(std::stoi(line.substr(kLoss.size())));
            }
        }
    });
    tuning.MinAvgPitchCount = fewest;
    tuning.MaxAvgPitchCount = most;
    EXPECT_EQ(pitches, (std::set<int>{3, 4}));
}

TEST_F(SimulatedGames, TheSummaryAloneWritesNothingSinceNoGameWasTimed) {
    // The tuning asset can ask for the summary without the log.
    SimDataContext& tuning = *GlobalData::Instance()->SimDataContext();
    // Writes the field itself instead of calling SetShowDebugSimInfo, which would switch off the
    // summary flag as well.
    tuning.ShowDebugSimInfo = false;
    tuning.DisplaySimGameResults = true;
    SimEngine& engine = GameSetup::Current().SimGameEngine();
    engine.SimulateAiGame(eTeam::HRB, eTeam::SOL, eRosterType::Original, _season->TimeOfNextGame());
    EXPECT_EQ(engine.Logging().SimLog(), "");
}

TEST_F(SimulatedGames, AStarterHurtSinceHisRosterWasMadeGivesWayAndTheLineupMadeAgainHasEachManOnceWithoutHisStart) {
    constexpr int kDaysOut = 15;
    SimEngine& engine = GameSetup::Current().SimGameEngine();
    const bool classic = GlobalData::Instance()->RosterSize() == kClassicRosterSize;
    int gamesWithAHurtStarter = 0;
    // One after another on the same engine, so that each game's lineups are made in the room of the last game's.
    for (int home = 1; home < kClubCount; ++home) {
        const auto homeTeam = static_cast<eTeam>(home);
        // The visitor is the next club by number, and the last club wraps round to 1.
        const auto awayTeam = static_cast<eTeam>(1 + home % (kClubCount - 1));
        if (homeTeam == eTeam::SOL || awayTeam == eTeam::SOL) {
            continue;
        }
        // Read through a constant club, which keeps the mark of its places.
        const ZarvoTeam& club = *SimulationDataManager::Instance()->GetZarvoTeam(homeTeam, eRosterType::Original);
        // The staff list has to match the roster size in use, because the starter's index counts
        // places in that list.
        const auto& staff = classic ? club.ClassicPitcherList() : club.FullPitcherList();
        // The man due to start, hurt or not; he is read before the game so that he can be compared
        // with the man who did.
        const int hurt =
            staff.at(static_cast<std::size_t>(GameSetup::Current().GetStartingPitcherIndex(homeTeam, false))).PlayerId;
        // Every other club's starter is fit, so that hurt and fit starters' games follow one another.
        const bool isHurt = home % 2 == 0;
        if (isHurt) {
            _season->GetInjuries()->SetInjury(std::make_shared<PlayerInjury>(hurt, eInjury::AnkleSprain,
                                                                             eBodySide::Left, eInjurySeverity::Moderate,
                                                                             kDaysOut, _season->TimeOfNextGame()));
        }
        engine.SimulateAiGame(homeTeam, awayTeam, eRosterType::Original, _season->TimeOfNextGame());

        const SimScoreboard& board = engine.Scoreboard();
        const LineupCard& card = board[TeamSide::Home];
        const int started = card.GetFirstPitcherEntry()->PlayerId();
        // Checks both directions: a hurt man must have been replaced, and a fit one must have
        // started.
        EXPECT_EQ(started != hurt, isHurt) << engine::EnumName(homeTeam);
        gamesWithAHurtStarter += started != hurt ? 1 : 0;

        // A multiset, because a plain set would swallow the second entry of a man listed twice,
        // for instance on the bench and among the batters.
        std::multiset<int> onCard;
        for (const auto& player : card.Bench()) {
            onCard.insert(player->Id());
        }
        for (const auto& pitcher : card.Bullpen()) {
            onCard.insert(pitcher.PlayerId);
        }
        for (const auto& batter : card.GetCurrentBatters()) {
            onCard.insert(batter->Id());
        }
        for (const int id : onCard) {
            EXPECT_EQ(onCard.count(id), 1u) << "man " << id << " of " << engine::EnumName(homeTeam);
        }

        std::multiset<int> withRecords;
        std::vector<int> starts;
        for (const auto& record : board.Stats(TeamSide::Home).PlayerStatRecords()) {
            // Records under kEmptyId are passed over, as two of them would look like one man
            // recorded twice.
            if (record->Id() == PlayerStats::kEmptyId) {
                continue;
            }
            withRecords.insert(record->Id());
            if (record->GetTotalStat(eStats::GamesStarted) > 0) {
                starts.push_back(record->Id());
            }
        }
        for (const int id : withRecords) {
            EXPECT_EQ(withRecords.count(id), 1u) << "record of " << id << " of " << engine::EnumName(homeTeam);
        }
        // Exactly one start, belonging to the man on the card. A start left with the hurt man
        // would add a second id here, and a lost one would leave the list empty.
        EXPECT_EQ(starts, std::vector<int>{started}) << engine::EnumName(homeTeam);
    }
    EXPECT_GT(gamesWithAHurtStarter, 4);
}

}  // namespace
}  // namespace game
