#include "game/match/setup/game_in_progress.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/core/log.h"
#include "game/data/players/handedness.h"
#include "game/data/players/positions.h"
#include "game/data/roster_type.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team.h"
#include "game/data/teams/team_data.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/uniform.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/ui_localization.h"
#include "game/match/base_type.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/simulation_results.h"
#include "game/match/setup/game_setup.h"
#include "game/match/team_side.h"
#include "game/save/format/buffer_serializable.h"
#include "game/season/injuries/team_player_injuries.h"

namespace game {

namespace {

constexpr int kIdsPerSlot = 100;
constexpr int kLastSavedInning = 9999;
constexpr FieldId kStadiumId = "i"_id;

/// Files from before the park was kept, and a club that is no longer there, play in the home club's park.
eTeam ReadStadium(IBufferDeserializer& deserializer) {
    if (!deserializer.HasField(kStadiumId)) {
        return eTeam::None;
    }
    const int club = deserializer.ReadInt32(kStadiumId);
    return club >= 0 && club < kClubCount ? static_cast<eTeam>(club) : eTeam::None;
}

}  // namespace

GameInProgressPitcherResultData::GameInProgressPitcherResultData(IBufferDeserializer& deserializer)
    : WinningPitcherId(deserializer.ReadInt32("a"_id)), LosingPitcherId(deserializer.ReadInt32("b"_id)) {
    for (int side = 0; side < std::ssize(PitchersInitialLead); ++side) {
        PitchersInitialLead[side] = deserializer.ReadInt32("c"_id + side);
        PitchersInitialBaserunnerCount[side] = deserializer.ReadInt32("d"_id + side);
    }
}

void GameInProgressPitcherResultData::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, WinningPitcherId);
    serializer.Write("b"_id, LosingPitcherId);
    for (int side = 0; side < std::ssize(PitchersInitialLead); ++side) {
        serializer.Write("c"_id + side, PitchersInitialLead[side]);
        serializer.Write("d"_id + side, PitchersInitialBaserunnerCount[side]);
    }
}

GameInProgressTeamData::ScoreData::ScoreData(IBufferDeserializer& deserializer)
    : TotalRuns(deserializer.ReadInt32("a"_id)),
      TotalHits(deserializer.ReadInt32("b"_id)),
      TotalErrors(deserializer.ReadInt32("c"_id)),
      InningRuns(deserializer.ReadList<int>("d"_id, "e"_id)) {}

void GameInProgressTeamData::ScoreData::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, TotalRuns);
    serializer.Write("b"_id, TotalHits);
    serializer.Write("c"_id, TotalErrors);
    serializer.WriteList("d"_id, "e"_id, InningRuns);
}

GameInProgressTeamData::UsedBatterInfo::UsedBatterInfo(IBufferDeserializer& deserializer)
    : Id(deserializer.ReadInt32("a"_id)),
      BattingStats(deserializer.Read<BattingResults>("b"_id)),
      FieldingStats(deserializer.Read<FieldingResults>("c"_id)) {}

void GameInProgressTeamData::UsedBatterInfo::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, Id);
    serializer.Write("b"_id, BattingStats);
    serializer.Write("c"_id, FieldingStats);
}

GameInProgressTeamData::UsedPitcherInfo::UsedPitcherInfo(IBufferDeserializer& deserializer)
    : Id(deserializer.ReadInt32("a"_id)),
      PitchingStats(deserializer.Read<PitchingResults>("b"_id)),
      FieldingStats(deserializer.Read<FieldingResults>("c"_id)),
      SavedStamina(deserializer.ReadSingle("d"_id)) {}

void GameInProgressTeamData::UsedPitcherInfo::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, Id);
    serializer.Write("b"_id, PitchingStats);
    serializer.Write("c"_id, FieldingStats);
    serializer.Write("d"_id, SavedStamina);
}

GameInProgressTeamData::GameInProgressTeamData() {
    BattingLineup.fill({-1, -1, eZarvoTeamPosition::Count});
}

GameInProgressTeamData::GameInProgressTeamData(IBufferDeserializer& deserializer)
    : Team(deserializer.ReadInRange("a"_id, eTeam::None, eTeam::NL_Classics)),
      UseDesignatedHitter(deserializer.ReadBool("u"_id)),
      BatterIndex(deserializer.ReadInRange("b"_id, 0, kBatterCount - 1)),
      PitcherId(deserializer.ReadInt32("c"_id)),
      PitcherFacedOneBatter(deserializer.ReadBool("r"_id)),
      PitcherHandedness(deserializer.ReadInRange("n"_id, eHandedness::None, eHandedness::Switch)),
      Uniform(deserializer.ReadInRange("s"_id, eUniform::None, eUniform::Count)),
      TeamScoreData(deserializer.ReadObject<ScoreData>("d"_id)),
      PlayerStats(deserializer.ReadObject<TeamPlayerStats>("e"_id)),
      TeamInjuries(deserializer.ReadObject<TeamPlayerInjuries>("t"_id)),
      UsedPitchers(deserializer.ReadList<UsedPitcherInfo>("j"_id, "k"_id)),
      Bench(deserializer.ReadList<int>("h"_id, "i"_id)),
      Bullpen(deserializer.ReadList<int>("l"_id, "m"_id)) {
    for (int i = 0; i < kBatterCount; ++i) {
        BattingLineup[i] = {deserializer.ReadInt32("o"_id + i), deserializer.ReadInt32("p"_id + i),
                            deserializer.ReadInRange("q"_id + i, eZarvoTeamPosition::None, eZarvoTeamPosition::Count)};
        UsedBatters[i] = deserializer.ReadList<UsedBatterInfo>("f"_id + i, "g"_id + kIdsPerSlot * i);
    }
}

void GameInProgressTeamData::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, Team);
    serializer.Write("u"_id, UseDesignatedHitter);
    serializer.Write("b"_id, BatterIndex);
    serializer.Write("c"_id, PitcherId);
    serializer.Write("r"_id, PitcherFacedOneBatter);
    serializer.Write("d"_id, TeamScoreData);
    serializer.Write("e"_id, PlayerStats);
    serializer.Write("t"_id, TeamInjuries);
    serializer.Write("n"_id, PitcherHandedness);
    serializer.Write("s"_id, Uniform);
    for (int i = 0; i < kBatterCount; ++i) {
        serializer.Write("o"_id + i, BattingLineup[i].PlayerId);
        serializer.Write("p"_id + i, BattingLineup[i].LineupPosition);
        serializer.Write("q"_id + i, BattingLineup[i].ZarvoPosition);
    }
    for (int slot = 0; slot < kBatterCount; ++slot) {
        serializer.WriteList("f"_id + slot, "g"_id + kIdsPerSlot * slot, UsedBatters[slot]);
    }
    serializer.WriteList("h"_id, "i"_id, Bench);
    serializer.WriteList("j"_id, "k"_id, UsedPitchers);
    serializer.WriteList("l"_id, "m"_id, Bullpen);
}

void GameInProgressTeamData::Initialize(TeamSide side, const GameSetup& gameSetup, int rosterSize,
                                        eHandedness opposingPitcherHandedness, bool usingDH) {
    *this = {};
    Team = gameSetup.GetTeam(side);
    UseDesignatedHitter = usingDH;
    TeamScoreData = std::make_shared<ScoreData>();
    TeamInjuries = std::make_shared<TeamPlayerInjuries>(Team);
    const eRosterType rosterType = gameSetup.GetRosterType(side);
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(Team, rosterType)
                            ->GetRosterData(true, opposingPitcherHandedness, rosterSize);
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    PlayerStats = std::make_shared<TeamPlayerStats>(
        static_cast<int>(gameSetup.GetTeamPlayerStats(side)->PlayerStatRecords().size()));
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
    UsedBatters = {};
    UsedPitchers.clear();
    Bench.clear();
    Bullpen.clear();
}

void GameInProgressTeamData::CopyDataFrom(const GameInProgressTeamData& other) {
    *this = other;
    TeamScoreData = TeamScoreData ? std::make_shared<ScoreData>(*TeamScoreData) : std::make_shared<ScoreData>();
    PlayerStats = PlayerStats ? std::make_shared<TeamPlayerStats>(*PlayerStats) : std::make_shared<TeamPlayerStats>();
    framework::Log::Info("GameInProgress.TeamData.CopyDataFrom() cloning team injuries for {0}", Team);
    TeamInjuries =
        TeamInjuries ? std::make_shared<TeamPlayerInjuries>(*TeamInjuries) : std::make_shared<TeamPlayerInjuries>(Team);
}

GameInProgress::RunnerOnBase::RunnerOnBase(IBufferDeserializer& deserializer)
    : RunnerId(deserializer.ReadInt32("a"_id)),
      Base(deserializer.ReadInRange("b"_id, eBaseType::ke_FirstBase, eBaseType::ke_HomePlate)),
      IdOfResponsiblePitcher(deserializer.ReadInt32("c"_id)) {}

void GameInProgress::RunnerOnBase::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, RunnerId);
    serializer.Write("b"_id, Base);
    serializer.Write("c"_id, IdOfResponsiblePitcher);
}

GameInProgress::InningData::InningData(IBufferDeserializer& deserializer)
    : Outs(deserializer.ReadInt32("a"_id)),
      CurrentInning(deserializer.ReadInRange("b"_id, 0, kLastSavedInning)),
      CurrentInningSide(deserializer.ReadInRange("c"_id, eInningSide::None, eInningSide::Bottom)),
      RunnersOnBase(deserializer.ReadList<RunnerOnBase>("d"_id, "e"_id)) {
    if (std::ssize(RunnersOnBase) > kBaseCount) {
        IBufferDeserializer::ThrowCorrupt("Too many runners", "d"_id);
    }
}

void GameInProgress::InningData::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, Outs);
    serializer.Write("b"_id, CurrentInning);
    serializer.Write("c"_id, CurrentInningSide);
    serializer.WriteList("d"_id, "e"_id, RunnersOnBase);
}

GameInProgress::AtBatData::AtBatData(IBufferDeserializer& deserializer)
    : AtBatStrikes(deserializer.ReadInt32("a"_id)),
      AtBatBalls(deserializer.ReadInt32("b"_id)),
      AtBatPitchCount(deserializer.ReadInt32("c"_id)) {}

void GameInProgress::AtBatData::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, AtBatStrikes);
    serializer.Write("b"_id, AtBatBalls);
    serializer.Write("c"_id, AtBatPitchCount);
}

GameInProgress::GameInProgress(IBufferDeserializer& deserializer)
    : HomeTeamInfo(deserializer.Read<TeamData>("b"_id)),
      AwayTeamInfo(deserializer.Read<TeamData>("c"_id)),
      InningInfo(deserializer.Read<InningData>("d"_id)),
      AtBatInfo(deserializer.Read<AtBatData>("e"_id)),
      ResultInfo(deserializer.Read<PitcherResultData>("f"_id)),
      GameDuration(deserializer.ReadSingle("g"_id)),
      Stadium(ReadStadium(deserializer)),
      _isDataValid(deserializer.ReadBool("a"_id)),
      _isGameOver(deserializer.ReadBool("h"_id)) {}

void GameInProgress::SerializeToBuffer(IBufferSerializer& serializer) const {
    serializer.Write("a"_id, _isDataValid);
    serializer.Write("b"_id, HomeTeamInfo);
    serializer.Write("c"_id, AwayTeamInfo);
    serializer.Write("d"_id, InningInfo);
    serializer.Write("e"_id, AtBatInfo);
    serializer.Write("f"_id, ResultInfo);
    serializer.Write("g"_id, GameDuration);
    serializer.Write("h"_id, _isGameOver);
    serializer.Write(kStadiumId, engine::ToInt(Stadium));
}

void GameInProgress::Clear() {
    HomeTeamInfo.Clear();
    AwayTeamInfo.Clear();
    InningInfo.Clear();
    AtBatInfo.Clear();
    ResultInfo.Clear();
    GameDuration = 0.0f;
    Stadium = eTeam::None;
}

void GameInProgress::CopyDataFrom(const GameInProgress& other) {
    HomeTeamInfo.CopyDataFrom(other.HomeTeamInfo);
    AwayTeamInfo.CopyDataFrom(other.AwayTeamInfo);
    InningInfo = other.InningInfo;
    AtBatInfo = other.AtBatInfo;
    ResultInfo = other.ResultInfo;
    GameDuration = other.GameDuration;
    Stadium = other.Stadium;
    _isDataValid = other._isDataValid;
    _isGameOver = other._isGameOver;
}

std::string GameInProgress::GetGameInfoString() const {
    const auto teamAndRuns = [](const TeamData& team) {
        const auto club = SimulationDataManager::Instance()->GetVexaTeamInfo(team.Team);
        return fmt::format("{} {}", club ? club->Abbreviation() : "",
                           team.TeamScoreData ? team.TeamScoreData->TotalRuns : 0);
    };
    // A scoreline reads visitors first, as on every scoreboard.
    const int inning = InningInfo.CurrentInning + 1;
    return fmt::format("{}, {} - {} {}{}", teamAndRuns(AwayTeamInfo), teamAndRuns(HomeTeamInfo),
                       InningSideExt::AsString(InningInfo.CurrentInningSide), inning, GetInningSuffix(inning));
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

}  // namespace game
