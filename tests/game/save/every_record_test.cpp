#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/file.h"

#include "game/boot/records/global_data.h"
#include "game/data/database_paths.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/data/teams/zarvo_team_list.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/exhibition.h"
#include "game/save/format/little_endian.h"
#include "game/save/format/record_file.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/storage/filenames.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"
#include "support/real_time.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Where a file's one record field begins: after the version and the format's own version.
constexpr std::size_t kRootScopeOffset = Version::kSizeofVersion + sizeof(std::int32_t);

/// A file that holds `record` alone, whatever its type.
Bytes FileOf(const IBufferSerializable& record, ObjectType type) {
    SizeSerializer sizePass;
    sizePass.WriteObject(kSaveObjectFieldId, &record, type);
    Bytes bytes(sizePass.SerializedSize());
    BufferSerializer writer(bytes, Version());
    writer.WriteObject(kSaveObjectFieldId, &record, type);
    writer.CloseBuffer();
    return bytes;
}

/// Goes over a writing and keeps, of every kind of record that it reaches, nested ones too, the first one met as a file
/// of its own.
class FirstOfEachKind : public IBufferSerializer {
public:
    int SerializedSize() const override { return 0; }
    void SetSerializedSize(int) override {}
    void WriteInt32(FieldId, std::int32_t) override {}
    void WriteInt64(FieldId, std::int64_t) override {}
    void WriteSingle(FieldId, float) override {}
    void WriteDouble(FieldId, double) override {}
    void WriteBool(FieldId, bool) override {}
    void WriteDateTime(FieldId, engine::DateTime) override {}
    void WriteString(FieldId, std::string_view) override {}
    void WriteObject(FieldId, const IBufferSerializable* object, ObjectType type) override {
        if (object == nullptr) {
            return;
        }
        if (!files.contains(type.name)) {
            files.emplace(type.name, FileOf(*object, type));
        }
        object->SerializeToBuffer(*this);
    }

    std::map<std::string, Bytes, std::less<>> files;
};

/// The answers that a read got to its comparisons with the length of its buffer.
class LengthAnswers : public IBufferLengthWitness {
public:
    void Compared(std::size_t length, bool holds) override {
        if (!holds && (!shortestMissing || length < *shortestMissing)) {
            shortestMissing = length;
        }
    }

    /// The shortest length that the buffer was found not to hold.
    std::optional<std::size_t> shortestMissing;
};

/// Files up to this many bytes are read at every shorter length.
constexpr std::size_t kFileReadAtEveryLength = 8192;

/// Reads shorter copies of a file, each a buffer of its own, and expects each refused. The reader takes the length of
/// its buffer only into comparisons that it lets a witness hear, so a read stands for every longer copy, up to the
/// shortest length that it found missing, that would get the same answers: of a long file, only those are read.
void ExpectEveryShorterCopyRefused(const Bytes& bytes, SavedRecordKinds::ReadAndWrite readAndWrite) {
    for (std::size_t length = 0; length < bytes.size();) {
        const Bytes copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        LengthAnswers answers;
        try {
            readAndWrite(copy, &answers);
            ADD_FAILURE() << "a copy of " << length << " bytes is read";
            return;
        } catch (const std::runtime_error&) {
        }
        if (!answers.shortestMissing) {
            ADD_FAILURE() << "a copy of " << length << " bytes reads as the whole file does";
            return;
        }
        length = bytes.size() <= kFileReadAtEveryLength ? length + 1 : *answers.shortestMissing;
    }
}

/// The names of the kinds, in order.
std::vector<std::string> NamesOf(const std::vector<SavedRecordKinds::Kind>& kinds) {
    std::vector<std::string> names;
    for (const SavedRecordKinds::Kind& kind : kinds) {
        names.emplace_back(kind.name);
    }
    return names;
}

/// What `all` holds that `some` lacks, both in order.
std::string Missing(const std::vector<std::string>& all, const std::vector<std::string>& some) {
    std::vector<std::string> missing;
    std::ranges::set_difference(all, some, std::back_inserter(missing));
    return fmt::format("{}", fmt::join(missing, ", "));
}

/// The files of a franchise in the middle of its second season, and every other file that the game writes.
class EveryRecord : public FranchiseTest {
protected:
    /// Of every kind of record that the files reach, the first one met, as a file of its own.
    std::map<std::string, Bytes, std::less<>> FirstRecordOfEachKind() {
        PlayIntoTheSecondSeason(FranchiseYear::eSaving::Never);

        auto options = std::make_shared<Options>();
        options->SetFavoriteTeam(eTeam::OKH);
        options->SetMusicVolumeValue(0.3f);
        options->RateMyAppTimerBinary = 1LL << 40;

        auto progress = std::make_shared<GameProgress>();
        progress->SetActiveRosterName("Mine");
        progress->completedTutorials = {"bunt", "steal"};
        progress->LocalRosterVersions().fill(7);
        // The derby's own roster keeps no version in the file.
        progress->LocalRosterVersions().back() = 0;

        auto exhibition = std::make_shared<Exhibition>();
        exhibition->SetUserTeam(eTeam::BEL);
        exhibition->ActiveRoster = Database().CreateRosterFromCurrentTeamList("Exhibition");

        auto rosters = std::make_shared<RosterCollection>();
        rosters->UserRosters().push_back(Database().CreateRosterFromCurrentTeamList("Mine"));
        rosters->RosterNames().emplace_back("Mine");

        FirstOfEachKind kinds;
        IBufferSerializer& writer = kinds;
        writer.WriteObject(kSaveObjectFieldId, options.get());
        writer.WriteObject(kSaveObjectFieldId, progress.get());
        writer.WriteObject(kSaveObjectFieldId, exhibition.get());
        writer.WriteObject(kSaveObjectFieldId, rosters.get());
        writer.WriteObject(kSaveObjectFieldId, UnfinishedMatch().get());
        writer.WriteObject(kSaveObjectFieldId, MainUser().FranchiseCoreData().get());
        writer.WriteObject(kSaveObjectFieldId, MainUser().FranchiseSeasonalData().get());
        writer.WriteObject(kSaveObjectFieldId, Database().PlayerList().get());
        writer.WriteObject(kSaveObjectFieldId, Database().ZarvoTeamList().get());
        writer.WriteObject(kSaveObjectFieldId, Database().ZarvoPlayerAttributesList().get());
        writer.WriteObject(kSaveObjectFieldId, Database().PlayerStatsList().get());
        return std::move(kinds.files);
    }

    void PlayIntoTheSecondSeason(FranchiseYear::eSaving saving) {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{12}}, saving), "the start");
        Run(FranchiseYear::PlayOutSeason(saving), "the first season");
        Run(FranchiseYear::Rollover(saving), "the winter");
        for (int game = 0; game < 10; ++game) {
            Run(FranchiseYear::Advance(saving), "a game");
        }
    }

    /// A match in the third inning, with both line-ups, a pitcher changed and a runner on second.
    static std::shared_ptr<GameInProgress> UnfinishedMatch() {
        auto match = std::make_shared<GameInProgress>();
        for (const auto& [club, side] :
             {std::pair{eTeam::HRB, TeamSide::Home}, std::pair{eTeam::BEL, TeamSide::Away}}) {
            const auto roster = Database()
                                    .GetZarvoTeam(club, eRosterType::Original)
                                    ->GetRosterData(false, eHandedness::Right, GlobalData::Instance()->RosterSize());
            LineupCard card(false, eRosterType::Original, roster, side, club);
            card.ReplacePitcher(Players().GetPlayerData(card.Bullpen().front().PlayerId));
            card.SaveForGameInProgress(match->GetTeamInfo(side));
        }
        match->InningInfo.CurrentInning = 3;
        match->InningInfo.CurrentInningSide = eInningSide::Bottom;
        match->InningInfo.Outs = 1;
        match->InningInfo.RunnersOnBase.emplace_back(match->HomeTeamInfo.BattingLineup[2].PlayerId,
                                                     eBaseType::ke_SecondBase,
                                                     match->AwayTeamInfo.BattingLineup[8].PlayerId);
        match->AtBatInfo.AtBatBalls = 2;
        match->AtBatInfo.AtBatStrikes = 1;
        match->AtBatInfo.AtBatPitchCount = 4;
        auto score = std::make_shared<GameInProgress::ScoreData>();
        score->TotalRuns = 3;
        score->TotalHits = 7;
        score->InningRuns = {0, 3};
        match->HomeTeamInfo.TeamScoreData = score;
        auto injuries = std::make_shared<TeamPlayerInjuries>(eTeam::HRB);
        injuries->PlayerInjuries().push_back(std::make_shared<PlayerInjury>(
            match->HomeTeamInfo.BattingLineup[4].PlayerId, eInjury::WristSprain, eBodySide::Left,
            eInjurySeverity::Severe, 12.5f, engine::DateTime(2026, 5, 3)));
        match->HomeTeamInfo.TeamInjuries = injuries;
        match->GameDuration = 1234.5f;
        match->Stadium = eTeam::BEL;
        match->IsDayGame = false;
        match->SetIsDataValid(true);
        return match;
    }
};

TEST_F(EveryRecord, ReadsBackToItsOwnBytesAndRefusesEveryShorterFile) {
    const std::map<std::string, Bytes, std::less<>> files = FirstRecordOfEachKind();
    const std::vector<SavedRecordKinds::Kind> kinds = SavedRecordKinds::All();
    for (const SavedRecordKinds::Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto file = files.find(kind.name);
        if (file == files.end()) {
            continue;
        }
        const Bytes& bytes = file->second;
        ASSERT_TRUE(kind.readAndWrite(bytes, nullptr) == bytes);
        ExpectEveryShorterCopyRefused(bytes, kind.readAndWrite);
    }

    std::vector<std::string> met;
    for (const auto& [name, bytes] : files) {
        met.push_back(name);
    }
    EXPECT_EQ(Missing(NamesOf(kinds), met), "") << "kinds that no file holds";
    EXPECT_EQ(Missing(met, NamesOf(kinds)), "") << "kinds that are not registered";
}

/// Notes the name of every record stored in the scope at `offset` of a file, nested ones too.
void NoteStoredKinds(std::span<const std::uint8_t> bytes, std::size_t offset, std::set<std::string>& names) {
    const auto count = LoadLittleEndian<std::int32_t>(bytes, offset);
    std::size_t position = offset + SerializerScope::kSerializedSize;
    for (int index = 0; index < count; ++index) {
        FieldHeader field;
        field.DeserializeFromBuffer(bytes, static_cast<int>(position));
        const auto payload = static_cast<std::size_t>(field.offset);
        if ((field.type == eFieldType::Object || field.type == eFieldType::LargeObject) && field.size > 0) {
            const std::size_t nameLength = bytes[payload];
            names.emplace(reinterpret_cast<const char*>(&bytes[payload + 1]), nameLength);
            NoteStoredKinds(bytes, payload + 1 + nameLength, names);
        }
        position = payload + static_cast<std::size_t>(field.size);
    }
}

TEST_F(EveryRecord, OfEveryKindThatTheGameStoresIsRegistered) {
    PlayIntoTheSecondSeason(FranchiseYear::eSaving::Milestones);
    // A match broken off, and a roster of the player's own, each saved once the rosters have been read.
    bool matchSaved = false;
    bool rosterSaved = false;
    TheFranchise().EnableAutosave();
    AutosaveGameType::OnAutosaveTriggered().Raise(*UnfinishedMatch(), [&] { matchSaved = true; }, true);
    MainUser().SaveCurrentTeamListAsRoster("Mine", eRosterType::Original, [&] { rosterSaved = true; });
    // The writer flushes the files beside the frames, each under a hidden name that it renames once the file is whole.
    const std::filesystem::path folder = engine::UserFolder();
    const auto isWritten = [](const std::filesystem::directory_entry& entry) {
        return !entry.path().filename().string().starts_with('.');
    };
    support::RunUntilInRealTime(
        *this,
        [&] {
            return matchSaved && rosterSaved && !MainUser().IsWritingToDisk() &&
                   std::filesystem::exists(folder / Filenames::GetFilename<RosterCollection>()) &&
                   std::filesystem::exists(folder / TheFranchise().AutosaveFileName()) &&
                   std::ranges::all_of(std::filesystem::directory_iterator(folder), isWritten);
        },
        "the files on the disk");

    // What the franchise left in the player's folder, and the league's tables that the game ships.
    std::set<std::string> stored;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            NoteStoredKinds(engine::ReadFile(entry.path()), kRootScopeOffset, stored);
        }
    }
    for (const std::string_view table :
         {DatabasePaths::kZarvoPlayerListPath, DatabasePaths::kZarvoTeamListPath,
          DatabasePaths::kZarvoPlayerAttributesListPath, DatabasePaths::kZarvoPlayerStatsListPath}) {
        const auto text =
            engine::LoadAsset<engine::TextAsset>(std::string(table) + std::string(DatabasePaths::kTableExtension));
        NoteStoredKinds(engine::AsBytes(text->Text()), kRootScopeOffset, stored);
    }
    const std::vector<std::string> storedKinds(stored.begin(), stored.end());
    const std::vector<std::string> registered = NamesOf(SavedRecordKinds::All());
    EXPECT_EQ(Missing(storedKinds, registered), "") << "kinds stored that are not registered";
    EXPECT_EQ(Missing(registered, storedKinds), "") << "kinds registered that nothing stores";
}

}  // namespace
}  // namespace game
