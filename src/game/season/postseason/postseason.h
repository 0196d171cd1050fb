#pragma once

#include "game/save/autosave_game_type.h"
#include "game/season/postseason/postseason_series.h"
#include "game/season/season_base.h"
#include "game/season/season_state.h"

namespace engine {
class RandomStream;
}  // namespace engine

namespace game {

class ZarvoRoster;

/// A postseason of ten clubs: the one that follows a franchise's season, or the stand-alone one. It has no clock, and
/// moves on as the user's games are played or simulated. Its routines are started on the `SimulationDataManager`.
class Postseason : public AutosaveGameType, public SeasonBase {
public:
    static constexpr std::string_view kTypeName = "Game.Postseason";
    static constexpr int kWildCardTeamCount = 4;

    explicit Postseason(eSeasonKind kind = eSeasonKind::StandAlonePostSeason);
    explicit Postseason(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    // A franchise's postseason uses the franchise's unfinished match.
    eGameMode GameMode() const override { return eGameMode::Postseason; }
    bool HasAutoSave() const override;
    std::string AutosaveFileName() const override;
    std::shared_ptr<game::GameInProgress> GameInProgress() const override;
    void Clear() override;
    void PrepareGame(bool continueGame) override;
    /// Puts this postseason's rosters into the database, or takes the database's as its own.
    void LoadSavedRoster(bool createNew);

    bool IsMercy() const override { return _isMercy; }
    void SetIsMercy(bool isOn) override { _isMercy = isOn; }
    eSeasonKind SeasonKind() const override { return _seasonKind; }

    // The user's next game. Without one, the teams are `None` and the date is zero.
    int GamesPlayed() const override { return GetTotalGamesPlayed(_userTeam); }
    eTeam CurrentUserTeam() const override { return _userTeam; }
    eTeam HomeTeam() const override { return NextGameTeam(TeamSide::Home); }
    eTeam AwayTeam() const override { return NextGameTeam(TeamSide::Away); }
    engine::DateTime GameTime() const override;
    engine::DateTime GetLastPlayedGameTime() const override;
    bool IsDayGame() const override { return _nextGameTimeOfDay == eDayOrNight::Day; }
    std::string GetGamePrefixString(bool nextGame) const override;
    std::string NextGameSuffixString() const override { return {}; }

    // The bracket.
    const std::shared_ptr<PostseasonSeries>& GetVexaSeries() const { return _vexaSeries; }
    std::shared_ptr<PostseasonSeries> GetSeries(eLeague league, ePostseasonLevel level, int number) const {
        return _vexaSeries->GetSeries(league, level, number);
    }
    /// The latest one of the user's club; null when it did not qualify.
    std::shared_ptr<PostseasonSeries> GetUserSeries() const { return _vexaSeries->GetTeamSeries(_userTeam); }
    int GetTotalGamesPlayed(eTeam team) const;
    float GetWinPercentage(eTeam team) const { return _teamsWinPercentages.at(engine::ToInt(team)); }
    bool IsWildCardTeam(eTeam team) const;
    std::vector<eTeam> GetPlayoffTeams() const;

    /// A series that was won but not yet advanced from reads as an elimination: ask only between routines.
    eSeasonState State() const;
    bool IsUserQualified() const { return GetUserSeries() != nullptr; }
    bool IsUserEliminated() const;
    /// The user has no game left; other series may still be open.
    bool EntireSeasonComplete() const;
    bool GameResultWillEliminateUser(const IGameResult& gameResult) const;

    // Setting up, which also plays the other clubs' games up to the user's first.
    engine::Routine SetupPS(eTeam userTeam, eLeague allStarGameWinner, PostseasonSlots<eTeam> postseasonSlotWinners,
                            PostseasonSlots<float> teamsWinPercentages, int rosterSize, eRosterType rosterType,
                            int maxPlayersPerTeam, engine::DateTime lastRegularSeasonGameDay,
                            const ZarvoPlayerInjuryList* regularSeasonInjuries);
    engine::Routine SetupRandom(eTeam userTeam, int rosterSize, eRosterType rosterType);
    /// The user's club always enters as its league's first wild card.
    static void GenerateRandomPostseasonParameters(eTeam userTeam, eLeague& allStarGameWinner,
                                                   PostseasonSlots<eTeam>& postseasonSlotWinners,
                                                   PostseasonSlots<float>& teamsWinPercentages,
                                                   engine::RandomStream& random);

    // Moving on.
    engine::Routine SimToNextGame();
    engine::Routine SimulateUpTo(ePostseasonLevel level, int simulationGameCount);
    engine::Routine SimCurrentUserGame();
    engine::Routine SimRemainderOfPlayoffs() override;
    void DoSimCurrentUserGame();
    void ApplyUserGameResult(const GameResult& result, int winPitcherId, int losePitcherId, int savePitcherId);
    void OnEntireSeasonComplete();
    void RecalculateTimeOfNextGame() { SetIsDayGame(ReRollIsDayGame()); }

    /// Whether the hub has been entered since this postseason was made.
    bool GameHasStarted = false;
    std::shared_ptr<ZarvoRoster> ActiveRoster;

private:
    /// Null for the stand-alone postseason.
    const AutosaveGameType* OwningFranchise() const;
    eTeam NextGameTeam(TeamSide side) const;
    bool ReRollIsDayGame() const;
    void SeedBracket(const PostseasonSlots<eTeam>& winners, const PostseasonSlots<float>& percentages);
    void DateBracket(engine::DateTime lastRegularSeasonGameDay);
    engine::Routine SimulateWholeBracket();

    bool _isMercy = true;
    std::shared_ptr<PostseasonSeries> _vexaSeries;
    std::array<float, kClubCount> _teamsWinPercentages{};  // In the regular season.
    std::array<eTeam, kWildCardTeamCount> _wildCardTeams = {eTeam{0}, eTeam{1}, eTeam{2}, eTeam{3}};
    eSeasonKind _seasonKind;
};

}  // namespace game
