/*
 * Checks the two injury lists, the league's ZarvoPlayerInjuryList and a club's TeamPlayerInjuries,
 * through the calls that set, replace, clear, look up and store records. The small tests build
 * records with InjuryOf and compare ids, counts and pointers, so that a shared record can be told
 * from a copy. HandWrittenList hands the decoder fields of a test's choosing, sound and broken.
 * Two tests drive a list with seeded random changes and compare its answers with a plain model,
 * and another pins when ChangedSince may name changes and when it must admit that it cannot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/stats/player_stats.h"
#include "game/save/format/buffer_exceptions.h"
#include "game/save/format/record_file.h"
#include "support/engine_test.h"

namespace game {
namespace {

using InjuryList = EngineTest;

// The dates in these tests are offsets from this day, so an expected return can be worked out from
// the day counts alone.
const engine::DateTime kGameDay(2019, 6, 3);

// Player, length and start are the only things that differ between records. Kind, side and
// severity are fixed, so nothing here can be told apart by them.
std::shared_ptr<PlayerInjury> InjuryOf(int playerId, float days, engine::DateTime date = kGameDay) {
    return std::make_shared<PlayerInjury>(playerId, eInjury::HamstringStrain, eBodySide::Left,
                                          eInjurySeverity::Moderate, days, date);
}

// Copies the answer into a vector, because a span has no comparison of its own and owns nothing:
// later changes to the list cannot reach what is compared.
std::vector<int> DueBy(const ZarvoPlayerInjuryList& list, engine::DateTime day) {
    const std::span<const int> due = list.PlayersDueBy(day);
    return {due.begin(), due.end()};
}

// The records go in as 30, 10, 20 and end after 10, 3 and half a day, so neither the order of
// insertion nor that of the ids can pass for the order of return, 20, 10, 30.
TEST_F(InjuryList, ThePlayersDueBackAreThoseWhoseInjuriesEndByTheDayEarliestFirst) {
    ZarvoPlayerInjuryList list;
    list.SetInjury(InjuryOf(30, 10));
    list.SetInjury(InjuryOf(10, 3));
    // Half a day is not over on the game day itself but is by the next, which covers a length that
    // is no whole number of days.
    list.SetInjury(InjuryOf(20, 0.5f));
    EXPECT_EQ(DueBy(list, kGameDay), std::vector<int>());
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(1)), std::vector<int>({20}));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({20, 10}));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(40)), std::vector<int>({20, 10, 30}));

    // Healed, taken in again from a game, or hurt anew in the record that a match shares: each is seen at once.
    list.ClearInjury(20);
    // Player 30 is still out until day 10 and 20 has just been healed, which leaves 10 alone.
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({10}));
    // The new record replaces the old one of 3 days: 8 days run past day 3, so nobody is due.
    list.SetInjury(InjuryOf(10, 8));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>());
    // This change goes through the shared record and not through a call to the list. One day from
    // day 1 ends on day 2, so 30 is due by day 3, and an order that the list has kept from an
    // earlier look must not hide it.
    list.GetInjury(30)->SetPlayerInjury(*InjuryOf(30, 1, kGameDay.AddDays(1)));
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(3)), std::vector<int>({30}));
    list.Clear();
    EXPECT_EQ(DueBy(list, kGameDay.AddDays(40)), std::vector<int>());
}

TEST_F(InjuryList, TheNewlyInjuredOfAGameAreThoseTheListHadNoneForAndEachPlayerKeepsHisLatestInjury) {
    ZarvoPlayerInjuryList list;
    list.SetInjury(InjuryOf(10, 2));
    // Player 20 comes twice and 10 is already listed. The result names 20 once and leaves 10 out,
    // while each keeps the last record given for him: game[2] and game[1].
    const InjuryRecords game = {InjuryOf(20, 3), InjuryOf(10, 5), InjuryOf(20, 7)};
    EXPECT_EQ(list.UpdateFromGame(game), std::vector<int>({20}));
    EXPECT_EQ(list.Count(), 2);
    // Pointers are compared, not values: the list takes the game's own records and makes no
    // copies.
    EXPECT_EQ(list.GetInjury(20), game[2]);
    EXPECT_EQ(list.GetInjury(10), game[1]);

    // A game without injuries and an id without a record are ordinary input: no id is new,
    // clearing gives null and the count stays at 2.
    EXPECT_EQ(list.UpdateFromGame({}), std::vector<int>());
    EXPECT_EQ(list.ClearInjury(99), nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.ClearInjury(10), game[1]);
    EXPECT_EQ(list.GetInjury(10), nullptr);
}

TEST_F(InjuryList, AClubsInjuriesAreReplacedInTheirPlacesAndTheSnapshotOfAMatchTakesOverItsNewOnes) {
    // Reads the ids in stored order, since the place of a record is part of what is checked.
    const auto idsOf = [](const TeamPlayerInjuries& club) {
        std::vector<int> ids;
        for (const auto& injury : club.PlayerInjuries()) {
            ids.push_back(injury->Id());
        }
        return ids;
    };
    TeamPlayerInjuries match(eTeam{4});
    match.AppendItems({InjuryOf(1, 2), InjuryOf(2, 3), InjuryOf(3, 4)});
    const auto anew = InjuryOf(2, 9);
    // Player 2 has a record, so the new one takes its place; player 4 has none, so his goes to the
    // end. Removing and appending would give 1, 3, 2, 4 instead.
    match.ReplacePlayerInjury(anew);
    match.ReplacePlayerInjury(InjuryOf(4, 1));
    EXPECT_EQ(idsOf(match), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(match.GetPlayerInjury(2), anew);

    // The snapshot holds copies: a record changed in the match is taken over into the copy, one added is appended.
    TeamPlayerInjuries snapshot(match);
    EXPECT_EQ(snapshot.TeamId(), eTeam{4});
    // Two different objects show that the constructor copied the records. If they were shared, the
    // change below would reach the snapshot by itself and the update would prove nothing.
    EXPECT_NE(snapshot.GetPlayerInjury(1), match.GetPlayerInjury(1));
    match.GetPlayerInjury(1)->SetPlayerInjury(*InjuryOf(1, 12));
    const auto added = InjuryOf(5, 6);
    match.ReplacePlayerInjury(added);
    snapshot.UpdateInprogressGame(match);
    EXPECT_EQ(idsOf(snapshot), std::vector<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(snapshot.GetPlayerInjury(1)->Days(), 12.0f);
    // The 12 days came over by value, so the snapshot still has its own record for player 1. The
    // appended record of player 5 is the match's own object, shared by both.
    EXPECT_NE(snapshot.GetPlayerInjury(1), match.GetPlayerInjury(1));
    EXPECT_EQ(snapshot.GetPlayerInjury(5), added);
    // The second update finds player 5 in place, so nobody is appended twice.
    snapshot.UpdateInprogressGame(match);
    EXPECT_EQ(snapshot.Count(), 5);

    // A trade takes one player's injury away and brings another's.
    const auto traded = InjuryOf(6, 4);
    // From 1, 2, 3, 4, 5 the first trade drops 3 and puts 6 at the end. The second drops 4 and,
    // given null, adds nobody, which leaves 1, 2, 5, 6.
    match.DoTeamTradeClearAndAdd(3, traded);
    match.DoTeamTradeClearAndAdd(4, nullptr);
    EXPECT_EQ(idsOf(match), std::vector<int>({1, 2, 5, 6}));
    EXPECT_EQ(match.GetPlayerInjury(6), traded);
}

TEST_F(InjuryList, ATradeTakesTheLeaverOutAndTheNewcomerInAndSaysWhenEitherIsNotWhereItShouldBe) {
    TeamPlayerInjuries club(eTeam::HRB);
    club.AppendItems({InjuryOf(1, 2), InjuryOf(2, 3), InjuryOf(3, 4)});
    EXPECT_EQ(club.ToString(), "HRB Injuries: 3");

    // Neither the leaver listed nor the newcomer unlisted: the newcomer's record still takes his place.
    ExpectError("TeamPlayerInjuries.DoTeamTradeClearAndAdd 9 not found in HRB");
    ExpectError("TeamPlayerInjuries.DoTeamTradeClearAndAdd 2 found in HRB unexpectedly");
    const auto newcomer = InjuryOf(2, 8);
    // This one call must raise both errors and still go through: the record at index 1 is
    // replaced, nobody is removed and the count stays at 3.
    club.DoTeamTradeClearAndAdd(9, newcomer);
    ASSERT_EQ(club.Count(), 3);
    EXPECT_EQ(club.PlayerInjuries()[0]->Id(), 1);
    EXPECT_EQ(club.PlayerInjuries()[1], newcomer);
    EXPECT_EQ(club.PlayerInjuries()[2]->Id(), 3);

    club.Clear();
    EXPECT_EQ(club.Count(), 0);
    EXPECT_EQ(club.GetPlayerInjury(1), nullptr);
    ZarvoPlayerInjuryList league;
    league.SetInjury(InjuryOf(4, 1));
    EXPECT_EQ(league.ToString(), "Count: 1");
}

/// A file of an injury list written field by field.
template <typename List>
struct HandWrittenList : IBufferSerializable {
    // Borrows the real list's type name, so that bytes written by this struct can be decoded as
    // that list.
    static constexpr std::string_view kTypeName = List::kTypeName;

    // The callbacks passed in capture the test's locals by reference. That holds because each
    // object lives only for the EncodeRecord call that it is built for.
    explicit HandWrittenList(std::function<void(IBufferSerializer&)> write) : write(std::move(write)) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { write(writer); }

    std::function<void(IBufferSerializer&)> write;
};

TEST_F(InjuryList, TheListsAreReadFromTheirFieldsAndAnEntryThatIsNoInjuryMakesTheFileUnreadable) {
    const auto sprain = InjuryOf(12, 3);
    const auto strain = InjuryOf(7, 20);
    const auto club = DecodeRecord<TeamPlayerInjuries>(
        EncodeRecord(HandWrittenList<TeamPlayerInjuries>([&](IBufferSerializer& writer) {
            // A club's file has its team in a, the number of entries in b and the entries under
            // consecutive ids from c on.
            writer.WriteInt32("a"_id, engine::ToInt(eTeam::BEL));
            writer.WriteInt32("b"_id, 2);
            writer.WriteObject("c"_id, sprain.get());
            writer.WriteObject("c"_id + 1, strain.get());
        })));
    EXPECT_EQ(club->TeamId(), eTeam::BEL);
    ASSERT_EQ(club->Count(), 2);
    EXPECT_EQ(club->PlayerInjuries()[0]->Id(), 12);
    EXPECT_EQ(club->PlayerInjuries()[1]->Days(), 20.0f);
    // A club without injuries must come back with its team and no entries, and not as an
    // unreadable file.
    const auto empty = DecodeRecord<TeamPlayerInjuries>(EncodeRecord(TeamPlayerInjuries(eTeam::BEL)));
    EXPECT_EQ(empty->TeamId(), eTeam::BEL);
    EXPECT_EQ(empty->Count(), 0);

    const auto league = DecodeRecord<ZarvoPlayerInjuryList>(
        EncodeRecord(HandWrittenList<ZarvoPlayerInjuryList>([&](IBufferSerializer& writer) {
            // The league's file has no team, so the count moves to a and the entries start at b.
            writer.WriteInt32("a"_id, 2);
            writer.WriteObject("b"_id, sprain.get());
            writer.WriteObject("b"_id + 1, strain.get());
        })));
    EXPECT_EQ(league->Count(), 2);
    EXPECT_EQ(league->GetInjury(7)->Days(), 20.0f);
    EXPECT_EQ(league->GetInjury(12)->Days(), 3.0f);

    // Every lookup reads each entry's player: an empty entry or a record of another kind must never enter a list.
    PlayerStats notAnInjury;
    // The id 7 is also the strain's, so it is the kind of this record and not its player that
    // marks it as wrong.
    notAnInjury.InitRecord(7, 100.0f);
    struct Case {
        const char* what;
        std::function<void(IBufferSerializer&, FieldId)> writeSecond;
    };
    // In each case the count promises two entries and the second is null, of another type or
    // absent. The first is always sound, so a throw must come from the second.
    const Case cases[] = {
        {"an empty entry",
         [](IBufferSerializer& writer, FieldId id) { writer.WriteObject<PlayerInjury>(id, nullptr); }},
        {"a statistics record", [&](IBufferSerializer& writer, FieldId id) { writer.WriteObject(id, &notAnInjury); }},
        {"an entry short of the count", [](IBufferSerializer& /*writer*/, FieldId /*id*/) {}},
    };
    for (const Case& c : cases) {
        EXPECT_ANY_THROW(DecodeRecord<TeamPlayerInjuries>(
            EncodeRecord(HandWrittenList<TeamPlayerInjuries>([&](IBufferSerializer& writer) {
                writer.WriteInt32("a"_id, engine::ToInt(eTeam::BEL));
                writer.WriteInt32("b"_id, 2);
                writer.WriteObject("c"_id, sprain.get());
                c.writeSecond(writer, "c"_id + 1);
            }))))
            << "a club's list with " << c.what;
        EXPECT_ANY_THROW(DecodeRecord<ZarvoPlayerInjuryList>(
            EncodeRecord(HandWrittenList<ZarvoPlayerInjuryList>([&](IBufferSerializer& writer) {
                writer.WriteInt32("a"_id, 2);
                writer.WriteObject("b"_id, sprain.get());
                c.writeSecond(writer, "b"_id + 1);
            }))))
            << "the league's list with " << c.what;
    }
}

TEST_F(InjuryList, ThePlayersDueBackStayInOrderThroughManyInjuriesSetAndClearedBetweenLooks) {
    // Many players share a day of return, and ids come in no order: each change goes into the order that a look has
    // made, and the players due must be those that a sort of the list as it stands would give.
    ZarvoPlayerInjuryList list;
    // A fixed seed draws the same changes again, so the step named by a failure can be reached
    // once more.
    std::mt19937 draw(29);
    std::uniform_int_distribution<int> player(1, 60);
    std::uniform_int_distribution<int> days(0, 12);
    // Of the ten actions two heal, one changes a record in place and seven set a new one, so the
    // list fills up while entries still leave it.
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < 400; ++step) {
        const int id = player(draw);
        switch (action(draw)) {
            case 0:
            case 1:
                list.ClearInjury(id);
                break;
            case 2:
                // The same record of the list takes another date in place.
                if (const auto kept = list.GetInjury(id)) {
                    kept->SetPlayerInjury(*InjuryOf(id, static_cast<float>(days(draw))));
                    break;
                }
                // A fit player has no record to change in place, so he is given a new one.
                [[fallthrough]];
            default:
                list.SetInjury(InjuryOf(id, static_cast<float>(days(draw)), kGameDay.AddDays(days(draw))));
                break;
        }
        // Looking only at steps 0, 7, 14 and so on lets seven changes gather between looks. A look
        // after each step would test single changes only.
        if (step % 7 != 0) {
            continue;
        }
        // Looks fall on even days from 0 to 24, and returns lie between day 0 and day 24 (12 days
        // from day 12), so a look may find few players or all of them.
        const engine::DateTime day = kGameDay.AddDays(days(draw) * 2);
        std::vector<std::pair<engine::DateTime, int>> expected;
        for (const auto& [playerId, injury] : list.Records()) {
            if (injury->CanReturn(day)) {
                expected.emplace_back(injury->DateOfReturn(), playerId);
            }
        }
        // Pairs sort by date first and by player id among equal dates, which is the order that the
        // list must give too.
        std::ranges::sort(expected);
        std::vector<int> expectedIds;
        for (const auto& [date, playerId] : expected) {
            expectedIds.push_back(playerId);
        }
        const std::span<const int> due = list.PlayersDueBy(day);
        ASSERT_EQ(std::vector<int>(due.begin(), due.end()), expectedIds) << "after step " << step;
    }
}

TEST_F(InjuryList, TheChangesSinceALookAreThePlayersSetOrHealedAfterItUnlessTheListIsAnotherThanTheOneLookedAt) {
    ZarvoPlayerInjuryList list;
    list.SetInjury(InjuryOf(30, 10));
    // The mark is taken after 30 was set, so 30 must not appear among the changes.
    const ZarvoPlayerInjuryList::ChangesMark look = list.Changes();
    list.SetInjury(InjuryOf(10, 3));
    list.SetInjury(InjuryOf(20, 1));
    list.ClearInjury(10);
    list.ClearInjury(40);  // Not hurt: nothing changes.
    // Changes are given in the order they were made and are not merged: 10 set, 20 set and 10
    // healed read 10, 20, 10.
    const auto changed = list.ChangedSince(look);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(std::vector<int>(changed->begin(), changed->end()), std::vector<int>({10, 20, 10}));
    // Nothing changed since a mark taken this moment: the answer is known and empty, which differs
    // from the missing answer of the cases below.
    EXPECT_TRUE(list.ChangedSince(list.Changes())->empty());

    // After each of these, what changed is not known: a reader must look at all that it keeps again.
    struct Case {
        // Each make changes the list that it is given and returns the one to ask, which may be
        // another.
        std::string_view change;
        std::function<const ZarvoPlayerInjuryList&(ZarvoPlayerInjuryList&)> make;
    };
    // Declared outside the callbacks because two of them return a reference to it.
    ZarvoPlayerInjuryList other;
    const std::vector<Case> cases = {
        {"cleared and filled again",
         [](ZarvoPlayerInjuryList& made) -> const ZarvoPlayerInjuryList& {
             made.Clear();
             for (int id = 1; id <= 20; ++id) {
                 made.SetInjury(InjuryOf(id, 2));
             }
             return made;
         }},
        {"a record taking another date in place",
         [](ZarvoPlayerInjuryList& made) -> const ZarvoPlayerInjuryList& {
             made.GetInjury(30)->SetPlayerInjury(*InjuryOf(30, 1));
             return made;
         }},
        {"more changes than the list keeps",
         [](ZarvoPlayerInjuryList& made) -> const ZarvoPlayerInjuryList& {
             // The test fixes no exact limit, only that fewer than 3000 changes are kept. A list
             // that remembers more needs a longer loop here.
             for (int change = 0; change < 3000; ++change) {
                 made.SetInjury(InjuryOf(50, 2));
             }
             return made;
         }},
        {"copied",
         [&other](ZarvoPlayerInjuryList& made) -> const ZarvoPlayerInjuryList& {
             other = made;
             return other;
         }},
        {"read from its bytes",
         [&other](ZarvoPlayerInjuryList& made) -> const ZarvoPlayerInjuryList& {
             other = *DecodeRecord<ZarvoPlayerInjuryList>(EncodeRecord(made));
             return other;
         }},
    };
    for (const Case& c : cases) {
        // Player 30 must be hurt before each case: the first one's Clear removes him, and the
        // second reads his record through GetInjury.
        list.SetInjury(InjuryOf(30, 10));
        const ZarvoPlayerInjuryList::ChangesMark before = list.Changes();
        const ZarvoPlayerInjuryList& after = c.make(list);
        EXPECT_FALSE(after.ChangedSince(before).has_value()) << c.change;
        // Only old marks lose their meaning: the list asked can be followed from its own new mark
        // at once.
        EXPECT_TRUE(after.ChangedSince(after.Changes()).has_value()) << c.change;
    }
}

TEST_F(InjuryList, EachPlayersInjuryIsFoundThroughEveryChangeToTheListAndTheFitHaveNone) {
    // Players of the league and of the franchise, the first slots, and ids far beyond those a league gives out: after
    // each change, what the list answers for each must be what it holds, in a copy and in a list read back as well.
    const std::vector<int> ids = {0, 1, 2, 63, 64, 65, 700, 9001, -1, -100, -101, -164, 1 << 20, -(1 << 20)};
    ZarvoPlayerInjuryList list;
    std::map<int, float> held;
    // Asks for all fourteen ids after each change and not just for the one changed, so a change
    // that disturbs another player's entry is seen as well.
    const auto expectHeld = [&](const ZarvoPlayerInjuryList& answering, int step, std::string_view which) {
        for (const int id : ids) {
            const auto injury = answering.GetInjury(id);
            const auto kept = held.find(id);
            // Must stop the check on a mismatch, because the days below are read through kept,
            // which may otherwise be the end of the map.
            ASSERT_EQ(injury != nullptr, kept != held.end()) << which << " player " << id << " after step " << step;
            if (injury) {
                EXPECT_EQ(injury->Days(), kept->second) << which << " player " << id << " after step " << step;
            }
        }
    };
    std::mt19937 draw(11);
    std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
    std::uniform_int_distribution<int> action(0, 19);
    for (int step = 0; step < 600; ++step) {
        const int id = ids[pick(draw)];
        const int what = action(draw);
        // Of twenty draws one empties the list, seven heal a player and twelve set an injury.
        if (what == 0) {
            list.Clear();
            held.clear();
        } else if (what < 8) {
            list.ClearInjury(id);
            held.erase(id);
        } else {
            // The length follows the step: 1 at step 0, 30 at step 29 and 1 again at step 30. A
            // record left over from a nearby step therefore shows by its days.
            const auto days = static_cast<float>(step % 30 + 1);
            list.SetInjury(InjuryOf(id, days));
            held[id] = days;
        }
        expectHeld(list, step, "the list");
        // Copies and decoded lists are checked twelve times, at steps 0, 50 and so on up to 550,
        // each against the same model as the list that they came from.
        if (step % 50 == 0) {
            const ZarvoPlayerInjuryList copy = list;
            expectHeld(copy, step, "a copy");
            expectHeld(*DecodeRecord<ZarvoPlayerInjuryList>(EncodeRecord(list)), step, "a list read back");
        }
    }
}

}  // namespace
}  // namespace game
