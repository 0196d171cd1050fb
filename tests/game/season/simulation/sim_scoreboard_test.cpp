/*
 * Drives a SimScoreboard by hand and checks its rules for ending games, keeping ratings and
 * statistics, moving runners, charging runs, choosing relievers and booking wins, losses and
 * saves. Three fixtures build on one another: the first sets scores and changes sides, the second
 * adds lineups with starters on the mound, the third plays short games for their decisions. They
 * share one scoreboard per test, and PrepareForGame begins each new game on it, so what is carried
 * from one game to the next is under test as well. Runs are written or driven in first, then
 * ChangeSides or IsInningOver tells whether play stops, and SetPostGameStats books the decisions
 * last. Ratings changed between games must show in the next one.
 */
#include "game/season/simulation/sim_scoreboard.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "game/boot/records/sim_data_context.h"
#include "game/data/franchise/player_progress.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/ratings_revision.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/setup/game_setup.h"
#include "support/game/database_test.h"

namespace game {
namespace {

/// A simulated game whose runs are written in by hand, half inning by half inning.
class SimulatedGameEnd : public DatabaseTest {
protected:
    // May be called again within a test: it begins a new game on the same scoreboard, which is how
    // the tests reach what is kept between games. Team 3 is at home and team 17 away. The mercy
    // rule is set before the game is prepared.
    void Start(bool mercyRule) {
        GameSetup::Current().SetGameMode(eGameMode::Exhibition);
        GameSetup::Current().SetMercyRule(mercyRule);
        _scoreboard.PrepareForGame(eTeam{3}, eTeam{17});
    }

    /// Ends the half inning now being played with the score given.
    void EndHalf(int homeRuns, int awayRuns) {
        // The numbers are totals, not runs to be added: calling EndHalf(2, 0) twice leaves the
        // home side at 2. They are set before ChangeSides because the end of the game is judged on
        // the score as the half closes.
        _scoreboard.SetScore(TeamSide::Home, homeRuns);
        _scoreboard.SetScore(TeamSide::Away, awayRuns);
        _scoreboard.ChangeSides();
    }

    /// Plays level half innings up to the start of the given half.
    void PlayLevelTo(int inning, eInningSide half) {
        // Goes on from the half now being played. From a new game, the bottom of the ninth takes
        // 17 halves: 16 for eight innings and one for the top of the ninth. Each half played sets
        // the score back to 0-0, so a lead must be written in afterwards. If the wanted half is
        // already being played, nothing happens.
        while (_scoreboard.Inning() < inning || _scoreboard.InningSide() != half) {
            EndHalf(0, 0);
        }
    }

    // The scoreboard is built from the two members above it, and members are built in the order
    // they are declared, so it must stay last. Tests change _data after that and expect the
    // scoreboard to follow.
    SimDataContext _data;
    SimEngineLogging _log;
    SimScoreboard _scoreboard{_log, _data};
};

TEST_F(SimulatedGameEnd, ALevelGameGoesOnAnInningAtATimeAndEndsWhenTheHomeSideLeads) {
    Start(false);
    PlayLevelTo(9, eInningSide::Bottom);
    EndHalf(0, 0);
    EXPECT_FALSE(_scoreboard.GameIsOver());
    EXPECT_EQ(_scoreboard.Inning(), 10);
    EXPECT_EQ(_scoreboard.InningSide(), eInningSide::Top);

    // Ahead after the top of an extra inning: no bottom half is played.
    EndHalf(1, 0);
    // The home side leads 1-0 with its own half still to come, so the game ends here and the
    // inning stays at 10 instead of moving on.
    EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::NormalEnding);
    EXPECT_EQ(_scoreboard.Inning(), 10);
}

TEST_F(SimulatedGameEnd, TheHomeSideBatsInTheNinthOnlyWhenBehindOrLevel) {
    Start(false);
    PlayLevelTo(8, eInningSide::Top);
    // Closes the top of the eighth with the home side two ahead. The same lead that ends the game
    // after the top of the ninth must not end it here.
    EndHalf(2, 0);
    EXPECT_FALSE(_scoreboard.GameIsOver()) << "the eighth is played out";
    EndHalf(2, 0);
    // The call before this one closed the bottom of the eighth, so this one closes the top of the
    // ninth at 2-1 and no bottom half follows.
    EndHalf(2, 1);
    EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::NormalEnding);

    Start(false);
    PlayLevelTo(9, eInningSide::Bottom);
    // No ChangeSides here: IsInningOver has to notice the lead in the middle of the half, with no
    // outs made.
    _scoreboard.SetScore(TeamSide::Home, 1);
    EXPECT_TRUE(_scoreboard.IsInningOver()) << "the winning run ends the game at once";
}

TEST_F(SimulatedGameEnd, TheMercyRuleEndsAHalfInningAfterWhichEitherSideLeadsByTen) {
    struct Case {
        const char* what;
        bool mercyRule;
        int homeRuns;
        int awayRuns;
        bool afterTop;
        bool isOver;
    };
    // The columns after the name are the rule, home runs, away runs, whether the top half is the
    // one closed, and whether the game is over. An away lead of ten counts only after the bottom
    // half, since the home side has yet to bat after the top; a home lead of ten counts after the
    // top.
    const Case cases[] = {
        {"an away lead of ten after the top half", true, 0, 10, true, false},
        {"an away lead of ten after the bottom half", true, 0, 10, false, true},
        {"an away lead of nine after the bottom half", true, 0, 9, false, false},
        {"a home lead of ten after the top half", true, 10, 0, true, true},
        {"a lead of fifteen without the rule", false, 15, 0, false, false},
    };
    for (const Case& c : cases) {
        Start(c.mercyRule);
        // Stops at the start of the half to be closed, so the EndHalf that follows closes the top
        // or the bottom of the third. The third inning is early enough that no ordinary ending can
        // be mistaken for the mercy rule.
        PlayLevelTo(3, c.afterTop ? eInningSide::Top : eInningSide::Bottom);
        EndHalf(c.homeRuns, c.awayRuns);
        EXPECT_EQ(_scoreboard.GameIsOver(), c.isOver) << c.what;
        if (c.isOver) {
            EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::MercyEnding) << c.what;
        }
    }

    Start(true);
    PlayLevelTo(4, eInningSide::Bottom);
    _scoreboard.SetScore(TeamSide::Home, 10);
    EXPECT_TRUE(_scoreboard.IsInningOver()) << "a home lead of ten ends the bottom half at once";
}

TEST_F(SimulatedGameEnd, EachGameReadsARatingAsItStandsAtTheGamesFirstLookAtIt) {
    Start(false);
    const auto fielders = Database()
                              .GetZarvoTeam(eTeam{3}, eRosterType::Original)
                              ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize)
                              ->Fielders();
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const int batter = fielders.front().PlayerId;
    const auto shipped = ratings.GetBattingAttributes(batter);
    const float contact = shipped->GetAttribute(eAttributes::Contact);
    const float power = shipped->GetAttribute(eAttributes::Pwr_Pull);
    // A man whose contact rating differs from the batter's is needed for the swap further down;
    // with equal ratings the change of list could not be seen.
    const auto otherBatter = std::ranges::find_if(fielders, [&](const ZarvoTeam::LineupEntry& entry) {
        const auto other = ratings.GetBattingAttributes(entry.PlayerId);
        return other != nullptr && other->GetAttribute(eAttributes::Contact) != contact;
    });
    ASSERT_NE(otherBatter, fielders.end());
    // Begins a new game and makes this rating the first one it reads, so each call shows what a
    // fresh game finds.
    const auto nextGame = [&](eAttributes attribute) {
        _scoreboard.PrepareForGame(eTeam{3}, eTeam{17});
        return _scoreboard.BattingRating(batter, attribute);
    };
    EXPECT_EQ(nextGame(eAttributes::Contact), contact);
    EXPECT_EQ(nextGame(eAttributes::Pwr_Pull), power);

    // A career put on his ratings during a game, then changed between games, then taken off.
    EXPECT_EQ(nextGame(eAttributes::Contact), contact);
    const auto career = std::make_shared<PlayerProgress>(batter);
    career->SetAttributeModifier(eAttributes::Contact, 0.5f);
    career->SetAttributeModifier(eAttributes::Pwr_Pull, 0.5f);
    shipped->SetProgress(career);
    // This game read his contact before the career was put on, but not his pull power. The first
    // look at that rating comes now and so finds it halved.
    EXPECT_EQ(_scoreboard.BattingRating(batter, eAttributes::Pwr_Pull), power * 0.5f);
    EXPECT_EQ(nextGame(eAttributes::Contact), contact * 0.5f);
    // Only the career object changes, while the ratings still point to the same one, so the next
    // game must notice a change made one step away from the ratings. Factors of 0.5 and 0.25 scale
    // a float exactly, which lets the results be compared for equality.
    career->SetAttributeModifier(eAttributes::Contact, 0.25f);
    EXPECT_EQ(nextGame(eAttributes::Contact), contact * 0.25f);
    shipped->SetProgress(nullptr);
    EXPECT_EQ(nextGame(eAttributes::Contact), contact);

    // The list given the whole contents of another, in which other ratings stand in his place, and then its own again.
    const auto other = std::make_shared<BattingAttributes>(*ratings.GetBattingAttributes(otherBatter->PlayerId));
    // The copy carries the other man's ratings under the batter's id, so it takes the batter's
    // place in the swapped list.
    other->SetId(batter);
    // Must be copied before the assignment below, as it is what the list is put back to at the
    // end.
    const ZarvoPlayerAttributesList asShipped = ratings;
    ZarvoPlayerAttributesList swapped = ratings;
    swapped.AddBattingAttributes(other);
    // Adding to the copy has not touched the database's own list, so the game still reads the old
    // rating. Only the assignment that follows may change it.
    EXPECT_EQ(nextGame(eAttributes::Contact), contact);
    ratings = swapped;
    EXPECT_EQ(nextGame(eAttributes::Contact), other->GetAttribute(eAttributes::Contact));
    ratings = asShipped;
    EXPECT_EQ(nextGame(eAttributes::Contact), contact);
}

TEST_F(SimulatedGameEnd, EachManReadsHisOwnKeptRatingsWhateverTheOrderTheGamesLookAtTheMen) {
    Start(false);
    const auto fielders = Database()
                              .GetZarvoTeam(eTeam{3}, eRosterType::Original)
                              ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize)
                              ->Fielders();
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const auto contactOf = [&](int id) { return ratings.GetBattingAttributes(id)->GetAttribute(eAttributes::Contact); };
    const int first = fielders.front().PlayerId;
    // The two must differ in contact, or a reading taken from the wrong man would pass unnoticed.
    const auto second = std::ranges::find_if(
        fielders, [&](const ZarvoTeam::LineupEntry& entry) { return contactOf(entry.PlayerId) != contactOf(first); });
    ASSERT_NE(second, fielders.end());
    // The order turns round between games so that a man's turn does not tell where his ratings
    // were kept. Game 2 looks at one man only, and game 3 reads both after the revision has moved
    // on.
    const std::vector<std::vector<int>> games = {
        {first, second->PlayerId},
        {second->PlayerId, first},  // both kept from the game before
        {first},
        {second->PlayerId, first},
    };
    for (std::size_t game = 0; game < games.size(); ++game) {
        if (game == 3) {
            RatingsRevision::Changed();  // everything kept is looked up again, in the new order
        }
        _scoreboard.PrepareForGame(eTeam{3}, eTeam{17});
        for (const int id : games[game]) {
            EXPECT_EQ(_scoreboard.BattingRating(id, eAttributes::Contact), contactOf(id)) << "game " << game;
        }
    }
}

TEST_F(SimulatedGameEnd, AManReadAtThePlateAndOnTheMoundKeepsEachKindOfRatingsWhicheverGamesReadThem) {
    Start(false);
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const auto pitchers = Database()
                              .GetZarvoTeam(eTeam{3}, eRosterType::Original)
                              ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize)
                              ->Pitchers();
    // Looks for a pitcher who has both kinds of ratings, since the test reads the same id as a
    // batter and as a pitcher.
    const auto twoWay = std::ranges::find_if(pitchers, [&](const ZarvoTeam::PitcherInfo& pitcher) {
        return ratings.GetBattingAttributes(pitcher.PlayerId) != nullptr &&
               ratings.GetPitchingAttributes(pitcher.PlayerId) != nullptr;
    });
    ASSERT_NE(twoWay, pitchers.end());
    const int man = twoWay->PlayerId;
    const float contact = ratings.GetBattingAttributes(man)->GetAttribute(eAttributes::Contact);
    const float stamina = ratings.GetPitchingAttributes(man)->GetAttribute(eAttributes::Stamina);
    // Neither rating may be zero, so that a reading left at zero cannot pass for the right one.
    ASSERT_NE(contact, 0.0f);
    ASSERT_NE(stamina, 0.0f);

    // Each game reads the kinds named, in that order: one kind kept and read again, then the other, then both; after a
    // change of the ratings, the same the other way round.
    enum class Read { Plate, Mound };
    const std::vector<std::vector<Read>> games = {
        {Read::Plate}, {Read::Plate}, {Read::Mound}, {Read::Mound, Read::Plate}, {Read::Plate, Read::Mound},
        {Read::Mound}, {Read::Mound}, {Read::Plate}, {Read::Plate, Read::Mound},
    };
    // The index of the first game in the second row above: games 0 to 4 run before the revision
    // and games 5 to 8 after it.
    constexpr std::size_t kChanged = 5;
    for (std::size_t game = 0; game < games.size(); ++game) {
        if (game == kChanged) {
            RatingsRevision::Changed();
        }
        _scoreboard.PrepareForGame(eTeam{3}, eTeam{17});
        for (const Read read : games[game]) {
            if (read == Read::Plate) {
                EXPECT_EQ(_scoreboard.BattingRating(man, eAttributes::Contact), contact) << "game " << game;
            } else {
                EXPECT_EQ(_scoreboard.PitchingRating(man, eAttributes::Stamina), stamina) << "game " << game;
            }
        }
    }
}

TEST_F(SimulatedGameEnd, AGameFindsEachManAgainHoweverManyMenItHasLookedAt) {
    Start(false);
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    const auto contactOf = [&](int id) { return ratings.GetBattingAttributes(id)->GetAttribute(eAttributes::Contact); };
    // Every club's fielders: more men than a game holds in its table, the later ones found by a search.
    std::vector<int> men;
    for (int club = 0; club < engine::ToInt(eTeam::NormalTeamCount); ++club) {
        const auto roster = Database()
                                .GetZarvoTeam(eTeam{club}, eRosterType::Original)
                                ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize);
        for (const ZarvoTeam::LineupEntry& entry : roster->Fielders()) {
            // contactOf uses the pointer it gets without a check, so men without batting ratings
            // are left out here.
            if (ratings.GetBattingAttributes(entry.PlayerId) != nullptr) {
                men.push_back(entry.PlayerId);
            }
        }
    }
    ASSERT_GT(men.size(), 300u);
    // Both passes belong to one game, as nothing is prepared between them. The first pass looks at
    // each man, and the second walks back from the last, so the earliest men are asked about after
    // all the others.
    for (const int id : men) {
        ASSERT_EQ(_scoreboard.BattingRating(id, eAttributes::Contact), contactOf(id)) << "first look at " << id;
    }
    // Found again, each man reads what the game read of his own ratings, not another's.
    for (const int id : men | std::views::reverse) {
        EXPECT_EQ(_scoreboard.BattingRating(id, eAttributes::Contact), contactOf(id)) << "second look at " << id;
    }
}

TEST_F(SimulatedGameEnd, TheNextGameFillsInTheLastGamesStatisticsOnlyWhereNothingElseHoldsThem) {
    Start(false);
    auto stats = std::make_shared<TeamPlayerStats>(3);
    // A second owner of the first record, held to the end of the test. Renew must leave this
    // record as it is and put another in its place, while the last record belongs to the
    // statistics alone.
    std::shared_ptr<PlayerStats> kept = stats->PlayerStatRecords().front();
    kept->InitRecord(41, 80.0f);
    kept->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 2);
    stats->PlayerStatRecords().back()->InitRecord(42, 60.0f);
    stats->PlayerStatRecords().back()->SetYears(3);
    // Passes a copy of the pointer, so the test remains an owner beside the scoreboard and the
    // next game may not take the object for reuse.
    _scoreboard.SetLineup(TeamSide::Home, nullptr, stats);
    // Kept only to compare addresses later; it owns nothing and so does not count as a holder.
    const TeamPlayerStats* const lastGame = stats.get();

    // Held elsewhere, the statistics are left alone and the next game makes its own.
    Start(false);
    EXPECT_EQ(_scoreboard.TakeLastGameStats(TeamSide::Home), nullptr);
    EXPECT_EQ(_scoreboard.TakeLastGameStats(TeamSide::Away), nullptr);

    // Moving the pointer in leaves the test's own empty and makes the scoreboard the only holder,
    // the one condition under which the object is handed on.
    _scoreboard.SetLineup(TeamSide::Home, nullptr, std::move(stats));
    Start(false);
    stats = _scoreboard.TakeLastGameStats(TeamSide::Home);
    ASSERT_EQ(stats.get(), lastGame);
    EXPECT_EQ(_scoreboard.TakeLastGameStats(TeamSide::Home), nullptr) << "handed on once";

    // Grows the statistics from three records to five. Old and added records alike must come out
    // blank, with no id, hits, stamina or years left over from the last game.
    stats->Renew(5);
    EXPECT_EQ(stats->TeamId(), eTeam::None);
    ASSERT_EQ(stats->PlayerStatRecords().size(), 5u);
    for (const std::shared_ptr<PlayerStats>& record : stats->PlayerStatRecords()) {
        EXPECT_EQ(record->Id(), PlayerStats::kEmptyId);
        EXPECT_EQ(record->GetTotalStat(eStats::Hits), 0);
        EXPECT_EQ(record->SavedStamina(), 0.0f);
        EXPECT_EQ(record->Years(), 0);
    }
    // The record that someone still holds keeps what he holds.
    EXPECT_NE(stats->PlayerStatRecords().front(), kept);
    EXPECT_EQ(kept->Id(), 41);
    EXPECT_EQ(kept->GetTotalStat(eStats::Hits), 2);
}

/// A simulated game between two stored rosters whose plate appearances are written in by hand.
class SimulatedBases : public SimulatedGameEnd {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts in the top of the
    // first, level, with the away side at bat and the home starter on the mound.
    SimulatedBases() { StartGame(); }

    /// Begins a game, each side with its stored roster and its first starter on the mound.
    void StartGame(bool mercyRule = false) {
        // The game is prepared first because the teams are then asked of the scoreboard. For each
        // side the pitchers are prepared before number 0 is taken as starter, and the card and the
        // statistics are built from the same roster, so that a man on the card has a record to
        // count in.
        Start(mercyRule);
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            const eTeam team = _scoreboard.Team(side);
            _scoreboard.PreparePitchers(side, eRosterType::Original);
            const auto roster = Database()
                                    .GetZarvoTeam(team, eRosterType::Original)
                                    ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize);
            auto stats = std::make_shared<TeamPlayerStats>();
            stats->InitLineupStats(team, *roster, eRosterType::Original, true);
            auto card = std::make_shared<LineupCard>(true, eRosterType::Original, roster, side, team);
            card->ReplacePitcher(_scoreboard.Pitcher(side, 0));
            _scoreboard.SetLineup(side, std::move(card), std::move(stats));
        }
    }

    /// Which bases hold a runner, first to third.
    std::array<bool, 3> Bases() const {
        return {_scoreboard[eBaseType::ke_FirstBase].has_value(), _scoreboard[eBaseType::ke_SecondBase].has_value(),
                _scoreboard[eBaseType::ke_ThirdBase].has_value()};
    }

    // Reads whoever is at bat now, so it has to be asked before AdvanceToNextBatter.
    int RunsBattedIn() const { return _scoreboard.GetCurrentBatter().stats->GetTotalStat(eStats::RunsBattedIn); }
};

TEST_F(SimulatedBases, EachLineOfACardFindsItsOwnManWhicheverOrderTheGamesLookAtTheMen) {
    // One card through three games: each game looks at its lines in another order, so that where a line's man was
    // found in the last game another man is found in this one.
    const eTeam team = _scoreboard.Team(TeamSide::Home);
    const auto roster = Database()
                            .GetZarvoTeam(team, eRosterType::Original)
                            ->GetRosterData(true, eHandedness::Right, GlobalData::kFullRosterSize);
    const auto card = std::make_shared<LineupCard>(true, eRosterType::Original, roster, TeamSide::Home, team);
    std::vector<const PlayerEntry*> lines;
    // Each history holds the men who have filled one line of the card, and the last of them is its
    // present man. The pointers gathered belong to the card, which outlives them.
    for (const LineupCard::BatterHistory& history : card->UsedBatters()) {
        if (!history.empty() && history.back()->HasPlayer()) {
            lines.push_back(history.back().get());
        }
    }
    ASSERT_GT(lines.size(), 2u);
    for (const bool reversed : {false, true, false}) {
        Start(false);
        // The statistics are new for each game while the card is the same, so a place remembered
        // for a line may now lead to another man's record.
        auto stats = std::make_shared<TeamPlayerStats>();
        stats->InitLineupStats(team, *roster, eRosterType::Original, true);
        _scoreboard.SetLineup(TeamSide::Home, card, std::move(stats));
        std::vector<const PlayerEntry*> order = lines;
        if (reversed) {
            std::ranges::reverse(order);
        }
        // The second look comes after all the lines have been asked about, so it also checks what
        // the first one left behind.
        for (const int look : {1, 2}) {
            for (const PlayerEntry* line : order) {
                const std::string what = (reversed ? "reversed, look " : "in order, look ") + std::to_string(look) +
                                         ", player " + std::to_string(line->PlayerId());
                const SimPlayerInfo info = _scoreboard.InfoOfEntry(TeamSide::Home, *line);
                EXPECT_EQ(info.Id(), line->PlayerId()) << what;
                // Compares addresses: the info must lead to the very player object the line holds,
                // not merely to one with the same id.
                EXPECT_EQ(info.playerData, line->PlayerData().get()) << what;
                ASSERT_NE(info.stats, nullptr) << what;
                EXPECT_EQ(info.stats->Id(), line->PlayerId()) << what;
            }
        }
    }
}

TEST_F(SimulatedBases, AWalkMovesOnlyTheRunnersItForces) {
    struct Case {
        const char* what;
        int hitBefore;  // Bases of the hit that puts the first runner on, 0 for none.
        int walks;
        std::array<bool, 3> bases;
        int runs;
        int runsBattedInByTheLastWalk;
    };
    // In the fourth case a triple puts a man on third, the first walk fills first, and the second
    // walk pushes only the man on first to second, since third was not forced by anyone. In the
    // last case a single and two walks load the bases, and the third walk brings one run home.
    const Case cases[] = {
        {"a walk with the bases empty", 0, 1, {true, false, false}, 0, 0},
        {"a man on second stays there", 2, 1, {true, true, false}, 0, 0},
        {"a man on third stays there", 3, 1, {true, false, true}, 0, 0},
        {"first and third: the man on first is forced to second", 3, 2, {true, true, true}, 0, 0},
        {"two on: they are forced on", 2, 2, {true, true, true}, 0, 0},
        {"the bases loaded: the man on third is forced home", 1, 3, {true, true, true}, 1, 1},
    };
    for (const Case& c : cases) {
        // All cases share one game, so the bases and the away score must be emptied before each.
        // The away side is the one that bats here.
        _scoreboard.ResetInningVars();
        _scoreboard.SetScore(TeamSide::Away, 0);
        if (c.hitBefore > 0) {
            _scoreboard.ProcessHit(c.hitBefore, true, true);
            _scoreboard.AdvanceToNextBatter();
        }
        int runsBattedIn = 0;
        for (int walk = 0; walk < c.walks; ++walk) {
            // The record adds up over the whole game, so only the difference across this walk
            // belongs to it. The batter must be the same man in both readings, which is why the
            // next one comes up afterwards.
            const int before = RunsBattedIn();
            _scoreboard.ProcessWalk();
            runsBattedIn = RunsBattedIn() - before;
            _scoreboard.AdvanceToNextBatter();
        }
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(_scoreboard.Score(TeamSide::Away), c.runs) << c.what;
        EXPECT_EQ(runsBattedIn, c.runsBattedInByTheLastWalk) << c.what;
    }
}

TEST_F(SimulatedBases, ADoublePlayTakesOffATrailingRunnerAndNeverTheLeadOne) {
    struct Case {
        const char* what;
        int hitBefore;  // Bases of the hit that puts the first runner on.
        int walks;
        std::vector<std::array<bool, 3>> outcomes;
    };
    // Each case lists the results that may follow. With the bases loaded the man on third must
    // stay, and either of the two behind him may go, so there are two.
    const Case cases[] = {
        {"first and second: the man on first", 1, 1, {{false, true, false}}},
        {"first and third: the man on first", 3, 1, {{false, false, true}}},
        {"the bases loaded: the man on first or on second", 1, 2, {{false, true, true}, {true, false, true}}},
    };
    for (const Case& c : cases) {
        std::set<std::array<bool, 3>> seen;
        // The case with two results is left to a draw, so one play cannot show both. If they were
        // equally likely, 40 plays would miss one of them about twice in 2 to the power of 40
        // runs.
        for (int play = 0; play < 40; ++play) {
            _scoreboard.ResetInningVars();
            _scoreboard.ProcessHit(c.hitBefore, true, true);
            for (int walk = 0; walk < c.walks; ++walk) {
                _scoreboard.AdvanceToNextBatter();
                _scoreboard.ProcessWalk();
            }
            _scoreboard.RemoveRunnerForDoublePlay();
            seen.insert(Bases());
        }
        // The sets must be equal: a lead runner taken off even once adds a result that is not
        // listed, and a listed result that never came up is missing.
        EXPECT_EQ(seen, std::set(c.outcomes.begin(), c.outcomes.end())) << c.what;
    }
}

TEST_F(SimulatedBases, TheRunThatPutsTheHomeSideAheadLateEndsTheGameWithTheOtherRunnersWhereTheyStood) {
    PlayLevelTo(9, eInningSide::Bottom);
    // Men on first and third, nobody out, level.
    _scoreboard.ProcessHit(3, true, true);
    _scoreboard.AdvanceToNextBatter();
    _scoreboard.ProcessWalk();
    _scoreboard.AdvanceToNextBatter();

    _scoreboard.ProcessHit(1, true, true);
    // The triple's runner scores from third for 1-0 and the game is decided, so the single does
    // not move the others on as it would earlier in a game.
    EXPECT_EQ(_scoreboard.HomeScore(), 1);
    EXPECT_EQ(Bases(), (std::array{true, false, false})) << "the man on first does not go on to second";
    EXPECT_TRUE(_scoreboard.IsInningOver());
    _scoreboard.ChangeSides();
    EXPECT_EQ(_scoreboard.GameOverType(), eGameOverType::NormalEnding);

    // A home run in the same place counts every run it drives in.
    StartGame();
    // A new game is needed because the last one has ended. Level halves carry this one past the
    // ninth into the bottom of the tenth.
    PlayLevelTo(10, eInningSide::Bottom);
    _scoreboard.ProcessHit(3, true, true);
    _scoreboard.AdvanceToNextBatter();
    _scoreboard.ProcessWalk();
    _scoreboard.AdvanceToNextBatter();
    // Runners on first and third and the batter make three, though the first of these runs alone
    // would win the game.
    EXPECT_EQ(_scoreboard.ClearBasesForHomer(), 3);
    EXPECT_EQ(_scoreboard.HomeScore(), 3);
    EXPECT_TRUE(_scoreboard.IsInningOver());
}

TEST_F(SimulatedBases, RunnersTakeAnExtraBaseAndTheBatterOnlyWhenHeMay) {
    // Every check passes: a speed of 100 at a factor of 1 is at least any draw.
    _data.UseDebugStats = true;
    _data.BatterSpeedStat = 100;
    _data.AdvanceAttemptPercent = 1.0f;
    _data.AdvanceSuccessPercent = 1.0f;
    struct Case {
        const char* what;
        bool batterOnFirst;  // The man on first is the batter who has just walked, else a runner from before.
        bool canBatterAdvance;
        std::array<bool, 3> bases;
        int runs;
    };
    // No runner gains more than one base, although every draw passes. In the first case the man on
    // third scores and the man on first takes the open second; in the last the men on first and
    // second end on second and third.
    const Case cases[] = {
        {"third scores and leaves it, first takes second", false, false, {false, true, false}, 1},
        {"the batter at first stays there", true, false, {true, false, true}, 0},
        {"the batter at first takes second when he may", true, true, {false, true, true}, 0},
    };
    for (const Case& c : cases) {
        _data.CanBatterAdvance = c.canBatterAdvance;
        _scoreboard.ResetInningVars();
        _scoreboard.SetScore(TeamSide::Away, 0);
        // A man on third (or on second, who goes to third by the check), then the walk that puts a man on first.
        _scoreboard.ProcessHit(c.batterOnFirst ? 2 : 3, true, true);
        _scoreboard.AdvanceToNextBatter();
        _scoreboard.ProcessWalk();
        // Bringing up the next batter turns the man on first into an ordinary runner. Without it
        // he is still the man at bat, and whether he may go depends on CanBatterAdvance.
        if (!c.batterOnFirst) {
            _scoreboard.AdvanceToNextBatter();
        }
        _scoreboard.RunnerAdvanceCheck(true);
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(_scoreboard.Score(TeamSide::Away), c.runs) << c.what;
        EXPECT_EQ(_scoreboard.Outs(), 0) << c.what;
    }
}

TEST_F(SimulatedBases, ARunIsChargedToThePitcherWhoLetItsRunnerOnAndIsEarnedUnlessAnErrorBroughtItIn) {
    // A reference to the record itself, so the starter's later charges can still be read after he
    // has left the mound.
    const PlayerStats& starter = *_scoreboard.GetCurrentPitcher().stats;
    const auto count = [](const PlayerStats* record, eStats stat) { return record->GetTotalStat(stat); };
    // A single off the starter, who is then relieved.
    const PlayerStats* first = _scoreboard.GetCurrentBatter().stats;
    _scoreboard.ProcessHit(1, true, true);
    _scoreboard.AdvanceToNextBatter();
    _scoreboard[TeamSide::Home].ReplacePitcher(_scoreboard.Pitcher(TeamSide::Home, 1));
    const PlayerStats& reliever = *_scoreboard.GetCurrentPitcher().stats;
    // The test rests on two separate records; if they were one, it could not tell who was charged.
    ASSERT_NE(&reliever, &starter);

    // A triple off the reliever drives in the starter's runner.
    const PlayerStats* second = _scoreboard.GetCurrentBatter().stats;
    _scoreboard.ProcessHit(3, true, true);
    EXPECT_EQ(count(first, eStats::Runs), 1);
    EXPECT_EQ(count(second, eStats::RunsBattedIn), 1);
    EXPECT_EQ(count(&starter, eStats::RunsAgainst), 1);
    EXPECT_EQ(count(&starter, eStats::EarnedRuns), 1);
    EXPECT_EQ(count(&reliever, eStats::RunsAgainst), 0);
    _scoreboard.AdvanceToNextBatter();

    // An error brings the reliever's runner home: no run batted in, and not earned.
    const PlayerStats* third = _scoreboard.GetCurrentBatter().stats;
    // With both flags false the batter still takes first and the man on third still scores, but
    // the run is neither batted in nor earned.
    _scoreboard.ProcessHit(1, false, false);
    EXPECT_EQ(count(second, eStats::Runs), 1);
    EXPECT_EQ(count(third, eStats::RunsBattedIn), 0);
    EXPECT_EQ(count(&reliever, eStats::RunsAgainst), 1);
    EXPECT_EQ(count(&reliever, eStats::EarnedRuns), 0);
    _scoreboard.AdvanceToNextBatter();

    // A home run scores the runner on first and the batter at once; the runner's run is earned against the reliever.
    EXPECT_EQ(_scoreboard.ClearBasesForHomer(), 2);
    EXPECT_EQ(count(third, eStats::Runs), 1);
    EXPECT_EQ(count(&reliever, eStats::RunsAgainst), 2);
    // Whether a run is earned goes by the play that brings it home. This runner reached base on
    // the error, yet the home run that scores him makes his run earned.
    EXPECT_EQ(count(&reliever, eStats::EarnedRuns), 1);
    EXPECT_EQ(count(&starter, eStats::RunsAgainst), 1);
    // One run on the triple, one on the error and two on the home run make 4. The reliever's runs
    // against went up by only one on the home run, for the man on base.
    EXPECT_EQ(_scoreboard.AwayScore(), 4);
    EXPECT_FALSE(_scoreboard.AreRunnersOnBase());
    EXPECT_EQ(_scoreboard.HitsThisInning(), 2) << "neither the error nor the home run counts";
}

TEST_F(SimulatedBases, ARunnersSubstituteTakesHisBaseAndHisRunIsStillChargedToThePitcherWhoLetTheRunnerOn) {
    const PlayerStats& starter = *_scoreboard.GetCurrentPitcher().stats;
    const int runner = _scoreboard.GetCurrentBatter().Id();
    _scoreboard.ProcessHit(1, true, true);
    _scoreboard.AdvanceToNextBatter();
    // The pitcher changes before the runner does, so the substitute must take over the charge that
    // came with the base and not get one from the man now on the mound.
    _scoreboard[TeamSide::Home].ReplacePitcher(_scoreboard.Pitcher(TeamSide::Home, 1));

    const int benchId = Database()
                            .GetZarvoTeam(_scoreboard.AwayTeam(), eRosterType::Original)
                            ->GetCompleteRosterData(GlobalData::kFullRosterSize)
                            ->Reserves()
                            ->front();
    const PlayerPtr substitute = Players().GetPlayerData(benchId);
    // The failed call must leave the bases alone, for the next one still has to find the runner
    // there.
    EXPECT_FALSE(_scoreboard.ReplaceRunner(benchId, substitute)) << "he is on no base";
    ASSERT_TRUE(_scoreboard.ReplaceRunner(runner, substitute));
    ASSERT_TRUE(_scoreboard[eBaseType::ke_FirstBase]);
    EXPECT_EQ(_scoreboard[eBaseType::ke_FirstBase]->Id(), benchId);
    eBaseType base = eBaseType::ke_None;
    // The old runner is no longer found, and the base passed in keeps the value it had.
    EXPECT_FALSE(_scoreboard.FindRunner(runner, base));
    EXPECT_EQ(base, eBaseType::ke_None);

    // The triple brings the substitute home: the run goes into his record and not into that of the
    // man he replaced, and it is charged to the starter.
    _scoreboard.ProcessHit(3, true, true);
    EXPECT_EQ(_scoreboard.Stats(TeamSide::Away).GetPlayerStatsRecord(benchId)->GetTotalStat(eStats::Runs), 1);
    EXPECT_EQ(_scoreboard.Stats(TeamSide::Away).GetPlayerStatsRecord(runner)->GetTotalStat(eStats::Runs), 0);
    EXPECT_EQ(starter.GetTotalStat(eStats::RunsAgainst), 1);
    EXPECT_EQ(_scoreboard.GetCurrentPitcher().stats->GetTotalStat(eStats::RunsAgainst), 0);
}

TEST_F(SimulatedBases, OnlyAManOnFirstWithSecondOpenStealsAndACaughtOneIsAnOutForThePitcher) {
    // A rating of 100 at 100 percent passes every draw; at -1 percent it passes none.
    _data.UseDebugStats = true;
    _data.BatterStealStat = 100;
    _data.StealAttemptPercent1 = 100.0f;
    struct Case {
        const char* what;
        int hitBefore;   // Bases of the hit that puts the first runner on.
        bool walkAfter;  // A walk that puts a second man on.
        float successPercent;
        std::array<bool, 3> bases;
        int outs;
        int stolen;
        int caught;
    };
    const Case cases[] = {
        {"a man on first takes second", 1, false, 100.0f, {false, true, false}, 0, 1, 0},
        {"a man on first is thrown out", 1, false, -1.0f, {false, false, false}, 1, 0, 1},
        {"with second taken nobody goes", 1, true, 100.0f, {true, true, false}, 0, 0, 0},
        {"a man on second stays there", 2, false, 100.0f, {false, true, false}, 0, 0, 0},
        {"first and third: the man on first takes second", 3, true, 100.0f, {false, true, true}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        _data.StealSuccessPercent = c.successPercent;
        // A new game for each case brings new statistics, so the totals below can be compared as
        // they are, without taking off earlier steals.
        StartGame();
        _scoreboard.ProcessHit(c.hitBefore, true, true);
        if (c.walkAfter) {
            _scoreboard.AdvanceToNextBatter();
            _scoreboard.ProcessWalk();
        }
        // Copied before the check, since a steal or an out leaves first base empty. The copy still
        // points to the man's record, where the steal is counted. In the case with a man on second
        // only, it holds nothing.
        const std::optional<SimPlayerInfo> onFirst = _scoreboard[eBaseType::ke_FirstBase];
        const PlayerStats& pitcher = *_scoreboard.GetCurrentPitcher().stats;
        _scoreboard.StealBaseCheck();

        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(_scoreboard.Outs(), c.outs) << c.what;
        // A man caught stealing is an out that the pitcher is credited with, so both counts go up
        // together.
        EXPECT_EQ(pitcher.GetTotalStat(eStats::OutsRecorded), c.outs) << c.what;
        if (onFirst) {
            EXPECT_EQ(onFirst->stats->GetTotalStat(eStats::StolenBases), c.stolen) << c.what;
            EXPECT_EQ(onFirst->stats->GetTotalStat(eStats::CaughtStealing), c.caught) << c.what;
        }
    }
}

TEST_F(SimulatedBases, AManTooSlowForEveryTierStillTriesOnceInAHundred) {
    _data.UseDebugStats = true;
    // One below the third threshold, so the small chance that remains is the only way he can go.
    _data.BatterStealStat = _data.StealAttributeThreshold3 - 1;
    constexpr int kTries = 3000;
    int tried = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        _scoreboard.ResetInningVars();
        _scoreboard.ProcessHit(1, true, true);
        _scoreboard.StealBaseCheck();
        // First base is empty after a try whether he was safe or out, so tries are counted and not
        // successes.
        tried += _scoreboard[eBaseType::ke_FirstBase] ? 0 : 1;
    }
    // About 30 tries in 3000 are expected, with a spread of roughly 5.4. The margin of 0.006
    // accepts 12 to 48, some 3.3 times that spread either way; fewer attempts would need a wider
    // margin.
    EXPECT_NEAR(static_cast<double>(tried) / kTries, 0.01, 0.006);
}

// The choice weighs the pitchers' ratings as the game reads them: a career put on a man's ratings, changed or taken off
// between games moves the choice at the next game.
TEST_F(SimulatedBases, TheRelieverCalledInIsTheBestByHisRatingsAsTheyStandWhenTheGameBegins) {
    ZarvoPlayerAttributesList& ratings = *Database().ZarvoPlayerAttributesList();
    // Gives 0 when nobody is found. GoogleTest's fatal checks cannot be used in a function that
    // returns a value, so the callers assert on the 0 themselves.
    const auto reliever = [&] {
        const PlayerPtr chosen = _scoreboard.FindSubstitutePitcher(TeamSide::Home);
        EXPECT_NE(chosen, nullptr);
        EXPECT_EQ(chosen, PlayerDataManager::Instance()->GetPlayerData(chosen ? chosen->Id() : 0))
            << "the player's own record";
        return chosen ? chosen->Id() : 0;
    };
    const auto career = [](int id, float modifier) {
        auto progress = std::make_shared<PlayerProgress>(id);
        for (const eAttributes attribute :
             {eAttributes::SpeedDiff, eAttributes::Curve, eAttributes::Sink, eAttributes::Pitch_Fast}) {
            progress->SetAttributeModifier(attribute, modifier);
        }
        return progress;
    };

    const int best = reliever();
    ASSERT_NE(best, 0);
    const auto bestRatings = ratings.GetPitchingAttributes(best);
    // Cuts the best man's ratings to a hundredth. They are read as the game has them, so StartGame
    // has to follow before the choice can change.
    bestRatings->SetProgress(career(best, 0.01f));
    StartGame();
    const int next = reliever();
    ASSERT_NE(next, 0);
    EXPECT_NE(next, best) << "his ratings fell between games";

    const auto nextRatings = ratings.GetPitchingAttributes(next);
    // A factor of 1 leaves the ratings as they are, so it is the removal of the other man's career
    // alone that brings the first choice back. It also gives this man a career that can then be
    // changed to a factor of 10.
    nextRatings->SetProgress(career(next, 1.0f));
    bestRatings->SetProgress(nullptr);
    StartGame();
    EXPECT_EQ(reliever(), best) << "his career taken off";
    nextRatings->SetProgress(career(next, 10.0f));
    StartGame();
    EXPECT_EQ(reliever(), next) << "a career changed between games";
    // Leaves both men's ratings in the database without a career again.
    nextRatings->SetProgress(nullptr);
}

TEST_F(SimulatedBases, APitcherWhoReplacesAHurtBattingPitcherIsJudgedForTheSaveByTheLeadHeCameInWith) {
    struct Case {
        const char* what;
        int lead;  // Runs of the batting side, against none, as its starter is hurt at the plate.
        int saves;
    };
    const Case cases[] = {
        {"a lead of two held for an inning", 2, 1},
        {"a lead of six held for an inning is no save", 6, 0},
    };
    for (const Case& c : cases) {
        StartGame();
        // The away side bats in the top of the first and goes ahead while its starter is in.
        _scoreboard.UpdateScore(c.lead);
        LineupCard& card = _scoreboard[TeamSide::Away];
        // Fetched before the substitution and held, because he is asked about again after he has
        // left the game.
        const PlayerPtr starter = card.UsedPitchers().front()->PlayerData();
        // Long enough in the game to keep the win.
        _scoreboard.InfoOf(TeamSide::Away, starter).Count(eStats::OutsRecorded, 15);
        const PlayerPtr sub = _scoreboard.Pitcher(TeamSide::Away, 1);
        // The away side is batting, so its pitcher is replaced at the plate and not on the mound.
        // The lead he will be judged by has to be noted here, before he throws a pitch.
        _scoreboard.DoOffensePitcherSubstitution(card, *starter, sub);

        _scoreboard.ChangeSides();
        // After the change of sides the away side fields, so these three outs go to the
        // substitute. They are a full inning, enough for a save with a lead of two but not with
        // one of six.
        _scoreboard.RecordOuts(SimScoreboard::kOutsPerHalf);
        _scoreboard.SetPostGameStats();
        EXPECT_EQ(_scoreboard.InfoOf(TeamSide::Away, starter).stats->GetTotalStat(eStats::Wins), 1) << c.what;
        EXPECT_EQ(_scoreboard.InfoOf(TeamSide::Away, sub).stats->GetTotalStat(eStats::OutsRecorded), 3) << c.what;
        EXPECT_EQ(_scoreboard.InfoOf(TeamSide::Away, sub).stats->GetTotalStat(eStats::Saves), c.saves) << c.what;
    }
}

/// The away side goes ahead in the top of the first, its starter and a reliever share the game, and the end of it books
/// the win, the loss and the save.
class SimulatedDecisions : public SimulatedBases {
protected:
    struct Game {
        const char* what;
        int lead;  // The away side's runs in the top of the first, against none.
        int starterOuts;
        int runnersOnEntry;  // On base as the reliever comes in; -1 when the starter finishes the game.
        int relieverOuts;
        bool mercyRule = false;
    };

    // The runs come first, so the starter holds the lead when he leaves. The runners must be on
    // before the reliever comes in, and UpdatePitcherEntryData after him, because the save depends
    // on the state he enters. Outs are written straight into the records: the scoreboard itself
    // goes through one inning only, even when the records add up to 27 outs.
    void Play(const Game& game) {
        StartGame(game.mercyRule);
        _scoreboard.UpdateScore(game.lead);
        _scoreboard.InfoOf(TeamSide::Away, AwayStarter()).Count(eStats::OutsRecorded, game.starterOuts);
        _scoreboard.ChangeSides();
        if (game.runnersOnEntry >= 0) {
            for (int walk = 0; walk < game.runnersOnEntry; ++walk) {
                _scoreboard.ProcessWalk();
                _scoreboard.AdvanceToNextBatter();
            }
            // As a pitching change of the fielding side does.
            _scoreboard[TeamSide::Away].ReplacePitcher(AwayReliever(), false);
            _scoreboard.UpdatePitcherEntryData();
            _scoreboard.InfoOf(TeamSide::Away, AwayReliever()).Count(eStats::OutsRecorded, game.relieverOuts);
        }
        _scoreboard.ChangeSides();
        _scoreboard.SetPostGameStats();
    }

    // The first pitcher used, which stays true after a reliever has come in.
    PlayerPtr AwayStarter() const { return _scoreboard[TeamSide::Away].UsedPitchers().front()->PlayerData(); }
    PlayerPtr AwayReliever() const { return _scoreboard.Pitcher(TeamSide::Away, 1); }
    int Total(TeamSide side, const PlayerPtr& pitcher, eStats stat) const {
        return _scoreboard.InfoOf(side, pitcher).stats->GetTotalStat(stat);
    }
};

TEST_F(SimulatedDecisions, TheWinTheLossAndTheSaveGoToThePitchersWhoEarnedThem) {
    struct Case {
        Game game;
        int starterWins;
        int relieverWins;
        int relieverSaves;
    };
    // With four up and two on, the runners, the batter and the man on deck make four, so the tying
    // run is near enough for a save after one out; with one on they make three and it is not. A
    // starter with 14 outs is one short of the win, which goes to the reliever, and a man who wins
    // gets no save. Under the mercy rule three outs were enough for the starter.
    const Case cases[] = {
        {{"a starter who pitches the whole game", 2, 27, -1, 0}, 1, 0, 0},
        {{"in with four up and the bases empty, eight outs", 4, 18, 0, 8}, 1, 0, 0},
        {{"in with four up and the bases empty, nine outs", 4, 18, 0, 9}, 1, 0, 1},
        {{"a lead of three held for an inning", 3, 24, 0, 3}, 1, 0, 1},
        {{"a lead of three, two outs short of the inning", 3, 24, 0, 1}, 1, 0, 0},
        {{"a lead of four with the tying run on deck, one out", 4, 26, 2, 1}, 1, 0, 1},
        {{"a lead of four with one on, one out", 4, 26, 1, 1}, 1, 0, 0},
        {{"a starter gone before his fifteenth out", 6, 14, 0, 13}, 0, 1, 0},
        {{"a starter gone early in a game the mercy rule ends", 10, 3, 0, 3, true}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Play(c.game);
        // The home side never scores and its starter gave up the only runs, so he takes the loss
        // in each case.
        const PlayerPtr homeStarter = _scoreboard[TeamSide::Home].UsedPitchers().front()->PlayerData();
        EXPECT_EQ(Total(TeamSide::Home, homeStarter, eStats::Losses), 1) << c.game.what;
        EXPECT_EQ(Total(TeamSide::Away, AwayStarter(), eStats::Wins), c.starterWins) << c.game.what;
        EXPECT_EQ(Total(TeamSide::Away, AwayStarter(), eStats::Saves), 0) << c.game.what;
        EXPECT_EQ(Total(TeamSide::Away, AwayReliever(), eStats::Wins), c.relieverWins) << c.game.what;
        EXPECT_EQ(Total(TeamSide::Away, AwayReliever(), eStats::Saves), c.relieverSaves) << c.game.what;
    }
}

TEST_F(SimulatedDecisions, TheLastLeadChangeNamesTheWinnerAndTheLoser) {
    const PlayerPtr awayStarter = AwayStarter();
    const PlayerPtr homeStarter = _scoreboard[TeamSide::Home].UsedPitchers().front()->PlayerData();
    // Written in at once for the whole game, so that he pitches long enough to keep the win when
    // his side goes ahead for good.
    _scoreboard.InfoOf(TeamSide::Away, awayStarter).Count(eStats::OutsRecorded, 27);
    // The score goes 1-0 to the away side, then 2-1 to the home side, then 3-2 to the away side.
    // Both starters have led, but only the last change counts, and by then the home reliever is
    // pitching.
    _scoreboard.UpdateScore(1);
    _scoreboard.ChangeSides();
    _scoreboard.UpdateScore(2);
    _scoreboard.ChangeSides();
    const PlayerPtr homeReliever = _scoreboard.Pitcher(TeamSide::Home, 1);
    _scoreboard[TeamSide::Home].ReplacePitcher(homeReliever, false);
    // Comes after the new pitcher and before the runs, so that the reliever's entry is noted while
    // his side still leads 2-1.
    _scoreboard.UpdatePitcherEntryData();
    _scoreboard.UpdateScore(2);
    _scoreboard.SetPostGameStats();

    EXPECT_EQ(Total(TeamSide::Away, awayStarter, eStats::Wins), 1);
    EXPECT_EQ(Total(TeamSide::Home, homeStarter, eStats::Wins), 0) << "his lead was lost";
    EXPECT_EQ(Total(TeamSide::Home, homeStarter, eStats::Losses), 0) << "his side went ahead again";
    EXPECT_EQ(Total(TeamSide::Home, homeReliever, eStats::Losses), 1);
    EXPECT_EQ(Total(TeamSide::Away, awayStarter, eStats::Losses), 0);
}

TEST_F(SimulatedBases, TheCloserComesInOnlyInTheNinthToSaveALeadHeCanHoldToTheEnd) {
    struct Case {
        const char* what;
        int inning;
        int lead;  // Of the home side, which fields in the top half.
        int outs;
        int runners;
        bool rested = true;
        bool comesIn;
    };
    // A lead of three needs a full inning from the closer, so after one out it is too late for
    // him. A lead of four needs the tying run on deck: two runners, the batter and the next man
    // make four, whereas one runner makes only three. The last row has a lead to save but a closer
    // without stamina.
    const Case cases[] = {
        {"a lead of three in the eighth", 8, 3, 0, 0, true, false},
        {"a level ninth", 9, 0, 0, 0, true, false},
        {"a lead of three before the first out of the ninth", 9, 3, 0, 0, true, true},
        {"a lead of three after an out, the bases empty", 9, 3, 1, 0, true, false},
        {"a lead of four with two on", 9, 4, 2, 2, true, true},
        {"a lead of four with one on", 9, 4, 0, 1, true, false},
        {"a lead of one, the closer without the stamina to finish", 9, 1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        StartGame();
        // Two changes of sides pass one inning, so the game always stops in the top half, where
        // the home side fields. The lead is written in only afterwards.
        while (_scoreboard.Inning() < c.inning) {
            _scoreboard.ChangeSides();
            _scoreboard.ChangeSides();
        }
        _scoreboard.SetScore(TeamSide::Home, c.lead);
        for (int walk = 0; walk < c.runners; ++walk) {
            _scoreboard.ProcessWalk();
            _scoreboard.AdvanceToNextBatter();
        }
        _scoreboard.SetOuts(c.outs);
        const PlayerPtr closer = _scoreboard[TeamSide::Home].GetCloserPitcher();
        ASSERT_NE(closer, nullptr);
        PlayerStats& record = *_scoreboard.InfoOf(TeamSide::Home, closer).stats;
        // Either all the stamina he can have or none, so that the check of whether he can finish
        // does not rest on what the record held before.
        record.SetSavedStamina(c.rested ? record.MaxStamina() : 0.0f);
        EXPECT_EQ(_scoreboard.ShouldSubForCloser(), c.comesIn) << c.what;
        if (c.comesIn) {
            _scoreboard.SubInCloser();
            EXPECT_EQ(_scoreboard.GetCurrentPitcher().Id(), closer->Id()) << c.what;
            // The lead and the inning are unchanged, so only his being on the mound can turn the
            // answer to no; otherwise he would be called for again and again.
            EXPECT_FALSE(_scoreboard.ShouldSubForCloser()) << c.what << ", once he is in";
        }
    }
}

}  // namespace
}  // namespace game
