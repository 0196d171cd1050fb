#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/lifetime/routine.h"
#include "game/data/teams/team.h"
#include "game/season/postseason/postseason_level.h"
#include "game/season/standings/game_result.h"

namespace game {

class Postseason;

/// One club's claim to the home-field advantage in a series of some level.
class PostseasonTeamEntry {
public:
    PostseasonTeamEntry(const Postseason& postseason, ePostseasonLevel level, eTeam team)
        : _postseason(&postseason), _level(level), _team(team) {}

    eTeam Team() const { return _team; }
    /// 1 when this club has the better claim, -1 when the other has.
    int CompareTo(const PostseasonTeamEntry& other) const;

private:
    const Postseason* _postseason;
    ePostseasonLevel _level;
    eTeam _team;
};

/// One series of the bracket, which owns the series that feed it. Games are counted from 0.
class PostseasonSeries : public engine::Trackable,
                         public IBufferSerializable,
                         public std::enable_shared_from_this<PostseasonSeries> {
public:
    static constexpr std::string_view kTypeName = "Game.PostseasonSeries";
    static constexpr int kNoPitcher = -1;
    /// The winning, losing and saving pitchers that a saved series keeps of each list.
    static constexpr int kMaxPitcherIds = 7;

    using List = std::vector<std::shared_ptr<PostseasonSeries>>;

    /// Builds its feeders too, so the final is the whole bracket.
    PostseasonSeries(eLeague league, ePostseasonLevel level, int id);
    explicit PostseasonSeries(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    std::string ToString() const;
    void Clear();

    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    eLeague League() const { return _league; }
    void SetLeague(eLeague league) { _league = league; }
    ePostseasonLevel Level() const { return _level; }
    /// Keeps a result and a day for each game that the new round may last.
    void SetLevel(ePostseasonLevel level);
    const std::shared_ptr<PostseasonSeries>& ChildSeries1() const { return _childSeries1; }
    const std::shared_ptr<PostseasonSeries>& ChildSeries2() const { return _childSeries2; }
    eTeam HomeFieldAdvantageTeam() const { return _homeFieldAdvantageTeam; }
    void SetHomeFieldAdvantageTeam(eTeam team) { _homeFieldAdvantageTeam = team; }
    eTeam OtherTeam() const { return _otherTeam; }
    void SetOtherTeam(eTeam team) { _otherTeam = team; }
    int GamesPlayed() const { return _gamesPlayed; }
    const std::vector<GameResult>& GameResults() const { return _gameResults; }
    const std::vector<engine::DateTime>& GameTimes() const { return _gameTimes; }
    const std::vector<int>& WinPitcherIds() const { return _winPitcherIds; }
    void SetWinPitcherIds(std::vector<int> ids) { _winPitcherIds = std::move(ids); }
    const std::vector<int>& LossPitcherIds() const { return _losePitcherIds; }
    void SetLossPitcherIds(std::vector<int> ids) { _losePitcherIds = std::move(ids); }
    const std::vector<int>& SavePitcherIds() const { return _savePitcherIds; }
    void SetSavePitcherIds(std::vector<int> ids) { _savePitcherIds = std::move(ids); }

    bool Initialized() const { return _homeFieldAdvantageTeam != eTeam::None && _otherTeam != eTeam::None; }
    ePostseasonSeriesSide WinningSide() const;
    bool IsComplete() const { return WinningSide() != ePostseasonSeriesSide::None; }
    eTeam Winner() const { return GetTeam(WinningSide()); }

    // Searches from this series downwards.
    std::shared_ptr<PostseasonSeries> GetSeries(eLeague league, ePostseasonLevel level, int id);
    /// The latest stage that the club has reached.
    std::shared_ptr<PostseasonSeries> GetTeamSeries(eTeam team);
    void GetAllTeamSeries(eTeam team, List& list);

    eTeam GetTeam(ePostseasonSeriesSide side) const;
    /// `None` for a game that the series cannot have.
    eTeam GetTeam(TeamSide side, int gameNumber) const;
    int GetWins(ePostseasonSeriesSide side) const { return GetWins(GetTeam(side)); }
    int GetWins(eTeam team) const;
    ePostseasonSeriesSide GetWinner(int gameNumber) const;
    /// The zero date for a game that the series cannot have.
    engine::DateTime GetGameTime(int gameNumber) const;

    void ApplyGameResult(const GameResult& result, int winPitcherId, int losePitcherId, int savePitcherId);
    /// Gives the day after the last possible game.
    engine::DateTime SetGameDays(engine::DateTime start);

    /// Plays the series below that level to their ends, and those at it up to that many games.
    engine::Routine SimulateUpTo(ePostseasonLevel simulationLevel, int simulationGameCount, Postseason& postseason);
    engine::Routine SimulateNextGame(Postseason& postseason);
    /// Rests the two clubs.
    void StaminaRollover(int numDays, Postseason& postseason) const;
    /// The days off after the latest game: one, or more when it ended the series.
    int DaysOfRest() const;

private:
    List Feeders() const;
    bool HasTeam(eTeam team) const;
    /// Fills the open places with the feeders' winners.
    void Initialize(const Postseason& postseason);
    void SimulateInternal(Postseason& postseason, std::string_view logFormat);

    eLeague _league;
    ePostseasonLevel _level;
    int _id;
    std::shared_ptr<PostseasonSeries> _childSeries1;
    std::shared_ptr<PostseasonSeries> _childSeries2;
    eTeam _homeFieldAdvantageTeam = eTeam::None;
    eTeam _otherTeam = eTeam::None;
    int _gamesPlayed = 0;
    std::vector<GameResult> _gameResults;
    std::vector<engine::DateTime> _gameTimes;
    std::vector<int> _winPitcherIds;
    std::vector<int> _losePitcherIds;
    std::vector<int> _savePitcherIds;
};

}  // namespace game
