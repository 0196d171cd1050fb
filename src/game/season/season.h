#pragma once

#include <optional>

#include "game/season/postseason/postseason.h"
#include "game/season/schedule/season_schedule.h"
#include "game/season/standings/standings_entry.h"

namespace game {

class CompleteRosterData;

/// One regular season of a franchise, and the postseason that follows it. It has no clock: its progress is the number
/// of games that the user has played. The league's schedule is kept with the main user's seasonal data. Its routines
/// are started on the `SimulationDataManager`; their days are days of the year.
class Season : public engine::Trackable, public SeasonBase, public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.Season";
    static constexpr int kLastGamesResultsLength = 10;
    static constexpr int kDayAfterLastGame = -1;

    using Players = std::vector<std::shared_ptr<PlayerData>>;
    using Ranking = std::vector<TeamRecordPair>;

    Season();
    explicit Season(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// Keeps the settings. Drops the main user's schedule too.
    void Clear();
    void Setup(eSeasonType seasonType, eTeam team, eRosterType rosterType, int rosterSize, int year,
               eInjurySetting injuries, eTradesSetting tradesSetting);
    void NewRostersImported();

    int CurrentYear() const { return _currentYear; }
    void SetCurrentYear(int year) { _currentYear = year; }
    eSeasonType SeasonType() const { return _seasonType; }
    eSeasonKind SeasonKind() const override { return eSeasonKind::RegularSeason; }
    const std::shared_ptr<game::Postseason>& Postseason() const { return _postseason; }

    bool AllGamesPlayed() const;
    /// The postseason has been set up, and takes all results from here on.
    bool Completed() const { return _postseason->Initialized() && AllGamesPlayed(); }
    bool EntireSeasonComplete() const { return Completed() && _postseason->EntireSeasonComplete(); }

    // The calendar.
    std::shared_ptr<SeasonSchedule> CurrentSchedule() const;
    /// The games of the user's club, and the all-star game.
    const ScheduledGames& UserSchedule() const;
    int GetGamesPlayed(eTeam team) const { return GetWinLossRecord(team).GamesPlayed(); }
    /// Counts the all-star game.
    int GamesPlayed() const override;
    std::shared_ptr<GameSchedule> NextGame() const { return UserGameAt(GamesPlayed()); }
    std::shared_ptr<GameSchedule> LastGame() const { return UserGameAt(GamesPlayed() - 1); }
    bool NextIsAllStarGame() const;
    eTeam HomeTeam() const override;
    eTeam AwayTeam() const override;
    eTeam CurrentUserTeam() const override;
    engine::DateTime TimeOfNextGame() const;
    engine::DateTime GameTime() const override { return TimeOfNextGame(); }
    engine::DateTime GetLastPlayedGameTime() const override;
    bool IsDayGame() const override;
    std::string GetGamePrefixString(bool nextGame) const override;
    std::string NextGameSuffixString() const override;
    static std::string GetMonthDayString(engine::DateTime date);
    static std::string GetSuffixForDate(engine::DateTime date);

    // Simulating the games that nobody plays.
    /// Up to and including the day of the user's next game, without his own.
    engine::Routine SimToNextGame(int startDay = kDayAfterLastGame);
    engine::Routine SimulateUpTo(int startDay, int endDay, bool simUserGames);
    /// The user's next game and every game through that day, then up to his next.
    engine::Routine SimToSeasonDay(int simulationEndDay);
    engine::Routine SimCurrentUserGame();
    engine::Routine SimToFirstUserGame();
    engine::Routine SimRemainderOfPlayoffs() override;
    void DoSimGame(const GameSchedule& game);
    bool IsUserGame(const GameSchedule& game) const;
    static void LogSimGameStart(const GameSchedule& game);

    // Results.
    void ApplyUserGameResult(const LWGameScore& score, int winPitcherId, int losePitcherId, int savePitcherId);
    void UpdateSeasonRecord(const GameSchedule& game, const IGameResult& gameResult);
    void UpdateTeamWinLossRecord(eTeam team, bool won, TeamSide teamSide);
    void UpdateTeamLastGameResults(eTeam team, bool currentGameResult);
    void UpdateStatsFromGame(eTeam team, const TeamPlayerStats& gameStats, eStatUpdateMode updateMode);
    /// The statistics that games add to: the postseason's once the regular season is over.
    const std::shared_ptr<PlayerStatsList>& StatsOfGames() const {
        return Completed() ? _postseason->GetPlayerStatsList() : _playerStats;
    }
    /// By place in the user's schedule.
    const LWGameScore& GetGameScore(int gameNumber) const { return _gameScores.at(gameNumber); }
    const WinLossRecord& GetWinLossRecord(eTeam team) const { return Club(team).record; }
    WinLossRecord& GetWinLossRecord(eTeam team) { return Club(team).record; }
    /// The latest first; true for a win.
    std::vector<bool> GetLastGamesResults(eTeam team) const;
    int GetCurrentStreakLength(eTeam team) const { return Club(team).streak; }

    // Injuries.
    ZarvoPlayerInjuryList* PlayerInjuries() { return GetInjuries(); }
    void UpdateInjuriesFromGame(TeamPlayerInjuries& gameInjuries, engine::DateTime gameTime) override;
    void UpdateInjuriesFromSimGame(eTeam team, InjuryRecords& gameInjuries, engine::DateTime gameTime) override;
    void DumpAllInjuries() const {}

    // The standings, best first.
    Ranking GetSortedDivision(eLeague league, eDivision division) const;
    void GetLeagueRankings(eLeague league, std::vector<Ranking>& sortedDivisions, Ranking& sortedWildCardTeams) const;
    std::vector<std::vector<StandingsEntry>> GenerateStandings(eLeague league) const;
    std::vector<StandingsEntry> GenerateDivisionStandings(const Ranking& divisionRecords,
                                                          const WinLossRecord& worstWildCardLeaderRecord,
                                                          const WinLossRecord& wildCardRunnerUpRecord) const;

    // Qualifying, as the standings are now.
    void GetPostseasonParameters(PostseasonSlots<eTeam>& postseasonSlotWinners,
                                 PostseasonSlots<float>& teamsWinPercentages) const;
    bool UserWillAdvanceToPostseason(bool& wildCard) const;
    engine::Routine SetupPostseason();

    // The all-star teams.
    Players GeneratedRankedListOfPlayers() const;
    /// Replaces the members who no longer play in their team's league.
    void SanitizeAllStarTeams();
    /// Ranks the players into `rankedPlayers`, unless it holds them already, only when a member is to be replaced.
    void SanitizeAllStarTeamRoster(eTeam team, std::optional<Players>& rankedPlayers);
    /// Also replaces each team's five weakest members.
    void UpdateAllStarTeams();
    void UpdateAllStarTeamRoster(eTeam team, const Players& rankedPlayers);
    static void ReplaceAllStarPlayer(const PlayerData& newPlayer, const PlayerData& oldPlayer,
                                     CompleteRosterData& rosterData);
    void DumpAllStarTeams() const;
    void DumpAllStarTeam(eTeam teamId) const;

private:
    struct ClubResults {
        WinLossRecord record;
        std::uint32_t history = 0;  // Bit 0 is the latest game, set for a win.
        int streak = 0;
    };

    ClubResults& Club(eTeam team) { return _clubs.at(engine::ToInt(team)); }
    const ClubResults& Club(eTeam team) const { return _clubs.at(engine::ToInt(team)); }
    std::shared_ptr<GameSchedule> UserGameAt(int index) const;
    void GenerateSeasonSchedule();
    void SortBestFirst(Ranking& clubs) const;
    Players AllStarMembers(eTeam team) const;
    void ReplaceAllStars(eTeam team, const Players& leaving, const Players& rankedPlayers);

    int _currentYear;
    eSeasonType _seasonType = eSeasonType::Full;
    mutable ScheduledGames _userSchedule;  // Made when first asked for.
    std::shared_ptr<game::Postseason> _postseason;
    std::array<LWGameScore, SeasonTypeExt::GetLength(eSeasonType::Full, true)> _gameScores;
    std::array<ClubResults, kClubCount> _clubs;
};

}  // namespace game
