/*
 * Sets up, saves and loads a regular season, and books the results of its games. A finished user
 * game goes through `ApplyUserGameResult`, which stores the score and updates both clubs' records,
 * or passes it to the postseason once `Completed` holds. That switch also decides where statistics
 * and injuries go. It depends on the clubs' records, so booking a game can change the answer, and
 * the order of steps around a booking matters.
 */
#include "game/season/season.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "game/season/records/schedule/schedule_utils.h"
#include "game/season/records/schedule/vexa_schedule.h"
#include "game/season/saved_season_ranges.h"

namespace game {

// The postseason exists from the start because `Completed` and `Clear` dereference it unchecked.
Season::Season()
    : _currentYear(Franchise::kCurrentYear),
      _postseason(std::make_shared<game::Postseason>(eSeasonKind::RegularPostSeason)) {}

namespace {

/// The fields of a season in the order of the file, for writing (`Self` const) and reading alike; the members that
/// `Self` keeps to itself come apart, in the same order. The notices follow.
template <typename Self>
void ListSeasonFields(Self& self, auto& seasonType, auto& userTeam, auto& maxPlayersPerTeam, auto& postseason,
                      auto& gameScores, auto& playerStats, auto& playerInjuries, auto& clubs, auto& allStarGameWinner,
                      auto& rosterType, auto& rosterSize, auto& nextGameTimeOfDay, auto& currentYear,
                      auto& injurySetting, auto& tradesSetting, auto& fields) {
    // Reading and writing both follow this order, so a change here alters the saved form in both
    // directions.
    fields.InRange("a"_id, seasonType, eSeasonType::Full, eSeasonType::Short);
    fields.InRange("b"_id, userTeam, eTeam::None, kLastSavedClub);
    fields.InRange("c"_id, maxPlayersPerTeam, kFullRosterSize, kMostPlayersPerTeam);
    fields.Required("d"_id, postseason);
    for (int game = 0; game < std::ssize(gameScores); ++game) {
        // The index is added to the base id, giving every score an id of its own; the club fields
        // below do the same.
        fields.Required("e"_id + game, gameScores[game]);
    }
    fields.Required("g"_id, playerStats);
    fields.Required("h"_id, playerInjuries);
    for (int club = 0; club < kClubCount; ++club) {
        fields.Required("f"_id + club, clubs[club].record);
        fields.Field("i"_id + club, clubs[club].history);
        fields.Field("j"_id + club, clubs[club].streak);
    }
    fields.InRange("k"_id, allStarGameWinner, eLeague::None, eLeague::National);
    fields.InRange("l"_id, rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.InRange("m"_id, rosterSize, kClassicRosterSize, kFullRosterSize);
    fields.InRange("n"_id, nextGameTimeOfDay, eDayOrNight::Day, eDayOrNight::None);
    // The top year is one short of the calendar's last, so the year after a season is still a
    // valid date.
    fields.InRange("o"_id, currentYear, 1, engine::DateTime::MaxValue().Year() - 1);
    fields.InRange("p"_id, injurySetting, eInjurySetting::None, eInjurySetting::Severe);
    fields.InRange("q"_id, tradesSetting, eTradesSetting::Unrestricted, eTradesSetting::Off);
    fields.Field("r"_id, self.didSim);
}

}  // namespace

// Makes no postseason of its own: the required field "d" has to supply it before the setting is
// passed on at the end.
Season::Season(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListSeasonFields(*this, _seasonType, _userTeam, _maxPlayersPerTeam, _postseason, _gameScores, _playerStats,
                     _playerInjuries, _clubs, _allStarGameWinner, _rosterType, _rosterSize, _nextGameTimeOfDay,
                     _currentYear, _injurySetting, _tradesSetting, fields);
    ReadNotices(reader);

    // A postseason does not save this setting.
    _postseason->SetTradesSetting(_tradesSetting);
}

void Season::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListSeasonFields(*this, _seasonType, _userTeam, _maxPlayersPerTeam, _postseason, _gameScores, _playerStats,
                     _playerInjuries, _clubs, _allStarGameWinner, _rosterType, _rosterSize, _nextGameTimeOfDay,
                     _currentYear, _injurySetting, _tradesSetting, fields);
    // The notices come after the listed fields, matching the constructor that reads them.
    WriteNotices(writer);
}

// Leaves `_gameScores` as it is; old scores are overwritten as the new season's games are booked.
void Season::Clear() {
    _userTeam = eTeam::None;
    // This list is drawn from the league schedule dropped below, so the two have to go together.
    _userSchedule.clear();
    _allStarGameWinner = eLeague::None;
    _clubs = {};
    _playerStats->Clear();
    _playerInjuries.Clear();
    _postseason->Clear();
    if (const auto seasonal = Franchise::SeasonalData()) {
        seasonal->SetCurrentSchedule(nullptr);
    }
}

void Season::Setup(eSeasonType seasonType, eTeam team, eRosterType rosterType, int rosterSize, int year,
                   eInjurySetting injuries, eTradesSetting tradesSetting) {
    _maxPlayersPerTeam = TeamPlayerStats::kDefaultMaxPlayersPerTeam;
    // Must come before the assignments, since it resets the user's team to None.
    Clear();
    _seasonType = seasonType;
    _userTeam = team;
    _rosterType = rosterType;
    _rosterSize = rosterSize;
    _nextGameTimeOfDay = eDayOrNight::None;
    _currentYear = year;
    _injurySetting = injuries;
    _tradesSetting = tradesSetting;
    InitStats();
    // Comes last because it reads the season type and year set above.
    GenerateSeasonSchedule();
}

void Season::GenerateSeasonSchedule() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto schedule = std::make_shared<SeasonSchedule>(_seasonType);
    // The first year uses the shipped schedule; any other year is generated from a template with a
    // fresh random mapping, so a second call gives different pairings.
    if (_currentYear == Franchise::kCurrentYear) {
        // Copies the list but not the games, which stay shared with the cached asset.
        schedule->Schedule() = *database.VexaSchedule()->GetLeagueSchedule(_seasonType);
        // The shipped games carry no parsed date until this call gives them one.
        ScheduleUtils::SetLeagueScheduleYear(schedule->Schedule(), _currentYear);
    } else {
        schedule->Schedule() = ScheduleUtils::GenerateLeagueScheduleFromTemplate(
            database.VexaScheduleTemplates()->GetTemplateForYear(_currentYear), _currentYear, _seasonType);
    }
    schedule->SetCurrentYear(_currentYear);
    // The seasonal data is what keeps the schedule; without it the schedule is gone when this
    // method returns.
    if (const auto seasonal = Franchise::SeasonalData()) {
        seasonal->SetCurrentSchedule(schedule);
    }
}

void Season::NewRostersImported() {
    _rosterType = eRosterType::Current;
    PlayerDataManager::Instance()->SetRosterType(_rosterType);
}

bool Season::AllGamesPlayed() const {
    // Leaves out the all-star game, which no club's record counts. All the clubs must reach this
    // length, so the user finishing his own games is not enough.
    const int length = SeasonTypeExt::GetLength(_seasonType, false);
    return Initialized() &&
           std::ranges::all_of(_clubs, [&](const ClubResults& club) { return club.record.GamesPlayed() == length; });
}

// The pitcher ids matter only to the postseason; a regular season game does not use them.
void Season::ApplyUserGameResult(const LWGameScore& score, int winPitcherId, int losePitcherId, int savePitcherId) {
    if (Completed()) {
        _postseason->ApplyUserGameResult(GameResult(score), winPitcherId, losePitcherId, savePitcherId);
        // Each game of the postseason tells whether the club is still in it.
        AnalyticsEvents::SeasonCompleted(_postseason->IsUserEliminated());
        return;
    }

    // Null when the user's schedule has no game at the current place.
    const auto game = NextGame();
    if (!game) {
        framework::Log::Error("No valid game to apply scores to. {0} GamesPlayed: {1}", _gameScores.size(),
                              GamesPlayed());
        return;
    }
    if (GamesPlayed() < std::ssize(_gameScores)) {
        // Stored before the records change, while `GamesPlayed()` is still this game's place: with
        // 19 games played, the twentieth goes to index 19.
        _gameScores[GamesPlayed()] = score;
    } else {
        framework::Log::Error("Invalid _gameScores index with length: {0} GamesPlayed: {1} thisGame.IsAllStarGame: {2}",
                              _gameScores.size(), GamesPlayed(), game->IsAllStarGame());
    }

    if (game->IsAllStarGame()) {
        // An all-star game leaves the clubs' records, histories and streaks alone; just the
        // winning league is kept.
        _allStarGameWinner = eTeamExtension::GetLeague(game->GetTeam(score.WinningSide()));
    } else {
        UpdateSeasonRecord(*game, score);
    }
    // Asked again because the game just booked may have been the last one missing.
    if (Completed()) {
        AnalyticsEvents::SeasonCompleted(_postseason->IsUserEliminated());
    }
}

void Season::UpdateSeasonRecord(const GameSchedule& game, const IGameResult& gameResult) {
    for (const TeamSide side : kBothSides) {
        const bool won = side == gameResult.WinningSide();
        UpdateTeamWinLossRecord(game.GetTeam(side), won, side);
        UpdateTeamLastGameResults(game.GetTeam(side), won);
    }
}

void Season::UpdateTeamWinLossRecord(eTeam team, bool won, TeamSide teamSide) {
    WinLossRecord& record = Club(team).record;
    // Home results are also part of the totals: an away win takes 40 wins, 20 of them at home, to
    // 41 and 20.
    const int atHome = teamSide == TeamSide::Home ? 1 : 0;
    if (won) {
        record.SetWins(record.Wins() + 1);
        record.SetHomeWins(record.HomeWins() + atHome);
    } else {
        record.SetLosses(record.Losses() + 1);
        record.SetHomeLosses(record.HomeLosses() + atHome);
    }
}

void Season::UpdateTeamLastGameResults(eTeam team, bool currentGameResult) {
    ClubResults& club = Club(team);
    const std::uint32_t bit = currentGameResult ? 1u : 0u;
    // Compares with the previous game, so it must run before the shift. With history binary 011
    // and a streak of 2, a loss gives a streak of 1 and history 110. A first game gives 1 either
    // way, as the streak starts at 0.
    club.streak = (club.history & 1u) == bit ? club.streak + 1 : 1;
    // Holds the last 32 games; older ones fall off the top.
    club.history = club.history << 1 | bit;
}

void Season::UpdateStatsFromGame(eTeam /*team*/, const TeamPlayerStats& gameStats, eStatUpdateMode updateMode) {
    // `StatsOfGames` picks the postseason's list once the regular season is completed.
    StatsOfGames()->UpdatePlayerStats(gameStats, updateMode);
}

std::vector<bool> Season::GetLastGamesResults(eTeam team) const {
    std::vector<bool> results;
    // Stops at the games played, because the unused bits are zero and would read as losses. After
    // three games, history 101 gives win, loss, win.
    for (int game = 0; game < std::min(kLastGamesResultsLength, GetGamesPlayed(team)); ++game) {
        results.push_back((Club(team).history >> game & 1u) != 0);
    }
    return results;
}

void Season::UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) {
    SeasonBase& owner = Completed() ? static_cast<SeasonBase&>(*_postseason) : *this;
    // The qualified name calls the base version directly; a virtual call on this season would come
    // straight back here.
    owner.SeasonBase::UpdateInjuriesFromGame(gameInjuries, gameTime);

    if (gameInjuries.TeamId() == _userTeam) {
        // The game just played has not been booked yet.
        const auto following = UserGameAt(GamesPlayed() + 1);
        // After the user's last game there is no following one, so the day after this game is
        // used.
        owner.UpdateInjuries(_userTeam, following ? following->Date() : gameTime.AddDays(1), true);
    }
}

void Season::UpdateInjuriesFromSimGame(eTeam team, InjuryRecords& gameInjuries, engine::DateTime gameTime) {
    if (Completed()) {
        _postseason->UpdateInjuriesFromSimGame(team, gameInjuries, gameTime);
    } else if (!eTeamExtension::IsAllStar(team)) {
        // In the regular season, injuries from a simulated all-star game are not recorded.
        SeasonBase::UpdateInjuriesFromSimGame(team, gameInjuries, gameTime);
    }
}

// Registers the season as a saved record kind while the program's globals are initialized.
const bool kSeasonSaved = SavedRecordKinds::Add<Season>();

}  // namespace game
