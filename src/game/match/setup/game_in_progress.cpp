/*
 * Turns the state of a match into a saved record and back: two teams, the inning, the at-bat, the
 * pitchers' results, the duration and the park, stored under field ids. The small records list
 * their fields once in a template that both directions share; the larger ones spell out reading
 * and writing separately, so an id changed in one must change in the other. Initialize() fills a
 * team from the match setup, Clear() empties the contents for reuse, and CopyDataFrom() makes a
 * copy with its own score, statistics and injuries. GetGameInfoString() condenses the record into
 * one scoreline.
 */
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
#include "game/save/format/record_fields.h"
#include "game/season/injuries/team_player_injuries.h"

namespace game {

namespace {

// Spacing between the id ranges of the used-batter lists, one list for a batting slot. Reader and
// writer both multiply by it, so changing it makes existing files unreadable at these fields.
constexpr int kIdsPerSlot = 100;
// Upper bound accepted for a stored inning. Innings are counted from 0 here, so 9999 would be
// shown as inning 10000.
constexpr int kLastSavedInning = 9999;
// Named because the reader needs it twice and the writer once; the three uses have to agree.
constexpr FieldId kStadiumId = "i"_id;

/// Files from before the park was kept, and a club that is no longer there, play in the home club's park.
eTeam ReadStadium(IBufferDeserializer& reader) {
    // The presence test comes before the read, so a file without the field yields None instead of
    // depending on what a read of an absent field does.
    if (!reader.HasField(kStadiumId)) {
        return eTeam::None;
    }
    // Read as a plain number, not with ReadInRange, so that the test below decides what an unknown
    // club means. With a value of kClubCount, one past the last club, the result is None and the
    // rest of the record still loads.
    const int club = reader.ReadInt32(kStadiumId);
    return club >= 0 && club < kClubCount ? static_cast<eTeam>(club) : eTeam::None;
}

}  // namespace

// Initial leads and baserunner counts are stored per side at consecutive ids: side 0 at "c" and
// "d", side 1 one id above each. The loop takes its length from the lead array and indexes the
// baserunner array with it, so the two arrays need the same length.
GameInProgressPitcherResultData::GameInProgressPitcherResultData(IBufferDeserializer& reader)
    : WinningPitcherId(reader.ReadInt32("a"_id)), LosingPitcherId(reader.ReadInt32("b"_id)) {
    for (int side = 0; side < std::ssize(PitchersInitialLead); ++side) {
        PitchersInitialLead[side] = reader.ReadInt32("c"_id + side);
        PitchersInitialBaserunnerCount[side] = reader.ReadInt32("d"_id + side);
    }
}

// Has to use the same ids and the same side offsets as the reading constructor.
void GameInProgressPitcherResultData::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, WinningPitcherId);
    writer.Write("b"_id, LosingPitcherId);
    for (int side = 0; side < std::ssize(PitchersInitialLead); ++side) {
        writer.Write("c"_id + side, PitchersInitialLead[side]);
        writer.Write("d"_id + side, PitchersInitialBaserunnerCount[side]);
    }
}

namespace {

/// The fields of ScoreData in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListScoreDataFields(Self& self, Fields& fields) {
    // These ids are the file format. Since both directions run through this list, a field added
    // here is written and read with no further change.
    fields.Field("a"_id, self.TotalRuns);
    fields.Field("b"_id, self.TotalHits);
    fields.Field("c"_id, self.TotalErrors);
    fields.List("d"_id, "e"_id, self.InningRuns);
}

}  // namespace

// Starts from the members' default values and lets the shared list overwrite them through a
// FieldReader.
GameInProgressTeamData::ScoreData::ScoreData(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListScoreDataFields(*this, fields);
}

// In this const method Self is deduced as a const type, so the shared list can only read the
// members.
void GameInProgressTeamData::ScoreData::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListScoreDataFields(*this, fields);
}

namespace {

/// The fields of UsedBatterInfo in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListUsedBatterInfoFields(Self& self, Fields& fields) {
    // The player's id comes with his batting and fielding statistics, so that a batter who has
    // left the game keeps his line in the record.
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
    // Stamina is stored beside the statistics only for pitchers; the batter's record has no
    // counterpart.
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

// A lineup slot without a player holds -1 for the player and the lineup position, and Count for
// the field position. Clear() puts the same values back, so the two must stay alike.
GameInProgressTeamData::GameInProgressTeamData() {
    BattingLineup.fill({-1, -1, eZarvoTeamPosition::Count});
}

// The members are read in a different order from the one SerializeToBuffer() writes them in:
// handedness and uniform come here before the score, there after the injuries. The ids therefore
// tie the two together, not the position in the file. Values used as an index or an enum go
// through ReadInRange; the batter index, for example, must lie between 0 and kBatterCount - 1.
GameInProgressTeamData::GameInProgressTeamData(IBufferDeserializer& reader)
    : Team(reader.ReadInRange("a"_id, eTeam::None, eTeam::NL_Classics)),
      UseDesignatedHitter(reader.ReadBool("u"_id)),
      BatterIndex(reader.ReadInRange("b"_id, 0, kBatterCount - 1)),
      PitcherId(reader.ReadInt32("c"_id)),
      PitcherFacedOneBatter(reader.ReadBool("r"_id)),
      PitcherHandedness(reader.ReadInRange("n"_id, eHandedness::None, eHandedness::Switch)),
      Uniform(reader.ReadInRange("s"_id, eUniform::None, eUniform::Count)),
      TeamScoreData(reader.ReadObject<ScoreData>("d"_id)),
      PlayerStats(reader.ReadObject<TeamPlayerStats>("e"_id)),
      TeamInjuries(reader.ReadObject<TeamPlayerInjuries>("t"_id)),
      UsedPitchers(reader.ReadList<UsedPitcherInfo>("j"_id, "k"_id)),
      Bench(reader.ReadList<int>("h"_id, "i"_id)),
      Bullpen(reader.ReadList<int>("l"_id, "m"_id)) {
    for (int i = 0; i < kBatterCount; ++i) {
        // The upper bound is Count itself, not the last real position, because an empty slot is
        // saved with Count. A tighter bound would reject a record whose lineup was never filled.
        BattingLineup[i] = {reader.ReadInt32("o"_id + i), reader.ReadInt32("p"_id + i),
                            reader.ReadInRange("q"_id + i, eZarvoTeamPosition::None, eZarvoTeamPosition::Count)};
        // For slot 2 the list is found at "f" + 2 and "g" + 200. The first id moves by one per
        // slot, the second by kIdsPerSlot to leave room for the list's entries.
        UsedBatters[i] = reader.ReadList<UsedBatterInfo>("f"_id + i, "g"_id + kIdsPerSlot * i);
    }
}

// Each id must match its twin in the reading constructor, including the offsets in the two loops.
void GameInProgressTeamData::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, Team);
    writer.Write("u"_id, UseDesignatedHitter);
    writer.Write("b"_id, BatterIndex);
    writer.Write("c"_id, PitcherId);
    writer.Write("r"_id, PitcherFacedOneBatter);
    writer.Write("d"_id, TeamScoreData);
    writer.Write("e"_id, PlayerStats);
    writer.Write("t"_id, TeamInjuries);
    writer.Write("n"_id, PitcherHandedness);
    writer.Write("s"_id, Uniform);
    for (int i = 0; i < kBatterCount; ++i) {
        writer.Write("o"_id + i, BattingLineup[i].PlayerId);
        writer.Write("p"_id + i, BattingLineup[i].LineupPosition);
        writer.Write("q"_id + i, BattingLineup[i].ZarvoPosition);
    }
    for (int slot = 0; slot < kBatterCount; ++slot) {
        // Slot 0 writes at "f" and "g", slot 1 at "f" + 1 and "g" + 100, just as the constructor
        // looks them up.
        writer.WriteList("f"_id + slot, "g"_id + kIdsPerSlot * slot, UsedBatters[slot]);
    }
    writer.WriteList("h"_id, "i"_id, Bench);
    writer.WriteList("j"_id, "k"_id, UsedPitchers);
    writer.WriteList("l"_id, "m"_id, Bullpen);
}

// Prepares one side for a new match. The whole record is reset first, so the lineup, bench,
// bullpen and used players stay empty until someone else fills them. The handedness passed in is
// the opponent's: it only selects the roster and is not stored in PitcherHandedness.
void GameInProgressTeamData::Initialize(TeamSide side, const GameSetup& gameSetup, int rosterSize,
                                        eHandedness opposingPitcherHandedness, bool usingDH) {
    *this = {};
    Team = gameSetup.GetTeam(side);
    UseDesignatedHitter = usingDH;
    TeamScoreData = std::make_shared<ScoreData>();
    // The injuries are created for a particular club, so Team must be set before this line.
    TeamInjuries = std::make_shared<TeamPlayerInjuries>(Team);
    const eRosterType rosterType = gameSetup.GetRosterType(side);
    const auto roster = SimulationDataManager::Instance()
                            ->GetZarvoTeam(Team, rosterType)
                            ->GetRosterData(true, opposingPitcherHandedness, rosterSize);
    // Both corrections have to run before InitLineupStats() below, which builds the statistics
    // from this roster.
    roster->FixFieldersInBullpen();
    roster->FixPitchersOnBench();
    // Sized by the number of records that the setup holds for this side, so the setup's own match
    // statistics must exist before Initialize() is called.
    PlayerStats = std::make_shared<TeamPlayerStats>(
        static_cast<int>(gameSetup.GetTeamPlayerStats(side)->PlayerStatRecords().size()));
    PlayerStats->InitLineupStats(Team, *roster, rosterType, true);
}

// Empties the match contents of a team. The designated hitter flag, the pitcher's handedness, the
// statistics and the injuries keep their values; Initialize() is the call that replaces the entire
// record.
void GameInProgressTeamData::Clear() {
    Team = eTeam::None;
    BatterIndex = 0;
    PitcherId = 0;
    PitcherFacedOneBatter = false;
    Uniform = eUniform::None;
    // The score is emptied in place, so whoever shares this pointer sees the cleared score too. A
    // record that never had a score stays without one.
    if (TeamScoreData) {
        TeamScoreData->Clear();
    }
    BattingLineup.fill({-1, -1, eZarvoTeamPosition::Count});
    UsedBatters = {};
    UsedPitchers.clear();
    Bench.clear();
    Bullpen.clear();
}

// The plain assignment copies the pointers, which leaves both records on the same score,
// statistics and injuries. The lines after it replace those three with copies, so that play going
// on in one record does not alter them in the other. Where the source has no object, a new one is
// created, so none of the three is null afterwards.
void GameInProgressTeamData::CopyDataFrom(const GameInProgressTeamData& other) {
    *this = other;
    TeamScoreData = TeamScoreData ? std::make_shared<ScoreData>(*TeamScoreData) : std::make_shared<ScoreData>();
    PlayerStats = PlayerStats ? std::make_shared<TeamPlayerStats>(*PlayerStats) : std::make_shared<TeamPlayerStats>();
    framework::Log::Info("GameInProgress.TeamData.CopyDataFrom() cloning team injuries for {0}", Team);
    // Team already has the source's value here, so injuries created for want of a source belong to
    // the right club.
    TeamInjuries =
        TeamInjuries ? std::make_shared<TeamPlayerInjuries>(*TeamInjuries) : std::make_shared<TeamPlayerInjuries>(Team);
}

namespace {

/// The fields of RunnerOnBase in the order of the file, for writing (`Self` const) and reading alike.
template <typename Self, typename Fields>
void ListRunnerOnBaseFields(Self& self, Fields& fields) {
    fields.Field("a"_id, self.RunnerId);
    // The range includes home plate, so a runner recorded there is accepted as well as one on a
    // base.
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

// Side and inning are checked against their ranges while they are read; the number of runners can
// only be checked once the list is there.
GameInProgress::InningData::InningData(IBufferDeserializer& reader)
    : Outs(reader.ReadInt32("a"_id)),
      CurrentInning(reader.ReadInRange("b"_id, 0, kLastSavedInning)),
      CurrentInningSide(reader.ReadInRange("c"_id, eInningSide::None, eInningSide::Bottom)),
      RunnersOnBase(reader.ReadList<RunnerOnBase>("d"_id, "e"_id)) {
    // Exactly kBaseCount runners pass; one more marks the file as corrupt, under the id of the
    // runner list.
    if (std::ssize(RunnersOnBase) > kBaseCount) {
        IBufferDeserializer::ThrowCorrupt("Too many runners", "d"_id);
    }
}

void GameInProgress::InningData::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, Outs);
    writer.Write("b"_id, CurrentInning);
    writer.Write("c"_id, CurrentInningSide);
    writer.WriteList("d"_id, "e"_id, RunnersOnBase);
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

// The nested records read themselves, so a corrupt runner list in the inning data also ends the
// reading of the whole match. The park goes through ReadStadium(), which tolerates what older
// files lack.
GameInProgress::GameInProgress(IBufferDeserializer& reader)
    : HomeTeamInfo(reader.Read<TeamData>("b"_id)),
      AwayTeamInfo(reader.Read<TeamData>("c"_id)),
      InningInfo(reader.Read<InningData>("d"_id)),
      AtBatInfo(reader.Read<AtBatData>("e"_id)),
      ResultInfo(reader.Read<PitcherResultData>("f"_id)),
      GameDuration(reader.ReadSingle("g"_id)),
      Stadium(ReadStadium(reader)),
      _isDataValid(reader.ReadBool("a"_id)),
      _isGameOver(reader.ReadBool("h"_id)) {}

void GameInProgress::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _isDataValid);
    writer.Write("b"_id, HomeTeamInfo);
    writer.Write("c"_id, AwayTeamInfo);
    writer.Write("d"_id, InningInfo);
    writer.Write("e"_id, AtBatInfo);
    writer.Write("f"_id, ResultInfo);
    writer.Write("g"_id, GameDuration);
    writer.Write("h"_id, _isGameOver);
    // Written as a number because ReadStadium() reads one. None comes back as None, whatever its
    // number is.
    writer.Write(kStadiumId, engine::ToInt(Stadium));
}

// Empties the contents but leaves _isDataValid and _isGameOver alone; the caller decides
// separately whether the record counts as valid.
void GameInProgress::Clear() {
    HomeTeamInfo.Clear();
    AwayTeamInfo.Clear();
    InningInfo.Clear();
    AtBatInfo.Clear();
    ResultInfo.Clear();
    GameDuration = 0.0f;
    Stadium = eTeam::None;
}

// The teams hold shared pointers and so need their own CopyDataFrom(); a plain assignment would
// tie both records to the same score. The other parts are assigned directly, and the two flags go
// along, so the copy is as valid or as finished as its source.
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

// Visitors with 3 runs, a home club with 5 and CurrentInning 6 give "AWY 3, HOM 5 - ", then the
// side's text and "7" with its suffix, where AWY and HOM stand for the abbreviations. A club
// without information shows an empty abbreviation, a team without a score shows 0.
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

// Expects the inning counted from 1, as GetGameInfoString() passes it. CurrentInning 0 must arrive
// as 1 to get the first inning's suffix.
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
