/*
 * Checks DerbyData, the record of a derby's rounds, matches and turns, and the pool its batters
 * come from. A turn goes through a fixed cycle: StartNextTurn moves on to it, MatchStarted opens
 * it for counting, AddHit records its hits and CalculateMatchWinner settles the match once both
 * sides have batted. Winners are then found in the next round's turns. The fixture swaps the
 * shared pool for eight known batters, so that each pairing can be foretold.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team_extension.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_player_list.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using Contestant = DerbyData::Contestant;
using enum DerbyTurnIncrementResult;

// Strong hitters of eight different clubs.
const std::vector<int> kPoolIds = {1275, 9003, 613, 1184, 9001, 899, 425, 9008};

// Only the result and the distance are set; the rest of the record keeps its defaults, so there is
// neither a path nor a ball.
DerbyHitInfoData HomeRun(float feet) {
    DerbyHitInfoData hit;
    hit.hitResult = HitResult::HomeRun;
    hit.distance = feet;
    return hit;
}

DerbyHitInfoData Hit(float feet) {
    DerbyHitInfoData hit;
    hit.hitResult = HitResult::Hit;
    hit.distance = feet;
    return hit;
}

class DerbyDataTest : public DatabaseTest {
protected:
    DerbyDataTest() {
        std::vector<ZarvoHomeRunDerbyPlayerList::HRDPlayerElement> pool;
        for (const int id : kPoolIds) {
            pool.push_back({id});
        }
        // The pool is set through a static method and so outlasts the fixture. The destructor
        // clears it again, or the next test would draw from these eight batters.
        ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(
            std::make_shared<std::vector<ZarvoHomeRunDerbyPlayerList::HRDPlayerElement>>(pool));
    }
    ~DerbyDataTest() override { ZarvoHomeRunDerbyPlayerList::SetHRDPlayerList(nullptr); }

    /// A bracket of the pool's first batters, in pool order, the first of them the person's.
    std::shared_ptr<DerbyData> Bracket(int rounds) {
        std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>> slots;
        // The number of slots doubles with each round: 1 round takes 2 batters and 3 rounds take
        // 8. The pool holds eight ids, so more than 3 rounds would read past its end.
        for (int i = 0; i < (1 << rounds); ++i) {
            auto slot = std::make_shared<HRDBracketSetupPlayerModelData>();
            slot->playerID = kPoolIds[static_cast<size_t>(i)];
            slot->control = i == 0 ? HRDBracketSetupPlayerModelData::ControlType::P1
                                   : HRDBracketSetupPlayerModelData::ControlType::COM;
            // The person's slot has the number 0, so a slot of the computer needs -1 to stand
            // apart from it.
            slot->humanNumber = i == 0 ? 0 : -1;
            slots.push_back(slot);
        }
        return std::make_shared<DerbyData>(constants, rounds, 240.0f, &slots);
    }

    /// Plays the current turn with home runs of these lengths, then decides the match if it is its last turn.
    void PlayTurn(DerbyData& derby, std::vector<float> homeRuns) {
        // The turn has to be started before the hits are added, because home runs that come
        // earlier are stored but not counted.
        derby.MatchStarted();
        for (const float feet : homeRuns) {
            derby.AddHit(HomeRun(feet));
        }
        // This is called after each turn, the first of a match included, where it leaves the match
        // undecided.
        derby.CalculateMatchWinner(*constants);
    }

    // Contestants hold copies of the players, so the tests compare ids and not pointers.
    static int Id(const Contestant& contestant) { return contestant->batterData->Id(); }

    std::shared_ptr<DerbyConstants> constants = std::make_shared<DerbyConstants>();
};

TEST_F(DerbyDataTest, ThreeRoundsPairNeighboursAndWinnersMoveOnInBattingOrder) {
    auto derby = Bracket(3);
    ASSERT_EQ(derby->derbyTeamDatas.size(), 8u);
    ASSERT_EQ(derby->rounds.size(), 3u);
    EXPECT_EQ(derby->rounds[0].matches.size(), 4u);
    EXPECT_EQ(derby->rounds[1].matches.size(), 2u);
    EXPECT_EQ(derby->rounds[2].matches.size(), 1u);
    for (int k = 0; k < 4; ++k) {
        const auto& turns = derby->rounds[0].matches[static_cast<size_t>(k)].turns;
        // Match k pairs the pool's entries 2k and 2k + 1, while seeds count from one: the last
        // match, k = 3, has entries 6 and 7 and its first batter is seed 7.
        EXPECT_EQ(Id(turns[0].participant), kPoolIds[2 * static_cast<size_t>(k)]);
        EXPECT_EQ(Id(turns[1].participant), kPoolIds[2 * static_cast<size_t>(k) + 1]);
        EXPECT_EQ(turns[0].seedValue, 2 * k + 1);
    }
    EXPECT_EQ(derby->derbyTeamDatas[0]->playerType, eDerbyPlayerType::Player1);
    EXPECT_EQ(derby->derbyTeamDatas[0]->humanID, 0);
    EXPECT_EQ(derby->derbyTeamDatas[1]->playerType, eDerbyPlayerType::AI);
    // The unique id joins the player's id and his place in the bracket, counted from zero, here
    // "1184_3".
    EXPECT_EQ(derby->derbyTeamDatas[3]->contestantUniqueID, std::to_string(kPoolIds[3]) + "_3");

    // The second batter of each first-round match wins, so seeds 2, 4, 6, 8 meet in the second round.
    std::vector<DerbyTurnIncrementResult> steps;
    // One list of home runs for each turn, in batting order: 7 matches of 2 turns make 14.
    // Together with the last call, which finds nothing left to play, StartNextTurn gives 15
    // results.
    const std::vector<std::vector<float>> turns = {
        {400},      {400, 401}, {}, {350}, {}, {360}, {}, {370},  // first round
        {410, 420}, {410, 410}, {}, {430},                        // second round: 2 beats 4, 8 beats 6
        {450, 460}, {450, 455},                                   // final: 2 beats 8 on the longest
    };
    for (const auto& homeRuns : turns) {
        // The result tells which boundary was crossed to reach this turn, so the very first call
        // reports the start of the derby and not a next turn.
        steps.push_back(derby->StartNextTurn());
        PlayTurn(*derby, homeRuns);
    }
    steps.push_back(derby->StartNextTurn());
    EXPECT_EQ(steps, (std::vector{eDerbyStarted, eNextTurn, eNextMatch, eNextTurn, eNextMatch, eNextTurn, eNextMatch,
                                  eNextTurn, eNextRound, eNextTurn, eNextMatch, eNextTurn, eNextRound, eNextTurn,
                                  eDerbyFinished}));

    // Pool entries 1, 3, 5 and 7 are seeds 2, 4, 6 and 8. Winners keep the order of their matches:
    // the first match's winner bats first in the next round and the second match's winner bats
    // second.
    EXPECT_EQ(Id(derby->rounds[1].matches[0].turns[0].participant), kPoolIds[1]);
    EXPECT_EQ(Id(derby->rounds[1].matches[0].turns[1].participant), kPoolIds[3]);
    EXPECT_EQ(Id(derby->rounds[1].matches[1].turns[0].participant), kPoolIds[5]);
    EXPECT_EQ(Id(derby->rounds[2].matches[0].turns[1].participant), kPoolIds[7]);
    ASSERT_TRUE(derby->CheckIfGameOver());
    EXPECT_EQ(Id(derby->winningDerbyTeam), kPoolIds[1]);
    EXPECT_EQ(derby->derbyTeamDatas[0]->status, eDerbyEliminationStatus::eEliminated);
    // The champion keeps the status of one who goes through, although no round is left for him.
    EXPECT_EQ(derby->derbyTeamDatas[1]->status, eDerbyEliminationStatus::eThroughToNextRound);

    const auto total = derby->GetWinningTeamResult();
    ASSERT_TRUE(total.has_value());
    // The champion's result sums up all his turns: two home runs in each of three rounds make 6,
    // with 2541 feet in all and 460 as the longest.
    EXPECT_EQ(total->numberOfHRs, 6);
    EXPECT_FLOAT_EQ(*total->longestHR, 460.0f);
    EXPECT_FLOAT_EQ(*total->totalDistance, 400 + 401 + 410 + 420 + 450 + 460);
    EXPECT_EQ(total->turnIsWinner, true);

    // The person's side batted once and lost.
    const auto stats = derby->GetLeaderboardStats(eDerbyPlayerType::Player1);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->numHRs, 1);
    EXPECT_EQ(stats->win, 0);
    EXPECT_FLOAT_EQ(stats->totalDistance, 400.0f);
    // The computer's side has a record too, but its home runs are not counted there: it stays at 0
    // although computer batters hit plenty.
    EXPECT_EQ(derby->GetLeaderboardStats(eDerbyPlayerType::AI)->numHRs, 0);
}

TEST_F(DerbyDataTest, MatchesAreDecidedByHomeRunsThenTheLongestThenWhoBattedFirst) {
    struct Case {
        std::vector<float> first, second;
        bool firstWins;
    };
    // Number comes before length, so two of 400 beat one of 500. With equal numbers the longer
    // best one wins, 420 over 410. If that is level too, or nobody hit any, the one who batted
    // first wins.
    const Case cases[] = {
        {{400, 400}, {500}, true},
        {{400}, {400, 400}, false},
        {{410}, {420}, false},
        {{420}, {420}, true},
        {{}, {}, true},
    };
    for (const Case& c : cases) {
        auto derby = Bracket(1);
        derby->StartNextTurn();
        PlayTurn(*derby, c.first);
        EXPECT_FALSE(derby->CheckIfGameOver()) << "decided after one turn";
        derby->StartNextTurn();
        PlayTurn(*derby, c.second);
        ASSERT_TRUE(derby->CheckIfGameOver());
        EXPECT_EQ(Id(derby->winningDerbyTeam), c.firstWins ? kPoolIds[0] : kPoolIds[1]);
        const auto& turns = derby->rounds[0].matches[0].turns;
        EXPECT_EQ(turns[0].isWinner, c.firstWins);
        EXPECT_EQ(turns[1].isWinner, !c.firstWins);
        EXPECT_EQ(derby->StartNextTurn(), eDerbyFinished);
        // Asking again after the end changes nothing and gives the same answer.
        EXPECT_EQ(derby->StartNextTurn(), eDerbyFinished);
    }
}

TEST_F(DerbyDataTest, OnlyHomeRunsOfAStartedTurnCountAndOnlyTwoLongOnesMakeBonusMarks) {
    auto derby = Bracket(1);
    // Peeking tells what the next call would return without making the move, so derbyStarted is
    // still false after it.
    EXPECT_EQ(derby->PeekNextTurn(), eDerbyStarted);
    EXPECT_FALSE(derby->derbyStarted);
    EXPECT_EQ(derby->StartNextTurn(), eDerbyStarted);
    EXPECT_EQ(derby->PeekNextTurn(), eNextTurn);
    EXPECT_EQ(derby->currentTurnNum(), 0);

    derby->AddHit(HomeRun(450));  // before the turn has started
    // This is a reference into the derby, so the checks further down see the hits added later.
    const auto& turn = derby->rounds[0].matches[0].turns[0];
    EXPECT_EQ(turn.hits.size(), 1u);
    // The early home run is among the hits, yet the count is still empty, which is not the same as
    // zero.
    EXPECT_FALSE(turn.numberOfHRs.has_value());

    derby->MatchStarted();
    derby->AddHit(HomeRun(440));  // exactly the bonus distance: not long
    derby->AddHit(Hit(460));
    derby->AddHit(HomeRun(441));
    derby->AddHit(HomeRun(470));
    derby->AddHit(HomeRun(480));
    // All six hits are kept, but only the home runs of 440, 441, 470 and 480 count. The early 450
    // and the plain hit of 460 do not.
    EXPECT_EQ(turn.hits.size(), 6u);
    EXPECT_EQ(turn.numberOfHRs, 4);
    EXPECT_FLOAT_EQ(*turn.longestHRDistance, 480.0f);
    // Three counted home runs are longer than 440, and the marks stop at two.
    EXPECT_EQ(turn.numBonus, 2);
    // One number for each turn of the match, in batting order: the second batter has not been up
    // yet and has 0.
    EXPECT_EQ(derby->GetNumBonusCurrentMatch(), (std::array{2, 0}));
    EXPECT_EQ(derby->GetCurrentMatchResults().size(), 2u);
    EXPECT_FALSE(derby->GetLeaderboardStats(eDerbyPlayerType::AI)->win);
    EXPECT_FALSE(derby->GetTeamResult(derby->derbyTeamDatas[0]).has_value()) << "no champion yet";
}

TEST_F(DerbyDataTest, TurnResultsAreAskedForByNumbersFromOne) {
    auto derby = Bracket(2);
    const auto first = derby->GetResultsOfTurn(1, 1, 1, true);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Id(first->team), kPoolIds[0]);
    EXPECT_FALSE(first->numberOfHRs.has_value());
    EXPECT_FALSE(first->turnHasStarted);
    EXPECT_FALSE(first->turnIsWinner.has_value());
    EXPECT_EQ(std::tuple(first->roundNum, first->matchNum, first->turnNum), std::tuple(1, 1, 1));
    // This turn exists, so there is a result, but its contestant is null until the first round has
    // a winner. A round past the last gives no result at all.
    EXPECT_EQ(derby->GetResultsOfTurn(2, 1, 2, true)->team, nullptr) << "waits for a winner";
    EXPECT_FALSE(derby->GetResultsOfTurn(3, 1, 1, true).has_value());

    EXPECT_FALSE(derby->GetResultsOfTurn(1, 3, 1, true).has_value());
    // A turn number out of range logs an error, which must be announced before the call. For the
    // match number just above, no error is announced.
    ExpectError("invalid turnNum");
    EXPECT_FALSE(derby->GetResultsOfTurn(1, 1, 3, true).has_value());
    EXPECT_FALSE(derby->GetResultsOfMatch(1, 3).has_value());
    EXPECT_EQ(derby->GetResultsOfMatch(1, 2)->results.size(), 2u);
}

TEST_F(DerbyDataTest, ClearingEmptiesEveryTurnAndKeepsTheContestants) {
    auto derby = Bracket(2);
    derby->StartNextTurn();
    PlayTurn(*derby, {420});
    derby->StartNextTurn();
    PlayTurn(*derby, {});
    // The third start leaves the first match behind, so there is a winner in the second round and
    // a match number other than zero for the clearing to undo.
    derby->StartNextTurn();
    ASSERT_EQ(derby->currentMatchNum(), 1);
    ASSERT_NE(derby->rounds[1].matches[0].turns[0].participant, nullptr);

    derby->ClearGameData();
    EXPECT_FALSE(derby->derbyStarted);
    EXPECT_EQ(derby->currentMatchNum(), 0);
    for (const auto& round : derby->rounds) {
        for (const auto& match : round.matches) {
            for (const auto& turn : match.turns) {
                // Clearing empties the first round's places as well. The contestants themselves
                // live on in derbyTeamDatas, from which the next call but one can pair them anew.
                EXPECT_EQ(turn.participant, nullptr);
                EXPECT_TRUE(turn.hits.empty());
                EXPECT_FALSE(turn.numberOfHRs.has_value());
            }
        }
    }
    EXPECT_EQ(derby->derbyTeamDatas.size(), 4u);
    // Without this the cleared bracket would have nobody to bat. The pairing is the original one
    // again, with pool entry 2 opening the second match.
    derby->SetInitialPlayerOrder(*constants);
    EXPECT_EQ(Id(derby->rounds[0].matches[1].turns[0].participant), kPoolIds[2]);

    std::map<int, int> seen;
    engine::SeedRandom(3);
    derby->RerollSeeds();
    for (const auto& match : derby->rounds[0].matches) {
        for (const auto& turn : match.turns) {
            ++seen[Id(turn.participant)];
        }
    }
    // The first round has four turns, so four different ids mean that nobody was paired twice and
    // nobody left out.
    EXPECT_EQ(seen.size(), 4u) << "every contestant is paired once";
    // The seed belongs to the place and not to the batter: the first place has seed 1 whoever is
    // drawn into it.
    EXPECT_EQ(derby->rounds[0].matches[0].turns[0].seedValue, 1);
}

// What is asked of the derby beside its turns: whether it keeps the regulation settings, a player's seed and the
// pitchers who face the match's batters; a stranger has no seed and a match past the round's is none.
TEST_F(DerbyDataTest, TheRegulationSettingsSeedsAndPitchersAreFoundAndStrangersHaveNone) {
    // The regulation derby has three rounds of 240-second turns. The second case departs from it
    // in the rounds, the third in the length of a turn.
    EXPECT_TRUE(Bracket(3)->IsUsingDefaultSettings());
    EXPECT_FALSE(Bracket(2)->IsUsingDefaultSettings());
    EXPECT_FALSE(DerbyData(constants, 3, 180.0f, nullptr).IsUsingDefaultSettings());

    auto derby = Bracket(2);
    // The seed is the place in the bracket counted from one, so index 2 gives 3.
    EXPECT_EQ(derby->GetSeedValueForPlayer(*derby->derbyTeamDatas[2]->batterData), 3);
    const auto pitchers = derby->GetCurrentMatchPitchers();
    ASSERT_EQ(pitchers.size(), 2u);
    EXPECT_EQ(pitchers[0], derby->derbyTeamDatas[0]->PitcherData());
    EXPECT_EQ(pitchers[1], derby->derbyTeamDatas[1]->PitcherData());

    ExpectError("Did not find player in the HRD player list!");
    // Entry 6 is not among the four batters of this bracket. The answer 0 cannot be mistaken for a
    // seed, because those begin at 1.
    EXPECT_EQ(derby->GetSeedValueForPlayer(*Players().GetPlayerData(kPoolIds[6])), 0);
    ExpectError("Did not find HRDPlayer in the HRD player list!");
    // The player is in the bracket, but this contestant was newly made for him and is not the
    // derby's own, so he counts as a stranger.
    EXPECT_EQ(derby->GetSeedValueForTeam(ZarvoHomeRunDerbyPlayerList::CreateHRDPlayerList({kPoolIds[0]}).front()), 0);
    std::vector<std::string> warnings;
    {
        // The sink listens only inside this block, so the warnings compared below come from the
        // one call to GetMatch.
        const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                                   engine::LogLevel::Warning);
        EXPECT_EQ(derby->rounds[0].GetMatch(2), nullptr);
    }
    EXPECT_EQ(warnings, std::vector<std::string>{"GetMatch was called with an out-of-bounds index parameter."});
    ExpectError("Could not find an empty turn to add a player!");
    // Both turns of the match are taken, so the newcomer is refused and the second batter keeps
    // his place.
    EXPECT_FALSE(derby->rounds[0].matches[0].AddParticipant(derby->derbyTeamDatas[3], 4));
    EXPECT_EQ(derby->rounds[0].matches[0].turns[1].participant, derby->derbyTeamDatas[1]);
}

// Four rounds would take sixteen batters in eight first matches, which the bracket cannot pair.
TEST_F(DerbyDataTest, AFirstRoundOfOtherThanOneTwoOrFourMatchesPairsNobody) {
    // The pairing takes place in the constructor, so the error has to be announced before the
    // derby is made. All four rounds are still built, with their places empty.
    ExpectError("Unknown number of matches in derby! Expected 1, 2, or 4, but found 8");
    const DerbyData derby(constants, 4, 240.0f, nullptr);
    ASSERT_EQ(derby.rounds.size(), 4u);
    for (const auto& match : derby.rounds[0].matches) {
        EXPECT_EQ(match.turns[0].participant, nullptr);
        EXPECT_EQ(match.turns[1].participant, nullptr);
    }
}

TEST_F(DerbyDataTest, ADerbyWithoutBattersDrawsTheComputerFromThePoolTheSameForTheSameSeed) {
    // Each draw sets the same seed before making its derby, or the second one would carry on from
    // wherever the random numbers had got to.
    const auto draw = [&] {
        engine::SeedRandom(11);
        const DerbyData derby(constants, 3, 60.0f, nullptr);
        std::vector<int> ids;
        for (const auto& contestant : derby.derbyTeamDatas) {
            // An EXPECT and not an ASSERT, because the latter returns without a value and this
            // lambda has to return its ids.
            EXPECT_EQ(contestant->playerType, eDerbyPlayerType::AI);
            ids.push_back(Id(contestant));
        }
        return ids;
    };
    const auto ids = draw();
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids, draw());
    auto sorted = ids;
    std::ranges::sort(sorted);
    auto pool = kPoolIds;
    std::ranges::sort(pool);
    // Eight are drawn from a pool of eight, so the sorted lists match only if each batter was
    // drawn exactly once.
    EXPECT_EQ(sorted, pool);
}

TEST_F(DerbyDataTest, ThePoolGivesEachBatterACopyAPitcherAndACatcher) {
    EXPECT_TRUE(ZarvoHomeRunDerbyPlayerList::CreateHRDPlayerList({}).empty());
    // A draw of nobody is allowed and gives an empty list, even with null for the second argument.
    EXPECT_TRUE(ZarvoHomeRunDerbyPlayerList::GetRandomHRDPlayers(0, nullptr).empty());

    const auto contestants = ZarvoHomeRunDerbyPlayerList::GetHRDPlayerList();
    ASSERT_EQ(contestants.size(), kPoolIds.size());
    for (const auto& contestant : contestants) {
        ASSERT_NE(contestant, nullptr);
        const auto stored = Players().GetPlayerData(Id(contestant));
        // The pointers differ, so a change made to a contestant's batter does not reach the player
        // held by the database.
        EXPECT_NE(contestant->batterData, stored) << "a copy";
        ASSERT_NE(contestant->PitcherData(), nullptr);
        ASSERT_NE(contestant->CatcherData(), nullptr);
        EXPECT_EQ(contestant->PitcherData()->Team(), stored->Team());
        EXPECT_EQ(contestant->PitcherData()->NaturalPosition(), eZarvoTeamPosition::StartingPitcher);
        EXPECT_EQ(contestant->CatcherData()->NaturalPosition(), eZarvoTeamPosition::Catcher);
        EXPECT_NE(contestant->league, eLeague::None);
    }

    // A batter of no club bats for the game's own team and faces the first league's all-stars.
    int clubless = -1;
    // Any player without a club will do, so the search ends at the first one found.
    for (const int id : Players().GetAllPlayerIds()) {
        if (Players().GetPlayerData(id)->Team() == eTeam::None) {
            clubless = id;
            break;
        }
    }
    ASSERT_NE(clubless, -1);
    // The same id twice gives two contestants: the list is not rid of duplicates, and a contestant
    // is not shared between them.
    const auto free = ZarvoHomeRunDerbyPlayerList::CreateHRDPlayerList({clubless, clubless});
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0]->batterData->Team(), eTeam::Zarvo);
    // The new team was given to the contestant's copy; the stored player still has no club.
    EXPECT_EQ(Players().GetPlayerData(clubless)->Team(), eTeam::None);
    ASSERT_NE(free[0]->PitcherData(), nullptr);
    const auto allStars = Players().GetPlayerIdsByTeam(eTeam::AL_AllStar);
    EXPECT_NE(std::ranges::find(allStars, free[0]->PitcherData()->Id()), allStars.end());
    EXPECT_NE(free[0], free[1]) << "a fresh contestant each time";
}

// The pool's self-test writes every batter of the pool in its order, then draws of eight down to one batter, then ten
// single draws, each with his name and league.
TEST_F(DerbyDataTest, ThePoolsSelfTestWritesThePoolAndItsDrawsWithEachBattersLeague) {
    std::vector<std::string> pool;
    std::map<std::string, int> draws;
    int singles = 0;
    {
        // The sink sorts the messages by how they begin: pool entries are kept in order, while the
        // draws are counted by their first line, such as "RandomHRDPlayer(3):".
        const engine::LogSink sink([&](const engine::LogEntry& entry) {
            const std::string text(entry.text);
            if (text.starts_with("HRDPlayer:\n")) {
                pool.push_back(text);
            } else if (text.starts_with("RandomHRDPlayer(")) {
                ++draws[text.substr(0, text.find('\n'))];
            } else if (text.starts_with("One random HRD player:\n")) {
                ++singles;
                EXPECT_TRUE(text.ends_with(" plays for the American league.") ||
                            text.ends_with(" plays for the National league."))
                    << text;
            }
        });
        ZarvoHomeRunDerbyPlayerList::TestHomeRunDerbyPlayerList();
    }
    ASSERT_EQ(pool.size(), kPoolIds.size());
    for (size_t i = 0; i < kPoolIds.size(); ++i) {
        const auto batter = Players().GetPlayerData(kPoolIds[i]);
        const std::string league(engine::EnumName(eTeamExtension::GetLeague(batter->Team())));
        // The entries are compared place by place, so the pool's order counts as well as the names
        // and leagues.
        EXPECT_EQ(pool[i], "HRDPlayer:\n" + batter->FirstName() + " " + batter->LastName() + " who is in the " +
                               league + " league.");
    }
    std::map<std::string, int> expected;
    for (int n = 1; n <= 8; ++n) {
        // A draw of n batters writes n messages with the same first line, so the header for 3 is
        // seen three times. The map compares the counts but not the order in which the draws came.
        expected["RandomHRDPlayer(" + std::to_string(n) + "):"] = n;
    }
    EXPECT_EQ(draws, expected);
    EXPECT_EQ(singles, 10);
}

TEST_F(DerbyDataTest, EveryClubAndTheAllStarsHaveAPitcherAndACatcherForTheDerby) {
    // The loop walks the enum's numbers from 0 up to and including AL_AllStar, so a team placed
    // after that one would not be checked.
    for (int t = 0; t <= engine::ToInt(eTeam::AL_AllStar); ++t) {
        const auto team = static_cast<eTeam>(t);
        std::vector<int> ids = Players().GetPlayerIdsByTeam(team);
        ASSERT_FALSE(ids.empty()) << engine::EnumName(team);
        // The batter is cloned before his team is set, which keeps the database as it was. Setting
        // the team ties the contestant to the team under test, whatever club the player's own
        // record names.
        auto batter = Players().GetPlayerData(ids.front())->Clone();
        batter->SetTeam(team);
        DerbyTeamData contestant(batter);
        EXPECT_NE(contestant.PitcherData(), nullptr) << engine::EnumName(team);
        EXPECT_NE(contestant.CatcherData(), nullptr) << engine::EnumName(team);
    }
}

TEST_F(DerbyDataTest, TheSelfTestPlaysADerbyOfOneTwoAndThreeRoundsAndLogsThatEachPassed) {
    std::vector<std::string> lines;
    {
        const engine::LogSink sink([&](const engine::LogEntry& entry) {
            // Other messages of the self-test are passed over. The whole list is compared in the
            // end, so an extra line with this prefix fails the test just as a lacking one does.
            if (std::string_view(entry.text).starts_with("HRDModeData")) {
                lines.emplace_back(entry.text);
            }
        });
        DerbyData::TestHRDModeData(*constants);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"HRDModeData test 1 passed", "HRDModeData test 2 passed",
                                               "HRDModeData test 3 passed"}));
}

}  // namespace
}  // namespace game
