#include "game/match/scoring/records/game_in_progress.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/text/text_format.h"
#include "framework/core/log.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/handedness.h"
#include "game/data/players/positions.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_data.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/save/format/buffer_serializable.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {

namespace {

constexpr int kIdsPerSlot = 100;
constexpr int kLastSavedInning = 9999;
constexpr FieldId kStadiumId = "i"_id;
constexpr FieldId kDayGameId = "j"_id;

}  // namespace

namespace {

/// The fields of the pitchers' results in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListPitcherResultFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.WinningPitcherId);
    fields.Field("b"_id, self.LosingPitcherId);
    for (int side = 0; side < std::ssize(self.PitchersInitialLead); ++side) {
        fields.Field("c"_id + side, self.PitchersInitialLead[side]);
        fields.Field("d"_id + side, self.PitchersInitialBaserunnerCount[side]);
    }
}

}  // namespace

GameInProgressPitcherResultData::GameInProgressPitcherResultData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListPitcherResultFields(*this, fields);
}

void GameInProgressPitcherResultData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListPitcherResultFields(*this, fields);
}

namespace {

/// The fields of ScoreData in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListScoreDataFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.TotalRuns);
    fields.Field("b"_id, self.TotalHits);
    fields.Field("c"_id, self.TotalErrors);
    fields.List("d"_id, "e"_id, self.InningRuns);
}

}  // namespace

GameInProgressTeamData::ScoreData::ScoreData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListScoreDataFields(*this, fields);
}

void GameInProgressTeamData::ScoreData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListScoreDataFields(*this, fields);
}

namespace {

/// The fields of UsedBatterInfo in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListUsedBatterInfoFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.Id);
    fields.Field("b"_id, self.BattingStats);
    fields.Field("c"_id, self.FieldingStats);
}

}  // namespace

GameInProgressTeamData::UsedBatterInfo::UsedBatterInfo(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListUsedBatterInfoFields(*this, fields);
}

void GameInProgressTeamData::UsedBatterInfo::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListUsedBatterInfoFields(*this, fields);
}

namespace {

/// The fields of UsedPitcherInfo in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListUsedPitcherInfoFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.Id);
    fields.Field("b"_id, self.PitchingStats);
    fields.Field("c"_id, self.FieldingStats);
    fields.Field("d"_id, self.SavedStamina);
}

}  // namespace

GameInProgressTeamData::UsedPitcherInfo::UsedPitcherInfo(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListUsedPitcherInfoFields(*this, fields);
}

void GameInProgressTeamData::UsedPitcherInfo::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListUsedPitcherInfoFields(*this, fields);
}

GameInProgressTeamData::GameInProgressTeamData() {
    BattingLineup.fill({-1, -1, eZarvoTeamPosition::Count});
}

namespace {

/// The fields of a side's match in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListTeamDataFields(Self& self, Fields& fields) {
    fields.InRange("a"_id, self.Team, eTeam::None, eTeam::NL_Classics);
    fields.Field("u"_id, self.UseDesignatedHitter);
    fields.InRange("b"_id, self.BatterIndex, 0, GameInProgressTeamData::kBatterCount - 1);
    fields.Field("c"_id, self.PitcherId);
    fields.Field("r"_id, self.PitcherFacedOneBatter);
    fields.Object("d"_id, self.TeamScoreData);
    fields.Object("e"_id, self.PlayerStats);
    fields.Object("t"_id, self.TeamInjuries);
    fields.InRange("n"_id, self.PitcherHandedness, eHandedness::None, eHandedness::Switch);
    fields.InRange("s"_id, self.Uniform, eUniform::None, eUniform::Count);
    for (int i = 0; i < GameInProgressTeamData::kBatterCount; ++i) {
        fields.Field("o"_id + i, self.BattingLineup[i].PlayerId);
        fields.Field("p"_id + i, self.BattingLineup[i].LineupPosition);
        fields.InRange("q"_id + i, self.BattingLineup[i].ZarvoPosition, eZarvoTeamPosition::None,
                       eZarvoTeamPosition::Count);
    }
    for (int slot = 0; slot < GameInProgressTeamData::kBatterCount; ++slot) {
        fields.List("f"_id + slot, "g"_id + kIdsPerSlot * slot, self.UsedBatters[slot]);
    }
    fields.List("h"_id, "i"_id, self.Bench);
    fields.List("j"_id, "k"_id, self.UsedPitchers);
    fields.List("l"_id, "m"_id, self.Bullpen);
}

}  // namespace

GameInProgressTeamData::GameInProgressTeamData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListTeamDataFields(*this, fields);
}

void GameInProgressTeamData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListTeamDataFields(*this, fields);
}

void GameInProgressTeamData::Initialize(eTeam team, eRosterType rosterType, int statisticsRecords, int rosterSize,
                                        eHandedness opposingPitcherHandedness, bool usingDH) {
    *this = {};
    Team = team;
    UseDesignatedHitter = usingDH;
    TeamScoreData = std::make_shared<ScoreData>();
    TeamInjuries = std::make_shared<TeamPlayerInjuries>(Team);
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(Team, rosterType)
                            ->GetRosterData(true, opposingPitcherHandedness, rosterSize);
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    PlayerStats = std::make_shared<TeamPlayerStats>(statisticsRecords);
    PlayerStats->InitLineupStats(Team, *roster, rosterType, true);
}

void GameInProgressTeamData::Clear() {
    Team = eTeam::None;
    BatterIndex = 0;
    PitcherId = 0;
    PitcherFacedOneBatter = false;
    Uniform = eUniform::None;
    if (TeamScoreData) {
        TeamScoreData->Clear();
    }
    BattingLineup.fill({-1, -1, eZarvoTeamPosition::Count});
    // The lists keep their room, as the match fills them again at every save.
    for (std::vector<UsedBatterInfo>& batters : UsedBatters) {
        batters.clear();
    }
    UsedPitchers.clear();
    Bench.clear();
    Bullpen.clear();
}

void GameInProgressTeamData::CopyDataFrom(const GameInProgressTeamData& other) {
    CopyDataFrom(other, nullptr);
}

void GameInProgressTeamData::RecopyDataFrom(const GameInProgressTeamData& other) {
    // Held until the new statistics are made, as they take from it.
    const std::shared_ptr<const TeamPlayerStats> earlier = PlayerStats;
    CopyDataFrom(other, earlier.get());
}

void GameInProgressTeamData::CopyDataFrom(const GameInProgressTeamData& other, const TeamPlayerStats* earlierStats) {
    *this = other;
    TeamScoreData = TeamScoreData ? std::make_shared<ScoreData>(*TeamScoreData) : std::make_shared<ScoreData>();
    // What the other lacks is copied from an empty record, so that it too has its slots made and stamped here: the
    // writer's thread then only reads the copy.
    const TeamPlayerStats none;
    const TeamPlayerStats& stats = PlayerStats ? *PlayerStats : none;
    PlayerStats = earlierStats ? std::make_shared<TeamPlayerStats>(stats, *earlierStats)
                               : std::make_shared<TeamPlayerStats>(stats);
    framework::Log::Info("GameInProgress.TeamData.CopyDataFrom() cloning team injuries for {0}", Team);
    TeamInjuries =
        TeamInjuries ? std::make_shared<TeamPlayerInjuries>(*TeamInjuries) : std::make_shared<TeamPlayerInjuries>(Team);
}

namespace {

/// The fields of RunnerOnBase in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListRunnerOnBaseFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.RunnerId);
    fields.InRange("b"_id, self.Base, eBaseType::ke_FirstBase, eBaseType::ke_HomePlate);
    fields.Field("c"_id, self.IdOfResponsiblePitcher);
}

}  // namespace

GameInProgress::RunnerOnBase::RunnerOnBase(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListRunnerOnBaseFields(*this, fields);
}

void GameInProgress::RunnerOnBase::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListRunnerOnBaseFields(*this, fields);
}

namespace {

/// The fields of the inning in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListInningDataFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.Outs);
    fields.InRange("b"_id, self.CurrentInning, 0, kLastSavedInning);
    fields.InRange("c"_id, self.CurrentInningSide, eInningSide::None, eInningSide::Bottom);
    fields.List("d"_id, "e"_id, self.RunnersOnBase);
}

}  // namespace

GameInProgress::InningData::InningData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListInningDataFields(*this, fields);
    if (std::ssize(RunnersOnBase) > kBaseCount) {
        IBufferDeserializer::ThrowCorrupt("Too many runners", "d"_id);
    }
}

void GameInProgress::InningData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListInningDataFields(*this, fields);
}

namespace {

/// The fields of AtBatData in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListAtBatDataFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.AtBatStrikes);
    fields.Field("b"_id, self.AtBatBalls);
    fields.Field("c"_id, self.AtBatPitchCount);
}

}  // namespace

GameInProgress::AtBatData::AtBatData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListAtBatDataFields(*this, fields);
}

void GameInProgress::AtBatData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListAtBatDataFields(*this, fields);
}

namespace {

/// The fields of the unfinished match in the order of the file, for writing (`Self` const) and reading alike; its two
/// flags are private and come apart.
template <typename Self, typename Flag, typename Fields>
void ListGameInProgressFields(Self& self, Flag& isDataValid, Flag& isGameOver, Fields& fields) {
    fields.Field("a"_id, isDataValid);
    fields.Required("b"_id, self.HomeTeamInfo);
    fields.Required("c"_id, self.AwayTeamInfo);
    fields.Required("d"_id, self.InningInfo);
    fields.Required("e"_id, self.AtBatInfo);
    fields.Required("f"_id, self.ResultInfo);
    fields.Field("g"_id, self.GameDuration);
    fields.Field("h"_id, isGameOver);
    // Files from before the park was kept, and a club that is no longer there, play in the home club's park.
    fields.InRangeOr(kStadiumId, self.Stadium, eTeam::None, static_cast<eTeam>(kClubCount - 1), eTeam::None);
    // Written only when known, so that an earlier file is written again as it was.
    fields.IfPresent(kDayGameId, self.IsDayGame);
}

/// Whether the player has come to the plate for the side: only such a man can stand on one of its bases.
bool HasBattedFor(const GameInProgressTeamData& side, int playerId) {
    return std::ranges::any_of(side.UsedBatters, [playerId](const auto& slot) {
        return std::ranges::find(slot, playerId, &GameInProgressTeamData::UsedBatterInfo::Id) != slot.end();
    });
}

}  // namespace

GameInProgress::GameInProgress(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListGameInProgressFields(*this, _isDataValid, _isGameOver, fields);
    // A runner whom the batting side never sent to the plate could be given no place in its order when the match is
    // taken up again.
    const TeamData& batting = InningInfo.CurrentInningSide == eInningSide::Top ? AwayTeamInfo : HomeTeamInfo;
    for (const RunnerOnBase& runner : InningInfo.RunnersOnBase) {
        if (!HasBattedFor(batting, runner.RunnerId)) {
            IBufferDeserializer::ThrowCorrupt("Runner who never batted", "d"_id);
        }
    }
}

void GameInProgress::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListGameInProgressFields(*this, _isDataValid, _isGameOver, fields);
}

void GameInProgress::Clear() {
    HomeTeamInfo.Clear();
    AwayTeamInfo.Clear();
    InningInfo.Clear();
    AtBatInfo.Clear();
    ResultInfo.Clear();
    GameDuration = 0.0f;
    Stadium = eTeam::None;
    IsDayGame.reset();
}

void GameInProgress::CopyDataFrom(const GameInProgress& other) {
    HomeTeamInfo.CopyDataFrom(other.HomeTeamInfo);
    AwayTeamInfo.CopyDataFrom(other.AwayTeamInfo);
    CopyMatchFrom(other);
}

void GameInProgress::RecopyDataFrom(const GameInProgress& other) {
    HomeTeamInfo.RecopyDataFrom(other.HomeTeamInfo);
    AwayTeamInfo.RecopyDataFrom(other.AwayTeamInfo);
    CopyMatchFrom(other);
}

void GameInProgress::CopyMatchFrom(const GameInProgress& other) {
    InningInfo = other.InningInfo;
    AtBatInfo = other.AtBatInfo;
    ResultInfo = other.ResultInfo;
    GameDuration = other.GameDuration;
    Stadium = other.Stadium;
    IsDayGame = other.IsDayGame;
    _isDataValid = other._isDataValid;
    _isGameOver = other._isGameOver;
}

std::string GameInProgress::GetGameInfoString() const {
    const auto teamAndRuns = [](const TeamData& team) {
        const auto club = SimulationDataManager::Instance()->GetVexaTeamInfo(team.Team);
        return fmt::format("{} {}", club ? club->ShortName() : "",
                           team.TeamScoreData ? team.TeamScoreData->TotalRuns : 0);
    };
    // A scoreline reads visitors first, as on every scoreboard.
    const int inning = InningInfo.CurrentInning + 1;
    // Each language orders the half and the inning its own way ("Top 1st", "1回表").
    const std::string half =
        engine::FormatText(UILocalization::kInningOfSideFormat(), InningSideExt::AsString(InningInfo.CurrentInningSide),
                           std::to_string(inning) + GetInningSuffix(inning));
    return fmt::format("{}, {} - {}", teamAndRuns(AwayTeamInfo), teamAndRuns(HomeTeamInfo), half);
}

std::string GameInProgress::GetOutsText(int outs) {
    return UILocalization::CountOf(outs, UILocalization::kSavedGameOuts, UILocalization::kSavedGameOutsPlural);
}

std::string GameInProgress::GetInningSuffix(int inning) {
    switch (inning) {
        case 1:
            return UILocalization::kFirstInningAbbrv();
        case 2:
            return UILocalization::kSecondInningAbbrv();
        case 3:
            return UILocalization::kThirdInningAbbrv();
        default:
            return UILocalization::kDefaultInningAbbrv();
    }
}

const bool kGameInProgressSaved =
    SavedRecordKinds::Add<GameInProgress, GameInProgress::AtBatData, GameInProgress::InningData,
                          GameInProgress::RunnerOnBase, GameInProgressPitcherResultData, GameInProgressTeamData,
                          GameInProgressTeamData::ScoreData, GameInProgressTeamData::UsedBatterInfo,
                          GameInProgressTeamData::UsedPitcherInfo>();

}  // namespace game
