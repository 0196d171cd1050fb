/*
 * Saves the same in-memory records in two ways and requires identical bytes: once with an
 * EncodedRecords that holds what earlier saves wrote, once from nothing. Each test follows one
 * course: build records, save them so that there is something to copy from, change something, then
 * compare the next save with a fresh one. An EncodedRecords learns of a save only when the
 * finished bytes are passed to Adopt, so encoding comes first and adopting second. Stamps read
 * through SavedMark() show on top of this that a record left alone still carries a mark. Records
 * are held by shared pointers, so a change made through one holder is seen by the others.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/data/franchise/player_progress.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/save/format/record_file.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Records = std::vector<std::shared_ptr<PlayerStats>>;

/// Players' statistics in a list, and the list inside another record, as a franchise file holds them: enough of them
/// that both records need the wide header, which moves the payloads written inside them.
struct Club : IBufferSerializable {
    static constexpr std::string_view kTypeName = "Club";

    // Records take consecutive field ids from "r", so a record's id depends on its place in the
    // list: once the record at place 20 is erased, the one from place 21 is written under "r" +
    // 20. Bytes kept for a record must therefore come out right under an id other than the one
    // they were first saved with.
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        writer.WriteInt32("n"_id, static_cast<std::int32_t>(records.size()));
        FieldId id = "r"_id;
        for (const auto& record : records) {
            writer.WriteObject(id++, record.get());
        }
        // Thrown only after every record has gone through the writer, so a failing save has
        // handled all the records and still never finishes.
        if (failAfterRecords) {
            throw std::runtime_error("the disk is full");
        }
    }

    Records records;
    bool failAfterRecords = false;
};

struct League : IBufferSerializable {
    static constexpr std::string_view kTypeName = "League";

    // The list must hold at least one record, since front() on an empty vector is undefined. A
    // change to the first record has to show in two places, inside "b" and again under "c". The
    // name goes out before the club, so a name of another length can shift the records that follow
    // it.
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        writer.WriteString("a"_id, name);
        writer.WriteObject("b"_id, &club);
        // The same record twice in one file, as a player's record is in a season and in his club's list.
        writer.WriteObject("c"_id, club.records.front().get());
    }

    std::string name = "Harbour League";
    Club club;
};

// With a count of 300 the ids run from 100 to 399, so records[3] has id 103, second argument 53
// and 3 simulated hits. The hits repeat from 0 to 6, which gives neighbouring records different
// contents.
League LeagueOfPlayers(int count) {
    League league;
    for (int id = 0; id < count; ++id) {
        auto record = std::make_shared<PlayerStats>();
        record->InitRecord(id + 100, 50.0f + static_cast<float>(id));
        record->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eSimulated, id % 7);
        league.club.records.push_back(record);
    }
    return league;
}

/// The bytes that the file's next save writes, with the bytes of its earlier saves at hand.
Bytes SaveAgain(const League& league, EncodedRecords& earlier) {
    // The buffer is shared because earlier goes on using it after this call, while the caller gets
    // a copy of its own. If EncodeRecord throws, Adopt is not reached, so half-written bytes are
    // never handed over as a finished save.
    auto bytes = std::make_shared<Bytes>();
    EncodeRecord(&league, Version(), *bytes, &earlier);
    earlier.Adopt(bytes);
    return *bytes;
}

// No EncodedRecords is passed, so there is nothing to copy from and every record is encoded anew.
// This is the result the other saves are measured against.
Bytes SaveAfresh(const League& league) {
    Bytes bytes;
    EncodeRecord(&league, Version(), bytes);
    return bytes;
}

TEST(UnchangedRecords, ASaveThatCopiesThemHasTheBytesOfAFreshOneAfterEveryKindOfChange) {
    // Each change runs on a league and an EncodedRecords built for it alone, so none sees the
    // effect of another and the places may be chosen freely. The text is what a failure prints. A
    // new way of changing a record belongs here: a change that leaves the old mark standing would
    // make the next save copy stale bytes.
    const std::vector<std::pair<const char*, std::function<void(League&)>>> changes = {
        {"nothing", [](League&) {}},
        {"the record written twice changed", [](League& l) { l.club.records[0]->SetSavedStamina(2.0f); }},
        {"a counter added to",
         [](League& l) { l.club.records[3]->UpdatePlayerStat(eStats::Runs, eStatUpdateMode::eNormal, 2); }},
        {"a counter set",
         [](League& l) { l.club.records[4]->SetPlayerStat(eStats::Wins, eStatUpdateMode::eSimulated, 9); }},
        {"stamina spent", [](League& l) { l.club.records[5]->SetSavedStamina(1.5f); }},
        {"a new most stamina", [](League& l) { l.club.records[6]->SetMaxStamina(99.0f); }},
        {"a record started again", [](League& l) { l.club.records[7]->InitRecord(7, 3.0f); }},
        {"a game's figures added",
         [](League& l) { l.club.records[8]->UpdatePlayerStats(*l.club.records[8], eStatUpdateMode::eBoth); }},
        {"a game's stamina booked with nothing added",
         [](League& l) {
             // This game has no counters set, so only its stamina can make a difference to the
             // record it is booked on.
             PlayerStats game;
             game.InitRecord(l.club.records[15]->Id(), 80.0f);
             game.SetSavedStamina(12.5f);
             l.club.records[15]->UpdatePlayerStats(game, eStatUpdateMode::eSimulated);
         }},
        {"a game's figures set again as they are",
         [](League& l) { l.club.records[17]->SetPlayerStats(*l.club.records[17]->CopyCounters()); }},
        {"a game's figures set that differ only in stamina",
         [](League& l) {
             // The byte comparison alone would miss a stamina that SetPlayerStats dropped, because
             // both saves would then write the same old value. The check of 4.0 after the call
             // closes that gap.
             auto game = std::make_shared<PlayerStats>(*l.club.records[18]);
             game->SetSavedStamina(4.0f);
             l.club.records[18]->SetPlayerStats(*game);
             EXPECT_EQ(l.club.records[18]->SavedStamina(), 4.0f);
         }},
        {"a game booked that changed nothing",
         [](League& l) {
             PlayerStats game;
             // The game starts from the record's own id and stamina and sets no counters, in
             // contrast to the game booked on record 15, whose stamina of 12.5 differs.
             game.InitRecord(l.club.records[16]->Id(), l.club.records[16]->SavedStamina());
             l.club.records[16]->UpdatePlayerStats(game, eStatUpdateMode::eBoth);
         }},
        {"a game's figures taken",
         [](League& l) {
             auto game = std::make_shared<PlayerStats>(*l.club.records[9]);
             game->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 4);
             l.club.records[9]->SetPlayerStats(*game);
         }},
        {"a year added to a career", [](League& l) { l.club.records[10]->AppendCareer(*l.club.records[11]); }},
        {"a record copied over another", [](League& l) { *l.club.records[12] = *l.club.records[13]; }},
        {"a copy of a record changed",
         [](League& l) {
             // The change is made after the copying, on the copy. If it still passed for the
             // original, the save would write the counters from before the added walk.
             l.club.records[14] = std::make_shared<PlayerStats>(*l.club.records[14]);
             l.club.records[14]->UpdatePlayerStat(eStats::Walks, eStatUpdateMode::eSimulated, 1);
         }},
        {"records taken out, added and reordered",
         [](League& l) {
             // Erasing leaves 299 records and the new one brings them back to 300, so the count
             // under "n" is the same as before and cannot give the change away. The swapped places
             // are counted after the erasing: they are the records first built at 31 and 41.
             l.club.records.erase(l.club.records.begin() + 20);
             std::swap(l.club.records[30], l.club.records[40]);
             l.club.records.push_back(std::make_shared<PlayerStats>());
         }},
        {"the list cut short of the wide header", [](League& l) { l.club.records.resize(60); }},
        {"a field beside the records", [](League& l) { l.name = "Harbour and Valley League"; }},
    };
    for (const auto& [what, change] : changes) {
        League league = LeagueOfPlayers(300);
        EncodedRecords earlier;
        // An assertion, not an expectation, since the later comparisons mean nothing if the first
        // save is already wrong. At this point earlier is empty and offers nothing to copy.
        ASSERT_EQ(SaveAgain(league, earlier), SaveAfresh(league)) << what;
        change(league);
        EXPECT_EQ(SaveAgain(league, earlier), SaveAfresh(league)) << what << ", the save after it";
        // This save copies from one that was itself partly copied, so a record whose new position
        // was noted wrongly the time before shows up here.
        EXPECT_EQ(SaveAgain(league, earlier), SaveAfresh(league)) << what << ", a save with nothing changed since";
    }
}

TEST(UnchangedRecords, ASaveThatFailedLeavesTheNextOneWhole) {
    League league = LeagueOfPlayers(300);
    EncodedRecords earlier;
    SaveAgain(league, earlier);

    // The save that fails sees one added hit and the save after it sees two. Neither the adopted
    // bytes nor those of the failed attempt are right for this record, so copying from either
    // would be caught.
    league.club.records[2]->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 1);
    league.club.failAfterRecords = true;
    EXPECT_THROW(SaveAgain(league, earlier), std::runtime_error);

    league.club.failAfterRecords = false;
    league.club.records[2]->UpdatePlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 1);
    EXPECT_EQ(SaveAgain(league, earlier), SaveAfresh(league));
}

// Once the franchise is left, what its last save wrote is let go of; the saves after it must write what a file that
// kept it would have.
TEST(UnchangedRecords, AFileWhoseLastSaveWasLetGoIsWrittenAsOneThatKeptIt) {
    League league = LeagueOfPlayers(300);
    // Both are fed from the same records, so a mark that a save leaves on a record for one of them
    // is also met by the other.
    EncodedRecords kept;
    EncodedRecords forgotten;
    SaveAgain(league, kept);
    SaveAgain(league, forgotten);
    forgotten.Forget();
    EXPECT_EQ(forgotten.KeptBytes(), 0u);

    league.club.records[3]->UpdatePlayerStat(eStats::Runs, eStatUpdateMode::eNormal, 2);
    EXPECT_EQ(SaveAgain(league, forgotten), SaveAgain(league, kept));
    EXPECT_EQ(forgotten.KeptBytes(), kept.KeptBytes()) << "the save after it copies again";
    league.club.records[4]->SetSavedStamina(1.5f);
    EXPECT_EQ(SaveAgain(league, forgotten), SaveAgain(league, kept));
}

/// Players and their ratings, as the bulky file of a franchise holds them.
struct Squad : IBufferSerializable {
    static constexpr std::string_view kTypeName = "Squad";

    // Players and ratings alternate: the pair at place 3 is written under "a" + 6 and "a" + 7. The
    // loop runs to the number of players, so ratings must be at least as long.
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        FieldId id = "a"_id;
        for (std::size_t place = 0; place < players.size(); ++place) {
            writer.WriteObject(id++, players[place].get());
            writer.WriteObject(id++, ratings[place].get());
        }
    }

    std::vector<std::shared_ptr<PlayerData>> players;
    std::vector<std::shared_ptr<PitchingAttributes>> ratings;
};

// Ids start at 1, so players[1] has id 2. Player and rating at one place share their id.
Squad SquadOfPlayers(int count) {
    Squad squad;
    for (int id = 1; id <= count; ++id) {
        PlayerData::Values values;
        values.id = id;
        values.lastName = "Okonkwo-" + std::to_string(id);
        squad.players.push_back(std::make_shared<PlayerData>(values));
        squad.ratings.push_back(std::make_shared<PitchingAttributes>(
            id, id % 2 == 0, false, 60.0f + static_cast<float>(id % 30), 40.0f, 50.0f, 5.0f, 70.0f, 80.0f, 90.0f,
            std::vector<float>{0.2f, 0.3f}, std::vector<float>{0.5f, 0.25f, 0.25f}, 5.0f));
    }
    return squad;
}

TEST(UnchangedRecords, PlayersAndRatingsAreWrittenAgainOnceChangedOrMovedFrom) {
    // The repertoire case writes through what PitchTypeProbabilities() returns, with no setter
    // called afterwards, and the new value must still reach the file.
    const std::vector<std::pair<const char*, std::function<void(Squad&)>>> changes = {
        {"a new number", [](Squad& s) { s.players[1]->SetNumber(44); }},
        {"a trade", [](Squad& s) { s.players[2]->SetTeam(eTeam::None); }},
        {"a new name",
         [](Squad& s) {
             s.players[3]->SetFirstName("Teodor");
             s.players[4]->SetLastName("Vasquez-Lind");
         }},
        {"a new id",
         [](Squad& s) {
             s.players[5]->SetId(900);
             s.ratings[5]->SetId(900);
         }},
        {"a repertoire changed in place", [](Squad& s) { s.ratings[6]->PitchTypeProbabilities()[0] = 0.9f; }},
        {"a player moved out of his record",
         [](Squad& s) {
             // The record moved from stays at place 7 and is still saved, so it must not be
             // written with the bytes of the player who left it. The player goes to place 200, and
             // the rating is added a second time to keep both lists equally long.
             auto moved = std::make_shared<PlayerData>(std::move(*s.players[7]));
             s.players.push_back(moved);
             s.ratings.push_back(s.ratings[7]);
         }},
        {"a player put in another's record", [](Squad& s) { *s.players[8] = *s.players[9]; }},
    };
    for (const auto& [what, change] : changes) {
        Squad squad = SquadOfPlayers(200);
        EncodedRecords earlier;
        auto save = [&] {
            auto bytes = std::make_shared<Bytes>();
            EncodeRecord(&squad, Version(), *bytes, &earlier);
            earlier.Adopt(bytes);
            return *bytes;
        };
        // Only fills earlier; the bytes themselves are not needed.
        save();
        change(squad);
        Bytes fresh;
        EncodeRecord(&squad, Version(), fresh);
        EXPECT_EQ(save(), fresh) << what;
    }
}

// The counters alone, as a screen sums them, and all that a record saves, as an unfinished match's save copies it.
TEST(UnchangedRecords, CopiesOfTheRecordsTakenBeforeEachSaveHaveTheBytesOfAFreshOne) {
    const std::vector<std::pair<const char*, std::function<void(League&)>>> changes = {
        {"nothing", [](League&) {}},
        {"a counter added to",
         [](League& l) { l.club.records[3]->UpdatePlayerStat(eStats::Runs, eStatUpdateMode::eNormal, 2); }},
        {"stamina spent", [](League& l) { l.club.records[5]->SetSavedStamina(1.5f); }},
        {"a record started again", [](League& l) { l.club.records[7]->InitRecord(7, 3.0f); }},
        {"a game's figures set",
         [](League& l) {
             auto game = l.club.records[9]->CopyCounters();
             game->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, 4);
             l.club.records[9]->SetPlayerStats(*game);
         }},
    };
    using Copy = std::shared_ptr<PlayerStats> (PlayerStats::*)() const;
    // The pair type is spelled out for both entries because a braced list in a range-for needs
    // elements of one type, and Copy fixes the member pointer's signature.
    for (const auto& [kind, copyRecord] : {std::pair<const char*, Copy>{"counters", &PlayerStats::CopyCounters},
                                           std::pair<const char*, Copy>{"saved", &PlayerStats::CopySaved}}) {
        const auto copyOf = [copyRecord](const League& source) {
            League copy;
            for (const auto& record : source.club.records) {
                // The record is dereferenced first because shared_ptr has no ->* operator.
                copy.club.records.push_back(((*record).*copyRecord)());
            }
            return copy;
        };
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(fmt::format("{} copied, {}", kind, what));
            League source = LeagueOfPlayers(300);
            EncodedRecords earlier;
            // Copies are taken before the change and kept to the end of the pass, so their stamps
            // can be compared with those of the later copies. The source itself is never saved.
            const League before = copyOf(source);
            ASSERT_EQ(SaveAgain(before, earlier), SaveAfresh(before));
            change(source);
            const League after = copyOf(source);
            EXPECT_EQ(SaveAgain(after, earlier), SaveAfresh(after));
            // Copies of an unchanged record share the stamp under which the save before kept its bytes.
            EXPECT_EQ(after.club.records[1]->SavedMark()->Stamp(), before.club.records[1]->SavedMark()->Stamp());
            // Two stamps of zero would also be equal, so the comparison before this proves little
            // without it. Record 1 is one that no change in the table touches.
            EXPECT_NE(after.club.records[1]->SavedMark()->Stamp(), 0u);
        }
    }
}

TEST(UnchangedRecords, TheLatestMovesHaveTheBytesOfAFreshSaveOnceAPlayerHasMovedAgain) {
    // The trades cover ids 100 to 399 with team id % 30: player 105 goes from 15 to 9, 106 from 16
    // to none, and 50 has no entry yet.
    const std::vector<std::pair<const char*, std::function<void(ZarvoPlayerTrades&)>>> changes = {
        {"nothing", [](ZarvoPlayerTrades&) {}},
        {"a player moved again", [](ZarvoPlayerTrades& t) { t.AddTradeInfo(105, eTeam{9}); }},
        {"a player released", [](ZarvoPlayerTrades& t) { t.AddTradeInfo(106, eTeam::None); }},
        {"a first move", [](ZarvoPlayerTrades& t) { t.AddTradeInfo(50, eTeam{2}); }},
        {"every move forgotten", [](ZarvoPlayerTrades& t) { t.Clear(); }},
    };
    for (const auto& [what, change] : changes) {
        ZarvoPlayerTrades trades;
        for (int id = 100; id < 400; ++id) {
            trades.AddTradeInfo(id, eTeam{id % 30});
        }
        EncodedRecords earlier;
        const auto save = [&] {
            auto bytes = std::make_shared<Bytes>();
            EncodeRecord(&trades, Version(), *bytes, &earlier);
            earlier.Adopt(bytes);
            return *bytes;
        };
        save();
        // Held here so that the record outlives Clear() and its mark can still be read afterwards.
        // No other change touches player 101.
        const std::shared_ptr<PlayerTradeInfo> kept = trades.TryGetTradeInfo(101);
        change(trades);
        Bytes fresh;
        EncodeRecord(&trades, Version(), fresh);
        EXPECT_EQ(save(), fresh) << what;
        // A move that stands is copied from the save before, under the stamp it was kept by.
        ASSERT_NE(kept->SavedMark(), nullptr) << what;
        EXPECT_NE(kept->SavedMark()->Stamp(), 0u) << what;
    }
}

// The careers of a franchise, the retired ones with them, are most of its seasonal file.
TEST(UnchangedRecords, CareersAreWrittenAgainOnceChangedAndCopiedWhileTheyStand) {
    using Careers = std::vector<std::shared_ptr<PlayerProgress>>;
    // The careers have ids from 1, so c[3] is id 4 and its Contact multiplier really changes, from
    // 1.04 to 1.07. Only Contact and Speed are set at the start, which makes Stamina on c[4] a
    // first entry.
    const std::vector<std::pair<const char*, std::function<void(Careers&)>>> changes = {
        {"nothing", [](Careers&) {}},
        {"a year older", [](Careers& c) { c[1]->SetAge(c[1]->Age() + 1); }},
        {"retired",
         [](Careers& c) {
             c[2]->SetRetiredYear(2024);
             c[2]->SetRetiredTeam(eTeam{4});
             c[2]->SetRetiringReplacement(777);
         }},
        {"a rating's multiplier changed", [](Careers& c) { c[3]->SetAttributeModifier(eAttributes::Contact, 1.07f); }},
        {"a rating's first multiplier", [](Careers& c) { c[4]->SetAttributeModifier(eAttributes::Stamina, 0.95f); }},
        {"a new curve", [](Careers& c) { c[5]->SetCareerCurve("late-bloomer"); }},
        {"a year of birth in the franchise", [](Careers& c) { c[6]->SetGeneratedYear(2021); }},
        {"a career copied over another", [](Careers& c) { *c[7] = *c[8]; }},
        {"a career put in place of another",
         [](Careers& c) {
             c[9] = std::make_shared<PlayerProgress>(c[9]->Id());
             c[9]->SetAge(19);
         }},
    };
    for (const auto& [what, change] : changes) {
        Careers careers;
        PlayerProgressList list;
        for (int id = 1; id <= 300; ++id) {
            auto career = std::make_shared<PlayerProgress>(id);
            career->SetAge(20 + id % 15);
            career->SetCareerCurve("steady");
            career->SetAttributeModifier(eAttributes::Contact, 1.0f + static_cast<float>(id % 9) / 100.0f);
            career->SetAttributeModifier(eAttributes::Speed, 1.0f);
            careers.push_back(career);
            list.AddPlayerProgress(career);
        }
        EncodedRecords earlier;
        const auto save = [&] {
            auto bytes = std::make_shared<Bytes>();
            EncodeRecord(&list, Version(), *bytes, &earlier);
            earlier.Adopt(bytes);
            return *bytes;
        };
        save();
        change(careers);
        // The changes work on the vector, so the career that replaces c[9] reaches the list only
        // through this loop. The others are added a second time as the same objects, and
        // careers[0] must still have its stamp after that.
        for (const auto& career : careers) {
            list.AddPlayerProgress(career);
        }
        Bytes fresh;
        EncodeRecord(&list, Version(), fresh);
        EXPECT_EQ(save(), fresh) << what;
        // One that stands is copied from the save before, under the stamp it was kept by.
        ASSERT_NE(careers[0]->SavedMark(), nullptr) << what;
        EXPECT_NE(careers[0]->SavedMark()->Stamp(), 0u) << what;
    }
}

}  // namespace
}  // namespace game
