#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"

namespace game {
namespace {

constexpr float kMost = 100.0f;

std::shared_ptr<PlayerStats> Pitcher(int id, float stamina) {
    auto record = std::make_shared<PlayerStats>();
    record->InitRecord(id, kMost);
    record->SetSavedStamina(stamina);
    return record;
}

/// Who a pass of the daily rest looks at; each is given ten points of stamina.
std::set<int> RestOnce(PlayerStatsList& list) {
    std::set<int> rested;
    list.RestTired([&rested](PlayerStats& record) {
        rested.insert(record.Id());
        if (!record.IsRested()) {
            record.SetSavedStamina(std::min(record.SavedStamina() + 10.0f, record.MaxStamina()));
        }
    });
    return rested;
}

TEST(RestedRecords, AreThoseWithinTheToleranceOfTheirMostEitherWayAndNeverThoseWithoutAFiniteStamina) {
    constexpr float kTolerance = PlayerStats::kRestedTolerance;
    const float justPast = std::nextafter(kTolerance, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float saved;
        float most;
        bool rested;
    };
    const std::vector<Case> cases = {
        {kMost, kMost, true},
        {kMost - 0.00005f, kMost, true},
        {kMost + 0.00005f, kMost, true},
        {kMost - 1.0f, kMost, false},
        {kMost + 1.0f, kMost, false},
        {kTolerance, 0.0f, true},
        {-kTolerance, 0.0f, true},
        {0.0f, kTolerance, true},
        {justPast, 0.0f, false},
        {-justPast, 0.0f, false},
        {0.0f, -0.0f, true},
        {-0.0f, 0.0f, true},
        {nan, kMost, false},
        {kMost, nan, false},
        {infinity, kMost, false},
        {-infinity, kMost, false},
        {infinity, infinity, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.saved) + " of " + std::to_string(test.most));
        PlayerStats record;
        record.InitRecord(1, test.most);
        record.SetSavedStamina(test.saved);
        EXPECT_EQ(record.IsRested(), test.rested);
    }
}

TEST(DailyRest, LooksAtEveryRecordOnceAndThenAtThoseWhoCameShortOfTheirMostHoweverTheyDid) {
    PlayerStatsList list;
    for (int id = 1; id <= 6; ++id) {
        list.AddPlayer(Pitcher(id, kMost));
    }
    list.AddPlayer(Pitcher(-101, 95.0f));  // Tired as he came in.
    EXPECT_EQ(RestOnce(list).size(), 7u) << "records from elsewhere are all looked at";
    EXPECT_EQ(list.GetPlayerStatsRecord(-101)->SavedStamina(), kMost);
    EXPECT_TRUE(RestOnce(list).empty()) << "everybody is rested";

    // A game's figures, a direct write to the record that the league hands out, and a game record that is not the
    // list's, whose player is rested in the list.
    TeamPlayerStats game(3);
    game.AddPlayer(Pitcher(2, 60.0f));
    list.UpdatePlayerStats(game, eStatUpdateMode::eSimulated);
    list.GetPlayerStatsRecord(4)->SetSavedStamina(85.0f);
    const auto elsewhere = Pitcher(5, 10.0f);
    EXPECT_EQ(RestOnce(list), (std::set<int>{2, 4, 5}));
    EXPECT_EQ(list.GetPlayerStatsRecord(2)->SavedStamina(), 70.0f);
    EXPECT_EQ(list.GetPlayerStatsRecord(4)->SavedStamina(), 95.0f);
    EXPECT_EQ(list.GetPlayerStatsRecord(5)->SavedStamina(), kMost);

    // Each is looked at until he is rested; a player rested since he was noted, or gone from the list, drops out.
    const std::shared_ptr<PlayerStats> gone = list.RemovePlayer(4);
    EXPECT_EQ(RestOnce(list), (std::set<int>{2}));
    EXPECT_EQ(gone->SavedStamina(), 95.0f) << "a record taken out of the list is rested no more by it";
    EXPECT_EQ(RestOnce(list).size(), 1u);
    EXPECT_EQ(RestOnce(list).size(), 1u);
    EXPECT_EQ(list.GetPlayerStatsRecord(2)->SavedStamina(), kMost);
    EXPECT_TRUE(RestOnce(list).empty());

    // A higher most stamina leaves him short of it too.
    list.GetPlayerStatsRecord(3)->SetMaxStamina(120.0f);
    EXPECT_EQ(RestOnce(list), (std::set<int>{3}));
}

TEST(DailyRest, LooksAtEveryRecordAgainWhenMorePlayersCameShortThanAreKeptInTheMeantime) {
    PlayerStatsList list;
    list.AddPlayer(Pitcher(1, kMost));
    list.AddPlayer(Pitcher(2, kMost));
    (void)RestOnce(list);
    list.GetPlayerStatsRecord(1)->SetSavedStamina(50.0f);
    // Tens of thousands of game records come short of their most, and the note of player 1 is let go.
    auto record = Pitcher(7, kMost);
    for (int game = 0; game < 40000; ++game) {
        record->SetSavedStamina(kMost);
        record->SetSavedStamina(50.0f);
    }
    EXPECT_EQ(RestOnce(list), (std::set<int>{1, 2}));
    EXPECT_EQ(list.GetPlayerStatsRecord(1)->SavedStamina(), 60.0f);
}

TEST(DailyRest, LooksOnlyAtTheTiredWhateverTheNumberOfNotesIfItRestsBeforeTheyReachHalfTheirReach) {
    PlayerStatsList list;
    for (const int id : {1, 2, 3}) {
        list.AddPlayer(Pitcher(id, kMost));
    }
    EXPECT_EQ(RestOnce(list).size(), 3u);
    // Fifty thousand game records come short of their most over the days, some thousands a day.
    auto record = Pitcher(7, kMost);
    for (int day = 0; day < 10; ++day) {
        SCOPED_TRACE(day);
        for (int game = 0; game < 5000; ++game) {
            record->SetSavedStamina(kMost);
            record->SetSavedStamina(50.0f);
        }
        list.GetPlayerStatsRecord(1)->SetSavedStamina(kMost - 5.0f);
        EXPECT_EQ(RestOnce(list), (std::set<int>{1}));
        EXPECT_EQ(list.GetPlayerStatsRecord(1)->SavedStamina(), kMost);
    }
}

/// Each slot's record and whether it holds no player and no figures.
std::vector<const PlayerStats*> RenewedRecords(const TeamPlayerStats& team) {
    std::vector<const PlayerStats*> records;
    for (const std::shared_ptr<PlayerStats>& record : team.PlayerStatRecords()) {
        EXPECT_EQ(record->Id(), PlayerStats::kEmptyId);
        EXPECT_EQ(record->GetTotalStat(eStats::Hits), 0);
        EXPECT_EQ(record->SavedStamina(), 0.0f);
        records.push_back(record.get());
    }
    return records;
}

/// A club's game in which each of `ids`, slot by slot, has one hit; a free slot (-1) stands where nobody played.
TeamPlayerStats GameWithAHitEach(std::initializer_list<int> ids) {
    TeamPlayerStats game(0);
    for (const int id : ids) {
        auto record = std::make_shared<PlayerStats>();
        if (id != PlayerStats::kEmptyId) {
            record->InitRecord(id, kMost);
            record->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 1);
        }
        game.AddPlayer(record);
    }
    return game;
}

int HitsOf(const PlayerStats& record) {
    return record.GetStat(eStats::Hits, eStatUpdateMode::eSimulated);
}

TEST(ClubRecordsOfGames, GoToTheRecordsTheListHoldsNowWhateverChangedBetweenGames) {
    const std::vector<std::pair<std::string_view, std::function<void(PlayerStatsList&)>>> changes = {
        {"nothing", [](PlayerStatsList&) {}},
        {"his record replaced", [](PlayerStatsList& list) { list.AddPlayer(Pitcher(2, kMost)); }},
        {"another player added", [](PlayerStatsList& list) { list.AddPlayer(Pitcher(-101, kMost)); }},
        {"his record taken out and a new one put in",
         [](PlayerStatsList& list) {
             list.RemovePlayer(2);
             list.AddPlayer(Pitcher(2, kMost));
         }},
        {"the list cleared and filled anew",
         [](PlayerStatsList& list) {
             list.Clear();
             for (const int id : {1, 2, 3}) {
                 list.AddPlayer(Pitcher(id, kMost));
             }
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        PlayerStatsList list;
        for (const int id : {1, 2, 3}) {
            list.AddPlayer(Pitcher(id, kMost));
        }
        PlayerStatsList::ClubRecords club;
        list.UpdatePlayerStats(GameWithAHitEach({1, PlayerStats::kEmptyId, 2}), eStatUpdateMode::eSimulated, club);
        const std::shared_ptr<PlayerStats> before = list.GetPlayerStatsRecord(2);
        make(list);

        list.UpdatePlayerStats(GameWithAHitEach({1, PlayerStats::kEmptyId, 2}), eStatUpdateMode::eSimulated, club);
        const std::shared_ptr<PlayerStats> now = list.GetPlayerStatsRecord(2);
        EXPECT_EQ(HitsOf(*now), now == before ? 2 : 1);
        EXPECT_EQ(HitsOf(*before), now == before ? 2 : 1) << "a record let go keeps what it had";
        EXPECT_EQ(list.RecordOf(club, 2, 2), now.get());
    }
}

TEST(ClubRecordsOfGames, FindWhoeverIsInASlotNowAndAnotherListsRecordsInThatList) {
    PlayerStatsList list;
    PlayerStatsList other;
    for (const int id : {1, 2, 3}) {
        list.AddPlayer(Pitcher(id, kMost));
        other.AddPlayer(Pitcher(id, kMost));
    }
    PlayerStatsList::ClubRecords club;
    list.UpdatePlayerStats(GameWithAHitEach({1, 2}), eStatUpdateMode::eSimulated, club);
    list.UpdatePlayerStats(GameWithAHitEach({1, 3, 2}), eStatUpdateMode::eSimulated, club);
    EXPECT_EQ(HitsOf(*list.GetPlayerStatsRecord(1)), 2);
    EXPECT_EQ(HitsOf(*list.GetPlayerStatsRecord(2)), 2);
    EXPECT_EQ(HitsOf(*list.GetPlayerStatsRecord(3)), 1);

    other.UpdatePlayerStats(GameWithAHitEach({1, 3, 2}), eStatUpdateMode::eSimulated, club);
    EXPECT_EQ(HitsOf(*other.GetPlayerStatsRecord(3)), 1);
    EXPECT_EQ(HitsOf(*list.GetPlayerStatsRecord(3)), 1);

    // A player without a record stops the game's figures at him, as a look-up by id does.
    EXPECT_THROW(list.UpdatePlayerStats(GameWithAHitEach({1, 4}), eStatUpdateMode::eSimulated, club),
                 std::out_of_range);
    EXPECT_EQ(list.RecordOf(club, 1, 4), nullptr);
    EXPECT_EQ(HitsOf(*list.GetPlayerStatsRecord(1)), 3);
}

/// A game's figures in every slot, as a game leaves them.
void PlayAGame(const TeamPlayerStats& team) {
    int id = 1;
    for (const std::shared_ptr<PlayerStats>& record : team.PlayerStatRecords()) {
        record->InitRecord(id++, kMost);
        record->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 1);
        record->SetSavedStamina(kMost / 2);
    }
}

TEST(RenewedTeamStats, KeepTheirRecordsInPlaceUnlessAnyIsHeldOrTakenOutAndThenLeaveThoseToTheirHolders) {
    TeamPlayerStats team(2);
    PlayAGame(team);
    team.Renew(4);
    const std::vector<const PlayerStats*> first = RenewedRecords(team);
    ASSERT_EQ(first.size(), 4u);
    PlayAGame(team);
    team.Renew(4);
    EXPECT_EQ(RenewedRecords(team), first) << "nothing else holds them";

    // One record held elsewhere, one taken out of its slot, one put in from outside: in each case the team takes
    // new records, and what anyone holds keeps its figures.
    const std::vector<std::pair<std::string_view, std::function<std::shared_ptr<PlayerStats>(TeamPlayerStats&)>>> uses =
        {
            {"held", [](TeamPlayerStats& club) { return club.PlayerStatRecords()[2]; }},
            {"removed", [](TeamPlayerStats& club) { return club.RemovePlayer(3); }},
            {"added",
             [](TeamPlayerStats& club) {
                 EXPECT_NE(club.RemovePlayer(2), nullptr);
                 auto added = Pitcher(9, kMost);
                 club.AddPlayer(added);
                 return added;
             }},
        };
    for (const auto& [use, take] : uses) {
        SCOPED_TRACE(use);
        team.Renew(4);
        PlayAGame(team);
        const std::shared_ptr<PlayerStats> kept = take(team);
        ASSERT_NE(kept, nullptr);
        const int keptId = kept->Id();
        team.Renew(4);
        const std::vector<const PlayerStats*> renewed = RenewedRecords(team);
        EXPECT_EQ(std::ranges::count(renewed, kept.get()), 0);
        EXPECT_EQ(kept->Id(), keptId);
        EXPECT_EQ(kept->SavedStamina(), keptId == 9 ? kMost : kMost / 2);
        // Once nothing else holds any of them, the new records stay in place.
        PlayAGame(team);
        team.Renew(4);
        EXPECT_EQ(RenewedRecords(team), renewed);
    }
    team.Renew(3);
    EXPECT_EQ(RenewedRecords(team).size(), 3u);
    team.Renew(0);
    EXPECT_TRUE(team.PlayerStatRecords().empty());
}

TEST(TeamStatsCopies, HoldWhatTheTeamSavesAndStayApartFromItAndEachRecordOutlivesItsTeamWhileHeld) {
    auto team = std::make_unique<TeamPlayerStats>(3);
    PlayAGame(*team);
    team->PlayerStatRecords()[0]->SetYears(4);
    team->AddPlayer(Pitcher(9, kMost / 4));

    auto copy = std::make_unique<TeamPlayerStats>(*team);
    const TeamPlayerStats::Records& originals = team->PlayerStatRecords();
    const TeamPlayerStats::Records& copies = copy->PlayerStatRecords();
    ASSERT_EQ(copies.size(), 4u);
    for (std::size_t slot = 0; slot < copies.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_NE(copies[slot], originals[slot]);
        EXPECT_EQ(copies[slot]->Id(), originals[slot]->Id());
        EXPECT_EQ(HitsOf(*copies[slot]), HitsOf(*originals[slot]));
        EXPECT_EQ(copies[slot]->SavedStamina(), originals[slot]->SavedStamina());
        EXPECT_EQ(copies[slot]->MaxStamina(), originals[slot]->MaxStamina());
        EXPECT_EQ(copies[slot]->Years(), 0) << "years are not saved";
        // The same saved bytes bear the same stamp, and a change to either takes it from that one alone.
        EXPECT_NE(copies[slot]->SavedMark()->Stamp(), 0u);
        EXPECT_EQ(copies[slot]->SavedMark()->Stamp(), originals[slot]->SavedMark()->Stamp());
    }
    const std::uint64_t stamp = copies[1]->SavedMark()->Stamp();
    originals[1]->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 2);
    copies[2]->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 5);
    EXPECT_EQ(HitsOf(*copies[1]), 1);
    EXPECT_EQ(copies[1]->SavedMark()->Stamp(), stamp);
    EXPECT_EQ(HitsOf(*originals[2]), 1);
    EXPECT_NE(originals[2]->SavedMark()->Stamp(), 0u);

    // Records made together, a team's free slots and a copy's records, stay with whoever holds one.
    const std::shared_ptr<PlayerStats> heldSlot = originals[2];
    const std::shared_ptr<PlayerStats> heldCopy = copies[2];
    const std::shared_ptr<PlayerStats> taken = copy->RemovePlayer(9);
    copy.reset();
    team.reset();
    EXPECT_EQ(heldSlot->Id(), 3);
    EXPECT_EQ(HitsOf(*heldSlot), 1);
    EXPECT_EQ(heldCopy->Id(), 3);
    EXPECT_EQ(HitsOf(*heldCopy), 6);
    EXPECT_EQ(heldCopy->SavedStamina(), kMost / 2);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->SavedStamina(), kMost / 4);
    heldCopy->SetSavedStamina(kMost);
    EXPECT_EQ(heldCopy->SavedStamina(), kMost);
}

// A missing player is told once for each run of failed look-ups of him, so that a screen asking every frame does not
// fill the log; a look-up that finds somebody does not end the run.
TEST(TeamStatsLookups, TellAMissingPlayerOnceForEachRunOfFailures) {
    constexpr int kHeld = 7;
    struct Case {
        std::vector<int> lookups;
        int told;
    };
    const std::vector<Case> cases = {
        {{5, 5}, 1},
        {{5, 6, 5}, 3},
        {{5, kHeld, 5}, 1},
        {{kHeld, kHeld}, 0},
    };
    TeamPlayerStats team(0);
    team.AddPlayer(Pitcher(kHeld, kMost));
    int caseNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(++caseNumber);
        // A failure of a player of its own, so that no earlier run goes on into this case.
        EXPECT_EQ(team.GetPlayerStatsRecord(-100 - caseNumber)->Id(), PlayerStats::kEmptyId);
        int told = 0;
        const engine::LogSink sink([&told](const engine::LogEntry& entry) {
            told += entry.text.starts_with("Failed to find stat record for player id: ") ? 1 : 0;
        });
        for (const int id : c.lookups) {
            const std::shared_ptr<PlayerStats> record = team.GetPlayerStatsRecord(id);
            EXPECT_EQ(record->Id(), id == kHeld ? kHeld : PlayerStats::kEmptyId);
        }
        EXPECT_EQ(told, c.told);
    }

    // What is written into the record of a missing player belongs to nobody.
    team.GetPlayerStatsRecord(5)->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, 1);
    EXPECT_FALSE(team.Holds(5));
    EXPECT_EQ(team.PlayerStatRecords().size(), 1u);
}

TEST(TeamStats, TakeANewPlayerIntoTheFirstFreeSlotAndGrowByOneWhenNoneIsFree) {
    TeamPlayerStats team(4);
    for (const int id : {1, 2, 3}) {
        team.AddPlayer(Pitcher(id, kMost));
    }
    const std::shared_ptr<PlayerStats> removed = team.RemovePlayer(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->Id(), 2);
    EXPECT_EQ(team.RemovePlayer(2), nullptr);
    EXPECT_EQ(team.PlayerStatRecords()[1]->Id(), PlayerStats::kEmptyId) << "the slot is freed, not dropped";

    team.AddPlayer(Pitcher(8, kMost));
    ASSERT_EQ(team.PlayerStatRecords().size(), 4u);
    EXPECT_EQ(team.PlayerStatRecords()[1]->Id(), 8);
    EXPECT_EQ(team.PlayerStatRecords()[3]->Id(), PlayerStats::kEmptyId);
    team.AddPlayer(Pitcher(9, kMost));
    team.AddPlayer(Pitcher(10, kMost));
    ASSERT_EQ(team.PlayerStatRecords().size(), 5u);
    EXPECT_EQ(team.PlayerStatRecords()[3]->Id(), 9);
    EXPECT_EQ(team.PlayerStatRecords()[4]->Id(), 10);
}

// A season's list that lacks a player of the game refuses the game there, with the figures of the players before him
// already counted.
TEST(SeasonStatsLists, RefuseAGameOfAPlayerTheyLackAfterCountingThoseBeforeHim) {
    PlayerStatsList season;
    for (const int id : {1, 3}) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(id, kMost);
        season.AddPlayer(record);
    }
    const TeamPlayerStats game = GameWithAHitEach({1, 2, 3});
    std::string refusal;
    try {
        season.UpdatePlayerStats(game, eStatUpdateMode::eSimulated);
    } catch (const std::out_of_range& error) {
        refusal = error.what();
    }
    EXPECT_EQ(refusal, "Unable to find PlayerStats for id: 2");
    EXPECT_EQ(HitsOf(*season.GetPlayerStatsRecord(1)), 1);
    EXPECT_EQ(HitsOf(*season.GetPlayerStatsRecord(3)), 0);
    EXPECT_EQ(season.TryGetPlayerStatsRecord(2), nullptr);
}

}  // namespace
}  // namespace game
