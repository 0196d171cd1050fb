#include "game/season/season.h"

#include <algorithm>

#include "framework/core/log.h"
#include "game/data/player_data_manager.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/platform/analytics/analytics_events.h"
#include "game/save/franchise_seasonal_data.h"
#include "game/season/franchise/franchise.h"
#include "game/season/schedule/schedule_utils.h"
#include "game/season/schedule/vexa_schedule.h"

namespace game {

Season::Season()
    : _currentYear(Franchise::kCurrentYear),
      _postseason(std::make_shared<game::Postseason>(eSeasonKind::RegularPostSeason)) {}

Season::Season(IBufferDeserializer& reader)
    : _currentYear(reader.ReadInRange("o"_id, 1, engine::DateTime::MaxValue().Year() - 1)),
      _seasonType(reader.ReadInRange("a"_id, eSeasonType::Full, eSeasonType::Short)),
      _postseason(reader.ReadRequiredObject<game::Postseason>("d"_id)) {
    _userTeam = ReadClub(reader, "b"_id);
    _maxPlayersPerTeam = ReadPlayerLimit(reader, "c"_id);
    _rosterType = reader.ReadInRange("l"_id, eRosterType::Invalid, eRosterType::Custom);
    _rosterSize = reader.ReadInRange("m"_id, kClassicRosterSize, kFullRosterSize);
    for (int game = 0; game < std::ssize(_gameScores); ++game) {
        _gameScores[game] = reader.Read<LWGameScore>("e"_id + game);
    }
    _playerStats = reader.ReadRequiredObject<PlayerStatsList>("g"_id);
    _playerInjuries = reader.Read<ZarvoPlayerInjuryList>("h"_id);
    for (int club = 0; club < kClubCount; ++club) {
        _clubs[club].record = reader.Read<WinLossRecord>("f"_id + club);
        _clubs[club].history = static_cast<std::uint32_t>(reader.ReadInt32("i"_id + club));
        _clubs[club].streak = reader.ReadInt32("j"_id + club);
    }
    _allStarGameWinner = reader.ReadInRange("k"_id, eLeague::None, eLeague::National);
    _nextGameTimeOfDay = reader.ReadInRange("n"_id, eDayOrNight::Day, eDayOrNight::None);
    _injurySetting = reader.ReadInRange("p"_id, eInjurySetting::None, eInjurySetting::Severe);
    _tradesSetting = reader.ReadInRange("q"_id, eTradesSetting::Unrestricted, eTradesSetting::Off);
    didSim = reader.ReadBool("r"_id);
    ReadNotices(reader);

    // A postseason does not save this setting.
    _postseason->SetTradesSetting(_tradesSetting);
}

void Season::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("a"_id, _seasonType);
    writer.Write("b"_id, _userTeam);
    writer.Write("c"_id, _maxPlayersPerTeam);
    writer.Write("d"_id, _postseason);
    for (int game = 0; game < std::ssize(_gameScores); ++game) {
        writer.Write("e"_id + game, _gameScores[game]);
    }
    writer.Write("g"_id, _playerStats);
    writer.Write("h"_id, _playerInjuries);
    for (int club = 0; club < kClubCount; ++club) {
        writer.Write("f"_id + club, _clubs[club].record);
        writer.Write("i"_id + club, static_cast<int>(_clubs[club].history));
        writer.Write("j"_id + club, _clubs[club].streak);
    }
    writer.Write("k"_id, _allStarGameWinner);
    writer.Write("l"_id, _rosterType);
    writer.Write("m"_id, _rosterSize);
    writer.Write("n"_id, _nextGameTimeOfDay);
    writer.Write("o"_id, _currentYear);
    writer.Write("p"_id, _injurySetting);
    writer.Write("q"_id, _tradesSetting);
    writer.Write("r"_id, didSim);
    WriteNotices(writer);
}

void Season::Clear() {
    _userTeam = eTeam::None;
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
    GenerateSeasonSchedule();
}

void Season::GenerateSeasonSchedule() {
    SimulationDataManager& database = *SimulationDataManager::Instance();
    const auto schedule = std::make_shared<SeasonSchedule>(_seasonType);
    if (_currentYear == Franchise::kCurrentYear) {
        schedule->Schedule() = *database.VexaSchedule()->GetLeagueSchedule(_seasonType);
        ScheduleUtils::SetLeagueScheduleYear(schedule->Schedule(), _currentYear);
    } else {
        schedule->Schedule() = ScheduleUtils::GenerateLeagueScheduleFromTemplate(
            database.VexaScheduleTemplates()->GetTemplateForYear(_currentYear), _currentYear, _seasonType);
    }
    schedule->SetCurrentYear(_currentYear);
    if (const auto seasonal = Franchise::SeasonalData()) {
        seasonal->SetCurrentSchedule(schedule);
    }
}

void Season::NewRostersImported() {
    _rosterType = eRosterType::Current;
    PlayerDataManager::Instance()->SetRosterType(_rosterType);
}

bool Season::AllGamesPlayed() const {
    const int length = SeasonTypeExt::GetLength(_seasonType, false);
    return Initialized() &&
           std::ranges::all_of(_clubs, [&](const ClubResults& club) { return club.record.GamesPlayed() == length; });
}

void Season::ApplyUserGameResult(const LWGameScore& score, int winPitcherId, int losePitcherId, int savePitcherId) {
    if (Completed()) {
        _postseason->ApplyUserGameResult(GameResult(score), winPitcherId, losePitcherId, savePitcherId);
        return;
    }

    const auto game = NextGame();
    if (!game) {
        framework::Log::Error("No valid game to apply scores to. {0} GamesPlayed: {1}", _gameScores.size(),
                              GamesPlayed());
        return;
    }
    if (GamesPlayed() < std::ssize(_gameScores)) {
        _gameScores[GamesPlayed()] = score;
    } else {
        framework::Log::Error("Invalid _gameScores index with length: {0} GamesPlayed: {1} thisGame.IsAllStarGame: {2}",
                              _gameScores.size(), GamesPlayed(), game->IsAllStarGame());
    }

    if (game->IsAllStarGame()) {
        _allStarGameWinner = eTeamExtension::GetLeague(game->GetTeam(score.WinningSide()));
    } else {
        UpdateSeasonRecord(*game, score);
    }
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
    club.streak = (club.history & 1u) == bit ? club.streak + 1 : 1;
    club.history = club.history << 1 | bit;
}

void Season::UpdateStatsFromGame(eTeam /*team*/, const TeamPlayerStats& gameStats, eStatUpdateMode updateMode) {
    (Completed() ? _postseason->GetPlayerStatsList() : _playerStats)->UpdatePlayerStats(gameStats, updateMode);
}

std::vector<bool> Season::GetLastGamesResults(eTeam team) const {
    std::vector<bool> results;
    for (int game = 0; game < std::min(kLastGamesResultsLength, GetGamesPlayed(team)); ++game) {
        results.push_back((Club(team).history >> game & 1u) != 0);
    }
    return results;
}

void Season::UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) {
    SeasonBase& owner = Completed() ? static_cast<SeasonBase&>(*_postseason) : *this;
    owner.SeasonBase::UpdateInjuriesFromGame(gameInjuries, gameTime);

    if (gameInjuries.TeamId() == _userTeam) {
        // The game just played has not been booked yet.
        const auto following = UserGameAt(GamesPlayed() + 1);
        owner.UpdateInjuries(_userTeam, following ? following->Date() : gameTime.AddDays(1), true);
    }
}

void Season::UpdateInjuriesFromSimGame(eTeam team, InjuryRecords& gameInjuries, engine::DateTime gameTime) {
    if (Completed()) {
        _postseason->UpdateInjuriesFromSimGame(team, gameInjuries, gameTime);
    } else if (!eTeamExtension::IsAllStar(team)) {
        SeasonBase::UpdateInjuriesFromSimGame(team, gameInjuries, gameTime);
    }
}

}  // namespace game
