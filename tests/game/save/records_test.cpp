/*
 * Encodes records, decodes them and checks what comes back, from options, progress and rosters to
 * franchises and unfinished matches. Many tests go through RoundTrip and then look at single
 * values of the loaded record. Others use small helper records that carry the type name of a real
 * one and write or read its fields by hand, which yields an earlier, odd or contradictory file, or
 * shows the raw ids. The fixture supplies the database and the players that these records draw on.
 * The last test damages encoded bytes at random and accepts either a successful load or a
 * std::runtime_error.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/data/enum.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/injuries/zarvo_player_injury_list.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/save/exhibition.h"
#include "game/save/format/buffer_serializable.h"
#include "game/save/format/four_cc.h"
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/postseason/postseason.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using SavedRecords = DatabaseTest;

/// A field that is lost or misplaced on the way in shows as a difference on the way out.
template <typename T>
std::unique_ptr<T> RoundTrip(const T& record) {
    // Encodes, decodes and encodes again, then compares the two byte strings. A value that is
    // never written is missing from both and goes unnoticed, so callers check the returned record
    // for whatever matters to them.
    const auto bytes = EncodeRecord(record);
    auto loaded = DecodeRecord<T>(bytes);
    // Comparing inside EXPECT_TRUE keeps a failure down to the type's name instead of printing
    // both byte strings.
    EXPECT_TRUE(EncodeRecord(*loaded) == bytes) << T::kTypeName;
    return loaded;
}

TEST_F(SavedRecords, OptionsAndProgressSurvive) {
    Options options;
    options.SetFieldingControlScheme(eFielderControlScheme::Modern);
    options.SetCpuDifficulty(eAiDifficulty::Hard);
    options.SetFavoriteTeam(eTeam::OKH);
    options.SetMusicVolumeValue(0.3f);
    options.VoiceVolumeValue = 0.6f;
    options.IsDay = false;
    // The value needs more than 32 bits, so reading it back through a narrower integer would
    // change the second encoding.
    options.RateMyAppTimerBinary = 1LL << 40;
    EXPECT_EQ(RoundTrip(options)->FavoriteTeam(), eTeam::OKH);

    GameProgress progress;
    progress.SetActiveRosterName("Mine");
    progress.totalHits = 150;
    progress.totalWalks = 4;
    progress.hasCanceledPitchingTutorial = true;
    progress.completedTutorials = {"bunt", "steal"};
    progress.LocalRosterVersions().fill(7);
    // This uses DecodeRecord directly because the record does not come back unchanged: every
    // version was filled with 7, yet the derby's loads as 0. The round trip below runs once the
    // last version is 0.
    const auto loaded = DecodeRecord<GameProgress>(EncodeRecord(progress));
    EXPECT_EQ(loaded->GetStandardLocalRosterVersion(), 7);
    EXPECT_EQ(loaded->GetDerbyLocalRosterVersion(), 0);
    progress.LocalRosterVersions().back() = 0;
    RoundTrip(progress);
}

TEST_F(SavedRecords, OptionsKeepNoDisplaySettingsAndWithoutAFavouritePlayerOnesDefaultClubStandsIn) {
    Options options;
    const engine::Trackable listener;
    std::vector<float> heard;
    options.OnMusicVolumeChanged.Add(&listener, [&heard](float volume) { heard.push_back(volume); });
    options.SetMusicVolumeValue(0.4f);
    // The listener has been called by the time the setter returns, and exactly once.
    EXPECT_EQ(heard, std::vector<float>{0.4f});
    options.SetWindowMode(eWindowMode::Windowed);
    options.SetResolutionSelection(3, eWindowMode::Windowed);
    options.SetScreenSizeSelection(2);
    options.HasChoosenScreenSize = true;
    options.GammaCorrectionValue = 0.8f;

    // The display settings chosen above are in neither encoding, so the byte comparison passes
    // although they are lost. The checks below show it: the volume comes back as 0.4, while the
    // window mode, resolution, screen size and gamma stand at their defaults.
    const auto loaded = RoundTrip(options);
    EXPECT_FLOAT_EQ(loaded->MusicVolumeValue(), 0.4f);
    EXPECT_EQ(loaded->WindowMode(), eWindowMode::Fullscreen);
    EXPECT_EQ(loaded->ResolutionSelection(), Options::kNoResolutionChosen);
    EXPECT_EQ(loaded->ScreenSizeSelection(), 0);
    EXPECT_FALSE(loaded->HasChoosenScreenSize);
    EXPECT_FLOAT_EQ(loaded->GammaCorrectionValue, 0.5f);

    // Without a choice of its own, either window mode falls back on the other's.
    for (const eWindowMode mode : {eWindowMode::Windowed, eWindowMode::Fullscreen}) {
        // The only choice made is 3, for Windowed. Windowed therefore reads its own choice, and
        // Fullscreen, which has none, takes that one over.
        options.SetWindowMode(mode);
        EXPECT_EQ(options.ResolutionSelection(), 3) << engine::EnumName(mode);
    }

    // No favourite was set, so the two getters part: this one reports Zarvo, while FavoriteTeam
    // puts the default club in its place.
    EXPECT_EQ(loaded->FavoriteUITeam(), eTeam::Zarvo);
    EXPECT_EQ(loaded->FavoriteTeam(), eTeamExtension::DefaultP1Team());
    // Keeps the line above meaningful: if the default club were Zarvo itself, that check would
    // pass without any substitution.
    EXPECT_NE(loaded->FavoriteTeam(), eTeam::Zarvo);
}

TEST_F(SavedRecords, AnExhibitionSurvivesWithAndWithoutItsRoster) {
    Exhibition exhibition;
    EXPECT_FALSE(RoundTrip(exhibition)->ActiveRoster);

    exhibition.SetUserTeam(eTeam::BEL);
    exhibition.SetNumberOfInnings(3);
    exhibition.UpdateSaveTime(true);
    exhibition.ActiveRoster = Database().CreateRosterFromCurrentTeamList("Exhibition");
    EXPECT_EQ(RoundTrip(exhibition)->ActiveRoster->TeamList()->size(), kTeamCount);
    // No side has been chosen yet, and the loaded record answers false, the same as for a user who
    // plays away.
    EXPECT_FALSE(RoundTrip(exhibition)->UserPlaysHome());

    for (const bool playsHome : {true, false}) {
        // Both answers are tried because false is also what an unset side reads as; true is the
        // one that proves the value travels.
        exhibition.SetUserPlaysHome(playsHome);
        EXPECT_EQ(RoundTrip(exhibition)->UserPlaysHome(), playsHome);
    }
}

// Set up afresh, an exhibition takes a new roster of the live clubs named after the mode, in the options' roster set,
// and keeps its own set; continued, it puts its saved clubs in play in its own set and hands that to the options.
TEST_F(SavedRecords, AnExhibitionSetUpAfreshTakesANewRosterAndAContinuedOneBringsItsOwnBack) {
    SignIn();
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
    // The options start on Original and the exhibition on Current, so each check below can tell
    // whose roster set was used.
    MainUser().Options()->SetRosterType(eRosterType::Original);
    Exhibition exhibition;
    exhibition.SetRosterType(eRosterType::Current);
    const auto saved = Database().CreateRosterFromCurrentTeamList("Spring", eRosterType::Current);
    exhibition.ActiveRoster = saved;

    // True sets the exhibition up afresh, which replaces the roster assigned above; false, further
    // down, continues with the saved one.
    exhibition.LoadSavedRoster(true);
    ASSERT_NE(exhibition.ActiveRoster, nullptr);
    // Shared pointers compare by identity, so this asks for a different roster object, not merely
    // for different contents.
    EXPECT_NE(exhibition.ActiveRoster, saved);
    EXPECT_EQ(exhibition.ActiveRoster->Name(), "Exhibition");
    EXPECT_EQ(exhibition.RosterType(), eRosterType::Current);
    EXPECT_EQ(Players().RosterType(), eRosterType::Original);

    // The fresh set-up replaced the roster, so the saved one is put back before the exhibition is
    // continued.
    exhibition.ActiveRoster = saved;
    exhibition.LoadSavedRoster(false);
    EXPECT_EQ(exhibition.ActiveRoster, saved);
    EXPECT_EQ(MainUser().Options()->RosterType(), eRosterType::Current);
    EXPECT_EQ(Players().RosterType(), eRosterType::Current);
    // The clubs are compared as pointers: the database must now hold the very clubs of the saved
    // roster, not copies of them.
    EXPECT_EQ(Database().GetZarvoTeamList(eRosterType::Current)->ZarvoTeams(), saved->TeamList());
}

TEST_F(SavedRecords, ACopiedRosterSharesItsClubsUntilItIsGivenOthers) {
    const auto clubs = std::make_shared<ZarvoTeamArray>();
    for (const eTeam team : {eTeam::HRB, eTeam::SDR}) {
        clubs->push_back(std::make_shared<ZarvoTeam>(team));
    }
    const ZarvoRoster original("Spring", clubs);
    // Copying a roster copies the pointer to its array of clubs, so a club replaced through the
    // copy is also replaced in the original.
    ZarvoRoster copy(original);
    EXPECT_EQ(copy.Name(), "Spring");

    const auto replacement = std::make_shared<ZarvoTeam>(eTeam::ARC);
    copy.TeamList()->at(0) = replacement;
    EXPECT_EQ(original.TeamList()->at(0), replacement);

    // The new array starts with the same club pointers but has slots of its own, so the
    // replacement on the next line stays with the copy.
    copy.SetTeamList(std::make_shared<ZarvoTeamArray>(*original.TeamList()));
    copy.TeamList()->at(0) = std::make_shared<ZarvoTeam>(eTeam::HRB);
    EXPECT_EQ(original.TeamList()->at(0), replacement);

    const auto loaded = RoundTrip(original);
    ASSERT_EQ(loaded->TeamList()->size(), original.TeamList()->size());
    // The first club was built as HRB. ARC took its slot through the shared array and is therefore
    // what the original saves.
    EXPECT_EQ(loaded->TeamList()->at(0)->Team(), eTeam::ARC);
    EXPECT_EQ(loaded->SaveDate(), original.SaveDate());
}

TEST_F(SavedRecords, AUsersRosterNamesAreSortedOnlyOnceTheyAreAskedFor) {
    RosterCollection collection;
    // The names are given out of alphabetical order, so that sorted names and the order of the
    // rosters can be told apart.
    for (const char* name : {"Opening day", "Classic", "Mine"}) {
        collection.UserRosters().push_back(std::make_shared<ZarvoRoster>(name, std::make_shared<ZarvoTeamArray>()));
    }
    const auto loaded = RoundTrip(collection);
    // Loading a collection does not fill the names; they stay empty until LoadRosterNames is
    // called.
    EXPECT_TRUE(loaded->RosterNames().empty());
    loaded->LoadRosterNames();
    EXPECT_EQ(loaded->RosterNames(), (std::vector<std::string>{"Classic", "Mine", "Opening day"}));
    // Sorting touches the names alone: the rosters keep the order in which they were added.
    EXPECT_EQ(loaded->UserRosters().front()->Name(), "Opening day");
}

TEST_F(SavedRecords, AFranchiseWithoutItsOwnRostersComesBackWithoutThemAndWithEveryListItKept) {
    Franchise franchise;
    franchise.SetUserTeam(eTeam::ARC);
    franchise.SetGamesWon(3);
    franchise.SetGamesLost(2);
    franchise.SetGamesPlayed(5);
    franchise.SetIsMercy(false);
    // A negative version checks that the sign survives the file.
    franchise.ActiveRosterVersion = -1;
    franchise.DefeatedTeams = {eTeam::HRB, eTeam::SDR};
    franchise.FreeAgentPlayers() = {41, 42};
    franchise.AlumniPlayers() = {43};
    franchise.GetNewlyRetiredList()[7] = 8;
    franchise.GetNewlyRetiredList()[9] = 10;

    // The byte comparison covers whatever is written; the getters below make sure that each value
    // set above is among it and returns to its own place.
    const auto loaded = RoundTrip(franchise);
    EXPECT_EQ(loaded->ActiveRoster, nullptr);
    EXPECT_EQ(loaded->UserTeam(), eTeam::ARC);
    EXPECT_EQ(loaded->GamesWon(), 3);
    EXPECT_EQ(loaded->GamesLost(), 2);
    EXPECT_EQ(loaded->GamesPlayed(), 5);
    EXPECT_FALSE(loaded->IsMercy());
    EXPECT_EQ(loaded->ActiveRosterVersion, -1);
    EXPECT_EQ(loaded->DefeatedTeams, franchise.DefeatedTeams);
    EXPECT_EQ(loaded->FreeAgentPlayers(), franchise.FreeAgentPlayers());
    EXPECT_EQ(loaded->AlumniPlayers(), franchise.AlumniPlayers());
    // Both entries have to come back, and looking up 9 shows that the second is still paired with
    // 10 and not with the 8 of the first.
    EXPECT_EQ(loaded->GetNewlyRetiredList().size(), 2u);
    EXPECT_EQ(loaded->GetNewlyRetiredList().at(9), 10);
}

TEST_F(SavedRecords, AFranchiseKeepsItsCompletedSeasonsAndItsOwnCopiesOfPlayers) {
    FranchiseSeasonalData data;
    // Each database player is added to the franchise's generated lists, the player together with
    // his attributes. The checks on player 5 further down show that these are copies.
    for (const auto& player : Database().PlayerList()->GetRawList()) {
        data.AddDatabasePlayer(*player, *Database().ZarvoPlayerAttributesList());
    }
    // Three seasons played leave two completed ones, and cells are saved for those, so index 1
    // lies within the table. This has to come before the cell is used on the next line.
    data.SetSeasonsPlayed(3);
    data.YearlyTeamPlayerStats()[1][1]->AddPlayer(Players().GetPlayerStats(5));

    const auto loaded = RoundTrip(data);
    EXPECT_EQ(loaded->YearlyTeamPlayerStats()[1][1]->GetPlayerStatsRecord(5)->GetOPS(),
              Players().GetPlayerStats(5)->GetOPS());
    // A cell that nobody was added to is null after loading, so code that walks the loaded table
    // has to test each cell.
    EXPECT_FALSE(loaded->YearlyTeamPlayerStats()[1][2]);
    RoundTrip(*Database().PlayerStatsList());

    // Player 5 changes clubs in the generated list only; the database still has him at HRB, which
    // proves that the franchise holds its own object.
    data.PlayerListGenerated()->GetPlayer(5)->SetTeam(eTeam::SDR);
    EXPECT_EQ(Players().GetPlayerData(5)->Team(), eTeam::HRB);
    // The figures are the same, so the difference lies in the pointers: the attributes were copied
    // as well.
    EXPECT_NE(data.PlayerAttributesGenerated()->GetBattingAttributes(5), Players().GetPlayerBattingAttributes(5));

    // A count of -3 can be set, but reading it back is refused as a corrupted buffer.
    data.SetSeasonsPlayed(-3);
    EXPECT_THROW(DecodeRecord<FranchiseSeasonalData>(EncodeRecord(data)), BufferCorruptedException);
}

TEST_F(SavedRecords, AClubsFreeSlotsReadChangeAndSaveAlikeWhetherNothingOrSomethingHasTouchedThemYet) {
    // A game of three slots with one player in it, made anew for each call so that no use sees
    // what another one left behind.
    const auto gameWithPlayer = [&] {
        TeamPlayerStats game(3);
        game.AddPlayer(Players().GetPlayerStats(5));
        return game;
    };
    // Each use is applied to two clubs that differ only in whether their slots have been looked
    // at, and must leave both alike. The list covers adding, removing, searching, resizing,
    // merging in both directions and copying.
    const std::vector<std::pair<std::string_view, std::function<void(TeamPlayerStats&)>>> uses = {
        {"saved as it is", [](TeamPlayerStats&) {}},
        {"a player added", [&](TeamPlayerStats& club) { club.AddPlayer(Players().GetPlayerStats(5)); }},
        {"a player added and removed",
         [&](TeamPlayerStats& club) {
             club.AddPlayer(Players().GetPlayerStats(5));
             EXPECT_TRUE(club.RemovePlayer(5));
         }},
        {"a free slot looked up", [](TeamPlayerStats& club) { EXPECT_TRUE(club.Holds(PlayerStats::kEmptyId)); }},
        {"renewed smaller", [](TeamPlayerStats& club) { club.Renew(2); }},
        {"renewed larger", [](TeamPlayerStats& club) { club.Renew(5); }},
        {"a game's figures taken",
         [&](TeamPlayerStats& club) { club.UpdatePlayerStats(gameWithPlayer(), eStatUpdateMode::eOverwrite); }},
        {"given to a game",
         [&](TeamPlayerStats& club) {
             // Here the club is the source rather than the target. The game that took its figures
             // is then moved into the club, because the club is what gets compared afterwards.
             TeamPlayerStats game = gameWithPlayer();
             game.UpdatePlayerStats(club, eStatUpdateMode::eNormal);
             club = std::move(game);
         }},
        {"copied", [](TeamPlayerStats& club) { club = TeamPlayerStats(TeamPlayerStats(club)); }},
    };
    for (const auto& [use, apply] : uses) {
        SCOPED_TRACE(use);
        TeamPlayerStats untouched(3);
        TeamPlayerStats touched(3);
        // This is more than a check: asking for the records is the touch itself, and the only
        // thing that sets the two clubs apart. Even with nothing added there are three records,
        // one for each free slot.
        EXPECT_EQ(touched.PlayerStatRecords().size(), 3u);
        apply(untouched);
        apply(touched);
        // The encodings are compared before the ids are collected, since PlayerStatRecords on the
        // untouched club would touch it too and end the difference under test.
        EXPECT_TRUE(EncodeRecord(untouched) == EncodeRecord(touched));
        std::vector<int> untouchedIds;
        std::vector<int> touchedIds;
        std::ranges::transform(untouched.PlayerStatRecords(), std::back_inserter(untouchedIds), &PlayerStats::Id);
        std::ranges::transform(touched.PlayerStatRecords(), std::back_inserter(touchedIds), &PlayerStats::Id);
        EXPECT_EQ(untouchedIds, touchedIds);
    }
}

TEST_F(SavedRecords, AGamesFiguresOverwriteEachPlayersFirstRecordAndANewcomerTakesTheFirstFreeSlot) {
    const auto record = [](int id, int hits) {
        auto stats = std::make_shared<PlayerStats>();
        stats->InitRecord(id, 0.0f);
        stats->SetPlayerStat(eStats::Hits, eStatUpdateMode::eNormal, hits);
        return stats;
    };
    // With a size of 0 there are no free slots to begin with, so the slots are exactly those added
    // here: 7, 3, 7, 5 and then one empty record.
    TeamPlayerStats club(0);
    for (const int id : {7, 3, 7, 5}) {
        club.AddPlayer(record(id, 0));
    }
    club.AddPlayer(std::make_shared<PlayerStats>());
    // The newcomer comes twice: his second figures go to the record that his first made.
    TeamPlayerStats game(0);
    // Traced through: 5 gets 2 hits in the fourth slot; 9 is unknown and takes the empty fifth
    // slot with 1; 7 gets 4 in the first slot, leaving his second record at 0; 9 comes again and
    // his 1 becomes 3.
    for (const auto& [id, hits] : std::vector<std::pair<int, int>>{{5, 2}, {9, 1}, {7, 4}, {9, 3}}) {
        game.AddPlayer(record(id, hits));
    }

    // Overwriting replaces figures instead of adding to them, so player 9 ends with 3 hits and not
    // with 1 + 3 = 4.
    club.UpdatePlayerStats(game, eStatUpdateMode::eOverwrite);
    std::vector<std::pair<int, int>> slots;
    for (const auto& stats : club.PlayerStatRecords()) {
        slots.emplace_back(stats->Id(), stats->GetStat(eStats::Hits, eStatUpdateMode::eNormal));
    }
    EXPECT_EQ(slots, (std::vector<std::pair<int, int>>{{7, 4}, {3, 0}, {7, 0}, {5, 2}, {9, 3}}));
}

/// A saved match as it was written before the park or the time of day was kept, or with any park number in it.
struct EarlierGameInProgress : IBufferSerializable {
    // Carrying the real record's type name lets DecodeRecord<GameInProgress> take these bytes as
    // one of its own.
    static constexpr std::string_view kTypeName = GameInProgress::kTypeName;

    // Without a park the field i is left out altogether, which is not the same as writing a park
    // of None. The number is a plain int, so values that are no club can be written too.
    explicit EarlierGameInProgress(const GameInProgress& match, std::optional<int> park = std::nullopt)
        : match(match), park(park) {}

    // Ids and order must match what GameInProgress writes, since the same decoder reads the result
    // and one test compares the bytes of both.
    void SerializeToBuffer(IBufferSerializer& serializer) const override {
        serializer.Write("a"_id, match.IsDataValid());
        serializer.Write("b"_id, match.HomeTeamInfo);
        serializer.Write("c"_id, match.AwayTeamInfo);
        serializer.Write("d"_id, match.InningInfo);
        serializer.Write("e"_id, match.AtBatInfo);
        serializer.Write("f"_id, match.ResultInfo);
        serializer.Write("g"_id, match.GameDuration);
        serializer.Write("h"_id, match.IsGameOver());
        if (park) {
            serializer.Write("i"_id, *park);
        }
    }

    // Held by reference, so the match must outlive this record, and a later change to the match
    // shows in the next encoding.
    const GameInProgress& match;
    std::optional<int> park;
};

TEST_F(SavedRecords, AnUnfinishedMatchKeepsItsParkAndOneSavedWithoutAParkPlaysInTheHomeClubs) {
    GameInProgress match;
    match.SetIsDataValid(true);
    match.GameDuration = 1200.0f;
    match.Stadium = eTeam::BEL;
    EXPECT_EQ(RoundTrip(match)->Stadium, eTeam::BEL);
    GameInProgress copy;
    copy.CopyDataFrom(match);
    EXPECT_EQ(copy.Stadium, eTeam::BEL);
    // Clear also takes the park back to None, so a reused record does not carry the park of the
    // previous match along.
    copy.Clear();
    EXPECT_EQ(copy.Stadium, eTeam::None);

    // The match itself still has BEL. The loaded one reads None because the field is absent from
    // the file, while the other fields come through.
    const auto earlier = DecodeRecord<GameInProgress>(EncodeRecord(EarlierGameInProgress(match)));
    EXPECT_EQ(earlier->Stadium, eTeam::None);
    EXPECT_TRUE(earlier->IsDataValid());
    EXPECT_EQ(earlier->GameDuration, 1200.0f);
    // A park that is no club's costs the match its park, not the match itself.
    for (const int park : {-7, kClubCount, 1000}) {
        // Tried are a negative number, the first number past the clubs and one far beyond them.
        // Each gives None and no exception, unlike the other damage in these tests that is
        // refused.
        EXPECT_EQ(DecodeRecord<GameInProgress>(EncodeRecord(EarlierGameInProgress(match, park)))->Stadium, eTeam::None)
            << park;
    }
}

TEST_F(SavedRecords, AnUnfinishedMatchKeepsWhetherItIsPlayedByDayAndOneSavedWithoutItLeavesTheOptionsAsTheyAre) {
    GameInProgress match;
    match.SetIsDataValid(true);
    // Both values are needed, because the field has three states: day, night and not known. A
    // night game must come back as false and not as an empty optional.
    for (const bool day : {true, false}) {
        match.IsDayGame = day;
        EXPECT_EQ(RoundTrip(match)->IsDayGame, day);
        GameInProgress copy;
        copy.CopyDataFrom(match);
        EXPECT_EQ(copy.IsDayGame, day);
        copy.Clear();
        EXPECT_EQ(copy.IsDayGame, std::nullopt);
    }

    // A file from before it was kept has none, and is written again as it was.
    const EarlierGameInProgress file(match, engine::ToInt(eTeam::None));
    // The file names its park as None but has no field for the day. The decoded record must keep
    // that gap, or the comparison of bytes below would find an extra field.
    const auto earlier = DecodeRecord<GameInProgress>(EncodeRecord(file));
    EXPECT_EQ(earlier->IsDayGame, std::nullopt);
    EXPECT_TRUE(earlier->IsDataValid());
    // None had to be written as the park above, since the record writes that field even without a
    // park; otherwise the bytes would differ.
    EXPECT_EQ(EncodeRecord(*earlier), EncodeRecord(file));
}

// The record that an autosave is emptied to: what it never had stays absent in the file, and a match continued from it
// starts from empty books rather than from nothing.
TEST_F(SavedRecords, AnEmptiedUnfinishedMatchReadsBackWithoutItsBooksAndACopyOfItHasEmptyOnes) {
    GameInProgress empty;
    empty.FeelTheSquezeAchievementViable = true;

    const auto read = RoundTrip(empty);
    ASSERT_TRUE(read);
    // The flag was set before saving and comes back false although the round trip held, so it is
    // not part of the file.
    EXPECT_FALSE(read->FeelTheSquezeAchievementViable);
    GameInProgress copy;
    // Set beforehand so that the copy can show it is left alone: the source has false, and a plain
    // copy of all members would clear it.
    copy.FeelTheSquezeAchievementViable = true;
    copy.CopyDataFrom(*read);
    EXPECT_TRUE(copy.FeelTheSquezeAchievementViable) << "a copy leaves it as it was";
    for (const TeamSide side : kBothSides) {
        SCOPED_TRACE(engine::EnumName(side));
        const GameInProgress::TeamData& saved = read->GetTeamInfo(side);
        // In the loaded record these three are null, so code that uses a loaded match directly
        // must test them. Copying is the step that puts empty ones in place.
        EXPECT_FALSE(saved.TeamScoreData);
        EXPECT_FALSE(saved.PlayerStats);
        EXPECT_FALSE(saved.TeamInjuries);

        const GameInProgress::TeamData& copied = copy.GetTeamInfo(side);
        ASSERT_TRUE(copied.TeamScoreData);
        EXPECT_EQ(copied.TeamScoreData->TotalRuns, 0);
        EXPECT_TRUE(copied.TeamScoreData->InningRuns.empty());
        ASSERT_TRUE(copied.TeamInjuries);
        EXPECT_EQ(copied.TeamInjuries->Count(), 0);
        ASSERT_TRUE(copied.PlayerStats);
        // Empty statistics still have a full set of free slots, as many as the default size of a
        // team.
        EXPECT_EQ(std::ssize(copied.PlayerStats->PlayerStatRecords()), TeamPlayerStats::kDefaultMaxPlayersPerTeam);
    }
}

/// The runners of an inning as they stand in its file: a count, then one record a runner under consecutive ids.
struct InningRunnersByField : IBufferSerializable {
    static constexpr std::string_view kTypeName = GameInProgress::InningData::kTypeName;

    explicit InningRunnersByField(IBufferDeserializer& reader) {
        const int count = reader.ReadInt32("d"_id);
        // With two runners the count is 2 and the records are read from e and e+1.
        for (int k = 0; k < count; ++k) {
            ids.push_back(reader.ReadObject<GameInProgress::RunnerOnBase>("e"_id + k)->RunnerId);
        }
    }

    void SerializeToBuffer(IBufferSerializer& /*writer*/) const override {}  // only read

    std::vector<int> ids;
};

/// The batters that each place in a side's order has used, as they stand in its file: a count a place, then the
/// batters of place i under ids a hundred apart from those of the next place.
struct UsedBattersByField : IBufferSerializable {
    static constexpr std::string_view kTypeName = GameInProgress::TeamData::kTypeName;

    explicit UsedBattersByField(IBufferDeserializer& reader) {
        for (int slot = 0; slot < GameInProgress::TeamData::kBatterCount; ++slot) {
            // Each place has its own count at f plus the place, so a place without batters reads 0
            // and takes no record.
            const int count = reader.ReadInt32("f"_id + slot);
            for (int j = 0; j < count; ++j) {
                // Place 3 reads its third batter at g + 302, and place 4 its first at g + 400. The
                // blocks stay apart as long as no place has more than 100 batters.
                ids[slot].push_back(reader.ReadObject<GameInProgress::UsedBatterInfo>("g"_id + 100 * slot + j)->Id);
            }
        }
    }

    void SerializeToBuffer(IBufferSerializer& /*writer*/) const override {}  // only read

    std::array<std::vector<int>, GameInProgress::TeamData::kBatterCount> ids;
};

// Saved matches are read by these ids, so they stay where earlier files put them.
TEST_F(SavedRecords, AnUnfinishedMatchFilesItsRunnersAndEachPlacesBattersUnderTheirOwnIds) {
    GameInProgress::InningData inning;
    inning.RunnersOnBase.emplace_back(12, eBaseType::ke_FirstBase, 40);
    inning.RunnersOnBase.emplace_back(15, eBaseType::ke_ThirdBase, 41);
    // The runners are read by fixed ids here because a round trip would still pass if the writer
    // and the reader moved to new ids together.
    EXPECT_EQ(DecodeRecord<InningRunnersByField>(EncodeRecord(inning))->ids, (std::vector<int>{12, 15}));

    // A starter and two men sent in for him, and a place beside it with one.
    GameInProgress::TeamData side;
    for (const int id : {21, 22, 23}) {
        side.UsedBatters[3].emplace_back().Id = id;
    }
    side.UsedBatters[4].emplace_back().Id = 30;
    // The braces leave the other places empty, so a batter filed under the wrong place fails the
    // comparison as well.
    std::array<std::vector<int>, GameInProgress::TeamData::kBatterCount> expected{};
    expected[3] = {21, 22, 23};
    expected[4] = {30};
    EXPECT_EQ(DecodeRecord<UsedBattersByField>(EncodeRecord(side))->ids, expected);
}

// A runner on base is taken up again as one of his side's batters, so a file whose runner never batted for the side
// at the plate is damaged, and is refused as a whole rather than half taken up.
TEST_F(SavedRecords, AnUnfinishedMatchWhoseRunnerNeverBattedForTheSideAtThePlateIsRefused) {
    constexpr int kAwayBatter = 31;
    constexpr int kHomeBatter = 47;
    constexpr int kNobody = 999;
    struct Case {
        eInningSide half;
        int runner;
        bool isRead;
    };
    // The away side bats in the top half and the home side in the bottom half. Two cases match
    // runner and half, two give a runner who batted only for the other side, and one gives an id
    // that no side has.
    for (const Case& c : {Case{eInningSide::Top, kAwayBatter, true}, Case{eInningSide::Bottom, kHomeBatter, true},
                          Case{eInningSide::Top, kHomeBatter, false}, Case{eInningSide::Bottom, kAwayBatter, false},
                          Case{eInningSide::Top, kNobody, false}}) {
        SCOPED_TRACE(fmt::format("{} half, runner {}", engine::EnumName(c.half), c.runner));
        GameInProgress match;
        match.SetIsDataValid(true);
        // The two batters go to different places in the order, neither of them the first, so
        // finding a runner takes a search through all the places.
        match.AwayTeamInfo.UsedBatters[4].emplace_back().Id = kAwayBatter;
        match.HomeTeamInfo.UsedBatters[6].emplace_back().Id = kHomeBatter;
        match.InningInfo.CurrentInningSide = c.half;
        match.InningInfo.RunnersOnBase.emplace_back(c.runner, eBaseType::ke_SecondBase, -1);
        if (c.isRead) {
            EXPECT_EQ(RoundTrip(match)->InningInfo.RunnersOnBase.at(0).RunnerId, c.runner);
        } else {
            EXPECT_THROW(DecodeRecord<GameInProgress>(EncodeRecord(match)), BufferCorruptedException);
        }
    }
}

/// A list of records by player that names one player twice, `first` and then `later`.
template <typename List>
struct ListNamingOnePlayerTwice : IBufferSerializable {
    static constexpr std::string_view kTypeName = List::kTypeName;

    // The lambda keeps references to both records, so they must live until the encoding is done.
    // Temporaries passed within one full expression do, as in the trades below.
    template <typename Record>
    ListNamingOnePlayerTwice(const Record& first, const Record& later)
        : write([&first, &later](IBufferSerializer& writer) {
              // Writes the usual form of a list by hand, a count of 2 and the records at b and
              // b+1, which skips whatever the real list does when a player is added twice.
              writer.WriteInt32("a"_id, 2);
              writer.WriteObject("b"_id, &first);
              writer.WriteObject("b"_id + 1, &later);
          }) {}
    void SerializeToBuffer(IBufferSerializer& writer) const override { write(writer); }

    // The function hides the type of the record, so the struct is a template over the list alone
    // and the constructor deduces the rest.
    std::function<void(IBufferSerializer&)> write;
};

TEST_F(SavedRecords, APlayerNamedTwiceIsTheLaterRecordInTheDatabasesListsAndADamagedFileInTheSavedOnes) {
    PlayerData first;
    first.SetId(5);
    // A copy keeps id 5, so the two records differ in the first name alone, and that name tells
    // which of them was kept.
    PlayerData later = first;
    later.SetFirstName("Later");
    const auto database =
        DecodeRecord<ZarvoPlayerList>(EncodeRecord(ListNamingOnePlayerTwice<ZarvoPlayerList>(first, later)));
    // The id appears once, so the later record replaced the first instead of joining it.
    EXPECT_EQ(database->GetPlayerIdCollections(), std::vector<int>{5});
    EXPECT_EQ(database->GetPlayer(5)->FirstName(), "Later");
    const auto trades = DecodeRecord<ZarvoPlayerTrades>(EncodeRecord(
        ListNamingOnePlayerTwice<ZarvoPlayerTrades>(PlayerTradeInfo(5, eTeam::SDR), PlayerTradeInfo(5, eTeam::BEL))));
    EXPECT_EQ(trades->TryGetTradeInfo(5)->Team(), eTeam::BEL);

    // The same two records that the database's list accepts are refused by this one.
    EXPECT_THROW(DecodeRecord<PlayerDataList>(EncodeRecord(ListNamingOnePlayerTwice<PlayerDataList>(first, later))),
                 BufferCorruptedException);
    const engine::DateTime may(2019, 5, 1);
    // Both injuries belong to player 5 and differ in kind, severity and length, so being distinct
    // injuries does not make the second entry acceptable.
    const PlayerInjury sprain(5, eInjury::AnkleSprain, eBodySide::None, eInjurySeverity::Minor, 3.0f, may);
    const PlayerInjury strain(5, eInjury::GroinStrain, eBodySide::None, eInjurySeverity::Severe, 40.0f, may);
    EXPECT_THROW(DecodeRecord<ZarvoPlayerInjuryList>(
                     EncodeRecord(ListNamingOnePlayerTwice<ZarvoPlayerInjuryList>(sprain, strain))),
                 BufferCorruptedException);
}

/// A club's roster whose classic set holds `lineups` line-ups without the designated hitter; the other sets hold two.
struct ClubRosterWithLineups : IBufferSerializable {
    static constexpr std::string_view kTypeName = ZarvoTeam::kTypeName;

    explicit ClubRosterWithLineups(int lineups) : lineups(lineups) {}

    // Follows the ids that ZarvoTeam writes, with a count and then the id of the first element for
    // each list. Only the list at i varies; the three other sets of lineups always hold two.
    void SerializeToBuffer(IBufferSerializer& writer) const override {
        const std::vector<int> none;
        const std::vector<ZarvoTeam::PitcherInfo> noPitchers;
        writer.WriteList("a"_id, "b"_id, none);
        writer.WriteList("c"_id, "d"_id, none);
        writer.WriteList("e"_id, "f"_id, noPitchers);
        writer.WriteList("g"_id, "h"_id, noPitchers);
        writer.WriteList("i"_id, "j"_id, std::vector<ZarvoTeam::LineupObj>(lineups));
        const std::vector<ZarvoTeam::LineupObj> pair(2);
        writer.WriteList("k"_id, "l"_id, pair);
        writer.WriteList("m"_id, "n"_id, pair);
        writer.WriteList("o"_id, "p"_id, pair);
        writer.WriteList("q"_id, "r"_id, none);
        writer.WriteList("s"_id, "t"_id, none);
        writer.WriteList("u"_id, "v"_id, none);
        writer.Write("w"_id, eTeam::SDR);
        // A null record still fills its field, so x is present for the reader.
        writer.WriteObject<RosterAreas>("x"_id, nullptr);
    }

    int lineups;
};

TEST_F(SavedRecords, AClubsRosterIsReadOnlyWithTwoLineupsInEachSet) {
    // Two lineups must load first: this shows that the rest of the handwritten record is
    // acceptable, so the refusals below come from the number of lineups.
    EXPECT_EQ(DecodeRecord<ZarvoTeam>(EncodeRecord(ClubRosterWithLineups(2)))->Team(), eTeam::SDR);
    for (const int lineups : {0, 1, 3}) {
        EXPECT_THROW(DecodeRecord<ZarvoTeam>(EncodeRecord(ClubRosterWithLineups(lineups))), BufferCorruptedException)
            << lineups;
    }
}

/// Reads every damaged form of `bytes` that the stream makes; each must load or be refused as a bad file.
template <typename T>
void ExpectDamageToBeRefused(const std::vector<std::uint8_t>& bytes, std::mt19937& stream, int damages) {
    for (int damage = 0; damage < damages; ++damage) {
        // Each attempt starts from the intact bytes, so damages do not add up.
        std::vector<std::uint8_t> damaged = bytes;
        // The remainder needs at least one byte in the record; an empty one would divide by zero.
        const std::size_t at = stream() % damaged.size();
        switch (stream() % 3) {
            case 0:
                // The new byte may happen to equal the old one, in which case the file is
                // unchanged and simply loads.
                damaged[at] = static_cast<std::uint8_t>(stream());
                break;
            case 1:
                // Flipping a single bit always changes the byte, so this form never leaves the
                // file as it was.
                damaged[at] ^= static_cast<std::uint8_t>(1u << (stream() % 8));
                break;
            default:
                // Cuts the file off before byte `at`; when `at` is 0 nothing is left of it.
                damaged.resize(at);
                break;
        }
        try {
            // The loaded record is dropped: what matters is that decoding ends, either normally or
            // with a std::runtime_error.
            DecodeRecord<T>(damaged);
        } catch (const std::runtime_error&) {
            // Refused, as a damaged file should be.
        } catch (const std::exception& error) {
            // Other exceptions, such as std::bad_alloc or std::out_of_range, mean that bad bytes
            // got further than they should. The first one ends the run for this type.
            ADD_FAILURE() << T::kTypeName << " with byte " << at << " damaged: " << error.what();
            return;
        }
    }
}

TEST_F(SavedRecords, DamagedFilesAreReadOrRefusedAndNothingWorse) {
    // A fixed seed gives the same damages on every run. The stream passes through all the calls
    // below, so changing their order or a number of attempts changes the damages of those that
    // follow.
    std::mt19937 stream(7);
    GameProgress progress;
    progress.SetActiveRosterName("Mine");
    progress.completedTutorials = {"bunt", "steal"};
    // The exhibition gets a full roster and the seasonal data all of the database's players, so
    // the damage can also strike deep inside nested records and long lists.
    Exhibition exhibition;
    exhibition.ActiveRoster = Database().CreateRosterFromCurrentTeamList("Exhibition");
    FranchiseSeasonalData seasonal;
    for (const auto& player : Database().PlayerList()->GetRawList()) {
        seasonal.AddDatabasePlayer(*player, *Database().ZarvoPlayerAttributesList());
    }
    seasonal.SetSeasonsPlayed(2);

    ExpectDamageToBeRefused<Options>(EncodeRecord(Options()), stream, 2000);
    ExpectDamageToBeRefused<GameProgress>(EncodeRecord(progress), stream, 2000);
    // Each attempt copies and decodes the whole record, so the two filled with clubs and players
    // are given far fewer attempts than the small ones.
    ExpectDamageToBeRefused<Exhibition>(EncodeRecord(exhibition), stream, 300);
    ExpectDamageToBeRefused<FranchiseSeasonalData>(EncodeRecord(seasonal), stream, 100);
    ExpectDamageToBeRefused<Postseason>(EncodeRecord(Postseason()), stream, 2000);
    ExpectDamageToBeRefused<GameInProgress>(EncodeRecord(GameInProgress()), stream, 2000);
}

}  // namespace
}  // namespace game
