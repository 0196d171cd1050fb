#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/boot/records/global_data.h"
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
#include "game/save/format/record_file.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/franchise/franchise_year.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

/// Notes the type of every record that a writing reaches, nested ones too.
class RecordTypes : public IBufferSerializer {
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
        if (object != nullptr) {
            seen.emplace(type.name);
            object->SerializeToBuffer(*this);
        }
    }

    std::set<std::string> seen;
};

/// The largest file whose every shorter copy is read; of a larger one, this many lengths spread over it.
constexpr std::size_t kCutsOfEachFile = 3000;

/// A record as a game fills it, and the bytes that it must have again once it has been read.
struct Sample {
    std::string name;
    std::function<std::vector<std::uint8_t>()> encode;
    std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)> decodeAndEncode;
    std::function<void(IBufferSerializer&)> noteTypes;
};

template <SavedRecord T>
Sample SampleOf(std::string name, std::shared_ptr<const T> record) {
    return {std::move(name), [record] { return EncodeRecord(*record); },
            [](std::span<const std::uint8_t> bytes) { return EncodeRecord(*DecodeRecord<T>(bytes)); },
            [record](IBufferSerializer& types) { types.WriteObject(kSaveObjectFieldId, record.get()); }};
}

/// The files of a franchise in the middle of its second season, and every other file that the game writes.
class EveryRecord : public FranchiseTest {
protected:
    std::vector<Sample> Samples() {
        SignIn();
        Run(FranchiseYear::StartNew({.seasonType = eSeasonType::Short, .team = eTeam{12}},
                                    FranchiseYear::eSaving::Never),
            "the start");
        Run(FranchiseYear::PlayOutSeason(FranchiseYear::eSaving::Never), "the first season");
        Run(FranchiseYear::Rollover(FranchiseYear::eSaving::Never), "the winter");
        for (int game = 0; game < 10; ++game) {
            Run(FranchiseYear::Advance(FranchiseYear::eSaving::Never), "a game");
        }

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

        return {SampleOf<Options>("options", options),
                SampleOf<GameProgress>("progress", progress),
                SampleOf<Exhibition>("exhibition", exhibition),
                SampleOf<RosterCollection>("rosters", rosters),
                SampleOf<GameInProgress>("unfinished match", UnfinishedMatch()),
                SampleOf<Franchise>("franchise", MainUser().FranchiseCoreData()),
                SampleOf<FranchiseSeasonalData>("franchise seasons", MainUser().FranchiseSeasonalData()),
                SampleOf<ZarvoPlayerList>("players", Database().PlayerList()),
                SampleOf<ZarvoTeamList>("clubs", Database().ZarvoTeamList()),
                SampleOf<ZarvoPlayerAttributesList>("ratings", Database().ZarvoPlayerAttributesList()),
                SampleOf<PlayerStatsList>("statistics", Database().PlayerStatsList())};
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
        match->SetIsDataValid(true);
        return match;
    }
};

TEST_F(EveryRecord, ReadsBackToItsOwnBytesAndRefusesEveryShorterFile) {
    const std::vector<Sample> samples = Samples();
    RecordTypes types;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name);
        sample.noteTypes(types);
        const std::vector<std::uint8_t> bytes = sample.encode();
        ASSERT_EQ(sample.decodeAndEncode(bytes), bytes);

        const std::size_t step = std::max<std::size_t>(1, bytes.size() / kCutsOfEachFile);
        for (std::size_t length = 0; length < bytes.size(); length += step) {
            EXPECT_THROW(sample.decodeAndEncode(std::span(bytes).first(length)), std::runtime_error) << length;
        }
        EXPECT_THROW(sample.decodeAndEncode(std::span(bytes).first(bytes.size() - 1)), std::runtime_error);
    }

    // Every kind of record that the game saves is among them, nested in the files or on its own.
    const std::set<std::string> everyKind = {
        "Game.AttributePair",
        "Game.BattingAttributes",
        "Game.BattingResults",
        "Game.Exhibition",
        "Game.FieldingAttributes",
        "Game.FieldingResults",
        "Game.Franchise",
        "Game.GameInProgress",
        "Game.GameInProgress+AtBatData",
        "Game.GameInProgress+InningData",
        "Game.GameInProgress+PitcherResultData",
        "Game.GameInProgress+RunnerOnBase",
        "Game.GameInProgress+ScoreData",
        "Game.GameInProgress+TeamData",
        "Game.GameInProgress+UsedBatterInfo",
        "Game.GameInProgress+UsedPitcherInfo",
        "Game.GameResult",
        "Game.GameSchedule",
        "Game.LWGameScore",
        "Game.PitchingAttributes",
        "Game.PitchingResults",
        "Game.PlayerData",
        "Game.PlayerDataList",
        "Game.PlayerInjury",
        "Game.PlayerProgress",
        "Game.PlayerProgressList",
        "Game.PlayerStats",
        "Game.PlayerStatsList",
        "Game.PlayerTradeInfo",
        "Game.PositionHistoryData",
        "Game.Postseason",
        "Game.PostseasonSeries",
        "Game.RosterAreas",
        "Game.SaveGame.FranchiseSeasonalData",
        "Game.SaveGame.GameProgress",
        "Game.SaveGame.Options",
        "Game.SaveGame.RosterCollection",
        "Game.SaveGame.ZarvoRoster",
        "Game.Season",
        "Game.SeasonSchedule",
        "Game.SeasonSummary",
        "Game.SeasonSummaryItem",
        "Game.TeamPlayerInjuries",
        "Game.TeamPlayerStats",
        "Game.WinLossRecord",
        "Game.ZarvoPlayerAttributesList",
        "Game.ZarvoPlayerInjuryList",
        "Game.ZarvoPlayerList",
        "Game.ZarvoPlayerTrades",
        "Game.ZarvoTeam",
        "Game.ZarvoTeam+LineupEntry",
        "Game.ZarvoTeam+LineupObj",
        "Game.ZarvoTeam+PitcherInfo",
        "Game.ZarvoTeamList",
    };
    std::vector<std::string> missing;
    std::ranges::set_difference(everyKind, types.seen, std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, ", "));
}

}  // namespace
}  // namespace game
