/*
 * Takes short franchise seasons through the winter and checks who retires and who replaces him,
 * which injuries last, how finished seasons are filed under the clubs and how careers add up. Most
 * tests start a franchise with saving off, play the season out and roll it over, in that order,
 * because the winter works on the finished season and then puts a new one in its place. Some run
 * the two halves of the rollover separately to look at the state between them. Others set ages or
 * candidate lists by hand and call the retirement code directly.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "game/data/franchise/player_progress.h"
#include "game/data/game_utils.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/player_ranking_calculator.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_team.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "game/season/franchise/trade_rule.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

using eSaving = FranchiseYear::eSaving;
constexpr eTeam kUserClub{5};

class FranchiseWinter : public FranchiseTest {
protected:
    // The franchise is left at the end of its first season with the winter still to come, so a
    // test can change the finished season before it rolls over. Injuries are off unless the test
    // asks for them.
    void StartAndPlayOut(eInjurySetting injuries = eInjurySetting::Off) {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub, .injuries = injuries},
                                    eSaving::Never),
            "the start");
        Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the season");
    }

    // Goes through all careers, not just those of players with a club, because a retiree no longer
    // has one. A career that has not ended holds -1 as its year and so matches no real one.
    static std::vector<std::shared_ptr<PlayerProgress>> RetireesOf(int year) {
        std::vector<std::shared_ptr<PlayerProgress>> retirees;
        const auto careers = TheFranchise().PlayerProgressList();
        for (const int id : careers->GetKeys()) {
            if (careers->GetPlayerProgress(id)->RetiredYear() == year) {
                retirees.push_back(careers->GetPlayerProgress(id));
            }
        }
        return retirees;
    }

    // Only the Original set of the normal clubs is searched; a player who stands in another set
    // alone counts as being on no roster.
    static bool IsOnAnyRoster(int playerId) {
        return std::ranges::any_of(eTeamExtension::GetAllNormalTeams(), [&](eTeam club) {
            return Database().GetZarvoTeam(club, eRosterType::Original)->ContainsPlayer(playerId);
        });
    }
};

TEST_F(FranchiseWinter, ARetireeLeavesHisClubButHisLastSeasonStaysWithItAndNobodyRetiresTwice) {
    StartAndPlayOut();
    // Every career has three years ahead of it when it is given a curve, so the first retirements come later.
    int year = Franchise::kCurrentYear;
    Run(FranchiseYear::Rollover(eSaving::Never), "the first winter");
    // The year always names the winter just finished. If nobody retires in the first, one more
    // season and winter are run and the year moves on by one with them. The limit of five further
    // years ends the loop if nobody ever retires, and the check after it then fails.
    while (RetireesOf(year).empty() && year < Franchise::kCurrentYear + 5) {
        Run(FranchiseYear::PlayOutSeason(eSaving::Never), "a season");
        Run(FranchiseYear::Rollover(eSaving::Never), "a winter");
        ++year;
    }
    const auto first = RetireesOf(year);
    ASSERT_FALSE(first.empty());
    int withoutClub = 0;
    for (const auto& career : first) {
        SCOPED_TRACE(career->Id());
        EXPECT_EQ(Players().GetPlayerData(career->Id())->Team(), eTeam::None);
        EXPECT_FALSE(IsOnAnyRoster(career->Id()));
        // A man who retired as a free agent has no club to be filed under and nobody took his
        // place, so he is only counted, for the yearly limit checked after the loop.
        if (career->RetiredTeam() == eTeam::None) {
            ++withoutClub;
            continue;
        }
        const auto archive = TheFranchise().GetYearlyTeamPlayerStatsForTeam(career->RetiredTeam(), year);
        EXPECT_TRUE(archive->GetPlayerStatsRecord(career->Id())) << "his last season is not filed under his club";
        EXPECT_TRUE(Database()
                        .GetZarvoTeam(career->RetiredTeam(), eRosterType::Original)
                        ->ContainsPlayer(career->RetiringReplacement()));
    }
    EXPECT_LE(withoutClub, Franchise::kMaxFreeAgentsToRetirePerYear);

    // One more full year is needed to show that the next winter neither gives the earlier retirees
    // a new year, which would shrink their group, nor comes out without retirees of its own.
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the next season");
    Run(FranchiseYear::Rollover(eSaving::Never), "the next winter");
    // The retirees keep their year, and the free agents who retire next are others.
    EXPECT_EQ(RetireesOf(year).size(), first.size());
    EXPECT_FALSE(RetireesOf(year + 1).empty());
}

TEST_F(FranchiseWinter, InjuriesCrossTheWinterButThoseOverByOpeningDayKeepNobodyOut) {
    StartAndPlayOut(eInjurySetting::Medium);
    // This refers to the season that ends here. After the rollover the franchise has another
    // current season, which is why the injuries are read through a fresh lookup below.
    Season& finished = *TheFranchise().CurrentSeason();
    const std::vector<int> userPlayers = Players().GetPlayerIdsByTeam(kUserClub);
    ASSERT_GE(userPlayers.size(), 2u);
    const engine::DateTime october(2019, 10, 20);
    // Both are injured in the postseason's days, which its own list keeps.
    const auto healed = std::make_shared<PlayerInjury>(userPlayers[0], eInjury::AnkleSprain, eBodySide::Left,
                                                       eInjurySeverity::Moderate, 30.0f, october);
    // Both injuries start on the same day and differ in severity and length, 30 against 400, so
    // the length has to decide which of them is still there in the new season.
    const auto lasting = std::make_shared<PlayerInjury>(userPlayers[1], eInjury::AnkleSprain, eBodySide::Left,
                                                        eInjurySeverity::Severe, 400.0f, october);
    finished.Postseason()->GetInjuries()->SetInjury(healed);
    finished.Postseason()->GetInjuries()->SetInjury(lasting);

    Run(FranchiseYear::Rollover(eSaving::Never), "the winter");
    const ZarvoPlayerInjuryList& injuries = *TheFranchise().CurrentSeason()->PlayerInjuries();
    EXPECT_FALSE(injuries.GetInjury(userPlayers[0])) << "an injury over by opening day";
    EXPECT_TRUE(injuries.GetInjury(userPlayers[1])) << "an injury that lasts into the new season";
}

TEST_F(FranchiseWinter, SimulatingToADayBeforeTheNextGameReplaysNothing) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Season& season = *TheFranchise().CurrentSeason();
    // Day 0 lies behind from the second call on at the latest, yet each call is expected to play
    // one new game. Three calls therefore leave the user's club with exactly 3 games played.
    for (int step = 0; step < 3; ++step) {
        Run(season.SimToSeasonDay(0), "a day long gone");
    }
    const int length = SeasonTypeExt::GetLength(eSeasonType::Short, false);
    EXPECT_EQ(season.GetGamesPlayed(kUserClub), 3);
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the season");
    // A game played twice would push its clubs over the season's length, and one left out would
    // keep them under it, so each club is checked and not just the user's.
    for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
        EXPECT_EQ(season.GetGamesPlayed(club), length) << engine::EnumName(club);
    }
}

TEST_F(FranchiseWinter,
       ARetireeIsReplacedByTheBetterFitOfTheFreeAgentsAndHisClubsMinorsThenByTheStrongerOfTwoEqualFits) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Franchise& franchise = TheFranchise();
    const auto club = Database().GetZarvoTeam(kUserClub, eRosterType::Original);
    const PlayerRankingCalculator& rankings = *PlayerRankingCalculator::Instance();
    // An id without player data gives None, so it is grouped apart and can't pass for a shortstop
    // or a pitcher.
    const auto positionOf = [](int id) {
        const auto player = Players().GetPlayerData(id);
        return player ? player->NaturalPosition() : eZarvoTeamPosition::None;
    };
    const auto rankOf = [&](int id) {
        return rankings.GetPlayerRanking(eRankingType::Overall, *Players().GetPlayerData(id));
    };

    // A shortstop of the club retires; the candidates are players of no club's roster, by natural position.
    std::shared_ptr<PlayerData> retiree;
    // The loop doesn't stop at the first match, so the last shortstop on the roster is taken; any
    // of them would serve.
    for (const int id : club->PlayersOnRoster(kFullRosterSize)) {
        if (positionOf(id) == eZarvoTeamPosition::Shortstop) {
            retiree = Players().GetPlayerData(id);
        }
    }
    ASSERT_NE(retiree, nullptr);
    // The trailing underscore is there because the plain word is a keyword of the language.
    std::map<eZarvoTeamPosition, std::vector<int>> unsigned_;
    for (const int id : franchise.FreeAgentPlayers()) {
        unsigned_[positionOf(id)].push_back(id);
    }
    std::vector<int>& shortstops = unsigned_[eZarvoTeamPosition::Shortstop];
    ASSERT_GE(shortstops.size(), 2u);
    // The sort runs from the highest rating down, so the front is the strongest and the back the
    // weakest. Their ratings must differ, or the cases with two shortstops would have no single
    // right answer.
    std::ranges::sort(shortstops, std::greater(), rankOf);
    const int strongShortstop = shortstops.front();
    const int weakShortstop = shortstops.back();
    ASSERT_GT(rankOf(strongShortstop), rankOf(weakShortstop));
    std::vector<int>& starters = unsigned_[eZarvoTeamPosition::StartingPitcher];
    ASSERT_FALSE(starters.empty());
    // The best starting pitcher is chosen to give rating every chance to win over fit; he must
    // still lose to the weakest shortstop.
    const int pitcher = *std::ranges::max_element(starters, {}, rankOf);

    // One set of candidates and the man expected from it. An empty replacement means that the
    // search must come back with nobody.
    struct Case {
        const char* what;
        std::vector<int> freeAgents;
        std::vector<int> minors;
        std::optional<int> replacement;
    };
    const Case cases[] = {
        {"the free agent rated higher", {strongShortstop}, {weakShortstop}, strongShortstop},
        {"the minor leaguer rated higher", {weakShortstop}, {strongShortstop}, strongShortstop},
        {"a pitcher fits a shortstop's place worse than any shortstop", {pitcher}, {weakShortstop}, weakShortstop},
        {"a pitcher when nobody else is there", {pitcher}, {}, pitcher},
        {"nobody", {}, {}, std::nullopt},
    };
    const std::vector<int> keptFreeAgents = franchise.FreeAgentPlayers();
    const std::vector<int> keptMinors = club->MinorLeaguePlayers();
    // One winter's retirees share the rankings made for the first of them, whatever pools the later ones look over.
    KnownRankings known;
    for (const Case& test : cases) {
        // Both lists are replaced whole for each case while the known rankings stay. By the last
        // case the rankings have served four searches and both lists are empty, so a man
        // remembered from an earlier case must not be offered.
        franchise.FreeAgentPlayers() = test.freeAgents;
        club->MinorLeaguePlayers() = test.minors;
        const std::optional<RankedPlayerData> found = franchise.FindRetireeReplacement(*retiree, kUserClub, known);
        ASSERT_EQ(found.has_value(), test.replacement.has_value()) << test.what;
        if (found) {
            EXPECT_EQ(found->Data->Id(), *test.replacement) << test.what;
        }
    }

    // A relief pitcher is replaced by a relief pitcher only.
    std::shared_ptr<PlayerData> reliever;
    for (const int id : club->PlayersOnRoster(kFullRosterSize)) {
        if (positionOf(id) == eZarvoTeamPosition::ReliefPitcher) {
            reliever = Players().GetPlayerData(id);
        }
    }
    ASSERT_NE(reliever, nullptr);
    // The same pitcher was accepted for the shortstop's place when nobody else was there, so this
    // shows that the rule for relievers is stricter: neither a starting pitcher nor a shortstop
    // will do.
    franchise.FreeAgentPlayers() = {pitcher};
    club->MinorLeaguePlayers() = {strongShortstop};
    EXPECT_FALSE(franchise.FindRetireeReplacement(*reliever, kUserClub, known).has_value());

    // A minor leaguer called up to the reserves is still on the minors list, but already holds a place of his own.
    club->AddReservePlayer(strongShortstop);
    franchise.FreeAgentPlayers() = {weakShortstop};
    club->MinorLeaguePlayers() = {strongShortstop};
    // The stronger shortstop would win on rating, as the second case showed. That the weaker one
    // is found proves that a man already on the club's roster is passed over.
    const std::optional<RankedPlayerData> found = franchise.FindRetireeReplacement(*retiree, kUserClub, known);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Data->Id(), weakShortstop);
    // He was added to the reserves for this check alone, so he is taken out again before the two
    // lists are put back.
    std::erase(club->ReservePlayers(), strongShortstop);

    franchise.FreeAgentPlayers() = keptFreeAgents;
    club->MinorLeaguePlayers() = keptMinors;
}

// Each of a winter's retirees looks over the free agents that the ones before him left: the men they took, those who
// retired, and the list set anew.
TEST_F(FranchiseWinter, EachOfAWintersRetireesFindsTheReplacementThatAFreshLookOverTheFreeAgentsFinds) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Franchise& franchise = TheFranchise();
    const auto club = Database().GetZarvoTeam(kUserClub, eRosterType::Original);
    const std::vector<int> keptFreeAgents = franchise.FreeAgentPlayers();
    const std::vector<int> keptMinors = club->MinorLeaguePlayers();
    // With no minor leaguers left, every replacement comes from the free agents, so erasing the
    // man found from that list is enough to take him out of the running.
    club->MinorLeaguePlayers().clear();
    std::vector<std::shared_ptr<PlayerData>> retirees;
    for (const int id : club->PlayersOnRoster(kFullRosterSize)) {
        if (auto player = Players().GetPlayerData(id)) {
            retirees.push_back(std::move(player));
        }
    }
    // The list of free agents is last changed after the fifth retiree, at index 4, so a sixth is
    // needed to search it in that state.
    ASSERT_GE(retirees.size(), 6u);

    KnownRankings known;
    const auto expectAsAFreshLook = [&](const PlayerData& retiree, const char* what) -> int {
        // This look starts with no rankings at all, while the other one carries its rankings from
        // retiree to retiree. Both must name the same man with the same rank, whatever has
        // happened to the list in between.
        KnownRankings fresh;
        const std::optional<RankedPlayerData> expected = franchise.FindRetireeReplacement(retiree, kUserClub, fresh);
        const std::optional<RankedPlayerData> found = franchise.FindRetireeReplacement(retiree, kUserClub, known);
        EXPECT_EQ(found.has_value(), expected.has_value()) << what;
        // A failed EXPECT lets the function run on, so both results are tested before they are
        // read. An ASSERT can't be used here, because it returns without a value and this lambda
        // returns an int.
        if (found && expected) {
            EXPECT_EQ(found->Data->Id(), expected->Data->Id()) << what;
            EXPECT_EQ(found->Rank, expected->Rank) << what;
        }
        return found ? found->Data->Id() : -1;
    };
    std::vector<std::shared_ptr<PlayerProgress>> retired;
    for (std::size_t index = 0; index < retirees.size(); ++index) {
        const int taken = expectAsAFreshLook(*retirees[index], "a retiree");
        ASSERT_NE(taken, -1);
        // The search only names a man and leaves him on the list, which is why two searches in a
        // row can agree. Taking him off is left to the caller.
        std::erase(franchise.FreeAgentPlayers(), taken);
        if (index == 1) {
            // The man whom the next retiree would take retires himself, and stays on the list.
            KnownRankings look;
            // A separate set of rankings is used to learn whom the next retiree would take, so
            // that this extra look doesn't touch the shared one under test.
            const std::optional<RankedPlayerData> next =
                franchise.FindRetireeReplacement(*retirees[index + 1], kUserClub, look);
            ASSERT_TRUE(next.has_value());
            retired.push_back(Players().GetPlayerProgress(next->Data->Id()));
            ASSERT_NE(retired.back(), nullptr);
            retired.back()->SetRetiredYear(2019);
        } else if (index == 3) {
            // The man just taken goes back to the end of the list, so the next search must
            // consider him again although he was gone for a moment.
            franchise.FreeAgentPlayers().push_back(taken);
        } else if (index == 4) {
            // The same men now stand in the opposite order, so rankings tied to places in the list
            // would point at the wrong players.
            std::ranges::reverse(franchise.FreeAgentPlayers());
        }
    }
    // The mark was set on the player's real career, so it is taken back to -1, the value of a man
    // who hasn't retired.
    for (const auto& career : retired) {
        career->SetRetiredYear(-1);
    }
    franchise.FreeAgentPlayers() = keptFreeAgents;
    club->MinorLeaguePlayers() = keptMinors;
}

TEST_F(FranchiseWinter, OfFiveOfAClubsPlayersWhoseCareersHaveRunOutTheTwoGeneratedAndTheWeakestOfTheOthersRetire) {
    SignIn();
    Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = kUserClub}, eSaving::Never), "the start");
    Franchise& franchise = TheFranchise();
    constexpr eTeam kClub{12};
    const auto club = Database().GetZarvoTeam(kClub, eRosterType::Original);
    const PlayerRankingCalculator& rankings = *PlayerRankingCalculator::Instance();
    const auto rankOf = [&](int id) {
        return rankings.GetPlayerRanking(eRankingType::Overall, *Players().GetPlayerData(id));
    };

    // Two young men generated for the club's minor league, and three of its own men past the end of their curves.
    const std::size_t minors = club->MinorLeaguePlayers().size();
    // Cutting the list to 23 at most makes room for the fill that follows. The type of min is
    // spelled out because the size and the plain number have different types.
    club->MinorLeaguePlayers().resize(std::min<std::size_t>(minors, 23));
    franchise.FillMinorLeaguePlayerList(kClub);
    // The fill adds to the end of the list, so its last two entries are newly generated men; their
    // player type is checked below.
    std::vector<int> generated(club->MinorLeaguePlayers().end() - 2, club->MinorLeaguePlayers().end());
    // The club's three weakest men, so that the generated, who go first, do not go first by their ratings alone.
    std::vector<int> own;
    for (const int id : club->PlayersOnRoster(kFullRosterSize)) {
        // Only entries with both player data and a career can be rated and aged, so the rest are
        // left out.
        if (id > 0 && Players().GetPlayerData(id) && Players().GetPlayerProgress(id)) {
            own.push_back(id);
        }
    }
    std::ranges::sort(own, {}, rankOf);
    own.resize(3);
    // Even the lower rated of the two generated men stands above the club's second weakest. By
    // rating alone both own[0] and own[1] would go before either of them, so their retirement can
    // only come from being generated.
    ASSERT_GT(rankOf(std::ranges::min(generated, {}, rankOf)), rankOf(own[1]));
    for (const int id : generated) {
        ASSERT_EQ(Players().GetPlayerData(id)->PlayerType(), ePlayerDataType::GeneratedMinorLeaguer);
    }
    // Everyone else of the club is young enough to play on.
    std::vector<int> everyone = club->PlayersOnRoster(kFullRosterSize);
    everyone.insert(everyone.end(), club->MinorLeaguePlayers().begin(), club->MinorLeaguePlayers().end());
    // The young age is given to the whole club first, including the five chosen men, and those
    // five are made old afterwards. In the reverse order nobody would be due to retire.
    for (const int id : everyone) {
        if (const auto career = Players().GetPlayerProgress(id)) {
            career->SetAge(21);
        }
    }
    for (const int id : generated) {
        Players().GetPlayerProgress(id)->SetAge(80);
    }
    for (const int id : own) {
        Players().GetPlayerProgress(id)->SetAge(80);
    }

    const int year = Franchise::kCurrentYear;
    // Five men are past their careers, but only three are expected to go: both generated ones and
    // the weakest of the other three. The remaining two must keep -1.
    franchise.AdvancePlayerCareers(year);
    for (const int id : generated) {
        EXPECT_EQ(Players().GetPlayerProgress(id)->RetiredYear(), year) << "generated " << id;
    }
    // The year has moved their ratings a little; the weakest is the weakest as the year leaves them.
    std::ranges::sort(own, {}, rankOf);
    EXPECT_EQ(Players().GetPlayerProgress(own[0])->RetiredYear(), year) << "the weakest";
    EXPECT_EQ(Players().GetPlayerProgress(own[1])->RetiredYear(), -1);
    EXPECT_EQ(Players().GetPlayerProgress(own[2])->RetiredYear(), -1) << "the best";
}

TEST_F(FranchiseWinter, APlayersCareerHoldsAYearForEachFinishedSeasonOfHisClubAndOneForThisSeasonWithTheirSums) {
    StartAndPlayOut();
    Run(FranchiseYear::Rollover(eSaving::Never), "the first winter");
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the second season");
    Run(FranchiseYear::Rollover(eSaving::Never), "the second winter");
    Franchise& franchise = TheFranchise();
    ASSERT_EQ(franchise.CurrentSeason()->CurrentYear(), Franchise::kCurrentYear + 2);

    // A batter filed under his club in both finished years.
    const auto first = franchise.GetYearlyTeamPlayerStatsForTeam(kUserClub, Franchise::kCurrentYear);
    const auto second = franchise.GetYearlyTeamPlayerStatsForTeam(kUserClub, Franchise::kCurrentYear + 1);
    ASSERT_TRUE(first && second);
    int batter = -1;
    // A batter with at-bats in both years is needed, since zeros would let a year that was lost or
    // counted twice go unnoticed. Somebody who has left the club has no record in the second year
    // and is skipped.
    for (const auto& record : first->PlayerStatRecords()) {
        const auto later = second->GetPlayerStatsRecord(record->Id());
        if (later && record->GetTotalStat(eStats::AtBats) > 0 && later->GetTotalStat(eStats::AtBats) > 0) {
            batter = record->Id();
            break;
        }
    }
    ASSERT_NE(batter, -1);
    // A year before the franchise began and one past its longest run both give null instead of an
    // empty record.
    EXPECT_EQ(franchise.GetYearlyTeamPlayerStatsForTeam(kUserClub, Franchise::kCurrentYear - 1), nullptr);
    EXPECT_EQ(franchise.GetYearlyTeamPlayerStatsForTeam(kUserClub, Franchise::kCurrentYear + Franchise::kMaxNumSeasons),
              nullptr);

    const auto careers = franchise.GetPlayersCareerStats(std::vector{batter});
    const Franchise::YearStats& years = careers.at(batter);
    // Two finished years come from the archives, oldest first, and the season just opened is the
    // last. The sum below must take in all three.
    ASSERT_EQ(years.size(), 3u);
    const int atBats[] = {first->GetPlayerStatsRecord(batter)->GetTotalStat(eStats::AtBats),
                          second->GetPlayerStatsRecord(batter)->GetTotalStat(eStats::AtBats),
                          Players().GetPlayerStats(batter)->GetTotalStat(eStats::AtBats)};
    for (std::size_t year = 0; year < years.size(); ++year) {
        EXPECT_EQ(years[year]->GetTotalStat(eStats::AtBats), atBats[year]) << year;
    }
    const auto total = Franchise::GetCareerStats(batter, years);
    EXPECT_EQ(total->GetTotalStat(eStats::AtBats), atBats[0] + atBats[1] + atBats[2]);
    EXPECT_EQ(total->Years(), 3);

    // Without any years the result is still a record, with zero in each value read here, so a
    // caller needn't test for null.
    const auto none = Franchise::GetCareerStats(batter, {});
    EXPECT_EQ(none->GetTotalStat(eStats::AtBats), 0);
    EXPECT_EQ(none->Years(), 0);
    EXPECT_EQ(none->MaxStamina(), 0.0f);
}

TEST_F(FranchiseWinter, TheFirstWinterFilesEachSeasonUnderTheClubAManEndsItWithAndOpensTheNextYearOnTheSameTerms) {
    SignIn();
    const FranchiseYear::Settings settings{.seasonType = eSeasonType::Short,
                                           .team = kUserClub,
                                           .injuries = eInjurySetting::Minor,
                                           .trades = eTradesSetting::Limited};
    Run(FranchiseYear::StartNew(settings, eSaving::Never), "the start");
    Run(FranchiseYear::PlayOutSeason(eSaving::Never), "the season");
    Franchise& franchise = TheFranchise();
    // The shared pointer keeps the finished season alive after the rollover has replaced it; its
    // records are compared with the archives at the end.
    const std::shared_ptr<Season> finished = franchise.CurrentSeason();

    // A reserve of another club who joins the user's once the season is over is filed with the user's club.
    const eTeam seller{12};
    const int traded = Database()
                           .GetZarvoTeam(seller, finished->RosterType())
                           ->GetCompleteRosterData(kFullRosterSize)
                           ->Reserves()
                           ->back();
    // The season has been played but not yet filed, so this trade decides under which club the
    // player's whole year goes.
    ASSERT_TRUE(FranchiseTrade(franchise, *finished)
                    .Execute(seller, TradeSide::Of(std::vector<int>{traded}), kUserClub, TradeSide::Of({})));
    // A club none of whose men has a record of the season still has its year filed, with nobody in it.
    const eTeam withoutRecords{20};
    for (const int id : Players().GetPlayerIdsByTeam(withoutRecords)) {
        finished->GetPlayerStatsList()->RemovePlayer(id);
    }
    // Only the postseason's user game was simulated.
    finished->didSim = false;
    // The two flags are set apart so that the postseason alone has to make the franchise remember
    // a simulated game, although the new season starts with both flags off.
    finished->Postseason()->didSim = true;

    // The first half of the rollover is run by itself, so that the list of the newly retired can
    // be compared with the careers before the second half opens the next year.
    franchise.SeasonRollover_AdvanceCareers();
    // The user's retirees of the year, each with the man who took his place, and only those.
    std::map<int, int> userRetirees;
    for (const auto& career : RetireesOf(Franchise::kCurrentYear)) {
        if (career->RetiredTeam() == kUserClub) {
            userRetirees[career->Id()] = career->RetiringReplacement();
        }
    }
    const auto& newlyRetired = franchise.GetNewlyRetiredList();
    // Copying the list into a map of the same type as the expected one lets the two be compared
    // whole, so a missing man, an extra one or a wrong replacement all show.
    const std::map<int, int> noted(newlyRetired.begin(), newlyRetired.end());
    EXPECT_EQ(noted, userRetirees);
    franchise.SeasonRollover();

    // A man who retired from a club this winter is filed with it; every other with the club he stands with now.
    std::map<eTeam, std::vector<const PlayerStats*>> expected;
    // The ids are taken in the order of the season's own list, so each club's expected records
    // come out in the order in which they must be filed.
    for (const int id : finished->GetPlayerStatsList()->GetPlayerIdCollection()) {
        const auto player = Players().GetPlayerData(id);
        if (!player) {
            continue;
        }
        const auto career = franchise.PlayerProgressList()->GetPlayerProgress(id);
        const bool retiredFromAClub =
            career && career->RetiredYear() == Franchise::kCurrentYear && career->RetiredTeam() != eTeam::None;
        // A retiree's present team is already None, so the club he retired from has to be asked of
        // his career. Men who stand with no regular club are left out of the expected files.
        const eTeam club = retiredFromAClub ? career->RetiredTeam() : player->Team();
        if (eTeamExtension::IsRegular(club)) {
            // Plain pointers are kept because the check is for the very same record objects; the
            // finished season, held above, keeps them alive.
            expected[club].push_back(finished->GetPlayerStatsByPlayerId(id).get());
        }
    }
    EXPECT_EQ(Players().GetPlayerData(traded)->Team(), kUserClub);
    const PlayerStats* tradedRecord = finished->GetPlayerStatsByPlayerId(traded).get();
    ASSERT_TRUE(tradedRecord);
    EXPECT_EQ(std::ranges::count(expected[kUserClub], tradedRecord), 1);
    // The lookup by count adds nothing to the map, whereas square brackets would make an empty
    // entry and spoil the check.
    EXPECT_EQ(expected.count(withoutRecords), 0u);
    for (const eTeam club : eTeamExtension::GetAllNormalTeams()) {
        SCOPED_TRACE(engine::EnumName(club));
        // The club without records must have a file too. Its expected list is the empty one that
        // the map makes on first access, so a missing file fails but an empty one passes.
        const auto filed = franchise.GetYearlyTeamPlayerStatsForTeam(club, Franchise::kCurrentYear);
        ASSERT_TRUE(filed);
        std::vector<const PlayerStats*> records;
        for (const auto& record : filed->PlayerStatRecords()) {
            records.push_back(record.get());
        }
        // The season's own records, not copies, in the order of its list.
        EXPECT_EQ(records, expected[club]);
    }

    // The count includes the season just opened, so one finished year gives 2.
    EXPECT_EQ(franchise.SeasonsPlayed(), 2);
    const Season& next = *franchise.CurrentSeason();
    ASSERT_NE(&next, finished.get());
    EXPECT_EQ(next.CurrentYear(), Franchise::kCurrentYear + 1);
    EXPECT_EQ(next.SeasonType(), settings.seasonType);
    EXPECT_EQ(next.ChosenUserTeam(), kUserClub);
    EXPECT_EQ(next.RosterType(), finished->RosterType());
    EXPECT_EQ(next.RosterSize(), finished->RosterSize());
    EXPECT_EQ(next.InjurySetting(), settings.injuries);
    EXPECT_EQ(next.TradesSetting(), settings.trades);
    EXPECT_FALSE(next.didSim || next.Postseason()->didSim);
    EXPECT_TRUE(franchise.DidSim()) << "the simulated game of the finished postseason is remembered";
}

TEST_F(FranchiseWinter, AFreeAgentMadeForTheComingYearIsAYearOlderByItsFirstGameThanHisBirthGivesThatApril) {
    StartAndPlayOut();
    const int comingYear = Franchise::kCurrentYear + 1;
    const Season& finished = *TheFranchise().CurrentSeason();
    ASSERT_TRUE(finished.Completed());
    // Only the first half of the rollover is run, so the current season is still the finished one
    // while the free agents for the coming year are made.
    TheFranchise().SeasonRollover_AdvanceCareers();

    const auto made = TheFranchise().GetGeneratedFreeAgents(comingYear);
    ASSERT_GE(made.size(), static_cast<std::size_t>(Franchise::kMinNewFreeAgentToGeneratedCount));
    const engine::DateTime april(comingYear, 4, 1);
    for (const Franchise::DataAndStats& agent : made) {
        const auto career = TheFranchise().PlayerProgressList()->GetPlayerProgress(agent.PlayerData->Id());
        ASSERT_TRUE(career);
        // A new man's career age is already that of the coming year: if his birth date makes him
        // 19 on 1 April, his career must say 20.
        EXPECT_EQ(career->Age(), Utils::CalculateAgeFromDateOfBirth(april, agent.PlayerData->DateOfBirth()) + 1)
            << agent.PlayerData->Id();
        // The finished season is still the current one: he has records in it and in its postseason.
        EXPECT_TRUE(finished.GetPlayerStatsByPlayerId(agent.PlayerData->Id())) << agent.PlayerData->Id();
        EXPECT_TRUE(finished.Postseason()->GetPlayerStatsByPlayerId(agent.PlayerData->Id())) << agent.PlayerData->Id();
    }
}

TEST_F(FranchiseWinter, BeforeTheRolloverACareersLastYearIsItsRegularSeasonAndNotThePostseason) {
    StartAndPlayOut();
    ASSERT_TRUE(TheFranchise().CurrentSeason()->Completed());
    for (const int id : Players().GetPlayerIdsByTeam(kUserClub)) {
        const auto season = Players().GetPlayerStatsRegularSeason(id);
        // Men without a record or without an at-bat are passed over, because two zeros would agree
        // even if the wrong statistics were used.
        if (!season || season->GetTotalStat(eStats::AtBats) == 0) {
            continue;
        }
        const auto careers = TheFranchise().GetPlayersCareerStats(std::vector{id});
        const Franchise::YearStats& years = careers.at(id);
        // Before the rollover nothing has been filed, so the season just played is the only year
        // there is, and it must not appear a second time through an archive.
        ASSERT_EQ(years.size(), 1u);
        EXPECT_EQ(years.back()->GetTotalStat(eStats::AtBats), season->GetTotalStat(eStats::AtBats));
        // One batter settles the question, so the test ends with the first who qualifies; the
        // failure after the loop is reached only when there was none.
        return;
    }
    FAIL() << "nobody of the club came to bat";
}

}  // namespace
}  // namespace game
